/*
 * Builds the English lines and fault messages about colour codes: readings, tolerance ranges,
 * series membership, likely misreadings, written codes, and the faults of reading, of colour words
 * and of writing. Each function assembles a Text from the colour table (Info, RoleColours,
 * BandRoles) and from the formatters of value_text, so figures and units read the same in every
 * message. No state is kept between calls. ReadingLine is the base that MisreadingLine,
 * OtherEndLine and OtherEndFaultLine build on.
 */
#include "colour_code/wording.h"

#include "colour_code/value_text.h"

#include "colour_code/ascii.h"

namespace colour_code {
namespace {

using ascii::From;

// Sorts a few numbers, smallest first.
void SortAscending(std::span<int> numbers) {
  // Insertion sort: the arrays passed in hold at most ColourCount entries, so the quadratic worst
  // case does not matter.
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    for (std::size_t j = i; j > 0 && numbers[j] < numbers[j - 1]; --j) {
      const int swapped = numbers[j];
      numbers[j] = numbers[j - 1];
      numbers[j - 1] = swapped;
    }
  }
}

// "first digit" in "band 1 of 4 (first digit): ".
Text BandPlace(std::size_t count, std::size_t band) {
  Text text("band ");
  // `band` counts from zero; the message counts from one.
  text.AppendNumber(static_cast<long long>(band + 1)) += " of ";
  text.AppendNumber(static_cast<long long>(count)) += " (";
  return text + BandName(count, band) + "): ";
}

// "; choose black, brown, ..." for band `band` of `count`.
Text Choices(std::size_t count, std::size_t band) {
  // One band offers only black, the zero-ohm link, so the roles of BandRoles are not consulted.
  if (count == 1) return Text("; choose black");
  return Text("; choose ") + ColourList(RoleColours(BandRoles(count)[band]));
}

Text& AppendRole(Text& text, Role role) {
  return text += role == Role::Tolerance ? "tolerance" : "temperature coefficient";
}

// A whole number of hundredths as a decimal: 25 -> "0.25", 500 -> "5".
Text& AppendHundredths(Text& text, int hundredths) {
  // Example: 25 gives "0" and fraction 25, so "0.25"; 250 gives "2" and fraction 50, and the
  // trailing zero is dropped: "2.5"; 500 has no fraction: "5".
  text.AppendNumber(hundredths / 100);
  const int fraction = hundredths % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

// "4.7 k ohm" in "cannot encode 4.7 k ohm: ".
Text CannotEncode(const Resistance& value) {
  Text text("cannot encode ");
  return AppendResistance(text, value) += ": ";
}

// "Range: 4.465 k ohm to 4.935 k ohm", in the unit of the value's figures.
Text RangeText(std::string_view figures, int exponent, Hundredths tolerance) {
  // The unit comes from the nominal figures, not from each end, so both ends share one unit even
  // when one of them would read better in another.
  const int unit = UnitExponent(figures.size(), exponent);
  const ValueRange range = ToleranceRange(figures, exponent, tolerance);
  Text line("Range: ");
  for (const Resistance* end : {&range.low, &range.high}) {
    if (end != &range.low) line += " to ";
    if (end->IsZero()) {
      // A zero end has no digits, so "0" is placed at the unit's own exponent, which gives a shift
      // of 0 and "0" followed by the unit's name.
      AppendDecimal(line, "0", unit, unit);
    } else {
      AppendDecimal(line, end->Digits(), end->Exponent(), unit);
    }
  }
  return line;
}

// "E24, the series of a 5% tolerance:": the series made at the tolerance.
Text SeriesOfTolerance(Hundredths tolerance) {
  return SeriesNames(SeriesForTolerance(tolerance)) + ", the series of a " +
         ToleranceText(tolerance) + " tolerance:";
}

// "4.3 k ohm and 4.7 k ohm": the standard values made at the tolerance on
// either side of the value.
Text& AppendNearest(Text& line, const Resistance& value, Hundredths tolerance) {
  // The neighbours are looked up in the series that the tolerance calls for, the same series that
  // SeriesOfTolerance names.
  const NearestValues nearest = Nearest(SeriesForTolerance(tolerance).All(), value);
  AppendResistance(line, nearest.below) += " and ";
  return AppendResistance(line, nearest.above);
}

}  // namespace

Text ToleranceText(Hundredths tolerance) {
  Text text;
  return AppendHundredths(text, tolerance) += '%';
}

Text ColourList(std::span<const Colour> colours, std::string_view separator) {
  Text list;
  for (const Colour colour : colours) {
    if (!list.Empty()) list += separator;
    list += Info(colour).name;
  }
  return list;
}

Text ToleranceChoices() {
  // A role cannot have more colours than there are colours, so ColourCount entries always suffice.
  Hundredths tolerances[ColourCount] = {};
  std::size_t count = 0;
  for (const Colour colour : RoleColours(Role::Tolerance))
    tolerances[count++] = *Info(colour).tolerance;
  SortAscending({tolerances, count});
  Text list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) list += ", ";
    list += ToleranceText(tolerances[i]);
  }
  return list;
}

