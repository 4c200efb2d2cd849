/*
 * Words an inductor reading as a line with its inductance and any tolerance, and names its kind by
 * whether it was read from bands. It also says why a code gives no inductor: the zero-ohm message
 * for one band, the six-band message for any other count.
 */
#include "colour_code/inductor_wording.h"

#include "colour_code/colour_wording.h"
#include "colour_code/value_text.h"

namespace colour_code {

Text InductorLine(const InductorReading& reading) {
  Text line("Inductance: ");
  AppendInductance(line, reading.value);
  if (reading.tolerance) line += Text(", ") + ToleranceText(*reading.tolerance);
  return line;
}

std::string_view InductorReadingName(const InductorReading& reading) {
  return reading.code == InductorCode::Bands ? "inductor, colour bands" : "SMD inductor";
}

Text NoInductorCodeMessage(std::size_t bands) {
  if (bands == 1) return Text("one black band marks a zero-ohm link, no inductor");
  return Text("six bands have a temperature coefficient, which no inductor's colours give");
}

}  // namespace colour_code
