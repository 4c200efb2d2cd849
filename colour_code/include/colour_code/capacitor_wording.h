// The lines of capacitor markings: "Capacitance: 100 nF",
// "Capacitance: 470 nF, 5%, 100 V", "Capacitance: 4.7 pF, ±0.25 pF".
// No line ends in a newline; front-ends add their own.
#pragma once

#include <string_view>

#include "colour_code/capacitor.h"
#include "colour_code/dielectric.h"
#include "colour_code/text.h"

namespace colour_code {

// Why colours are not read as a capacitor's.
Text CapacitorColoursMessage();
// "5%", "±0.25 pF", "+80%/-20%". ± is U+00B1.
Text CapacitorToleranceText(const CapacitorTolerance& tolerance);
// "100 V", "6.3 V".
Text VoltageText(Decivolts voltage);
// The reading's value, then its tolerance and its voltage.
Text CapacitorLine(const CapacitorReading& reading);
// What the reading reads the word as: "three digits", "letter code",
// "tantalum", ...
std::string_view CapacitorReadingName(const CapacitorReading& reading);

// "Dielectric X7R: -55 to +125 °C, ±15%"; "Dielectric C0G: 0 ± 30 ppm/K".
// ° is U+00B0, ± U+00B1.
Text DielectricLine(std::string_view code, const Dielectric& dielectric);

}  // namespace colour_code
