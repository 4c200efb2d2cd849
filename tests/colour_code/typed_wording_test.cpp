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

// A word that is only a value gets the short ValueOnly message, while a word with no meaning
// carries the value parser's fault, whose wording follows "as a value:" together with the list of
// units and examples.
TEST(Messages, ALoneWordThatIsNoMarking) {
  EXPECT_EQ(PrintedFaultMessage("4.7k", {PrintedFault::ValueOnly, {}}).View(),
            "\"4.7k\" is a value, not a colour or a marking");
  // The value fault holds the word and offset 2, which picks 'C' out of "97C"; the message quotes
  // only that character.
  const TypedFault unexpected{TypedFault::Value, {}, {ValueFault::Unexpected, "97C", 2, {}}};
  EXPECT_EQ(PrintedFaultMessage("97C", {PrintedFault::NoMeaning, unexpected}).View(),
            "\"97C\" is neither a colour nor an SMD marking; as a value: unexpected \"C\"; "
            "units are k, M, G and R, then optionally ohm or the ohm sign: write e.g. 4700, 4.7k, "
            "4k7 or 4.7 k ohm");
  // A tolerance missing from the colour code is refused by listing every choice, narrowest first;
  // 3% falls between 2% and 5% and matches neither.
  EXPECT_EQ(
      TypedFaultMessage({TypedFault::Tolerance, "3%"}).View(),
      "tolerance \"3%\": choose 0.01%, 0.02%, 0.05%, 0.1%, 0.25%, 0.5%, 1%, 2%, 5%, 10%, 20%");
}

}  // namespace
