// The wording shared by every front-end: typed tolerances and
// coefficients, the details of a reading, and the messages.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/wording.h"

namespace {

using namespace colour_code;
using C = Colour;

// The outcome is dereferenced unchecked, so only codes that read without fault are passed.
Reading Read(std::vector<Colour> colours) { return *ReadCode(colours); }

// A number is accepted with an optional ± or +/-, an optional % and surrounding spaces, and
// trailing zeros after the point. 20% and "none" both map to None, the absent band. Values not in
// the list (3%, 0.255%), negatives, empty text, a doubled % and colour names give nullopt.
TEST(Typed, TolerancesAsPeopleWriteThem) {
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
      {"gold", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToleranceFromText(c.text), c.colour);
  }
  // The choices are written narrowest first, the order that RoleColours(Role::Tolerance) also
  // keeps.
  EXPECT_EQ(ToleranceChoices().View(),
            "0.01%, 0.02%, 0.05%, 0.1%, 0.25%, 0.5%, 1%, 2%, 5%, 10%, 20%");
}

// A bare number, ppm, or ppm per K or °C in any letter case is accepted. 30 is not a listed
// coefficient, and "50 ohm" carries a value's unit, so both are refused.
TEST(Typed, CoefficientsAsPeopleWriteThem) {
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

TEST(Details, RangeSeriesAndWarning) {
  const struct {
    std::vector<Colour> colours;
    const char* range;
    const char* series;
    const char* warning;  // empty for none
  } cases[] = {
      {{C::Yellow, C::Violet, C::Red, C::Gold},
       "Range: 4.465 k ohm to 4.935 k ohm",
       "Series: E3 E6 E12 E24 E192",
       ""},
      {{C::Yellow, C::Blue, C::Red, C::Gold},
       "Range: 4.37 k ohm to 4.83 k ohm",
       "Series: none",
       "Not in E24, the series of a 5% tolerance: the nearest standard values are 4.3 k ohm and "
       "4.7 k ohm; a colour may be misread"},
      {{C::Yellow, C::Violet, C::Green, C::Brown, C::Brown},
       "Range: 4.7025 k ohm to 4.7975 k ohm",
       "Series: E96 E192",
       ""},
      {{C::Brown, C::Black, C::Black, C::Brown, C::Grey},
       "Range: 0.9999 k ohm to 1.0001 k ohm",
       "Series: E3 E6 E12 E24 E48 E96 E192",
       ""},
      {{C::Black, C::Black, C::Black}, "Range: 0 ohm to 0 ohm", "Series: none", ""},
      {{C::Yellow, C::Blue, C::Pink},
       "Range: 0.0368 ohm to 0.0552 ohm",
       "Series: none",
       "Not in E6, the series of a 20% tolerance: the nearest standard values are 0.033 ohm and "
       "0.047 ohm; a colour may be misread"},
  };
  for (const auto& c : cases) {
    const Reading reading = Read(c.colours);
    SCOPED_TRACE(std::string(ReadingLine(reading).View()));
    // ASSERT before RangeLine's optional is dereferenced on the next line.
    ASSERT_TRUE(RangeLine(reading));
    EXPECT_EQ(RangeLine(reading)->View(), c.range);
    EXPECT_EQ(SeriesLine(reading.Value()).View(), c.series);
    // tolerance is dereferenced unchecked; each case has one, since three bands mean 20%.
    const bool made = MadeAtTolerance(reading.Value(), *reading.tolerance);
    // A warning is expected exactly when the value is not made at its tolerance, and its text is
    // compared only then.
    EXPECT_EQ(made, std::string_view(c.warning).empty());
    if (!made) EXPECT_EQ(SeriesWarningLine(reading.Value(), *reading.tolerance).View(), c.warning);
  }
  // A single black band, the zero-ohm link, has no range.
  EXPECT_FALSE(RangeLine(Read({C::Black})));
  // The line puts the reading it is given and that reading's series after "From the other end:".
  EXPECT_EQ(OtherEndLine(Read({C::Yellow, C::Violet, C::Red, C::Gold})).View(),
            "From the other end: Resistance: 4.7 k ohm, 5%; Series: E3 E6 E12 E24 E192");
}

TEST(Messages, UnknownWordsAndValues) {
  // The band index is zero-based (1 is written "band 2"). The last field is the suggested colour;
  // with nullopt, as for "teal", the message instead lists every colour that band's role accepts.
  EXPECT_EQ(
      ColourWordsFaultMessage({ColourWordsFault::UnknownColour, 4, 1, "bown", C::Brown}).View(),
      "band 2 of 4 (second digit): unknown colour \"bown\"; did you mean brown?");
  EXPECT_EQ(
      ColourWordsFaultMessage({ColourWordsFault::UnknownColour, 3, 2, "teal", std::nullopt}).View(),
      "band 3 of 3 (multiplier): unknown colour \"teal\"; choose black, brown, red, orange, "
      "yellow, green, blue, violet, grey, white, silver, gold, pink");
  EXPECT_EQ(PrintedFaultMessage("4.7k", {PrintedFault::ValueOnly, {}}).View(),
            "\"4.7k\" is a value, not a colour or a marking");
  // Here the fault is bare text, written after "as a value:" as it stands, with no unit hints
  // added.
  EXPECT_EQ(PrintedFaultMessage("97C", {PrintedFault::NoMeaning, Text("unexpected \"C\"")}).View(),
            "\"97C\" is neither a colour nor an SMD marking; as a value: unexpected \"C\"");
  // FindStandardSeries returns an optional that is dereferenced unchecked, so only a known name is
  // passed. Resistance::Of takes figures and a power of ten: "47" and 2 give 47 × 10² = 4.7 k.
  const StandardSeries e24 = *FindStandardSeries("E24");
  EXPECT_EQ(StandardValueLine(e24, *Resistance::Of("47", 2)).View(),
            "E24: 4.7 k ohm is a standard value");
  // true writes "above" and false "below"; the resistance written is the one passed in, not looked
  // up.
  EXPECT_EQ(NeighbourLine(e24, true, *Resistance::Of("51", 2)).View(), "E24 above: 5.1 k ohm");
  EXPECT_EQ(NeighbourLine(e24, false, *Resistance::Of("47", 2)).View(), "E24 below: 4.7 k ohm");
  // Unlike OtherEndLine, this fault form starts in lower case and carries no series.
  EXPECT_EQ(OtherEndFaultLine(Read({C::Yellow, C::Violet, C::Red, C::Gold})).View(),
            "from the other end: Resistance: 4.7 k ohm, 5%");
}

// What every colour means in every role, written out from IEC 60062; a
// colour without the role means nothing in it.
TEST(RoleMeaning, EveryColourInEveryRole) {
// UTF-8 for × and ±, spliced into the literals below and undefined after the table so they reach
// no later code. An empty expectation means the colour has no meaning in that role.
#define TIMES "\xC3\x97"
#define PLUS_MINUS "\xC2\xB1"
  const struct {
    Colour colour;
    const char* digit;
    const char* multiplier;
    const char* tolerance;
    const char* coefficient;
  } cases[] = {
      {C::Black, "0", TIMES "1", "", "250 ppm/K"},
      {C::Brown, "1", TIMES "10", PLUS_MINUS "1%", "100 ppm/K"},
      {C::Red, "2", TIMES "100", PLUS_MINUS "2%", "50 ppm/K"},
      {C::Orange, "3", TIMES "1k", PLUS_MINUS "0.05%", "15 ppm/K"},
      {C::Yellow, "4", TIMES "10k", PLUS_MINUS "0.02%", "25 ppm/K"},
      {C::Green, "5", TIMES "100k", PLUS_MINUS "0.5%", "20 ppm/K"},
      {C::Blue, "6", TIMES "1M", PLUS_MINUS "0.25%", "10 ppm/K"},
      {C::Violet, "7", TIMES "10M", PLUS_MINUS "0.1%", "5 ppm/K"},
      {C::Grey, "8", TIMES "100M", PLUS_MINUS "0.01%", "1 ppm/K"},
      {C::White, "9", TIMES "1G", "", ""},
      {C::Silver, "", TIMES "0.01", PLUS_MINUS "10%", ""},
      {C::Gold, "", TIMES "0.1", PLUS_MINUS "5%", ""},
      {C::None, "", "", PLUS_MINUS "20%", ""},
      {C::Pink, "", TIMES "0.001", "", ""},
  };
#undef TIMES
#undef PLUS_MINUS
  // Each colour is checked in all four roles, so a meaning that appears in the wrong role fails
  // too.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Info(c.colour).name));
    EXPECT_EQ(RoleMeaning(c.colour, Role::Digit).View(), c.digit);
    EXPECT_EQ(RoleMeaning(c.colour, Role::Multiplier).View(), c.multiplier);
    EXPECT_EQ(RoleMeaning(c.colour, Role::Tolerance).View(), c.tolerance);
    EXPECT_EQ(RoleMeaning(c.colour, Role::Coefficient).View(), c.coefficient);
  }
}

