// The colours of the code: their order in each role, and readable text
// on their paints.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "colour_code/colours.h"

namespace {

using namespace colour_code;
using C = Colour;

// The tolerances in the order of their value, narrowest first, as every
// list of them shows them.
TEST(Colours, TolerancesRunNarrowestFirst) {
  const std::vector<Colour> expected = {C::Grey, C::Yellow, C::Orange, C::Violet,
                                        C::Blue, C::Green,  C::Brown,  C::Red,
                                        C::Gold, C::Silver, C::None};
  const std::span<const Colour> tolerances = RoleColours(Role::Tolerance);
  EXPECT_EQ(std::vector<Colour>(tolerances.begin(), tolerances.end()), expected);
}

// Text on each paint: white on the dark paints, black on the light ones
// (black on the library's green, a light green, and on grey).
TEST(Colours, InkIsReadableOnEachPaint) {
  constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
  const struct {
    Colour colour;
    Rgb ink;
  } cases[] = {
      {C::Black, white},  {C::Brown, white}, {C::Red, white},    {C::Orange, black},
      {C::Yellow, black}, {C::Green, black}, {C::Blue, white},   {C::Violet, white},
      {C::Grey, black},   {C::White, black}, {C::Silver, black}, {C::Gold, black},
      {C::None, black},   {C::Pink, black},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Info(c.colour).name));
    EXPECT_EQ(Ink(c.colour), c.ink);
  }
}

}  // namespace
