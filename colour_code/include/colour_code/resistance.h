// Resistances, capacitances and inductances as exact decimals: whether a
// code shows a value is decided on its digits, never on a rounded binary
// number. How values are read as
// people type them is value_parser.h's; how they are written, value_text.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace colour_code {

// The units of the exact values: ohm, farad, henry.
struct Ohms {};
struct Farads {};
struct Henries {};

// value = Digits() x 10^Exponent(): no leading or trailing zero in the
// digits; zero has none. The exact decimal every value is; each unit has a
// type of its own below.
class ExactDecimal {
 public:
  // More significant digits than any code or marking shows, by far.
  static constexpr std::size_t MaxDigits = 24;

  constexpr ExactDecimal() = default;

  // Powers of ten far beyond any code (10^-15 to 10^11), marking or typed
  // value (64 characters): keeping within them keeps every sum of
  // exponents, magnitudes and counts far from overflow.
  static constexpr int MinExponent = -100;
  static constexpr int MaxExponent = 100;

  // `figures` (decimal digits, zeros anywhere) x 10^exponent; none when the
  // figures are not all digits or have more than MaxDigits significant
  // digits, or when the value's exponent, once the trailing zeros are
  // dropped, lies outside MinExponent to MaxExponent (zero has none).
  static std::optional<ExactDecimal> Of(std::string_view figures, int exponent);

  constexpr std::string_view Digits() const { return {digits_, count_}; }
  constexpr int Exponent() const { return exponent_; }
  constexpr bool IsZero() const { return count_ == 0; }
  // The value's order of magnitude: it lies in [10^(Magnitude()-1),
  // 10^Magnitude()). Not for zero.
  constexpr int Magnitude() const { return static_cast<int>(count_) + exponent_; }

  // Whether `a` is less than `b`.
  static bool Less(const ExactDecimal& a, const ExactDecimal& b);

 private:
  char digits_[MaxDigits] = {};
  std::uint8_t count_ = 0;
  int exponent_ = 0;
};

// An exact value of a unit, so that a capacitance is never taken for a
// resistance.
template <typename Unit>
class Exact : public ExactDecimal {
 public:
  constexpr Exact() = default;

  static std::optional<Exact> Of(std::string_view figures, int exponent) {
    const std::optional<ExactDecimal> value = ExactDecimal::Of(figures, exponent);
    if (!value) return std::nullopt;
    return Exact(*value);
  }

  friend constexpr bool operator==(const Exact& a, const Exact& b) {
    return a.Exponent() == b.Exponent() && a.Digits() == b.Digits();
  }
  // Orders by value.
  friend bool operator<(const Exact& a, const Exact& b) { return Less(a, b); }

 private:
  constexpr explicit Exact(const ExactDecimal& value) : ExactDecimal(value) {}
};

using Resistance = Exact<Ohms>;     // in ohm
using Capacitance = Exact<Farads>;  // in farad
using Inductance = Exact<Henries>;  // in henry

// The value figures x 10^exponent minus and plus a tolerance (hundredths
// of a percent), exactly; the figures are at most three digits.
struct ValueRange {
  Resistance low;
  Resistance high;
};
ValueRange ToleranceRange(std::string_view figures, int exponent, int tolerance);

}  // namespace colour_code
