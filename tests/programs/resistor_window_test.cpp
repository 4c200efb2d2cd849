// End-to-end tests of resistor. Each test starts the real program and works
// its window from this process: it reads the controls and their lines, clicks
// options, types values, copies, walks the keyboard, looks at the drawing on
// the screen and measures the layout.
//
// Usage: resistor_window_test <path of resistor.exe> [<DPI of the display>] [gtest flags]
// With a DPI given, the test first checks that the display has it (the
// 144-DPI run sets it in the Wine prefix before it starts).

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/wording.h"
#include "dialog_test.h"
#include "resistor_window.h"
#include "typed_words.h"
#include "window_driver.h"

namespace {

std::string programPath;
int expectedDpi = 0;

// The window's identifiers: the band groups are a frame and its options
// numbered on from it.
using namespace resistor_ids;
constexpr int LineIds[] = {ReadingText, RangeText,    SeriesText,  WarningText,
                           MisreadText, OtherEndText, MarkingsText};
constexpr int ThreeBands = CountGroup + 1, FourBands = CountGroup + 2, FiveBands = CountGroup + 3,
              SixBands = CountGroup + 4, ZeroOhm = CountGroup + 5;

using enum colour_code::Colour;
using colour_code::Colour;

// What each group offers, top to bottom, as the options read (each text
// ends in a blank, not written here): the colour and what it means in the
// role, from IEC 60062; the tolerances narrowest first. × and ± in UTF-8.
#define TIMES " \xC3\x97"
#define PLUS_MINUS " \xC2\xB1"
const std::vector<std::string> DigitNames = {"Black 0",  "Brown 1", "Red 2",  "Orange 3",
                                             "Yellow 4", "Green 5", "Blue 6", "Violet 7",
                                             "Grey 8",   "White 9"};
const std::vector<std::string> MultiplierNames = {
    "Black" TIMES "1",    "Brown" TIMES "10",   "Red" TIMES "100",     "Orange" TIMES "1k",
    "Yellow" TIMES "10k", "Green" TIMES "100k", "Blue" TIMES "1M",     "Violet" TIMES "10M",
    "Grey" TIMES "100M",  "White" TIMES "1G",   "Silver" TIMES "0.01", "Gold" TIMES "0.1",
    "Pink" TIMES "0.001"};
const std::vector<std::string> ToleranceNames = {
    "Grey" PLUS_MINUS "0.01%",  "Yellow" PLUS_MINUS "0.02%", "Orange" PLUS_MINUS "0.05%",
    "Violet" PLUS_MINUS "0.1%", "Blue" PLUS_MINUS "0.25%",   "Green" PLUS_MINUS "0.5%",
    "Brown" PLUS_MINUS "1%",    "Red" PLUS_MINUS "2%",       "Gold" PLUS_MINUS "5%",
    "Silver" PLUS_MINUS "10%",  "None" PLUS_MINUS "20%"};
const std::vector<std::string> CoefficientNames = {
    "Black 250 ppm/K", "Brown 100 ppm/K", "Red 50 ppm/K",   "Orange 15 ppm/K", "Yellow 25 ppm/K",
    "Green 20 ppm/K",  "Blue 10 ppm/K",   "Violet 5 ppm/K", "Grey 1 ppm/K"};
#undef TIMES
#undef PLUS_MINUS

struct Group {
  int frame;
  const char* title;
  const std::vector<std::string>* names;
  colour_code::Role role;
};
const Group Groups[] = {
    {FirstDigitGroup, "&1st digit", &DigitNames, colour_code::Role::Digit},
    {SecondDigitGroup, "&2nd digit", &DigitNames, colour_code::Role::Digit},
    {ThirdDigitGroup, "&3rd digit", &DigitNames, colour_code::Role::Digit},
    {MultiplierGroup, "&Multiplier", &MultiplierNames, colour_code::Role::Multiplier},
    {ToleranceGroup, "&Tolerance", &ToleranceNames, colour_code::Role::Tolerance},
    {CoefficientGroup, "Temp. co&eff.", &CoefficientNames, colour_code::Role::Coefficient},
};

// The colour's name in an option's text: its first word.
std::string NameIn(const std::string& text) { return text.substr(0, text.find(' ')); }

// The option of `group` whose colour is `name` ("Brown").
int OptionOf(int frame, const std::string& name) {
  for (const Group& group : Groups) {
    if (group.frame != frame) continue;
    for (std::size_t i = 0; i < group.names->size(); ++i) {
      if (NameIn((*group.names)[i]) == name) return frame + 1 + static_cast<int>(i);
    }
  }
  ADD_FAILURE() << "no option " << name << " in group " << frame;
  return 0;
}

Colour ColourNamed(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return *colour_code::ColourFromName(lower);
}

// Every option of every group, with its colour.
struct Option {
  int identifier;
  Colour colour;
  std::string text;
};
std::vector<Option> AllOptions() {
  std::vector<Option> options;
  for (const Group& group : Groups) {
    for (std::size_t i = 0; i < group.names->size(); ++i) {
      options.push_back({group.frame + 1 + static_cast<int>(i),
                         ColourNamed(NameIn((*group.names)[i])), (*group.names)[i]});
    }
  }
  return options;
}

std::string Utf8(const wchar_t* text) {
  char bytes[4096] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
  return bytes;
}

std::wstring Wide(const std::string& utf8) {
  wchar_t text[1024] = {};
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text, 1024);
  return text;
}

// A control's text as the program holds it, in UTF-8 (WM_GETTEXT crosses
// the process boundary; GetWindowText would not ask the control).
std::string TextOf(HWND control) {
  wchar_t text[2048] = {};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text), SMTO_BLOCK,
                      StepDeadlineMs, &ignored);
  return Utf8(text);
}

