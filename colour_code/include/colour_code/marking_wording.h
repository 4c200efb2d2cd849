// The lines of SMD markings: a marking read, its kind, a value's markings.
// No line ends in a newline; front-ends add their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/smd.h"
#include "colour_code/text.h"

namespace colour_code {

// "Resistance: 4.7 k ohm"; "Resistance: 10.0 k ohm, 1%" (EIA-96).
Text MarkingLine(const MarkingReading& reading);
// "three digits", "four digits", "R notation", "EIA-96", "zero-ohm".
std::string_view MarkingKindName(MarkingKind kind);
// "Marking: three digits, E24 parts" and the like.
Text MarkingDetailLine(const MarkingReading& reading);
// "SMD: 472, 4701"; "SMD: none" when no marking shows the value.
Text MarkingsLine(const Markings& markings);

}  // namespace colour_code
