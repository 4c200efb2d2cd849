#include "colour_code/capacitor.h"

#include "colour_code/ascii.h"

namespace colour_code {
namespace {

using ascii::AllDigits;
using ascii::IsDigit;
using ascii::Trimmed;
using ascii::Upper;

constexpr int Picofarad = -12;  // the power of ten of a pF in farads

// The unit prefixes of the letter code and of a written unit, with the
// power of ten of the unit they name: p, n, u (also µ, U+00B5, and μ,
// U+03BC) and m, in either case.
struct Prefix {
  std::string_view text;
  int exponent;
};
constexpr Prefix Prefixes[] = {
    {"p", -12}, {"P", -12},       {"n", -9},        {"N", -9}, {"u", -6},
    {"U", -6},  {"\xC2\xB5", -6}, {"\xCE\xBC", -6}, {"m", -3}, {"M", -3},
};

// The prefix `text` starts with at `at`, if any.
const Prefix* PrefixAt(std::string_view text, std::size_t at) {
  for (const Prefix& prefix : Prefixes) {
    if (ascii::StartsWith(ascii::From(text, at), prefix.text)) return &prefix;
  }
  return nullptr;
}

std::optional<CapacitorReading> Capacitor(CapacitorCode code, std::string_view figures,
                                          int exponent) {
  // No capacitor is of zero farads: "0", "000" and "0R" are no marking.
  const std::optional<Capacitance> value = Capacitance::Of(figures, exponent);
  if (!value || value->IsZero()) return std::nullopt;
  CapacitorReading reading{code, *value, false, std::nullopt, std::nullopt, false};
  return reading;
}

// "digits<point>digits", the point being `pointLength` bytes at `at`, in
// the unit 10^unit.
std::optional<CapacitorReading> PointCapacitor(CapacitorCode code, std::string_view text,
                                               std::size_t at, std::size_t pointLength, int unit) {
  ascii::PointFigures split;
  if (!ascii::SplitAtPoint(text, at, pointLength, split)) return std::nullopt;
  return Capacitor(code, split.View(), unit - static_cast<int>(split.after));
}

// The value as a code: digits, R notation or the letter code.
std::optional<CapacitorReading> ReadCode(std::string_view code) {
  if (AllDigits(code)) {
    switch (code.size()) {
      case 1:
      case 2: return Capacitor(CapacitorCode::Picofarads, code, Picofarad);
      case 3: {
        // 8 and 9 divide by 100 and 10; 0 to 7 are powers of ten (7 on
        // tantalum parts: "107" is 100 µF).
        const int last = code[2] - '0';
        const int power = last == 8 ? -2 : last == 9 ? -1 : last;
        return Capacitor(CapacitorCode::ThreeDigits, {code.data(), 2}, Picofarad + power);
      }
      case 4:
        return Capacitor(CapacitorCode::FourDigits, {code.data(), 3}, Picofarad + (code[3] - '0'));
    }
    return std::nullopt;
  }
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (code[i] == 'R' || code[i] == 'r') {
      return PointCapacitor(CapacitorCode::RNotation, code, i, 1, Picofarad);
    }
    if (const Prefix* prefix = PrefixAt(code, i)) {
      // m is milli only where the point is ("1m0"): an m after the figures
      // is the tolerance letter M, 20%.
      if (prefix->exponent == -3 && i + prefix->text.size() == code.size()) return std::nullopt;
      std::optional<CapacitorReading> reading =
          PointCapacitor(CapacitorCode::LetterCode, code, i, prefix->text.size(), prefix->exponent);
      if (reading) reading->milli = prefix->exponent == -3;
      return reading;
    }
  }
  return std::nullopt;
}

// "100nF", "0.1 µF", "470µF 25V": a number, its unit, and a voltage.
std::optional<CapacitorReading> ReadWithUnit(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) ++i;
  const std::string_view number(text.data(), i);
  while (i < text.size() && text[i] == ' ') ++i;
  const Prefix* prefix = PrefixAt(text, i);
  if (number.empty() || prefix == nullptr) return std::nullopt;
  i += prefix->text.size();
  if (i >= text.size() || (text[i] != 'F' && text[i] != 'f')) return std::nullopt;
  ++i;
  const std::size_t point = number.find('.');
  std::optional<CapacitorReading> reading =
      point == std::string_view::npos
          ? Capacitor(CapacitorCode::WithUnit, number, prefix->exponent)
          : PointCapacitor(CapacitorCode::WithUnit, number, point, 1, prefix->exponent);
  if (!reading) return std::nullopt;
  reading->milli = prefix->exponent == -3;
  // A voltage may follow: "25V", "6.3 V".
  std::string_view rest = Trimmed(ascii::From(text, i));
  if (rest.empty()) return reading;
  if (rest.back() != 'V' && rest.back() != 'v') return std::nullopt;
  rest = Trimmed(std::string_view(rest.data(), rest.size() - 1));
  const std::size_t dot = rest.find('.');
  const std::string_view whole(rest.data(), dot == std::string_view::npos ? rest.size() : dot);
  const std::string_view tenth = dot == std::string_view::npos ? "" : ascii::From(rest, dot + 1);
  if (!AllDigits(whole) || whole.size() > 5 || tenth.size() > 1 ||
      (!tenth.empty() && !AllDigits(tenth))) {
    return std::nullopt;
  }
  reading->voltage =
      static_cast<Decivolts>(ascii::DigitsValue(whole) * 10 + (tenth.empty() ? 0 : tenth[0] - '0'));
  return reading;
}

