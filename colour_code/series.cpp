/*
 * Lists the IEC 60063 values of one decade for each E series and answers questions about them. It
 * tells whether a resistance is a standard value, which series are made at a tolerance, and which
 * standard values lie nearest around a resistance. Every table value becomes a resistance through
 * InDecade, which places it in a chosen decade. So each test goes through Resistance's own
 * equality and ordering.
 */
#include "colour_code/series.h"

#include <iterator>

namespace colour_code {
namespace {

// IEC 60063:2015, the values of one decade, written out as the standard
// lists them. They are not all the rounded powers 10^(i/n): E24 has 2.7 to
// 4.7 and 8.2 from an older rounding, and E192 has 9.20 where the formula
// gives 9.19.
constexpr int kE3[] = {10, 22, 47};
constexpr int kE6[] = {10, 15, 22, 33, 47, 68};
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                        33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// clang-format off
constexpr int kE48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                        178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                        316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                        562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr int kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};
// clang-format on

constexpr StandardSeries kSeries[] = {
    {"E3", kE3},   {"E6", kE6},   {"E12", kE12},   {"E24", kE24},
    {"E48", kE48}, {"E96", kE96}, {"E192", kE192},
};

// The standard value `standard` (10 to 99 or 100 to 999: one decade) in
// the decade whose values have magnitude `magnitude`.
Resistance InDecade(int standard, int magnitude) {
  // A two-figure value gains a zero, so both kinds give three figures: 47 at magnitude 4 becomes
  // 470 at exponent 1, which is 4700. Of moves that zero into the exponent, so the result equals
  // one read from "4700".
  const int figures = standard < 100 ? standard * 10 : standard;
  const char text[] = {static_cast<char>('0' + figures / 100),
                       static_cast<char>('0' + figures / 10 % 10),
                       static_cast<char>('0' + figures % 10)};
  return *Resistance::Of(std::string_view(text, 3), magnitude - 3);
}

}  // namespace

std::span<const StandardSeries> AllStandardSeries() { return kSeries; }

std::optional<StandardSeries> FindStandardSeries(std::string_view name) {
  for (const StandardSeries& series : kSeries) {
    // The sizes are compared first, so name[0] is read only from a name as long as a series name.
    // The E may be either case, but the number must match exactly: "e96" finds E96.
    if (name.size() == series.name.size() && (name[0] == 'E' || name[0] == 'e') &&
        std::string_view(name.data() + 1, name.size() - 1) ==
            std::string_view(series.name.data() + 1, series.name.size() - 1)) {
      return series;
    }
  }
  return std::nullopt;
}

bool InSeries(const StandardSeries& series, const Resistance& value) {
  // Zero is in no series. Any other value is compared with each standard value placed in the
  // value's own decade.
  if (value.IsZero()) return false;
  for (const int standard : series.values) {
    if (InDecade(standard, value.Magnitude()) == value) return true;
  }
  return false;
}

// The tolerance each series is made at, in hundredths of a percent, from widest to narrowest.
// SeriesForTolerance relies on this order.
constexpr SeriesMadeAt kMadeAt[] = {{"E6", 2000}, {"E12", 1000}, {"E24", 500},
                                    {"E48", 200}, {"E96", 100},  {"E192", 50}};

std::span<const SeriesMadeAt> SeriesTolerances() { return kMadeAt; }

SeriesChoice SeriesForTolerance(Hundredths tolerance) {
  // Of the series made at this tolerance or wider, the narrowest, and E24
  // (which holds the wider ones) when it is not that one; E96 beside E192.
  SeriesChoice chosen;
  std::size_t narrowest = 0;
  for (std::size_t i = 0; i < std::size(kMadeAt); ++i) {
    // Because the list narrows, the last match is the narrowest series made at this tolerance or
    // wider. A tolerance wider than 20 % matches nothing and leaves E6. Example: 100 (1 %) matches
    // up to index 4, which is E96.
    if (kMadeAt[i].tolerance >= tolerance) narrowest = i;
  }
  const auto add = [&chosen](std::string_view name) {
    for (const StandardSeries& series : kSeries) {
      if (series.name == name) chosen.series[chosen.count++] = &series;
    }
  };
  add(kMadeAt[narrowest].series);
  if (kMadeAt[narrowest].series == "E192") add("E96");
  // Past index 2 the narrowest series is E48 or narrower, so E24 joins it. So 1 % gives E96 and
  // E24, and 0.5 % gives E192, E96 and E24, while 5 % gives E24 alone.
  if (narrowest > 2) add("E24");
  return chosen;
}

bool MadeAtTolerance(const Resistance& value, Hundredths tolerance) {
  // Zero counts as made at any tolerance.
  if (value.IsZero()) return true;
  const SeriesChoice made = SeriesForTolerance(tolerance);
  for (const StandardSeries* series : made.All()) {
    if (InSeries(*series, value)) return true;
  }
  return false;
}

NearestValues Nearest(std::span<const StandardSeries* const> series, const Resistance& value) {
  const int magnitude = value.Magnitude();
  std::optional<Resistance> below, above;
  for (const StandardSeries* one : series) {
    // In the value's decade, else the last of the decade below or the first
    // of the decade above.
    Resistance low = InDecade(one->values.back(), magnitude - 1);
    std::optional<Resistance> high;
    for (const int standard : one->values) {
      const Resistance candidate = InDecade(standard, magnitude);
      if (candidate < value) low = candidate;
      // The values ascend, so the last candidate below and the first above are the closest ones:
      // 5000 in E12 gives 4700 and 5600.
      if (value < candidate && !high) high = candidate;
    }
    // No value above in this decade, so 9000 in E12 gives 10000.
    if (!high) high = InDecade(one->values.front(), magnitude + 1);
    // Across several series, the highest value below and the lowest above win.
    if (!below || *below < low) below = low;
    if (!above || *high < *above) above = high;
  }
  return {*below, *above};
}

}  // namespace colour_code
