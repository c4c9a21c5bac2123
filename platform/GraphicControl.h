// The base of a control that paints itself and takes no input.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "platform/Control.h"

namespace platform {

// The edge of its parent along which a control is stretched, or all of the parent.
enum class TAlign { None, Top, Bottom, Left, Right, Client };

enum class TCursor { Default, Cross, Hand, Wait };

enum class THelpType { Context, Keyword };

class TGraphicControl : public TControl {
 public:
  int Left() const { return Bounds().Left; }
  int Top() const { return Bounds().Top; }
  int Width() const { return Bounds().Width; }
  int Height() const { return Bounds().Height; }
  void SetLeft(int left) { SetBounds({left, Top(), Width(), Height()}); }
  void SetTop(int top) { SetBounds({Left(), top, Width(), Height()}); }
  void SetWidth(int width) { SetBounds({Left(), Top(), width, Height()}); }
  void SetHeight(int height) { SetBounds({Left(), Top(), Width(), height}); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Enabled() const;
  void SetEnabled(bool enabled);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // Asks for a Paint, which comes later and only while the control is on the screen.
  void Invalidate();

  // Kept for whoever places the control; the layer gives them no meaning.
  int Tag = 0;
  THelpType HelpType = THelpType::Context;
  std::string HelpKeyword;
  int HelpContext = 0;

  // The control is being edited in a form designer rather than run.
  bool DesignMode = false;

 protected:
  explicit TGraphicControl(TControl& parent);

  // Called when the control is shown, resized or invalidated.
  virtual void Paint() = 0;

  // What is drawn here outside Paint reaches the screen in one piece, without a Paint.
  TCanvas& Canvas();

 private:
  class View;
  View& view() const;

  TAlign align_ = TAlign::None;
  TCursor cursor_ = TCursor::Default;
};

}  // namespace platform
