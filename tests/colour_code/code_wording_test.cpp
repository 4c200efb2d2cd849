// The messages of codes: colours that name none, and the reading from
// the other end after a fault.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "colour_code/code.h"
#include "colour_code/code_wording.h"

namespace {

using namespace colour_code;
using C = Colour;

Reading Read(std::vector<Colour> colours) { return *ReadCode(colours); }

TEST(Messages, UnknownColoursAndTheOtherEnd) {
  EXPECT_EQ(
      ColourWordsFaultMessage({ColourWordsFault::UnknownColour, 4, 1, "bown", C::Brown}).View(),
      "band 2 of 4 (second digit): unknown colour \"bown\"; did you mean brown?");
  EXPECT_EQ(
      ColourWordsFaultMessage({ColourWordsFault::UnknownColour, 3, 2, "teal", std::nullopt}).View(),
      "band 3 of 3 (multiplier): unknown colour \"teal\"; choose black, brown, red, orange, "
      "yellow, green, blue, violet, grey, white, silver, gold, pink");
  EXPECT_EQ(OtherEndFaultLine(Read({C::Yellow, C::Violet, C::Red, C::Gold})).View(),
            "from the other end: Resistance: 4.7 k ohm, 5%");
}

}  // namespace
