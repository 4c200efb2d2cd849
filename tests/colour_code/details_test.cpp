// The details of a reading as every front-end shows them, and the likely
// misreadings of a code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_code/code.h"
#include "colour_code/details.h"
#include "colour_code/misreading.h"
#include "colour_code/series.h"
#include "colour_code/wording.h"

namespace {

using namespace colour_code;
using enum Colour;

Reading Read(std::vector<Colour> colours) { return *ReadCode(colours); }

std::vector<std::string> Lines(const Details& details) {
  std::vector<std::string> lines;
  for (const DetailLine& line : details.All()) lines.emplace_back(line.text.View());
  return lines;
}

std::vector<std::string> MisreadLines(const Reading& reading) {
  std::vector<std::string> lines;
  const Misreadings misreadings = LikelyMisreadings(reading);
  for (const Misreading& misreading : misreadings.All()) {
    lines.emplace_back(MisreadingLine(misreading).View());
  }
  return lines;
}

TEST(SeriesForTolerance, EverySeriesMadeAtTheToleranceOrAWiderOne) {
  const struct {
    Hundredths tolerance;
    std::vector<std::string> names;
  } cases[] = {
      {2000, {"E6"}},
      {1000, {"E12"}},
      {500, {"E24"}},
      {200, {"E48", "E24"}},
      {100, {"E96", "E24"}},
      {50, {"E192", "E96", "E24"}},
      {25, {"E192", "E96", "E24"}},
      {1, {"E192", "E96", "E24"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tolerance);
    std::vector<std::string> names;
    const SeriesChoice chosen = SeriesForTolerance(c.tolerance);
    for (const StandardSeries* series : chosen.All()) names.emplace_back(series->name);
    EXPECT_EQ(names, c.names);
  }
}

TEST(LikelyMisreadings, NamesTheCodesOneConfusedColourAwayNearestFirst) {
  const struct {
    std::vector<Colour> code;
    std::vector<std::string> lines;
  } cases[] = {
      {{Yellow, Blue, Red, Gold},
       {"Perhaps misread: yellow violet red gold, 4.7 k ohm, 5% (band 2 violet seen as blue: "
        "poor light or faded paint)",
        "Perhaps misread: orange blue red gold, 3.6 k ohm, 5% (band 1 orange seen as yellow: "
        "poor light or faded paint)"}},
      // Red-green colour vision.
      {{Green, Green, Red, Gold},
       {"Perhaps misread: green brown red gold, 5.1 k ohm, 5% (band 2 brown seen as green: "
        "red-green colour vision)",
        "Perhaps misread: brown green red gold, 1.5 k ohm, 5% (band 1 brown seen as green: "
        "red-green colour vision)"}},
      // Four candidates: the three nearest, the lower of two as near first.
      {{Red, Orange, Orange, Gold},
       {"Perhaps misread: red red orange gold, 22 k ohm, 5% (band 2 red seen as orange: poor "
        "light or faded paint)",
        "Perhaps misread: red yellow orange gold, 24 k ohm, 5% (band 2 yellow seen as orange: "
        "poor light or faded paint)",
        "Perhaps misread: brown orange orange gold, 13 k ohm, 5% (band 1 brown seen as red: poor "
        "light or faded paint)"}},
      // Five bands at 1%: E96 or E24 values.
      {{Red, Green, Black, Black, Brown},
       {"Perhaps misread: red red black black brown, 220 ohm, 1% (band 2 red seen as green: "
        "red-green colour vision)",
        "Perhaps misread: red brown black black brown, 210 ohm, 1% (band 2 brown seen as green: "
        "red-green colour vision)",
        "Perhaps misread: brown green black black brown, 150 ohm, 1% (band 1 brown seen as red: "
        "poor light or faded paint)"}},
      // Three bands, 20%: E6.
      {{Green, Green, Red},
       {"Perhaps misread: brown green red, 1.5 k ohm, 20% (band 1 brown seen as green: red-green "
        "colour vision)"}},
      // None one colour away is standard.
      {{White, White, Red, Gold}, {}},
      // In a series made at the tolerance: nothing to name.
      {{Brown, Black, Red, Gold}, {}},
      {{Orange, Orange, Black, Brown, Blue, Red}, {}},  // 3.30 k ohm, 0.25%: E24
      {{Black}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ReadingLine(Read(c.code)).View());
    EXPECT_EQ(MisreadLines(Read(c.code)), c.lines);
  }
}

TEST(LikelyMisreadings, NeverSwapsTheFirstDigitForBlack) {
  // brown red yellow gold, 12.4 k? No: 124 needs five bands. Brown green
  // red gold is 1.5 k (E24); brown -> black would give 0.5 k, which is
  // never offered.
  const Reading reading = Read({Brown, Grey, Red, Gold});  // 1.8 k: E24
  EXPECT_TRUE(MisreadLines(reading).empty());
  const Misreadings none = LikelyMisreadings(Read({Brown, Blue, Red, Gold}));
  for (const Misreading& m : none.All()) {
    EXPECT_NE(m.reading.code.colours[0], Black);  // 1.6 k is E24; nothing to name
  }
}

TEST(Confusions, EachPairOnceWithItsCause) {
  const std::vector<Colour> vision[] = {{Red, Green}, {Brown, Green}, {Orange, Green}};
  std::size_t colourVision = 0;
  for (const Confusion& c : Confusions()) {
    EXPECT_NE(c.one, c.other);
    if (c.cause == ConfusionCause::ColourVision) ++colourVision;
    for (const Confusion& d : Confusions()) {
      if (&c != &d) {
        EXPECT_FALSE(c.one == d.other && c.other == d.one);
      }
    }
  }
  EXPECT_EQ(Confusions().size(), 12u);
  EXPECT_EQ(colourVision, std::size(vision));
}

TEST(Details, ColoursGetTheWarningAndMisreadingsATypedValueOnlyThatItIsNotStandard) {
  // 2.1 k ohm is E96, not E24; gold first does not read from the other end.
  const Reading reading = Read({Red, Brown, Red, Gold});
  EXPECT_EQ(Lines(DetailsOf(reading, Origin::Colours)),
            (std::vector<std::string>{
                "Range: 1.995 k ohm to 2.205 k ohm",
                "Series: E96 E192",
                "Not in E24, the series of a 5% tolerance: the nearest standard values are 2 k ohm "
                "and 2.2 k ohm; a colour may be misread",
                "Perhaps misread: red black red gold, 2.0 k ohm, 5% (band 2 black seen as brown: "
                "poor light or faded paint)",
                "Perhaps misread: red red red gold, 2.2 k ohm, 5% (band 2 red seen as brown: poor "
                "light or faded paint)",
                "Perhaps misread: brown brown red gold, 1.1 k ohm, 5% (band 1 brown seen as red: "
                "poor light or faded paint)",
            }));
  EXPECT_EQ(Lines(DetailsOf(reading, Origin::Typed)),
            (std::vector<std::string>{
                "Range: 1.995 k ohm to 2.205 k ohm",
                "Series: E96 E192",
                "Not a standard value of E24, the series of a 5% tolerance: the nearest are 2 k "
                "ohm and 2.2 k ohm",
            }));
  EXPECT_EQ(DetailsOf(reading, Origin::Colours).lines[3].kind, DetailKind::Misreading);
}

TEST(Details, TheKindsInTheirOrder) {
  // A standard value that does not read from the other end: range and series.
  const Details plain = DetailsOf(Read({Brown, Black, Red, Gold}), Origin::Colours);
  ASSERT_EQ(plain.count, 2u);
  EXPECT_EQ(plain.lines[0].kind, DetailKind::Range);
  EXPECT_EQ(plain.lines[1].kind, DetailKind::Series);
  const Details reversible =
      DetailsOf(Read({Orange, Orange, Black, Brown, Blue, Red}), Origin::Colours);
  ASSERT_EQ(reversible.count, 3u);
  EXPECT_EQ(reversible.lines[2].kind, DetailKind::OtherEnd);
  EXPECT_EQ(DetailsOf(Read({Black}), Origin::Colours).count, 0u);
  // Colours that read the same from both ends have no other end.
  const Details same = DetailsOf(Read({Red, Red, Red}), Origin::Colours);
  for (const DetailLine& line : same.All()) EXPECT_NE(line.kind, DetailKind::OtherEnd);
}

TEST(Details, OfMarkings) {
  const MarkingReadings eia = ReadMarking("01C");
  EXPECT_EQ(Lines(DetailsOf(eia.readings[0])),
            (std::vector<std::string>{
                "Marking: EIA-96, number 01 (E96 value 100) and multiplier C (x100), 1% parts",
                "Range: 9.9 k ohm to 10.1 k ohm",
                "Series: E3 E6 E12 E24 E48 E96 E192",
            }));
  EXPECT_EQ(Lines(DetailsOf(ReadMarking("472").readings[0])),
            (std::vector<std::string>{"Marking: three digits, two figures and a power of ten",
                                      "Series: E3 E6 E12 E24 E192"}));
  EXPECT_EQ(Lines(DetailsOf(ReadMarking("0R").readings[0])),
            (std::vector<std::string>{"Marking: zero-ohm jumper"}));
}

}  // namespace
