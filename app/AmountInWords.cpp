/*
 * Spells out a number by splitting it. Thousands and remainder go through Hundreds to
 * LettereCentinaia, which splits off its own hundreds and ends in ParolaNumero's two tables. Each
 * step leaves its string alone for a number out of range, and the callers rely on that for zero.
 */
#include "app/AmountInWords.h"

#include <array>
#include <utility>

#include "platform/Text.h"

namespace {

constexpr std::array<std::string_view, 20> kBelowTwenty = {
    "zero",        "uno",      "due",    "tre",         "quattro",  "cinque",    "sei",
    "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",    "tredici",
    "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove"};

// Indexed by N / 10 - 2, so 20 finds "venti" and 100 finds "cento" at index 8.
constexpr std::array<std::string_view, 9> kTensFromTwenty = {"venti",     "trenta",   "quaranta",
                                                             "cinquanta", "sessanta", "settanta",
                                                             "ottanta",   "novanta",  "cento"};

// Nothing for 0, which is what a part of a larger number contributes.
std::string Hundreds(std::int32_t number) {
  std::string words;
  LettereCentinaia(number, words);
  return words;
}

}  // namespace

void ParolaNumero(std::uint8_t N, std::string& S) {
  if (N > 100) return;
  if (N < 20) {
    S = kBelowTwenty[N];
    return;
  }
  const int unit = N % 10;
  S = kTensFromTwenty[N / 10 - 2];
  if (unit == 1 || unit == 8) S.pop_back();  // "uno" and "otto" bring their own vowel
  if (unit != 0) S += kBelowTwenty[unit];
}

void LettereCentinaia(std::int32_t N, std::string& S) {
  if (N < 1 || N > 999) return;
  if (N <= 100) return ParolaNumero(static_cast<std::uint8_t>(N), S);
  // 101 to 199 take a bare "cento"; 345 joins "tre", "cento" and "quarantacinque".
  S = (N < 200 ? "" : Hundreds(N / 100)) + "cento" + Hundreds(N % 100);
}

void LettereMigliaia(std::int32_t N, std::string& S) {
  if (N < 1 || N > 999'999) return;
  if (N < 1000) return LettereCentinaia(N, S);
  // 1000 to 1999 begin with "Mille"; 21005 joins "ventuno", "mila" and "cinque".
  S = (N < 2000 ? "Mille" : Hundreds(N / 1000) + "mila") + Hundreds(N % 1000);
}

bool IsUntouchedAmount(std::string_view euros, std::string_view cents) {
  return euros == kUntouchedFigure && cents == kUntouchedFigure;
}

std::string AmountInWords(std::string_view euros, std::string_view cents) {
  if (euros.empty() || cents.empty() || IsUntouchedAmount(euros, cents)) return "";

  const auto amount = platform::ToInteger<std::int64_t>(euros);
  // "Zero " survives the call below, because LettereMigliaia does not touch the string for 0.
  std::string words = amount == 0 ? "Zero " : "";
  // Without this check 4294967297 would narrow to 1 and read "uno". An amount below 0 or above
  // 999,999 gets no words, as in "#/50#".
  if (std::in_range<std::int32_t>(amount))
    LettereMigliaia(static_cast<std::int32_t>(amount), words);
  return "#" + words + "/" + std::string(cents) + "#";
}

std::string AmountInWordsOrEmpty(std::string_view euros, std::string_view cents) {
  return platform::ParseInteger<std::int64_t>(euros) ? AmountInWords(euros, cents) : "";
}
