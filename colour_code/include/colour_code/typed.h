// One reading of what a person types, for every front-end: a word is read
// in every way it can be meant, each meaning named. A plain number is a
// value ("4700" is 4.7 k ohm); a word that is also printed on parts
// (three or four digits, R notation, EIA-96) carries that reading too. A
// tolerance may follow the value ("4.7k 5%", "4k7 ±1%") or end an RKM code
// as its letter ("4K7J" is 4.7 k ohm, 5%).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "colour_code/colours.h"
#include "colour_code/outcome.h"
#include "colour_code/resistance.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"
#include "colour_code/value_parser.h"

namespace colour_code {

// The longest text read, in characters (a character of several UTF-8
// bytes, such as the ohm sign, counts once): longer texts are refused. A
// word is read as a value first, so it is as long as a value's text.
inline constexpr std::size_t LongestTypedText = LongestValueText;

// One way a typed word can be meant.
struct TypedMeaning {
  Resistance value;
  // Typed with the value ("5%", the J of "4K7J"), or the marking's own
  // (EIA-96: 1%); none when the word does not say.
  std::optional<Hundredths> tolerance;
  // The word read as printed on a part; for a value, the marking that
  // reads as the same value ("10R", "4R7", "0"), if any.
  std::optional<MarkingReading> marking;
  // The word read as a value as people write one.
  bool asValue = false;
};

// Why a typed word means nothing (worded by TypedFaultMessage,
// typed_wording.h): the word is too long, its tolerance is none a band
// shows, a tolerance comes with no value or with zero, or the value's own
// fault. It quotes from the text read: word it while that text lives.
struct TypedFault {
  enum Kind : std::uint8_t {
    TooLong,
    Tolerance,
    NoValueBeforeTolerance,
    ZeroWithTolerance,
    Value
  } kind;
  std::string_view tolerance;  // Tolerance: the tolerance as typed
  ValueFault value{};          // Value
};

// Every meaning of a word, the value first, then the markings that read
// otherwise in the order ReadMarking gives them; none, with the fault,
// when the word means nothing.
struct TypedReading {
  static constexpr std::size_t MaxMeanings = 3;
  TypedMeaning meanings[MaxMeanings];
  std::size_t count = 0;
  TypedFault fault{TypedFault::Value, {}, {}};  // when count is 0: why

  constexpr std::span<const TypedMeaning> All() const { return {meanings, count}; }
};

TypedReading ReadTyped(std::string_view text);

// A lone word read as what is printed on a part, where a front-end is told
// it is no value (bands' one argument that names no colour): its marking
// readings first ("472" is 4.7 k ohm), with the value the word is besides
// them ("472" is also 472 ohm). A word with no marking reading is none:
// a value and no marking (ValueOnly), a number that reads no way
// (NoMeaning), or no number at all (NoNumber: perhaps a colour's name).
struct PrintedWord {
  TypedMeaning markings[TypedReading::MaxMeanings];  // each with its marking
  std::size_t count = 0;
  std::optional<TypedMeaning> alsoValue;  // a value that no marking reading has
  constexpr std::span<const TypedMeaning> Markings() const { return {markings, count}; }
};
struct PrintedFault {
  enum Kind : std::uint8_t { ValueOnly, NoMeaning, NoNumber } kind;
  TypedFault typed{TypedFault::Value, {}, {}};  // NoMeaning: why the word is no value either
};
using PrintedOutcome = Outcome<PrintedWord, PrintedFault>;
PrintedOutcome ReadPrinted(std::string_view word);

// The tolerance letters of IEC 60062's RKM code, as ending "4K7J",
// narrowest first: L 0.01%, P 0.02%, W 0.05%, B 0.1%, C 0.25%, D 0.5%,
// F 1%, G 2%, J 5%, K 10%, M 20%.
struct ToleranceLetter {
  char letter;
  Hundredths tolerance;
};
std::span<const ToleranceLetter> ToleranceLetters();
// The tolerance of a letter of ToleranceLetters(); none for any other
// letter; upper case only.
std::optional<Hundredths> ToleranceOfLetter(char letter);

// The tolerance band shown by a typed tolerance: "5%", "5", "±5%",
// "+/-5%", "5.0%", "0.25 %", "none" (20%); none when no band shows it.
std::optional<Colour> ToleranceFromText(std::string_view text);

// The temperature coefficient band shown by a typed text: "50", "50ppm",
// "50 ppm/K", "50 ppm/°C"; none when no band shows it.
std::optional<Colour> CoefficientFromText(std::string_view text);

}  // namespace colour_code
