/*
 * Turns capacitor readings into display text, and ceramic dielectric codes too. CapacitorLine
 * builds "Capacitance: ..." from the value, then adds the tolerance and voltage only when the
 * reading carries them. The tolerance wording reuses the percentage text from the colour wording
 * and reshapes it for picofarad and asymmetric kinds. DielectricLine words a class 1 code as a
 * drift in ppm/K. Any other class is worded as a temperature span and a percentage change.
 */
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
      // Size() - 1 drops the trailing '%' that ToleranceText always appends, so 25 hundredths
      // gives "±0.25 pF".
      text += std::string_view(figures.View().data(), figures.Size() - 1);
      return text += " pF";
    }
    case CapacitorTolerance::Asymmetric:
      // Each side is a full percentage: plus 8000 and minus 2000 hundredths give "+80%/-20%".
      return Text("+") + ToleranceText(tolerance.plus) + "/-" + ToleranceText(tolerance.minus);
  }
  // Reached only when kind holds no listed enumerator; the result is empty text.
  return {};
}

Text CapacitorColoursMessage() {
  return Text("a capacitor is read from the marking printed on it, not from colours");
}

Text VoltageText(Decivolts voltage) {
  Text text;
  // Decivolts are tenths of a volt: 63 gives "6" here and ".3" below, so "6.3 V". 500 gives "50 V"
  // with no fraction.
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
  // The tolerance and voltage are optional, and each is added after a ", " only when present.
  if (reading.tolerance) line += Text(", ") + CapacitorToleranceText(*reading.tolerance);
  if (reading.voltage) line += Text(", ") + VoltageText(*reading.voltage);
  return line;
}

std::string_view CapacitorReadingName(const CapacitorReading& reading) {
  // A tantalum reading is named by that alone, whatever its code kind.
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

namespace {

// Tenths of a percent: 150 is "15", 22 is "2.2".
Text& AppendTenths(Text& text, int tenths) {
  // A whole number prints bare: 150 tenths is "15" because the zero remainder adds no point.
  text.AppendNumber(tenths / 10);
  if (tenths % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
  }
  return text;
}

Text& AppendCelsius(Text& text, int celsius) {
  // Only a positive number gets a '+'. Negatives carry their own sign and zero stays unsigned, so
  // X7R gives "-55 to +125".
  if (celsius > 0) text += '+';
  return text.AppendNumber(celsius);
}

}  // namespace

Text DielectricLine(std::string_view code, const Dielectric& dielectric) {
  Text line("Dielectric ");
  // The code is echoed in ASCII upper case whatever was typed, so "x7r" shows as "X7R".
  for (const char c : code) line += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  line += ": ";
  // A class 1 dielectric shows only its up value as a symmetric drift: C0G gives "0 ± 30 ppm/K".
  if (dielectric.dielectricClass == Dielectric::Class1) {
    line += "0 \xC2\xB1 ";  // ±
    return line.AppendNumber(dielectric.up) += " ppm/K";
  }
  AppendCelsius(line, dielectric.lowCelsius) += " to ";
  AppendCelsius(line, dielectric.highCelsius) +=
      " \xC2\xB0"
      "C, ";  // °C
  // Equal limits print once with ±, as in "±15%". Unequal ones print both, so 220 up and 560 down
  // give "+22/-56%".
  if (dielectric.up == dielectric.down) {
    line += "\xC2\xB1";
    return AppendTenths(line, dielectric.up) += '%';
  }
  line += '+';
  AppendTenths(line, dielectric.up) += "/-";
  return AppendTenths(line, dielectric.down) += '%';
}

}  // namespace colour_code
