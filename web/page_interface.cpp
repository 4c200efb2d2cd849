// The web page's way into the colour-code library and the resistor
// window's logic: a few functions exported from the WebAssembly module.
// The page writes a word (UTF-8) into the input buffer; every answer is
// text in the output buffer, lines ended by '\n', fields split by '\t',
// and the functions return its length. The page only shows what comes
// back; every rule stays in the library.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "colour_code/ascii.h"
#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/details.h"
#include "colour_code/resistance.h"
#include "colour_code/text.h"
#include "colour_code/typed.h"
#include "colour_code/wording.h"
#include "resistor_logic.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

namespace cc = colour_code;
using cc::Colour;
using cc::Text;
using resistor::Selection;

// Longer than anything a person types; the page cuts a longer word (at a
// character boundary), and the library quotes only its start.
constexpr std::size_t InputCapacity = 1024;
char input[InputCapacity];

// Big enough for the longest answer, the description of every group.
constexpr std::size_t OutputCapacity = 8192;
char output[OutputCapacity];
std::size_t outputSize = 0;

void Put(std::string_view text) {
  for (char c : text) {
    if (outputSize < OutputCapacity) output[outputSize++] = c;
  }
}
void Put(const Text& text) { Put(text.View()); }
void PutNumber(long long number) { Put(Text().AppendNumber(number)); }

std::string_view Input(std::size_t length) {
  return {input, length < InputCapacity ? length : InputCapacity};
}

// The opening code: 1.0 k ohm, 5%, the resistor window's.
constexpr Selection Opening{
    4, {Colour::Brown, Colour::Black, Colour::Black, Colour::Red, Colour::Gold, Colour::Brown}};

// Colours come from the page as numbers; one out of range takes the
// opening code's colour.
Colour ColourOf(int number, Colour otherwise) {
  return number >= 0 && number < cc::ColourCount ? static_cast<Colour>(number) : otherwise;
}

Selection SelectionOf(int bands, int s0, int s1, int s2, int s3, int s4, int s5) {
  Selection selection = Opening;
  for (std::size_t count : resistor::BandCounts) {
    if (bands >= 0 && count == static_cast<std::size_t>(bands)) selection.bands = count;
  }
  const int slots[resistor::SlotCount] = {s0, s1, s2, s3, s4, s5};
  for (std::size_t slot = 0; slot < resistor::SlotCount; ++slot) {
    const Colour colour = ColourOf(slots[slot], Opening.slots[slot]);
    // A colour a group does not offer is no choice of that group.
    if (cc::HasRole(colour, resistor::SlotRole(slot))) selection.slots[slot] = colour;
  }
  return selection;
}

// "4 1 0 0 2 11 1": the count and the colour of every group.
void PutSelection(const Selection& selection) {
  PutNumber(static_cast<long long>(selection.bands));
  for (Colour colour : selection.slots) {
    Put(" ");
    PutNumber(static_cast<int>(colour));
  }
}

// "4/yellow-violet-red-gold": the code as the address shows it.
void PutAddress(const Selection& selection) {
  const cc::Code code = resistor::CodeOf(selection);
  PutNumber(static_cast<long long>(selection.bands));
  Put("/");
  for (std::size_t band = 0; band < code.count; ++band) {
    if (band != 0) Put("-");
    Put(cc::Info(code.colours[band]).name);
  }
}

// "#rrggbb" of a colour's paint.
Text PaintOf(Colour colour) {
  static constexpr char Hex[] = "0123456789abcdef";
  const cc::Rgb paint = cc::Info(colour).paint;
  Text text("#");
  for (std::uint8_t part : {paint.red, paint.green, paint.blue}) {
    text += Hex[part >> 4];
    text += Hex[part & 15];
  }
  return text;
}

// The page's name of a detail line's kind, its class and its test's handle.
std::string_view KindName(cc::DetailKind kind) {
  switch (kind) {
    case cc::DetailKind::Marking: return "marking";
    case cc::DetailKind::Range: return "range";
    case cc::DetailKind::Series: return "series";
    case cc::DetailKind::Warning: return "warning";
    case cc::DetailKind::Misreading: return "misreading";
    case cc::DetailKind::OtherEnd: return "other-end";
  }
  return "detail";
}

}  // namespace

PAGE_EXPORT("input") char* InputBuffer() { return input; }
PAGE_EXPORT("input_capacity") int InputBufferCapacity() { return InputCapacity; }
PAGE_EXPORT("output") const char* OutputBuffer() { return output; }

