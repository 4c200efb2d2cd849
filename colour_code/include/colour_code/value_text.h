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

// A capacitance in the unit a datasheet writes it in, without trailing
// zeros: pF below 1 nF, nF below 1 µF, µF from there ("4.7 pF", "100 nF",
// "470 µF", "0 pF"); in mF when `milli` (a marking that says m: "1.0 mF").
// µ is U+00B5.
Text& AppendCapacitance(Text& text, const Capacitance& value, bool milli = false);
// An inductance likewise: nH below 1 µH, µH below 1 mH, mH from there
// ("2.2 nH", "4.7 µH", "47 mH").
Text& AppendInductance(Text& text, const Inductance& value);

}  // namespace colour_code
