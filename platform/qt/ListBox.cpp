/*
 * Shows a list with one selected line, which the user moves by mouse, keys or typing. Each such
 * choice ends in View::Pick, which selects, scrolls and raises OnClick last, so the handler
 * already finds the new SelectedIndex. Lines are stored at once but reach the view only when
 * published, so the mouse and key handlers call Publish before they work with rows.
 */
#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Failure.h"
#include "platform/Text.h"
#include "platform/qt/Convert.h"
#include "platform/qt/ListLines.h"
#include "platform/qt/Look.h"

namespace platform {
namespace {

constexpr quint64 kTypeAheadMilliseconds = 500;
constexpr int kSidewaysStep = 40;

}  // namespace

// Qt draws and scrolls the list, but all selecting is done here: its own rules would pass over a
// click on the selected line, let Ctrl undo a selection and search in another way.
class TListBox::View : public QListView {
 public:
  View(TListBox* list, const Description& description)
      : list_(list),
        lineHeight_(QFontMetrics(qt::ToQFont(description.Font)).height() + 1),
        lines_({description.ScrollWidth, lineHeight_}) {
    setModel(&lines_);
    // Spares the view from asking the size of every line.
    setUniformItemSizes(true);
    setAutoScroll(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalScrollBar()->setSingleStep(kSidewaysStep);
    setFocusPolicy(Qt::StrongFocus);
  }

  qt::ListLines& Lines() { return lines_; }

  int Selected() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    lines_.Publish();
    const QModelIndex clicked = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && clicked.isValid()) Pick(clicked.row());
  }
  // Qt reports the second press of a quick pair as a double click; it picks a line like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  // The base class would select by dragging.
  void mouseMoveEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* /*event*/) override {}

  void keyPressEvent(QKeyEvent* event) override {
    lines_.Publish();
    // A page is one line less than fits: 200 pixels at 16 a line hold 12, so it is 11. A tiny view
    // still moves by 1.
    const int page = std::max(viewport()->height() / lineHeight_ - 1, 1);
    switch (event->key()) {
      case Qt::Key_Up:
        return MoveTo(Selected() - 1);
      case Qt::Key_Down:
        return MoveTo(Selected() + 1);
      case Qt::Key_PageUp:
        return MoveTo(Selected() - page);
      case Qt::Key_PageDown:
        return MoveTo(std::max(Selected(), 0) + page);
      case Qt::Key_Home:
        return MoveTo(0);
      case Qt::Key_End:
        return MoveTo(lines_.Count() - 1);
      case Qt::Key_Left:
        return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
      case Qt::Key_Right:
        return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
      default:
        return TypeAhead(*event);
    }
  }

 private:
  void MoveTo(int row) {
    // clamp needs an upper bound no lower than 0.
    if (lines_.Count() == 0) return;
    row = std::clamp(row, 0, lines_.Count() - 1);
    // Pressing Up on the first line raises no OnClick, whereas a mouse click on the selected line
    // does.
    if (row != Selected()) Pick(row);
  }

  // The keys' own times count, so that a slow handler does not split what was typed in one go.
  void TypeAhead(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) {
      if (!prefix_.empty()) prefix_.pop_back();
    } else if (!event.text().isEmpty() && event.text().front().isPrint()) {
      // A typed at 1000 and B at 1400 search for AB; B at 1500 would start a new search.
      if (event.timestamp() - lastTyped_ >= kTypeAheadMilliseconds) prefix_.clear();
      prefix_ += ToCapitals(qt::FromQString(event.text()));
    } else {
      return;
    }
    lastTyped_ = event.timestamp();

    if (prefix_.empty()) return Pick(0);  // even when the list is empty and has no such line
    for (int row = 0; row < lines_.Count(); ++row) {
      // A line shorter than the prefix cannot match. Without a match the selection stays and the
      // prefix is kept.
      if (ToCapitals(lines_.At(row).substr(0, prefix_.size())) == prefix_) return Pick(row);
    }
  }

  void Pick(int row) {
    const QModelIndex line = lines_.index(row);
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
    // scrollTo may also move the list sideways, so the position is put back.
    const int sideways = horizontalScrollBar()->value();
    scrollTo(line);
    horizontalScrollBar()->setValue(sideways);
    Application().Raise(list_->OnClick, list_);
  }

  TListBox* list_;
  // Must stand before lines_, whose initializer uses it.
  int lineHeight_;
  qt::ListLines lines_;
  std::string prefix_;  // in capitals
  quint64 lastTyped_ = 0;
};

TListBox::TListBox(TControl& parent, const Description& description)
    : TControl(&parent, std::make_unique<View>(this, description)) {
  qt::SetFont(view(), description.Font, QPalette::Text);
  qt::SetColor(view(), QPalette::Base, qt::ToQColor(description.Color));
  qt::SetColor(view(), QPalette::Window, qt::ToQColor(clBtnFace));  // around the scroll bars
  SetBounds(description.Bounds);
}

TListBox::View& TListBox::view() const { return static_cast<View&>(Widget()); }

void TListBox::Clear() { view().Lines().Clear(); }

void TListBox::Add(std::string_view line) { view().Lines().Add(line); }

int TListBox::SelectedIndex() const { return view().Selected(); }

std::string TListBox::Line(int index) const {
  // Lines not yet published count too; At itself checks nothing.
  if (index < 0 || index >= view().Lines().Count()) {
    throw ListIndexFailure("The list has no line " + std::to_string(index));
  }
  return std::string(view().Lines().At(index));
}

}  // namespace platform
