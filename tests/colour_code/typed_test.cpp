// One reading of what a person types: every meaning of a word, named, the
// tolerance typed with a value, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_code/typed.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"
#include "typed_words.h"

namespace {

using namespace colour_code;
using C = Colour;

// Each row of typed_words::Words lists its expected lines, ended by the first empty string. Each
// line is written as MeaningName, ": ", then MeaningLine. A row with no meanings must instead have
// its error text appear inside the fault message.
TEST(TypedReading, EveryWordOfTheSharedTableReadsAsEveryFrontEndShowsIt) {
  for (const typed_words::TypedWord& row : typed_words::Words) {
    SCOPED_TRACE(std::string(row.word));
    const TypedReading reading = ReadTyped(row.word);
    std::size_t expected = 0;
    while (expected < std::size(row.meanings) && !row.meanings[expected].empty()) ++expected;
    // The fault message is printed on failure to show why the count differed.
    ASSERT_EQ(reading.count, expected) << TypedFaultMessage(reading.fault).View();
    for (std::size_t i = 0; i < reading.count; ++i) {
      const TypedMeaning& meaning = reading.meanings[i];
      EXPECT_EQ(std::string(MeaningName(meaning)) + ": " + std::string(MeaningLine(meaning).View()),
                row.meanings[i]);
    }
    if (expected == 0) {
      const Text message = TypedFaultMessage(reading.fault);
      EXPECT_NE(message.View().find(row.error), std::string_view::npos) << message.View();
    }
  }
}

// A value that is also a marking keeps the marking. "10R" gives the R-notation marking, read as a
// value as well (asValue), then the EIA-96 marking alone. Blanks around " 0R " are dropped,
// leaving a single zero-ohm meaning.
TEST(TypedReading, AValueThatIsAlsoAMarkingKeepsTheMarking) {
  // "10R" as a value is the R-notation marking too; "0" the zero-ohm one.
  const TypedReading tenR = ReadTyped("10R");
  ASSERT_EQ(tenR.count, 2u);
  ASSERT_TRUE(tenR.meanings[0].marking);
  EXPECT_EQ(tenR.meanings[0].marking->kind, MarkingKind::RNotation);
  EXPECT_TRUE(tenR.meanings[0].asValue);
  EXPECT_FALSE(tenR.meanings[1].asValue);
  EXPECT_EQ(tenR.meanings[1].marking->kind, MarkingKind::Eia96);
  const TypedReading zero = ReadTyped(" 0R ");
  ASSERT_EQ(zero.count, 1u);
  EXPECT_EQ(zero.meanings[0].marking->kind, MarkingKind::ZeroOhm);
  // A plain number with no marking reading has none.
  EXPECT_FALSE(ReadTyped("47").meanings[0].marking);
}

TEST(TypedReading, AnEia96MarkingIsNoReadingOfAWordTypedWithAnotherTolerance) {
  // An EIA-96 marking carries 1%, so a typed 1% keeps it. A typed 5% drops it, leaving only the
  // value, with tolerance 500 hundredths.
  EXPECT_EQ(ReadTyped("10R 1%").count, 2u);  // its own 1%: both readings stand
  const TypedReading five = ReadTyped("10R 5%");
  ASSERT_EQ(five.count, 1u);
  EXPECT_TRUE(five.meanings[0].asValue);
  EXPECT_EQ(five.meanings[0].tolerance, 500);
}

// The tolerance letter counts only after a code with a unit letter inside, such as 4K7. "47K" and
// "47M" end in unit letters and have no tolerance. X is no tolerance letter, so "4K7X" has no
// meaning, and lower case such as 'j' is refused.
TEST(TypedReading, EveryRkmToleranceLetter) {
  const struct {
    char letter;
    Hundredths tolerance;
  } letters[] = {{'F', 100}, {'G', 200}, {'J', 500}, {'K', 1000}, {'M', 2000}, {'D', 50},
                 {'C', 25},  {'B', 10},  {'W', 5},   {'P', 2},    {'L', 1}};
  for (const auto& c : letters) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(ToleranceOfLetter(c.letter), c.tolerance);
    const TypedReading reading = ReadTyped(std::string("4K7") + c.letter);
    ASSERT_EQ(reading.count, 1u);
    EXPECT_EQ(ResistanceText(reading.meanings[0].value).View(), "4.7 k ohm");
    EXPECT_EQ(reading.meanings[0].tolerance, c.tolerance);
  }
  for (const char other : {'A', 'E', 'H', 'Q', 'Z', 'j', '5'})
    EXPECT_FALSE(ToleranceOfLetter(other));
  // The letter follows a code with a unit letter only: "47K" is 47 k ohm.
  EXPECT_EQ(ReadTyped("47K").meanings[0].tolerance, std::nullopt);
  EXPECT_EQ(ResistanceText(ReadTyped("47M").meanings[0].value).View(), "47 M ohm");
  EXPECT_EQ(ReadTyped("4K7X").count, 0u);
}

TEST(TypedReading, TheLongestTextCountsCharactersNotBytes) {
  // 64 characters, the ohm signs two bytes each: read, and refused as no value.
  std::string ohms;
  for (int i = 0; i < 60; ++i) ohms += "\xCE\xA9";
  // 4 + 60 = 64 characters in 124 bytes: within the limit, so the text is read and then refused as
  // a value. One more two-byte character gives 65 characters and TooLong.
  const TypedReading sixtyFour = ReadTyped("4.7k" + ohms);
  EXPECT_EQ(sixtyFour.count, 0u);
  EXPECT_EQ(sixtyFour.fault.kind, TypedFault::Value);
  EXPECT_EQ(ReadTyped("4.7k" + ohms + "\xCE\xA9").fault.kind, TypedFault::TooLong);
}

