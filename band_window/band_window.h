// What the five-band and four-band windows share: each is written as one
// constant table of its controls and the steps between them
// (control_table.h), and both handle their messages the same way.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

#include "band_colour.h"
#include "byte_string.h"
#include "control_table.h"
#include "toolkit.h"

// The band windows' own rows (control_table.h): an option painted in its
// band colour, and a numbered picture.
inline constexpr DWORD CentredBitmapStyle = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | SS_BITMAP;
static_assert(CentredBitmapStyle == 0x5000020E);

// The text of both windows' second label, after "For more information visit:".
inline constexpr ByteView MoreInformation = "the README of this project"_text;

// Both windows: popup with caption and close box, dialog font, 3-D look.
inline constexpr DWORD BandDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_NOFAILCREATE | DS_3DLOOK;
static_assert(BandDialogStyle == 0x90C80054);
inline constexpr DWORD BandDialogExtendedStyle = WS_EX_CONTROLPARENT;

// clang-format off
// An option button of a band colour: its text and paint come from the
// colour table (painted right after it is added when the colour has a
// background).
constexpr ControlRow Option(int identifier, BandColour colour, int x, int y, int width, int height,
                            DWORD style) {
  return OwnRow(ControlKind::OptionButton, static_cast<std::uint8_t>(colour), identifier, {}, x, y,
                width, height, style);
}

// An image showing the bitmap resource numbered `resourceNumber`.
constexpr ControlRow Picture(int identifier, int resourceNumber, int x, int y, int width,
                             int height, DWORD style) {
  ControlRow row = OwnRow(ControlKind::Image, 0, identifier, {}, x, y, width, height, style);
  row.first = Small(resourceNumber);
  return row;
}
// clang-format on

constexpr bool IsOptionRow(const ControlRow& row) {
  return row.row == RowKind::Own && row.kind == ControlKind::OptionButton;
}
constexpr BandColour OptionRowColour(const ControlRow& row) {
  return static_cast<BandColour>(row.tag);
}

// Whether a window's option rows agree with its reading, which gives every
// option identifier a colour (`colourOf`, none for an identifier that names
// no option): each option row shows its identifier's colour, and each
// group, from its frame to its check step, has exactly one option for every
// identifier of the step's range that names one, and checks one of them.
template <typename ColourOfOption>
constexpr bool OptionsAgreeWithReading(std::span<const ControlRow> rows, ColourOfOption colourOf) {
  std::size_t groupStart = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ControlRow& row = rows[i];
    if (row.row == RowKind::Control && row.kind == ControlKind::Frame) groupStart = i;
    if (IsOptionRow(row) && colourOf(row.identifier) != std::optional(OptionRowColour(row))) {
      return false;
    }
    if (row.row != RowKind::CheckStep) continue;
    int options = 0;
    bool checkedIsOption = false;
    for (std::size_t j = groupStart; j < i; ++j) {
      if (!IsOptionRow(rows[j])) continue;
      if (rows[j].identifier < row.first || rows[j].identifier > row.last) return false;
      for (std::size_t k = groupStart; k < j; ++k) {
        if (IsOptionRow(rows[k]) && rows[k].identifier == rows[j].identifier) return false;
      }
      ++options;
      checkedIsOption = checkedIsOption || rows[j].identifier == row.identifier;
    }
    int named = 0;
    for (int identifier = row.first; identifier <= row.last; ++identifier) {
      named += colourOf(identifier).has_value();
    }
    if (options != named || !checkedIsOption) return false;
  }
  return true;
}

// The dialog's own row.
struct DialogProperties {
  ByteView caption;
  int x, y, width, height;  // dialog units
  DWORD style;
  DWORD extendedStyle;
};

// Creates the hidden dialog and walks the rows in order. Nothing is tested:
// on a dialog that could not be made every toolkit call does nothing.
HWND BuildWindow(HWND parent, const DialogProperties& dialog, std::span<const ControlRow> rows);

// Shows the reading of the window's bands: reads the selection, builds the
// result text and shows it with ShowReadingText.
using ShowReadingRoutine = void (*)(HWND dialog);

// The result text in a task-modal box captioned "Selected value"; returns
// when the box is closed.
void ShowReadingText(ByteView text);

// Both windows' handling of a message: the keyboard focus is saved when the
// dialog is shown inactive (while the result box is up) and given back when
// it is active again; "&Ok" shows the reading; "&Cancel" and Escape end the
// dialog with result 0. Everything else is left to the toolkit.
void HandleBandWindowMessage(HWND dialog, UINT message, WPARAM wParam,
                             ShowReadingRoutine showReading);
