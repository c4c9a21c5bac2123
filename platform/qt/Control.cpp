/*
 * Passes a control's properties on to the QWidget it owns; the hint's text and switches stay here,
 * and changing them ends in UpdateHint, which writes the tooltip anew.
 */
#include "platform/Control.h"

#include <QWidget>

#include "platform/qt/Convert.h"

namespace platform {

TControl::TControl(TControl* parent, std::unique_ptr<QWidget> widget)
    : parent_(parent), widget_(std::move(widget)) {
  // Qt's parent deletes its children too, so a control must be destroyed before its parent, or the
  // widget would be deleted twice.
  if (parent_ != nullptr) widget_->setParent(&parent_->Widget());
}

TControl::~TControl() = default;

std::string TControl::Name() const { return qt::FromQString(widget_->objectName()); }

void TControl::SetName(std::string_view name) { widget_->setObjectName(qt::ToQString(name)); }

TBounds TControl::Bounds() const {
  return {widget_->x(), widget_->y(), widget_->width(), widget_->height()};
}

void TControl::SetBounds(TBounds bounds) { widget_->setGeometry(qt::ToQRect(bounds)); }

// isVisible would also be false while the window itself is not shown.
bool TControl::Visible() const { return !widget_->isHidden(); }

// Qt would pass the focus on to the next control, which the next key could then press.
void TControl::SetVisible(bool visible) {
  QWidget* const window = widget_->window();
  if (!visible && window->focusWidget() == widget_.get()) window->setFocus();
  widget_->setVisible(visible);
}

void TControl::SetHint(std::string hint) {
  hint_ = std::move(hint);
  UpdateHint();
}

bool TControl::ShowHint() const {
  // While controls follow their parents, the question climbs until one does not follow or has no
  // parent.
  return parentShowHint_ && parent_ != nullptr ? parent_->ShowHint() : showHint_;
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  SetParentShowHint(false);
}

void TControl::SetParentShowHint(bool follow) {
  parentShowHint_ = follow;
  UpdateHint();
}

void TControl::UpdateHint() { widget_->setToolTip(ShowHint() ? qt::ToQString(hint_) : QString()); }

}  // namespace platform
