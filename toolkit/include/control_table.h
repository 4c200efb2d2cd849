// A window written as one constant table of its controls and the steps
// between them, in creation order (which is also the tab order), built by
// one walk from top to bottom: the one row type of every window of the
// project. The toolkit builds the rows every window has; a row only one
// window has (an option painted in a band's colour, a group of them, a
// picture, a control whose text changes) is an Own row, which the window's
// own routine builds, so that no window links the code of another's.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "byte_string.h"
#include "toolkit.h"

// The style argument 0 selects the toolkit's default style for the kind.
inline constexpr DWORD DefaultStyle = 0;
// The first option of a group starts the group for the dialog manager; the
// toolkit adds the automatic radio-button type.
inline constexpr DWORD FirstOptionStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_LEFT;
static_assert(FirstOptionStyle == 0x50030100);

enum class RowKind : std::uint8_t {
  Control,      // a control with its own text: frame, label, push button
  Own,          // a row the window builds itself; `tag` is the window's own
  CheckStep,    // check option `identifier` of `first` to `last`, uncheck the others
  DefaultStep,  // make push button `identifier` the dialog's default button
  LimitStep,    // at most `first` characters typed or pasted into edit box `identifier`
};

// Small fields, ordered to leave no padding: the tables are most of a
// window program's constant data.
struct ControlRow {
  RowKind row = RowKind::Control;
  ControlKind kind = ControlKind::Frame;
  std::uint8_t tag = 0;  // Own rows: what the window makes of the row (a colour, a group)
  std::int16_t identifier = 0;
  std::int16_t x = 0, y = 0, width = 0, height = 0;  // dialog units
  std::int16_t first = 0, last = 0;                  // CheckStep: the range; LimitStep: first
  DWORD style = DefaultStyle;
  DWORD extendedStyle = 0;
  ByteView text = {};  // a literal ("&Bands"_text), read in place
};

constexpr std::int16_t Small(int value) { return static_cast<std::int16_t>(value); }

// clang-format off
constexpr ControlRow Control(ControlKind kind, int identifier, ByteView text, int x, int y,
                             int width, int height, DWORD style, DWORD extendedStyle = 0) {
  return {.row = RowKind::Control, .kind = kind, .identifier = Small(identifier), .x = Small(x),
          .y = Small(y), .width = Small(width), .height = Small(height), .style = style,
          .extendedStyle = extendedStyle, .text = text};
}

constexpr ControlRow OwnRow(ControlKind kind, std::uint8_t tag, int identifier, ByteView text,
                            int x, int y, int width, int height, DWORD style,
                            DWORD extendedStyle = 0) {
  return {.row = RowKind::Own, .kind = kind, .tag = tag, .identifier = Small(identifier),
          .x = Small(x), .y = Small(y), .width = Small(width), .height = Small(height),
          .style = style, .extendedStyle = extendedStyle, .text = text};
}

// "Check option `checked` in the range `first` to `last`."
constexpr ControlRow CheckOption(int checked, int first, int last) {
  return {.row = RowKind::CheckStep, .identifier = Small(checked), .first = Small(first),
          .last = Small(last)};
}

constexpr ControlRow DefaultButton(int identifier) {
  return {.row = RowKind::DefaultStep, .identifier = Small(identifier)};
}

constexpr ControlRow LimitText(int identifier, int characters) {
  return {.row = RowKind::LimitStep, .identifier = Small(identifier), .first = Small(characters)};
}
// clang-format on

// Builds an Own row of the window's.
using OwnRowBuilder = void (*)(HWND dialog, const ControlRow& row);

// Walks the rows in order into `dialog`. Nothing is tested: on a dialog that
// could not be made every toolkit call does nothing.
void BuildRows(HWND dialog, std::span<const ControlRow> rows, OwnRowBuilder own);