Text CoefficientChoices() {
  int coefficients[ColourCount] = {};
  std::size_t count = 0;
  for (const Colour colour : RoleColours(Role::Coefficient)) {
    coefficients[count++] = *Info(colour).ppmPerKelvin;
  }
  SortAscending({coefficients, count});
  Text list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) list += ", ";
    list.AppendNumber(coefficients[i]);
  }
  return list + " ppm/K";
}

Text ReadingLine(const Reading& reading) {
  Text line("Resistance: ");
  // A zero-ohm link has no tolerance, so it must return before the tolerance below is
  // dereferenced.
  if (reading.IsZeroOhm()) return line + "0 ohm";
  AppendCodeValue(line, reading.Figures(), reading.exponent);
  line += ", ";
  line += ToleranceText(*reading.tolerance);
  if (reading.ppmPerKelvin) {
    line += ", ";
    line.AppendNumber(*reading.ppmPerKelvin) += " ppm/K";
  }
  return line;
}

Text ReadFaultMessage(const ReadFault& fault) {
  if (fault.kind == ReadFault::BandCount) {
    Text text(
        "expected the colours of 3 to 6 bands: 3 (two digits, multiplier), 4 (two digits, "
        "multiplier, tolerance), 5 (three digits, multiplier, tolerance) or 6 (three digits, "
        "multiplier, tolerance, temperature coefficient), or the one black band of a zero-ohm "
        "link; got ");
    return text.AppendNumber(static_cast<long long>(fault.count));
  }
  return BandPlace(fault.count, fault.band) + Info(fault.colour).name + " is not offered" +
         Choices(fault.count, fault.band);
}

Text ColourWordsFaultMessage(const ColourWordsFault& fault) {
  if (fault.kind == ColourWordsFault::BandCount) {
    // The band-count wording is shared with reading faults; the band and colour given here are not
    // read in that branch.
    return ReadFaultMessage({ReadFault::BandCount, fault.count, 0, Colour::Black});
  }
  Text text = BandPlace(fault.count, fault.band) + "unknown colour ";
  AppendQuoted(text, fault.word);
  // A near-match suggestion takes the place of the full list of choices.
  if (fault.suggestion) return text + "; did you mean " + Info(*fault.suggestion).name + "?";
  return text + Choices(fault.count, fault.band);
}

Text OtherEndFaultLine(const Reading& otherEnd) {
  return Text("from the other end: ") + ReadingLine(otherEnd);
}

std::optional<Text> RangeLine(const Reading& reading) {
  if (reading.IsZeroOhm()) return std::nullopt;
  return RangeText(reading.Figures(), reading.exponent, *reading.tolerance);
}

std::optional<Text> RangeLine(const MarkingReading& reading) {
  // A marking without a tolerance, or without figures, has no range to show.
  if (!reading.tolerance || reading.figureCount == 0) return std::nullopt;
  return RangeText(reading.Figures(), reading.exponent, *reading.tolerance);
}

Text SeriesNames(const SeriesChoice& choice) {
  Text names;
  for (std::size_t i = 0; i < choice.count; ++i) {
    // The last separator is " or ": three names give "E6, E12 or E24".
    if (i != 0) names += i + 1 == choice.count ? " or " : ", ";
    names += choice.series[i]->name;
  }
  return names;
}

