#include "colour_code/typed.h"

#include "colour_code/ascii.h"
#include "colour_code/wording.h"

namespace colour_code {
namespace {

using ascii::IsBlank;
using ascii::IsDigit;
using ascii::StartsWithIgnoringCase;
using ascii::Trimmed;

constexpr std::string_view kPlusMinus = "\xC2\xB1";  // ±

// Drops `prefix` (in any case) from the front of `text` when it is there.
bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!StartsWithIgnoringCase(text, prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// A number with at most three whole digits and at most `places` places
// that are not zero after the point, in units of 10^-places: "0.25" with
// places 2 is 25. None for anything else.
std::optional<int> ParseFixed(std::string_view text, int places) {
  int whole = 0;
  std::size_t i = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (i == 3) return std::nullopt;
    whole = whole * 10 + (text[i] - '0');
  }
  const bool wholeDigits = i > 0;
  int fraction = 0;
  int fractionPlaces = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    const std::size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (fractionPlaces < places) {
        fraction = fraction * 10 + (text[i] - '0');
        ++fractionPlaces;
      } else if (text[i] != '0') {
        return std::nullopt;
      }
    }
    if (i == start && !wholeDigits) return std::nullopt;
  } else if (!wholeDigits) {
    return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  for (int scale = 0; scale < places; ++scale) whole *= 10;
  while (fractionPlaces < places) {
    fraction *= 10;
    ++fractionPlaces;
  }
  return whole + fraction;
}

// A word split into the value and the tolerance typed after it: "4.7k 5%",
// "4k7 ±1%", "4.7k±5%", "4.7 kΩ +/-0.1 %". The tolerance starts at a plus
// or minus sign, or, in a text ending in %, at the number before the %
// when a blank stands before it.
struct Split {
  std::string_view value;
  std::string_view tolerance;  // empty when none was typed
};

Split SplitTolerance(std::string_view text) {
  for (const std::string_view sign : {kPlusMinus, std::string_view("+/-")}) {
    const std::size_t at = text.find(sign);
    if (at != std::string_view::npos) {
      return {Trimmed(std::string_view(text.data(), at)), ascii::From(text, at)};
    }
  }
  if (text.empty() || text.back() != '%') return {text, {}};
  std::size_t start = text.size() - 1;
  while (start > 0 && IsBlank(text[start - 1])) --start;
  while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) --start;
  if (start == 0 || !IsBlank(text[start - 1])) return {text, {}};
  return {Trimmed(std::string_view(text.data(), start)), ascii::From(text, start)};
}

// Whether a value's text uses a unit letter: "4K7", "47K", "R47". The RKM
// code's tolerance letter follows one.
bool HasUnitLetter(std::string_view text) {
  for (const char c : text) {
    if (UnitLetterExponent(c)) return true;
  }
  return false;
}

void Add(TypedReading& reading, const TypedMeaning& meaning) {
  if (reading.count < TypedReading::MaxMeanings) reading.meanings[reading.count++] = meaning;
}

TypedReading Refused(const TypedFault& fault) {
  TypedReading reading;
  reading.fault = fault;
  return reading;
}

}  // namespace

PrintedOutcome ReadPrinted(std::string_view word) {
  const TypedReading typed = ReadTyped(word);
  PrintedWord printed;
  for (const TypedMeaning& meaning : typed.All()) {
    if (meaning.marking) {
      printed.markings[printed.count++] = meaning;
    } else if (meaning.asValue) {
      printed.alsoValue = meaning;
    }
  }
  if (printed.count > 0) return printed;
  if (typed.count > 0) return PrintedFault{PrintedFault::ValueOnly, {}};
  for (const char c : word) {
    if (IsDigit(c)) return PrintedFault{PrintedFault::NoMeaning, typed.fault};
  }
  return PrintedFault{PrintedFault::NoNumber, {}};
}

constexpr ToleranceLetter kLetters[] = {{'L', 1},   {'P', 2},    {'W', 5},   {'B', 10},
                                        {'C', 25},  {'D', 50},   {'F', 100}, {'G', 200},
                                        {'J', 500}, {'K', 1000}, {'M', 2000}};

std::span<const ToleranceLetter> ToleranceLetters() { return kLetters; }

