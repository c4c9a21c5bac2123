// The slip's amount written out in Italian. Words are joined with no blank and no accent, and no
// vowel is dropped at a join: "centootto", "ventunomila", "ventitre".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Each replaces S with the words for N, and leaves S as it was for an N outside its range.
void ParolaNumero(std::uint8_t N, std::string& S);      // 0 to 100
void LettereCentinaia(std::int32_t N, std::string& S);  // 1 to 999
void LettereMigliaia(std::int32_t N, std::string& S);   // 1 to 999,999

// What the euros and the cents hold on a new slip.
inline constexpr std::string_view kUntouchedFigure = "00";

bool IsUntouchedAmount(std::string_view euros, std::string_view cents);

// "#", the euros in words, "/", the cents as they stand, "#". Empty where there is no amount yet:
// a figure is empty, or both are untouched. Euros that are no whole number are a ConversionFailure.
std::string AmountInWords(std::string_view euros, std::string_view cents);

// The same, but empty instead of a failure.
std::string AmountInWordsOrEmpty(std::string_view euros, std::string_view cents);
