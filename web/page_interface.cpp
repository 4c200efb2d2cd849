// The web page's way into the panel: a few functions exported from the
// WebAssembly module. The page passes a person's events (a colour chosen,
// a word entered, a meaning taken, an address opened) and shows the state
// that comes back; the panel holds that state and decides every rule.
// Words go into the input buffer as UTF-8; every answer is text in the
// output buffer, lines ended by '\n' and fields split by '\t', and the
// functions return its length, or -1 when it does not fit the buffer.
#include <cstddef>
#include <string_view>

#include "colour_code/colours.h"
#include "colour_code/text.h"
#include "colour_code/wording.h"
#include "panel/panel.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

namespace cc = colour_code;
using cc::Colour;

// The page's one panel.
constinit panel::Panel shown;

// Longer than anything a person types; the page cuts a longer word (at a
// character boundary), and the panel quotes only its start.
constexpr std::size_t InputCapacity = 1024;
char input[InputCapacity];

// Big enough for the longest answer, the description of every group.
constexpr std::size_t OutputCapacity = 8192;
char output[OutputCapacity];
std::size_t outputSize = 0;
bool outputCut = false;

void Start() {
  outputSize = 0;
  outputCut = false;
}

void Put(std::string_view text) {
  if (text.size() > OutputCapacity - outputSize) {
    outputCut = true;
    return;
  }
  for (char c : text) output[outputSize++] = c;
}
void Put(const cc::Text& text) { Put(text.View()); }
void PutNumber(long long number) { Put(cc::Text().AppendNumber(number)); }

// The answer's length, or -1 when some of it did not fit.
int Answer() { return outputCut ? -1 : static_cast<int>(outputSize); }

std::string_view Input(int length) {
  const std::size_t size = length < 0 ? 0 : static_cast<std::size_t>(length);
  return {input, size < InputCapacity ? size : InputCapacity};
}

// "#rrggbb" of a colour's paint.
cc::Text PaintOf(Colour colour) {
  static constexpr char Hex[] = "0123456789abcdef";
  const cc::Rgb paint = cc::Info(colour).paint;
  cc::Text text("#");
  for (std::uint8_t part : {paint.red, paint.green, paint.blue}) {
    text += Hex[part >> 4];
    text += Hex[part & 15];
  }
  return text;
}

// The page's name of a line's kind: its class and its tests' handle.
std::string_view KindName(panel::LineKind kind) {
  switch (kind) {
    case panel::LineKind::Reading: return "reading";
    case panel::LineKind::Fault: return "fault";
    case panel::LineKind::Range: return "range";
    case panel::LineKind::Series: return "series";
    case panel::LineKind::Warning: return "warning";
    case panel::LineKind::Misreading: return "misreading";
    case panel::LineKind::OtherEnd: return "other-end";
    case panel::LineKind::Markings: return "markings";
  }
  return "line";
}

}  // namespace

PAGE_EXPORT("input") char* InputBuffer() { return input; }
PAGE_EXPORT("input_capacity") int InputBufferCapacity() { return InputCapacity; }
PAGE_EXPORT("output") const char* OutputBuffer() { return output; }

// The page's groups. First the band counts: "count\t3\t3 bands" ... "count\t1\tZero-ohm".
// Then each group: "group\t<slot>\t<its name>", and after it every colour
// it offers: "<number>\t<name>\t<letter code>\t<paint>\t<meaning>".
PAGE_EXPORT("groups") int Groups() {
  Start();
  for (std::size_t count : panel::BandCounts) {
    Put("count\t");
    PutNumber(static_cast<long long>(count));
    Put("\t");
    Put(panel::CountName(count));
    Put("\n");
  }
  for (std::size_t slot = 0; slot < panel::SlotCount; ++slot) {
    Put("group\t");
    PutNumber(static_cast<long long>(slot));
    Put("\t");
    Put(panel::SlotName(slot));
    Put("\n");
    for (Colour colour : cc::RoleColours(panel::SlotRole(slot))) {
      const cc::ColourInfo& info = cc::Info(colour);
      PutNumber(static_cast<int>(colour));
      Put("\t");
      Put(info.name);
      Put("\t");
      Put(info.letterCode);
      Put("\t");
      Put(PaintOf(colour));
      Put("\t");
      Put(cc::RoleMeaning(colour, panel::SlotRole(slot)));
      Put("\n");
    }
  }
  return Answer();
}