std::optional<Hundredths> ToleranceOfLetter(char letter) {
  for (const ToleranceLetter& known : kLetters) {
    if (known.letter == letter) return known.tolerance;
  }
  return std::nullopt;
}

std::optional<Colour> ToleranceFromText(std::string_view text) {
  text = Trimmed(text);
  if (const std::optional<Colour> named = ColourFromName(text); named == Colour::None) return named;
  // "±5%", "+/-5%", "5 %", "5.0%", "5".
  if (!SkipPrefix(text, kPlusMinus)) SkipPrefix(text, "+/-");
  text = Trimmed(text);
  if (text.ends_with('%')) text.remove_suffix(1);
  const std::optional<int> hundredths = ParseFixed(Trimmed(text), 2);
  if (!hundredths) return std::nullopt;
  return ToleranceColour(*hundredths);
}

std::optional<Colour> CoefficientFromText(std::string_view text) {
  text = Trimmed(text);
  // "50", "50ppm", "50 ppm/K", "50 ppm/°C".
  std::size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  std::string_view rest = Trimmed(ascii::From(text, digits));
  if (SkipPrefix(rest, "ppm")) {
    if (!SkipPrefix(rest, "/k"))
      SkipPrefix(rest,
                 "/\xC2\xB0"
                 "c");
  }
  if (!rest.empty()) return std::nullopt;
  const std::optional<int> ppm = ParseFixed(std::string_view(text.data(), digits), 0);
  if (!ppm) return std::nullopt;
  return CoefficientColour(*ppm);
}

TypedReading ReadTyped(std::string_view text) {
  text = Trimmed(text);
  if (ascii::CharacterCount(text) > LongestTypedText) {
    return Refused({TypedFault::TooLong, {}, {}});
  }

  // The tolerance: typed after the value, or the RKM code's letter.
  const Split split = SplitTolerance(text);
  std::string_view word = split.value;
  std::optional<Hundredths> tolerance;
  if (!split.tolerance.empty()) {
    const std::optional<Colour> band = ToleranceFromText(split.tolerance);
    if (!band) return Refused({TypedFault::Tolerance, split.tolerance, {}});
    tolerance = Info(*band).tolerance;
    if (word.empty()) return Refused({TypedFault::NoValueBeforeTolerance, {}, {}});
  }
  ValueOutcome parse = ParseValue(word);
  if (!parse && !tolerance && word.size() >= 2) {
    const std::string_view rkm(word.data(), word.size() - 1);
    const std::optional<Hundredths> letter = ToleranceOfLetter(ascii::Upper(word.back()));
    if (letter && HasUnitLetter(rkm)) {
      if (const ValueOutcome value = ParseValue(rkm); value) {
        parse = value;
        tolerance = letter;
        word = rkm;
      }
    }
  }

  TypedReading reading;
  if (parse) {
    if (parse->IsZero() && tolerance) return Refused({TypedFault::ZeroWithTolerance, {}, {}});
    TypedMeaning value;
    value.value = *parse;
    value.tolerance = tolerance;
    value.asValue = true;
    Add(reading, value);
  }
  // What the word reads as, printed on a part. A marking that states its
  // own tolerance (EIA-96) is no reading of a word typed with another.
  const MarkingReadings markings = ReadMarking(word);
  for (std::size_t i = 0; i < markings.count; ++i) {
    const MarkingReading& marking = markings.readings[i];
    if (marking.tolerance && tolerance && *marking.tolerance != *tolerance) continue;
    TypedMeaning meaning;
    meaning.value = marking.Value();
    meaning.tolerance = marking.tolerance ? marking.tolerance : tolerance;
    meaning.marking = marking;
    if (meaning.value.IsZero() && tolerance) continue;
    if (reading.count > 0 && reading.meanings[0].asValue && !reading.meanings[0].marking &&
        reading.meanings[0].value == meaning.value &&
        reading.meanings[0].tolerance == meaning.tolerance) {
      reading.meanings[0].marking = marking;  // the same meaning, also printed so
      continue;
    }
    Add(reading, meaning);
  }
  if (reading.count == 0) reading.fault = {TypedFault::Value, {}, parse.Error()};
  return reading;
}

}  // namespace colour_code
