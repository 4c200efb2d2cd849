/*
 * Reads a three-character ceramic dielectric code into a Dielectric. C0G and NP0 map to the one
 * class 1 result. Every other code is class 2 and is read one character per part: the low
 * temperature, the high temperature and the capacitance change. Any character outside these tables
 * makes the whole code unreadable.
 */
#include "colour_code/dielectric.h"

#include "colour_code/ascii.h"

namespace colour_code {

std::optional<Dielectric> ReadDielectric(std::string_view code) {
  // Blanks around the code are trimmed first; anything but exactly three characters is rejected.
  code = ascii::Trimmed(code);
  if (code.size() != 3) return std::nullopt;
  const char first = ascii::Upper(code[0]);
  // The middle character is kept as typed, because class 2 expects a digit there; it is uppercased
  // only for the NP0 test.
  const char second = code[1];
  const char third = ascii::Upper(code[2]);
  // C0G, and its industry name NP0 (often written NPO): 0 ± 30 ppm/K.
  if ((first == 'C' && second == '0' && third == 'G') ||
      (first == 'N' && ascii::Upper(second) == 'P' && (third == '0' || third == 'O'))) {
    // Class 1 stores zero temperatures and a drift of 30 both ways; DielectricLine prints only the
    // up value.
    return Dielectric{Dielectric::Class1, 0, 0, 30, 30};
  }
  Dielectric dielectric{Dielectric::Class2};
  switch (first) {
    case 'X': dielectric.lowCelsius = -55; break;
    case 'Y': dielectric.lowCelsius = -30; break;
    case 'Z': dielectric.lowCelsius = 10; break;
    default: return std::nullopt;
  }
  switch (second) {
    case '2': dielectric.highCelsius = 45; break;
    case '4': dielectric.highCelsius = 65; break;
    case '5': dielectric.highCelsius = 85; break;
    case '6': dielectric.highCelsius = 105; break;
    case '7': dielectric.highCelsius = 125; break;
    case '8': dielectric.highCelsius = 150; break;
    case '9': dielectric.highCelsius = 200; break;
    default: return std::nullopt;
  }
  struct Change {
    char letter;
    int up, down;  // tenths of a percent
  };
  // Changes are in tenths of a percent. Letters from T onward are asymmetric: T is +22% and -33%.
  static constexpr Change Changes[] = {
      {'A', 10, 10},   {'B', 15, 15},   {'C', 22, 22},   {'D', 33, 33},
      {'E', 47, 47},   {'F', 75, 75},   {'P', 100, 100}, {'R', 150, 150},
      {'S', 220, 220}, {'T', 220, 330}, {'U', 220, 560}, {'V', 220, 820},
  };
  // The third letter picks the change, so X7R gives -55 to 125 °C at ±15%.
  for (const Change& change : Changes) {
    if (change.letter != third) continue;
    dielectric.up = change.up;
    dielectric.down = change.down;
    return dielectric;
  }
  return std::nullopt;
}

}  // namespace colour_code
