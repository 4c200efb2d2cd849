// Values written: the point placed and the unit chosen, every figure kept.
#include "colour_code/value_text.h"

#include <gtest/gtest.h>

namespace {

using namespace colour_code;

// The windows' rules: the unit leaves one to three places before the point
// when the first figure is not zero, and every figure stays.
TEST(CodeValue, PlacesThePointAndChoosesTheUnit) {
  const struct {
    const char* figures;
    int exponent;
    const char* text;
  } cases[] = {
      {"47", 2, "4.7 k ohm"},   {"470", 1, "4.70 k ohm"}, {"47", -3, "0.047 ohm"},
      {"00", -2, "0.00 ohm"},   {"001", 0, "001 ohm"},    {"010", 1, "0.10 k ohm"},
      {"999", 9, "999 G ohm"},  {"47", 9, "47 G ohm"},    {"10", 9, "10 G ohm"},
      {"470", -3, "0.470 ohm"}, {"05", 2, "0.5 k ohm"},   {"12", 4, "120 k ohm"},
  };
  for (const auto& c : cases) {
    Text text;
    EXPECT_EQ(AppendCodeValue(text, c.figures, c.exponent).View(), c.text);
  }
}

}  // namespace
