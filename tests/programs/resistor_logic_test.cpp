// The resistor window's logic without the window: the lines shown for a
// code, written out by hand (values, ranges and series worked out from the
// colour table and the IEC 60063 series), the groups each band count uses,
// and the bands a typed value or marking sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resistor_logic.h"
#include "typed_words.h"

namespace {

using namespace resistor;
using enum colour_code::Colour;

Code CodeOfColours(std::initializer_list<Colour> colours) {
  Code code;
  for (Colour colour : colours) code.colours[code.count++] = colour;
  return code;
}

std::vector<std::string> Lines(const ShownLines& lines) {
  std::vector<std::string> texts;
  for (const Text& line : lines) texts.emplace_back(line.View());
  return texts;
}

struct LinesCase {
  std::initializer_list<Colour> code;
  std::vector<std::string>
      lines;  // reading, range, series, warning, misreadings, other end, markings
};

TEST(ResistorLines, ShownForCodesOfEveryCount) {
  const LinesCase cases[] = {
      {{Black}, {"Resistance: 0 ohm", "", "", "", "", "", "SMD: 0R, 000"}},
      {{Yellow, Violet, Orange},
       {"Resistance: 47 k ohm, 20%", "Range: 37.6 k ohm to 56.4 k ohm",
        "Series: E3 E6 E12 E24 E192", "", "",
        "From the other end: Resistance: 370 k ohm, 20%; Series: E192", "SMD: 473, 4702"}},
      // The four-band window's line; 1.0 k is in every series.
      {{Brown, Black, Red, Gold},
       {"Resistance: 1.0 k ohm, 5%", "Range: 0.95 k ohm to 1.05 k ohm",
        "Series: E3 E6 E12 E24 E48 E96 E192", "", "", "", "SMD: 102, 1001, 01B"}},
      {{Brown, Black, Brown, Brown},
       {"Resistance: 100 ohm, 1%", "Range: 99 ohm to 101 ohm", "Series: E3 E6 E12 E24 E48 E96 E192",
        "", "", "From the other end: Resistance: 11 ohm, 1%; Series: E24 E48 E96 E192",
        "SMD: 101, 1000, 01A"}},
      // 4.6 k is in no series: the nearest E24 values, and the likely
      // misreadings, one a line.
      {{Yellow, Blue, Red, Gold},
       {"Resistance: 4.6 k ohm, 5%", "Range: 4.37 k ohm to 4.83 k ohm", "Series: none",
        "Not in E24, the series of a 5% tolerance: the nearest standard values are 4.3 k ohm and "
        "4.7 k ohm; a colour may be misread",
        "Perhaps misread: yellow violet red gold, 4.7 k ohm, 5% (band 2 violet seen as blue: poor "
        "light or faded paint)\r\nPerhaps misread: orange blue red gold, 3.6 k ohm, 5% (band 1 "
        "orange seen as yellow: poor light or faded paint)",
        "", "SMD: 462, 4601"}},
      {{Yellow, Violet, Pink, Gold},
       {"Resistance: 0.047 ohm, 5%", "Range: 0.04465 ohm to 0.04935 ohm",
        "Series: E3 E6 E12 E24 E192", "", "", "", "SMD: R047"}},
      {{Yellow, Violet, Red, None},
       {"Resistance: 4.7 k ohm, 20%", "Range: 3.76 k ohm to 5.64 k ohm",
        "Series: E3 E6 E12 E24 E192", "", "", "", "SMD: 472, 4701"}},
      // The five-band window's line.
      {{Brown, Black, Black, Brown, Red},
       {"Resistance: 1.00 k ohm, 2%", "Range: 0.98 k ohm to 1.02 k ohm",
        "Series: E3 E6 E12 E24 E48 E96 E192", "", "",
        "From the other end: Resistance: 210 ohm, 1%; Series: E96 E192", "SMD: 102, 1001, 01B"}},
      // E24 values are made in every tolerance: no warning at 0.1%.
      {{Green, Blue, Black, Black, Violet},
       {"Resistance: 560 ohm, 0.1%", "Range: 559.44 ohm to 560.56 ohm", "Series: E12 E24", "", "",
        "From the other end: Resistance: 700 M ohm, 0.5%; Series: none", "SMD: 561, 5600"}},
      {{Orange, Orange, Black, Brown, Blue, Red},
       {"Resistance: 3.30 k ohm, 0.25%, 50 ppm/K", "Range: 3.29175 k ohm to 3.30825 k ohm",
        "Series: E6 E12 E24", "", "",
        "From the other end: Resistance: 261 ohm, 0.05%, 15 ppm/K; Series: E48 E96 E192",
        "SMD: 332, 3301"}},
  };
  for (const LinesCase& c : cases) {
    const Code code = CodeOfColours(c.code);
    SCOPED_TRACE(c.lines[0]);
    EXPECT_EQ(Lines(LinesOf(code, Origin::Colours)), c.lines);
  }
}

TEST(ResistorLines, ATypedValueIsNotStandardButNoColourWasMisread) {
  const Code code = CodeOfColours({Red, Brown, Red, Gold});  // 2.1 k ohm
  const ShownLines clicked = LinesOf(code, Origin::Colours);
  const ShownLines typed = LinesOf(code, Origin::Typed);
  EXPECT_NE(clicked[WarningLine].View().find("a colour may be misread"), std::string_view::npos);
  EXPECT_FALSE(clicked[MisreadLine].Empty());
  EXPECT_EQ(typed[WarningLine].View(),
            "Not a standard value of E24, the series of a 5% tolerance: the nearest are 2 k ohm "
            "and 2.2 k ohm");
  EXPECT_TRUE(typed[MisreadLine].Empty());
}

TEST(ResistorLines, ClipboardHoldsTheColoursAndTheShownLinesEachEndedByCrLf) {
  const Code code = CodeOfColours({Brown, Black, Red, Gold});
  EXPECT_EQ(ClipboardText(code, LinesOf(code, Origin::Colours)).View(),
            "Bands: brown black red gold\r\nResistance: 1.0 k ohm, 5%\r\n"
            "Range: 0.95 k ohm to 1.05 k ohm\r\nSeries: E3 E6 E12 E24 E48 E96 E192\r\n"
            "SMD: 102, 1001, 01B\r\n");
  EXPECT_EQ(ColoursLine(CodeOfColours({Black})).View(), "Band: black");
}

// The longest lines the window builds fit their texts, and the clipboard
// all of them: six bands whose reading, warning, three misreadings and
// other end are each as long as they come (the checked build stops at a
// text that would cut).
TEST(ResistorLines, TheLongestLinesFit) {
  std::size_t longest = 0;
  colour_code::LongText longestClipboard;
  // Every digit and tolerance of six bands, with the multipliers of the
  // shortest and the longest value texts and 250 ppm/K, the longest
  // coefficient.
  static constexpr Colour Multipliers[] = {Black, Pink, White};
  const std::span<const Colour> colours[] = {colour_code::RoleColours(Role::Digit),
                                             colour_code::RoleColours(Role::Digit),
                                             colour_code::RoleColours(Role::Digit), Multipliers,
                                             colour_code::RoleColours(Role::Tolerance)};
  Code code;
  code.count = 6;
  code.colours[5] = Black;
  const auto walk = [&](auto&& self, std::size_t band) -> void {
    if (band == 5) {
      const ShownLines lines = LinesOf(code, Origin::Colours);
      for (const Text& line : lines) longest = std::max(longest, line.Size());
      const colour_code::LongText clipboard = ClipboardText(code, lines);
      ASSERT_TRUE(clipboard.Complete());
      if (clipboard.Size() > longestClipboard.Size()) longestClipboard = clipboard;
      return;
    }
    for (const Colour colour : colours[band]) {
      code.colours[band] = colour;
      self(self, band + 1);
    }
  };
  walk(walk, 0);
  EXPECT_LT(longest, Text::Capacity);
  EXPECT_LT(longestClipboard.Size(), colour_code::LongText::Capacity);
  EXPECT_GT(longestClipboard.Size(), Text::Capacity);  // more than one text holds
}

TEST(ResistorSelection, EachCountUsesItsGroupsInBandOrder) {
  Selection selection;
  selection.slots = {Red, Violet, Green, Orange, Blue, Yellow};
  struct Case {
    std::size_t bands;
    std::vector<Colour> code;
    std::vector<bool> used;  // by group: digits, multiplier, tolerance, coefficient
  };
  const Case cases[] = {
      {1, {Black}, {false, false, false, false, false, false}},
      {3, {Red, Violet, Orange}, {true, true, false, true, false, false}},
      {4, {Red, Violet, Orange, Blue}, {true, true, false, true, true, false}},
      {5, {Red, Violet, Green, Orange, Blue}, {true, true, true, true, true, false}},
      {6, {Red, Violet, Green, Orange, Blue, Yellow}, {true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    selection.bands = c.bands;
    const Code code = CodeOf(selection);
    EXPECT_EQ(std::vector<Colour>(code.colours, code.colours + code.count), c.code) << c.bands;
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
      EXPECT_EQ(SlotUsed(c.bands, slot), c.used[slot]) << c.bands << " bands, group " << slot;
    }
  }
}

struct EntryCase {
  const char* typed;
  std::size_t bandsBefore;
  Colour toleranceBefore;
  bool changed;
  std::size_t bandsAfter;
  std::vector<Colour> code;  // after, when changed
  const char* message;
};

TEST(ResistorEntry, TypedValuesAndMarkingsSetTheBands) {
  // clang-format off
  const EntryCase cases[] = {
      // Values keep the count and the tolerance.
      {"4.7k", 4, Gold, true, 4, {Yellow, Violet, Red, Gold}, "4 bands: yellow violet red gold"},
      {"4k7", 4, Gold, true, 4, {Yellow, Violet, Red, Gold}, "4 bands: yellow violet red gold"},
      {"4.7 k\xCE\xA9", 4, Silver, true, 4, {Yellow, Violet, Red, Silver},
       "4 bands: yellow violet red silver"},
      {" 4.7k ", 5, Brown, true, 5, {Yellow, Violet, Black, Brown, Brown},
       "5 bands: yellow violet black brown brown"},
      {"0.047", 4, Gold, true, 4, {Yellow, Violet, Pink, Gold}, "4 bands: yellow violet pink gold"},
      {"R47", 4, Gold, true, 4, {Yellow, Violet, Silver, Gold}, "4 bands: yellow violet silver gold"},
      // Plain numbers are values; 472 ohm needs a third digit.
      {"472", 4, Gold, true, 5, {Yellow, Violet, Red, Black, Gold},
       "5 bands: yellow violet red black gold. With 4 bands: cannot encode 472 ohm: it has 3 "
       "significant digits, the code shows only 2"},
      {"4701", 3, Gold, false, 3, {},
       "cannot encode 4.701 k ohm: it has 4 significant digits, the code shows only 3"},
      // EIA-96 says 1%, and a count with a tolerance band is chosen for it.
      {"01C", 4, Gold, true, 4, {Brown, Black, Orange, Brown},
       "SMD marking \"01C\" (EIA-96): Resistance: 10.0 k ohm, 1%. 4 bands: brown black orange brown"},
      {"01C", 3, Gold, true, 4, {Brown, Black, Orange, Brown},
       "SMD marking \"01C\" (EIA-96): Resistance: 10.0 k ohm, 1%. 4 bands: brown black orange "
       "brown. With 3 bands: cannot encode a 1% tolerance: three bands have no tolerance band and "
       "mean 20%"},
      // A typed tolerance is set.
      {"4K7J", 3, Silver, true, 4, {Yellow, Violet, Red, Gold},
       "4 bands: yellow violet red gold. With 3 bands: cannot encode a 5% tolerance: three bands "
       "have no tolerance band and mean 20%"},
      {"4.7k 1%", 5, Gold, true, 5, {Yellow, Violet, Black, Brown, Brown},
       "5 bands: yellow violet black brown brown"},
      {"472R", 4, Gold, true, 5, {Yellow, Violet, Red, Black, Gold},
       "5 bands: yellow violet red black gold. With 4 bands: cannot encode 472 ohm: it has 3 "
       "significant digits, the code shows only 2"},
      // The count changes to the smallest that shows the value, and says so.
      {"4.75k", 4, Gold, true, 5, {Yellow, Violet, Green, Brown, Gold},
       "5 bands: yellow violet green brown gold. With 4 bands: cannot encode 4.75 k ohm: it has 3 "
       "significant digits, the code shows only 2"},
      {"0", 4, Gold, true, 1, {Black},
       "1 band: black. With 4 bands: 0 ohm is marked by one black band, the zero-ohm link"},
      // What no count shows, and what is no value: the bands stay.
      {"4.751k", 4, Gold, false, 4, {},
       "cannot encode 4.751 k ohm: it has 4 significant digits, the code shows only 3"},
      {"1000G", 4, Gold, false, 4, {},
       "above 999 G ohm, the largest value of a colour code; write at most 999G"},
      {"4,7k", 4, Gold, false, 4, {},
       "a comma may be a decimal point or a thousands separator and is not guessed at; write 4.7k "
       "or 4k7"},
      {"-5", 4, Gold, false, 4, {}, "a resistance cannot be negative; write 5"},
      {"", 4, Gold, false, 4, {}, "no number; write e.g. 4700, 4.7k, 4k7 or 4.7 k ohm"},
  };
  // clang-format on
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << " from " << c.bandsBefore << " bands");
    Selection before;
    before.bands = c.bandsBefore;
    before.slots = {Brown, Black, Black, Red, c.toleranceBefore, Brown};
    const Entry entry = EnterValue(c.typed, 0, before, 4);
    EXPECT_EQ(entry.changed, c.changed);
    EXPECT_EQ(entry.message.View(), c.message);
    if (!c.changed) continue;
    EXPECT_EQ(entry.selection.bands, c.bandsAfter);
    const Code code = CodeOf(entry.selection);
    EXPECT_EQ(std::vector<Colour>(code.colours, code.colours + code.count), c.code);
  }
}

