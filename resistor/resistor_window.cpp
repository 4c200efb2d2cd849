// The window of resistor: every resistor colour code in one window. The
// band count, one group of painted options per band role, the resistor
// drawn, a value box, and the lines read from the bands, which change with
// every click. Written as one table of its controls in creation order,
// which is also the tab order.
#include "resistor_window.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "byte_string.h"
#include "colour_code/ascii.h"
#include "colour_code/colours.h"
#include "colour_code/wording.h"
#include "control_table.h"
#include "panel/panel.h"
#include "resistor_drawing.h"
#include "toolkit.h"

namespace {

using enum ControlKind;
using namespace resistor_ids;
using colour_code::Colour;
using colour_code::Role;
using enum panel::Slot;

// ---- The table --------------------------------------------------------------

// The table's rows are the toolkit's (control_table.h); the window's own
// are the controls whose content changes (edit box, drawing, text line,
// their text in UTF-8) and the band groups (a frame and under it one
// painted option per colour its role offers, 10 units apart; the tag is
// the group's slot).

// A control that ends the option group before it and takes the tab key.
constexpr DWORD GroupTabStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
constexpr DWORD ValueBoxStyle = GroupTabStyle | ES_AUTOHSCROLL;
constexpr DWORD LabelStartingGroup = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
// The picture and the text lines each stand alone for the arrow keys, which
// move the focus within a group: they end the group before them, and no
// arrow moves the focus onto them.
constexpr DWORD PictureStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_OWNERDRAW;
constexpr DWORD LineStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX;

// clang-format off
constexpr ControlRow Changing(ControlKind kind, int identifier, ByteView text, int x, int y,
                              int width, int height, DWORD style, DWORD extendedStyle) {
  return OwnRow(kind, 0, identifier, text, x, y, width, height, style, extendedStyle);
}

constexpr ControlRow BandGroupRow(std::size_t slot, int frame, ByteView text, int x, int y,
                                  int width) {
  return OwnRow(Frame, static_cast<std::uint8_t>(slot), frame, text, x, y, width, 0, DefaultStyle);
}
// clang-format on

// Each band group offers the colours of its role, in the library's order
// (the tolerances narrowest first), one option each.
struct BandGroup {
  int frame;  // the options follow it: frame + 1, frame + 2, ...
  Role role;
  std::span<const Colour> Options() const { return colour_code::RoleColours(role); }
};
// By slot: three digits, multiplier, tolerance, coefficient.
constexpr BandGroup BandGroups[panel::SlotCount] = {
    {FirstDigitGroup, Role::Digit},    {SecondDigitGroup, Role::Digit},
    {ThirdDigitGroup, Role::Digit},    {MultiplierGroup, Role::Multiplier},
    {ToleranceGroup, Role::Tolerance}, {CoefficientGroup, Role::Coefficient},
};

// The most characters the value box takes: as many as the library reads
// (a character outside the 16-bit plane takes two of the box's, so the
// box never holds more characters than that).
constexpr int ValueBoxLimit = colour_code::LongestTypedText;

// Dialog units; the dialog is centred on the screen.
constexpr int DialogWidth = 402, DialogHeight = 446;

// clang-format off
constexpr ControlRow ResistorWindow[] = {
    //      kind / id                text or colour              x    y    w    h   style
    Control(Frame, CountGroup, "&Bands"_text,                    5,   5,  60,  65, DefaultStyle),
    Control(OptionButton, CountGroup + 1, "3 bands"_text,        10,  17,  50,  10, FirstOptionStyle),
    Control(OptionButton, CountGroup + 2, "4 bands"_text,        10,  27,  50,  10, DefaultStyle),
    Control(OptionButton, CountGroup + 3, "5 bands"_text,        10,  37,  50,  10, DefaultStyle),
    Control(OptionButton, CountGroup + 4, "6 bands"_text,        10,  47,  50,  10, DefaultStyle),
    Control(OptionButton, CountGroup + 5, "Zero-ohm"_text,       10,  57,  50,  10, DefaultStyle),
    Changing(Drawing, Picture, {},                               70,   8, 327,  62, PictureStyle, 0),

    // Each group as wide as its longest option ("Orange ±0.05%", "Brown 100
    // ppm/K") needs beside the option's circle, at any DPI.
    //           slot             id                text                        x    y   w
    BandGroupRow(FirstDigit,      FirstDigitGroup,  "&1st digit"_text,           5,  75, 55),
    BandGroupRow(SecondDigit,     SecondDigitGroup, "&2nd digit"_text,          60,  75, 55),
    BandGroupRow(ThirdDigit,      ThirdDigitGroup,  "&3rd digit"_text,         115,  75, 55),
    BandGroupRow(MultiplierSlot,  MultiplierGroup,  "&Multiplier"_text,        170,  75, 68),
    BandGroupRow(ToleranceSlot,   ToleranceGroup,   "&Tolerance"_text,         238,  75, 76),
    BandGroupRow(CoefficientSlot, CoefficientGroup, "Temp. co&eff."_text,      314,  75, 83),

    Control(Label, ValueLabel, "&Value or marking:"_text,         5, 228,  68,  10, LabelStartingGroup),
    Changing(EditBox, ValueBox, {},                              75, 226, 100,  13, ValueBoxStyle, WS_EX_CLIENTEDGE),
    LimitText(ValueBox, ValueBoxLimit),
    Control(PushButton, ApplyButton, "&Apply"_text,             180, 225,  50,  15, GroupTabStyle),
    // Shown only while the word entered has another meaning.
    Control(PushButton, OtherMeaningButton, "&Other meaning"_text, 235, 225, 65, 15, GroupTabStyle),
    Changing(TextLine, StatusLine, {},                            5, 244, 392,  24, LineStyle, 0),
    Changing(TextLine, OtherMeaningText, {},                      5, 268, 392,  10, LineStyle, 0),
    Changing(TextLine, ReadingText, {},                           5, 282, 392,  10, LineStyle, 0),
    Changing(TextLine, RangeText, {},                             5, 292, 392,  10, LineStyle, 0),
    Changing(TextLine, SeriesText, {},                            5, 302, 392,  10, LineStyle, 0),
    Changing(TextLine, WarningText, {},                           5, 312, 392,  20, LineStyle, 0),
    // Up to three misreadings, each of two lines at most.
    Changing(TextLine, MisreadText, {},                           5, 332, 392,  60, LineStyle, 0),
    Changing(TextLine, OtherEndText, {},                          5, 392, 392,  20, LineStyle, 0),
    Changing(TextLine, MarkingsText, {},                          5, 412, 392,  10, LineStyle, 0),
    Control(PushButton, CopyButton, "&Copy"_text,               287, 426,  50,  15, GroupTabStyle),
    Control(PushButton, IDCANCEL, "C&lose"_text,                347, 426,  50,  15, GroupTabStyle),
};
// clang-format on

// ---- Building ------------------------------------------------------------------

// An option's text: the colour's name and what it means in the role,
// "Red 2", "Red ×100", "Gold ±5%", "Red 50 ppm/K". A blank ends it: a
// disabled option's text is drawn into a bitmap as wide as the text, and
// the last letter's ink may reach past that width ("Browr"); the blank
// leaves it room.
colour_code::Text OptionText(Colour colour, Role role) {
  const std::string_view name = colour_code::Info(colour).name;
  colour_code::Text text;
  text += colour_code::ascii::Upper(name[0]);
  text += std::string_view(name.data() + 1, name.size() - 1);
  text += ' ';
  text += colour_code::RoleMeaning(colour, role);
  return text += ' ';
}

std::int32_t ColourOf(colour_code::Rgb rgb) { return MakeColor(rgb.red, rgb.green, rgb.blue); }

// Options are painted as the drawing paints their bands, with text that
// reads on the paint.
void PaintOption(HWND dialog, int identifier, Colour colour) {
  SetControlColors(dialog, identifier, ColourOf(colour_code::Ink(colour)),
                   ColourOf(colour_code::Info(colour).paint));
}

// Options are 10 units high and 10 units narrower than their frame, 12
// units under its top and 5 in from its left.
void AddBandGroup(HWND dialog, const ControlRow& row) {
  const BandGroup& group = BandGroups[row.tag];
  const std::span<const Colour> options = group.Options();
  const int count = static_cast<int>(options.size());
  HWND frame = AddDialogControl(dialog, Frame, row.identifier, row.text, row.x, row.y, row.width,
                                15 + 10 * count, DefaultStyle, 0);
  // The frame ends the option group before it, so that the arrow keys wrap
  // around within that group instead of taking the focus to this frame.
  // The toolkit never makes a frame with WS_GROUP (the band windows keep
  // their styles as they are): the window adds it.
  if (frame != nullptr) {
    SetWindowLongPtrA(frame, GWL_STYLE, GetWindowLongPtrA(frame, GWL_STYLE) | WS_GROUP);
  }
  for (int i = 0; i < count; ++i) {
    const Colour colour = options[i];
    AddUnicodeControl(dialog, OptionButton, row.identifier + 1 + i,
                      OptionText(colour, group.role).View(), row.x + 5, row.y + 12 + 10 * i,
                      row.width - 10, 10, i == 0 ? FirstOptionStyle : DefaultStyle, 0);
    PaintOption(dialog, row.identifier + 1 + i, colour);
  }
}

// The window's own rows: the band groups, and the controls whose content
// changes, whose text is Unicode.
void AddOwnRow(HWND dialog, const ControlRow& row) {
  if (row.kind == Frame) {
    AddBandGroup(dialog, row);
    return;
  }
  AddUnicodeControl(dialog, row.kind, row.identifier, row.text.view(), row.x, row.y, row.width,
                    row.height, row.style, row.extendedStyle,
                    row.kind == Drawing ? &ResistorDrawingCallback : nullptr);
}

HWND BuildResistorWindow(HWND parent) {
  HWND dialog = CreateDialogWindow(
      UnitsDialog, parent, "Resistor colour code"_text, -1, -1, DialogWidth, DialogHeight,
      WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_NOFAILCREATE | DS_3DLOOK,
      WS_EX_CONTROLPARENT);
  BuildRows(dialog, ResistorWindow, &AddOwnRow);
  return dialog;
}

// ---- Showing the panel -----------------------------------------------------------

// What the window shows: the colours chosen and the session around them
// (panel/). The checks always show its choice: a click changes it only
// from an enabled option, and every change sets every group's checks from
// it again. (A BM_CLICK sent to a disabled option, as accessibility and
// test tools send it, checks that option under Wine without unchecking the
// others; read back from the checks, the choice would follow it.) One
// window a process.
constinit panel::Panel shown;

// The last option of the count group.
constexpr int LastCountOption = CountGroup + static_cast<int>(panel::BandCountChoices);

// Ctrl+C arrives as a command with this notification code: an accelerator's.
constexpr int AcceleratorNotification = 1;

// What option `identifier` chooses: a band count, or a colour of a group's
// slot; none for an identifier of no option.
struct Option {
  std::optional<std::size_t> bands;
  std::size_t slot = 0;
  Colour colour = Colour::Black;
};
std::optional<Option> OptionOf(int identifier) {
  if (identifier > CountGroup && identifier <= LastCountOption) {
    return Option{panel::BandCounts[identifier - CountGroup - 1]};
  }
  for (std::size_t slot = 0; slot < panel::SlotCount; ++slot) {
    const BandGroup& group = BandGroups[slot];
    const int index = identifier - group.frame - 1;
    if (index >= 0 && index < static_cast<int>(group.Options().size())) {
      return Option{std::nullopt, slot, group.Options()[static_cast<std::size_t>(index)]};
    }
  }
  return std::nullopt;
}

// Chooses the option in the panel.
void Choose(const Option& option) {
  if (option.bands) {
    shown.ChooseCount(*option.bands);
  } else {
    shown.ChooseColour(option.slot, option.colour);
  }
}

// Checks exactly the chosen option of every group, used or not.
void CheckSelection(HWND dialog) {
  const panel::Selection& chosen = shown.Chosen();
  for (std::size_t i = 0; i < panel::BandCountChoices; ++i) {
    if (panel::BandCounts[i] == chosen.bands) {
      CheckOptionInRange(dialog, CountGroup + 1, LastCountOption,
                         CountGroup + 1 + static_cast<int>(i));
    }
  }
  for (std::size_t slot = 0; slot < panel::SlotCount; ++slot) {
    const BandGroup& group = BandGroups[slot];
    const int last = group.frame + static_cast<int>(group.Options().size());
    for (std::size_t i = 0; i < group.Options().size(); ++i) {
      if (group.Options()[i] == chosen.slots[slot]) {
        CheckOptionInRange(dialog, group.frame + 1, last, group.frame + 1 + static_cast<int>(i));
      }
    }
  }
}

// The groups the count does not use are disabled and unpainted: grey on
// the button face, and skipped by Tab, the arrows and their mnemonics.
void EnableGroups(HWND dialog) {
  for (std::size_t slot = 0; slot < panel::SlotCount; ++slot) {
    const BandGroup& group = BandGroups[slot];
    const bool used = shown.Used(slot);
    if (used == (IsWindowEnabled(GetDlgItem(dialog, group.frame)) != FALSE)) continue;
    EnableControl(dialog, group.frame, used);
    for (std::size_t i = 0; i < group.Options().size(); ++i) {
      const int identifier = group.frame + 1 + static_cast<int>(i);
      if (used) {
        PaintOption(dialog, identifier, group.Options()[i]);
      } else {
        SetControlColors(dialog, identifier, ColorSystem, ColorSystem);
      }
      EnableControl(dialog, identifier, used);
    }
  }
}

// The line control of each kind of line; a fault takes the reading's place.
int LineControl(panel::LineKind kind) {
  switch (kind) {
    case panel::LineKind::Reading:
    case panel::LineKind::Fault: return ReadingText;
    case panel::LineKind::Range: return RangeText;
    case panel::LineKind::Series: return SeriesText;
    case panel::LineKind::Warning: return WarningText;
    case panel::LineKind::Misreading: return MisreadText;
    case panel::LineKind::OtherEnd: return OtherEndText;
    case panel::LineKind::Markings: return MarkingsText;
  }
  return ReadingText;
}

constexpr int LineControls[] = {ReadingText, RangeText,    SeriesText,  WarningText,
                                MisreadText, OtherEndText, MarkingsText};

// The lines, each in its control; the misreadings one a line in theirs,
// and a control whose kind is absent empty.
void ShowLines(HWND dialog) {
  const panel::ShownLines lines = shown.Lines();
  for (const int control : LineControls) {
    colour_code::Text text;
    for (const panel::ShownLine& line : lines.All()) {
      if (LineControl(line.kind) != control) continue;
      if (!text.Empty()) text += "\r\n";
      text += line.text;
    }
    SetControlText(dialog, control, text.View());
  }
}

// The line naming the other meaning of the word entered, and the button
// that takes it; both gone when there is none.
void ShowOtherMeaning(HWND dialog) {
  const colour_code::Text line = shown.OtherMeaningLine();
  SetControlText(dialog, OtherMeaningText, line.View());
  ShowWindow(GetDlgItem(dialog, OtherMeaningButton), line.Empty() ? SW_HIDE : SW_SHOW);
}

// Everything the panel shows: the checks, the groups, the lines, the
// status and the other meaning, and the picture.
void ShowPanel(HWND dialog) {
  CheckSelection(dialog);
  EnableGroups(dialog);
  ShowLines(dialog);
  SetControlText(dialog, StatusLine, shown.Message().View());
  ShowOtherMeaning(dialog);
  RedrawControl(dialog, Picture);
}

// Reads the value box and enters its word.
void EnterTypedValue(HWND dialog) {
  // ValueBoxLimit UTF-16 units take at most 3 bytes each in UTF-8 (a
  // surrogate pair, two units, takes 4): the whole text always fits, so
  // what is read is never a cut text that reads as something else.
  char typed[3 * ValueBoxLimit + 1];
  const std::size_t size = GetControlText(dialog, ValueBox, typed);
  shown.Enter(std::string_view(typed, size));
  ShowPanel(dialog);
}

void CopyLines(HWND dialog) {
  // Ctrl+C in the value box with text selected copies that text, as anywhere else.
  HWND valueBox = GetDlgItem(dialog, ValueBox);
  if (GetFocus() == valueBox) {
    DWORD start = 0, end = 0;
    SendWindowMessage(valueBox, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                      reinterpret_cast<LPARAM>(&end));
    if (start != end) {
      SendWindowMessage(valueBox, WM_COPY, 0, 0);
      return;
    }
  }
  const ClipboardOutcome outcome = CopyTextToClipboard(dialog, shown.Clipboard().View());
  // Copy never fails silently: the status line says what became of it.
  SetControlText(dialog, StatusLine,
                 outcome == ClipboardOutcome::Copied ? "Copied to the clipboard."
                 : outcome == ClipboardOutcome::InUse
                     ? "The clipboard is in use by another program; nothing was copied."
                     : "The clipboard did not take the text; nothing was copied.");
}

// A click on an option (or an arrow key's move onto it). From a disabled
// option it changes nothing, and the checks show the chosen options again.
void OnOptionClicked(HWND dialog, int identifier, const Option& option) {
  if (IsWindowEnabled(GetDlgItem(dialog, identifier))) Choose(option);
  ShowPanel(dialog);
}

void OnCommand(HWND dialog, int identifier, int notification) {
  if (const std::optional<Option> option = OptionOf(identifier)) {
    if (notification == BN_CLICKED) OnOptionClicked(dialog, identifier, *option);
    return;
  }
  switch (identifier) {
    // Enter: the dialog has no default button, so Enter anywhere arrives as
    // IDOK; it sets the bands only from the value box.
    case IDOK:
      if (GetFocus() == GetDlgItem(dialog, ValueBox)) EnterTypedValue(dialog);
      break;
    case ApplyButton:
      if (notification == BN_CLICKED) EnterTypedValue(dialog);
      break;
    case OtherMeaningButton:
      // The next meaning, round to the first.
      if (notification == BN_CLICKED && shown.NextMeaning()) ShowPanel(dialog);
      break;
    case ValueBox:
      // The other meaning belongs to the word entered, not to a new one.
      if (notification == EN_CHANGE) {
        shown.WordEdited();
        ShowOtherMeaning(dialog);
      }
      break;
    case CopyButton:
      if (notification == BN_CLICKED || notification == AcceleratorNotification) CopyLines(dialog);
      break;
    case IDCANCEL:
      if (notification == BN_CLICKED || notification == AcceleratorNotification) {
        EndDialogWithResult(dialog, 0);
      }
      break;
  }
}

}  // namespace

INT_PTR ResistorDrawingCallback(HWND, UINT message, WPARAM, LPARAM lParam) noexcept {
  if (message != WM_DRAWITEM) return 0;
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  DrawResistor(item.hDC, item.rcItem, shown.CurrentCode());
  return TRUE;
}

INT_PTR ResistorCallback(HWND dialog, UINT message, WPARAM wParam, LPARAM) noexcept {
  switch (message) {
    case WM_INITDIALOG: ShowPanel(dialog); break;
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)); break;
  }
  return 0;
}

std::int32_t ShowResistorWindow(HWND parent) {
  // Ctrl+C copies the lines from anywhere in the window.
  static constexpr ACCEL Shortcuts[] = {{FVIRTKEY | FCONTROL, 'C', CopyButton}};
  std::int32_t result = 0;
  HWND dialog = BuildResistorWindow(parent);
  RunDialogWaiting(dialog, &ResistorCallback, &result, Shortcuts);
  return result;
}

int ResistorMain(HINSTANCE, HINSTANCE, char*, int) {
  ShowResistorWindow(nullptr);
  return 0;
}
