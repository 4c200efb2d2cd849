// The preferred number series of IEC 60063 (E3 to E192): which values are
// standard values, and the standard values next to one that is not.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "colour_code/colours.h"
#include "colour_code/resistance.h"

namespace colour_code {

struct StandardSeries {
  std::string_view name;        // "E24"
  std::span<const int> values;  // one decade as the standard lists it: 10, 11, ... or 100, 101, ...
};

// E3, E6, E12, E24, E48, E96, E192, in that order.
std::span<const StandardSeries> AllStandardSeries();

// The series named `name` ("E24", "e24"); none for any other name.
std::optional<StandardSeries> FindStandardSeries(std::string_view name);

// Whether the significant digits of `value` are a value of the series;
// zero is in none.
bool InSeries(const StandardSeries& series, const Resistance& value);

// The series whose values are made at a tolerance: every series made at
// that tolerance or a wider one, each named once with the series it holds
// left out (E96 holds E48, E24 holds E12, E6 and E3). 20% E6; 10% E12; 5%
// E24; 2% E48 or E24; 1% E96 or E24; 0.5% and tighter E192, E96 or E24
// (E192 holds E96, which is named for the parts sold as E96).
struct SeriesChoice {
  const StandardSeries* series[3] = {};
  std::size_t count = 0;
  constexpr std::span<const StandardSeries* const> All() const { return {series, count}; }
};
SeriesChoice SeriesForTolerance(Hundredths tolerance);

// The tolerance each series is made at, widest first: E6 20%, E12 10%,
// E24 5%, E48 2%, E96 1%, E192 0.5% (and every finer one). E3 is made at
// 20% and more, as E6 is, whose values it holds.
struct SeriesMadeAt {
  std::string_view series;
  Hundredths tolerance;
};
std::span<const SeriesMadeAt> SeriesTolerances();

// The one question of the warning, the misreadings and the details:
// whether `value` is in a series made at `tolerance` (SeriesForTolerance).
// Zero, the zero-ohm link, is in no series and needs none: true.
bool MadeAtTolerance(const Resistance& value, Hundredths tolerance);

struct NearestValues {
  Resistance below;
  Resistance above;
};

// The largest value of any of `series` below `value` and the smallest above
// it. `value` is not zero and `series` not empty.
NearestValues Nearest(std::span<const StandardSeries* const> series, const Resistance& value);

}  // namespace colour_code
