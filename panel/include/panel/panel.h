// The panel: what an interactive front-end of the colour code shows and
// what a person does with it, without any window or page. The band counts
// and one group of colours per band role, the colours chosen, and the
// session around them: where the code came from (clicked or typed), the
// count chosen before the zero-ohm band, the word typed, its meanings and
// the one shown. Every front-end (the resistor window, the web page) shows
// this state and passes it a person's events; none keeps state or decides
// a rule of its own. Portable standard C++ like the library under it: no
// heap, no exceptions, no input or output.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/details.h"
#include "colour_code/text.h"
#include "colour_code/typed.h"

namespace panel {

using colour_code::Code;
using colour_code::Colour;
using colour_code::Origin;
using colour_code::Role;
using colour_code::Text;

// The band groups, one per role a band can have, left to right: three
// digits, the multiplier, the tolerance, the temperature coefficient. A
// code of n bands uses the groups of its roles (colour_code::BandRoles),
// the digits in order.
enum Slot : std::size_t {
  FirstDigit,
  SecondDigit,
  ThirdDigit,
  MultiplierSlot,
  ToleranceSlot,
  CoefficientSlot,
};
inline constexpr std::size_t SlotCount = 6;

// The role of each group's colours, and the group's name ("first digit",
// "multiplier", "temperature coefficient").
Role SlotRole(std::size_t slot);
std::string_view SlotName(std::size_t slot);

// The band counts offered, in their order; 1 is the zero-ohm link.
inline constexpr std::size_t BandCounts[] = {3, 4, 5, 6, 1};
inline constexpr std::size_t BandCountChoices = std::size(BandCounts);
// "3 bands" ... "6 bands", "Zero-ohm".
std::string_view CountName(std::size_t bands);

// The choice: the band count and the colour of every group, used or not
// (an unused group keeps its colour for later).
struct Selection {
  std::size_t bands = 4;
  std::array<Colour, SlotCount> slots{};
  friend bool operator==(const Selection&, const Selection&) = default;
};

// The code every front-end opens with: four bands, 1.0 k ohm, 5%; the
// other groups brown and black as a five- or six-band code of 1.00 k ohm,
// 1%, 100 ppm/K would have them.
inline constexpr Selection Opening{
    4, {Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Gold, Colour::Brown}};

// Whether `slot` holds a band of a code of `bands` bands.
bool SlotUsed(std::size_t bands, std::size_t slot);

// The colours of the selected code, first band first; the one black band
// for the zero-ohm link.
Code CodeOf(const Selection& selection);

// `current` with `code` in the groups of a code of `bands` bands, band by
// band; the zero-ohm link (1) sets no group.
Selection WithCode(const Selection& current, std::size_t bands, const Code& code);

// The lines shown for a code, each with its kind, in order: the reading
// (or, for a code that does not read, never one the groups offer, the
// fault), the library's details (colour_code::DetailsOf: range, series,
// warning, the likely misreadings one a line, the reading from the other
// end), then the value's SMD markings.
enum class LineKind : std::uint8_t {
  Reading,
  Fault,
  Range,
  Series,
  Warning,
  Misreading,
  OtherEnd,
  Markings,
};
struct ShownLine {
  LineKind kind;
  Text text;
};
struct ShownLines {
  static constexpr std::size_t MaxLines = 2 + colour_code::Details::MaxLines;
  ShownLine lines[MaxLines];
  std::size_t count = 0;
  constexpr std::span<const ShownLine> All() const { return {lines, count}; }
};
// `origin` says whether the bands were clicked (read from a part) or set
// from a typed value.
ShownLines LinesOf(const Code& code, Origin origin);

// "Bands: yellow violet red gold"; "Band: black" for the zero-ohm link.
Text ColoursLine(const Code& code);

// The colours and the lines, each ended by CR LF: what Copy copies.
colour_code::LongText ClipboardText(const Code& code, const ShownLines& lines);

// The code as an address: "4/yellow-violet-red-gold"; "1/black".
Text CodeAddress(const Selection& selection);

// A word kept: a word read is at most LongestTypedText characters of up to
// four bytes each, which a Text holds.
using Word = Text;
static_assert(4 * colour_code::LongestTypedText <= Word::Capacity);

class Panel {
 public:
  // Constant-initialised: a window program's panel is ready before it
  // starts, with no constructor run.
  constexpr Panel() = default;