// The tolerances in the order of their value, narrowest first, as every
// list of them shows them.
TEST(Colours, TolerancesRunNarrowestFirst) {
  // Ordered by width: grey 0.01%, yellow 0.02%, orange 0.05%, violet 0.1%, blue 0.25%, green 0.5%,
  // brown 1%, red 2%, gold 5%, silver 10%, None 20%.
  const std::vector<Colour> expected = {C::Grey, C::Yellow, C::Orange, C::Violet,
                                        C::Blue, C::Green,  C::Brown,  C::Red,
                                        C::Gold, C::Silver, C::None};
  const std::span<const Colour> tolerances = RoleColours(Role::Tolerance);
  EXPECT_EQ(std::vector<Colour>(tolerances.begin(), tolerances.end()), expected);
}

// Text on each paint: white on the dark paints, black on the light ones
// (black on the library's green, a light green, and on grey).
TEST(Colours, InkIsReadableOnEachPaint) {
  // Only pure black or pure white ink is expected on any paint.
  constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
  const struct {
    Colour colour;
    Rgb ink;
  } cases[] = {
      {C::Black, white},  {C::Brown, white}, {C::Red, white},    {C::Orange, black},
      {C::Yellow, black}, {C::Green, black}, {C::Blue, white},   {C::Violet, white},
      {C::Grey, black},   {C::White, black}, {C::Silver, black}, {C::Gold, black},
      {C::None, black},   {C::Pink, black},
  };
  // The trace names the colour so a failing ink can be found by name.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Info(c.colour).name));
    EXPECT_EQ(Ink(c.colour), c.ink);
  }
}

}  // namespace
