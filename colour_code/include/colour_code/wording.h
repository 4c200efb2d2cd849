// Every line and message of the colour code, worded once for every
// front-end: the reading line, the details, the lines of a value's codes
// and markings, and what is wrong with a code or a value. No line ends in
// a newline; front-ends add their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/colour_words.h"
#include "colour_code/colours.h"
#include "colour_code/misreading.h"
#include "colour_code/resistance.h"
#include "colour_code/series.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"
#include "colour_code/typed.h"

namespace colour_code {

// "20%", "0.5%", "0.25%".
Text ToleranceText(Hundredths tolerance);

// "black, brown, red": the names in the order given, `separator` between
// them ("black brown red" with a blank).
Text ColourList(std::span<const Colour> colours, std::string_view separator = ", ");

// "0.01%, 0.02%, ... 10%, 20%": every tolerance of the code, narrowest first.
Text ToleranceChoices();

// "1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K": every coefficient, smallest first.
Text CoefficientChoices();

// Reading a code.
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

// The details of a reading.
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

// Writing a value's code.
// "5 bands: yellow violet black brown gold"; for a code with bands still
// to choose "5 bands: yellow violet black brown, then the tolerance band";
// "1 band: black" for zero; on a fault "4 bands: cannot encode 4.75 k ohm:
// it has 3 significant digits, the code shows only 2".
Text WriteLine(const Resistance& value, const CodeRequest& request, const WriteOutcome& outcome);
// The same without the "N bands: " in front.
Text WriteFaultMessage(const Resistance& value, const WriteFault& fault);
// "E24: 4.7 k ohm is a standard value"; "E24 below: 4.7 k ohm";
// "E24 above: 5.1 k ohm".
Text StandardValueLine(const StandardSeries& series, const Resistance& value);
Text NeighbourLine(const StandardSeries& series, bool above, const Resistance& value);

// SMD markings.
// "Resistance: 4.7 k ohm"; "Resistance: 10.0 k ohm, 1%" (EIA-96).
Text MarkingLine(const MarkingReading& reading);
// "three digits", "four digits", "R notation", "EIA-96", "zero-ohm".
std::string_view MarkingKindName(MarkingKind kind);
// The range of a marking that states its tolerance (EIA-96), as RangeLine
// gives it for a code of the same figures, multiplier and tolerance; none
// for the others.
std::optional<Text> RangeLine(const MarkingReading& reading);
// "Marking: three digits, E24 parts" and the like.
Text MarkingDetailLine(const MarkingReading& reading);
// "SMD: 472, 4701"; "SMD: none" when no marking shows the value.
Text MarkingsLine(const Markings& markings);

// Typed words (ReadTyped).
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

// What `colour` means in `role`, as an option or a chart shows it beside
// the colour's name: a digit "0" to "9"; a multiplier "×1", "×100",
// "×10k", "×1G", "×0.1", "×0.001"; a tolerance "±5%", "±0.25%", "±20%"
// (none, the empty band); a coefficient "50 ppm/K". UTF-8 (× is U+00D7,
// ± U+00B1). Empty when the colour has no such role.
Text RoleMeaning(Colour colour, Role role);

}  // namespace colour_code
