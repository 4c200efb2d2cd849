/*
 * Holds resistances as exact decimals: at most MaxDigits significant figures, with no leading or
 * trailing zeros, and a power of ten. Of builds them from printed figures. Less orders them by
 * magnitude and then by their figures, compared as a fraction. ToleranceRange scales a coded value
 * by one minus and one plus its tolerance, using whole numbers only.
 */
#include "colour_code/resistance.h"

#include "colour_code/ascii.h"

namespace colour_code {
namespace {

using ascii::IsDigit;

// Compares 0.a with 0.b, both strings of digits.
int CompareFractions(std::string_view a, std::string_view b) {
  // The shorter string reads as if padded with zeros: "5" against "47" compares 0.50 with 0.47 and
  // gives 1.
  const std::size_t length = a.size() > b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < length; ++i) {
    const char x = i < a.size() ? a[i] : '0';
    const char y = i < b.size() ? b[i] : '0';
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace

std::optional<ExactDecimal> ExactDecimal::Of(std::string_view figures, int exponent) {
  for (const char c : figures) {
    if (!IsDigit(c)) return std::nullopt;
  }
  const std::size_t first = figures.find_first_not_of('0');
  ExactDecimal value;
  if (first == std::string_view::npos) return value;
  const std::size_t last = figures.find_last_not_of('0');
  if (last + 1 - first > MaxDigits) return std::nullopt;
  // The trailing zeros move into the exponent; figures of more than
  // MaxExponent characters are refused before the sum could overflow.
  const std::size_t trailing = figures.size() - 1 - last;
  if (exponent < MinExponent || exponent > MaxExponent || trailing > MaxExponent)
    return std::nullopt;
  // Example: "4700" with exponent 0 keeps the figures "47" and gets exponent 2.
  const int shifted = exponent + static_cast<int>(trailing);
  if (shifted > MaxExponent) return std::nullopt;
  for (std::size_t i = first; i <= last; ++i) value.digits_[value.count_++] = figures[i];
  value.exponent_ = shifted;
  return value;
}

bool ExactDecimal::Less(const ExactDecimal& a, const ExactDecimal& b) {
  if (b.IsZero()) return false;
  if (a.IsZero()) return true;
  // When the magnitudes are equal, the figures decide as 0.d...: 4700 and 5000 compare 0.47 with
  // 0.5.
  if (a.Magnitude() != b.Magnitude()) return a.Magnitude() < b.Magnitude();
  return CompareFractions(a.Digits(), b.Digits()) < 0;
}

ValueRange ToleranceRange(std::string_view figures, int exponent, int tolerance) {
  const long long number = ascii::DigitsValue(figures);
  // value x (1 -/+ t / 10000), with t in hundredths of a percent.
  const auto end = [&](long long scaled) {
    char digits[24];
    std::size_t count = sizeof digits;
    do {
      digits[--count] = static_cast<char>('0' + scaled % 10);
      scaled /= 10;
    } while (scaled != 0);
    const std::optional<Resistance> value =
        Resistance::Of(std::string_view(digits + count, sizeof digits - count), exponent - 4);
    return value ? *value : Resistance();
  };
  // The ends are x (10000 -/+ t) at exponent - 4. Example: "47", exponent 2 and tolerance 500 give
  // 446500 and 493500 at exponent -2, that is 4465 and 4935 ohm. An end that Of refuses comes out
  // as the zero value.
  return {end(number * (10000 - tolerance)), end(number * (10000 + tolerance))};
}

}  // namespace colour_code
