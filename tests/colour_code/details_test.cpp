// The details of a reading as every front-end shows them.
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

// Every code passed must be one that ReadCode accepts, since its outcome is dereferenced
// unchecked.
Reading Read(std::vector<Colour> colours) { return *ReadCode(colours); }

// Flattens the lines into their texts, in order, so a whole list compares in one EXPECT_EQ and a
// failure prints every line.
std::vector<std::string> Lines(const Details& details) {
  std::vector<std::string> lines;
  for (const DetailLine& line : details.All()) lines.emplace_back(line.text.View());
  return lines;
}

TEST(Details, ColoursGetTheWarningAndMisreadingsATypedValueOnlyThatItIsNotStandard) {
  // 2.1 k ohm is E96, not E24; gold first does not read from the other end.
  const Reading reading = Read({Red, Brown, Red, Gold});
  // For colours the order is range, series, the series warning, then the misreadings. The range is
  // 2100 × 0.95 = 1995 to 2100 × 1.05 = 2205.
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
  // A typed value gets the same range and series, but its warning is worded without a misread
  // colour, and no misreading lines follow.
  EXPECT_EQ(Lines(DetailsOf(reading, Origin::Typed)),
            (std::vector<std::string>{
                "Range: 1.995 k ohm to 2.205 k ohm",
                "Series: E96 E192",
                "Not a standard value of E24, the series of a 5% tolerance: the nearest are 2 k "
                "ohm and 2.2 k ohm",
            }));
  // Index 3 is the first misreading, after range, series and warning.
  EXPECT_EQ(DetailsOf(reading, Origin::Colours).lines[3].kind, DetailKind::Misreading);
}

TEST(Details, TheKindsInTheirOrder) {
  // A standard value that does not read from the other end: range and series.
  const Details plain = DetailsOf(Read({Brown, Black, Red, Gold}), Origin::Colours);
  // Two lines only: a standard value gets no warning, and this code has no other-end reading.
  ASSERT_EQ(plain.count, 2u);
  EXPECT_EQ(plain.lines[0].kind, DetailKind::Range);
  EXPECT_EQ(plain.lines[1].kind, DetailKind::Series);
  const Details reversible =
      DetailsOf(Read({Orange, Orange, Black, Brown, Blue, Red}), Origin::Colours);
  ASSERT_EQ(reversible.count, 3u);
  EXPECT_EQ(reversible.lines[2].kind, DetailKind::OtherEnd);
  // A single black band gives no detail lines at all.
  EXPECT_EQ(DetailsOf(Read({Black}), Origin::Colours).count, 0u);
  // Colours that read the same from both ends have no other end.
  const Details same = DetailsOf(Read({Red, Red, Red}), Origin::Colours);
  for (const DetailLine& line : same.All()) EXPECT_NE(line.kind, DetailKind::OtherEnd);
}

TEST(Details, OfMarkings) {
  // 01C is E96 value 100 × 100 = 10 k at 1%, so the range is 9.9 k to 10.1 k.
  const MarkingReadings eia = ReadMarking("01C");
  EXPECT_EQ(Lines(DetailsOf(eia.readings[0])),
            (std::vector<std::string>{
                "Marking: EIA-96, number 01 (E96 value 100) and multiplier C (x100), 1% parts",
                "Range: 9.9 k ohm to 10.1 k ohm",
                "Series: E3 E6 E12 E24 E48 E96 E192",
            }));
  // Three digits imply no tolerance, so no range line is expected, only the marking and series. 47
  // × 10^2 = 4.7 k.
  EXPECT_EQ(Lines(DetailsOf(ReadMarking("472").readings[0])),
            (std::vector<std::string>{"Marking: three digits, two figures and a power of ten",
                                      "Series: E3 E6 E12 E24 E192"}));
  EXPECT_EQ(Lines(DetailsOf(ReadMarking("0R").readings[0])),
            (std::vector<std::string>{"Marking: zero-ohm jumper"}));
}

}  // namespace
