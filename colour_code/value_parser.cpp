#include "colour_code/value_parser.h"

#include <iterator>
#include <span>

#include "colour_code/ascii.h"

namespace colour_code {
namespace {

using ascii::From;
using ascii::IsBlank;
using ascii::IsDigit;
using ascii::StartsWithIgnoringCase;
using ascii::Trimmed;

// The ohm sign in UTF-8, as OHM SIGN (U+2126) or as the Greek capital
// omega (U+03A9) that fonts and keyboards give for it.
constexpr std::string_view kOhmSigns[] = {"\xE2\x84\xA6", "\xCE\xA9"};
// Minus signs: the hyphen-minus and MINUS SIGN (U+2212), as word processors
// and calculators write it.
constexpr std::string_view kMinusSigns[] = {"-", "\xE2\x88\x92"};

// The length of the sign of `signs` that `text` starts with, or 0.
std::size_t SignLength(std::string_view text, std::span<const std::string_view> signs) {
  for (const std::string_view sign : signs) {
    if (ascii::StartsWith(text, sign)) return sign.size();
  }
  return 0;
}

// Walks the text once; every step either consumes what it expects or leaves
// the position where it was.
struct Scanner {
  std::string_view text;
  std::size_t position = 0;

  bool AtEnd() const { return position == text.size(); }
  char Next() const { return AtEnd() ? '\0' : text[position]; }
  std::string_view Rest() const { return From(text, position); }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text[position])) ++position;
  }
  std::string_view Digits() {
    const std::size_t start = position;
    while (!AtEnd() && IsDigit(text[position])) ++position;
    return {text.data() + start, position - start};
  }
};

ValueFault Refused(ValueFault::Kind kind, std::string_view text, std::size_t at = 0,
                   const Text& instead = {}) {
  return {kind, text, at, instead};
}

bool IsValue(std::string_view text) { return ParseValue(text).Ok(); }

// "m" is milli: the text with M, mega, in its place, when that is a value.
Text MegaInstead(std::string_view text, std::size_t m) {
  Text written;
  written += std::string_view(text.data(), m);
  written += 'M';
  written += From(text, m + 1);
  const std::string_view trimmed = Trimmed(written.View());
  return IsValue(trimmed) ? Text(trimmed) : Text();
}

// A comma in a number may be a decimal comma or a thousands separator;
// rather than guess, the message offers the value written each way the
// comma can be meant, each only when it is a value: "4.7k or 4k7", "4700",
// "1.000 or 1R000 for a decimal comma, or 1000 for thousands"; nothing
// when no way is a value.
Text CommaInstead(std::string_view text) {
  text = Trimmed(text);
  const std::size_t first = text.find(',');
  std::size_t wholeStart = first;
  while (wholeStart > 0 && IsDigit(text[wholeStart - 1])) --wholeStart;
  const std::string_view whole(text.data() + wholeStart, first - wholeStart);

  // The digits after each comma of the number: "1,000,000" has two groups.
  std::string_view groups[8];
  std::size_t groupCount = 0;
  std::size_t end = first;
  while (end < text.size() && text[end] == ',') {
    const std::size_t start = end + 1;
    end = start;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (groupCount == std::size(groups)) return {};
    groups[groupCount++] = std::string_view(text.data() + start, end - start);
  }
  const std::string_view before(text.data(), first);
  const std::string_view after = From(text, end);
  // Commas in more than one place have no reading to offer.
  if (after.find(',') != std::string_view::npos) return {};

  Text decimalWays[2];
  std::size_t decimalCount = 0;
  if (groupCount == 1 && !groups[0].empty()) {
    const Text withPoint = Text(before) + "." + groups[0] + after;
    if (IsValue(withPoint.View())) {
      decimalWays[decimalCount++] = withPoint;
      // The unit letter in the place of the point: "4k7", "4R7", "R22".
      const std::string_view unitText = Trimmed(after);
      const char unit = !unitText.empty() && UnitLetterExponent(unitText[0]) ? unitText[0] : 'R';
      if (wholeStart == 0) {
        decimalWays[decimalCount++] = Text(whole == "0" ? std::string_view() : whole) +
                                      std::string_view(&unit, 1) + groups[0];
      }
    }
  }

  bool thousands = wholeStart == 0 && !whole.empty() && whole.size() <= 3;
  Text withoutCommas(before);
  for (std::size_t i = 0; i < groupCount; ++i) {
    thousands = thousands && groups[i].size() == 3;
    withoutCommas += groups[i];
  }
  withoutCommas += after;
  thousands = thousands && IsValue(withoutCommas.View());

  Text message;
  if (decimalCount == 0 && !thousands) return message;
  for (std::size_t i = 0; i < decimalCount; ++i) {
    if (i != 0) message += " or ";
    message += decimalWays[i];
  }
  if (thousands) {
    if (decimalCount != 0) message += " for a decimal comma, or ";
    message += withoutCommas;
    if (decimalCount != 0) message += " for thousands";
  }
  return message;
}

