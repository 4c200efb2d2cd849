#include "resistor_logic.h"

#include <optional>
#include <span>

#include "colour_code/ascii.h"
#include "colour_code/resistance.h"
#include "colour_code/typed.h"
#include "colour_code/wording.h"

namespace resistor {

namespace cc = colour_code;

namespace {

// The group of band `band` of a code of `bands` bands: the digits fill the
// digit groups in order, the other roles have a group each.
std::size_t SlotOfBand(std::size_t bands, std::size_t band) {
  const std::span<const Role> roles = cc::BandRoles(bands);
  switch (roles[band]) {
    case Role::Digit: return FirstDigit + band;  // the digits come first
    case Role::Multiplier: return MultiplierSlot;
    case Role::Tolerance: return ToleranceSlot;
    case Role::Coefficient: return CoefficientSlot;
  }
  return FirstDigit;
}

// The request for a code of `bands` bands that keeps what it can of the
// current choice: its tolerance (or the word's) and its coefficient.
cc::CodeRequest RequestFor(std::size_t bands, const Selection& current,
                           std::optional<Colour> tolerance) {
  cc::CodeRequest request;
  request.bands = bands;
  if (bands >= 4) request.tolerance = tolerance.value_or(current.slots[ToleranceSlot]);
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

// "Also the SMD marking, four digits: Resistance: 470 ohm"; "Also the
// value: Resistance: 4.7 k ohm".
Text OtherMeaningLine(const cc::TypedMeaning& meaning) {
  Text line(meaning.asValue ? "Also the value: " : "Also the SMD marking, ");
  if (!meaning.asValue) {
    line += cc::MeaningName(meaning);
    line += ": ";
  }
  return line + cc::MeaningLine(meaning);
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

Selection WithCode(const Selection& current, std::size_t bands, const Code& code) {
  Selection selection = current;
  selection.bands = bands;
  if (bands == 1) return selection;  // the one black band: no group
  for (std::size_t band = 0; band < code.count; ++band) {
    selection.slots[SlotOfBand(bands, band)] = code.colours[band];
  }
  return selection;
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
  for (std::size_t band = 0; band < cc::BandRoles(selection.bands).size(); ++band)
    code.colours[code.count++] = selection.slots[SlotOfBand(selection.bands, band)];
  return code;
}

ShownLines LinesOf(const Code& code, Origin origin) {
  ShownLines lines;
  const cc::ReadOutcome reading = cc::ReadCode(code.Bands());
  if (!reading) {
    lines[ReadingLine] = cc::ReadFaultMessage(reading.Error());
    return lines;
  }
  lines[ReadingLine] = cc::ReadingLine(*reading);
  const cc::Details details = cc::DetailsOf(*reading, origin);
  for (const cc::DetailLine& detail : details.All()) {
    switch (detail.kind) {
      case cc::DetailKind::Range: lines[RangeLine] = detail.text; break;
      case cc::DetailKind::Series: lines[SeriesLine] = detail.text; break;
      case cc::DetailKind::Warning: lines[WarningLine] = detail.text; break;
      case cc::DetailKind::Misreading:
        if (!lines[MisreadLine].Empty()) lines[MisreadLine] += "\r\n";
        lines[MisreadLine] += detail.text;
        break;
      case cc::DetailKind::OtherEnd: lines[OtherEndLine] = detail.text; break;
      case cc::DetailKind::Marking: break;  // codes have none
    }
  }
  lines[MarkingsLine] = cc::MarkingsLine(cc::MarkingsOf(reading->Value()));
  return lines;
}

Text ColoursLine(const Code& code) {
  return Text(code.count == 1 ? "Band: " : "Bands: ") + cc::ColourList(code.Bands(), " ");
}

cc::LongText ClipboardText(const Code& code, const ShownLines& lines) {
  cc::LongText text(ColoursLine(code).View());
  text += "\r\n";
  for (const Text& line : lines) {
    if (line.Empty()) continue;
    text += line;
    text += "\r\n";
  }
  return text;
}

Entry EnterValue(std::string_view typed, std::size_t meaning, const Selection& current,
                 std::size_t countBefore) {
  Entry entry;
  typed = cc::ascii::Trimmed(typed);
  const cc::TypedReading read = cc::ReadTyped(typed);
  if (read.count == 0) {
    entry.message = read.error;
    return entry;
  }
  entry.meanings = read.count;
  entry.meaning = meaning < read.count ? meaning : 0;
  const cc::TypedMeaning& taken = read.meanings[entry.meaning];
  if (read.count > 1) {
    entry.otherMeaning = OtherMeaningLine(read.meanings[(entry.meaning + 1) % read.count]);
  }
  const cc::Resistance& value = taken.value;
  std::optional<Colour> tolerance;
  if (taken.tolerance) tolerance = cc::ToleranceColour(*taken.tolerance);
  const Text note = MeaningNote(typed, taken);

  // The count stays if it can (from the zero-ohm band, the count before
  // it); else the smallest that can. A count without a tolerance band
  // cannot show a tolerance the word gives. A tolerance or coefficient of
  // the current choice that the new count cannot take is left as it was
  // (it does not change the value).
  std::size_t staying = current.bands;
  if (current.bands == 1 && !value.IsZero()) {
    staying = countBefore >= 3 && countBefore <= cc::MaxBands ? countBefore : 4;
  }
  std::optional<cc::WriteOutcome> chosen;
  cc::CodeRequest chosenRequest;
  auto attempt = [&](std::size_t bands) {
    cc::CodeRequest request = RequestFor(bands, current, tolerance);
    cc::WriteOutcome outcome = cc::WriteCode(value, request);
    if (tolerance && bands == 3 && outcome) {
      outcome = cc::WriteFault{cc::WriteFault::NoToleranceBand, bands, *tolerance};
    }
    if (!outcome && !tolerance &&
        (outcome.Error().kind == cc::WriteFault::NotTolerance ||
         outcome.Error().kind == cc::WriteFault::NotCoefficient)) {
      request.tolerance.reset();
      request.coefficient.reset();
      outcome = cc::WriteCode(value, request);
    }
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
  if (!chosen) {
    // No count shows it: the six-band code's reason, the widest there is
    // (the zero-ohm band's for zero).
    const cc::WriteOutcome widest =
        cc::WriteCode(value, RequestFor(value.IsZero() ? 1 : 6, current, tolerance));
    entry.message = note + cc::WriteFaultMessage(value, widest.Error());
    return entry;
  }
  entry.changed = true;
  entry.selection = WithCode(current, (*chosen)->bands, (*chosen)->code);
  entry.message = note + cc::WriteLine(value, chosenRequest, *chosen);
  if (!stayed) {
    entry.message +=
        Text(". With ") + CountText(staying) + ": " + cc::WriteFaultMessage(value, stayed.Error());
  }
  return entry;
}

}  // namespace resistor
