#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Windows-1252 differs from Unicode only in the bytes 80 to 9F. Its five unassigned ones stand for
// the control characters with the same codes.
constexpr unsigned kFirstSpecial = 0x80;
constexpr std::array<char16_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(char32_t code) {
  return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char ToCapital(char byte) {
  const char16_t letter = ToUnicode(byte);
  if ((letter >= u'a' && letter <= u'z') || (letter >= u'à' && letter <= u'þ' && letter != u'÷')) {
    return ToCodePage(letter - (u'a' - u'A'));
  }
  if (letter == u'š' || letter == u'œ' || letter == u'ž') return ToCodePage(letter - 1);
  return letter == u'ÿ' ? ToCodePage(u'Ÿ') : byte;
}

bool IsBlankOrControl(char byte) { return static_cast<unsigned char>(byte) <= ' '; }

}  // namespace

char16_t ToUnicode(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return IsSpecial(code) ? kSpecials[code - kFirstSpecial] : code;
}

char ToCodePage(char32_t character) {
  if (character <= 0xFF && !IsSpecial(character)) return static_cast<char>(character);
  const auto* const special = std::ranges::find(kSpecials, character);
  if (special == kSpecials.end()) return '?';
  return static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

std::string ToCapitals(std::string_view text) {
  std::string capitals(text);
  std::ranges::transform(capitals, capitals.begin(), ToCapital);
  return capitals;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace platform
