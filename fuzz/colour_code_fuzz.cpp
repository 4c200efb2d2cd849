// The colour-code library on any bytes, both ways.
//
// Properties:
// - colours: the first byte gives a count of 0 to 7 bands, the next bytes
//   their colours; the reading is a code or a fault naming a band of the
//   code; a code's value, written with its tolerance and coefficient, is a
//   whole code that reads back as the same value, tolerance and
//   coefficient, and its line and the message of a fault fit their text;
// - text: a typed value is a value or an error, never both or neither;
//   every code of 1 and 3 to 6 bands written for it reads back as the
//   value; every marking of it reads back as it; the text read as a marking
//   gives readings whose values have markings that read back as them;
// - typed words: a word has meanings or a reason, never both or neither;
//   every meaning read as a value, written out with its tolerance, reads
//   back as the same value and tolerance; a meaning read as a marking has
//   the marking's value; the details of a code read from colours or typed
//   fit their texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "colour_code/ascii.h"
#include "colour_code/capacitor.h"
#include "colour_code/capacitor_wording.h"
#include "colour_code/code.h"
#include "colour_code/details.h"
#include "colour_code/inductor.h"
#include "colour_code/inductor_wording.h"
#include "colour_code/parts.h"
#include "colour_code/smd.h"
#include "colour_code/typed.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace {

using namespace colour_code;

[[noreturn]] void Broken(const char* property) {
  std::fprintf(stderr, "broken: %s\n", property);
  std::abort();
}

void Check(bool holds, const char* property) {
  if (!holds) Broken(property);
}

void CheckColours(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::size_t count = data[0] % 8;
  if (size < 1 + count) return;
  Colour colours[8];
  for (std::size_t i = 0; i < count; ++i)
    colours[i] = static_cast<Colour>(data[1 + i] % ColourCount);
  const ReadOutcome reading = ReadCode({colours, count});
  if (!reading) {
    const ReadFault& fault = reading.Error();
    Check(fault.count == count, "the fault counts the bands given");
    Check(fault.kind == ReadFault::BandCount || fault.band < count, "the fault names a band");
    Check(ReadFaultMessage(fault).Complete(), "the message fits");
    return;
  }
  Check(ReadingLine(*reading).Complete(), "the line fits");
  Check(reading->code == Code::Of({colours, count}), "the reading keeps its colours");
  const Resistance value = reading->Value();
  if (value.IsZero() && count != 1) return;  // zero is written as the one black band
  CodeRequest request{count, std::nullopt, std::nullopt};
  if (count >= 4) request.tolerance = colours[ToleranceBand(count)];
  if (count == 6) request.coefficient = colours[5];
  const WriteOutcome written = WriteCode(value, request);
  Check(written.Ok() && written->Whole(), "a code's value is written whole");
  const ReadOutcome back = ReadCode(written->code.Bands());
  Check(back.Ok() && back->Value() == value, "the written code reads back as the value");
  Check(back->tolerance == reading->tolerance && back->ppmPerKelvin == reading->ppmPerKelvin,
        "the written code keeps tolerance and coefficient");
}

void CheckMarkingsOf(const Resistance& value) {
  const Markings markings = MarkingsOf(value);
  Check(MarkingsLine(markings).Complete(), "the markings line fits");
  for (std::size_t i = 0; i < markings.count; ++i) {
    const MarkingReadings readings = ReadMarking(markings.markings[i].View());
    bool found = false;
    for (std::size_t r = 0; r < readings.count; ++r) {
      found = found || (readings.readings[r].kind == markings.markings[i].kind &&
                        readings.readings[r].Value() == value);
    }
    Check(found, "a value's marking reads back as the value");
  }
}

// The value's figures as picofarads: every capacitor code written of it
// reads back as it.
void CheckCapacitorCodesOf(const Resistance& figures) {
  const std::optional<Capacitance> value =
      Capacitance::Of(figures.Digits(), figures.Exponent() - 12);
  if (!value || value->IsZero()) return;
  const CapacitorCodes codes = WriteCapacitorCodes(*value, 'K', 1000);
  for (const std::optional<CapacitorCodeText>& code :
       {codes.threeDigits, codes.letterCode, codes.eia}) {
    if (!code) continue;
    const CapacitorReadings readings = ReadCapacitorMarking(code->View());
    bool found = false;
    for (const CapacitorReading& reading : readings.All()) found = found || reading.value == *value;
    Check(found, "a written capacitor code reads back as the value");
  }
}

// The value's figures as microhenries: its bands and its SMD code read
// back as it.
void CheckInductorCodesOf(const Resistance& figures) {
  const std::optional<Inductance> value = Inductance::Of(figures.Digits(), figures.Exponent() - 6);
  if (!value || value->IsZero()) return;
  const InductorCodes codes = WriteInductorCodes(*value, {4, Colour::Gold, std::nullopt});
  if (codes.bands) {
    const ReadOutcome reading = ReadCode(codes.bands->code.Bands());
    const std::optional<InductorReading> back = reading ? InductorOfCode(*reading) : std::nullopt;
    Check(back && back->value == *value, "written inductor bands read back as the value");
  }
  if (codes.smd) {
    const std::optional<InductorReading> back = ReadInductorMarking(codes.smd->View());
    Check(back && back->value == *value, "a written inductor code reads back as the value");
  }
}

