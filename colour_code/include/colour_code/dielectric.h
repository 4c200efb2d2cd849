// The dielectric codes printed on ceramic capacitors, read: class 2 codes
// of EIA-198, three characters for the low and high temperature and the
// change of capacitance over that range ("X7R": -55 to +125 °C, ±15%);
// class 1's C0G (0 ± 30 ppm/K), also named NP0 (or NPO).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace colour_code {

struct Dielectric {
  enum Class : std::uint8_t { Class1, Class2 } dielectricClass;
  int lowCelsius = 0;   // Class2: the range's low end
  int highCelsius = 0;  // Class2: the range's high end
  // Class2: the change over the range in tenths of a percent, up and down
  // (±15%: 150 and 150; +22/-82%: 220 and 820). Class1: ppm/K either way.
  int up = 0;
  int down = 0;
};

// `code` in either case; none for anything else.
std::optional<Dielectric> ReadDielectric(std::string_view code);

}  // namespace colour_code
