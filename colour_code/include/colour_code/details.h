// The details of a reading as data, decided once for every front-end:
// which lines there are and in which order. Front-ends present them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "colour_code/code.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"

namespace colour_code {

// Where a code came from: read from a part's colours, or set from a value
// a person typed (whose figures no colour can have been misread in).
enum class Origin : std::uint8_t { Colours, Typed };

enum class DetailKind : std::uint8_t {
  Marking,     // what kind of SMD marking it is
  Range,       // the value minus and plus its tolerance
  Series,      // the standard series the value is in
  Warning,     // in no series made at its tolerance
  Misreading,  // a code one misread colour away that is (one line each)
  OtherEnd,    // the colours read from the other end, when they read otherwise
};

struct DetailLine {
  DetailKind kind;
  Text text;
};

struct Details {
  static constexpr std::size_t MaxLines = 8;
  DetailLine lines[MaxLines];
  std::size_t count = 0;
  constexpr std::span<const DetailLine> All() const { return {lines, count}; }
};

// The details of a code: the range, the series, and when the figures are
// in no series made at the tolerance, for colours the warning and the
// likely misreadings, for a typed value that it is not a standard value;
// then the reading from the other end when the colours read so and
// otherwise. None for the zero-ohm band.
Details DetailsOf(const Reading& reading, Origin origin);

// The details of a marking: its kind, the range when it states its
// tolerance (EIA-96), the series; only the kind for zero ohm.
Details DetailsOf(const MarkingReading& reading);

}  // namespace colour_code
