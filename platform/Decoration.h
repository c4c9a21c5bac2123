// The controls that only show something: labels, group boxes and the separator panel.
#pragma once

#include <string_view>

#include "platform/Control.h"

namespace platform {

class TLabel : public TControl {
 public:
  struct Description {
    TPoint Place;
    std::u16string_view Caption;
    TFont Font;
    int CentredInWidth = 0;  // 0: as wide as the caption
  };

  TLabel(TControl& parent, const Description& description);
};

// Its controls are placed from its own top-left corner.
class TGroupBox : public TControl {
 public:
  struct Description {
    TBounds Bounds;
    std::u16string_view Caption;
    TFont Font;
  };

  TGroupBox(TControl& parent, const Description& description);
};

// A raised bar in the button-face colour.
class TPanel : public TControl {
 public:
  TPanel(TControl& parent, TBounds bounds);
};

}  // namespace platform
