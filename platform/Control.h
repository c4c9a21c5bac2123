// What every control and form has in common: one real widget, which it owns.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Events.h"
#include "platform/Graphics.h"

class QWidget;

namespace platform {

class TControl : public TObject {
 public:
  ~TControl() override;

  std::string Name() const;
  void SetName(std::string_view name);

  TBounds Bounds() const;
  void SetBounds(TBounds bounds);

  // Hiding the focused control leaves the focus with the form, from where Tab starts afresh.
  bool Visible() const;
  void SetVisible(bool visible);

  // The text that appears when the mouse rests on the control, if ShowHint is set. Until it is set
  // either way, ParentShowHint holds and the parent decides.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const;
  void SetShowHint(bool show);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool follow);

  // Opaque outside the layer's implementation and the tests.
  QWidget& Widget() const { return *widget_; }

 protected:
  // A form has no parent. Any other control must be destroyed before its parent.
  TControl(TControl* parent, std::unique_ptr<QWidget> widget);

  TControl* Parent() const { return parent_; }

 private:
  void UpdateHint();

  TControl* parent_;
  std::unique_ptr<QWidget> widget_;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
};

}  // namespace platform
