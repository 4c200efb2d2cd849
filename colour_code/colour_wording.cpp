/*
 * Words single colours and the choices they offer, reading the colour table. Tolerances are kept
 * as whole hundredths of a percent and printed as short decimals. Lists of tolerance and
 * coefficient choices are gathered from the role tables and sorted by value. RoleMeaning gives the
 * meaning of one colour in one band role, or empty text when the colour has no such role.
 */
#include "colour_code/colour_wording.h"

#include "colour_code/ascii.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace colour_code {
namespace {

using ascii::From;

using ascii::From;

// Sorts a few numbers, smallest first.
void SortAscending(std::span<int> numbers) {
  // An insertion sort, which is enough for the fourteen or fewer entries it is given.
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    for (std::size_t j = i; j > 0 && numbers[j] < numbers[j - 1]; --j) {
      const int swapped = numbers[j];
      numbers[j] = numbers[j - 1];
      numbers[j - 1] = swapped;
    }
  }
}

// A whole number of hundredths as a decimal: 25 -> "0.25", 500 -> "5".
Text& AppendHundredths(Text& text, int hundredths) {
  // Trailing zeros of the fraction are dropped: 50 gives "0.5", 105 gives "1.05" and 500 gives
  // "5".
  text.AppendNumber(hundredths / 100);
  const int fraction = hundredths % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

}  // namespace

Text ToleranceText(Hundredths tolerance) {
  Text text;
  return AppendHundredths(text, tolerance) += '%';
}

Text ColourList(std::span<const Colour> colours, std::string_view separator) {
  Text list;
  for (const Colour colour : colours) {
    if (!list.Empty()) list += separator;
    list += Info(colour).name;
  }
  return list;
}

Text ToleranceChoices() {
  // The array is sized to the number of colours, so it can hold every tolerance colour in the role
  // list.
  Hundredths tolerances[ColourCount] = {};
  std::size_t count = 0;
  for (const Colour colour : RoleColours(Role::Tolerance))
    tolerances[count++] = *Info(colour).tolerance;
  // Sorts by value, so the printed order does not depend on the order of the role list.
  SortAscending({tolerances, count});
  Text list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) list += ", ";
    list += ToleranceText(tolerances[i]);
  }
  return list;
}

Text CoefficientChoices() {
  int coefficients[ColourCount] = {};
  std::size_t count = 0;
  for (const Colour colour : RoleColours(Role::Coefficient)) {
    // Every colour in the coefficient role must carry a ppm/K value, because it is dereferenced
    // unchecked.
    coefficients[count++] = *Info(colour).ppmPerKelvin;
  }
  SortAscending({coefficients, count});
  Text list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) list += ", ";
    list.AppendNumber(coefficients[i]);
  }
  return list + " ppm/K";
}

Text RoleMeaning(Colour colour, Role role) {
  const ColourInfo& info = Info(colour);
  Text text;
  switch (role) {
    case Role::Digit:
      // A colour without a value for the role leaves the text empty; this applies to all four
      // roles.
      if (info.digit) text.AppendNumber(*info.digit);
      break;
    case Role::Multiplier:
      if (const std::optional<int> exponent = info.multiplierExponent) {
        text += "\xC3\x97";  // ×
        if (*exponent < 0) {
          AppendScaled(text, "1", *exponent);
        } else {
          // 1, 10 or 100 of the unit its thousands call for.
          constexpr std::string_view Units[] = {"", "k", "M", "G"};
          // A non-negative exponent is split into a power of ten below 1000 and a thousands unit.
          // Exponent 4 gives a scale of 1 and the unit "k".
          AppendScaled(text, "1", *exponent % 3) += Units[*exponent / 3];
        }
      }
      break;
    case Role::Tolerance:
      if (info.tolerance) AppendHundredths(text += "\xC2\xB1", *info.tolerance) += '%';  // ±
      break;
    case Role::Coefficient:
      if (info.ppmPerKelvin) text.AppendNumber(*info.ppmPerKelvin) += " ppm/K";
      break;
  }
  return text;
}

}  // namespace colour_code