// The window's opening choice: four bands, 1.0 k ohm, 5%.
Selection Opening() {
  Selection selection;
  selection.bands = 4;
  selection.slots = {Brown, Black, Black, Red, Gold, Brown};
  return selection;
}

std::string ReadingAfter(const Entry& entry) {
  return std::string(LinesOf(CodeOf(entry.selection), Origin::Typed)[ReadingLine].View());
}

TEST(ResistorEntry, EveryWordOfTheSharedTableShowsWhatTheWindowMust) {
  for (const typed_words::TypedWord& row : typed_words::Words) {
    SCOPED_TRACE(std::string(row.word));
    const Entry entry = EnterValue(row.word, 0, Opening(), 4);
    if (row.windowReading.empty()) {
      EXPECT_FALSE(entry.changed);
      EXPECT_NE(entry.message.View().find(row.error), std::string_view::npos)
          << entry.message.View();
      continue;
    }
    ASSERT_TRUE(entry.changed) << entry.message.View();
    EXPECT_EQ(ReadingAfter(entry), row.windowReading);
    EXPECT_EQ(entry.otherMeaning.Empty(), row.otherReading.empty()) << entry.otherMeaning.View();
    if (row.otherReading.empty()) continue;
    const Entry other = EnterValue(row.word, 1, entry.selection, 4);
    ASSERT_TRUE(other.changed) << other.message.View();
    EXPECT_EQ(ReadingAfter(other), row.otherReading);
  }
}

