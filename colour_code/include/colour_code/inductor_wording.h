// The lines of inductor markings: "Inductance: 4.7 µH, 10%".
// No line ends in a newline; front-ends add their own.
#pragma once

#include <cstddef>
#include <string_view>

#include "colour_code/inductor.h"
#include "colour_code/text.h"

namespace colour_code {

// The reading's value, then its tolerance.
Text InductorLine(const InductorReading& reading);
// Why colours that read as a code read as no inductor's: six bands (a
// temperature coefficient) or the one black band.
Text NoInductorCodeMessage(std::size_t bands);
// "inductor, colour bands", "SMD inductor", ...
std::string_view InductorReadingName(const InductorReading& reading);

}  // namespace colour_code
