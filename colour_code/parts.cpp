/*
 * Reads one word as printed on a resistor, capacitor or inductor, and gathers its readings into a
 * fixed-size list. The order is tantalum capacitors, SMD resistor markings, the resistor's RKM
 * code, other capacitors, then inductors. A part is read only when the part asked for is that part
 * or Part::Any. Each reading is then named and worded by its own part's wording, and a word with
 * no reading gets a message naming the part asked for.
 */
#include "colour_code/parts.h"

#include "colour_code/capacitor_wording.h"
#include "colour_code/inductor_wording.h"
#include "colour_code/marking_wording.h"
#include "colour_code/typed_wording.h"
#include "colour_code/value_parser.h"

namespace colour_code {
namespace {

void Add(PartReadings& readings, const PartReading& reading) {
  // Readings past Most are dropped, so the order of the calls in ReadPrintedOnParts decides which
  // ones survive.
  if (readings.count < PartReadings::Most) readings.readings[readings.count++] = reading;
}

bool On(Part asked, Part part) { return asked == Part::Any || asked == part; }

// Figures with a unit letter R, K, M or G among or after them, and perhaps
// a tolerance letter: "4K7", "47K", "4K7J".
bool IsRkmCode(std::string_view word) {
  // A digit must come before the unit letter, and only one unit letter is taken. After it, digits
  // may follow, and the last character may be anything else, such as a tolerance letter: "4K7J"
  // passes, but "R47" and "47" do not.
  bool figures = false, unit = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (c >= '0' && c <= '9') {
      figures = true;
    } else if (!unit && figures && UnitLetterExponent(c)) {
      unit = true;
    } else if (!(unit && i + 1 == word.size())) {
      return false;
    }
  }
  return figures && unit;
}

}  // namespace

PartReadings ReadPrintedOnParts(std::string_view word, Part part) {
  PartReadings readings;
  // The marking is read once and used by both capacitor passes.
  const CapacitorReadings capacitors = ReadCapacitorMarking(word);
  if (On(part, Part::Capacitor)) {
    for (const CapacitorReading& capacitor : capacitors.All()) {
      if (capacitor.tantalum) Add(readings, {Part::Capacitor, {}, capacitor, {}});
    }
  }
  if (On(part, Part::Resistor)) {
    const PrintedOutcome printed = ReadPrinted(word);
    if (printed) {
      for (const TypedMeaning& meaning : printed->Markings()) {
        Add(readings, {Part::Resistor, meaning, {}, {}});
      }
    }
    // The RKM code printed on resistors ("4K7", "47K"): a value written
    // with its unit letter in or after the figures.
    const TypedReading typed = ReadTyped(word);
    // Only the first meaning, the value, is taken. It is skipped when it also reads as a marking,
    // since the markings added above already list it.
    if (typed.count > 0 && typed.meanings[0].asValue && !typed.meanings[0].marking &&
        IsRkmCode(word)) {
      Add(readings, {Part::Resistor, typed.meanings[0], {}, {}});
    }
  }
  if (On(part, Part::Capacitor)) {
    for (const CapacitorReading& capacitor : capacitors.All()) {
      if (!capacitor.tantalum) Add(readings, {Part::Capacitor, {}, capacitor, {}});
    }
  }
  if (On(part, Part::Inductor)) {
    if (const std::optional<InductorReading> inductor = ReadInductorMarking(word)) {
      Add(readings, {Part::Inductor, {}, {}, *inductor});
    }
  }
  return readings;
}

Text PartReadingName(const PartReading& reading) {
  switch (reading.part) {
    case Part::Resistor:
      // A resistor reading without a marking is one taken from the RKM code.
      if (!reading.resistor.marking) return Text("resistor, RKM code");
      return Text("SMD resistor, ") + MarkingKindName(reading.resistor.marking->kind);
    case Part::Capacitor: return Text(CapacitorReadingName(reading.capacitor));
    case Part::Inductor: return Text(InductorReadingName(reading.inductor));
    case Part::Any: break;
  }
  return {};
}

Text PartReadingLine(const PartReading& reading) {
  switch (reading.part) {
    case Part::Resistor: return MeaningLine(reading.resistor);
    case Part::Capacitor: return CapacitorLine(reading.capacitor);
    case Part::Inductor: return InductorLine(reading.inductor);
    case Part::Any: break;
  }
  return {};
}

Text NotPrintedOnPartMessage(std::string_view word, Part part) {
  Text message;
  AppendQuoted(message, word);
  message += " is no marking of ";
  switch (part) {
    case Part::Resistor: return message += "a resistor";
    case Part::Capacitor: return message += "a capacitor";
    case Part::Inductor: return message += "an inductor";
    case Part::Any: break;
  }
  return message += "a resistor, a capacitor or an inductor";
}

}  // namespace colour_code
