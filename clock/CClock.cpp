/*
 * Keeps two layers: a dial bitmap rebuilt on each paint, and hands drawn over a fresh copy of it.
 * Paint measures the control, draws the dial and then the hands; ticks and offset changes redraw
 * only the hands, using the geometry of the last paint. Ticks also compare the current reading
 * with the previous one to decide which events to raise.
 */
#include "clock/CClock.h"

#include <functional>

using namespace platform;

TClock::TClock(TControl& owner) : TGraphicControl(owner) {
  SetWidth(66);
  SetHeight(66);
  // Offset setters call DrawHands directly, which needs a bitmap to copy even before the first
  // paint.
  FaceBitmap = std::make_unique<TBitmap>(Width(), Height());
  TickTimer.SetInterval(1000);
  TickTimer.OnTimer = std::bind_front(&TClock::TimerTick, this);
  TickTimer.SetEnabled(true);
}

void TClock::SetClkArrowColor(TColor color) {
  clkArrowColor_ = color;
  Invalidate();
}

void TClock::SetClkFaceColor(TColor color) {
  clkFaceColor_ = color;
  Invalidate();
}

void TClock::SetSecArrow(bool shown) {
  secArrow_ = shown;
  LastTickTime = 0.0;
  Invalidate();
}

void TClock::SetDifHour(std::int32_t hours) {
  // The remainder keeps its sign: 25 becomes 1, -13 becomes -1.
  difHour_ = hours % 12;
  DrawHands();
}

void TClock::SetDifMinute(std::int32_t minutes) {
  difMinute_ = minutes % 60;
  DrawHands();
}

void TClock::TimerTick(TObject* /*sender*/) {
  if (DesignMode) return;

  const dial::Reading now = DecodeOffsetTime(TimeOfDay());
  const dial::Reading last = DecodeOffsetTime(LastTickTime);
  // A wrap is enough, so a skipped second does no harm: from 58 to 1 still counts as a new minute.
  const bool newMinute = last.Second > now.Second;
  const bool newHour = last.Minute > now.Minute;

  if (OnSecond) OnSecond(this);
  if (OnMinute && newMinute) OnMinute(this);
  if (OnHour && newHour) OnHour(this);

  LastTickTime = TimeOfDay();  // read again: the handlers may have taken their time
  if (secArrow_ || newMinute) DrawHands();
}

void TClock::Paint() {
  ComputeGeometry();
  DrawFace();
  LastTickTime = 0.0;
  DrawHands();
}

dial::Reading TClock::DecodeOffsetTime(TDateTime time) const {
  return dial::ReadWithOffset(time, difHour_, difMinute_);
}

void TClock::ComputeGeometry() {
  // Must match the control's current size, or CopyRect in DrawHands would scale the dial.
  FaceBitmap = std::make_unique<TBitmap>(Width(), Height());
  const dial::Geometry geometry = dial::Measure(Width(), Height());
  Center = geometry.Center;
  HandRadius = geometry.HandRadius;
  TickSize = geometry.TickSize;
}

void TClock::DrawFace() {
  TCanvas& face = FaceBitmap->Canvas();
  face.BrushColor = clkFaceColor_;
  face.FillRect(face.ClipRect());
  DrawTicks();
}

void TClock::DrawTicks() {
  for (std::uint16_t minute = 0; minute < 60; minute += 5) {
    DrawTickFrame(dial::MarkAt(Geometry(), minute));
  }
}

void TClock::DrawTickFrame(TRect rect) {
  FaceBitmap->Canvas().DrawEmbossedFrame(rect, clBtnHighlight, clBtnShadow);
}

// The hands go onto a copy of the dial, which then replaces the whole picture. Nothing is ever
// erased on the screen, so nothing flickers.
void TClock::DrawHands() {
  TBitmap picture(Width(), Height());
  TCanvas& canvas = picture.Canvas();
  HandPen.Color = clkArrowColor_;
  canvas.Pen = HandPen;
  canvas.CopyRect(canvas.ClipRect(), FaceBitmap->Canvas(), FaceBitmap->Canvas().ClipRect());

  const dial::Reading time = DecodeOffsetTime(TimeOfDay());
  // Thinnest first, so the thicker hands cover it where they overlap.
  if (secArrow_) DrawHand(canvas, 1, MinuteAngle(time.Second), 1.0);
  DrawHand(canvas, 3, MinuteAngle(time.Minute), 0.95);
  // The hour hand creeps with the minutes: 15:30 gives 90 + 15 = 105 degrees.
  DrawHand(canvas, 6, HourAngle(time.Hour, time.Minute), 0.6);

  Canvas().Draw({0, 0}, picture);
}

void TClock::DrawHand(TCanvas& canvas, int penWidth, double angle, double factor) const {
  canvas.Pen.Width = penWidth;
  canvas.MoveTo(Center);
  canvas.LineTo(dial::HandEnd(Geometry(), angle, factor));
}
