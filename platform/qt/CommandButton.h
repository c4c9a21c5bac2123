// A push button for commands that must not run twice. Qt takes the second half of a double click
// for another press, which would print a second slip.
#pragma once

#include <QPushButton>

namespace platform::qt {

class CommandButton : public QPushButton {
 protected:
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
};

}  // namespace platform::qt
