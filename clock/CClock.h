// An analog clock control. It shows the local time, shifted by an optional offset, drives itself
// from a timer of its own and raises an event each second, minute and hour.
#pragma once

#include <cstdint>
#include <memory>

#include "clock/Dial.h"
#include "platform/GraphicControl.h"
#include "platform/Timer.h"

class TClock : public platform::TGraphicControl {
 public:
  // 66 by 66 pixels, and ticking from now on, whether or not it is visible or enabled.
  explicit TClock(platform::TControl& owner);

  platform::TColor ClkArrowColor() const { return clkArrowColor_; }
  void SetClkArrowColor(platform::TColor color);

  platform::TColor ClkFaceColor() const { return clkFaceColor_; }
  void SetClkFaceColor(platform::TColor color);

  // Without the second hand, the hands are redrawn once a minute.
  bool SecArrow() const { return secArrow_; }
  void SetSecArrow(bool shown);

  // Kept within -11 to 11 and -59 to 59: only the remainder of a larger value counts.
  std::int32_t DifHour() const { return difHour_; }
  void SetDifHour(std::int32_t hours);
  std::int32_t DifMinute() const { return difMinute_; }
  void SetDifMinute(std::int32_t minutes);

  // The timer's handler.
  void TimerTick(platform::TObject* sender);

  // Raised in this order: by every tick, by one that finds the second gone back, and by one that
  // finds the displayed minute gone back. The first tick after a paint or a write of SecArrow
  // compares with midnight, so it can miss an event or add one.
  platform::TNotifyEvent OnSecond;
  platform::TNotifyEvent OnMinute;
  platform::TNotifyEvent OnHour;

 protected:
  void Paint() override;

 private:
  static double MinuteAngle(std::uint16_t value) { return dial::MinuteAngle(value); }
  static double HourAngle(std::uint16_t h, std::uint16_t m) { return dial::HourAngle(h, m); }
  dial::Reading DecodeOffsetTime(platform::TDateTime time) const;
  dial::Geometry Geometry() const { return {Center, HandRadius, TickSize}; }

  void ComputeGeometry();
  void DrawFace();
  void DrawTicks();
  void DrawTickFrame(platform::TRect rect);
  void DrawHands();
  void DrawHand(platform::TCanvas& canvas, int penWidth, double angle, double factor) const;

  platform::TTimer TickTimer;
  platform::TPen HandPen;
  std::unique_ptr<platform::TBitmap> FaceBitmap;  // the dial, never the hands

  // As of the last paint.
  platform::TPoint Center;
  std::int32_t HandRadius = 0;
  std::int32_t TickSize = 0;

  platform::TDateTime LastTickTime = 0.0;

  bool secArrow_ = true;
  platform::TColor clkArrowColor_ = platform::clBlack;
  platform::TColor clkFaceColor_ = platform::clBtnFace;
  std::int32_t difHour_ = 0;
  std::int32_t difMinute_ = 0;
};
