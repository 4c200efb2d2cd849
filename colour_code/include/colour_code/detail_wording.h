// The lines of a reading's details: the range, the series, the warning,
// the likely misreadings, the other end, a value's standard neighbours.
// No line ends in a newline; front-ends add their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/misreading.h"
#include "colour_code/resistance.h"
#include "colour_code/series.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"

namespace colour_code {

// "Range: 4.465 k ohm to 4.935 k ohm": the value minus and plus its
// tolerance, in the unit of the value; none for zero-ohm.
std::optional<Text> RangeLine(const Reading& reading);
// "E192, E96 or E24": the series of a choice, in its order.
Text SeriesNames(const SeriesChoice& choice);
// "Series: E3 E6 E12 E24", or "Series: none".
Text SeriesLine(const Resistance& value);
// "Not in E24, the series of a 5% tolerance: the nearest standard values are
// 4.3 k ohm and 4.7 k ohm; a colour may be misread": for colours read from
// a part whose value is not made at its tolerance (MadeAtTolerance).
Text SeriesWarningLine(const Resistance& value, Hundredths tolerance);
// "Not a standard value of E24, the series of a 5% tolerance: the nearest
// are 2 k ohm and 2.2 k ohm": the same for a value a person typed.
Text NotStandardLine(const Resistance& value, Hundredths tolerance);
// "Perhaps misread: yellow violet red gold, 4.7 k ohm, 5% (band 2 violet
// seen as blue: poor light or faded paint)".
Text MisreadingLine(const Misreading& misreading);
// "From the other end: Resistance: ...; Series: ...".
Text OtherEndLine(const Reading& otherEnd);
// "E24: 4.7 k ohm is a standard value"; "E24 below: 4.7 k ohm";
// "E24 above: 5.1 k ohm".
Text StandardValueLine(const StandardSeries& series, const Resistance& value);
Text NeighbourLine(const StandardSeries& series, bool above, const Resistance& value);
// The range of a marking that states its tolerance (EIA-96), as RangeLine
// gives it for a code of the same figures, multiplier and tolerance; none
// for the others.
std::optional<Text> RangeLine(const MarkingReading& reading);

}  // namespace colour_code
