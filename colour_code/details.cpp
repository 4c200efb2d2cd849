/*
 * Gathers the extra lines for a reading into a fixed-size Details list in display order. A
 * colour-code reading gets a range and series lines. When the value is off the series of its
 * tolerance, it also gets a warning, plus likely misreadings when the colours were not typed. The
 * code read from the other end is added when it differs. A marking reading gets its marking line
 * first, then the range and series for any non-zero value.
 */
#include "colour_code/details.h"

#include <optional>

#include "colour_code/misreading.h"
#include "colour_code/series.h"
#include "colour_code/wording.h"

namespace colour_code {
namespace {

void Add(Details& details, DetailKind kind, const Text& text) {
  // Lines past MaxLines are dropped without notice, so adding new kinds of line needs room here.
  if (details.count < Details::MaxLines) details.lines[details.count++] = {kind, text};
}

}  // namespace

Details DetailsOf(const Reading& reading, Origin origin) {
  Details details;
  // A zero-ohm link has no tolerance or series, so it gets no details.
  if (reading.IsZeroOhm()) return details;
  const Resistance value = reading.Value();
  if (const std::optional<Text> range = RangeLine(reading)) Add(details, DetailKind::Range, *range);
  Add(details, DetailKind::Series, SeriesLine(value));
  const Hundredths tolerance = *reading.tolerance;
  if (MadeAtTolerance(value, tolerance)) {
    // No warning, and nothing misread.
  } else if (origin == Origin::Typed) {
    Add(details, DetailKind::Warning, NotStandardLine(value, tolerance));
  } else {
    Add(details, DetailKind::Warning, SeriesWarningLine(value, tolerance));
    const Misreadings misreadings = LikelyMisreadings(reading);
    for (const Misreading& misreading : misreadings.All()) {
      Add(details, DetailKind::Misreading, MisreadingLine(misreading));
    }
  }
  // One band, or colours that read the same either way, have no other end.
  const ReadOutcome otherEnd = ReadCode(reading.code.Reversed().Bands());
  // Comparing the worded lines skips a reversal that reads the same, or one that fails to read at
  // all.
  if (otherEnd && ReadingLine(*otherEnd) != ReadingLine(reading)) {
    Add(details, DetailKind::OtherEnd, OtherEndLine(*otherEnd));
  }
  return details;
}

Details DetailsOf(const MarkingReading& reading) {
  Details details;
  Add(details, DetailKind::Marking, MarkingDetailLine(reading));
  const Resistance value = reading.Value();
  // A zero value gets only the marking line.
  if (value.IsZero()) return details;
  if (const std::optional<Text> range = RangeLine(reading)) Add(details, DetailKind::Range, *range);
  Add(details, DetailKind::Series, SeriesLine(value));
  return details;
}

}  // namespace colour_code
