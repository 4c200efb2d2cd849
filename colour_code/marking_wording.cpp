// The lines of SMD markings: what a marking reads as, what kind of marking
// it is, and the markings of a value.
#include "colour_code/marking_wording.h"

#include <cstddef>
#include <string_view>

#include "colour_code/ascii.h"
#include "colour_code/colour_wording.h"
#include "colour_code/detail_wording.h"
#include "colour_code/resistance.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"
#include "colour_code/value_text.h"

namespace colour_code {

Text MarkingLine(const MarkingReading& reading) {
  Text line("Resistance: ");
  if (reading.figureCount == 0) {
    AppendResistance(line, Resistance());
  } else {
    // AppendCodeValue keeps every figure as printed, where AppendResistance would drop trailing
    // zeros.
    AppendCodeValue(line, reading.Figures(), reading.exponent);
  }
  if (reading.tolerance) {
    line += ", ";
    line += ToleranceText(*reading.tolerance);
  }
  return line;
}

std::string_view MarkingKindName(MarkingKind kind) {
  switch (kind) {
    case MarkingKind::ThreeDigits: return "three digits";
    case MarkingKind::FourDigits: return "four digits";
    case MarkingKind::RNotation: return "R notation";
    case MarkingKind::Eia96: return "EIA-96";
    case MarkingKind::ZeroOhm: return "zero-ohm";
  }
  // This is reached only for a value outside the enumerators, which gets an empty name.
  return {};
}

Text MarkingDetailLine(const MarkingReading& reading) {
  Text line("Marking: ");
  switch (reading.kind) {
    case MarkingKind::ThreeDigits: line += "three digits, two figures and a power of ten"; break;
    case MarkingKind::FourDigits: line += "four digits, three figures and a power of ten"; break;
    case MarkingKind::RNotation: line += "R notation, R for the decimal point"; break;
    case MarkingKind::ZeroOhm: line += "zero-ohm jumper"; break;
    case MarkingKind::Eia96: {
      // "EIA-96, number 66 (E96 value 475) and multiplier B (x10), 1% parts"
      const std::optional<int> number =
          Eia96Number(static_cast<int>(ascii::DigitsValue(reading.Figures())));
      const std::optional<char> letter =
          reading.letter ? reading.letter : Eia96Letter(reading.exponent);
      // A reading of the kind has figures of an E96 value, and so a number.
      line += "EIA-96, number ";
      // Numbers below 10 get a leading zero so that they match the two printed digits, as in "01".
      if (number && *number < 10) line += '0';
      if (number) line.AppendNumber(*number);
      line += " (E96 value ";
      line += reading.Figures();
      line += ") and multiplier ";
      if (letter) {
        line += *letter;
        line += " (x";
        // AppendScaled writes 1 x 10^exponent, so it gives "0.01" for -2 and "1000" for 3.
        AppendScaled(line, "1", reading.exponent) += ')';
      }
      if (reading.tolerance) {
        line += ", ";
        line += ToleranceText(*reading.tolerance);
        line += " parts";
      }
      break;
    }
  }
  return line;
}

Text MarkingsLine(const Markings& markings) {
  Text line("SMD: ");
  // An empty set gives "SMD: none"; otherwise the markings are listed in their given order, joined
  // by commas.
  if (markings.count == 0) return line.Append("none");
  for (std::size_t i = 0; i < markings.count; ++i) {
    if (i > 0) line += ", ";
    line += markings.markings[i].View();
  }
  return line;
}

}  // namespace colour_code
