// The lines of inductor markings: "Inductance: 4.7 µH, 10%".
// No line ends in a newline; front-ends add their own.
#pragma once

#include <string_view>

#include "colour_code/inductor.h"
#include "colour_code/text.h"

namespace colour_code {

// The reading's value, then its tolerance.
Text InductorLine(const InductorReading& reading);
// "inductor, colour bands", "SMD inductor", ...
std::string_view InductorReadingName(const InductorReading& reading);

}  // namespace colour_code
