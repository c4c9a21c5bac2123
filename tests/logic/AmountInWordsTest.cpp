/*
 * Pins down the Italian words for an amount: the euros are spelled out, the cents follow a slash
 * as figures, and hash signs enclose the whole. Chosen spellings come first, then every amount up
 * to 99,999, then odd input and the limits of the routines that fill a string passed to them.
 */
#include "app/AmountInWords.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/Failure.h"

// Tens lose their last vowel before uno and otto, as in ventotto and novantuno, but cento keeps
// its own: 101 is centouno and 180 centoottanta.
TEST(AmountInWords, SpellsEveryKindOfNumber) {
  const std::pair<int, std::string> cases[] = {
      {1, "uno"},
      {16, "sedici"},
      {17, "diciassette"},
      {19, "diciannove"},
      {23, "ventitre"},
      {28, "ventotto"},
      {66, "sessantasei"},
      {79, "settantanove"},
      {91, "novantuno"},
      {100, "cento"},
      {101, "centouno"},
      {108, "centootto"},
      {180, "centoottanta"},
      {200, "duecento"},
      {345, "trecentoquarantacinque"},
      {880, "ottocentoottanta"},
      {1000, "Mille"},
      {1001, "Milleuno"},
      {2000, "duemila"},
      {10011, "diecimilaundici"},
      {12013, "dodicimilatredici"},
      {14015, "quattordicimilaquindici"},
      {18037, "diciottomilatrentasette"},
      {21000, "ventunomila"},
      {54454, "cinquantaquattromilaquattrocentocinquantaquattro"},
      {100000, "centomila"},
      {101000, "centounomila"},
      {200001, "duecentomilauno"},
      {999999, "novecentonovantanovemilanovecentonovantanove"},
  };
  for (const auto& [euros, words] : cases) {
    EXPECT_EQ(AmountInWords(std::to_string(euros), "99"), "#" + words + "/99#");
  }
}

TEST(AmountInWords, EveryAmountThatCanBeTypedHasWordsOfItsOwn) {
  std::set<std::string> seen;
  int beyondTheArchivesWidth = 0;
  for (int euros = 0; euros <= 99'999; ++euros) {
    const std::string text = AmountInWords(std::to_string(euros), "00");
    ASSERT_TRUE(seen.insert(text).second) << text;
    // The signs and cents add five characters, so this counts amounts whose words exceed 40
    // letters.
    if (text.size() > 45) ++beyondTheArchivesWidth;
  }
  EXPECT_EQ(beyondTheArchivesWidth, 3225);
}

// The text decides, not just its value: "0" with "00" gives Zero, but "00" with "00" gives
// nothing. The value 4294967297 must not wrap round to 1. Missing cents give an empty result even
// for "abc", whereas "12a" with cents throws.
TEST(AmountInWords, TakesTheFiguresAsTheyStand) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"0", "00", "#Zero /00#"}, {"00", "0", "#Zero /0#"},
      {"007", "5", "#sette/5#"}, {"-5", "10", "#/10#"},
      {"00", "00", ""},          {"", "10", ""},
      {"abc", "", ""},           {"4294967297", "1", "#/1#"},
  };
  for (const auto& [euros, cents, text] : cases) EXPECT_EQ(AmountInWords(euros, cents), text);
  EXPECT_THROW(AmountInWords("12a", "00"), platform::ConversionFailure);
}

TEST(AmountInWords, RoutinesLeaveTheTextAloneOutsideTheirRange) {
  std::string text = "kept";
  ParolaNumero(101, text);
  for (const int number : {-1, 0, 1000}) LettereCentinaia(number, text);
  for (const int number : {-1, 0, 1'000'000}) LettereMigliaia(number, text);
  EXPECT_EQ(text, "kept");
  ParolaNumero(0, text);
  EXPECT_EQ(text, "zero");
}
