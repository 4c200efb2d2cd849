// The lines of typed words: why a lone word printed on a part is no
// marking.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "colour_code/typed_wording.h"

namespace {

using namespace colour_code;
using C = Colour;

TEST(Messages, ALoneWordThatIsNoMarking) {
  EXPECT_EQ(PrintedFaultMessage("4.7k", {PrintedFault::ValueOnly, {}}).View(),
            "\"4.7k\" is a value, not a colour or a marking");
  EXPECT_EQ(PrintedFaultMessage("97C", {PrintedFault::NoMeaning, Text("unexpected \"C\"")}).View(),
            "\"97C\" is neither a colour nor an SMD marking; as a value: unexpected \"C\"");
}

}  // namespace
