// The words of colours and their meanings: tolerances, lists of colours,
// every tolerance and coefficient, what a colour means in a role.
// No line ends in a newline; front-ends add their own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/colours.h"
#include "colour_code/text.h"

namespace colour_code {

// "20%", "0.5%", "0.25%".
Text ToleranceText(Hundredths tolerance);
// "black, brown, red": the names in the order given, `separator` between
// them ("black brown red" with a blank).
Text ColourList(std::span<const Colour> colours, std::string_view separator = ", ");
// "0.01%, 0.02%, ... 10%, 20%": every tolerance of the code, narrowest first.
Text ToleranceChoices();
// "1, 5, 10, 15, 20, 25, 50, 100, 250 ppm/K": every coefficient, smallest first.
Text CoefficientChoices();
// What `colour` means in `role`, as an option or a chart shows it beside
// the colour's name: a digit "0" to "9"; a multiplier "×1", "×100",
// "×10k", "×1G", "×0.1", "×0.001"; a tolerance "±5%", "±0.25%", "±20%"
// (none, the empty band); a coefficient "50 ppm/K". UTF-8 (× is U+00D7,
// ± U+00B1). Empty when the colour has no such role.
Text RoleMeaning(Colour colour, Role role);

}  // namespace colour_code