std::string ClipboardText() {
  std::string text;
  for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt) Sleep(20);
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = Utf8(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void EmptyTheClipboard() {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
}

class ResistorWindow : public DialogTest {
 protected:
  void SetUp() override { Open(programPath, "Resistor colour code"); }

  void Click(int identifier) { SendMessageA(Control(identifier), BM_CLICK, 0, 0); }
  bool Checked(int identifier) const {
    return SendMessageA(Control(identifier), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int identifier : LineIds) lines.push_back(TextOf(Control(identifier)));
    return lines;
  }

  // Clicks the count, then each band's colour in its group.
  void ChooseCode(int count, const std::vector<std::pair<int, std::string>>& bands) {
    Click(count);
    for (const auto& [frame, name] : bands) Click(OptionOf(frame, name));
  }

  // The band colours the window shows checked, in band order, for its count.
  colour_code::Code CheckedCode() const {
    std::vector<int> frames;
    if (Checked(ZeroOhm)) return colour_code::Code::Of(std::vector<Colour>{Black});
    frames = {FirstDigitGroup, SecondDigitGroup};
    if (Checked(FiveBands) || Checked(SixBands)) frames.push_back(ThirdDigitGroup);
    frames.push_back(MultiplierGroup);
    if (!Checked(ThreeBands)) frames.push_back(ToleranceGroup);
    if (Checked(SixBands)) frames.push_back(CoefficientGroup);
    std::vector<Colour> colours;
    for (int frame : frames) {
      for (const Group& group : Groups) {
        if (group.frame != frame) continue;
        for (std::size_t i = 0; i < group.names->size(); ++i) {
          if (Checked(frame + 1 + static_cast<int>(i)))
            colours.push_back(ColourNamed(NameIn((*group.names)[i])));
        }
      }
    }
    return colour_code::Code::Of(colours);
  }

  // Types `text` into the value box and presses Apply.
  void Enter(const std::string& text) {
    const std::wstring wide = Wide(text);
    SendMessageW(Control(ValueBox), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    Click(ApplyButton);
  }

  // Every group, used or not, shows exactly one option checked: the
  // colour named in `held` for it, by group.
  void ExpectOneCheckedInEachGroup(const std::vector<std::string>& held) const {
    for (std::size_t g = 0; g < std::size(Groups); ++g) {
      const Group& group = Groups[g];
      std::vector<std::string> checked;
      for (std::size_t i = 0; i < group.names->size(); ++i) {
        if (Checked(group.frame + 1 + static_cast<int>(i)))
          checked.push_back(NameIn((*group.names)[i]));
      }
      EXPECT_EQ(checked, std::vector<std::string>{held[g]}) << group.title;
    }
  }

  void ExpectFocusOn(int identifier) {
    EXPECT_TRUE(WaitForFocusOn(Control(identifier)))
        << "focus is on " << GetDlgCtrlID(FocusedControl(dialog_)) << ", not on " << identifier;
  }
};

// ---- what the window holds ------------------------------------------------------

TEST_F(ResistorWindow, CountAndGroupsOfferExactlyTheirRolesColours) {
  EXPECT_EQ(TextOf(dialog_), "Resistor colour code");
  EXPECT_EQ(TextOf(Control(CountGroup)), "&Bands");
  const char* counts[] = {"3 bands", "4 bands", "5 bands", "6 bands", "Zero-ohm"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextOf(Control(CountGroup + 1 + i)), counts[i]);
  for (const Group& group : Groups) {
    SCOPED_TRACE(group.title);
    EXPECT_EQ(TextOf(Control(group.frame)), group.title);
    const std::size_t count = group.names->size();
    for (std::size_t i = 0; i < count; ++i) {
      HWND option = Control(group.frame + 1 + static_cast<int>(i));
      ASSERT_NE(option, nullptr);
      EXPECT_EQ(TextOf(option), (*group.names)[i] + " ");
      EXPECT_EQ(GetWindowLongPtrA(option, GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    }
    // No option past the last.
    EXPECT_EQ(Control(group.frame + 1 + static_cast<int>(count)), nullptr);
    // The colours of the library's role, in its order.
    std::vector<Colour> shown, role;
    for (const std::string& name : *group.names) shown.push_back(ColourNamed(NameIn(name)));
    for (Colour colour : colour_code::RoleColours(group.role)) role.push_back(colour);
    EXPECT_EQ(shown, role);
  }
  EXPECT_EQ(ClassName(Control(Picture)), "Static");
  EXPECT_EQ(GetWindowLongPtrA(Control(Picture), GWL_STYLE) & SS_TYPEMASK, SS_OWNERDRAW);
  EXPECT_EQ(ClassName(Control(ValueBox)), "Edit");
  for (int identifier : LineIds) EXPECT_EQ(ClassName(Control(identifier)), "Static");
  EXPECT_EQ(TextOf(Control(CopyButton)), "&Copy");
  EXPECT_EQ(TextOf(Control(IDCANCEL)), "C&lose");
}

TEST_F(ResistorWindow, OpensWithFourBandsAndTheirLines) {
  EXPECT_TRUE(Checked(FourBands));
  EXPECT_TRUE(Checked(OptionOf(FirstDigitGroup, "Brown")));
  EXPECT_TRUE(Checked(OptionOf(SecondDigitGroup, "Black")));
  EXPECT_TRUE(Checked(OptionOf(MultiplierGroup, "Red")));
  EXPECT_TRUE(Checked(OptionOf(ToleranceGroup, "Gold")));
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "Resistance: 1.0 k ohm, 5%", "Range: 0.95 k ohm to 1.05 k ohm",
                         "Series: E3 E6 E12 E24 E48 E96 E192", "", "", "", "SMD: 102, 1001, 01B"}));
}

// ---- the lines --------------------------------------------------------------------

struct CodeLines {
  int count;
  std::vector<std::pair<int, std::string>> bands;
  std::vector<std::string> lines;
};

TEST_F(ResistorWindow, LinesOfCodesClickedMatchTheHandWrittenTable) {
  const CodeLines cases[] = {
      {ThreeBands,
       {{FirstDigitGroup, "Yellow"}, {SecondDigitGroup, "Violet"}, {MultiplierGroup, "Orange"}},
       {"Resistance: 47 k ohm, 20%", "Range: 37.6 k ohm to 56.4 k ohm",
        "Series: E3 E6 E12 E24 E192", "", "",
        "From the other end: Resistance: 370 k ohm, 20%; Series: E192", "SMD: 473, 4702"}},
      {FourBands,
       {{FirstDigitGroup, "Yellow"},
        {SecondDigitGroup, "Blue"},
        {MultiplierGroup, "Red"},
        {ToleranceGroup, "Gold"}},
       {"Resistance: 4.6 k ohm, 5%", "Range: 4.37 k ohm to 4.83 k ohm", "Series: none",
        "Not in E24, the series of a 5% tolerance: the nearest standard values are 4.3 k ohm and "
        "4.7 k ohm; a colour may be misread",
        // The likely misreadings: one digit band swapped for a colour
        // commonly taken for it, nearest value first.
        "Perhaps misread: yellow violet red gold, 4.7 k ohm, 5% (band 2 violet seen as blue: "
        "poor light or faded paint)\r\n"
        "Perhaps misread: orange blue red gold, 3.6 k ohm, 5% (band 1 orange seen as yellow: "
        "poor light or faded paint)",
        "", "SMD: 462, 4601"}},
      {FourBands,
       {{FirstDigitGroup, "Yellow"},
        {SecondDigitGroup, "Violet"},
        {MultiplierGroup, "Pink"},
        {ToleranceGroup, "Gold"}},
       {"Resistance: 0.047 ohm, 5%", "Range: 0.04465 ohm to 0.04935 ohm",
        "Series: E3 E6 E12 E24 E192", "", "", "", "SMD: R047"}},
      {FiveBands,
       {{FirstDigitGroup, "Brown"},
        {SecondDigitGroup, "Black"},
        {ThirdDigitGroup, "Black"},
        {MultiplierGroup, "Brown"},
        {ToleranceGroup, "Red"}},
       {"Resistance: 1.00 k ohm, 2%", "Range: 0.98 k ohm to 1.02 k ohm",
        "Series: E3 E6 E12 E24 E48 E96 E192", "", "",
        "From the other end: Resistance: 210 ohm, 1%; Series: E96 E192", "SMD: 102, 1001, 01B"}},
      {SixBands,
       {{FirstDigitGroup, "Orange"},
        {SecondDigitGroup, "Orange"},
        {ThirdDigitGroup, "Black"},
        {MultiplierGroup, "Brown"},
        {ToleranceGroup, "Blue"},
        {CoefficientGroup, "Red"}},
       {"Resistance: 3.30 k ohm, 0.25%, 50 ppm/K", "Range: 3.29175 k ohm to 3.30825 k ohm",
        // E24 values are made at 0.25% too: no warning.
        "Series: E6 E12 E24", "", "",
        "From the other end: Resistance: 261 ohm, 0.05%, 15 ppm/K; Series: E48 E96 E192",
        "SMD: 332, 3301"}},
      {ZeroOhm, {}, {"Resistance: 0 ohm", "", "", "", "", "", "SMD: 0R, 000"}},
  };
  for (const CodeLines& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    ChooseCode(c.count, c.bands);
    EXPECT_EQ(Lines(), c.lines);
  }
}

// Every colour in every role it has: clicked in six bands, where every
// group is in use, the reading line is the library's for the code shown.
TEST_F(ResistorWindow, EveryColourInEveryRoleReadsAsTheLibraryReadsIt) {
  Click(SixBands);
  for (const Group& group : Groups) {
    for (std::size_t i = 0; i < group.names->size(); ++i) {
      const int option = group.frame + 1 + static_cast<int>(i);
      SCOPED_TRACE(std::string(group.title) + ": " + (*group.names)[i]);
      Click(option);
      ASSERT_TRUE(Checked(option));
      const colour_code::Code code = CheckedCode();
      const colour_code::ReadOutcome reading = colour_code::ReadCode(code.Bands());
      ASSERT_TRUE(reading.Ok());
      EXPECT_EQ(TextOf(Control(LineIds[0])), colour_code::ReadingLine(*reading).View());
      EXPECT_EQ(TextOf(Control(MarkingsText)),
                colour_code::MarkingsLine(colour_code::MarkingsOf(reading->Value())).View());
    }
  }
}

// ---- the band count ----------------------------------------------------------------

TEST_F(ResistorWindow, TheCountEnablesExactlyTheGroupsItUses) {
  struct Case {
    int count;
    bool used[6];  // 1st, 2nd, 3rd digit, multiplier, tolerance, coefficient
  };
  const Case cases[] = {
      {SixBands, {true, true, true, true, true, true}},
      {ThreeBands, {true, true, false, true, false, false}},
      {FiveBands, {true, true, true, true, true, false}},
      {ZeroOhm, {false, false, false, false, false, false}},
      {FourBands, {true, true, false, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Click(c.count);
    for (int g = 0; g < 6; ++g) {
      const Group& group = Groups[g];
      EXPECT_EQ(IsWindowEnabled(Control(group.frame)) != FALSE, c.used[g]) << group.title;
      for (std::size_t i = 0; i < group.names->size(); ++i) {
        EXPECT_EQ(IsWindowEnabled(Control(group.frame + 1 + static_cast<int>(i))) != FALSE,
                  c.used[g])
            << group.title << " " << (*group.names)[i];
      }
    }
  }
}

// A BM_CLICK sent to a disabled option, as accessibility and test tools
// send it, changes nothing: not the lines, not the checks; and when its
// group is enabled again it shows the option chosen before.
TEST_F(ResistorWindow, ClicksOnDisabledOptionsChangeNothing) {
  // Four bands: the third digit and the coefficient are disabled.
  const std::vector<std::string> opening = Lines();
  for (int frame : {ThirdDigitGroup, CoefficientGroup}) {
    for (const Group& group : Groups) {
      if (group.frame != frame) continue;
      for (std::size_t i = 0; i < group.names->size(); ++i) {
        SCOPED_TRACE((*group.names)[i]);
        const int option = frame + 1 + static_cast<int>(i);
        ASSERT_FALSE(IsWindowEnabled(Control(option)));
        Click(option);
        EXPECT_EQ(Lines(), opening);
        ExpectOneCheckedInEachGroup({"Brown", "Black", "Black", "Red", "Gold", "Brown"});
      }
    }
  }
  // The zero-ohm band: every group disabled; clicks on each change nothing.
  Click(ZeroOhm);
  const std::vector<std::string> zero = Lines();
  EXPECT_EQ(zero[0], "Resistance: 0 ohm");
  for (const Option& option : AllOptions()) {
    SCOPED_TRACE(option.text);
    Click(option.identifier);
    EXPECT_EQ(Lines(), zero);
    EXPECT_TRUE(Checked(ZeroOhm));
  }
  ExpectOneCheckedInEachGroup({"Brown", "Black", "Black", "Red", "Gold", "Brown"});
  // Six bands: each group enabled with its chosen option checked, and the
  // lines of that code.
  Click(SixBands);
  ExpectOneCheckedInEachGroup({"Brown", "Black", "Black", "Red", "Gold", "Brown"});
  EXPECT_EQ(TextOf(Control(LineIds[0])), "Resistance: 10.0 k ohm, 5%, 100 ppm/K");
}

// After every change of the count, with clicks on enabled and disabled
// options between, each group shows exactly one option checked: the one
// last clicked while the group was enabled.
TEST_F(ResistorWindow, EachGroupShowsOneCheckedOptionAfterEveryCount) {
  struct Step {
    int count;
    std::vector<std::pair<int, std::string>> clicks;  // enabled or not
    std::vector<std::string> held;                    // by group
  };
  const Step steps[] = {
      {ThreeBands,
       {{FirstDigitGroup, "Yellow"}, {ToleranceGroup, "Silver"}, {ThirdDigitGroup, "White"}},
       {"Yellow", "Black", "Black", "Red", "Gold", "Brown"}},
      {FiveBands,
       {{ThirdDigitGroup, "Green"}, {CoefficientGroup, "Blue"}, {ToleranceGroup, "Violet"}},
       {"Yellow", "Black", "Green", "Red", "Violet", "Brown"}},
      {ZeroOhm,
       {{FirstDigitGroup, "Red"}, {MultiplierGroup, "Pink"}, {ToleranceGroup, "None"}},
       {"Yellow", "Black", "Green", "Red", "Violet", "Brown"}},
      {SixBands,
       {{CoefficientGroup, "Grey"}, {MultiplierGroup, "Pink"}},
       {"Yellow", "Black", "Green", "Pink", "Violet", "Grey"}},
      {FourBands,
       {{ThirdDigitGroup, "Blue"}, {CoefficientGroup, "Black"}, {ToleranceGroup, "None"}},
       {"Yellow", "Black", "Green", "Pink", "None", "Grey"}},
      {ThreeBands, {}, {"Yellow", "Black", "Green", "Pink", "None", "Grey"}},
      {SixBands, {}, {"Yellow", "Black", "Green", "Pink", "None", "Grey"}},
  };
  std::vector<std::string> held = {"Brown", "Black", "Black", "Red", "Gold", "Brown"};
  int number = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("step " + std::to_string(++number));
    Click(step.count);
    ExpectOneCheckedInEachGroup(held);
    for (const auto& [frame, name] : step.clicks) Click(OptionOf(frame, name));
    held = step.held;
    ExpectOneCheckedInEachGroup(held);
  }
  // Six bands of what the window holds: yellow black green pink none grey.
  EXPECT_EQ(TextOf(Control(LineIds[0])), "Resistance: 0.405 ohm, 20%, 1 ppm/K");
}

// ---- typed values and markings -------------------------------------------------------

struct Typed {
  const char* text;
  int count;                         // the count checked afterwards
  std::vector<std::string> checked;  // colours checked in the used groups, in band order
  const char* status;
};

TEST_F(ResistorWindow, TypedValuesAndMarkingsSetTheBandsOrSayWhyNot) {
  const Typed cases[] = {
      {"4.7k", FourBands, {"Yellow", "Violet", "Red", "Gold"}, "4 bands: yellow violet red gold"},
      {"4.7 k\xCE\xA9",
       FourBands,
       {"Yellow", "Violet", "Red", "Gold"},
       "4 bands: yellow violet red gold"},
      {"0.047",
       FourBands,
       {"Yellow", "Violet", "Pink", "Gold"},
       "4 bands: yellow violet pink gold"},
      // A marking's tolerance is set.
      {"01C",
       FourBands,
       {"Brown", "Black", "Orange", "Brown"},
       "SMD marking \"01C\" (EIA-96): Resistance: 10.0 k ohm, 1%. 4 bands: brown black orange "
       "brown"},
      {"4.75k",
       FiveBands,
       {"Yellow", "Violet", "Green", "Brown", "Brown"},
       "5 bands: yellow violet green brown brown. With 4 bands: cannot encode 4.75 k ohm: it has 3 "
       "significant digits, the code shows only 2"},
      // What cannot be shown leaves the bands as they were.
      {"4.751k",
       FiveBands,
       {"Yellow", "Violet", "Green", "Brown", "Brown"},
       "cannot encode 4.751 k ohm: it has 4 significant digits, the code shows only 3"},
      {"0",
       ZeroOhm,
       {},
       "1 band: black. With 5 bands: 0 ohm is marked by one black band, the "
       "zero-ohm link"},
      // After the zero-ohm band, the count chosen before it.
      {"4.7k",
       FiveBands,
       {"Yellow", "Violet", "Black", "Brown", "Brown"},
       "5 bands: yellow violet black brown brown"},
      // A typed tolerance is set.
      {"2.2k 10%",
       FiveBands,
       {"Red", "Red", "Black", "Brown", "Silver"},
       "5 bands: red red black brown silver"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    Enter(c.text);
    EXPECT_EQ(TextOf(Control(StatusLine)), c.status);
    EXPECT_TRUE(Checked(c.count));
    const colour_code::Code code = CheckedCode();
    std::vector<std::string> names;
    if (c.count != ZeroOhm) {
      for (Colour colour : code.Bands()) {
        std::string name(colour_code::Info(colour).name);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        names.push_back(name);
      }
    }
    EXPECT_EQ(names, c.checked);
  }
  // A marking that states a tolerance chooses a count that shows it.
  Click(ThreeBands);
  Enter("01C");
  EXPECT_TRUE(Checked(FourBands));
  EXPECT_EQ(TextOf(Control(ReadingText)), "Resistance: 10 k ohm, 1%");
}

// The shared table of typed words, as the library's tests read it: the
// reading after the word and Enter from the opening choice (four bands,
// gold), then after the Other meaning button, which shows only for a word
// with another meaning and names it on the line under the status line.
TEST_F(ResistorWindow, TypedWordsReadAsTheSharedTableSays) {
  for (const typed_words::TypedWord& row : typed_words::Words) {
    SCOPED_TRACE(std::string(row.word));
    Click(FourBands);
    Click(OptionOf(ToleranceGroup, "Gold"));
    const std::string before = TextOf(Control(ReadingText));
    Enter(std::string(row.word));
    if (row.windowReading.empty()) {
      EXPECT_NE(TextOf(Control(StatusLine)).find(row.error), std::string::npos)
          << TextOf(Control(StatusLine));
      EXPECT_EQ(TextOf(Control(ReadingText)), before);
      EXPECT_FALSE(IsWindowVisible(Control(OtherMeaningButton)));
      continue;
    }
    EXPECT_EQ(TextOf(Control(ReadingText)), row.windowReading);
    if (row.otherReading.empty()) {
      EXPECT_FALSE(IsWindowVisible(Control(OtherMeaningButton)));
      EXPECT_EQ(TextOf(Control(OtherMeaningText)), "");
      continue;
    }
    ASSERT_TRUE(IsWindowVisible(Control(OtherMeaningButton)));
    EXPECT_EQ(TextOf(Control(OtherMeaningText)).rfind("Also the ", 0), 0u)
        << TextOf(Control(OtherMeaningText));
    Click(OtherMeaningButton);
    EXPECT_EQ(TextOf(Control(ReadingText)), row.otherReading);
    // And back: the button goes round the meanings.
    EXPECT_TRUE(IsWindowVisible(Control(OtherMeaningButton)));
  }
}

// The other meaning named, taken with the button's mnemonic, and gone once
// the word is edited: it belongs to the word entered.
TEST_F(ResistorWindow, TheOtherMeaningIsNamedAndTakenWithAltO) {
  Enter("10R");
  EXPECT_EQ(TextOf(Control(ReadingText)), "Resistance: 10 ohm, 5%");
  EXPECT_EQ(TextOf(Control(OtherMeaningText)),
            "Also the SMD marking, EIA-96: Resistance: 1.24 ohm, 1%");
  EXPECT_EQ(TextOf(Control(OtherMeaningButton)), "&Other meaning");
  ASSERT_TRUE(Activate());
  ASSERT_TRUE(PressKeys("Alt+O"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(Control(ReadingText)) == "Resistance: 1.24 ohm, 1%"; }))
      << TextOf(Control(ReadingText));
  EXPECT_EQ(TextOf(Control(StatusLine)),
            "SMD marking \"10R\" (EIA-96): Resistance: 1.24 ohm, 1%. 5 bands: brown red yellow "
            "silver brown. With 4 bands: cannot encode 1.24 ohm: it has 3 significant digits, "
            "the code shows only 2");
  EXPECT_EQ(TextOf(Control(OtherMeaningText)), "Also the value: Resistance: 10 ohm");
  SendMessageW(Control(ValueBox), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"10R5"));
  EXPECT_FALSE(IsWindowVisible(Control(OtherMeaningButton)));
  EXPECT_EQ(TextOf(Control(OtherMeaningText)), "");
}

// A value no code shows still offers the marking the word also is.
TEST_F(ResistorWindow, AWordWhoseValueNoCodeShowsOffersItsMarking) {
  Click(FourBands);
  const std::string before = TextOf(Control(ReadingText));
  Enter("4701");
  EXPECT_EQ(TextOf(Control(ReadingText)), before);
  EXPECT_EQ(TextOf(Control(StatusLine)),
            "cannot encode 4.701 k ohm: it has 4 significant digits, the code shows only 3");
  ASSERT_TRUE(IsWindowVisible(Control(OtherMeaningButton)));
  EXPECT_EQ(TextOf(Control(OtherMeaningText)),
            "Also the SMD marking, four digits: Resistance: 4.70 k ohm");
  Click(OtherMeaningButton);
  EXPECT_EQ(TextOf(Control(ReadingText)), "Resistance: 4.7 k ohm, 5%");
}

// Lines of a typed value are the value's: no colour was misread. Clicked,
// the same bands read as colours again.
TEST_F(ResistorWindow, LinesOfATypedValueAreMarkedAsTyped) {
  Enter("2.1k");
  const std::vector<std::string> typed = Lines();
  EXPECT_EQ(typed[0], "Resistance: 2.1 k ohm, 5%");
  EXPECT_EQ(typed[3].find("misread"), std::string::npos) << typed[3];
  EXPECT_EQ(typed[4], "");
  Click(OptionOf(ToleranceGroup, "Gold"));
  const std::vector<std::string> clicked = Lines();
  EXPECT_EQ(clicked[3],
            "Not in E24, the series of a 5% tolerance: the nearest standard values are 2 k ohm "
            "and 2.2 k ohm; a colour may be misread");
  EXPECT_EQ(clicked[4],
            "Perhaps misread: red black red gold, 2.0 k ohm, 5% (band 2 black seen as brown: "
            "poor light or faded paint)\r\n"
            "Perhaps misread: red red red gold, 2.2 k ohm, 5% (band 2 red seen as brown: poor "
            "light or faded paint)\r\n"
            "Perhaps misread: brown brown red gold, 1.1 k ohm, 5% (band 1 brown seen as red: "
            "poor light or faded paint)");
}

// The value box takes the 64 characters the library reads, so what the
// window reads is always the whole text: 4.7k and 146 blanks pasted leave
// "4.7k" and 60 blanks, which read as 4.7 k; "x" after them never arrives.
TEST_F(ResistorWindow, TheValueBoxTakesWhatTheLibraryReads) {
  const std::wstring pasted = L"4.7k" + std::wstring(146, L' ') + L"x";
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL storage = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(storage), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(storage);
  SetClipboardData(CF_UNICODETEXT, storage);
  CloseClipboard();
  SendMessageW(Control(ValueBox), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  SendMessageW(Control(ValueBox), WM_PASTE, 0, 0);
  EXPECT_EQ(SendMessageW(Control(ValueBox), WM_GETTEXTLENGTH, 0, 0), 64);
  Click(ApplyButton);
  EXPECT_EQ(TextOf(Control(StatusLine)), "4 bands: yellow violet red gold");
}

TEST_F(ResistorWindow, EnterInTheValueBoxSetsTheBands) {
  RECT box;
  GetWindowRect(Control(ValueBox), &box);
  ClickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  ExpectFocusOn(ValueBox);
  SendMessageW(Control(ValueBox), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"4k7"));
  ASSERT_TRUE(Activate());
  ASSERT_TRUE(PressKeys("Enter"));
  EXPECT_TRUE(WaitFor([&] { return Checked(OptionOf(SecondDigitGroup, "Violet")); }));
  EXPECT_EQ(TextOf(Control(LineIds[0])), "Resistance: 4.7 k ohm, 5%");
  EXPECT_EQ(TextOf(Control(StatusLine)), "4 bands: yellow violet red gold");
  EXPECT_TRUE(IsWindowVisible(dialog_));
}

// ---- Copy ---------------------------------------------------------------------------------

TEST_F(ResistorWindow, CopyAndCtrlCPutTheShownLinesOnTheClipboard) {
  const std::string expected =
      "Bands: yellow violet orange\r\n"
      "Resistance: 47 k ohm, 20%\r\nRange: 37.6 k ohm to 56.4 k ohm\r\n"
      "Series: E3 E6 E12 E24 E192\r\n"
      "From the other end: Resistance: 370 k ohm, 20%; Series: E192\r\nSMD: 473, 4702\r\n";
  ChooseCode(
      ThreeBands,
      {{FirstDigitGroup, "Yellow"}, {SecondDigitGroup, "Violet"}, {MultiplierGroup, "Orange"}});
  EmptyTheClipboard();
  Click(CopyButton);
  EXPECT_EQ(ClipboardText(), expected);

  // Ctrl+C with the focus on an option.
  EmptyTheClipboard();
  Click(OptionOf(FirstDigitGroup, "Yellow"));
  ExpectFocusOn(OptionOf(FirstDigitGroup, "Yellow"));
  ASSERT_TRUE(Activate());
  ASSERT_TRUE(PressKeys("Ctrl+C"));
  EXPECT_TRUE(WaitFor([&] { return ClipboardText() == expected; })) << ClipboardText();
}

// While another program holds the clipboard, Copy says so and copies
// nothing; once it is free, Copy works and says so.
TEST_F(ResistorWindow, CopyWhileAnotherProgramHoldsTheClipboardSaysSo) {
  Click(ZeroOhm);
  EmptyTheClipboard();
  {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.holding());
    Click(CopyButton);
    EXPECT_EQ(TextOf(Control(StatusLine)),
              "The clipboard is in use by another program; nothing was copied.");
  }
  EXPECT_EQ(ClipboardText(), "");
  Click(CopyButton);
  EXPECT_EQ(TextOf(Control(StatusLine)), "Copied to the clipboard.");
  EXPECT_EQ(ClipboardText(), "Band: black\r\nResistance: 0 ohm\r\nSMD: 0R, 000\r\n");
}

