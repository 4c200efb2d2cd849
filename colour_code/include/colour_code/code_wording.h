// The lines of a code read and written, and what is wrong with one.
// No line ends in a newline; front-ends add their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/colour_words.h"
#include "colour_code/resistance.h"
#include "colour_code/text.h"

namespace colour_code {

// "Resistance: 4.7 k ohm, 5%"; "Resistance: 3.30 k ohm, 0.25%, 50 ppm/K";
// "Resistance: 0 ohm" for the zero-ohm band. A code that the four- or the
// five-band window offers gives that window's line without its CR LF.
Text ReadingLine(const Reading& reading);
// "band 1 of 4 (first digit): gold is not offered; choose black, brown, ...".
Text ReadFaultMessage(const ReadFault& fault);
// "band 2 of 4 (second digit): unknown colour "bown"; did you mean brown?"
// with a suggestion, else "...; choose black, brown, ..."; for a count no
// code has, ReadFaultMessage's.
Text ColourWordsFaultMessage(const ColourWordsFault& fault);
// "from the other end: Resistance: 4.7 k ohm, 5%": after a fault, when the
// colours read from the other end.
Text OtherEndFaultLine(const Reading& otherEnd);
// "5 bands: yellow violet black brown gold"; for a code with bands still
// to choose "5 bands: yellow violet black brown, then the tolerance band";
// "1 band: black" for zero; on a fault "4 bands: cannot encode 4.75 k ohm:
// it has 3 significant digits, the code shows only 2".
Text WriteLine(const Resistance& value, const CodeRequest& request, const WriteOutcome& outcome);
// The same without the "N bands: " in front.
Text WriteFaultMessage(const Resistance& value, const WriteFault& fault);

}  // namespace colour_code
