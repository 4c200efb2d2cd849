// The one way values are written: the figures with the point placed and
// the unit chosen, "4.7 k ohm", "0.047 ohm", "001 ohm".
#pragma once

#include <cstddef>
#include <string_view>

#include "colour_code/resistance.h"
#include "colour_code/text.h"

namespace colour_code {

// The power of ten of the unit in which figures x 10^exponent is written:
// 0 (ohm), 3 (k ohm), 6 (M ohm) or 9 (G ohm), leaving one to three places
// before the point when the first figure is not zero.
int UnitExponent(std::size_t figureCount, int exponent);

// `figures` x 10^shift written out, every figure kept: "470", "4.70",
// "0.047", "1000".
Text& AppendScaled(Text& text, std::string_view figures, int shift);

// `figures` x 10^exponent in the unit 10^unitExponent, every figure kept:
// "4.70 k ohm", "0.047 ohm", "001 ohm".
Text& AppendDecimal(Text& text, std::string_view figures, int exponent, int unitExponent);

// The figures of a code with the point placed and the unit chosen as above,
// zeros kept: "4.7 k ohm", "0.047 ohm", "001 ohm".
Text& AppendCodeValue(Text& text, std::string_view figures, int exponent);

// A value in its unit without trailing zeros: "4.75 k ohm", "0 ohm".
Text& AppendResistance(Text& text, const Resistance& value);
Text ResistanceText(const Resistance& value);

}  // namespace colour_code
