// Words that read several ways, read on every part they may be printed on,
// each reading named; the expectations written out from the tables of
// markings.
#include "colour_code/parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace colour_code;

// These are escaped bytes that join adjacent literals at compile time, so MICRO "H" becomes one
// literal.
#define MICRO "\xC2\xB5"
#define PLUS_MINUS "\xC2\xB1"

// Each reading becomes "name: line", keeping the order ReadPrintedOnParts gives, so one string
// states both which part is meant and its value.
std::vector<std::string> Named(std::string_view word, Part part) {
  std::vector<std::string> lines;
  const PartReadings readings = ReadPrintedOnParts(word, part);
  for (const PartReading& reading : readings.All()) {
    lines.push_back(std::string(PartReadingName(reading).View()) + ": " +
                    std::string(PartReadingLine(reading).View()));
  }
  return lines;
}

// Part::Any collects the readings of every part, in the order resistor, capacitor, inductor that
// the cases show. One part keeps only its own readings, and a word no part reads, such as hello,
// gives an empty list. For 104, 10 × 10^4 is read as 100 k ohm, 100 nF (in pF) and 100 mH (in µH).
TEST(PrintedOnParts, EveryPartNamesItsReading) {
  const struct {
    const char* word;
    Part part;
    std::vector<std::string> lines;
  } cases[] = {
      {"104",
       Part::Any,
       {"SMD resistor, three digits: Resistance: 100 k ohm",
        "ceramic capacitor, three digits: Capacitance: 100 nF",
        "SMD inductor: Inductance: 100 mH"}},
      {"4R7",
       Part::Any,
       {"SMD resistor, R notation: Resistance: 4.7 ohm",
        "capacitor, R notation: Capacitance: 4.7 pF", "SMD inductor: Inductance: 4.7 " MICRO "H"}},
      {"47K",
       Part::Any,
       {"resistor, RKM code: Resistance: 47 k ohm", "capacitor, pF: Capacitance: 47 pF, 10%"}},
      {"107C",
       Part::Any,
       {"tantalum capacitor: Capacitance: 100 " MICRO "F, 16 V",
        "ceramic capacitor, three digits: Capacitance: 100 " MICRO "F, " PLUS_MINUS "0.25 pF"}},
      {"2N2",
       Part::Any,
       {"capacitor, letter code: Capacitance: 2.2 nF", "SMD inductor: Inductance: 2.2 nH"}},
      // One part: that part's readings only.
      {"104", Part::Capacitor, {"ceramic capacitor, three digits: Capacitance: 100 nF"}},
      {"104", Part::Inductor, {"SMD inductor: Inductance: 100 mH"}},
      {"104", Part::Resistor, {"SMD resistor, three digits: Resistance: 100 k ohm"}},
      {"2A474J", Part::Any, {"ceramic capacitor, three digits: Capacitance: 470 nF, 5%, 100 V"}},
      {"10R",
       Part::Resistor,
       {"SMD resistor, R notation: Resistance: 10 ohm",
        "SMD resistor, EIA-96: Resistance: 1.24 ohm, 1%"}},
      {"hello", Part::Any, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(Named(c.word, c.part), c.lines);
  }
}

}  // namespace