Text SeriesLine(const Resistance& value) {
  Text line("Series:");
  bool any = false;
  for (const StandardSeries& series : AllStandardSeries()) {
    if (!InSeries(series, value)) continue;
    line += ' ';
    line += series.name;
    any = true;
  }
  // With no series matched, the bare "Series:" becomes "Series: none".
  return any ? line : Text("Series: none");
}

Text SeriesWarningLine(const Resistance& value, Hundredths tolerance) {
  Text line = Text("Not in ") + SeriesOfTolerance(tolerance);
  line += " the nearest standard values are ";
  return AppendNearest(line, value, tolerance) += "; a colour may be misread";
}

Text NotStandardLine(const Resistance& value, Hundredths tolerance) {
  Text line = Text("Not a standard value of ") + SeriesOfTolerance(tolerance);
  line += " the nearest are ";
  return AppendNearest(line, value, tolerance);
}

Text MisreadingLine(const Misreading& misreading) {
  const Reading& likely = misreading.reading;
  Text line = Text("Perhaps misread: ") + ColourList(likely.code.Bands(), " ");
  line += ", ";
  // The reading line is reused without its "Resistance: " prefix, cut by the prefix's length, so
  // the two lines stay worded alike.
  line += From(ReadingLine(likely).View(), std::string_view("Resistance: ").size());
  line += " (band ";
  line.AppendNumber(static_cast<long long>(misreading.band + 1)) += ' ';
  line += Info(misreading.meant).name;
  line += " seen as ";
  line += Info(misreading.seen).name;
  line += misreading.cause == ConfusionCause::PoorLight ? ": poor light or faded paint)"
                                                        : ": red-green colour vision)";
  return line;
}

Text OtherEndLine(const Reading& otherEnd) {
  return Text("From the other end: ") + ReadingLine(otherEnd) + "; " + SeriesLine(otherEnd.Value());
}

Text WriteLine(const Resistance& value, const CodeRequest& request, const WriteOutcome& outcome) {
  Text line;
  line.AppendNumber(static_cast<long long>(request.bands)) +=
      request.bands == 1 ? " band: " : " bands: ";
  // The fault follows the count prefix: "4 bands: cannot encode ...".
  if (!outcome) return line + WriteFaultMessage(value, outcome.Error());
  const WrittenCode& written = *outcome;
  line += ColourList(written.code.Bands(), " ");
  // A written code may stop short of the requested bands; the loop names the roles of the bands
  // left. Example: six bands with four written give "then the tolerance and temperature
  // coefficient bands".
  if (written.Whole()) return line;
  // The bands still to choose: the tolerance, and with six bands the
  // temperature coefficient after it.
  const std::span<const Role> roles = BandRoles(written.bands);
  line += ", then the ";
  for (std::size_t band = written.code.count; band < written.bands; ++band) {
    if (band != written.code.count) line += " and ";
    AppendRole(line, roles[band]);
  }
  return line + (written.bands - written.code.count == 1 ? " band" : " bands");
}

Text WriteFaultMessage(const Resistance& value, const WriteFault& fault) {
  // Five and six bands carry three digit bands, three and four bands carry two; this sets the
  // digit count and largest value quoted below.
  const std::size_t digitBands = fault.bands >= 5 ? 3 : 2;
  switch (fault.kind) {
    case WriteFault::BandCount:
      return Text("a code has 3 to 6 bands, or the one black band of a zero-ohm link");
    case WriteFault::ZeroIsOneBand:
      return Text("0 ohm is marked by one black band, the zero-ohm link");
    case WriteFault::OneBandIsZero:
      return CannotEncode(value) + "one band marks only 0 ohm, the zero-ohm link";
    case WriteFault::FinerThanCode:
      return CannotEncode(value) + "it has a digit below 0.001 ohm, the finest step of the code";
    case WriteFault::TooManyDigits:
      return (CannotEncode(value) + "it has ")
          .AppendNumber(static_cast<long long>(value.Digits().size()))
          .Append(" significant digits, the code shows only ")
          .AppendNumber(static_cast<long long>(digitBands));
    case WriteFault::TooLarge:
      return CannotEncode(value) + "above " + (digitBands == 2 ? "99 G ohm" : "999 G ohm") +
             ", the largest value of the code";
    case WriteFault::NoToleranceBand:
      return Text("cannot encode a ") + ToleranceText(*Info(fault.colour).tolerance) +
             " tolerance: three bands have no tolerance band and mean 20%";
    case WriteFault::NotTolerance:
      return Text(Info(fault.colour).name) + " is no tolerance; choose " +
             ColourList(RoleColours(Role::Tolerance));
    case WriteFault::NoCoefficientBand:
      return Text("cannot encode a temperature coefficient: only six bands have one");
    case WriteFault::NotCoefficient:
      return Text(Info(fault.colour).name) + " is no temperature coefficient; choose " +
             ColourList(RoleColours(Role::Coefficient));
  }
  // Reached only for a kind outside the cases above; the message is then empty.
  return {};
}