// Whether the value lies above 999 G ohm (10^12 ohm has magnitude 13).
bool AboveLargestValue(const Resistance& value) {
  if (value.IsZero()) return false;
  if (value.Magnitude() != 12) return value.Magnitude() > 12;
  // Same magnitude as 999 x 10^9: without trailing zeros a longer string
  // with the same start is larger.
  return value.Digits() > std::string_view("999");
}

}  // namespace

std::optional<int> UnitLetterExponent(char c) {
  switch (c) {
    case 'R':
    case 'r': return 0;
    case 'k':
    case 'K': return 3;
    case 'M': return 6;
    case 'G':
    case 'g': return 9;
    default: return std::nullopt;
  }
}

ValueOutcome ParseValue(std::string_view text) {
  if (ascii::CharacterCount(text) > LongestValueText) return Refused(ValueFault::TooLong, text);
  Scanner scan{text};
  scan.SkipBlanks();
  if (const std::size_t minus = SignLength(scan.Rest(), kMinusSigns)) {
    const std::string_view withoutSign = Trimmed(From(text, scan.position + minus));
    // One sign only: the check of what follows must not recurse sign by sign.
    if (SignLength(withoutSign, kMinusSigns) == 0 && IsValue(withoutSign)) {
      return Refused(ValueFault::Negative, text, 0, Text(withoutSign));
    }
    return Refused(ValueFault::Negative, text);
  }
  if (text.find(',') != std::string_view::npos) {
    return Refused(ValueFault::Comma, text, 0, CommaInstead(text));
  }

  const std::string_view whole = scan.Digits();
  std::string_view fraction;
  int unitExponent = 0;
  bool unitSeen = false;
  if (scan.Next() == '.') {
    ++scan.position;
    fraction = scan.Digits();
  } else if (const std::optional<int> unit = UnitLetterExponent(scan.Next());
             unit && scan.position + 1 < text.size() && IsDigit(text[scan.position + 1]) &&
             (!whole.empty() || *unit == 0)) {
    // The unit letter stands for the point: "4k7", "4R7", "R22".
    ++scan.position;
    fraction = scan.Digits();
    unitExponent = *unit;
    unitSeen = true;
  }
  if (whole.empty() && fraction.empty()) {
    return Refused(ValueFault::NoNumber, text, scan.position);
  }

  scan.SkipBlanks();
  if (!unitSeen && !StartsWithIgnoringCase(scan.Rest(), "ohm")) {
    if (scan.Next() == 'm') {
      return Refused(ValueFault::Milli, text, scan.position, MegaInstead(text, scan.position));
    }
    if (const std::optional<int> unit = UnitLetterExponent(scan.Next())) {
      ++scan.position;
      unitExponent = *unit;
      scan.SkipBlanks();
    }
  }
  const std::string_view rest = scan.Rest();
  if (StartsWithIgnoringCase(rest, "ohms")) {
    scan.position += 4;
  } else if (StartsWithIgnoringCase(rest, "ohm")) {
    scan.position += 3;
  } else {
    scan.position += SignLength(rest, kOhmSigns);
  }
  scan.SkipBlanks();
  if (!scan.AtEnd()) return Refused(ValueFault::Unexpected, text, scan.position);

  // The figures, whole and fraction together: at most LongestValueText.
  Text figures(whole);
  figures += fraction;
  const std::optional<Resistance> value =
      Resistance::Of(figures.View(), unitExponent - static_cast<int>(fraction.size()));
  if (!value) return Refused(ValueFault::TooManyDigits, text);
  if (AboveLargestValue(*value)) return Refused(ValueFault::AboveLargest, text);
  return *value;
}

}  // namespace colour_code