// ---- the keyboard ----------------------------------------------------------------------------

struct KeyStep {
  const char* keys;
  int focus;
  int checks;  // an option the key checks, or 0
};

TEST_F(ResistorWindow, KeyboardWalkFollowsTheHandWrittenTable) {
  const int brown1 = FirstDigitGroup + 2, black2 = SecondDigitGroup + 1;
  const int black3 = ThirdDigitGroup + 1, red = MultiplierGroup + 3;
  const int gold = OptionOf(ToleranceGroup, "Gold"), brownCoefficient = CoefficientGroup + 2;
  const KeyStep steps[] = {
      // Four bands: the third digit and the coefficient are skipped.
      {"Tab", brown1, 0},
      {"Tab", black2, 0},
      {"Tab", red, 0},
      {"Tab", gold, 0},
      {"Tab", ValueBox, 0},
      {"Tab", ApplyButton, 0},
      {"Tab", CopyButton, 0},
      {"Tab", IDCANCEL, 0},
      {"Tab", FourBands, 0},
      {"Shift+Tab", IDCANCEL, 0},
      {"Tab", FourBands, 0},
      // Arrows move the count within its group; six bands bring both back.
      {"Down", FiveBands, FiveBands},
      {"Down", SixBands, SixBands},
      {"Tab", brown1, 0},
      {"Tab", black2, 0},
      {"Tab", black3, 0},
      {"Tab", red, 0},
      {"Tab", gold, 0},
      {"Tab", brownCoefficient, 0},
      {"Tab", ValueBox, 0},
      // Mnemonics: the groups go to their checked option.
      {"Alt+M", red, 0},
      // The arrows wrap around within a group, past neither frame.
      {"Up", MultiplierGroup + 2, MultiplierGroup + 2},
      {"Up", MultiplierGroup + 1, MultiplierGroup + 1},
      {"Up", MultiplierGroup + 13, MultiplierGroup + 13},
      {"Down", MultiplierGroup + 1, MultiplierGroup + 1},
      {"Right", MultiplierGroup + 2, MultiplierGroup + 2},
      {"Down", MultiplierGroup + 3, MultiplierGroup + 3},
      {"Down", MultiplierGroup + 4, MultiplierGroup + 4},
      {"Alt+3", black3, 0},
      {"Alt+V", ValueBox, 0},
      {"Alt+A", ApplyButton, 0},
      // On a push button the arrows stay: the lines after it take no focus.
      {"Right", ApplyButton, 0},
      {"Alt+C", CopyButton, 0},
      {"Down", CopyButton, 0},
      // From the last count option the arrows wrap, not into the picture.
      {"Alt+B", SixBands, 0},
      {"Down", ZeroOhm, ZeroOhm},
      {"Down", ThreeBands, ThreeBands},
      {"Up", ZeroOhm, ZeroOhm},
      {"Up", SixBands, SixBands},
      {"Alt+B", SixBands, 0},
      {"Up", FiveBands, FiveBands},
      {"Alt+L", IDCANCEL, 0},
  };
  Click(FourBands);
  ExpectFocusOn(FourBands);
  int number = 0;
  for (const KeyStep& step : steps) {
    SCOPED_TRACE("step " + std::to_string(++number) + ": " + step.keys);
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(PressKeys(step.keys));
    if (step.focus == IDCANCEL && std::strcmp(step.keys, "Alt+L") == 0) {
      // Close's mnemonic presses it.
      EXPECT_EQ(program_->WaitForExitCode(), 0);
      return;
    }
    ExpectFocusOn(step.focus);
    if (step.checks != 0) {
      EXPECT_TRUE(WaitFor([&] { return Checked(step.checks); }));
    }
  }
}

