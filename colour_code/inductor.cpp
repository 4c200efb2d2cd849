/*
 * Reads and writes inductor codes, with an Inductance counted in henry and µH as the unit the
 * codes count in. Band codes reuse a resistor's reading and writing: the figures read as ohm are
 * taken as µH, and a value's bands are those of its µH number taken as ohm. Printed codes come in
 * two shapes, optionally followed by a tolerance letter: three digits (two figures and the power
 * of ten in µH), or figures with R (µH) or N (nH) standing for the point. SmdCode chooses the
 * shape from the value's magnitude.
 */
#include "colour_code/inductor.h"

#include "colour_code/ascii.h"

namespace colour_code {
namespace {

using ascii::AllDigits;
using ascii::Trimmed;
using ascii::Upper;

constexpr int Microhenry = -6;  // the power of ten of a µH in henry
constexpr int Nanohenry = -9;

std::optional<InductorReading> Inductor(InductorCode code, std::string_view figures, int exponent) {
  // No inductor is of zero henry.
  const std::optional<Inductance> value = Inductance::Of(figures, exponent);
  if (!value || value->IsZero()) return std::nullopt;
  return InductorReading{code, *value, std::nullopt};
}

// The tolerance letters of inductors.
std::optional<Hundredths> ToleranceOf(char letter) {
  // The letter is read in either case, and the result is in hundredths of a percent, so 500 is 5%.
  switch (Upper(letter)) {
    case 'F': return 100;
    case 'G': return 200;
    case 'J': return 500;
    case 'K': return 1000;
    case 'M': return 2000;
  }
  return std::nullopt;
}

std::optional<InductorReading> ReadCode(std::string_view code) {
  if (code.size() == 3 && AllDigits(code)) {
    // For example, "472" is 47 x 10^(-6+2) H, which is 4.7 mH.
    return Inductor(InductorCode::ThreeDigits, {code.data(), 2}, Microhenry + (code[2] - '0'));
  }
  // The first R or N decides and stands for the point, and the exponent falls by split.after:
  // "4R7" is 47 x 10^-7 H (4.7 µH) and "2N2" is 22 x 10^-10 H.
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = Upper(code[i]);
    if (c != 'R' && c != 'N') continue;
    ascii::PointFigures split;
    if (!ascii::SplitAtPoint(code, i, 1, split) || split.count > 4) return std::nullopt;
    return Inductor(c == 'R' ? InductorCode::RNotation : InductorCode::NNotation, split.View(),
                    (c == 'R' ? Microhenry : Nanohenry) - static_cast<int>(split.after));
  }
  return std::nullopt;
}

}  // namespace

std::optional<InductorReading> InductorOfCode(const Reading& reading) {
  // For example, figures 10 with exponent 2 become 10 x 10^-4 H, which is 1 mH.
  if (reading.IsZeroOhm() || reading.ppmPerKelvin) return std::nullopt;
  std::optional<InductorReading> inductor =
      Inductor(InductorCode::Bands, reading.Figures(), reading.exponent + Microhenry);
  if (inductor) inductor->tolerance = reading.tolerance;
  return inductor;
}

std::optional<InductorReading> ReadInductorMarking(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || text.size() > 8) return std::nullopt;
  // The whole text is tried first; "4R7K" fails as a whole, then reads as 4R7 with the tolerance
  // K, 10%.
  if (std::optional<InductorReading> whole = ReadCode(text)) return whole;
  std::optional<InductorReading> code = ReadCode({text.data(), text.size() - 1});
  if (!code) return std::nullopt;
  code->tolerance = ToleranceOf(text.back());
  if (!code->tolerance) return std::nullopt;
  return code;
}

namespace {

void Put(InductorCodeText& code, std::string_view text) {
  for (const char c : text) {
    if (code.size < sizeof code.text) code.text[code.size++] = c;
  }
}

// The figures with `letter` for the point, `point` places from their start.
InductorCodeText PointCode(std::string_view digits, int point, char letter) {
  InductorCodeText code;
  for (int i = 0; i < point; ++i) {
    // Figures that run short of the point are padded with zeros: "47" with point 3 and N gives
    // "470N".
    const char figure = i < static_cast<int>(digits.size()) ? digits[i] : '0';
    Put(code, {&figure, 1});
  }
  Put(code, {&letter, 1});
  if (point < static_cast<int>(digits.size())) Put(code, ascii::From(digits, point));
  return code;
}

std::optional<InductorCodeText> SmdCode(const Inductance& value) {
  const std::string_view digits = value.Digits();
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  const int magnitude = value.Magnitude();
  if (magnitude <= Microhenry) {
    // Below 1 µH: N for the point in nH; at least one figure before it.
    const int point = magnitude - Nanohenry;
    if (point < 1) return std::nullopt;
    return PointCode(digits, point, 'N');
  }
  if (magnitude == Microhenry + 1) return PointCode(digits, 1, 'R');
  // Two figures and the power of ten in µH.
  if (digits.size() > 2) return std::nullopt;
  // A lone figure gets a zero written after it, which costs one from the power: 1 mH as "1" at
  // exponent -3 gives power 2 and "102".
  const int power = value.Exponent() - Microhenry - (digits.size() == 1 ? 1 : 0);
  if (power > 9) return std::nullopt;
  InductorCodeText code;
  Put(code, digits);
  if (digits.size() == 1) Put(code, "0");
  const char last = static_cast<char>('0' + power);
  Put(code, {&last, 1});
  return code;
}

}  // namespace

InductorCodes WriteInductorCodes(const Inductance& value, const CodeRequest& request) {
  // The bands show the value in µH as a resistor's show ohm.
  const std::optional<Resistance> asOhm = Resistance::Of(value.Digits(), value.Exponent() + 6);
  return {asOhm ? WriteCode(*asOhm, request)
                : WriteOutcome(WriteFault{WriteFault::TooLarge, request.bands, Colour::Black}),
          SmdCode(value)};
}

}  // namespace colour_code
