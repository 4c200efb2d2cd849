// The lines of a reading's details: range, series and warning, and a
// value's standard neighbours.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "colour_code/code.h"
#include "colour_code/code_wording.h"
#include "colour_code/detail_wording.h"
#include "colour_code/series.h"

namespace {

using namespace colour_code;
using C = Colour;

// The outcome of ReadCode is dereferenced without a check, so every code passed here must be one
// that ReadCode accepts.
Reading Read(std::vector<Colour> colours) { return *ReadCode(colours); }

TEST(Details, RangeSeriesAndWarning) {
  const struct {
    std::vector<Colour> colours;
    const char* range;
    const char* series;
    // Emptiness is tied to MadeAtTolerance in the loop: an empty warning means the value is made
    // at its tolerance and no warning line is checked.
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
  // The range is the value plus or minus its tolerance. For 4.7 k ohm at 5%, 4700 × 0.95 = 4465
  // and 4700 × 1.05 = 4935, which gives 4.465 k to 4.935 k.
  for (const auto& c : cases) {
    const Reading reading = Read(c.colours);
    SCOPED_TRACE(std::string(ReadingLine(reading).View()));
    ASSERT_TRUE(RangeLine(reading));
    EXPECT_EQ(RangeLine(reading)->View(), c.range);
    EXPECT_EQ(SeriesLine(reading.Value()).View(), c.series);
    // Every case has a tolerance, even the three-band codes, which are worded at 20%, so the
    // dereference holds. SeriesWarningLine is compared only when the value is not made at the
    // tolerance.
    const bool made = MadeAtTolerance(reading.Value(), *reading.tolerance);
    EXPECT_EQ(made, std::string_view(c.warning).empty());
    if (!made) {
      EXPECT_EQ(SeriesWarningLine(reading.Value(), *reading.tolerance).View(), c.warning);
    }
  }
  // A single black band reads but has no range line, which is why the loop asserts RangeLine
  // before dereferencing it.
  EXPECT_FALSE(RangeLine(Read({C::Black})));
  EXPECT_EQ(OtherEndLine(Read({C::Yellow, C::Violet, C::Red, C::Gold})).View(),
            "From the other end: Resistance: 4.7 k ohm, 5%; Series: E3 E6 E12 E24 E192");
}

// Resistance::Of("47", 2) is 47 × 10^2 = 4700, worded 4.7 k ohm. NeighbourLine prints the value it
// is given, with true for above and false for below.
TEST(Details, StandardValuesAndNeighbours) {
  const StandardSeries e24 = *FindStandardSeries("E24");
  EXPECT_EQ(StandardValueLine(e24, *Resistance::Of("47", 2)).View(),
            "E24: 4.7 k ohm is a standard value");
  EXPECT_EQ(NeighbourLine(e24, true, *Resistance::Of("51", 2)).View(), "E24 above: 5.1 k ohm");
  EXPECT_EQ(NeighbourLine(e24, false, *Resistance::Of("47", 2)).View(), "E24 below: 4.7 k ohm");
}

}  // namespace
