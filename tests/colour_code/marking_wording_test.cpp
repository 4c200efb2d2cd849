// The lines of SMD markings: the kinds' names, what each marking is, and
// a value no marking shows.
#include "colour_code/marking_wording.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "colour_code/smd.h"

namespace {

using namespace colour_code;

std::string Line(const Text& text) { return std::string(text.View()); }

TEST(MarkingLines, KindNamesAndDetails) {
  using enum MarkingKind;
  const struct {
    MarkingKind kind;
    const char* name;
  } Names[] = {{ThreeDigits, "three digits"},
               {FourDigits, "four digits"},
               {RNotation, "R notation"},
               {Eia96, "EIA-96"},
               {ZeroOhm, "zero-ohm"}};
  // Each marking kind has its own name.
  for (const auto& n : Names) EXPECT_EQ(colour_code::MarkingKindName(n.kind), n.name);

  // A marking can read more than one way. The reading field picks which of its readings is worded:
  // 30R reads first as R notation, then as EIA-96 at index 1.
  const struct {
    const char* marking;
    std::size_t reading;
    const char* line;
  } Details[] = {
      {"472", 0, "Marking: three digits, two figures and a power of ten"},
      {"4701", 0, "Marking: four digits, three figures and a power of ten"},
      {"4R7", 0, "Marking: R notation, R for the decimal point"},
      {"0R", 0, "Marking: zero-ohm jumper"},
      {"000", 0, "Marking: zero-ohm jumper"},
      {"66B", 0, "Marking: EIA-96, number 66 (E96 value 475) and multiplier B (x10), 1% parts"},
      {"66h", 0, "Marking: EIA-96, number 66 (E96 value 475) and multiplier H (x10), 1% parts"},
      {"01Z", 0, "Marking: EIA-96, number 01 (E96 value 100) and multiplier Z (x0.001), 1% parts"},
      {"96F", 0, "Marking: EIA-96, number 96 (E96 value 976) and multiplier F (x100000), 1% parts"},
      {"30R", 0, "Marking: R notation, R for the decimal point"},
      {"30R", 1, "Marking: EIA-96, number 30 (E96 value 200) and multiplier R (x0.01), 1% parts"},
  };
  for (const auto& d : Details) {
    SCOPED_TRACE(d.marking);
    const MarkingReadings readings = ReadMarking(d.marking);
    // ASSERT_LT stops the case before readings[d.reading] could index past the readings that are
    // there.
    ASSERT_LT(d.reading, readings.count);
    EXPECT_EQ(Line(colour_code::MarkingDetailLine(readings.readings[d.reading])), d.line);
  }
}

TEST(MarkingLines, NoMarkingsIsNone) {
  // An empty Markings is worded as none rather than as an empty line.
  EXPECT_EQ(Line(colour_code::MarkingsLine(Markings{})), "SMD: none");
}

}  // namespace