  // ---- What is shown -------------------------------------------------------
  const Selection& Chosen() const { return selection_; }
  Code CurrentCode() const { return CodeOf(selection_); }
  bool Used(std::size_t slot) const { return SlotUsed(selection_.bands, slot); }
  ShownLines Lines() const { return LinesOf(CurrentCode(), CodeOrigin()); }
  colour_code::LongText Clipboard() const { return ClipboardText(CurrentCode(), Lines()); }
  // Colours when the bands were clicked or opened from an address; Typed
  // when they show a typed word's meaning.
  Origin CodeOrigin() const {
    return source_.Empty() ? colour_code::Origin::Colours : colour_code::Origin::Typed;
  }
  // The word the bands show, empty when they were clicked.
  std::string_view Source() const { return source_.View(); }
  // The count to return to from the zero-ohm band.
  std::size_t CountBefore() const { return countBefore_; }
  // What became of the last word entered or address opened: the code
  // written, or why not; empty after a click.
  const Text& Message() const { return message_; }

  // The word entered last, or carried by the address opened last (empty
  // when it is longer than a word read can be), and the meanings offered:
  // none, or every way the word reads when it reads more than one way.
  std::string_view Entered() const { return entered_.View(); }
  std::span<const colour_code::TypedMeaning> Meanings() const;
  // The meaning the bands show, if any.
  std::optional<std::size_t> Shown() const { return shown_; }
  // "Also the SMD marking, four digits: Resistance: 470 ohm": the meaning
  // NextMeaning() takes; empty when the word has no other.
  Text OtherMeaningLine() const;

  // The address of what is shown: the code, and after a "/" the word it
  // shows, "4/yellow-violet-red-gold/4k7".
  Text Address() const;

  // ---- What a person does --------------------------------------------------
  // Chooses a band count, or a colour of a group; false (nothing changes)
  // for a count not offered or a colour the group does not offer. A
  // colour of a group the count does not use is kept for later.
  bool ChooseCount(std::size_t bands);
  bool ChooseColour(std::size_t slot, Colour colour);
  // Reads a typed word and shows its first meaning (a plain number is a
  // value), or says why the bands stay.
  void Enter(std::string_view word);
  // Shows meaning number `meaning` of the word entered; false when there
  // is no such meaning.
  bool TakeMeaning(std::size_t meaning);
  // The next meaning after the one taken, round to the first.
  bool NextMeaning();
  // The word in the value box is no longer the word entered: its meanings
  // are no longer offered.
  void WordEdited();
  // Opens an address (as Address() gives it, or a link with colour names
  // or letter codes in any case): the code it names and the word it
  // carries, whose meanings are offered and whose meaning the code shows
  // is marked. False, with the opening code shown and the reason in
  // Message(), when it names no code. An empty address is the opening
  // code, with no message.
  bool Open(std::string_view address);

 private:
  void Show(const Selection& selection);
  // A choice clicked: shown, with no word.
  void Clicked(const Selection& selection);
  void ForgetWord();
  void Apply(std::size_t meaning);
  // Keeps `word` as the word entered, and its meanings; false when it
  // reads no way (the message says why).
  bool Read(std::string_view word);

  Selection selection_ = Opening;
  std::size_t countBefore_ = Opening.bands;
  Word source_{Word::Zeroed{}};
  Word entered_{Word::Zeroed{}};
  colour_code::TypedMeaning meanings_[colour_code::TypedReading::MaxMeanings] = {};
  std::size_t meaningCount_ = 0;
  std::optional<std::size_t> taken_;  // the meaning last taken, shown or not
  std::optional<std::size_t> shown_;
  Text message_{Text::Zeroed{}};
};

}  // namespace panel
