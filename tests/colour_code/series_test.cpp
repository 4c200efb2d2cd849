// The IEC 60063 series: the tables as the standard lists them, checked
// against the geometric rule and its known exceptions, and the search for
// the standard values next to a value.
#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "colour_code/series.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace {

using namespace colour_code;

// "4.7 k ohm" for 47 x 10^2.
Resistance Value(const char* digits, int exponent) { return *Resistance::Of(digits, exponent); }

// Where the listed value is not 10^(i/n) rounded to the series' figures.
struct Irregular {
  const char* series;
  int index;
  int listed;
};

const Irregular kIrregular[] = {
    {"E3", 2, 47},                   // 46
    {"E6", 3, 33},   {"E6", 4, 47},  // 32, 46
    {"E12", 5, 27},  {"E12", 6, 33},  {"E12", 7, 39},  {"E12", 8, 47},     {"E12", 11, 82},
    {"E24", 10, 27}, {"E24", 11, 30}, {"E24", 12, 33}, {"E24", 13, 36},    {"E24", 14, 39},
    {"E24", 15, 43}, {"E24", 16, 47}, {"E24", 22, 82}, {"E192", 185, 920},  // 919
};

// Builds each series' values from the rounded geometric rule and swaps in kIrregular's value
// wherever a row names the same series and index, so a table entry that differs from the rule
// without a listed exception fails, and so does a listed exception that no longer differs.
TEST(StandardValues, TablesFollowTheGeometricRuleSaveTheListedExceptions) {
  const struct {
    const char* name;
    int count;
  } expected[] = {{"E3", 3},   {"E6", 6},   {"E12", 12},  {"E24", 24},
                  {"E48", 48}, {"E96", 96}, {"E192", 192}};
  // The tables must come in this order, E3 first and E192 last, since expected is indexed by the
  // same position s.
  ASSERT_EQ(AllStandardSeries().size(), 7u);
  for (std::size_t s = 0; s < 7; ++s) {
    const StandardSeries& series = AllStandardSeries()[s];
    SCOPED_TRACE(series.name);
    EXPECT_EQ(series.name, expected[s].name);
    ASSERT_EQ(static_cast<int>(series.values.size()), expected[s].count);
    // Series up to E24 are listed with two figures (10 to 99) and the rest with three (100 to
    // 999), so the rule is scaled by 10^(figures - 1).
    const int figures = expected[s].count <= 24 ? 2 : 3;
    for (int i = 0; i < expected[s].count; ++i) {
      // For example, E12 at i = 5 gives 10^(1 + 5/12) ≈ 26.1, which rounds to 26; the table holds
      // 27, which kIrregular supplies. E96 at i = 65 gives 10^(2 + 65/96) ≈ 475.3, which rounds to
      // 475 and needs no exception.
      const int rule = static_cast<int>(
          std::lround(std::pow(10.0, figures - 1 + static_cast<double>(i) / expected[s].count)));
      int listed = rule;
      for (const Irregular& irregular : kIrregular) {
        // Match on series name and zero-based index; at most one row fits any pair.
        if (series.name == irregular.series && irregular.index == i) listed = irregular.listed;
      }
      EXPECT_EQ(series.values[i], listed) << "index " << i << ", rule " << rule;
    }
  }
}

// Checks that each series equals the even-indexed entries of the next one. For example, E6's 15 at
// index 1 is E12's entry at index 2.
TEST(StandardValues, EachSeriesIsEverySecondValueOfTheNext) {
  const std::span<const StandardSeries> all = AllStandardSeries();
  for (std::size_t s = 0; s + 1 < all.size(); ++s) {
    SCOPED_TRACE(all[s].name);
    // E24 to E48 changes the number of figures and the rounding: no subset.
    if (all[s].name == "E24") continue;
    for (std::size_t i = 0; i < all[s].values.size(); ++i) {
      // Index i in the smaller series lines up with index 2i in the series with twice as many
      // values.
      EXPECT_EQ(all[s].values[i], all[s + 1].values[2 * i]);
    }
  }
}

