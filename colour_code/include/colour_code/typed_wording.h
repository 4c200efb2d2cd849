// The lines of typed words: each meaning named, and why a lone word
// printed on a part is no marking.
// No line ends in a newline; front-ends add their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/text.h"
#include "colour_code/typed.h"
#include "colour_code/value_parser.h"

namespace colour_code {

// Why a text is no value, and what to write instead: "a resistance cannot
// be negative; write 5", "no number before "k"; write e.g. 4700, 4.7k,
// 4k7 or 4.7 k ohm", "above 999 G ohm, the largest value of a colour code;
// write at most 999G".
Text ValueFaultMessage(const ValueFault& fault);
// Why a typed word means nothing: its value's fault, a tolerance no band
// shows, or a word too long.
Text TypedFaultMessage(const TypedFault& fault);

// "value", or the marking's kind: "three digits", "EIA-96".
std::string_view MeaningName(const TypedMeaning& meaning);
// "Resistance: 4.7 k ohm, 5%" for a value typed so; "Resistance: 470 ohm"
// for "4700" read as a marking; "Resistance: 10.0 k ohm, 1%" for "01C".
Text MeaningLine(const TypedMeaning& meaning);
// `"4700" is read as an SMD marking; for the value 4.7 k ohm`: a lone
// word read as printed on a part (ReadPrinted) that is also a value
// (`value`); a front-end adds how to ask for the value.
Text ReadAsMarkingNote(std::string_view word, const TypedMeaning& value);
// Why a lone word read as printed on a part is no marking:
// `"4.7k" is a value, not a colour or a marking` (ValueOnly);
// `"97C" is neither a colour nor an SMD marking; as a value: unexpected
// "C"; ...` (NoMeaning). NoNumber is no message of its own: such a word is
// read as colours, whose message names it.
Text PrintedFaultMessage(std::string_view word, const PrintedFault& fault);

}  // namespace colour_code
