// The markings printed on capacitors, read: the value as a code (three
// digits in pF, one or two digits, R for the point, four digits, the RKM
// letter code p n u m) or written with its unit ("100nF", "0.1 µF"); a
// tolerance letter after the code; the EIA voltage code before it
// ("2A474J": 100 V) or the tantalum voltage letter after three digits
// ("107C": 16 V). A word that reads several ways has each reading, the
// likeliest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "colour_code/colours.h"
#include "colour_code/resistance.h"

namespace colour_code {

enum class CapacitorCode : std::uint8_t {
  ThreeDigits,  // two figures and the power of ten in pF ("104"; 8 and 9 are 0.01 and 0.1)
  Picofarads,   // one or two digits, the value in pF ("47")
  RNotation,    // figures with R for the point, in pF ("3R9")
  FourDigits,   // three figures and the power of ten in pF ("1202")
  LetterCode,   // the RKM code: p, n, u (or µ) or m where the point is ("4n7")
  WithUnit,     // a value written with its unit ("100nF", "0.1 µF")
};

// A capacitor's tolerance: a percentage either way, picofarads either way
// (B, C, D, and F and G on parts of 10 pF or less), or a percentage up and
// another down (Z +80/-20%).
struct CapacitorTolerance {
  enum Kind : std::uint8_t { Percent, Picofarads, Asymmetric } kind;
  Hundredths plus;   // hundredths of a percent, or of a pF
  Hundredths minus;  // Asymmetric: the percentage down, in hundredths
  char letter;       // as printed, upper case
};

// A rated voltage in tenths of a volt (63 is 6.3 V).
using Decivolts = int;

struct CapacitorReading {
  CapacitorCode code;
  Capacitance value;
  bool milli = false;  // the letter code says m: written in mF
  std::optional<CapacitorTolerance> tolerance;
  std::optional<Decivolts> voltage;
  bool tantalum = false;  // the voltage is a tantalum part's letter
};

struct CapacitorReadings {
  static constexpr std::size_t Most = 3;
  CapacitorReading readings[Most];
  std::size_t count = 0;
  constexpr std::span<const CapacitorReading> All() const { return {readings, count}; }
};

// Every reading of `text` as printed on a capacitor, the likeliest first;
// none for text that is no capacitor marking. Letters in either case.
CapacitorReadings ReadCapacitorMarking(std::string_view text);

// The tolerance a capacitor's letter stands for on a part of `value`: F and
// G are picofarads on parts of 10 pF or less. None for a letter with no
// agreed meaning.
std::optional<CapacitorTolerance> CapacitorToleranceOfLetter(char letter, const Capacitance& value);

// The EIA voltage code ("2A": 100 V); none for a code not agreed on.
std::optional<Decivolts> EiaVoltage(char decade, char letter);
// The voltage letter of SMD tantalum parts ("C": 16 V); none for others.
std::optional<Decivolts> TantalumVoltage(char letter);

// A code to print on a capacitor: "104K", "4n7", "2A104K".
struct CapacitorCodeText {
  char text[12] = {};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {text, size}; }
};

// The codes that show a capacitance: three digits in pF (with the
// tolerance letter, if any: "104K"), the letter code ("100n", "4n7",
// "p47") and, with a voltage that has an EIA code, that code before the
// three digits ("2A104K"). Each is none where the value has no such code:
// three digits show two figures from 0.01 pF to 99 x 10^7 pF.
struct CapacitorCodes {
  std::optional<CapacitorCodeText> threeDigits;
  std::optional<CapacitorCodeText> letterCode;
  std::optional<CapacitorCodeText> eia;
};
CapacitorCodes WriteCapacitorCodes(const Capacitance& value, std::optional<char> toleranceLetter,
                                   std::optional<Decivolts> voltage);

// The tolerance letter of a percentage either way (1% F, 2% G, 5% J, 10% K,
// 20% M); none for others.
std::optional<char> CapacitorToleranceLetter(Hundredths percent);

}  // namespace colour_code
