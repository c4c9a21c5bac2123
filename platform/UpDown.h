// Two arrows that step the number shown in an edit field, their buddy. The Up and Down keys in the
// buddy do the same.
#pragma once

#include "platform/Control.h"
#include "platform/Edit.h"

namespace platform {

class TUpDown : public TControl {
 public:
  struct Description {
    TBounds Bounds;
    int Min = 0, Max = 0, Increment = 1;
    int Position = 0;  // the buddy's first number
  };

  TUpDown(TControl& parent, TEdit& buddy, const Description& description);

 private:
  class View;

  void Step(int direction);

  TEdit& buddy_;
  Description description_;
};

}  // namespace platform