// Keys posted to the control with the focus, as the soak benchmark sends
// them: after Copy, Tab goes on to Close and the window stays.
TEST_F(ResistorWindow, TabAfterCopyKeepsTheWindow) {
  Click(ZeroOhm);
  Click(CopyButton);
  ExpectFocusOn(CopyButton);
  PostMessageA(Control(CopyButton), WM_KEYDOWN, VK_TAB, 1);
  PostMessageA(Control(CopyButton), WM_KEYUP, VK_TAB, 0xC0000001);
  ExpectFocusOn(IDCANCEL);
  Sleep(500);
  EXPECT_TRUE(IsWindow(dialog_));
  EXPECT_EQ(program_->WaitForExitCode(0), -1);
}

TEST_F(ResistorWindow, EscapeEndsTheProgramWithExitCodeZero) {
  Click(FiveBands);
  ASSERT_TRUE(Activate());
  ASSERT_TRUE(PressKeys("Escape"));
  EXPECT_EQ(program_->WaitForExitCode(), 0);
}

TEST_F(ResistorWindow, CloseBoxEndsTheProgramWithExitCodeZero) {
  RECT window;
  GetWindowRect(dialog_, &window);
  const POINT closeBox{
      window.right - GetSystemMetrics(SM_CXDLGFRAME) - GetSystemMetrics(SM_CXSIZE) / 2,
      window.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
  ASSERT_EQ(SendMessageA(dialog_, WM_NCHITTEST, 0, MAKELPARAM(closeBox.x, closeBox.y)), HTCLOSE);
  ClickAt(closeBox);
  EXPECT_EQ(program_->WaitForExitCode(), 0);
}

// ---- the drawing ---------------------------------------------------------------------------

// One band as found on the screen: its colour and its columns.
struct BandRun {
  COLORREF colour;
  int left, right;
};

// The bands along the middle row of the picture: runs of colours that are
// neither the body, its outline, the leads nor the background.
std::vector<BandRun> BandsOnScreen(HWND picture) {
  RECT rect;
  GetWindowRect(picture, &rect);
  const int width = rect.right - rect.left;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP row = CreateCompatibleBitmap(screen, width, 1);
  HGDIOBJ previous = SelectObject(memory, row);
  BitBlt(memory, 0, 0, width, 1, screen, rect.left, (rect.top + rect.bottom) / 2, SRCCOPY);
  std::vector<BandRun> runs;
  const COLORREF ignored[] = {RGB(222, 196, 145), RGB(90, 70, 40), RGB(170, 170, 170),
                              GetSysColor(COLOR_BTNFACE)};
  for (int x = 0; x < width; ++x) {
    const COLORREF colour = GetPixel(memory, x, 0);
    if (std::find(std::begin(ignored), std::end(ignored), colour) != std::end(ignored)) continue;
    if (!runs.empty() && runs.back().colour == colour && runs.back().right == x) {
      runs.back().right = x + 1;
    } else {
      runs.push_back({colour, x, x + 1});
    }
  }
  SelectObject(memory, previous);
  DeleteObject(row);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return runs;
}

COLORREF Paint(Colour colour) {
  const colour_code::Rgb rgb = colour_code::Info(colour).paint;
  return RGB(rgb.red, rgb.green, rgb.blue);
}

struct Drawn {
  int count;
  std::vector<std::pair<int, std::string>> bands;
  std::vector<Colour> seen;  // the painted bands left to right (an empty band shows none)
  int toleranceRun;          // the index in `seen` of the tolerance band, or -1
};

TEST_F(ResistorWindow, TheDrawingShowsEveryBandInItsPaintInItsPlace) {
  const Drawn cases[] = {
      {FourBands, {}, {Brown, Black, Red, Gold}, 3},
      {ThreeBands,
       {{FirstDigitGroup, "Yellow"}, {SecondDigitGroup, "Violet"}, {MultiplierGroup, "Orange"}},
       {Yellow, Violet, Orange},
       -1},
      {FiveBands,
       {{ThirdDigitGroup, "White"}, {MultiplierGroup, "Silver"}, {ToleranceGroup, "Green"}},
       {Yellow, Violet, White, Silver, Green},
       4},
      {SixBands,
       {{MultiplierGroup, "Pink"}, {ToleranceGroup, "Grey"}, {CoefficientGroup, "Blue"}},
       {Yellow, Violet, White, Pink, Grey, Blue},
       4},
      // The empty tolerance band: the bare body, no paint.
      {FourBands, {{ToleranceGroup, "None"}}, {Yellow, Violet, Pink}, -1},
      {ZeroOhm, {}, {Black}, -1},
  };
  for (const Drawn& c : cases) {
    SCOPED_TRACE(c.count);
    ChooseCode(c.count, c.bands);
    std::vector<COLORREF> want;
    for (Colour colour : c.seen) want.push_back(Paint(colour));
    std::vector<BandRun> runs;
    const bool drawn = WaitFor([&] {
      runs = BandsOnScreen(Control(Picture));
      std::vector<COLORREF> colours;
      for (const BandRun& run : runs) colours.push_back(run.colour);
      return colours == want;
    });
    ASSERT_TRUE(drawn) << runs.size() << " bands on the screen";
    // Bands are equally wide; the tolerance band stands apart from the one
    // before it by more than twice the gap between the first two.
    for (const BandRun& run : runs) {
      EXPECT_LE(std::abs((run.right - run.left) - (runs[0].right - runs[0].left)), 1);
    }
    if (c.toleranceRun > 0) {
      const int gap = runs[1].left - runs[0].right;
      const int toleranceGap = runs[c.toleranceRun].left - runs[c.toleranceRun - 1].right;
      EXPECT_GT(toleranceGap, 2 * gap);
    }
  }
}

// ---- the options' paints and texts on the screen ----------------------------------------

// A font like the dialog's, at this display's DPI (the driver is DPI-aware).
HFONT DialogFont() {
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                     L"MS Sans Serif");
}

