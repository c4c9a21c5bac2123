// A single-line edit field. It only ever holds characters of the code page, so what it shows is
// what Text gives back.
#pragma once

#include <string>
#include <string_view>

#include "platform/Control.h"

namespace platform {

class TEdit : public TControl {
 public:
  struct Description {
    TBounds Bounds;
    TFont Font;
    int Limit = 0;  // binds typing and pasting, not SetText; 0 for none
    bool ReadOnly = false;
    bool Capitals = false;  // SetText converts
    bool TabStop = true;
  };

  TEdit(TControl& parent, const Description& description);

  std::string Text() const;
  void SetText(std::string_view text);

  // Selects the whole text as well, so that typing replaces it.
  void SetFocus();

  // A key has produced a character, which the field has not taken yet. Backspace, Enter, Esc and
  // Ctrl with a letter produce one; Delete and the arrows do not, and pasted text is not typed.
  TCharacterEvent OnKeyPress;

  // The focus has come from another control of the form.
  TNotifyEvent OnEnter;

 private:
  class View;
  View& view() const;

  bool capitals_;
};

}  // namespace platform