// A lone word read as printed on a part: the markings first, the value it
// also is beside them; or why it is no marking.
TEST(PrintedWord, MarkingsFirstThenTheValueBesideThem) {
  // ReadPrinted reads a lone word as printed on a part. For example, "472" is the marking 4.7 k
  // ohm, and the value 472 ohm beside it. "4700" is the four-digit marking 470 ohm, beside 4.7 k
  // ohm. "4R7" reads as the same value either way, so nothing is put beside it.
  const struct {
    const char* word;
    std::vector<std::string> markings;  // each marking's line, in order
    std::string alsoValue;              // the value's line, or empty
  } cases[] = {
      {"472", {"Resistance: 4.7 k ohm"}, "Resistance: 472 ohm"},
      {"4700", {"Resistance: 470 ohm"}, "Resistance: 4.7 k ohm"},
      {"01C", {"Resistance: 10.0 k ohm, 1%"}, ""},
      // The value reads as the marking itself: no value beside it.
      {"4R7", {"Resistance: 4.7 ohm"}, ""},
      {"10R", {"Resistance: 10 ohm", "Resistance: 1.24 ohm, 1%"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const PrintedOutcome printed = ReadPrinted(c.word);
    ASSERT_TRUE(printed);
    std::vector<std::string> lines;
    for (const TypedMeaning& meaning : printed->Markings()) {
      ASSERT_TRUE(meaning.marking);
      lines.emplace_back(MeaningLine(meaning).View());
    }
    EXPECT_EQ(lines, c.markings);
    // An empty string stands for no value beside the markings.
    EXPECT_EQ(printed->alsoValue ? std::string(MeaningLine(*printed->alsoValue).View()) : "",
              c.alsoValue);
  }
  const struct {
    const char* word;
    PrintedFault::Kind kind;
  } faults[] = {
      {"4.7k", PrintedFault::ValueOnly}, {"47", PrintedFault::ValueOnly},
      {"97C", PrintedFault::NoMeaning},  {"4,7k", PrintedFault::NoMeaning},
      {"bown", PrintedFault::NoNumber},  {"", PrintedFault::NoNumber},
  };
  for (const auto& c : faults) {
    SCOPED_TRACE(c.word);
    const PrintedOutcome printed = ReadPrinted(c.word);
    ASSERT_FALSE(printed);
    EXPECT_EQ(printed.Error().kind, c.kind);
    // NoMeaning carries the typed fault underneath, here a fault in the value. For example, "97C"
    // is no EIA-96 number, and "4,7k" is not read as a value.
    if (c.kind == PrintedFault::NoMeaning) {
      EXPECT_EQ(printed.Error().typed.kind, TypedFault::Value);
    }
  }
}

// ToleranceFromText gives the band colour for a percentage. Leading zeros, trailing decimal zeros,
// blanks, a missing % and a sign prefix are accepted. 20% and "none" give Colour::None. Unlisted
// figures, negative or zero percentages, a doubled % and colour names give nothing.
// ToleranceChoices lists the accepted figures in ascending order.
TEST(TypedTolerance, TolerancesAsPeopleWriteThem) {
  const struct {
    const char* text;
    std::optional<Colour> colour;
  } cases[] = {
      {"5%", C::Gold},
      {"5", C::Gold},
      {" 5 % ", C::Gold},
      {"\xC2\xB1"
       "5%",
       C::Gold},
      {"+/-5%", C::Gold},
      {"5.0%", C::Gold},
      {"5.00", C::Gold},
      {"05%", C::Gold},
      {"20%", C::None},
      {"none", C::None},
      {"10%", C::Silver},
      {"0.5%", C::Green},
      {".5%", C::Green},
      {"0.25%", C::Blue},
      {"0.1%", C::Violet},
      {"0.05%", C::Orange},
      {"0.02%", C::Yellow},
      {"0.01%", C::Grey},
      {"1%", C::Brown},
      {"2%", C::Red},
      {"3%", std::nullopt},
      {"0.255%", std::nullopt},
      {"-5%", std::nullopt},
      {"%", std::nullopt},
      {"", std::nullopt},
      {"5%%", std::nullopt},
      {"1000%", std::nullopt},
      {"1000005%", std::nullopt},
      {"0%", std::nullopt},
      {"gold", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToleranceFromText(c.text), c.colour);
  }
  EXPECT_EQ(ToleranceChoices().View(),
            "0.01%, 0.02%, 0.05%, 0.1%, 0.25%, 0.5%, 1%, 2%, 5%, 10%, 20%");
}

// CoefficientFromText accepts a bare number or one followed by ppm or ppm per kelvin or degree,
// with units in any case. Only listed coefficients map to a colour, so 30 and a unit alone give
// nothing.
TEST(TypedTolerance, CoefficientsAsPeopleWriteThem) {
  const struct {
    const char* text;
    std::optional<Colour> colour;
  } cases[] = {
      {"50", C::Red},
      {"50ppm", C::Red},
      {"50 ppm/K", C::Red},
      {"50 PPM/k", C::Red},
      {"50ppm/\xC2\xB0"
       "C",
       C::Red},
      {"250", C::Black},
      {"1", C::Grey},
      {"15", C::Orange},
      {"30", std::nullopt},
      {"ppm", std::nullopt},
      {"50 ohm", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CoefficientFromText(c.text), c.colour);
  }
  EXPECT_EQ(CoefficientChoices().View(), "1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K");
}

}  // namespace