void Add(CapacitorReadings& readings, const CapacitorReading& reading) {
  if (readings.count < CapacitorReadings::Most) readings.readings[readings.count++] = reading;
}

}  // namespace

std::optional<CapacitorTolerance> CapacitorToleranceOfLetter(char letter,
                                                             const Capacitance& value) {
  // Parts of 10 pF or less: F and G are picofarads.
  const bool small = value.IsZero() || value.Magnitude() <= Picofarad + 1 ||
                     (value.Magnitude() == Picofarad + 2 && value.Digits() == "1");
  switch (Upper(letter)) {
    case 'B': return CapacitorTolerance{CapacitorTolerance::Picofarads, 10, 0, 'B'};
    case 'C': return CapacitorTolerance{CapacitorTolerance::Picofarads, 25, 0, 'C'};
    case 'D': return CapacitorTolerance{CapacitorTolerance::Picofarads, 50, 0, 'D'};
    case 'F':
      return small ? CapacitorTolerance{CapacitorTolerance::Picofarads, 100, 0, 'F'}
                   : CapacitorTolerance{CapacitorTolerance::Percent, 100, 0, 'F'};
    case 'G':
      return small ? CapacitorTolerance{CapacitorTolerance::Picofarads, 200, 0, 'G'}
                   : CapacitorTolerance{CapacitorTolerance::Percent, 200, 0, 'G'};
    case 'J': return CapacitorTolerance{CapacitorTolerance::Percent, 500, 0, 'J'};
    case 'K': return CapacitorTolerance{CapacitorTolerance::Percent, 1000, 0, 'K'};
    case 'M': return CapacitorTolerance{CapacitorTolerance::Percent, 2000, 0, 'M'};
    case 'Z': return CapacitorTolerance{CapacitorTolerance::Asymmetric, 8000, 2000, 'Z'};
    case 'P': return CapacitorTolerance{CapacitorTolerance::Asymmetric, 10000, 0, 'P'};
    case 'S': return CapacitorTolerance{CapacitorTolerance::Asymmetric, 5000, 2000, 'S'};
  }
  return std::nullopt;
}

std::optional<Decivolts> EiaVoltage(char decade, char letter) {
  // The letters follow the R10 numbers, with V 3.5 and W 4.5 added; the
  // rarer letters differ between makers and are not read.
  struct Figure {
    char letter;
    int hundredths;  // the figure in hundredths of a volt at the 1 V decade
  };
  static constexpr Figure Figures[] = {
      {'A', 100}, {'B', 125}, {'C', 160}, {'D', 200}, {'E', 250}, {'F', 315},
      {'G', 400}, {'H', 500}, {'J', 630}, {'K', 800}, {'V', 350}, {'W', 450},
  };
  if (decade < '0' || decade > '3') return std::nullopt;
  for (const Figure& figure : Figures) {
    if (figure.letter != Upper(letter)) continue;
    int hundredths = figure.hundredths;
    for (char d = '0'; d < decade; ++d) hundredths *= 10;
    // A voltage is given to a tenth of a volt: 1.25 V is none.
    if (hundredths % 10 != 0) return std::nullopt;
    return hundredths / 10;
  }
  return std::nullopt;
}

std::optional<Decivolts> TantalumVoltage(char letter) {
  switch (Upper(letter)) {
    case 'G': return 40;
    case 'J': return 63;
    case 'A': return 100;
    case 'C': return 160;
    case 'D': return 200;
    case 'E': return 250;
    case 'V': return 350;
  }
  return std::nullopt;
}