// The pixels an option's circle and the gap after it take before its text,
// in a device context with the dialog's font: the larger of what Windows
// leaves (the check mark's width and 4) and what Wine does (12 pixels at
// 96 DPI and 1, then half a "0").
int OptionCircleRoom(HDC dc) {
  int zero = 0;
  GetCharWidth32W(dc, L'0', L'0', &zero);
  return std::max(GetSystemMetrics(SM_CXMENUCHECK) + 4,
                  12 * GetDeviceCaps(dc, LOGPIXELSX) / 96 + 1 + zero / 2 + 1);
}

// The colours of a rectangle of the screen.
class ScreenPixels {
 public:
  explicit ScreenPixels(const RECT& rect)
      : width_(rect.right - rect.left), height_(rect.bottom - rect.top) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width_, height_);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    quads_.resize(static_cast<std::size_t>(width_) * height_);
    GetDIBits(memory, bitmap, 0, height_, quads_.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
  }
  COLORREF At(int x, int y) const {
    const RGBQUAD& q = quads_[static_cast<std::size_t>(y) * width_ + x];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  // The rightmost column with a pixel other than `background`, or -1.
  int RightmostOtherThan(COLORREF background) const {
    for (int x = width_ - 1; x >= 0; --x) {
      for (int y = 0; y < height_; ++y) {
        if (At(x, y) != background) return x;
      }
    }
    return -1;
  }
  // How many pixels in columns `from` onwards are exactly `colour`.
  int CountFrom(int from, COLORREF colour) const {
    int count = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = from; x < width_; ++x) count += At(x, y) == colour;
    }
    return count;
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  std::vector<RGBQUAD> quads_;
};

