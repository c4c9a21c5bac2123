// One slip as the archive stores it. Users have archives from earlier years, so this layout never
// changes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// A record's texts, in their stored order. After the first two come the 13 fields of the slip.
enum class Field {
  STATO,
  NUMERO,
  ESEG1,
  ESEG2,
  INTEST1,
  INTEST2,
  VIA,
  CAP,
  LOCAL,
  CCNR,
  IMPORTO,
  CENTES,
  CAUSAL1,
  CAUSAL2,
  IMPLETT,
};

// A text takes 1 + Width bytes: its length, its characters in Windows-1252, then leftovers that
// mean nothing.
struct StoredText {
  Field Name;
  std::size_t Offset, Width;
};

// clang-format off
inline constexpr std::array<StoredText, 15> kRecordLayout = {{
    // field      offset  width
    {Field::STATO,     0,  1},  // " " live, "*" deleted
    {Field::NUMERO,    2,  6},  // the record's own position, in decimal digits
    {Field::ESEG1,     9, 23},  // payer
    {Field::ESEG2,    33, 23},
    {Field::INTEST1,  57, 34},  // payee
    {Field::INTEST2,  92, 34},
    {Field::VIA,     127, 23},  // payer's street
    {Field::CAP,     151,  5},  // postal code
    {Field::LOCAL,   157, 17},  // town
    {Field::CCNR,    175,  8},  // account number
    {Field::IMPORTO, 184,  6},  // whole euros
    {Field::CENTES,  191,  2},  // cents
    {Field::CAUSAL1, 194, 45},  // reason for payment
    {Field::CAUSAL2, 240, 45},
    {Field::IMPLETT, 286, 45},  // amount in words
}};
// clang-format on

constexpr const StoredText& LayoutOf(Field field) {
  return kRecordLayout[static_cast<std::size_t>(field)];
}

inline constexpr auto kSlipFields = [] {
  std::array<Field, 13> fields{};
  std::transform(&LayoutOf(Field::ESEG1), kRecordLayout.end(), fields.begin(),
                 [](const StoredText& text) { return text.Name; });
  return fields;
}();

struct TArchivioRec {
  static constexpr std::size_t kSize = 332;
  static constexpr std::string_view kLive = " ";
  static constexpr std::string_view kDeleted = "*";

  // A damaged length byte reads as the whole width, never as a neighbour's bytes.
  std::string_view Get(Field field) const {
    const StoredText& text = LayoutOf(field);
    const std::size_t length = static_cast<unsigned char>(Bytes[text.Offset]);
    return {&Bytes[text.Offset + 1], std::min(length, text.Width)};
  }

  // Cuts the value to the field's width, and leaves the bytes behind it as they are.
  void Set(Field field, std::string_view value) {
    const StoredText& text = LayoutOf(field);
    Bytes[text.Offset] = static_cast<char>(value.copy(&Bytes[text.Offset + 1], text.Width));
  }

  // Any other status counts as live.
  bool IsDeleted() const { return Get(Field::STATO) == kDeleted; }

  std::array<char, kSize> Bytes{};
};