CapacitorReadings ReadCapacitorMarking(std::string_view text) {
  CapacitorReadings readings;
  text = Trimmed(text);
  if (text.empty() || text.size() > 24) return readings;
  if (const std::optional<CapacitorReading> written = ReadWithUnit(text)) {
    Add(readings, *written);
    return readings;
  }
  // The EIA voltage code before the value: "2A474J".
  std::optional<Decivolts> voltage;
  if (text.size() >= 4 && IsDigit(text[2])) {
    voltage = EiaVoltage(text[0], text[1]);
    if (voltage) text = ascii::From(text, 2);
  }
  if (std::optional<CapacitorReading> whole = ReadCode(text)) {
    whole->voltage = voltage;
    Add(readings, *whole);
    return readings;
  }
  // A letter after the code: a tantalum part's voltage (three digits, no
  // voltage code before), or the tolerance.
  const char letter = text.back();
  const std::optional<CapacitorReading> code = ReadCode({text.data(), text.size() - 1});
  if (!code) return readings;
  // Tantalum parts start at about 0.1 µF; their codes here from 1 µF (105).
  if (!voltage && code->code == CapacitorCode::ThreeDigits && code->value.Magnitude() > -6) {
    if (const std::optional<Decivolts> tantalum = TantalumVoltage(letter)) {
      CapacitorReading reading = *code;
      reading.voltage = tantalum;
      reading.tantalum = true;
      Add(readings, reading);
    }
  }
  if (const std::optional<CapacitorTolerance> tolerance =
          CapacitorToleranceOfLetter(letter, code->value)) {
    CapacitorReading reading = *code;
    reading.tolerance = tolerance;
    reading.voltage = voltage;
    Add(readings, reading);
  }
  return readings;
}

std::optional<char> CapacitorToleranceLetter(Hundredths percent) {
  switch (percent) {
    case 100: return 'F';
    case 200: return 'G';
    case 500: return 'J';
    case 1000: return 'K';
    case 2000: return 'M';
  }
  return std::nullopt;
}

namespace {

void Put(CapacitorCodeText& code, std::string_view text) {
  for (const char c : text) {
    if (code.size < sizeof code.text) code.text[code.size++] = c;
  }
}

// Two figures and the power of ten in pF: 8 and 9 for 0.01 and 0.1.
std::optional<CapacitorCodeText> ThreeDigits(const Capacitance& value) {
  const std::string_view digits = value.Digits();
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  // The power of ten after two figures, in pF.
  const int power = value.Exponent() - Picofarad - (digits.size() == 1 ? 1 : 0);
  if (power < -2 || power > 7) return std::nullopt;
  CapacitorCodeText code;
  Put(code, digits);
  if (digits.size() == 1) Put(code, "0");
  const char last = power == -2 ? '8' : power == -1 ? '9' : static_cast<char>('0' + power);
  Put(code, {&last, 1});
  return code;
}

// The letter in place of the point, in the unit the value is written in:
// "4n7", "100n", "p47".
std::optional<CapacitorCodeText> LetterCode(const Capacitance& value) {
  const std::string_view digits = value.Digits();
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  const int magnitude = value.Magnitude();
  const int unit = magnitude <= -9 ? -12 : magnitude <= -6 ? -9 : -6;
  const char letter = unit == -12 ? 'p' : unit == -9 ? 'n' : 'u';
  // The figures with the point `point` places from their start.
  const int point = magnitude - unit;
  CapacitorCodeText code;
  if (point <= 0) {
    Put(code, {&letter, 1});
    for (int i = point; i < 0; ++i) Put(code, "0");
    Put(code, digits);
    return code;
  }
  for (int i = 0; i < point; ++i) {
    const char figure = i < static_cast<int>(digits.size()) ? digits[i] : '0';
    Put(code, {&figure, 1});
  }
  Put(code, {&letter, 1});
  if (point < static_cast<int>(digits.size())) Put(code, ascii::From(digits, point));
  if (code.size > 6) return std::nullopt;  // no part prints so long a code
  return code;
}

}  // namespace

CapacitorCodes WriteCapacitorCodes(const Capacitance& value, std::optional<char> toleranceLetter,
                                   std::optional<Decivolts> voltage) {
  CapacitorCodes codes;
  codes.letterCode = LetterCode(value);
  codes.threeDigits = ThreeDigits(value);
  if (!codes.threeDigits) return codes;
  if (toleranceLetter) Put(*codes.threeDigits, {&*toleranceLetter, 1});
  if (!voltage) return codes;
  static constexpr std::string_view Letters = "ABCDEFGHJKVW";
  for (char decade = '0'; decade <= '3'; ++decade) {
    for (const char letter : Letters) {
      if (EiaVoltage(decade, letter) != voltage) continue;
      CapacitorCodeText eia;
      const char prefix[] = {decade, letter};
      Put(eia, {prefix, 2});
      Put(eia, codes.threeDigits->View());
      codes.eia = eia;
      return codes;
    }
  }
  return codes;
}

}  // namespace colour_code
