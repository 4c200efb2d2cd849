// Inductor markings read, each expectation written out from the marking
// tables: colour bands in µH, three digits in µH, R as the point in µH, N
// as the point in nH, and a tolerance letter after them.
#include "colour_code/inductor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_code/inductor_wording.h"

namespace {

using namespace colour_code;
using enum Colour;

#define MICRO "\xC2\xB5"

std::string BandsLine(std::vector<Colour> colours) {
  const ReadOutcome reading = ReadCode(colours);
  if (!reading) return "fault";
  const std::optional<InductorReading> inductor = InductorOfCode(*reading);
  return inductor ? std::string(InductorLine(*inductor).View()) : "none";
}

std::string MarkingLine(std::string_view text) {
  const std::optional<InductorReading> inductor = ReadInductorMarking(text);
  return inductor ? std::string(InductorLine(*inductor).View()) : "none";
}

TEST(InductorMarking, ColourBandsInMicrohenry) {
  const struct {
    std::vector<Colour> colours;
    const char* line;
  } cases[] = {
      {{Yellow, Violet, Black, Silver}, "Inductance: 47 " MICRO "H, 10%"},
      {{Red, Red, Gold, Gold}, "Inductance: 2.2 " MICRO "H, 5%"},
      {{Brown, Black, Brown, None}, "Inductance: 100 " MICRO "H, 20%"},
      {{Brown, Black, Silver, Gold}, "Inductance: 100 nH, 5%"},
      {{Brown, Black, Orange}, "Inductance: 10 mH, 20%"},
      {{Brown, Black, Black, Red, Brown}, "Inductance: 10 mH, 1%"},
      // No inductor is marked with a temperature coefficient or one black band.
      {{Brown, Black, Black, Red, Brown, Red}, "none"},
      {{Black}, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(BandsLine(c.colours), c.line);
  }
}

TEST(InductorMarking, SmdCodes) {
  const struct {
    const char* marking;
    const char* line;
  } cases[] = {
      {"101", "Inductance: 100 " MICRO "H"},
      {"100", "Inductance: 10 " MICRO "H"},
      {"473", "Inductance: 47 mH"},
      {"4R7", "Inductance: 4.7 " MICRO "H"},
      {"R22", "Inductance: 220 nH"},
      {"2N2", "Inductance: 2.2 nH"},
      {"47N", "Inductance: 47 nH"},
      {"2n2", "Inductance: 2.2 nH"},
      // Either side of the unit edges: 999 nH and 1 µH, 999 µH and 1 mH.
      {"R999", "Inductance: 999 nH"},
      {"1R0", "Inductance: 1 " MICRO "H"},
      {"999R", "Inductance: 999 " MICRO "H"},
      {"102", "Inductance: 1 mH"},
      // A tolerance letter after the code.
      {"473J", "Inductance: 47 mH, 5%"},
      {"4R7M", "Inductance: 4.7 " MICRO "H, 20%"},
      {"100K", "Inductance: 10 " MICRO "H, 10%"},
      {"2N2F", "Inductance: 2.2 nH, 1%"},
      // No inductor marking.
      {"", "none"},
      {"000", "none"},
      {"0R", "none"},
      {"47", "none"},
      {"4R7Q", "none"},
      {"4N7N", "none"},
      {"1234", "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marking);
    EXPECT_EQ(MarkingLine(c.marking), c.line);
  }
}

}  // namespace
