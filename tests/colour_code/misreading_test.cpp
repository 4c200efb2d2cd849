// The likely misreadings of a code: the codes one commonly confused colour
// away that are standard values, nearest first, and the pairs confused.
#include "colour_code/misreading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour_code/code.h"
#include "colour_code/code_wording.h"
#include "colour_code/detail_wording.h"

namespace {

using namespace colour_code;
using enum Colour;

Reading Read(std::vector<Colour> colours) { return *ReadCode(colours); }

std::vector<std::string> MisreadLines(const Reading& reading) {
  std::vector<std::string> lines;
  const Misreadings misreadings = LikelyMisreadings(reading);
  for (const Misreading& misreading : misreadings.All()) {
    lines.emplace_back(MisreadingLine(misreading).View());
  }
  return lines;
}

TEST(LikelyMisreadings, NamesTheCodesOneConfusedColourAwayNearestFirst) {
  const struct {
    std::vector<Colour> code;
    std::vector<std::string> lines;
  } cases[] = {
      {{Yellow, Blue, Red, Gold},
       {"Perhaps misread: yellow violet red gold, 4.7 k ohm, 5% (band 2 violet seen as blue: "
        "poor light or faded paint)",
        "Perhaps misread: orange blue red gold, 3.6 k ohm, 5% (band 1 orange seen as yellow: "
        "poor light or faded paint)"}},
      // Red-green colour vision.
      {{Green, Green, Red, Gold},
       {"Perhaps misread: green brown red gold, 5.1 k ohm, 5% (band 2 brown seen as green: "
        "red-green colour vision)",
        "Perhaps misread: brown green red gold, 1.5 k ohm, 5% (band 1 brown seen as green: "
        "red-green colour vision)"}},
      // Four candidates: the three nearest, the lower of two as near first.
      {{Red, Orange, Orange, Gold},
       {"Perhaps misread: red red orange gold, 22 k ohm, 5% (band 2 red seen as orange: poor "
        "light or faded paint)",
        "Perhaps misread: red yellow orange gold, 24 k ohm, 5% (band 2 yellow seen as orange: "
        "poor light or faded paint)",
        "Perhaps misread: brown orange orange gold, 13 k ohm, 5% (band 1 brown seen as red: poor "
        "light or faded paint)"}},
      // Five bands at 1%: E96 or E24 values.
      {{Red, Green, Black, Black, Brown},
       {"Perhaps misread: red red black black brown, 220 ohm, 1% (band 2 red seen as green: "
        "red-green colour vision)",
        "Perhaps misread: red brown black black brown, 210 ohm, 1% (band 2 brown seen as green: "
        "red-green colour vision)",
        "Perhaps misread: brown green black black brown, 150 ohm, 1% (band 1 brown seen as red: "
        "poor light or faded paint)"}},
      // Three bands, 20%: E6.
      {{Green, Green, Red},
       {"Perhaps misread: brown green red, 1.5 k ohm, 20% (band 1 brown seen as green: red-green "
        "colour vision)"}},
      // None one colour away is standard.
      {{White, White, Red, Gold}, {}},
      // In a series made at the tolerance: nothing to name.
      {{Brown, Black, Red, Gold}, {}},
      {{Orange, Orange, Black, Brown, Blue, Red}, {}},  // 3.30 k ohm, 0.25%: E24
      {{Black}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ReadingLine(Read(c.code)).View());
    EXPECT_EQ(MisreadLines(Read(c.code)), c.lines);
  }
}

TEST(LikelyMisreadings, NeverSwapsTheFirstDigitForBlack) {
  // brown red yellow gold, 12.4 k? No: 124 needs five bands. Brown green
  // red gold is 1.5 k (E24); brown -> black would give 0.5 k, which is
  // never offered.
  const Reading reading = Read({Brown, Grey, Red, Gold});  // 1.8 k: E24
  EXPECT_TRUE(MisreadLines(reading).empty());
  const Misreadings none = LikelyMisreadings(Read({Brown, Blue, Red, Gold}));
  for (const Misreading& m : none.All()) {
    EXPECT_NE(m.reading.code.colours[0], Black);  // 1.6 k is E24; nothing to name
  }
}

TEST(Confusions, EachPairOnceWithItsCause) {
  const std::vector<Colour> vision[] = {{Red, Green}, {Brown, Green}, {Orange, Green}};
  std::size_t colourVision = 0;
  for (const Confusion& c : Confusions()) {
    EXPECT_NE(c.one, c.other);
    if (c.cause == ConfusionCause::ColourVision) ++colourVision;
    for (const Confusion& d : Confusions()) {
      if (&c != &d) {
        EXPECT_FALSE(c.one == d.other && c.other == d.one);
      }
    }
  }
  EXPECT_EQ(Confusions().size(), 12u);
  EXPECT_EQ(colourVision, std::size(vision));
}

}  // namespace