// The page's groups. First the band counts: "count\t3\t3 bands" ... "count\t1\tZero-ohm".
// Then each group: "group\t<slot>\t<its name>", and after it every colour
// it offers: "<number>\t<name>\t<letter code>\t<paint>\t<meaning>".
PAGE_EXPORT("groups") int Groups() {
  outputSize = 0;
  for (std::size_t count : resistor::BandCounts) {
    Put("count\t");
    PutNumber(static_cast<long long>(count));
    Put("\t");
    if (count == 1) {
      Put("Zero-ohm");
    } else {
      PutNumber(static_cast<long long>(count));
      Put(" bands");
    }
    Put("\n");
  }
  for (std::size_t slot = 0; slot < resistor::SlotCount; ++slot) {
    Put("group\t");
    PutNumber(static_cast<long long>(slot));
    Put("\t");
    Put(cc::BandName(resistor::SlotCount, slot));
    Put("\n");
    for (Colour colour : cc::RoleColours(resistor::SlotRole(slot))) {
      const cc::ColourInfo& info = cc::Info(colour);
      PutNumber(static_cast<int>(colour));
      Put("\t");
      Put(info.name);
      Put("\t");
      Put(info.letterCode);
      Put("\t");
      Put(PaintOf(colour));
      Put("\t");
      Put(cc::RoleMeaning(colour, resistor::SlotRole(slot)));
      Put("\n");
    }
  }
  return static_cast<int>(outputSize);
}

// What the page shows for a choice, one item a line:
//   the choice as the page holds it ("4 1 0 0 2 11 1"),
//   the groups in use ("110110"),
//   the address ("4/brown-black-red-gold"),
//   the bands drawn: "<colour> ..." then "\t" and the tolerance band's index,
//   then the lines, each "<kind>\t<text>": the reading, the detail lines
//   (range, series, warning, misreading, other-end) and the markings; a
//   code that does not read gives its fault. `typed` is 1 when the code
//   was set from a typed value, whose figures no colour was misread in.
PAGE_EXPORT("lines")
int Lines(int typed, int bands, int s0, int s1, int s2, int s3, int s4, int s5) {
  outputSize = 0;
  const Selection selection = SelectionOf(bands, s0, s1, s2, s3, s4, s5);
  PutSelection(selection);
  Put("\n");
  for (std::size_t slot = 0; slot < resistor::SlotCount; ++slot) {
    Put(resistor::SlotUsed(selection.bands, slot) ? "1" : "0");
  }
  Put("\n");
  PutAddress(selection);
  Put("\n");
  const cc::Code code = resistor::CodeOf(selection);
  for (std::size_t band = 0; band < code.count; ++band) {
    if (band != 0) Put(" ");
    PutNumber(static_cast<int>(code.colours[band]));
  }
  Put("\t");
  PutNumber(static_cast<long long>(cc::ToleranceBand(code.count)));
  Put("\n");
  const cc::ReadOutcome reading = cc::ReadCode(code.Bands());
  if (!reading) {
    Put("fault\t");
    Put(cc::ReadFaultMessage(reading.Error()));
    Put("\n");
    return static_cast<int>(outputSize);
  }
  Put("reading\t");
  Put(cc::ReadingLine(*reading));
  Put("\n");
  const cc::Details details =
      cc::DetailsOf(*reading, typed == 1 ? cc::Origin::Typed : cc::Origin::Colours);
  for (const cc::DetailLine& line : details.All()) {
    Put(KindName(line.kind));
    Put("\t");
    Put(line.text);
    Put("\n");
  }
  Put("markings\t");
  Put(cc::MarkingsLine(cc::MarkingsOf(reading->Value())));
  Put("\n");
  return static_cast<int>(outputSize);
}

// What Copy puts on the clipboard for a choice, as the resistor window
// does: the colours and the lines, each ended by CR LF.
PAGE_EXPORT("copy")
int Copy(int typed, int bands, int s0, int s1, int s2, int s3, int s4, int s5) {
  outputSize = 0;
  const cc::Code code = resistor::CodeOf(SelectionOf(bands, s0, s1, s2, s3, s4, s5));
  Put(resistor::ClipboardText(
          code, resistor::LinesOf(code, typed == 1 ? cc::Origin::Typed : cc::Origin::Colours))
          .View());
  return static_cast<int>(outputSize);
}

