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

Inductance Henries(const char* figures, int exponent) { return *Inductance::Of(figures, exponent); }

std::string Colours(const WriteOutcome& outcome) {
  if (!outcome) return "none";
  std::string text;
  for (const Colour colour : outcome->code.Bands()) {
    if (!text.empty()) text += ' ';
    text += Info(colour).name;
  }
  return text;
}

// The codes of an inductance, written out: four bands with the tolerance
// asked for, and the SMD code.
TEST(InductorCodes, WrittenForValues) {
  const struct {
    Inductance value;
    Colour tolerance;
    const char* bands;
    const char* smd;
  } cases[] = {
      {Henries("47", -6), Silver, "yellow violet black silver", "470"},
      {Henries("22", -7), Gold, "red red gold gold", "2R2"},
      {Henries("47", -7), Gold, "yellow violet gold gold", "4R7"},
      {Henries("1", -4), Brown, "brown black brown brown", "101"},
      {Henries("47", -3), Gold, "yellow violet orange gold", "473"},
      // 2.2 nH is 22 x 10^-4 µH: no multiplier band is that small.
      {Henries("22", -10), Gold, "none", "2N2"},
      {Henries("47", -9), Gold, "yellow violet pink gold", "47N"},
      {Henries("1", -5), Gold, "brown black black gold", "100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.smd);
    const InductorCodes codes = WriteInductorCodes(c.value, {4, c.tolerance, std::nullopt});
    EXPECT_EQ(Colours(codes.bands), c.bands);
    ASSERT_TRUE(codes.smd);
    EXPECT_EQ(codes.smd->View(), c.smd);
  }
}

// Every code written reads back as the value.
TEST(InductorCodes, EveryCodeReadsBack) {
  for (int figures = 10; figures <= 99; ++figures) {
    for (int exponent = -10; exponent <= 1; ++exponent) {
      const std::string digits = std::to_string(figures);
      const Inductance value = Henries(digits.c_str(), exponent);
      SCOPED_TRACE(digits + " x 10^" + std::to_string(exponent) + " H");
      const InductorCodes codes = WriteInductorCodes(value, {4, Colour::Gold, std::nullopt});
      if (codes.bands) {
        const ReadOutcome reading = ReadCode(codes.bands->code.Bands());
        ASSERT_TRUE(reading);
        const std::optional<InductorReading> back = InductorOfCode(*reading);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->value, value);
      }
      if (codes.smd) {
        const std::optional<InductorReading> back = ReadInductorMarking(codes.smd->View());
        ASSERT_TRUE(back) << codes.smd->View();
        EXPECT_EQ(back->value, value) << codes.smd->View();
      }
    }
  }
}

}  // namespace
