// Values as people type them: "4700", "4.7k", "4k7", "4.7 k ohm", read
// exactly, or refused with what to write instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "colour_code/outcome.h"
#include "colour_code/resistance.h"
#include "colour_code/text.h"

namespace colour_code {

// The largest value of any colour code: 999 G ohm (three white digits, white
// multiplier). Typed values above it are refused.
inline constexpr std::string_view LargestValueText = "999 G ohm";

// Why a text is no value (worded by ValueFaultMessage, typed_wording.h).
struct ValueFault {
  enum Kind : std::uint8_t {
    TooLong,        // more than LongestValueText characters
    Negative,       // a minus sign
    Comma,          // a comma: a decimal comma or a thousands separator?
    NoNumber,       // no number (before `at`, when something stands there)
    Milli,          // "m", which would mean milli-ohm
    Unexpected,     // something after the value, from `at` on
    TooManyDigits,  // more than Resistance::MaxDigits significant digits
    AboveLargest,   // above LargestValueText
  } kind;
  std::string_view text;  // the text read: a message quotes from it, while it lives
  std::size_t at = 0;     // NoNumber, Unexpected: where what is quoted starts
  // What to write instead, when some other writing of the text is a value:
  // "5" for "-5", "4.7M" for "4.7m", "4.7k or 4k7" for "4,7k".
  Text instead;
};
using ValueOutcome = Outcome<Resistance, ValueFault>;

// The power of ten of a unit letter as typed values write it: R or r 0
// (ohm), k or K 3, M 6, G or g 9; none for any other character.
std::optional<int> UnitLetterExponent(char c);

// The longest value text read, in characters (a character of several
// UTF-8 bytes, such as the ohm sign, counts once): a longer one is no value
// anyone means, and refusing it keeps every message within a Text.
inline constexpr std::size_t LongestValueText = 64;

// Reads a value in ohm as people type it: a decimal number ("4700", "0.22",
// ".5"), optionally followed by a unit letter k or K (kilo), M (mega), G or
// g (giga), R or r (ohm), or with the unit letter standing for the point
// ("4k7", "R22", "4R7"); then optionally "ohm" or "ohms" in any case, or
// the ohm sign (U+2126 or U+03A9 in UTF-8). Blanks may stand around the
// unit and "ohm". Refused, each with what to write instead: "m" (it would
// mean milli), a comma (a decimal comma or a thousands separator?), a
// minus sign (also U+2212), values above 999 G ohm, more than MaxDigits
// significant digits, and texts longer than LongestValueText.
ValueOutcome ParseValue(std::string_view text);

}  // namespace colour_code
