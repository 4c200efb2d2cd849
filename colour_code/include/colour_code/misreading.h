// The likely misreading of a code: when a code's figures are in no series
// made at its tolerance, the codes one misread digit band away whose
// figures are, from the colours people commonly take for one another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "colour_code/code.h"
#include "colour_code/colours.h"

namespace colour_code {

// Why two colours are taken for one another.
enum class ConfusionCause : std::uint8_t {
  PoorLight,     // poor light or faded paint
  ColourVision,  // red-green colour vision
};

struct Confusion {
  Colour one;
  Colour other;
  ConfusionCause cause;
};

// The pairs of colours commonly confused, each once, either way round.
std::span<const Confusion> Confusions();

// A code as it likely is: band `band` read as `seen` is likely `meant`.
struct Misreading {
  Reading reading;  // of the likely code
  std::size_t band = 0;
  Colour seen = Colour::Black;
  Colour meant = Colour::Black;
  ConfusionCause cause = ConfusionCause::PoorLight;
};

struct Misreadings {
  static constexpr std::size_t Most = 3;
  Misreading items[Most];
  std::size_t count = 0;
  constexpr std::span<const Misreading> All() const { return {items, count}; }
};

// For a code with a tolerance whose figures are in none of the series made
// at it (SeriesForTolerance), the codes with one digit band swapped for a
// colour confused with it whose figures are, nearest value first (then
// lower first), at most Most; none for any other code. A first digit is
// never swapped for black.
Misreadings LikelyMisreadings(const Reading& reading);

}  // namespace colour_code