Text StandardValueLine(const StandardSeries& series, const Resistance& value) {
  Text line = Text(series.name) + ": ";
  return AppendResistance(line, value) += " is a standard value";
}

Text NeighbourLine(const StandardSeries& series, bool above, const Resistance& value) {
  Text line = Text(series.name) + (above ? " above: " : " below: ");
  return AppendResistance(line, value);
}

std::string_view MeaningName(const TypedMeaning& meaning) {
  // A plain value, or a meaning without a marking, is named "value"; otherwise the marking's kind
  // names it.
  if (meaning.asValue || !meaning.marking) return "value";
  return MarkingKindName(meaning.marking->kind);
}

Text MeaningLine(const TypedMeaning& meaning) {
  Text line("Resistance: ");
  // Zero goes through AppendResistance, which writes "0 ohm" directly instead of scaling figures.
  if (meaning.asValue || !meaning.marking || meaning.value.IsZero()) {
    AppendResistance(line, meaning.value);
  } else {
    // As printed: the figures kept, as the colour code keeps them.
    AppendCodeValue(line, meaning.marking->Figures(), meaning.marking->exponent);
  }
  if (meaning.tolerance) {
    line += ", ";
    line += ToleranceText(*meaning.tolerance);
  }
  return line;
}

Text ReadAsMarkingNote(std::string_view word, const TypedMeaning& value) {
  Text note;
  AppendQuoted(note, word);
  note += " is read as an SMD marking; for the value ";
  return AppendResistance(note, value.value);
}

Text PrintedFaultMessage(std::string_view word, const PrintedFault& fault) {
  Text text;
  AppendQuoted(text, word);
  if (fault.kind == PrintedFault::ValueOnly)
    return text += " is a value, not a colour or a marking";
  text += " is neither a colour nor an SMD marking; as a value: ";
  return text += fault.valueError;
}

Text RoleMeaning(Colour colour, Role role) {
  const ColourInfo& info = Info(colour);
  Text text;
  switch (role) {
    case Role::Digit:
      if (info.digit) text.AppendNumber(*info.digit);
      break;
    case Role::Multiplier:
      if (const std::optional<int> exponent = info.multiplierExponent) {
        text += "\xC3\x97";  // ×
        if (*exponent < 0) {
          // Below one the multiplier is written as a decimal: exponent -1 gives "×0.1", -2 gives
          // "×0.01".
          AppendScaled(text, "1", *exponent);
        } else {
          // 1, 10 or 100 of the unit its thousands call for.
          constexpr std::string_view Units[] = {"", "k", "M", "G"};
          // Example: exponent 4 gives 4 % 3 = 1, "10", and 4 / 3 = 1, "k": "×10k"; exponent 9
          // gives "×1G".
          AppendScaled(text, "1", *exponent % 3) += Units[*exponent / 3];
        }
      }
      break;
    case Role::Tolerance:
      if (info.tolerance) AppendHundredths(text += "\xC2\xB1", *info.tolerance) += '%';  // ±
      break;
    case Role::Coefficient:
      if (info.ppmPerKelvin) text.AppendNumber(*info.ppmPerKelvin) += " ppm/K";
      break;
  }
  return text;
}

}  // namespace colour_code
