/*
 * Finds the codes a reading was likely misread from. Each figure band is swapped for a colour it
 * is often confused with, and the new code is read again. A swap counts only when the new code
 * reads and MadeAtTolerance accepts its value at the original tolerance, and only when the code as
 * read was not accepted. Candidates are kept sorted, nearest first, in at most Misreadings::Most
 * places.
 */
#include "colour_code/misreading.h"

#include "colour_code/ascii.h"
#include "colour_code/resistance.h"
#include "colour_code/series.h"

namespace colour_code {
namespace {

using enum Colour;
// Each pair is listed once but is used both ways, and a colour may stand in several pairs.
constexpr Confusion kConfusions[] = {
    {Black, Brown, ConfusionCause::PoorLight},    {Brown, Red, ConfusionCause::PoorLight},
    {Red, Orange, ConfusionCause::PoorLight},     {Orange, Yellow, ConfusionCause::PoorLight},
    {Orange, Gold, ConfusionCause::PoorLight},    {Yellow, Gold, ConfusionCause::PoorLight},
    {Blue, Violet, ConfusionCause::PoorLight},    {Violet, Grey, ConfusionCause::PoorLight},
    {Grey, White, ConfusionCause::PoorLight},     {Red, Green, ConfusionCause::ColourVision},
    {Brown, Green, ConfusionCause::ColourVision}, {Orange, Green, ConfusionCause::ColourVision},
};

long long FiguresNumber(const Reading& reading) { return ascii::DigitsValue(reading.Figures()); }

long long Distance(const Reading& a, const Reading& b) {
  // Only figure bands are ever swapped, so comparing the figures is enough: "47" against "57" is a
  // distance of 10.
  const long long difference = FiguresNumber(a) - FiguresNumber(b);
  return difference < 0 ? -difference : difference;
}

// Whether `a` goes before `b`: nearer the code read, then lower.
bool Before(const Misreading& a, const Misreading& b, const Reading& read) {
  const long long da = Distance(a.reading, read), db = Distance(b.reading, read);
  if (da != db) return da < db;
  return FiguresNumber(a.reading) < FiguresNumber(b.reading);
}

}  // namespace

std::span<const Confusion> Confusions() { return kConfusions; }

Misreadings LikelyMisreadings(const Reading& reading) {
  Misreadings found;
  if (reading.IsZeroOhm() || !reading.tolerance) return found;
  const Hundredths tolerance = *reading.tolerance;
  if (MadeAtTolerance(reading.Value(), tolerance)) return found;

  // Every candidate, kept in order; past Most only the better ones stay.
  for (std::size_t band = 0; band < reading.figureCount; ++band) {
    const Colour seen = reading.code.colours[band];
    for (const Confusion& confusion : kConfusions) {
      Colour meant;
      if (confusion.one == seen) {
        meant = confusion.other;
      } else if (confusion.other == seen) {
        meant = confusion.one;
      } else {
        continue;
      }
      // A partner that cannot be a digit is skipped, and the first band is never made black.
      if (!HasRole(meant, Role::Digit) || (band == 0 && meant == Black)) continue;
      Code code = reading.code;
      code.colours[band] = meant;
      const ReadOutcome likely = ReadCode(code.Bands());
      if (!likely || !MadeAtTolerance(likely->Value(), tolerance)) continue;
      Misreading candidate{*likely, band, seen, meant, confusion.cause};
      std::size_t at = found.count;
      while (at > 0 && Before(candidate, found.items[at - 1], reading)) --at;
      if (at >= Misreadings::Most) continue;
      const std::size_t last =
          found.count < Misreadings::Most ? found.count : Misreadings::Most - 1;
      for (std::size_t i = last; i > at; --i) found.items[i] = found.items[i - 1];
      found.items[at] = candidate;
      if (found.count < Misreadings::Most) ++found.count;
    }
  }
  return found;
}

}  // namespace colour_code
