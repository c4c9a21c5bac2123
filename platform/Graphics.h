// The plain values that describe what is drawn: colours, places and fonts. Lengths are pixels at
// 96 per inch.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// 0x00BBGGRR, or 0xFF0000nn for the system colour with index nn.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clBtnHighlight = 0xFF000014;
inline constexpr TColor cl3DDkShadow = 0xFF000015;

struct TPoint {
  std::int32_t X = 0, Y = 0;

  bool operator==(const TPoint&) const = default;
};

// Right and Bottom are exclusive.
struct TRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool operator==(const TRect&) const = default;
};

// A control's place on its parent.
struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

enum TAlignment { taLeftJustify, taRightJustify };

struct TFont {
  std::string_view Name;
  int Points = 0;
  bool Bold = false;
  TColor Color = clWindowText;
  bool FixedPitch = false;  // chooses the substitute where the named font is missing
};

}  // namespace platform
