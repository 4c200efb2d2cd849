// What the resistor window shows and does, without the window: the bands
// chosen in its groups, the lines read from them, and the bands set from a
// typed value or marking. Portable (no <windows.h>), so that a native test
// checks it as well as the window tests do.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/details.h"
#include "colour_code/text.h"

namespace resistor {

using colour_code::Code;
using colour_code::Colour;
using colour_code::Role;
using colour_code::Text;

// The window's band groups, one per role a band can have, left to right:
// three digits, the multiplier, the tolerance, the temperature
// coefficient. A code of n bands uses the groups of its roles
// (colour_code::BandRoles), the digits in order.
enum Slot : std::size_t {
  FirstDigit,
  SecondDigit,
  ThirdDigit,
  MultiplierSlot,
  ToleranceSlot,
  CoefficientSlot,
};
inline constexpr std::size_t SlotCount = 6;

// The role of each group's colours.
Role SlotRole(std::size_t slot);

// The band counts the window offers, in its order; 1 is the zero-ohm link.
inline constexpr std::size_t BandCounts[] = {3, 4, 5, 6, 1};

// The window's choice: the band count and the colour checked in every
// group, used or not (an unused group keeps its colour for later).
struct Selection {
  std::size_t bands = 4;
  std::array<Colour, SlotCount> slots{};
  friend bool operator==(const Selection&, const Selection&) = default;
};

// Whether `slot` holds a band of a code of `bands` bands.
bool SlotUsed(std::size_t bands, std::size_t slot);

// The colours of the selected code, first band first; the one black band
// for the zero-ohm link.
Code CodeOf(const Selection& selection);

// `current` with `code` in the groups of a code of `bands` bands, band by
// band (a code still to be finished has fewer colours than bands: the
// groups of the rest stay); the zero-ohm link (1) sets no group.
Selection WithCode(const Selection& current, std::size_t bands, const Code& code);

// The lines the window shows for a code, in order: the reading, then the
// library's details (colour_code::DetailsOf): the range, the series, the
// warning, the likely misreadings (one per line, CR LF between), the
// reading from the other end; then the value's SMD markings. An absent
// line is empty. A code that does not read (never one the window offers)
// gives the library's message as its first line. `origin` says whether the
// bands were clicked (read from a part) or set from a typed value.
enum Line : std::size_t {
  ReadingLine,
  RangeLine,
  SeriesLine,
  WarningLine,
  MisreadLine,
  OtherEndLine,
  MarkingsLine
};
inline constexpr std::size_t LineCount = 7;
using ShownLines = std::array<Text, LineCount>;
using colour_code::Origin;
ShownLines LinesOf(const Code& code, Origin origin);

// "Bands: yellow violet red gold"; "Band: black" for the zero-ohm link.
Text ColoursLine(const Code& code);

// The colours and the shown lines that are not empty, each ended by CR
// LF: the clipboard's text after Copy.
colour_code::LongText ClipboardText(const Code& code, const ShownLines& lines);

// What a typed word does. `changed` false: the bands stay and `message`
// says why (the library's message); true: `selection` is the new choice
// and `message` says which code it is, and why the band count changed
// when it did. `meaning` is the meaning taken of the word's `meanings`;
// `otherMeaning` names the next one ("Also the SMD marking, four digits:
// Resistance: 470 ohm"), empty when the word has one meaning.
struct Entry {
  bool changed = false;
  Selection selection;
  Text message;
  std::size_t meaning = 0;
  std::size_t meanings = 0;
  Text otherMeaning;
};

// Reads `typed` with the library's one typed reading (colour_code::
// ReadTyped) and takes its meaning number `meaning` (0, the first: a plain
// number is a value). The count stays when it can show the value, else
// the smallest count that can is chosen; from the zero-ohm band, the count
// `countBefore` (the one chosen before it) is tried first. A tolerance
// typed or stated by a marking (EIA-96: 1%) is set, and chooses a count
// with a tolerance band; otherwise the tolerance and coefficient stay when
// the new count has them.
Entry EnterValue(std::string_view typed, std::size_t meaning, const Selection& current,
                 std::size_t countBefore);

}  // namespace resistor
