/*
 * Prints a report and shows it in a preview window, both from the live TQuickRep rather than a
 * copy. Preview blocks in a nested event loop until the window is closed, while other windows go
 * on working. Meanwhile preview_ points to the open window, so that a second Preview brings it
 * forward and Print can bring it up to date.
 */
#include "platform/Report.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "platform/Application.h"
#include "platform/qt/CommandButton.h"
#include "platform/qt/Look.h"
#include "platform/qt/Printing.h"
#include "platform/qt/ReportPage.h"
#include "platform/qt/Window.h"

namespace platform {
namespace {

constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4;

// The paper on the screen. At zoom 1 it has 96 pixels to the inch.
class Sheet : public QWidget {
 public:
  explicit Sheet(const TQuickRep& report) : report_(report) {
    setObjectName("Sheet");
    Zoom(1);
  }

  // The factor multiplies the present zoom, within 0.25 to 4. A4 at zoom 1 is 210 / 25.4 * 96, or
  // 794 pixels wide, and 1123 high. Seven steps in from 1 would give 4.77 and stop at 4.
  void Zoom(double factor) {
    zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    const QSizeF millimetres(report_.Page.Width(), report_.Page.Length());
    setFixedSize((millimetres / qt::kMillimetresPerInch * qt::kPixelsPerInch * zoom_).toSize());
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    qt::PaintPage(painter, qt::kPixelsPerInch * zoom_, report_);
  }

 private:
  const TQuickRep& report_;
  double zoom_ = 1;
};

}  // namespace

// It shows the report as it stands, which is also what its print command prints.
class TQuickRep::PreviewWindow : public qt::Window {
 public:
  // Focused() is read before this window is presented, while it still names the window to return
  // to.
  explicit PreviewWindow(TQuickRep& report)
      : report_(report), opener_(Focused()), sheet_(new Sheet(report)) {
    setWindowTitle("Print Preview");

    auto* const desk = new QScrollArea(this);
    desk->setWidget(sheet_);
    desk->setAlignment(Qt::AlignCenter);
    desk->setBackgroundRole(QPalette::Dark);

    auto* const column = new QVBoxLayout(this);
    column->addLayout(NewCommandRow());
    column->addWidget(desk);
    desk->setFocus();
    FitOnScreen();
    report_.preview_ = this;
  }

  ~PreviewWindow() override { Retire(); }

  void ShowUntilClosed() {
    Present();
    wait_.exec();
  }

  void Refresh() { sheet_->update(); }

 protected:
  // Returning true lets the click that brought the user back go on to its target.
  bool Activated() override {
    Refresh();
    return true;
  }

  // preview_ is cleared first, because HandFocusTo activates the opener before it returns, and a
  // Preview called from there must not find a closing window. quit() only marks the loop to end,
  // so exec() returns after this handler is done.
  void closeEvent(QCloseEvent* /*event*/) override {
    Retire();
    wait_.quit();
    HandFocusTo(opener_);
  }

 private:
  // Called on closing and again from the destructor. By the second call preview_ may belong to a
  // newer window, hence the comparison.
  void Retire() {
    if (report_.preview_ == this) report_.preview_ = nullptr;
  }

  QLayout* NewCommandRow() {
    auto* const row = new QHBoxLayout;
    const auto add = [&](QPushButton* button, const char* caption,
                         const std::function<void()>& command) {
      button->setText(caption);
      // The slot holds its own copy of command, as the reference is good only during the call to
      // add. The buttons get their parent when the row joins the window's layout.
      connect(button, &QPushButton::clicked, this,
              [this, command] { Application().Deliver(&report_, command); });
      row->addWidget(button);
    };
    add(new qt::CommandButton, "&Print", [this] { report_.Print(); });
    add(new QPushButton, "Zoom &in", [this] { sheet_->Zoom(kZoomStep); });
    add(new QPushButton, "Zoom &out", [this] { sheet_->Zoom(1 / kZoomStep); });
    row->addStretch();
    add(new QPushButton, "&Close", [this] { close(); });
    return row;
  }

  void FitOnScreen() {
    constexpr QSize kAroundTheSheet(60, 90);
    const QSizeF room = screen()->availableSize() * 0.9 - kAroundTheSheet;
    // The sheet is still at zoom 1, so the ratio is the zoom itself. With 1920 by 1080 available,
    // the room is 1668 by 882, and upright A4 gets 882 / 1123, about 0.79. The 1.0 keeps small
    // paper from being enlarged.
    sheet_->Zoom(std::min({1.0, room.width() / sheet_->width(), room.height() / sheet_->height()}));
    resize(sheet_->size() + kAroundTheSheet);
    qt::CentreOnScreen(*this);
  }

  TQuickRep& report_;
  Window* opener_;
  Sheet* sheet_;
  QEventLoop wait_;
};

void TQuickRep::Print() {
  if (preview_ != nullptr) preview_->Refresh();
  qt::PrintReport(*this);
}

void TQuickRep::Preview() {
  // The temporary window lives until ShowUntilClosed returns, so this call lasts as long as the
  // preview.
  if (preview_ == nullptr) return PreviewWindow(*this).ShowUntilClosed();
  preview_->Refresh();
  preview_->Present();
}

}  // namespace platform
