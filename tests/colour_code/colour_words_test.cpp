// Colour words as people write them: names and letter codes in any case,
// a whole code in one argument, and the colour a misspelt name means.
#include "colour_code/colour_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace colour_code;

TEST(ColourWords, NameColoursByNameOrLetterCode) {
  const struct {
    const char* word;
    std::optional<Colour> colour;
  } cases[] = {
      {"BK", Colour::Black},    {"BN", Colour::Brown},  {"RD", Colour::Red},
      {"OG", Colour::Orange},   {"YE", Colour::Yellow}, {"GN", Colour::Green},
      {"BU", Colour::Blue},     {"VT", Colour::Violet}, {"GY", Colour::Grey},
      {"WH", Colour::White},    {"GD", Colour::Gold},   {"SR", Colour::Silver},
      {"PK", Colour::Pink},     {"pk", Colour::Pink},   {"gY", Colour::Grey},
      {"black", Colour::Black}, {"GrAy", Colour::Grey}, {"grey", Colour::Grey},
      {"none", Colour::None},   {"Pink", Colour::Pink}, {"", std::nullopt},
      {"B", std::nullopt},      {"BKK", std::nullopt},  {"BL", std::nullopt},
      {"GR", std::nullopt},     {"NO", std::nullopt},   {"B K", std::nullopt},
      {"purple", std::nullopt}, {"gol", std::nullopt},  {"black ", std::nullopt},
      {"20%", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(ColourOfWord(c.word), c.colour);
  }
}

TEST(ColourWords, ArgumentsSplitIntoWords) {
  const struct {
    const char* argument;
    std::vector<std::string_view> words;
  } cases[] = {
      {"brown", {"brown"}},
      {"brown,black", {"brown", "black"}},
      {"a-b/c d\te", {"a", "b", "c", "d", "e"}},
      {"a\nb\r\nc", {"a", "b", "c"}},
      {",,a,,b,,", {"a", "b"}},
      {"BN", {"BN"}},
      {"BNBK", {"BNBK"}},
      {"", {""}},
      {" ,-/", {" ,-/"}},
      {"\xCE\xA9", {"\xCE\xA9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    ColourWords words;
    words.Add("before");
    AppendColourWords(c.argument, words);
    ASSERT_EQ(words.count, c.words.size() + 1);
    EXPECT_EQ(words.words[0], "before");
    for (std::size_t i = 0; i < c.words.size(); ++i) EXPECT_EQ(words.words[i + 1], c.words[i]);
  }
  // Every word counts, also past the words kept.
  ColourWords many;
  AppendColourWords("a,b,c,d,e,f,g,h,i,j", many);
  EXPECT_EQ(many.count, 10u);
  EXPECT_EQ(many.words[ColourWords::Capacity - 1], "h");
}

// What people misspell, and the colour each message offers instead of the
// whole list.
TEST(ColourWords, MisspeltColoursGetTheColourMeant) {
  const struct {
    const char* word;
    std::optional<Colour> meant;
  } cases[] = {
      {"bown", Colour::Brown},
      {"browm", Colour::Brown},
      {"yelow", Colour::Yellow},
      {"yellwo", Colour::Yellow},
      {"violett", Colour::Violet},
      {"voilet", Colour::Violet},
      {"purple", Colour::Violet},
      {"Purple", Colour::Violet},
      {"balck", Colour::Black},
      {"sliver", Colour::Silver},
      {"silber", Colour::Silver},
      {"golden", Colour::Gold},
      {"orage", Colour::Orange},
      {"grean", Colour::Green},
      {"whte", Colour::White},
      {"rde", Colour::Red},
      {"pnik", Colour::Pink},
      {"nnoe", Colour::None},
      // Too far from any name, too short to tell, or as close to two.
      {"lilac", std::nullopt},
      {"hello", std::nullopt},
      {"magenta", std::nullopt},
      {"xyz", std::nullopt},
      {"BL", std::nullopt},
      {"re", std::nullopt},
      {"gren", std::nullopt},
      {"", std::nullopt},
      {"averyveryverylongword", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(SpellingSuggestion(c.word), c.meant);
  }
}

// The colours of words, when their count is a code's; the first word that
// names no colour otherwise, with the colour it most likely means.
TEST(ColourWords, ColoursOfWordsOrTheFault) {
  ColourWords words;
  AppendColourWords("YE-violet-RD-gold", words);
  const ColourWordsOutcome code = ColoursOfWords(words);
  ASSERT_TRUE(code);
  EXPECT_EQ(std::vector<Colour>(code->colours, code->colours + code->count),
            (std::vector<Colour>{Colour::Yellow, Colour::Violet, Colour::Red, Colour::Gold}));

  ColourWords misspelt;
  AppendColourWords("yellow,voilet,red,gold", misspelt);
  const ColourWordsOutcome fault = ColoursOfWords(misspelt);
  ASSERT_FALSE(fault);
  EXPECT_EQ(fault.Error().kind, ColourWordsFault::UnknownColour);
  EXPECT_EQ(fault.Error().band, 1u);
  EXPECT_EQ(fault.Error().word, "voilet");
  EXPECT_EQ(fault.Error().suggestion, Colour::Violet);

  for (const char* argument : {"red red", "a b c d e f g h i j"}) {
    SCOPED_TRACE(argument);
    ColourWords counted;
    AppendColourWords(argument, counted);
    const ColourWordsOutcome wrong = ColoursOfWords(counted);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.Error().kind, ColourWordsFault::BandCount);
    EXPECT_EQ(wrong.Error().count, counted.count);
  }
}

}  // namespace