COLORREF InkOf(Colour colour) {
  const colour_code::Rgb rgb = colour_code::Ink(colour);
  return RGB(rgb.red, rgb.green, rgb.blue);
}

// The option's background on the screen, at its right end past its text.
COLORREF OptionBackground(HWND option) {
  RECT rect;
  GetWindowRect(option, &rect);
  return ScreenPixel({rect.right - 2, (rect.top + rect.bottom) / 2});
}

// Every option in its band's paint, the paint the drawing gives the band
// (the drawing's test holds those to the library), and its text in the
// library's ink for that paint: a grey option grey, none the bare body.
// The options of unused groups in the button face.
TEST_F(ResistorWindow, OptionsArePaintedAsTheDrawingPaintsTheirBands) {
  Click(SixBands);
  HFONT font = DialogFont();
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const int textStart = OptionCircleRoom(dc);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  for (const Option& option : AllOptions()) {
    SCOPED_TRACE(option.text);
    HWND control = Control(option.identifier);
    EXPECT_TRUE(WaitFor([&] { return OptionBackground(control) == Paint(option.colour); }))
        << std::hex << OptionBackground(control) << " is not " << Paint(option.colour);
    RECT rect;
    GetWindowRect(control, &rect);
    EXPECT_GT(ScreenPixels(rect).CountFrom(textStart, InkOf(option.colour)), 0)
        << "no text in " << std::hex << InkOf(option.colour);
  }
  Click(ZeroOhm);
  for (const Option& option : AllOptions()) {
    SCOPED_TRACE(option.text);
    EXPECT_TRUE(WaitFor([&] {
      return OptionBackground(Control(option.identifier)) == GetSysColor(COLOR_BTNFACE);
    }));
  }
}

