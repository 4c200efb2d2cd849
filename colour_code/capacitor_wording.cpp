#include "colour_code/capacitor_wording.h"

#include "colour_code/colour_wording.h"
#include "colour_code/value_text.h"

namespace colour_code {

Text CapacitorToleranceText(const CapacitorTolerance& tolerance) {
  switch (tolerance.kind) {
    case CapacitorTolerance::Percent: return ToleranceText(tolerance.plus);
    case CapacitorTolerance::Picofarads: {
      // The percentage's figures, in pF: 25 hundredths is "0.25".
      Text figures = ToleranceText(tolerance.plus);
      Text text("\xC2\xB1");  // ±
      text += std::string_view(figures.View().data(), figures.Size() - 1);
      return text += " pF";
    }
    case CapacitorTolerance::Asymmetric:
      return Text("+") + ToleranceText(tolerance.plus) + "/-" + ToleranceText(tolerance.minus);
  }
  return {};
}

Text VoltageText(Decivolts voltage) {
  Text text;
  text.AppendNumber(voltage / 10);
  if (voltage % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + voltage % 10);
  }
  return text += " V";
}

Text CapacitorLine(const CapacitorReading& reading) {
  Text line("Capacitance: ");
  AppendCapacitance(line, reading.value, reading.milli);
  if (reading.tolerance) line += Text(", ") + CapacitorToleranceText(*reading.tolerance);
  if (reading.voltage) line += Text(", ") + VoltageText(*reading.voltage);
  return line;
}

std::string_view CapacitorReadingName(const CapacitorReading& reading) {
  if (reading.tantalum) return "tantalum capacitor";
  switch (reading.code) {
    case CapacitorCode::ThreeDigits: return "ceramic capacitor, three digits";
    case CapacitorCode::Picofarads: return "capacitor, pF";
    case CapacitorCode::RNotation: return "capacitor, R notation";
    case CapacitorCode::FourDigits: return "film capacitor, four digits";
    case CapacitorCode::LetterCode: return "capacitor, letter code";
    case CapacitorCode::WithUnit: return "capacitor";
  }
  return "capacitor";
}

}  // namespace colour_code
