// The panel without a front-end: the lines shown for a code, written out
// by hand (values, ranges and series worked out from the colour table and
// the IEC 60063 series), the groups each band count uses, the bands a
// typed value or marking sets, and the session around them: the meanings
// of a word, the count before the zero-ohm band, the address both ways.
#include "panel/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "typed_words.h"

namespace {

using namespace panel;
using enum colour_code::Colour;

Code CodeOfColours(std::initializer_list<Colour> colours) {
  Code code;
  for (Colour colour : colours) code.colours[code.count++] = colour;
  return code;
}

// The lines as the resistor window shows them, one text per kind in this
// order, the misreadings together (CR LF between), an absent kind empty:
// reading, range, series, warning, misreadings, other end, markings.
std::vector<std::string> Lines(const ShownLines& lines) {
  static constexpr LineKind Order[] = {LineKind::Reading, LineKind::Range,      LineKind::Series,
                                       LineKind::Warning, LineKind::Misreading, LineKind::OtherEnd,
                                       LineKind::Markings};
  std::vector<std::string> texts(std::size(Order));
  for (const ShownLine& line : lines.All()) {
    const std::size_t at = static_cast<std::size_t>(
        std::find(std::begin(Order), std::end(Order), line.kind) - std::begin(Order));
    if (at == std::size(Order)) {
      texts[0] = "fault: " + std::string(line.text.View());
      continue;
    }
    if (!texts[at].empty()) texts[at] += "\r\n";
    texts[at] += line.text.View();
  }
  return texts;
}

struct LinesCase {
  std::initializer_list<Colour> code;
  std::vector<std::string> lines;  // as Lines() gives them
};

TEST(PanelLines, ShownForCodesOfEveryCount) {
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

TEST(PanelLines, ATypedValueIsNotStandardButNoColourWasMisread) {
  const Code code = CodeOfColours({Red, Brown, Red, Gold});  // 2.1 k ohm
  const std::vector<std::string> clicked = Lines(LinesOf(code, Origin::Colours));
  const std::vector<std::string> typed = Lines(LinesOf(code, Origin::Typed));
  EXPECT_NE(clicked[3].find("a colour may be misread"), std::string::npos);
  EXPECT_FALSE(clicked[4].empty());
  EXPECT_EQ(typed[3],
            "Not a standard value of E24, the series of a 5% tolerance: the nearest are 2 k ohm "
            "and 2.2 k ohm");
  EXPECT_TRUE(typed[4].empty());
}

TEST(PanelLines, ClipboardHoldsTheColoursAndTheShownLinesEachEndedByCrLf) {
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
TEST(PanelLines, TheLongestLinesFit) {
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
      for (const ShownLine& line : lines.All()) longest = std::max(longest, line.text.Size());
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

TEST(PanelSelection, EachCountUsesItsGroupsInBandOrder) {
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

// A panel showing `bands` bands of the opening colours with the tolerance
// `tolerance`, chosen as a person chooses them.
Panel PanelAt(std::size_t bands, Colour tolerance = Gold) {
  Panel panel;
  EXPECT_TRUE(panel.ChooseColour(ToleranceSlot, tolerance));
  EXPECT_TRUE(panel.ChooseCount(bands));
  return panel;
}

std::vector<Colour> ColoursShown(const Panel& panel) {
  const Code code = panel.CurrentCode();
  return {code.colours, code.colours + code.count};
}

std::string ReadingShown(const Panel& panel) {
  return std::string(panel.Lines().All()[0].text.View());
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

TEST(PanelEntry, TypedValuesAndMarkingsSetTheBands) {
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
    Panel panel = PanelAt(c.bandsBefore, c.toleranceBefore);
    const Code before = panel.CurrentCode();
    panel.Enter(c.typed);
    EXPECT_EQ(panel.Message().View(), c.message);
    EXPECT_EQ(panel.Shown().has_value(), c.changed);
    EXPECT_EQ(panel.CodeOrigin(), c.changed ? Origin::Typed : Origin::Colours);
    EXPECT_EQ(panel.Chosen().bands, c.bandsAfter);
    EXPECT_EQ(
        ColoursShown(panel),
        c.changed ? c.code : std::vector<Colour>(before.colours, before.colours + before.count));
  }
}

TEST(PanelEntry, EveryWordOfTheSharedTableShowsWhatTheWindowMust) {
  for (const typed_words::TypedWord& row : typed_words::Words) {
    SCOPED_TRACE(std::string(row.word));
    Panel panel;
    panel.Enter(row.word);
    if (row.windowReading.empty()) {
      EXPECT_FALSE(panel.Shown());
      EXPECT_NE(panel.Message().View().find(row.error), std::string_view::npos)
          << panel.Message().View();
      EXPECT_EQ(ReadingShown(panel), "Resistance: 1.0 k ohm, 5%");
      continue;
    }
    ASSERT_TRUE(panel.Shown()) << panel.Message().View();
    EXPECT_EQ(ReadingShown(panel), row.windowReading);
    EXPECT_EQ(panel.OtherMeaningLine().Empty(), row.otherReading.empty())
        << panel.OtherMeaningLine().View();
    EXPECT_EQ(panel.Meanings().empty(), row.otherReading.empty());
    if (row.otherReading.empty()) continue;
    ASSERT_TRUE(panel.NextMeaning());
    ASSERT_EQ(panel.Shown(), 1u) << panel.Message().View();
    EXPECT_EQ(ReadingShown(panel), row.otherReading);
  }
}

TEST(PanelEntry, TheOtherMeaningIsNamedAndTakenInstead) {
  Panel panel;
  panel.Enter("4700");
  EXPECT_EQ(panel.Meanings().size(), 2u);
  EXPECT_EQ(panel.Shown(), 0u);
  EXPECT_EQ(panel.Entered(), "4700");
  EXPECT_EQ(panel.OtherMeaningLine().View(),
            "Also the SMD marking, four digits: Resistance: 470 ohm");
  ASSERT_TRUE(panel.TakeMeaning(1));
  EXPECT_EQ(panel.Shown(), 1u);
  EXPECT_EQ(panel.Message().View(),
            "SMD marking \"4700\" (four digits): Resistance: 470 ohm. 4 bands: yellow violet "
            "brown gold");
  EXPECT_EQ(panel.OtherMeaningLine().View(), "Also the value: Resistance: 4.7 k ohm");
  // Round to the first.
  ASSERT_TRUE(panel.NextMeaning());
  EXPECT_EQ(panel.Shown(), 0u);
  EXPECT_FALSE(panel.TakeMeaning(2));
  EXPECT_EQ(panel.Shown(), 0u);

  // A value no count shows still names the marking it also is, taken next.
  Panel unshown;
  unshown.Enter("4701");
  EXPECT_FALSE(unshown.Shown());
  EXPECT_EQ(unshown.OtherMeaningLine().View(),
            "Also the SMD marking, four digits: Resistance: 4.70 k ohm");
  ASSERT_TRUE(unshown.NextMeaning());
  EXPECT_EQ(unshown.Shown(), 1u);

  // One meaning is none to choose among.
  Panel single;
  single.Enter("47");
  EXPECT_TRUE(single.Meanings().empty());
  EXPECT_FALSE(single.NextMeaning());
  EXPECT_TRUE(single.OtherMeaningLine().Empty());
}

// The word belongs to the bands it set: a click makes them a part's again,
// and an edited word no longer offers the meanings of the word entered.
TEST(PanelEntry, AClickOrAnEditEndsTheWord) {
  Panel panel;
  panel.Enter("4700");
  EXPECT_EQ(panel.Source(), "4700");
  ASSERT_TRUE(panel.ChooseColour(FirstDigit, Red));
  EXPECT_EQ(panel.Source(), "");
  EXPECT_EQ(panel.CodeOrigin(), Origin::Colours);
  EXPECT_TRUE(panel.Meanings().empty());
  EXPECT_TRUE(panel.Message().Empty());
  EXPECT_EQ(ColoursShown(panel), (std::vector<Colour>{Red, Violet, Red, Gold}));

  panel.Enter("4700");
  panel.WordEdited();
  EXPECT_TRUE(panel.OtherMeaningLine().Empty());
  EXPECT_FALSE(panel.NextMeaning());
  EXPECT_EQ(panel.Source(), "4700");  // the bands still show it
}

TEST(PanelEntry, AValueAfterTheZeroOhmBandReturnsToTheCountBefore) {
  for (const std::size_t before : {std::size_t{3}, std::size_t{5}, std::size_t{6}}) {
    Panel panel = PanelAt(before);
    ASSERT_TRUE(panel.ChooseCount(1));
    EXPECT_EQ(panel.CountBefore(), before);
    panel.Enter("4.7k");
    EXPECT_EQ(panel.Chosen().bands, before);
  }
  // One that cannot show it: the smallest that can, as from any count.
  Panel third = PanelAt(4);
  third.ChooseCount(1);
  third.Enter("4.75k");
  EXPECT_EQ(third.Chosen().bands, 5u);
  third.Enter("0");
  EXPECT_EQ(third.Chosen().bands, 1u);
  EXPECT_EQ(third.CountBefore(), 5u);
}

TEST(PanelEntry, GroupsTheNewCountDoesNotUseKeepTheirColours) {
  Panel panel;
  ASSERT_TRUE(panel.ChooseColour(ThirdDigit, Green));
  ASSERT_TRUE(panel.ChooseColour(CoefficientSlot, Blue));
  const Selection before = panel.Chosen();
  panel.Enter("0");
  EXPECT_EQ(panel.Chosen().bands, 1u);
  EXPECT_EQ(panel.Chosen().slots, before.slots);
}

TEST(PanelChoice, OnlyOfferedCountsAndColoursAreChosen) {
  Panel panel;
  EXPECT_FALSE(panel.ChooseCount(2));
  EXPECT_FALSE(panel.ChooseCount(7));
  EXPECT_FALSE(panel.ChooseColour(FirstDigit, Gold));
  EXPECT_FALSE(panel.ChooseColour(ToleranceSlot, Black));
  EXPECT_FALSE(panel.ChooseColour(SlotCount, Red));
  EXPECT_EQ(panel.Chosen(), Opening);
  // A group the count does not use keeps the colour for later.
  ASSERT_TRUE(panel.ChooseColour(CoefficientSlot, Red));
  EXPECT_FALSE(panel.Used(CoefficientSlot));
  EXPECT_EQ(ReadingShown(panel), "Resistance: 1.0 k ohm, 5%");
  ASSERT_TRUE(panel.ChooseCount(6));
  EXPECT_EQ(ColoursShown(panel), (std::vector<Colour>{Brown, Black, Black, Red, Gold, Red}));
}

TEST(PanelNames, GroupsAndCounts) {
  const std::string_view slots[] = {"first digit", "second digit", "third digit",
                                    "multiplier",  "tolerance",    "temperature coefficient"};
  for (std::size_t slot = 0; slot < SlotCount; ++slot) EXPECT_EQ(SlotName(slot), slots[slot]);
  const std::string_view counts[] = {"3 bands", "4 bands", "5 bands", "6 bands", "Zero-ohm"};
  for (std::size_t i = 0; i < BandCountChoices; ++i) EXPECT_EQ(CountName(BandCounts[i]), counts[i]);
}

// ---- The address ------------------------------------------------------------------

TEST(PanelAddress, WrittenForWhatIsShown) {
  Panel panel;
  EXPECT_EQ(panel.Address().View(), "4/brown-black-red-gold");
  panel.Enter("4k7 1%");
  EXPECT_EQ(panel.Address().View(), "4/yellow-violet-red-brown/4k7 1%");
  panel.ChooseCount(1);
  EXPECT_EQ(panel.Address().View(), "1/black");
}

struct OpenCase {
  const char* address;
  bool opens;
  const char* reading;
  const char* source;         // the word the bands show
  std::vector<bool> offered;  // the meanings offered, the shown one true
  const char* message;
};

TEST(PanelAddress, OpenedAsTheCodeAndTheWordItCarries) {
  // clang-format off
  const OpenCase cases[] = {
      {"4/yellow-violet-red-gold", true, "Resistance: 4.7 k ohm, 5%", "", {}, ""},
      {"4/YE-VT-RD-GD", true, "Resistance: 4.7 k ohm, 5%", "", {}, ""},
      {"1/black", true, "Resistance: 0 ohm", "", {}, ""},
      {"3/yellow-violet-orange", true, "Resistance: 47 k ohm, 20%", "", {}, ""},
      {"", true, "Resistance: 1.0 k ohm, 5%", "", {}, ""},
      // The word's meaning that the code shows is the one shown.
      {"4/yellow-violet-red-gold/4700", true, "Resistance: 4.7 k ohm, 5%", "4700", {true, false}, ""},
      {"4/yellow-violet-brown-gold/4700", true, "Resistance: 470 ohm, 5%", "4700", {false, true}, ""},
      // The code is the link's; the word is offered, no meaning taken.
      {"4/brown-black-red-gold/4700", true, "Resistance: 1.0 k ohm, 5%", "", {false, false}, ""},
      {"4/yellow-violet-red-gold/4k7", true, "Resistance: 4.7 k ohm, 5%", "4k7", {}, ""},
      {"4/yellow-violet-red-gold/4,7k", true, "Resistance: 4.7 k ohm, 5%", "", {},
       "a comma may be a decimal point or a thousands separator and is not guessed at; write 4.7k "
       "or 4k7"},
      // What names no code: the opening code, and why.
      {"4/gold-red-violet-yellow", false, "Resistance: 1.0 k ohm, 5%", "", {},
       "The link \"4/gold-red-violet-yellow\" shows no code: band 1 of 4 (first digit): gold is "
       "not offered; choose black, brown, red, orange, yellow, green, blue, violet, grey, white; "
       "here is the opening code."},
      {"4/yellow-voilet-red-gold", false, "Resistance: 1.0 k ohm, 5%", "", {},
       "The link \"4/yellow-voilet-red-gold\" shows no code: band 2 of 4 (second digit): unknown "
       "colour \"voilet\"; did you mean violet?; here is the opening code."},
      {"5/yellow-violet-red-gold", false, "Resistance: 1.0 k ohm, 5%", "", {},
       "The link \"5/yellow-violet-red-gold\" shows no code: it names \"5\" bands but gives 4; "
       "here is the opening code."},
      {"7/red-red-red-red-red-red-red", false, "Resistance: 1.0 k ohm, 5%", "", {},
       "The link \"7/red-red-red-red-red-red-red\" shows no code: expected the colours of 3 to 6 "
       "bands: 3 (two digits, multiplier), 4 (two digits, multiplier, tolerance), 5 (three "
       "digits, multiplier, tolerance) or 6 (three digits, multiplier, tolerance, temperature "
       "coefficient), or the one black band of a zero-ohm link; got 7; here is the opening code."},
      {"javascript:alert(1)", false, "Resistance: 1.0 k ohm, 5%", "", {},
       "The link \"javascript:alert(1)\" shows no code: it is not a band count, a slash and "
       "colours; here is the opening code."},
  };
  // clang-format on
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.address);
    Panel panel;
    panel.Enter("4K7J");  // what came before goes
    panel.ChooseCount(6);
    EXPECT_EQ(panel.Open(c.address), c.opens);
    EXPECT_EQ(ReadingShown(panel), c.reading);
    EXPECT_EQ(panel.Source(), c.source);
    std::vector<bool> offered;
    for (std::size_t i = 0; i < panel.Meanings().size(); ++i) offered.push_back(panel.Shown() == i);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(panel.Message().View(), c.message);
    // The word the address carries, read or not, for the value box.
    const std::string_view address = c.address;
    const std::size_t second = address.find('/', address.find('/') + 1);
    EXPECT_EQ(panel.Entered(),
              c.opens && second != std::string_view::npos ? address.substr(second + 1) : "");
  }
}

TEST(PanelAddress, WhatIsShownOpensAsItself) {
  Panel panel;
  panel.ChooseCount(6);
  panel.ChooseColour(CoefficientSlot, Red);
  panel.Enter("33k 0.5%");
  Panel opened;
  ASSERT_TRUE(opened.Open(panel.Address().View()));
  EXPECT_EQ(opened.Address(), panel.Address());
  EXPECT_EQ(ColoursShown(opened), ColoursShown(panel));
  EXPECT_EQ(opened.Lines().All()[3].text, panel.Lines().All()[3].text);
  // A hostile or endless link names no code and changes nothing else.
  std::string endless;
  for (int i = 0; i < 3000; ++i) endless += "4/red-";
  EXPECT_FALSE(opened.Open(endless));
  EXPECT_EQ(opened.Chosen(), Opening);
  EXPECT_TRUE(opened.Message().Complete());
}

}  // namespace
