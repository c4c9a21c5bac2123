// A push button, pressed with the mouse or the space bar. A double click presses it once, and so
// does a held key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Control.h"

namespace platform {

class TButton : public TControl {
 public:
  struct Description {
    TBounds Bounds;
    std::u16string_view Caption;
    TFont Font;
    bool TabStop = true;
  };

  TButton(TControl& parent, const Description& description);

  // Runs OnClick as part of the calling handler, which its failure therefore ends too.
  void Click();

  TNotifyEvent OnClick;

 private:
  friend std::uint32_t GetWindowLongA(const TButton& button);
  friend void SetWindowLongA(TButton& button, std::uint32_t style);

  std::u16string caption_;
  std::uint32_t style_ = 0;
};

// The style bit that breaks a button's caption at its blanks.
inline constexpr std::uint32_t kMultiLineCaption = 0x2000;

// Read and write a button's style bits.
std::uint32_t GetWindowLongA(const TButton& button);
void SetWindowLongA(TButton& button, std::uint32_t style);

}  // namespace platform
