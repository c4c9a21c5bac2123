/*
 * Checks the text conversions one by one: code page bytes to Unicode and back, capitals, whole
 * numbers, and the first line of a wrapped caption. The system's iconv serves as the independent
 * reference for the code page.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <utility>

#include "platform/LineBreak.h"

using namespace platform;

TEST(CodePage, AgreesWithTheSystemsAndKeepsEveryByte) {
  iconv_t converter = iconv_open("WCHAR_T", "CP1252");
  int assigned = 0;
  for (int code = 0; code < 256; ++code) {
    char byte = static_cast<char>(code);
    EXPECT_EQ(ToCodePage(ToUnicode(byte)), byte) << code;

    wchar_t expected = 0;
    char* in = &byte;
    char* out = reinterpret_cast<char*>(&expected);
    std::size_t inLeft = 1, outLeft = sizeof expected;
    // Five bytes of CP1252 have no character, which leaves 251 to compare; those five must still
    // survive the round trip above.
    if (iconv(converter, &in, &inLeft, &out, &outLeft) != 0) continue;
    ++assigned;
    EXPECT_EQ(wchar_t{ToUnicode(byte)}, expected) << code;
  }
  iconv_close(converter);
  EXPECT_EQ(assigned, 251);

  // Byte 0x80 is the euro sign, so U+0080 has no byte. U+120AC would pass for the euro sign,
  // U+20AC, if cut to 16 bits.
  for (const char32_t foreign : {U'ł', U'\x80', U'\U000120AC'}) EXPECT_EQ(ToCodePage(foreign), '?');
}

TEST(CodePage, CapitalsCoverAccentedLettersAndNothingElse) {
  EXPECT_EQ(ToCapitals("az`{ \xE0\xFE\x9A\x9C\x9E\xFF \xDF\xF7\xB5\x81"),
            "AZ`{ \xC0\xDE\x8A\x8C\x8E\x9F \xDF\xF7\xB5\x81");
}

TEST(WholeNumbers, AreDecimalAndWithinTheirType) {
  const std::pair<const char*, std::int32_t> valid[] = {
      {"007", 7}, {" +15 ", 15}, {"-3", -3}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}};
  for (const auto& [text, value] : valid) EXPECT_EQ(ToInteger<std::int32_t>(text), value);
  for (const char* text : {"", " ", "abc", "1,5", "1.5", "1 2", "0x10", "+", "+-1", "2147483648"}) {
    EXPECT_THROW(ToInteger<std::int32_t>(text), ConversionFailure) << text;
  }
}

TEST(FirstLine, EndsAtABlankOrHyphenOrCutsASingleWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"uno due", "uno due"},
      {"uno due tre", "uno due"},
      {"uno quattro", "uno "},
      {"via-lunga", "via-"},
      {"quattordici e", "quattor"},
  };
  for (const auto& [caption, line] : cases) {
    // Seven characters fit. A blank stays on the line if there is room for it, as in "uno ", and a
    // hyphen stays before the break.
    EXPECT_EQ(FirstLine(caption, [](std::string_view text) { return text.size() <= 7; }), line);
  }
}
