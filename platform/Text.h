// Texts and the numbers written in them. Every narrow string that enters or leaves this layer
// holds one byte of Windows-1252 for each character.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Failure.h"

namespace platform {

// All 256 bytes have a character of their own, so any text survives the round trip.
char16_t ToUnicode(char byte);

// "?" for a character outside the code page.
char ToCodePage(char32_t character);

std::string ToCapitals(std::string_view text);

// Drops the blanks and control characters at both ends.
std::string_view Trim(std::string_view text);

// Decimal digits with an optional sign and surrounding blanks. Nothing for any other text, or for
// a number that Integer cannot hold.
template <std::signed_integral Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const end = text.data() + text.size();
  Integer value{};
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

template <std::signed_integral Integer>
Integer ToInteger(std::string_view text) {
  if (const auto value = ParseInteger<Integer>(text)) return *value;
  throw ConversionFailure("'" + std::string(text) + "' is not a valid whole number");
}

}  // namespace platform
