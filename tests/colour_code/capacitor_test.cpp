// Capacitor markings read, each expectation written out from the tables of
// marking codes (three digits in pF with 8 and 9 as 0.01 and 0.1, the RKM
// letter code, tolerance letters, the EIA and tantalum voltage codes), and
// the lines they give.
#include "colour_code/capacitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_code/capacitor_wording.h"
#include "colour_code/dielectric.h"

namespace {

using namespace colour_code;

// Every reading's line, in order.
std::vector<std::string> Lines(std::string_view marking) {
  std::vector<std::string> lines;
  const CapacitorReadings readings = ReadCapacitorMarking(marking);
  for (const CapacitorReading& reading : readings.All()) {
    lines.emplace_back(CapacitorLine(reading).View());
  }
  return lines;
}

#define MICRO "\xC2\xB5"
#define PLUS_MINUS "\xC2\xB1"

TEST(CapacitorMarking, ValuesOfEveryForm) {
  const struct {
    const char* marking;
    const char* line;
  } cases[] = {
      // Three digits: two figures and the power of ten, in pF.
      {"104", "Capacitance: 100 nF"},
      {"223", "Capacitance: 22 nF"},
      {"101", "Capacitance: 100 pF"},
      {"100", "Capacitance: 10 pF"},
      {"105", "Capacitance: 1 " MICRO "F"},
      {"477", "Capacitance: 470 " MICRO "F"},
      // 8 and 9 divide by 100 and 10.
      {"479", "Capacitance: 4.7 pF"},
      {"109", "Capacitance: 1 pF"},
      {"228", "Capacitance: 0.22 pF"},
      // One or two digits are pF; R is the point in pF; four digits.
      {"47", "Capacitance: 47 pF"},
      {"5", "Capacitance: 5 pF"},
      {"3R9", "Capacitance: 3.9 pF"},
      {"R47", "Capacitance: 0.47 pF"},
      {"1202", "Capacitance: 12 nF"},
      // Either side of the unit edges: 999 pF and 1 nF, 999 nF and 1 µF.
      {"9990", "Capacitance: 999 pF"},
      {"102", "Capacitance: 1 nF"},
      {"9993", "Capacitance: 999 nF"},
      // The letter code, in either case; u, µ and μ are micro.
      {"p47", "Capacitance: 0.47 pF"},
      {"4p7", "Capacitance: 4.7 pF"},
      {"4n7", "Capacitance: 4.7 nF"},
      {"n10", "Capacitance: 100 pF"},
      {"47n", "Capacitance: 47 nF"},
      {"3N3", "Capacitance: 3.3 nF"},
      {"2u2", "Capacitance: 2.2 " MICRO "F"},
      {"2U2", "Capacitance: 2.2 " MICRO "F"},
      {"2" MICRO "2", "Capacitance: 2.2 " MICRO "F"},
      {"2\xCE\xBC"
       "2",
       "Capacitance: 2.2 " MICRO "F"},
      {"1m0", "Capacitance: 1 mF"},
      // Written with the unit, and a voltage.
      {"100nF", "Capacitance: 100 nF"},
      {"0.1uF", "Capacitance: 100 nF"},
      {"0.1 " MICRO "F", "Capacitance: 100 nF"},
      {"470" MICRO "F 25V", "Capacitance: 470 " MICRO "F, 25 V"},
      {"10uF 6.3V", "Capacitance: 10 " MICRO "F, 6.3 V"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marking);
    EXPECT_EQ(Lines(c.marking), std::vector<std::string>{c.line});
  }
}

TEST(CapacitorMarking, ToleranceAndVoltageLetters) {
  const struct {
    const char* marking;
    std::vector<std::string> lines;
  } cases[] = {
      {"104K", {"Capacitance: 100 nF, 10%"}},
      {"474J", {"Capacitance: 470 nF, 5%"}},
      {"103M", {"Capacitance: 10 nF, 20%"}},
      {"104Z", {"Capacitance: 100 nF, +80%/-20%"}},
      {"479C", {"Capacitance: 4.7 pF, " PLUS_MINUS "0.25 pF"}},
      {"1R5B", {"Capacitance: 1.5 pF, " PLUS_MINUS "0.1 pF"}},
      // F and G are pF on parts of 10 pF or less, and percent above.
      {"100F", {"Capacitance: 10 pF, " PLUS_MINUS "1 pF"}},
      {"101F", {"Capacitance: 100 pF, 1%"}},
      {"8R2G", {"Capacitance: 8.2 pF, " PLUS_MINUS "2 pF"}},
      {"4n7J", {"Capacitance: 4.7 nF, 5%"}},
      {"47K", {"Capacitance: 47 pF, 10%"}},
      // The EIA voltage code before the value.
      {"2A474J", {"Capacitance: 470 nF, 5%, 100 V"}},
      {"1H104K", {"Capacitance: 100 nF, 10%, 50 V"}},
      {"0J106M", {"Capacitance: 10 " MICRO "F, 20%, 6.3 V"}},
      // A tantalum part's voltage letter after three digits, first; the
      // same letter read as a tolerance after it.
      {"107C",
       {"Capacitance: 100 " MICRO "F, 16 V", "Capacitance: 100 " MICRO "F, " PLUS_MINUS "0.25 pF"}},
      {"226A", {"Capacitance: 22 " MICRO "F, 10 V"}},
      {"476J", {"Capacitance: 47 " MICRO "F, 6.3 V", "Capacitance: 47 " MICRO "F, 5%"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marking);
    EXPECT_EQ(Lines(c.marking), c.lines);
  }
  const CapacitorReadings tantalum = ReadCapacitorMarking("107C");
  ASSERT_EQ(tantalum.count, 2u);
  EXPECT_TRUE(tantalum.readings[0].tantalum);
  EXPECT_EQ(CapacitorReadingName(tantalum.readings[0]), "tantalum capacitor");
  EXPECT_FALSE(tantalum.readings[1].tantalum);
}

TEST(CapacitorMarking, NoMarking) {
  for (const char* text : {"", "0", "000", "0R", "0n0", "0uF", "ABC", "10R0Q", "2Z474J", "4n7n",
                           "1.2.3nF", "104X", "12345", "nF", "4.7k"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadCapacitorMarking(text).count, 0u);
  }
}

// The EIA voltage codes, written out: the agreed rows and the less common
// ones; a letter makers do not agree on is none.
TEST(CapacitorMarking, EiaVoltageCodes) {
  const struct {
    const char* code;
    Decivolts tenths;
  } cases[] = {
      {"0G", 40},   {"0J", 63},    {"1A", 100},  {"1C", 160},  {"1E", 250},
      {"1V", 350},  {"1H", 500},   {"1J", 630},  {"2A", 1000}, {"2C", 1600},
      {"2D", 2000}, {"2E", 2500},  {"2V", 3500}, {"2G", 4000}, {"2W", 4500},
      {"2J", 6300}, {"3A", 10000}, {"0E", 25},   {"1D", 200},  {"1G", 400},
      {"1K", 800},  {"2B", 1250},  {"2F", 3150}, {"2H", 5000}, {"2K", 8000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(EiaVoltage(c.code[0], c.code[1]), c.tenths);
  }
  EXPECT_FALSE(EiaVoltage('2', 'Z'));
  EXPECT_FALSE(EiaVoltage('2', 'L'));
  EXPECT_FALSE(EiaVoltage('4', 'A'));
  EXPECT_FALSE(EiaVoltage('0', 'B'));  // 1.25 V is no tenth of a volt
  EXPECT_EQ(VoltageText(63).View(), "6.3 V");
  EXPECT_EQ(VoltageText(10000).View(), "1000 V");
}

Capacitance Farads(const char* figures, int exponent) {
  return *Capacitance::Of(figures, exponent);
}

std::string Text(const std::optional<CapacitorCodeText>& code) {
  return code ? std::string(code->View()) : "none";
}

// The codes of a capacitance, written out: three digits with the letter,
// the letter code, and the EIA voltage code before the three digits.
TEST(CapacitorCodes, WrittenForValues) {
  const struct {
    Capacitance value;
    std::optional<char> tolerance;
    std::optional<Decivolts> voltage;
    const char* threeDigits;
    const char* letterCode;
    const char* eia;
  } cases[] = {
      {Farads("1", -7), 'K', 1000, "104K", "100n", "2A104K"},  // 100 nF, 10%, 100 V
      {Farads("47", -10), std::nullopt, std::nullopt, "472", "4n7", "none"},
      {Farads("47", -13), std::nullopt, 500, "479", "4p7", "1H479"},
      {Farads("47", -14), std::nullopt, std::nullopt, "478", "p47", "none"},
      {Farads("1", -10), 'J', 63, "101J", "100p", "0J101J"},
      {Farads("22", -7), std::nullopt, std::nullopt, "225", "2u2", "none"},
      {Farads("47", -5), std::nullopt, 160, "477", "470u", "1C477"},
      {Farads("1", -3), std::nullopt, std::nullopt, "none", "1000u", "none"},
      {Farads("475", -11), std::nullopt, std::nullopt, "none", "4n75", "none"},
      {Farads("475", -12), std::nullopt, std::nullopt, "none", "475p", "none"},
      {Farads("1", -7), std::nullopt, 120, "104", "100n", "none"},  // 12 V has no EIA code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letterCode);
    const CapacitorCodes codes = WriteCapacitorCodes(c.value, c.tolerance, c.voltage);
    EXPECT_EQ(Text(codes.threeDigits), c.threeDigits);
    EXPECT_EQ(Text(codes.letterCode), c.letterCode);
    EXPECT_EQ(Text(codes.eia), c.eia);
  }
  EXPECT_EQ(CapacitorToleranceLetter(500), 'J');
  EXPECT_EQ(CapacitorToleranceLetter(1000), 'K');
  EXPECT_FALSE(CapacitorToleranceLetter(300));
}

// Every code written reads back as the value, with its letter and voltage.
TEST(CapacitorCodes, EveryCodeReadsBack) {
  for (int figures = 10; figures <= 99; ++figures) {
    for (int power = -2; power <= 7; ++power) {
      const std::string digits = std::to_string(figures);
      const Capacitance value = Farads(digits.c_str(), power - 12);
      const CapacitorCodes codes = WriteCapacitorCodes(value, 'K', 1000);
      for (const std::optional<CapacitorCodeText>& code :
           {codes.threeDigits, codes.letterCode, codes.eia}) {
        ASSERT_TRUE(code) << digits << " x 10^" << power << " pF";
        SCOPED_TRACE(std::string(code->View()));
        const CapacitorReadings readings = ReadCapacitorMarking(code->View());
        bool found = false;
        for (const CapacitorReading& reading : readings.All()) {
          found = found || (reading.value == value && !reading.tantalum);
        }
        EXPECT_TRUE(found);
      }
      const CapacitorReadings eia = ReadCapacitorMarking(codes.eia->View());
      ASSERT_EQ(eia.count, 1u);
      EXPECT_EQ(eia.readings[0].voltage, 1000);
      EXPECT_EQ(eia.readings[0].tolerance->letter, 'K');
    }
  }
}

// The dielectric codes, written out from EIA-198's tables.
TEST(Dielectric, TemperatureRangeAndChange) {
  const struct {
    const char* code;
    const char* line;
  } cases[] = {
      {"X7R",
       "Dielectric X7R: -55 to +125 \xC2\xB0"
       "C, " PLUS_MINUS "15%"},
      {"x5r",
       "Dielectric X5R: -55 to +85 \xC2\xB0"
       "C, " PLUS_MINUS "15%"},
      {"Y5V",
       "Dielectric Y5V: -30 to +85 \xC2\xB0"
       "C, +22/-82%"},
      {"Z5U",
       "Dielectric Z5U: +10 to +85 \xC2\xB0"
       "C, +22/-56%"},
      {"X6S",
       "Dielectric X6S: -55 to +105 \xC2\xB0"
       "C, " PLUS_MINUS "22%"},
      {"X8L", ""},
      {"X7A",
       "Dielectric X7A: -55 to +125 \xC2\xB0"
       "C, " PLUS_MINUS "1%"},
      {"X7C",
       "Dielectric X7C: -55 to +125 \xC2\xB0"
       "C, " PLUS_MINUS "2.2%"},
      {"C0G", "Dielectric C0G: 0 " PLUS_MINUS " 30 ppm/K"},
      {"NP0", "Dielectric NP0: 0 " PLUS_MINUS " 30 ppm/K"},
      {"npo", "Dielectric NPO: 0 " PLUS_MINUS " 30 ppm/K"},
      {"W7R", ""},
      {"X3R", ""},
      {"C0H", ""},
      {"X7", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::optional<Dielectric> dielectric = ReadDielectric(c.code);
    EXPECT_EQ(dielectric ? std::string(DielectricLine(c.code, *dielectric).View()) : "", c.line);
  }
}

}  // namespace
