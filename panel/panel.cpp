#include "panel/panel.h"

#include "colour_code/ascii.h"
#include "colour_code/colour_words.h"
#include "colour_code/resistance.h"
#include "colour_code/smd.h"
#include "colour_code/wording.h"

namespace panel {

namespace cc = colour_code;

namespace {

// The group of band `band` of a code of `bands` bands: the digits fill the
// digit groups in order, the other roles have a group each.
std::size_t SlotOfBand(std::size_t bands, std::size_t band) {
  switch (cc::BandRoles(bands)[band]) {
    case Role::Digit: return FirstDigit + band;  // the digits come first
    case Role::Multiplier: return MultiplierSlot;
    case Role::Tolerance: return ToleranceSlot;
    case Role::Coefficient: return CoefficientSlot;
  }
  return FirstDigit;
}

// The request for a code of `bands` bands that keeps what it can of the
// current choice: the word's tolerance or else the current one, and the
// coefficient. The library refuses what the count cannot show.
cc::CodeRequest RequestFor(std::size_t bands, const Selection& current,
                           std::optional<Colour> tolerance) {
  cc::CodeRequest request;
  request.bands = bands;
  if (tolerance) {
    request.tolerance = tolerance;
  } else if (bands >= 4) {
    request.tolerance = current.slots[ToleranceSlot];
  }
  if (bands == 6) request.coefficient = current.slots[CoefficientSlot];
  return request;
}

Text CountText(std::size_t bands) {
  return Text().AppendNumber(static_cast<long long>(bands)) + (bands == 1 ? " band" : " bands");
}

// "SMD marking 472 (three digits): Resistance: 4.7 k ohm. " for a word read
// as a marking; nothing for a value.
Text MeaningNote(std::string_view typed, const cc::TypedMeaning& meaning) {
  if (meaning.asValue) return {};
  Text note("SMD marking ");
  cc::AppendQuoted(note, typed);
  return note + " (" + cc::MeaningName(meaning) + "): " + cc::MeaningLine(meaning) + ". ";
}

// What a typed meaning does to a choice: the new choice, or none; and the
// message that says which code it is and why the count changed, or why
// no code shows it. The count stays when it can show the value (from the
// zero-ohm band, the count `countBefore`), else the smallest that can is
// chosen. A tolerance the word gives is set, and chooses a count with a
// tolerance band; otherwise the tolerance and coefficient stay when the
// new count has them.
struct Entry {
  std::optional<Selection> selection;
  Text message;
};

Entry EntryOf(std::string_view typed, const cc::TypedMeaning& taken, const Selection& current,
              std::size_t countBefore) {
  const cc::Resistance& value = taken.value;
  std::optional<Colour> tolerance;
  if (taken.tolerance) tolerance = cc::ToleranceColour(*taken.tolerance);
  const Text note = MeaningNote(typed, taken);

  std::size_t staying = current.bands;
  if (current.bands == 1 && !value.IsZero()) {
    staying = countBefore >= 3 && countBefore <= cc::MaxBands ? countBefore : Opening.bands;
  }
  std::optional<cc::WriteOutcome> chosen;
  cc::CodeRequest chosenRequest;
  auto attempt = [&](std::size_t bands) {
    const cc::CodeRequest request = RequestFor(bands, current, tolerance);
    const cc::WriteOutcome outcome = cc::WriteCode(value, request);
    if (outcome && !chosen) {
      chosen = outcome;
      chosenRequest = request;
    }
    return outcome;
  };
  const cc::WriteOutcome stayed = attempt(staying);
  for (const std::size_t bands : {1, 3, 4, 5, 6}) {
    if (chosen) break;
    attempt(bands);
  }
  Entry entry;
  if (!chosen) {
    // No count shows it: the six-band code's reason, the widest there is
    // (the zero-ohm band's for zero).
    const cc::WriteOutcome widest =
        cc::WriteCode(value, RequestFor(value.IsZero() ? 1 : 6, current, tolerance));
    entry.message = note + cc::WriteFaultMessage(value, widest.Error());
    return entry;
  }
  entry.selection = WithCode(current, (*chosen)->bands, (*chosen)->code);
  entry.message = note + cc::WriteLine(value, chosenRequest, *chosen);
  if (!stayed) {
    entry.message +=
        Text(". With ") + CountText(staying) + ": " + cc::WriteFaultMessage(value, stayed.Error());
  }
  return entry;
}

// An address's code: "<count>/<colour>-<colour>...", each colour by name
// or letter code; the reason when it names none.
cc::Outcome<Selection, Text> SelectionOfAddress(std::string_view count, std::string_view colours) {
  cc::ColourWords words;
  cc::AppendColourWords(colours, words);
  const cc::ColourWordsOutcome code = cc::ColoursOfWords(words);
  if (!code) return cc::ColourWordsFaultMessage(code.Error());
  Text countText;
  countText.AppendNumber(static_cast<long long>(code->count));
  if (count != countText.View()) {
    Text why("it names ");
    cc::AppendQuoted(why, count);
    return why + " bands but gives " + countText;
  }
  const cc::ReadOutcome reading = cc::ReadCode(code->Bands());
  if (!reading) return cc::ReadFaultMessage(reading.Error());
  // The code in the groups of its count; the others as they open.
  return WithCode(Opening, code->count, *code);
}

}  // namespace

Role SlotRole(std::size_t slot) {
  switch (slot) {
    case MultiplierSlot: return Role::Multiplier;
    case ToleranceSlot: return Role::Tolerance;
    case CoefficientSlot: return Role::Coefficient;
    default: return Role::Digit;
  }
}

std::string_view SlotName(std::size_t slot) {
  // A six-band code has a band in every group.
  for (std::size_t band = 0; band < cc::MaxBands; ++band) {
    if (SlotOfBand(cc::MaxBands, band) == slot) return cc::BandName(cc::MaxBands, band);
  }
  return {};
}

std::string_view CountName(std::size_t bands) {
  switch (bands) {
    case 1: return "Zero-ohm";
    case 3: return "3 bands";
    case 4: return "4 bands";
    case 5: return "5 bands";
    case 6: return "6 bands";
  }
  return {};
}

bool SlotUsed(std::size_t bands, std::size_t slot) {
  if (bands == 1) return false;  // the zero-ohm band is no group's choice
  for (std::size_t band = 0; band < cc::BandRoles(bands).size(); ++band) {
    if (SlotOfBand(bands, band) == slot) return true;
  }
  return false;
}

Code CodeOf(const Selection& selection) {
  Code code;
  if (selection.bands == 1) {
    code.colours[code.count++] = Colour::Black;
    return code;
  }
  for (std::size_t band = 0; band < cc::BandRoles(selection.bands).size(); ++band) {
    code.colours[code.count++] = selection.slots[SlotOfBand(selection.bands, band)];
  }
  return code;
}

Selection WithCode(const Selection& current, std::size_t bands, const Code& code) {
  Selection selection = current;
  selection.bands = bands;
  if (bands == 1) return selection;  // the one black band: no group
  for (std::size_t band = 0; band < code.count; ++band) {
    selection.slots[SlotOfBand(bands, band)] = code.colours[band];
  }
  return selection;
}

ShownLines LinesOf(const Code& code, Origin origin) {
  ShownLines lines;
  auto add = [&](LineKind kind, const Text& text) { lines.lines[lines.count++] = {kind, text}; };
  const cc::ReadOutcome reading = cc::ReadCode(code.Bands());
  if (!reading) {
    add(LineKind::Fault, cc::ReadFaultMessage(reading.Error()));
    return lines;
  }
  add(LineKind::Reading, cc::ReadingLine(*reading));
  const cc::Details details = cc::DetailsOf(*reading, origin);
  for (const cc::DetailLine& detail : details.All()) {
    switch (detail.kind) {
      case cc::DetailKind::Range: add(LineKind::Range, detail.text); break;
      case cc::DetailKind::Series: add(LineKind::Series, detail.text); break;
      case cc::DetailKind::Warning: add(LineKind::Warning, detail.text); break;
      case cc::DetailKind::Misreading: add(LineKind::Misreading, detail.text); break;
      case cc::DetailKind::OtherEnd: add(LineKind::OtherEnd, detail.text); break;
      case cc::DetailKind::Marking: break;  // codes have none
    }
  }
  add(LineKind::Markings, cc::MarkingsLine(cc::MarkingsOf(reading->Value())));
  return lines;
}

Text ColoursLine(const Code& code) {
  return Text(code.count == 1 ? "Band: " : "Bands: ") + cc::ColourList(code.Bands(), " ");
}

cc::LongText ClipboardText(const Code& code, const ShownLines& lines) {
  cc::LongText text(ColoursLine(code).View());
  text += "\r\n";
  for (const ShownLine& line : lines.All()) {
    text += line.text;
    text += "\r\n";
  }
  return text;
}

Text CodeAddress(const Selection& selection) {
  const Code code = CodeOf(selection);
  Text address;
  address.AppendNumber(static_cast<long long>(selection.bands));
  address += '/';
  return address + cc::ColourList(code.Bands(), "-");
}

// ---- The session ---------------------------------------------------------------

std::span<const cc::TypedMeaning> Panel::Meanings() const {
  if (meaningCount_ < 2) return {};
  return {meanings_, meaningCount_};
}

Text Panel::OtherMeaningLine() const {
  if (meaningCount_ < 2) return {};
  const cc::TypedMeaning& next = meanings_[taken_ ? (*taken_ + 1) % meaningCount_ : 0];
  Text line(next.asValue ? "Also the value: " : "Also the SMD marking, ");
  if (!next.asValue) {
    line += cc::MeaningName(next);
    line += ": ";
  }
  return line + cc::MeaningLine(next);
}

Text Panel::Address() const {
  Text address = CodeAddress(selection_);
  if (!source_.Empty()) address = address + "/" + source_.View();
  return address;
}

void Panel::Show(const Selection& selection) {
  selection_ = selection;
  if (selection.bands != 1) countBefore_ = selection.bands;
}

void Panel::Clicked(const Selection& selection) {
  Show(selection);
  // The bands are a part's now, not a word's.
  ForgetWord();
}

void Panel::ForgetWord() {
  source_ = Word();
  entered_ = Word();
  meaningCount_ = 0;
  taken_.reset();
  shown_.reset();
  message_ = Text();
}

bool Panel::ChooseCount(std::size_t bands) {
  if (CountName(bands).empty()) return false;
  Selection selection = selection_;
  selection.bands = bands;
  Clicked(selection);
  return true;
}

bool Panel::ChooseColour(std::size_t slot, Colour colour) {
  if (slot >= SlotCount || !cc::HasRole(colour, SlotRole(slot))) return false;
  Selection selection = selection_;
  selection.slots[slot] = colour;
  Clicked(selection);
  return true;
}

void Panel::Apply(std::size_t meaning) {
  taken_ = meaning;
  const Entry entry = EntryOf(entered_.View(), meanings_[meaning], selection_, countBefore_);
  message_ = entry.message;
  if (!entry.selection) return;
  Show(*entry.selection);
  source_ = entered_;
  shown_ = meaning;
}

bool Panel::Read(std::string_view word) {
  word = cc::ascii::Trimmed(word);
  // A word longer than any that reads is not kept: it reads no way.
  entered_ = word.size() <= 4 * cc::LongestTypedText ? Word(word) : Word();
  const cc::TypedReading read = cc::ReadTyped(word);
  meaningCount_ = read.count;
  taken_.reset();
  shown_.reset();
  for (std::size_t i = 0; i < read.count; ++i) meanings_[i] = read.meanings[i];
  if (read.count == 0) message_ = cc::TypedFaultMessage(read.fault);
  return read.count > 0;
}

void Panel::Enter(std::string_view word) {
  if (Read(word)) Apply(0);
}

bool Panel::TakeMeaning(std::size_t meaning) {
  if (meaning >= meaningCount_) return false;
  shown_.reset();
  Apply(meaning);
  return true;
}

bool Panel::NextMeaning() {
  if (meaningCount_ < 2) return false;
  return TakeMeaning(taken_ ? (*taken_ + 1) % meaningCount_ : 0);
}

void Panel::WordEdited() {
  meaningCount_ = 0;
  taken_.reset();
}

bool Panel::Open(std::string_view address) {
  ForgetWord();
  if (address.empty()) {
    Show(Opening);
    return true;
  }
  // "<count>/<colours>" and after a further "/" the word. (Split without
  // substr, whose range check the window programs would pay for with the
  // C++ runtime's exceptions.)
  const std::size_t slash = address.find('/');
  const std::string_view count(address.data(), slash == std::string_view::npos ? 0 : slash);
  std::string_view rest = address;
  rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
  std::string_view word;
  if (const std::size_t second = rest.find('/'); second != std::string_view::npos) {
    word = rest;
    word.remove_prefix(second + 1);
    rest.remove_suffix(rest.size() - second);
  }
  const cc::Outcome<Selection, Text> opened =
      slash == std::string_view::npos
          ? cc::Outcome<Selection, Text>(Text("it is not a band count, a slash and colours"))
          : SelectionOfAddress(count, rest);
  if (!opened) {
    Show(Opening);
    message_ = Text("The link ");
    cc::AppendQuoted(message_, address);
    message_ += " shows no code: ";
    message_ += opened.Error();
    message_ += "; here is the opening code.";
    return false;
  }
  Show(*opened);
  if (word.empty()) return true;
  // The word the link carries: its meanings offered, and the one the code
  // shows marked; a word that reads no way says why.
  if (!Read(word)) return true;
  const cc::ReadOutcome reading = cc::ReadCode(CurrentCode().Bands());
  for (std::size_t i = 0; i < meaningCount_ && !shown_; ++i) {
    if (reading && meanings_[i].value == reading->Value()) shown_ = i;
  }
  if (shown_) {
    taken_ = shown_;
    source_ = entered_;
  }
  return true;
}

}  // namespace panel