// A disabled option shows its whole text: its ink reaches as far right as
// when it is enabled (a disabled text is drawn into a bitmap as wide as the
// text's advance, which cut the ink of a last "n" or "w": "Browr").
TEST_F(ResistorWindow, DisabledOptionsShowTheirWholeText) {
  Click(SixBands);
  // The focus in the value box, so that no option draws a focus rectangle.
  RECT box;
  GetWindowRect(Control(ValueBox), &box);
  ClickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  ExpectFocusOn(ValueBox);
  std::vector<int> enabledRight;
  for (const Option& option : AllOptions()) {
    HWND control = Control(option.identifier);
    ASSERT_TRUE(WaitFor([&] { return OptionBackground(control) == Paint(option.colour); }));
    RECT rect;
    GetWindowRect(control, &rect);
    enabledRight.push_back(ScreenPixels(rect).RightmostOtherThan(Paint(option.colour)));
  }
  Click(ZeroOhm);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  std::size_t i = 0;
  for (const Option& option : AllOptions()) {
    SCOPED_TRACE(option.text);
    HWND control = Control(option.identifier);
    ASSERT_TRUE(WaitFor([&] { return OptionBackground(control) == face; }));
    RECT rect;
    GetWindowRect(control, &rect);
    const ScreenPixels pixels(rect);
    EXPECT_GE(pixels.RightmostOtherThan(face), enabledRight[i++]);
    // The text ends inside the option.
    EXPECT_LT(pixels.RightmostOtherThan(face), pixels.width() - 1);
  }
}

