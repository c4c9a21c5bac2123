// A window of fixed size with a caption and a close box. It owns the controls placed on it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Control.h"

namespace platform {

class TForm : public TControl {
 public:
  struct Description {
    std::u16string_view Caption;
    int Width = 0, Height = 0;  // of the client area
    TColor Color = clBtnFace;
  };

  explicit TForm(const Description& description);
  ~TForm() override;

  // Creates a control, before the form is shown, that lives as long as the form. A later control
  // covers an earlier one.
  template <class Control, class... Arguments>
  Control* Add(std::string_view name, TControl& parent, Arguments&&... arguments) {
    auto control = std::make_unique<Control>(parent, std::forward<Arguments>(arguments)...);
    Control* const added = control.get();
    added->SetName(name);
    controls_.push_back(std::move(control));
    return added;
  }

  // Tab walks this cycle, passing over the controls that are hidden or are no tab stops.
  void SetTabOrder(std::initializer_list<TControl*> controls);

  // Raises OnShow, then shows the window centred on the desktop.
  void Show();

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;

  // The form takes the focus for the first time, or back from another of the program's windows.
  // Coming back from a dialog or from another application does not count.
  TNotifyEvent OnActivate;

  // The close box. When the handler fails the form stays open; otherwise the application ends.
  TNotifyEvent OnClose;

 private:
  std::vector<std::unique_ptr<TControl>> controls_;
};

}  // namespace platform
