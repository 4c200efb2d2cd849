/*
 * Builds the sentences that report resistor colour codes: a decoded reading and the faults from
 * reading colours or typed colour words. It also reports each attempt to write a value as bands,
 * with its faults. Fault messages share a "band N of M (role): " prefix, built from the zero-based
 * band index. A fault about the band count is worded only once, in ReadFaultMessage. Messages that
 * name valid choices take them from the colour role tables, so they follow those tables.
 */
#include "colour_code/code_wording.h"

#include "colour_code/ascii.h"
#include "colour_code/value_text.h"
#include "colour_code/wording.h"

namespace colour_code {
namespace {

using ascii::From;

// "first digit" in "band 1 of 4 (first digit): ".
Text BandPlace(std::size_t count, std::size_t band) {
  // The band index is zero-based and shown one-based: band 0 of 4 reads "band 1 of 4 (first
  // digit): ".
  Text text("band ");
  text.AppendNumber(static_cast<long long>(band + 1)) += " of ";
  text.AppendNumber(static_cast<long long>(count)) += " (";
  return text + BandName(count, band) + "): ";
}

// "; choose black, brown, ..." for band `band` of `count`.
Text Choices(std::size_t count, std::size_t band) {
  // A one-band code is only the zero-ohm link, whose single colour is black.
  if (count == 1) return Text("; choose black");
  // Lists the colours allowed in the role that this band has for a code of `count` bands.
  return Text("; choose ") + ColourList(RoleColours(BandRoles(count)[band]));
}

Text& AppendRole(Text& text, Role role) {
  // Any role other than Tolerance is worded as the temperature coefficient, so only those two
  // roles may be passed.
  return text += role == Role::Tolerance ? "tolerance" : "temperature coefficient";
}

// "4.7 k ohm" in "cannot encode 4.7 k ohm: ".
Text CannotEncode(const Resistance& value) {
  Text text("cannot encode ");
  return AppendResistance(text, value) += ": ";
}

}  // namespace

Text ReadingLine(const Reading& reading) {
  Text line("Resistance: ");
  // A zero-ohm link returns here, before the tolerance is dereferenced below, because it has no
  // tolerance.
  if (reading.IsZeroOhm()) return line + "0 ohm";
  AppendCodeValue(line, reading.Figures(), reading.exponent);
  line += ", ";
  // Every other reading must carry a tolerance, because this dereferences it unchecked.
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
  // The band position comes first, then the colour that role does not offer, then the colours it
  // does.
  return BandPlace(fault.count, fault.band) + Info(fault.colour).name + " is not offered" +
         Choices(fault.count, fault.band);
}

Text ColourWordsFaultMessage(const ColourWordsFault& fault) {
  if (fault.kind == ColourWordsFault::BandCount) {
    // Reuses the band-count wording; band 0 and black are placeholders that this kind of fault
    // never reads.
    return ReadFaultMessage({ReadFault::BandCount, fault.count, 0, Colour::Black});
  }
  Text text = BandPlace(fault.count, fault.band) + "unknown colour ";
  AppendQuoted(text, fault.word);
  // A close spelling replaces the list of choices, so only one hint is given.
  if (fault.suggestion) return text + "; did you mean " + Info(*fault.suggestion).name + "?";
  return text + Choices(fault.count, fault.band);
}

Text OtherEndFaultLine(const Reading& otherEnd) {
  return Text("from the other end: ") + ReadingLine(otherEnd);
}

Text WriteLine(const Resistance& value, const CodeRequest& request, const WriteOutcome& outcome) {
  Text line;
  // The count is singular only for one band: "1 band: " but "4 bands: ".
  line.AppendNumber(static_cast<long long>(request.bands)) +=
      request.bands == 1 ? " band: " : " bands: ";
  // A failed write shows its fault in place of the colours, after the same band-count prefix.
  if (!outcome) return line + WriteFaultMessage(value, outcome.Error());
  const WrittenCode& written = *outcome;
  line += ColourList(written.code.Bands(), " ");
  // A whole code needs nothing more; a partial one names the bands the user still has to choose.
  if (written.Whole()) return line;
  // The bands still to choose: the tolerance, and with six bands the
  // temperature coefficient after it.
  const std::span<const Role> roles = BandRoles(written.bands);
  line += ", then the ";
  // Walks from the first unchosen band to the last. With 6 bands and 4 written, this gives ", then
  // the tolerance and temperature coefficient bands".
  for (std::size_t band = written.code.count; band < written.bands; ++band) {
    if (band != written.code.count) line += " and ";
    AppendRole(line, roles[band]);
  }
  return line + (written.bands - written.code.count == 1 ? " band" : " bands");
}

Text WriteFaultMessage(const Resistance& value, const WriteFault& fault) {
  // Five or six bands carry three digit bands, and three or four bands carry two.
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
      // A value of 4.75 k ohm asked for in 4 bands reads "it has 3 significant digits, the code
      // shows only 2".
      return (CannotEncode(value) + "it has ")
          .AppendNumber(static_cast<long long>(value.Digits().size()))
          .Append(" significant digits, the code shows only ")
          .AppendNumber(static_cast<long long>(digitBands));
    case WriteFault::TooLarge:
      return CannotEncode(value) + "above " + (digitBands == 2 ? "99 G ohm" : "999 G ohm") +
             ", the largest value of the code";
    case WriteFault::NoToleranceBand:
      // The fault's colour must carry a tolerance, because it is dereferenced unchecked.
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
  // Reached only when kind holds no listed enumerator.
  return {};
}

}  // namespace colour_code
