/*
 * Steps the number in an edit field with two arrow buttons or the field's own Up and Down keys.
 * Both ways lead to Step, which reads the field's text, adds the increment, clamps the sum and
 * writes it back.
 */
#include "platform/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Text.h"

namespace platform {

class TUpDown::View : public QWidget {
 public:
  View(TUpDown* upDown, QWidget& buddy) : upDown_(upDown) {
    auto* const column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(NewArrow("Up", Qt::UpArrow, +1));
    column->addWidget(NewArrow("Down", Qt::DownArrow, -1));
    buddy.installEventFilter(this);
  }

 protected:
  // Runs ahead of the buddy's own handling. True swallows the key, so the edit field does not act
  // on it as well.
  bool eventFilter(QObject* /*buddy*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    upDown_->Step(key == Qt::Key_Up ? +1 : -1);
    return true;
  }

 private:
  QToolButton* NewArrow(const char* name, Qt::ArrowType type, int direction) {
    auto* const arrow = new QToolButton(this);
    arrow->setObjectName(name);
    arrow->setArrowType(type);
    arrow->setAutoRepeat(true);
    // A click on an arrow leaves the keyboard with the edit field.
    arrow->setFocusPolicy(Qt::NoFocus);
    // Without this the buttons' preferred size would keep them from sharing whatever height the
    // bounds allow.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(arrow, &QToolButton::clicked, this, [this, direction] { upDown_->Step(direction); });
    return arrow;
  }

  TUpDown* upDown_;
};

// The View is built before buddy_ and description_ exist, so its constructor may store the pointer
// but must not call Step.
TUpDown::TUpDown(TControl& parent, TEdit& buddy, const Description& description)
    : TControl(&parent, std::make_unique<View>(this, buddy.Widget())),
      buddy_(buddy),
      description_(description) {
  SetBounds(description.Bounds);
  buddy_.SetText(std::to_string(description.Position));
}

// The program sets the buddy's text too, so that text is the only number there is. One that is no
// number counts as the first position.
void TUpDown::Step(int direction) {
  const std::int64_t shown = ParseInteger<int>(buddy_.Text()).value_or(description_.Position);
  // In 64 bits a step from the largest int cannot overflow before the clamp. A text out of range
  // is pulled back whatever the direction: with Max 99, both arrows turn 500 into 99.
  const std::int64_t step = std::int64_t{direction} * description_.Increment;
  buddy_.SetText(
      std::to_string(std::clamp<std::int64_t>(shown + step, description_.Min, description_.Max)));
}

}  // namespace platform