// What the page shows, one item a line:
//   the choice: the count and the colour of every group ("4 1 0 0 2 11 1");
//   the groups in use ("110110");
//   the code's address ("4/brown-black-red-gold");
//   the bands drawn: "<colour> ..." then "\t" and the tolerance band's index;
//   the meaning the bands show (or -1), "\t", and the number of meanings
//   offered, then each: "<name>\t<its reading>";
//   the number of lines, then each: "<kind>\t<text>";
//   and last the message, which may quote what the person gave (so it is
//   the rest of the answer, whatever it holds).
PAGE_EXPORT("state") int State() {
  Start();
  const panel::Selection& chosen = shown.Chosen();
  PutNumber(static_cast<long long>(chosen.bands));
  for (Colour colour : chosen.slots) {
    Put(" ");
    PutNumber(static_cast<int>(colour));
  }
  Put("\n");
  for (std::size_t slot = 0; slot < panel::SlotCount; ++slot) Put(shown.Used(slot) ? "1" : "0");
  Put("\n");
  Put(panel::CodeAddress(chosen));
  Put("\n");
  const cc::Code code = shown.CurrentCode();
  for (std::size_t band = 0; band < code.count; ++band) {
    if (band != 0) Put(" ");
    PutNumber(static_cast<int>(code.colours[band]));
  }
  Put("\t");
  PutNumber(static_cast<long long>(cc::ToleranceBand(code.count)));
  Put("\n");
  PutNumber(shown.Shown() ? static_cast<long long>(*shown.Shown()) : -1);
  Put("\t");
  PutNumber(static_cast<long long>(shown.Meanings().size()));
  Put("\n");
  for (const cc::TypedMeaning& meaning : shown.Meanings()) {
    Put(cc::MeaningName(meaning));
    Put("\t");
    Put(cc::MeaningLine(meaning));
    Put("\n");
  }
  const panel::ShownLines lines = shown.Lines();
  PutNumber(static_cast<long long>(lines.count));
  Put("\n");
  for (const panel::ShownLine& line : lines.All()) {
    Put(KindName(line.kind));
    Put("\t");
    Put(line.text);
    Put("\n");
  }
  Put(shown.Message());
  return Answer();
}

// The words of the session, each alone in the answer, as they may hold
// anything: 0, the word the bands show (empty when they were clicked or
// opened without one); 1, the word whose meanings are offered.
PAGE_EXPORT("word") int SessionWord(int which) {
  Start();
  Put(which == 0 ? shown.Source() : shown.Entered());
  return Answer();
}

// What Copy puts on the clipboard: the colours and the lines, each ended
// by CR LF.
PAGE_EXPORT("copy") int Copy() {
  Start();
  Put(shown.Clipboard().View());
  return Answer();
}

// A person's events. Each answers 1 when the panel took it and 0 when it
// changed nothing (a count or colour not offered, no such meaning, an
// address that names no code: the message says why).
PAGE_EXPORT("choose_count") int ChooseCount(int bands) {
  return bands >= 0 && shown.ChooseCount(static_cast<std::size_t>(bands)) ? 1 : 0;
}

PAGE_EXPORT("choose_colour") int ChooseColour(int slot, int colour) {
  if (slot < 0 || colour < 0 || colour >= cc::ColourCount) return 0;
  return shown.ChooseColour(static_cast<std::size_t>(slot), static_cast<Colour>(colour)) ? 1 : 0;
}

// The input's first `length` bytes, typed: the bands show its first
// meaning, or the message says why they stay.
PAGE_EXPORT("enter") int Enter(int length) {
  shown.Enter(Input(length));
  return shown.Shown() ? 1 : 0;
}

PAGE_EXPORT("take") int Take(int meaning) {
  return meaning >= 0 && shown.TakeMeaning(static_cast<std::size_t>(meaning)) ? 1 : 0;
}

// The input's first `length` bytes, an address as decoded from the link.
PAGE_EXPORT("open") int Open(int length) { return shown.Open(Input(length)) ? 1 : 0; }