// A typed word (the input's first `length` bytes) read by the library, and
// its meaning number `take` applied to a choice as the resistor window
// applies it (`countBefore`: the count chosen before the zero-ohm band);
// `take` -1 applies it to nothing, as when a link brings the word with its
// code. Answers, a line each:
//   "1\t<the new choice>", or "0" when the bands stay;
//   the message: the code written, or why the word means nothing, or why
//   no code shows it;
//   the number of the meaning the bands now show, or -1;
//   then every meaning: "<name>\t<its reading>", the value first.
PAGE_EXPORT("enter")
int Enter(int length, int take, int countBefore, int bands, int s0, int s1, int s2, int s3, int s4,
          int s5) {
  outputSize = 0;
  const std::string_view word = Input(static_cast<std::size_t>(length));
  const cc::TypedReading typed = cc::ReadTyped(cc::ascii::Trimmed(word));
  const Selection current = SelectionOf(bands, s0, s1, s2, s3, s4, s5);
  int shown = -1;
  if (take < 0 && typed.count > 0) {
    Put("0\n\n");
    const cc::ReadOutcome reading = cc::ReadCode(resistor::CodeOf(current).Bands());
    for (std::size_t i = 0; reading && i < typed.count; ++i) {
      if (shown < 0 && typed.meanings[i].value == reading->Value()) shown = static_cast<int>(i);
    }
  } else {
    const resistor::Entry entry =
        resistor::EnterValue(word, static_cast<std::size_t>(take < 0 ? 0 : take), current,
                             countBefore < 0 ? 0 : static_cast<std::size_t>(countBefore));
    if (entry.changed) {
      Put("1\t");
      PutSelection(entry.selection);
      shown = static_cast<int>(entry.meaning);
    } else {
      Put("0");
    }
    Put("\n");
    Put(entry.message);
    Put("\n");
  }
  PutNumber(shown);
  Put("\n");
  for (const cc::TypedMeaning& meaning : typed.All()) {
    Put(cc::MeaningName(meaning));
    Put("\t");
    Put(cc::MeaningLine(meaning));
    Put("\n");
  }
  return static_cast<int>(outputSize);
}

// An address (the input's first `length` bytes, as decoded from the
// link): "<count>/<colour>-<colour>..." and after a further "/" a typed
// word. Answers "1\t<choice>" and the typed word, or "0\t<the opening
// choice>" and why the link does not read.
PAGE_EXPORT("address")
int Address(int length) {
  outputSize = 0;
  const std::string_view link = Input(static_cast<std::size_t>(length));
  const std::size_t slash = link.find('/');
  Text why;
  Selection selection = Opening;
  std::string_view typed;
  if (slash == std::string_view::npos) {
    why = Text("it is not a band count, a slash and colours");
  } else {
    const std::string_view count = link.substr(0, slash);
    std::string_view rest = link.substr(slash + 1);
    const std::size_t second = rest.find('/');
    if (second != std::string_view::npos) {
      typed = rest.substr(second + 1);
      rest = rest.substr(0, second);
    }
    // The colours, split at hyphens.
    Colour colours[cc::MaxBands];
    std::size_t given = 0;
    bool known = true;
    std::size_t start = 0;
    while (why.Empty() && start <= rest.size()) {
      std::size_t end = rest.find('-', start);
      if (end == std::string_view::npos) end = rest.size();
      const std::string_view word = rest.substr(start, end - start);
      std::optional<Colour> colour = cc::ColourFromName(word);
      if (!colour) colour = cc::ColourFromLetterCode(word);
      if (given == cc::MaxBands) {
        why = cc::ReadFaultMessage({cc::ReadFault::BandCount, given + 1, 0, Colour::Black});
      } else if (!colour) {
        known = false;
        why = Text("band ") + Text().AppendNumber(static_cast<long long>(given + 1)) + ": ";
        cc::AppendQuoted(why, word);
        why += " is no colour";
      } else {
        colours[given++] = *colour;
      }
      start = end + 1;
    }
    if (why.Empty() && known) {
      const cc::Code code = cc::Code::Of(std::span<const Colour>(colours, given));
      const cc::ReadOutcome reading = cc::ReadCode(code.Bands());
      Text countText;
      countText.AppendNumber(static_cast<long long>(given));
      if (count != countText.View()) {
        why = Text("it names ");
        cc::AppendQuoted(why, count);
        why += " bands but gives ";
        why += countText;
      } else if (!reading) {
        why = cc::ReadFaultMessage(reading.Error());
      } else {
        // The code in the groups of its count; the others as they open.
        selection = resistor::WithCode(Opening, given, code);
      }
    }
  }
  if (why.Empty()) {
    Put("1\t");
    PutSelection(selection);
    Put("\n");
    Put(typed);
  } else {
    Put("0\t");
    PutSelection(Opening);
    Put("\n");
    Text message("The link ");
    cc::AppendQuoted(message, link);
    message += " shows no code: ";
    message += why;
    message += "; here is the opening code.";
    Put(message);
  }
  Put("\n");
  return static_cast<int>(outputSize);
}
