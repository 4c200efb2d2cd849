// Texts of a fixed capacity: what happens at the capacity, quoting and
// numbers.
#include "colour_code/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace colour_code;

// A text one byte short of full, and a character of two bytes to add.
Text AlmostFull() {
  Text text;
  for (std::size_t i = 0; i < Text::Capacity - 1; ++i) text += 'a';
  EXPECT_TRUE(text.Complete());
  return text;
}

#ifdef NDEBUG
TEST(Text, WithoutTheChecksKeepsWhatFitsAndSaysSo) {
  Text text = AlmostFull();
  text += "\xCE\xA9";  // two bytes, one of room: the character is dropped whole
  EXPECT_EQ(text.Size(), Text::Capacity - 1);
  EXPECT_FALSE(text.Complete());
}
#else
TEST(TextDeathTest, ACutIsAFaultTheCheckedBuildStopsAt) {
  EXPECT_DEATH(
      {
        Text text = AlmostFull();
        text += "\xCE\xA9";
      },
      "longer than its capacity");
  LongText longer;
  longer += AlmostFull();
  longer += "\xCE\xA9";  // a long text has the room
  EXPECT_EQ(longer.Size(), Text::Capacity + 1);
}
#endif

TEST(Text, QuotesAWordCutAtACharacterAndWritesNumbers) {
  Text quoted;
  AppendQuoted(quoted, std::string(39, 'x') + "\xCE\xA9" + "yz");
  EXPECT_EQ(quoted.View(), "\"" + std::string(39, 'x') + "...\"");
  EXPECT_EQ(Text().AppendNumber(-1234).View(), "-1234");
  EXPECT_EQ(Text().AppendNumber(0).View(), "0");
}

}  // namespace
