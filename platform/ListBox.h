// A list of text lines of which the user can select one. It stays quick with millions of lines.
#pragma once

#include <string>
#include <string_view>

#include "platform/Control.h"

namespace platform {

class TListBox : public TControl {
 public:
  struct Description {
    TBounds Bounds;
    TFont Font;
    TColor Color = clWhite;
    int ScrollWidth = 0;  // the range of the horizontal scroll bar
  };

  TListBox(TControl& parent, const Description& description);

  void Clear();
  void Add(std::string_view line);

  // -1 while no line is selected.
  int SelectedIndex() const;

  // A ListIndexFailure when there is no such line.
  std::string Line(int index) const;

  // The user has clicked a line, moved the selection with a key, or typed a line's first
  // characters. Filling, emptying and focusing the list never raise it.
  TNotifyEvent OnClick;

 private:
  class View;
  View& view() const;
};

}  // namespace platform
