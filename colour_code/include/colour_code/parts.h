// A word read as printed on a part, for every part it may be printed on:
// an SMD resistor, a capacitor, an inductor. Each reading names its part,
// the likeliest first where the part is not known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "colour_code/capacitor.h"
#include "colour_code/inductor.h"
#include "colour_code/text.h"
#include "colour_code/typed.h"

namespace colour_code {

enum class Part : std::uint8_t { Resistor, Capacitor, Inductor, Any };

// One reading of a printed word on one part.
struct PartReading {
  Part part;                     // Resistor, Capacitor or Inductor
  TypedMeaning resistor{};       // Resistor: the marking's meaning
  CapacitorReading capacitor{};  // Capacitor
  InductorReading inductor{};    // Inductor
};

struct PartReadings {
  static constexpr std::size_t Most = TypedReading::MaxMeanings + CapacitorReadings::Most + 1;
  PartReading readings[Most];
  std::size_t count = 0;
  constexpr std::span<const PartReading> All() const { return {readings, count}; }
};

// Every reading of `word` as printed on `part` (on every part for Any):
// a tantalum capacitor's first (its voltage letter is the likelier
// reading of "107C"), then the SMD resistor's markings, then the
// capacitor's other readings, then the inductor's.
PartReadings ReadPrintedOnParts(std::string_view word, Part part);

// "SMD resistor, three digits", "ceramic capacitor, three digits",
// "tantalum capacitor", "SMD inductor".
Text PartReadingName(const PartReading& reading);
// The reading's line: "Resistance: 100 k ohm", "Capacitance: 100 nF".
Text PartReadingLine(const PartReading& reading);
// `"4k7x" is no marking of a capacitor` ("of an inductor", "of any part").
Text NotPrintedOnPartMessage(std::string_view word, Part part);

}  // namespace colour_code
