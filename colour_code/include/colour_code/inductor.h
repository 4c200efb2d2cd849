// The markings printed on inductors, read: colour bands as on resistors,
// the value in µH (gold and silver multiply by 0.1 and 0.01 and are
// tolerances at the end); three digits in µH ("101" is 100 µH), R as the
// point in µH ("4R7"), N as the point in nH ("2N2"); a tolerance letter
// after them (F 1%, G 2%, J 5%, K 10%, M 20%).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/resistance.h"

namespace colour_code {

enum class InductorCode : std::uint8_t {
  Bands,        // colour bands, in µH
  ThreeDigits,  // two figures and the power of ten, in µH
  RNotation,    // R for the point, in µH
  NNotation,    // N for the point, in nH
};

struct InductorReading {
  InductorCode code;
  Inductance value;
  std::optional<Hundredths> tolerance;  // a percentage either way
};

// The code's colours read as an inductor's: the resistor's reading of them
// with the value in µH in place of ohm. Six bands have a temperature
// coefficient no inductor has: none for them, and none for the zero-ohm
// band.
std::optional<InductorReading> InductorOfCode(const Reading& reading);

// `text` read as printed on an SMD inductor, letters in either case; none
// for text that is no inductor marking.
std::optional<InductorReading> ReadInductorMarking(std::string_view text);

// A code to print on an SMD inductor: "101", "4R7", "2N2".
struct InductorCodeText {
  char text[8] = {};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {text, size}; }
};

// The codes that show an inductance: the colour bands of `request` (the
// value in µH, as on resistors), and the SMD code: N as the point below
// 1 µH ("2N2", "47N"), R as the point below 10 µH ("4R7"), three digits
// from there ("100", "473"); none where the value has too many figures.
struct InductorCodes {
  WriteOutcome bands;
  std::optional<InductorCodeText> smd;
};
InductorCodes WriteInductorCodes(const Inductance& value, const CodeRequest& request);

}  // namespace colour_code
