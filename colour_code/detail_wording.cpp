/*
 * Words the extra lines shown under a resistor or marking reading. These cover the tolerance
 * range, the standard series that hold the value, and warnings with nearest standard values when
 * the value is outside the series of its tolerance. The range uses one unit, chosen from the
 * value's figures, for both ends. The misreading line reuses ReadingLine and strips its
 * "Resistance: " prefix.
 */
#include "colour_code/detail_wording.h"

#include "colour_code/ascii.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace colour_code {
namespace {

using ascii::From;

// "Range: 4.465 k ohm to 4.935 k ohm", in the unit of the value's figures.
Text RangeText(std::string_view figures, int exponent, Hundredths tolerance) {
  // Both ends are printed in the unit that the value's own figures call for, so they compare at a
  // glance.
  const int unit = UnitExponent(figures.size(), exponent);
  const ValueRange range = ToleranceRange(figures, exponent, tolerance);
  Text line("Range: ");
  for (const Resistance* end : {&range.low, &range.high}) {
    if (end != &range.low) line += " to ";
    // A zero end has no figures of its own, so "0" is written in the shared unit.
    if (end->IsZero()) {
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
  // Searches only the series made at this tolerance, giving the standard value at or below and at
  // or above the value.
  const NearestValues nearest = Nearest(SeriesForTolerance(tolerance).All(), value);
  AppendResistance(line, nearest.below) += " and ";
  return AppendResistance(line, nearest.above);
}

}  // namespace

std::optional<Text> RangeLine(const Reading& reading) {
  // A zero-ohm link has no tolerance and so no range.
  if (reading.IsZeroOhm()) return std::nullopt;
  return RangeText(reading.Figures(), reading.exponent, *reading.tolerance);
}

std::optional<Text> RangeLine(const MarkingReading& reading) {
  // A marking gets no range without a tolerance or without figures.
  if (!reading.tolerance || reading.figureCount == 0) return std::nullopt;
  return RangeText(reading.Figures(), reading.exponent, *reading.tolerance);
}

Text SeriesNames(const SeriesChoice& choice) {
  Text names;
  for (std::size_t i = 0; i < choice.count; ++i) {
    // The last pair is joined by "or": three series read "E24, E48 or E96".
    if (i != 0) names += i + 1 == choice.count ? " or " : ", ";
    names += choice.series[i]->name;
  }
  return names;
}

Text SeriesLine(const Resistance& value) {
  Text line("Series:");
  bool any = false;
  // Names every standard series that holds the value, or "none" when none does.
  for (const StandardSeries& series : AllStandardSeries()) {
    if (!InSeries(series, value)) continue;
    line += ' ';
    line += series.name;
    any = true;
  }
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
  // Drops the "Resistance: " prefix that ReadingLine always writes, by its length, so only the
  // value follows the colours.
  line += From(ReadingLine(likely).View(), std::string_view("Resistance: ").size());
  line += " (band ";
  // The band index is zero-based and shown one-based.
  line.AppendNumber(static_cast<long long>(misreading.band + 1)) += ' ';
  line += Info(misreading.meant).name;
  line += " seen as ";
  line += Info(misreading.seen).name;
  // Any cause other than poor light is worded as red-green colour vision.
  line += misreading.cause == ConfusionCause::PoorLight ? ": poor light or faded paint)"
                                                        : ": red-green colour vision)";
  return line;
}

Text OtherEndLine(const Reading& otherEnd) {
  return Text("From the other end: ") + ReadingLine(otherEnd) + "; " + SeriesLine(otherEnd.Value());
}

Text StandardValueLine(const StandardSeries& series, const Resistance& value) {
  Text line = Text(series.name) + ": ";
  return AppendResistance(line, value) += " is a standard value";
}

Text NeighbourLine(const StandardSeries& series, bool above, const Resistance& value) {
  Text line = Text(series.name) + (above ? " above: " : " below: ");
  return AppendResistance(line, value);
}

}  // namespace colour_code
