// Values as people type them: the usual notations, and the refusals that
// say what to write instead.
#include "colour_code/value_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "colour_code/typed_wording.h"
#include "colour_code/value_text.h"

namespace {

using namespace colour_code;

// Each notation must parse and then print through ResistanceText as shown. Leading zeros go ("001
// ohm" reads "1 ohm"), an all-zero value reads "0 ohm", and the unit is chosen again ("0.10 k ohm"
// reads "100 ohm"). Every other typed figure is kept, so "999999" stays six figures and the 21
// significant digits of the last case stay, within the limit of 24.
TEST(ParseValue, TheUsualNotations) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"4700", "4.7 k ohm"},
      {"4.7k", "4.7 k ohm"},
      {"4k7", "4.7 k ohm"},
      {"4K7", "4.7 k ohm"},
      {"4.7 k ohm", "4.7 k ohm"},
      {" 4.7K Ohms ", "4.7 k ohm"},
      {"4.7 k\xE2\x84\xA6", "4.7 k ohm"},  // U+2126 OHM SIGN
      {"470\xCE\xA9", "470 ohm"},          // U+03A9 GREEK CAPITAL LETTER OMEGA
      {"0.22", "0.22 ohm"},
      {".22", "0.22 ohm"},
      {"R22", "0.22 ohm"},
      {"4R7", "4.7 ohm"},
      {"47R", "47 ohm"},
      {"47.", "47 ohm"},
      {"1M5", "1.5 M ohm"},
      {"2G2 OHM", "2.2 G ohm"},
      {"999 G ohm", "999 G ohm"},
      {"999999", "999.999 k ohm"},
      {"001 ohm", "1 ohm"},
      {"0.00 ohm", "0 ohm"},
      {"0.10 k ohm", "100 ohm"},
      {"0.047", "0.047 ohm"},
      {"0.0001", "0.0001 ohm"},
      {"1.00000000000000000001", "1.00000000000000000001 ohm"},
  };
  // The trace labels any failure with the input that caused it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ValueOutcome parse = ParseValue(c.text);
    // ASSERT ends the case before *parse would be read from a failed outcome, and prints the
    // fault's wording to show why.
    ASSERT_TRUE(parse) << ValueFaultMessage(parse.Error()).View();
    EXPECT_EQ(ResistanceText(*parse).View(), c.shown);
  }
}

// Each refusal must give its fault kind and a message saying what to write instead. Where the
// input can be repaired, the suggestion is built from it: "-4.7k" suggests "4.7k", "1m" suggests
// "1M", and "4,7k" suggests both decimal forms. "4,700" is offered both readings because three
// digits follow the comma. Otherwise, as for "--5", the general examples are given.
TEST(ParseValue, RefusalsSayWhatToWriteInstead) {
  const struct {
    const char* text;
    ValueFault::Kind kind;
    const char* error;
  } cases[] = {
      {"-4.7k", ValueFault::Negative, "a resistance cannot be negative; write 4.7k"},
      {"\xE2\x88\x92"
       "5",
       ValueFault::Negative, "a resistance cannot be negative; write 5"},  // U+2212 MINUS SIGN
      {"--5", ValueFault::Negative,
       "a resistance cannot be negative; write e.g. 4700, 4.7k, 4k7 or 4.7 k ohm"},
      {"1m", ValueFault::Milli, "\"m\" would mean milli-ohm; write 1M for mega-ohm"},
      {"4,7k", ValueFault::Comma,
       "a comma may be a decimal point or a thousands separator and is not guessed at; write "
       "4.7k or 4k7"},
      {"4,700", ValueFault::Comma,
       "a comma may be a decimal point or a thousands separator and is not guessed at; write "
       "4.700 or 4R700 for a decimal comma, or 4700 for thousands"},
      {"abc", ValueFault::NoNumber,
       "no number before \"abc\"; write e.g. 4700, 4.7k, 4k7 or 4.7 k ohm"},
      {"", ValueFault::NoNumber, "no number; write e.g. 4700, 4.7k, 4k7 or 4.7 k ohm"},
      {"4.7x", ValueFault::Unexpected,
       "unexpected \"x\"; units are k, M, G and R, then optionally ohm or the ohm sign: write "
       "e.g. 4700, 4.7k, 4k7 or 4.7 k ohm"},
      {"999.01G", ValueFault::AboveLargest,
       "above 999 G ohm, the largest value of a colour code; write at most 999G"},
      {"1.000000000000000000000001", ValueFault::TooManyDigits,
       "more than 24 significant digits; no resistor shows so many"},
      {"11111111111111111111111111111111111111111111111111111111111111111", ValueFault::TooLong,
       "longer than 64 characters; write e.g. 4700, 4.7k, 4k7 or 4.7 k ohm"},
  };
  // TooManyDigits needs 25 significant digits to fire, and the 65-character input is refused as
  // TooLong, one past the limit of 64.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ValueOutcome parse = ParseValue(c.text);
    // ASSERT keeps Error() from being read from a successful outcome.
    ASSERT_FALSE(parse);
    EXPECT_EQ(parse.Error().kind, c.kind);
    EXPECT_EQ(ValueFaultMessage(parse.Error()).View(), c.error);
  }
  // Either side of the largest value.
  EXPECT_TRUE(ParseValue("999.0000G"));
  EXPECT_FALSE(ParseValue("1000G"));
}

}  // namespace
