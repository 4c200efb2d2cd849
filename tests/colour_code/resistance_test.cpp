// Values as exact decimals: significant digits, the powers of ten kept,
// and their order.
#include "colour_code/resistance.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "colour_code/value_parser.h"

namespace {

using namespace colour_code;

// The digits and exponent a value is expected to keep once it is normalised.
struct Exact {
  const char* digits;
  int exponent;
};

TEST(Resistance, KeepsOnlySignificantDigits) {
  const struct {
    const char* figures;
    int exponent;
    // Trailing zeros move into the exponent and leading zeros drop: 470 at 1 becomes 47 at 2, and
    // 100 at -3 becomes 1 at -1. Zero keeps no digits and exponent 0.
    Exact expected;
  } cases[] = {
      {"470", 1, {"47", 2}},  {"047", -2, {"47", -2}}, {"001", 0, {"1", 0}},
      {"100", -3, {"1", -1}}, {"000", 5, {"", 0}},     {"", 0, {"", 0}},
      {"999", 9, {"999", 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figures);
    const std::optional<Resistance> value = Resistance::Of(c.figures, c.exponent);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Digits(), c.expected.digits);
    EXPECT_EQ(value->Exponent(), c.expected.exponent);
  }
  EXPECT_FALSE(Resistance::Of("4x7", 0));
  // The limit is 24 significant digits. Trailing zeros do not count toward it, since they move
  // into the exponent.
  EXPECT_FALSE(Resistance::Of("1000000000000000000000001", 0));   // 25 significant digits
  EXPECT_TRUE(Resistance::Of("100000000000000000000001000", 0));  // 24, and zeros
}

// After normalising, the exponent must lie within -100 to 100. 10 at 99 becomes 1 at 100 and is
// kept; 1 followed by a hundred zeros, at 1, becomes exponent 101 and is refused.
TEST(Resistance, RefusesPowersOfTenFarBeyondAnyCodeMarkingOrTypedValue) {
  EXPECT_FALSE(Resistance::Of("10", INT_MAX));
  EXPECT_FALSE(Resistance::Of("10", INT_MIN));
  EXPECT_FALSE(Resistance::Of("1", 101));
  EXPECT_FALSE(Resistance::Of("1" + std::string(100, '0'), 1));  // zeros move into the exponent
  EXPECT_FALSE(Resistance::Of("1", -101));
  ASSERT_TRUE(Resistance::Of("1", 100));
  EXPECT_EQ(Resistance::Of("1", 100)->Exponent(), 100);
  EXPECT_EQ(Resistance::Of("10", 99)->Exponent(), 100);
  EXPECT_EQ(Resistance::Of("1", -100)->Exponent(), -100);
  // Zero is accepted with any exponent, since none is kept.
  EXPECT_TRUE(Resistance::Of("0", INT_MAX));  // zero has no exponent
  // The smallest and largest typed values are far inside.
  EXPECT_TRUE(ParseValue("0." + std::string(61, '0') + "1"));  // 64 characters
  EXPECT_TRUE(ParseValue("999G"));
}

TEST(Resistance, OrdersByValue) {
  const char* const ascending[] = {"0",  "0.001", "0.0011", "0.01", "0.47",  "1",    "9.99",
                                   "10", "47",    "470",    "4.7k", "4.75k", "100k", "999G"};
  // Adjacent pairs are checked for strict order: a < b, not b < a, and not a < a. 9.99 against 10
  // and 470 against 4.7k compare by value across exponents.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    SCOPED_TRACE(ascending[i]);
    const Resistance a = *ParseValue(ascending[i]);
    const Resistance b = *ParseValue(ascending[i + 1]);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);
  }
}

}  // namespace