// Membership is judged on the significant figures alone. 47 x 10^2 counts as 47, and 92 counts as
// E192's 920 (the listed exception at index 185). 4701 has a trailing 1, not a zero, so it is in
// no series, and zero is in none either.
TEST(StandardValues, MembershipIgnoresZerosAroundTheFigures) {
  const struct {
    Resistance value;
    const char* line;
  } cases[] = {
      {Value("47", 2), "Series: E3 E6 E12 E24 E192"},  // 4.7 k ohm
      {Value("1", 0), "Series: E3 E6 E12 E24 E48 E96 E192"},
      {Value("1", -3), "Series: E3 E6 E12 E24 E48 E96 E192"},
      {Value("475", 1), "Series: E96 E192"},
      {Value("92", 0), "Series: E192"},
      {Value("919", 0), "Series: none"},
      {Value("46", 0), "Series: none"},
      {Value("4701", 0), "Series: none"},
      {Value("", 0), "Series: none"},  // zero
      {Value("261", 0), "Series: E48 E96 E192"},
      {Value("82", 0), "Series: E12 E24"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // SeriesLine names the series in table order, or says "none".
    EXPECT_EQ(SeriesLine(c.value).View(), c.line);
  }
}

// Made at a tolerance: in E6 at 20%, E12 at 10%, E24 at 5%, E48 or E24 at
// 2%, E96 or E24 at 1%, E192, E96 or E24 at 0.5% and tighter.
TEST(StandardValues, MadeAtATolerance) {
  // Tolerance is in hundredths of a percent, so 2000 is 20%. For example, 27 is in E12 but not E6,
  // so it is made at 10% but not at 20%. 4.75 k is in E96 only, so it fails at 5% and 2% but
  // passes at 1%. 56 x 10 is in E24, which counts at 0.5% and tighter, so it passes at 0.1%. Zero
  // passes at any tolerance.
  const struct {
    Resistance value;
    Hundredths tolerance;
    bool made;
  } cases[] = {
      {Value("47", 2), 2000, true},   {Value("22", 0), 2000, true},  {Value("27", 0), 2000, false},
      {Value("27", 0), 1000, true},   {Value("91", 0), 1000, false}, {Value("91", 0), 500, true},
      {Value("475", 1), 500, false},  {Value("475", 1), 200, false}, {Value("464", 0), 200, true},
      {Value("475", 1), 100, true},   {Value("91", 0), 100, true},   {Value("92", 0), 100, false},
      {Value("92", 0), 50, true},     {Value("919", 0), 1, false},   {Value("56", 1), 10, true},
      {Value("4701", 0), 100, false}, {Value("", 0), 500, true},  // zero needs no series
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ResistanceText(c.value).View()) + " at " +
                 std::to_string(c.tolerance) + " hundredths");
    EXPECT_EQ(MadeAtTolerance(c.value, c.tolerance), c.made);
  }
}

TEST(StandardValues, NearestValuesOnBothSidesAcrossDecades) {
  const struct {
    const char* series;
    Resistance value, below, above;
  } cases[] = {
      {"E24", Value("475", 1), Value("47", 2), Value("51", 2)},
      {"E24", Value("95", 0), Value("91", 0), Value("1", 2)},     // 9.5 -> 9.1 and 10
      {"E24", Value("105", -2), Value("1", 0), Value("11", -1)},  // 1.05 -> 1.0 and 1.1
      {"E6", Value("12", 2), Value("1", 3), Value("15", 2)},
      {"E3", Value("5", 0), Value("47", -1), Value("1", 1)},
      {"E192", Value("919", 0), Value("909", 0), Value("92", 1)},
      {"E192", Value("99", 7), Value("988", 6), Value("1", 9)},
      {"E96", Value("1", -2), Value("976", -5), Value("102", -4)},  // 0.01: 0.00976 and 0.0102
  };
  for (const auto& c : cases) {
    // FindStandardSeries returns a copy by optional, so found must outlive the pointer array made
    // from it.
    const std::optional<StandardSeries> found = FindStandardSeries(c.series);
    ASSERT_TRUE(found);
    // Nearest takes a span of series pointers; one series is passed so that only its values bound
    // the result.
    const StandardSeries* const series[] = {&*found};
    SCOPED_TRACE(std::string(c.series) + " " + std::string(ResistanceText(c.value).View()));
    // Neighbours may lie in another decade. For example, 9.5 in E24 falls between 9.1 and 10, and
    // 990 M in E192 falls between 988 M and 1 G. A value that is not itself a member, such as 919,
    // gets the members on either side, 909 and 920.
    const NearestValues nearest = Nearest(series, c.value);
    EXPECT_EQ(nearest.below, c.below);
    EXPECT_EQ(nearest.above, c.above);
  }
  // Names match without regard to case, but only exact series names: "E5", "EE24" and the empty
  // text find nothing.
  EXPECT_EQ(FindStandardSeries("e192")->name, "E192");
  EXPECT_FALSE(FindStandardSeries("E5"));
  EXPECT_FALSE(FindStandardSeries("EE24"));
  EXPECT_FALSE(FindStandardSeries(""));
}

// Tight tolerances list their own series first, then the wider series also made at that tolerance.
// At 2%, for example, that is E48 and then E24. E3 never appears, and anything tighter than 0.5%
// gives the same list as 0.5%.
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

}  // namespace