// ---- the layout at the display's DPI --------------------------------------------------------

RECT InDialog(HWND dialog, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

// Every control inside the dialog, none overlapping another (a frame holds
// its options), and each text fits its control at this DPI.
void ExpectEveryTextFits(HWND dialog, const DialogBaseUnits& units, const RECT& client) {
  HFONT font = DialogFont();
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const std::vector<HWND> children = ChildrenInCreationOrder(dialog);
  for (std::size_t i = 0; i < children.size(); ++i) {
    HWND control = children[i];
    const int id = GetDlgCtrlID(control);
    SCOPED_TRACE("control " + std::to_string(id) + " \"" + TextOf(control) + "\"");
    const RECT rect = InDialog(dialog, control);
    EXPECT_TRUE(Inside(rect, client));
    const LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
    const bool isFrame = ClassName(control) == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const RECT other = InDialog(dialog, children[j]);
      const LONG_PTR otherStyle = GetWindowLongPtrA(children[j], GWL_STYLE);
      const bool otherIsFrame =
          ClassName(children[j]) == "Button" && (otherStyle & BS_TYPEMASK) == BS_GROUPBOX;
      // A frame holds its options; nothing else meets.
      if ((isFrame && Inside(other, rect)) || (otherIsFrame && Inside(rect, other))) continue;
      EXPECT_FALSE(Overlap(rect, other)) << "overlaps control " << GetDlgCtrlID(children[j]);
    }
    // The text fits: on one line in buttons, options and frames (beside the
    // option's circle, inside the frame's corners), wrapped in the lines.
    const std::wstring text = Wide(TextOf(control));
    if (text.empty() || id == Picture || id == ValueBox) continue;
    RECT need{0, 0, rect.right - rect.left, 0};
    const bool isLine = ClassName(control) == "Static";
    DrawTextW(dc, text.c_str(), -1, &need,
              DT_CALCRECT | (isLine ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE));
    int room = rect.right - rect.left;
    if (!isLine) {
      if (isFrame) {
        room -= 2 * MulDiv(8, units.x, 4);
      } else if ((style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        room -= OptionCircleRoom(dc);
      } else {
        room -= 6;
      }
    }
    EXPECT_LE(need.right - need.left, room) << "text too wide";
    if (isLine) {
      EXPECT_LE(need.bottom - need.top, rect.bottom - rect.top) << "text too tall";
    }
  }
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
}

TEST_F(ResistorWindow, NoTextClippedAndNothingOverlapping) {
  if (expectedDpi != 0) {
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), expectedDpi) << "the display's DPI";
    ReleaseDC(nullptr, screen);
  }
  // The longest lines: six bands with a warning, the longest three
  // misreadings of any code and the other end, and a long message in the
  // status line.
  ChooseCode(SixBands, {{FirstDigitGroup, "Red"},
                        {SecondDigitGroup, "Yellow"},
                        {ThirdDigitGroup, "Yellow"},
                        {MultiplierGroup, "Yellow"},
                        {ToleranceGroup, "Yellow"},
                        {CoefficientGroup, "Yellow"}});
  Enter("0,047 k\xCE\xA9");
  const std::string misreadings = Lines()[4];
  ASSERT_EQ(std::count(misreadings.begin(), misreadings.end(), '\n'), 2) << misreadings;

  // The dialog fits on the screen, and its size follows the dialog units.
  RECT window;
  GetWindowRect(dialog_, &window);
  EXPECT_GE(window.left, 0);
  EXPECT_GE(window.top, 0);
  EXPECT_LE(window.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_LE(window.bottom, GetSystemMetrics(SM_CYSCREEN));
  const DialogBaseUnits units = MeasureDialogBaseUnits();
  RECT client;
  GetClientRect(dialog_, &client);
  EXPECT_EQ(HorizontalUnits(units, client.right), 402);
  EXPECT_EQ(VerticalUnits(units, client.bottom), 446);
  ExpectEveryTextFits(dialog_, units, client);
  // A word's other meaning taken: the marking's note in the status line,
  // the other meaning named under it.
  Enter("4700 2%");
  Click(OtherMeaningButton);
  ASSERT_NE(TextOf(Control(OtherMeaningText)), "");
  ExpectEveryTextFits(dialog_, units, client);
}

// ---- the program file ------------------------------------------------------------------------

TEST(ResistorFile, ManifestDeclaresSystemDpiAwarenessWithoutCommonControls6) {
  HMODULE file = LoadLibraryExA(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(file, nullptr);
  HRSRC resource = FindResourceA(file, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_NE(resource, nullptr) << "no application manifest";
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(file, resource)));
  const std::string manifest(bytes, SizeofResource(file, resource));
  EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
  EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos) << manifest;
  EXPECT_NE(FindResourceA(file, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14)), nullptr)
      << "no icon group 1";
  EXPECT_EQ(FindResourceA(file, MAKEINTRESOURCEA(104), MAKEINTRESOURCEA(2)), nullptr)
      << "a bitmap: the picture is drawn";
  FreeLibrary(file);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <resistor.exe> [<DPI>] [gtest flags]\n", argv[0]);
    return 2;
  }
  // Pixels as they are: the layout checks measure at the display's DPI.
  SetProcessDPIAware();
  programPath = WindowsPath(argv[1]);
  if (argc == 3) expectedDpi = std::atoi(argv[2]);
  return RUN_ALL_TESTS();
}
