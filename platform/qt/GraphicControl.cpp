#include "platform/GraphicControl.h"

#include <QPainter>
#include <QWidget>

#include <exception>
#include <utility>

#include "platform/Application.h"

namespace platform {

// Qt lets a widget draw only inside a paint event, so the control draws on a bitmap that every
// paint event copies to the screen. Paint runs only when that bitmap is out of date.
class TGraphicControl::View : public QWidget {
 public:
  explicit View(TGraphicControl* control) : control_(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // spares the parent a repaint beneath it
  }

  void Invalidate() {
    invalid_ = true;
    update();
  }

  TCanvas& Canvas() {
    if (!painting_) update();
    return Surface().Canvas();
  }

 protected:
  void showEvent(QShowEvent* /*event*/) override { Invalidate(); }
  void resizeEvent(QResizeEvent* /*event*/) override { Invalidate(); }

  void paintEvent(QPaintEvent* /*event*/) override {
    painting_ = true;
    try {
      if (std::exchange(invalid_, false)) control_->Paint();
      QPainter(this).drawImage(0, 0, Surface().Image());
    } catch (...) {
      ReportLater(std::current_exception());
    }
    painting_ = false;
  }

 private:
  TBitmap& Surface() {
    if (!surface_ || surface_->Image().size() != size()) {
      surface_ = std::make_unique<TBitmap>(width(), height());
    }
    return *surface_;
  }

  // No dialog may open in the middle of a repaint.
  void ReportLater(const std::exception_ptr& failure) {
    const auto report = [this, failure] {
      Application().Deliver(control_, [&] { std::rethrow_exception(failure); });
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
  }

  TGraphicControl* control_;
  std::unique_ptr<TBitmap> surface_;
  bool invalid_ = true;
  bool painting_ = false;
};

TGraphicControl::TGraphicControl(TControl& parent)
    : TControl(&parent, std::make_unique<View>(this)) {}

TGraphicControl::View& TGraphicControl::view() const { return static_cast<View&>(Widget()); }

// Parents never change size, so the control is placed once.
void TGraphicControl::SetAlign(TAlign align) {
  align_ = align;
  const TBounds room = Parent()->Bounds();
  switch (align) {
    case TAlign::None:
      return;
    case TAlign::Top:
      return SetBounds({0, 0, room.Width, Height()});
    case TAlign::Bottom:
      return SetBounds({0, room.Height - Height(), room.Width, Height()});
    case TAlign::Left:
      return SetBounds({0, 0, Width(), room.Height});
    case TAlign::Right:
      return SetBounds({room.Width - Width(), 0, Width(), room.Height});
    case TAlign::Client:
      return SetBounds({0, 0, room.Width, room.Height});
  }
}

bool TGraphicControl::Enabled() const { return view().isEnabled(); }

void TGraphicControl::SetEnabled(bool enabled) { view().setEnabled(enabled); }

void TGraphicControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  switch (cursor) {
    case TCursor::Default:
      return view().unsetCursor();
    case TCursor::Cross:
      return view().setCursor(Qt::CrossCursor);
    case TCursor::Hand:
      return view().setCursor(Qt::PointingHandCursor);
    case TCursor::Wait:
      return view().setCursor(Qt::WaitCursor);
  }
}

void TGraphicControl::Invalidate() { view().Invalidate(); }

TCanvas& TGraphicControl::Canvas() { return view().Canvas(); }

}  // namespace platform