void CheckText(std::string_view text) {
  const ValueOutcome parse = ParseValue(text);
  Check(parse || ValueFaultMessage(parse.Error()).Complete(), "the refusal fits");
  if (parse) {
    const Resistance& value = *parse;
    Check(ResistanceText(value).Complete(), "the value's text fits");
    for (const std::size_t bands : {1, 3, 4, 5, 6}) {
      // Brown, 1%, where the code has a tolerance band; red, 50 ppm/K, with six.
      CodeRequest asked{bands, std::nullopt, std::nullopt};
      if (bands >= 4) asked.tolerance = Colour::Brown;
      if (bands == 6) asked.coefficient = Colour::Red;
      const WriteOutcome written = WriteCode(value, asked);
      Check(WriteLine(value, asked, written).Complete(), "the code's line fits");
      if (!written) continue;
      const ReadOutcome back = ReadCode(written->code.Bands());
      Check(back.Ok() && back->Value() == value, "a written code reads back as the value");
    }
    CheckMarkingsOf(value);
    CheckCapacitorCodesOf(value);
    CheckInductorCodesOf(value);
  }
  const MarkingReadings readings = ReadMarking(text);
  Check(readings.count <= 2, "at most two readings");
  for (std::size_t r = 0; r < readings.count; ++r) {
    Check(MarkingLine(readings.readings[r]).Complete(), "the marking's line fits");
    CheckMarkingsOf(readings.readings[r].Value());
  }
}

void CheckTyped(std::string_view text) {
  const TypedReading reading = ReadTyped(text);
  Check(reading.count > 0 || TypedFaultMessage(reading.fault).Complete(), "the reason fits");
  for (const TypedMeaning& meaning : reading.All()) {
    Check(MeaningLine(meaning).Complete(), "the meaning's line fits");
    if (meaning.marking) {
      Check(meaning.marking->Value() == meaning.value, "a marking meaning has the marking's value");
    }
    if (!meaning.asValue) continue;
    Text written = ResistanceText(meaning.value);
    if (meaning.tolerance) {
      written += ' ';
      written += ToleranceText(*meaning.tolerance);
    }
    if (ascii::CharacterCount(written.View()) > LongestTypedText) continue;
    const TypedReading back = ReadTyped(written.View());
    Check(back.count > 0 && back.meanings[0].asValue && back.meanings[0].value == meaning.value &&
              back.meanings[0].tolerance == meaning.tolerance,
          "a typed value written out reads back as itself");
  }
}

// The details of every code a value's four-band code with each tolerance
// of the fuzzed byte gives, read from colours and typed.
void CheckDetails(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  Colour colours[5];
  const std::span<const Colour> digits = RoleColours(Role::Digit);
  const std::span<const Colour> multipliers = RoleColours(Role::Multiplier);
  const std::span<const Colour> tolerances = RoleColours(Role::Tolerance);
  colours[0] = digits[data[0] % digits.size()];
  colours[1] = digits[data[1] % digits.size()];
  colours[2] = digits[data[2] % digits.size()];
  colours[3] = multipliers[data[3] % multipliers.size()];
  colours[4] = tolerances[(size > 4 ? data[4] : 0) % tolerances.size()];
  const ReadOutcome reading = ReadCode({colours, 5});
  Check(reading.Ok(), "every colour of each role reads");
  for (const Origin origin : {Origin::Colours, Origin::Typed}) {
    const Details details = DetailsOf(*reading, origin);
    for (const DetailLine& line : details.All()) Check(line.text.Complete(), "a detail fits");
  }
}

}  // namespace

// Any text read as printed on a capacitor: each reading's line fits, and
// no reading is of zero farads.
void CheckCapacitor(std::string_view text) {
  const CapacitorReadings readings = ReadCapacitorMarking(text);
  for (const CapacitorReading& reading : readings.All()) {
    Check(CapacitorLine(reading).Complete(), "a capacitor's line fits");
    Check(!reading.value.IsZero(), "no capacitor of zero farads");
  }
}

// Any text read as printed on an inductor: its line fits, and it is of
// no zero henry.
void CheckInductor(std::string_view text) {
  if (const std::optional<InductorReading> reading = ReadInductorMarking(text)) {
    Check(InductorLine(*reading).Complete(), "an inductor's line fits");
    Check(!reading->value.IsZero(), "no inductor of zero henry");
  }
}

// Any text read on every part: each reading's name and line fit.
void CheckParts(std::string_view text) {
  const PartReadings readings = ReadPrintedOnParts(text, Part::Any);
  for (const PartReading& reading : readings.All()) {
    Check(PartReadingName(reading).Complete() && PartReadingLine(reading).Complete(),
          "a part's reading fits");
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckColours(data, size);
  CheckText({reinterpret_cast<const char*>(data), size});
  CheckTyped({reinterpret_cast<const char*>(data), size});
  CheckDetails(data, size);
  CheckCapacitor({reinterpret_cast<const char*>(data), size});
  CheckInductor({reinterpret_cast<const char*>(data), size});
  CheckParts({reinterpret_cast<const char*>(data), size});
  return 0;
}