TEST(ResistorEntry, TheOtherMeaningIsNamedAndTakenInstead) {
  const Entry value = EnterValue("4700", 0, Opening(), 4);
  EXPECT_EQ(value.meanings, 2u);
  EXPECT_EQ(value.otherMeaning.View(), "Also the SMD marking, four digits: Resistance: 470 ohm");
  const Entry marking = EnterValue("4700", 1, Opening(), 4);
  EXPECT_EQ(marking.meaning, 1u);
  EXPECT_EQ(marking.message.View(),
            "SMD marking \"4700\" (four digits): Resistance: 470 ohm. 4 bands: yellow violet "
            "brown gold");
  EXPECT_EQ(marking.otherMeaning.View(), "Also the value: Resistance: 4.7 k ohm");
  // A value no count shows still names the marking it also is.
  const Entry unshown = EnterValue("4701", 0, Opening(), 4);
  EXPECT_FALSE(unshown.changed);
  EXPECT_EQ(unshown.otherMeaning.View(),
            "Also the SMD marking, four digits: Resistance: 4.70 k ohm");
  EXPECT_TRUE(EnterValue("4701", 1, Opening(), 4).changed);
  // A meaning past the last is the first.
  EXPECT_EQ(EnterValue("47", 5, Opening(), 4).meaning, 0u);
}

TEST(ResistorEntry, AValueAfterTheZeroOhmBandReturnsToTheCountBefore) {
  Selection zero = Opening();
  zero.bands = 1;
  for (const std::size_t before : {std::size_t{3}, std::size_t{5}, std::size_t{6}}) {
    const Entry entry = EnterValue("4.7k", 0, zero, before);
    ASSERT_TRUE(entry.changed);
    EXPECT_EQ(entry.selection.bands, before);
  }
  // One that cannot show it: the smallest that can, as from any count.
  const Entry third = EnterValue("4.75k", 0, zero, 4);
  EXPECT_EQ(third.selection.bands, 5u);
  EXPECT_EQ(EnterValue("0", 0, zero, 4).selection.bands, 1u);
}

TEST(ResistorEntry, GroupsTheNewCountDoesNotUseKeepTheirColours) {
  Selection before;
  before.bands = 4;
  before.slots = {Brown, Black, Green, Red, Gold, Blue};
  const Entry entry = EnterValue("0", 0, before, 4);
  ASSERT_TRUE(entry.changed);
  EXPECT_EQ(entry.selection.slots, before.slots);
}

}  // namespace
