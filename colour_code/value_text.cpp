/*
 * Turns decimal figures and a power-of-ten exponent into text with a unit. Resistances go through
 * AppendResistance to AppendCodeValue, which picks a unit with UnitExponent, then to
 * AppendDecimal, which shifts the figures with AppendScaled and adds the unit's name. Capacitance
 * and inductance pick their unit from the value's magnitude and share AppendScaled through
 * AppendIn.
 */
#include "colour_code/value_text.h"

#include "colour_code/ascii.h"

namespace colour_code {

using ascii::From;

int UnitExponent(std::size_t figureCount, int exponent) {
  // The value has this many places before the point when its first figure
  // is not zero; the unit leaves one to three of them.
  const int places = static_cast<int>(figureCount) + exponent;
  if (places <= 3) return 0;
  // Example: 4 figures at exponent 0 give 4 places and (4 - 1) / 3 * 3 = 3, so "4700" reads as 4.7
  // k. The cap at 9 keeps unitExponent / 3 within the four names of kUnits.
  const int unit = (places - 1) / 3 * 3;
  return unit > 9 ? 9 : unit;
}

Text& AppendScaled(Text& text, std::string_view figures, int shift) {
  if (shift >= 0) {
    text += figures;
    for (int i = 0; i < shift; ++i) text += '0';
  } else {
    // The point falls `point` figures in: "47" with shift -1 gives point 1, "4.7"; with shift -3
    // it gives point -1, so one zero is padded: "0.047".
    const int point = static_cast<int>(figures.size()) + shift;
    if (point > 0) {
      text += std::string_view(figures.data(), static_cast<std::size_t>(point));
      text += '.';
      text += From(figures, static_cast<std::size_t>(point));
    } else {
      text += "0.";
      for (int i = 0; i < -point; ++i) text += '0';
      text += figures;
    }
  }
  return text;
}

Text& AppendDecimal(Text& text, std::string_view figures, int exponent, int unitExponent) {
  static constexpr std::string_view kUnits[] = {" ohm", " k ohm", " M ohm", " G ohm"};
  return AppendScaled(text, figures, exponent - unitExponent) += kUnits[unitExponent / 3];
}

Text& AppendCodeValue(Text& text, std::string_view figures, int exponent) {
  return AppendDecimal(text, figures, exponent, UnitExponent(figures.size(), exponent));
}

Text& AppendResistance(Text& text, const Resistance& value) {
  if (value.IsZero()) return text += "0 ohm";
  return AppendCodeValue(text, value.Digits(), value.Exponent());
}

Text ResistanceText(const Resistance& value) {
  Text text;
  return AppendResistance(text, value);
}

namespace {

// The value's digits in the unit 10^unit, with `name` after a blank.
template <typename Unit>
Text& AppendIn(Text& text, const Exact<Unit>& value, int unit, std::string_view name) {
  if (value.IsZero()) {
    text += '0';
  } else {
    AppendScaled(text, value.Digits(), value.Exponent() - unit);
  }
  text += ' ';
  return text += name;
}

constexpr std::string_view Micro = "\xC2\xB5";  // µ, MICRO SIGN

}  // namespace

Text& AppendCapacitance(Text& text, const Capacitance& value, bool milli) {
  if (milli) return AppendIn(text, value, -3, "mF");
  // Zero has no digits to measure, so it is given the magnitude of the pF branch and shown as "0
  // pF".
  const int magnitude = value.IsZero() ? -12 : value.Magnitude();
  if (magnitude <= -9) return AppendIn(text, value, -12, "pF");
  if (magnitude <= -6) return AppendIn(text, value, -9, "nF");
  Text unit(Micro);
  return AppendIn(text, value, -6, (unit += 'F').View());
}

Text& AppendInductance(Text& text, const Inductance& value) {
  const int magnitude = value.IsZero() ? -9 : value.Magnitude();
  if (magnitude <= -6) return AppendIn(text, value, -9, "nH");
  if (magnitude <= -3) {
    Text unit(Micro);
    return AppendIn(text, value, -6, (unit += 'H').View());
  }
  return AppendIn(text, value, -3, "mH");
}

}  // namespace colour_code
