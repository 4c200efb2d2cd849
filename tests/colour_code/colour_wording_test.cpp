// What every colour means in every role.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "colour_code/colour_wording.h"

namespace {

using namespace colour_code;
using C = Colour;

// What every colour means in every role, written out from IEC 60062; a
// colour without the role means nothing in it.
TEST(RoleMeaning, EveryColourInEveryRole) {
// Both macros are escaped bytes, so the source stays ASCII, and adjacent string literals join at
// compile time: TIMES "10" becomes one literal. The #undef right after the table keeps the macros
// out of the rest of the file.
#define TIMES "\xC3\x97"
#define PLUS_MINUS "\xC2\xB1"
  // An empty string in a row means the colour has no meaning in that role, and RoleMeaning is
  // expected to give empty text there, as with Black's tolerance or Pink's digit.
  const struct {
    Colour colour;
    const char* digit;
    const char* multiplier;
    const char* tolerance;
    const char* coefficient;
  } cases[] = {
      {C::Black, "0", TIMES "1", "", "250 ppm/K"},
      {C::Brown, "1", TIMES "10", PLUS_MINUS "1%", "100 ppm/K"},
      {C::Red, "2", TIMES "100", PLUS_MINUS "2%", "50 ppm/K"},
      {C::Orange, "3", TIMES "1k", PLUS_MINUS "0.05%", "15 ppm/K"},
      {C::Yellow, "4", TIMES "10k", PLUS_MINUS "0.02%", "25 ppm/K"},
      {C::Green, "5", TIMES "100k", PLUS_MINUS "0.5%", "20 ppm/K"},
      {C::Blue, "6", TIMES "1M", PLUS_MINUS "0.25%", "10 ppm/K"},
      {C::Violet, "7", TIMES "10M", PLUS_MINUS "0.1%", "5 ppm/K"},
      {C::Grey, "8", TIMES "100M", PLUS_MINUS "0.01%", "1 ppm/K"},
      {C::White, "9", TIMES "1G", "", ""},
      {C::Silver, "", TIMES "0.01", PLUS_MINUS "10%", ""},
      {C::Gold, "", TIMES "0.1", PLUS_MINUS "5%", ""},
      {C::None, "", "", PLUS_MINUS "20%", ""},
      {C::Pink, "", TIMES "0.001", "", ""},
  };
#undef TIMES
#undef PLUS_MINUS
  // Each row checks all four roles. SCOPED_TRACE names the colour, so a failure shows which row
  // broke.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Info(c.colour).name));
    EXPECT_EQ(RoleMeaning(c.colour, Role::Digit).View(), c.digit);
    EXPECT_EQ(RoleMeaning(c.colour, Role::Multiplier).View(), c.multiplier);
    EXPECT_EQ(RoleMeaning(c.colour, Role::Tolerance).View(), c.tolerance);
    EXPECT_EQ(RoleMeaning(c.colour, Role::Coefficient).View(), c.coefficient);
  }
}

}  // namespace
