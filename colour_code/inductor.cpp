#include "colour_code/inductor.h"

#include "colour_code/ascii.h"

namespace colour_code {
namespace {

using ascii::IsDigit;
using ascii::Trimmed;
using ascii::Upper;

constexpr int Microhenry = -6;  // the power of ten of a µH in henry
constexpr int Nanohenry = -9;

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

std::optional<InductorReading> Inductor(InductorCode code, std::string_view figures, int exponent) {
  // No inductor is of zero henry.
  const std::optional<Inductance> value = Inductance::Of(figures, exponent);
  if (!value || value->IsZero()) return std::nullopt;
  return InductorReading{code, *value, std::nullopt};
}

// The tolerance letters of inductors.
std::optional<Hundredths> ToleranceOf(char letter) {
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
    return Inductor(InductorCode::ThreeDigits, {code.data(), 2}, Microhenry + (code[2] - '0'));
  }
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = Upper(code[i]);
    if (c != 'R' && c != 'N') continue;
    const std::string_view before(code.data(), i);
    const std::string_view after = ascii::From(code, i + 1);
    if ((before.empty() && after.empty()) || (!before.empty() && !AllDigits(before)) ||
        (!after.empty() && !AllDigits(after)) || before.size() + after.size() > 4) {
      return std::nullopt;
    }
    char figures[4];
    std::size_t count = 0;
    for (const char f : before) figures[count++] = f;
    for (const char f : after) figures[count++] = f;
    return Inductor(c == 'R' ? InductorCode::RNotation : InductorCode::NNotation, {figures, count},
                    (c == 'R' ? Microhenry : Nanohenry) - static_cast<int>(after.size()));
  }
  return std::nullopt;
}

}  // namespace

std::optional<InductorReading> InductorOfCode(const Reading& reading) {
  if (reading.IsZeroOhm() || reading.ppmPerKelvin) return std::nullopt;
  std::optional<InductorReading> inductor =
      Inductor(InductorCode::Bands, reading.Figures(), reading.exponent + Microhenry);
  if (inductor) inductor->tolerance = reading.tolerance;
  return inductor;
}

std::optional<InductorReading> ReadInductorMarking(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || text.size() > 8) return std::nullopt;
  if (std::optional<InductorReading> whole = ReadCode(text)) return whole;
  std::optional<InductorReading> code = ReadCode({text.data(), text.size() - 1});
  if (!code) return std::nullopt;
  code->tolerance = ToleranceOf(text.back());
  if (!code->tolerance) return std::nullopt;
  return code;
}

}  // namespace colour_code
