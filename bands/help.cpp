#include "help.h"

#include <span>
#include <string_view>

#include "colour_code/colours.h"
#include "colour_code/series.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"
#include "colour_code/typed.h"
#include "colour_code/wording.h"

namespace {

using colour_code::Colour;
using colour_code::Role;
using colour_code::Text;

constexpr std::string_view kUsage =
    "Usage:\n"
    "  bands [--details] [--part PART] [--color[=WHEN]] COLOUR [COLOUR ...]\n"
    "  bands [--details] [--part PART] MARKING\n"
    "  bands --value VALUE [--tolerance PERCENT] [--coefficient PPM]\n"
    "        [--series SERIES] [--color[=WHEN]]\n"
    "  bands --help | --version\n"
    "\n"
    "Reads the colour code of a resistor, first band first:\n"
    "  1: the zero-ohm band, black\n"
    "  3: two digits, multiplier (tolerance 20%)\n"
    "  4: two digits, multiplier, tolerance\n"
    "  5: three digits, multiplier, tolerance\n"
    "  6: three digits, multiplier, tolerance, temperature coefficient\n"
    "A code that the fourband or the fiveband window offers prints exactly the\n"
    "window's line; every other code a line of the same form, with \", N ppm/K\"\n"
    "for six bands. Colours (IEC 60062), in any case; gray is grey:\n";

constexpr std::string_view kAfterTable =
    "None is the empty tolerance band. One argument may hold the whole code,\n"
    "its colours separated by commas, hyphens, slashes or blanks: BN,BK,RD,GD.\n"
    "When the colours form no code but do read from the other end, the message\n"
    "is followed by the reading from the other end; the status stays 2.\n"
    "\n"
    "A single word that is no colour is read as the marking of a surface-mount\n"
    "resistor: three digits (472: 47 x 10^2 ohm), four digits (4701: 470 x 10^1\n"
    "ohm), R for the point (4R7, R47, 0R), or EIA-96 (01C: the number 01 to 96\n"
    "of an E96 value, then a multiplier letter ";
// The EIA-96 letters, then:
constexpr std::string_view kAfterEiaLetters =
    "; 1%).\n"
    "A marking that reads two ways (10R) prints both readings, each named.\n"
    "Plain digits are also a value: bands 472 says so, and --value 472 gives it.\n"
    "\n"
    "--details adds the range that the tolerance allows, the IEC 60063 series\n"
    "(";
// The series, then:
constexpr std::string_view kAfterSeriesNames =
    ") that hold the figures, a warning with the\n"
    "nearest standard values when the figures are in no series made at the\n"
    "tolerance or wider, the likely misreadings (one digit band swapped for a\n"
    "colour commonly taken for it, at most three, nearest first); and, when\n"
    "the colours read otherwise from the other end, that reading. On a marking\n"
    "it adds what kind of marking it is, the range of an EIA-96 marking (1%)\n"
    "and the series. The series made at each tolerance:\n";
// The series of each tolerance, then:
constexpr std::string_view kAfterSeriesMade =
    "\n"
    "With --value, prints the colours of the four-band and of the five-band code\n"
    "that show the value exactly, one line each, or why a code cannot show it,\n"
    "then the SMD markings that show it. Each line is a whole code, or ends\n"
    "with the band still to choose. The first digit is not black unless the\n"
    "value is too small for that; 0 is the zero-ohm band.\n"
    "Values: 4700, 4.7k, 4k7, 0.22, R22, 1M, 2.2G, with an optional \"ohm\" or\n"
    "ohm sign (U+2126 or U+03A9); a decimal comma is refused: write 4.7k or 4k7.\n"
    "A tolerance may follow (\"4.7k 5%\") or end an RKM code as its letter (4K7J):\n";
// The letters, then:
constexpr std::string_view kAfterLetters = "--tolerance PERCENT adds the tolerance band:\n";

constexpr std::string_view kAfterTolerances =
    "--coefficient PPM (in ppm/K, with --tolerance) adds a six-band code with\n"
    "that temperature coefficient:\n";

constexpr std::string_view kRest =
    "--series E3 ... E192: when the value is not in that series, also the\n"
    "nearest standard values below and above, with their codes and markings.\n"
    "\n"
    "--part PART: what the colours or the marking are on: resistor (the\n"
    "default), capacitor (104, 2A474J, 4n7, 107C), inductor (colours in uH,\n"
    "101, 4R7, 2N2) or any, which prints every reading of the marking, each\n"
    "named: bands --part any 104.\n"
    "\n"
    "--color[=WHEN]: after each reading and each line of colours, a picture of\n"
    "the resistor in 24-bit colour: always (also --color alone), never, or auto\n"
    "(the default: when standard output is a terminal, NO_COLOR is not set and\n"
    "TERM is not dumb). WHEN may also follow after a blank: --color never.\n"
    "\n"
    "Examples:\n"
    "  bands brown black black brown red\n"
    "    Resistance: 1.00 k ohm, 2%\n"
    "  bands yellow violet red gold\n"
    "    Resistance: 4.7 k ohm, 5%\n"
    "  bands 472\n"
    "    Resistance: 4.7 k ohm\n"
    "  bands --value 4.7k --tolerance 5%\n"
    "    4 bands: yellow violet red gold\n"
    "    5 bands: yellow violet black brown gold\n"
    "    SMD: 472, 4701\n"
    "\n"
    "More examples:\n"
    "  bands black\n"
    "    Resistance: 0 ohm\n"
    "  bands orange orange black brown blue red\n"
    "    Resistance: 3.30 k ohm, 0.25%, 50 ppm/K\n"
    "  bands 10R\n"
    "    R notation: Resistance: 10 ohm\n"
    "    EIA-96: Resistance: 1.24 ohm, 1%\n"
    "  bands --details yellow violet red gold\n"
    "    Resistance: 4.7 k ohm, 5%\n"
    "    Range: 4.465 k ohm to 4.935 k ohm\n"
    "    Series: E3 E6 E12 E24 E192\n"
    "  bands --value 4.7k\n"
    "    4 bands: yellow violet red, then the tolerance band\n"
    "    5 bands: yellow violet black brown, then the tolerance band\n"
    "    SMD: 472, 4701\n"
    "\n"
    "Exit status: 0 done; 1 no code can show the value; 2 bad input; 3 output\n"
    "not written, or no memory for the arguments.\n";

constexpr std::size_t kWidth = 79;  // columns of text, leaving the last one free
constexpr std::string_view kTableIndent = "               ";

// Writes `items` separated by ", " after `labels[0]`, wrapping before an
// item that would pass kWidth; each further line begins with the next label,
// or `continuation` when the labels have run out.
class Wrapped {
 public:
  Wrapped(Output& out, std::span<const std::string_view> labels,
          std::string_view continuation = kTableIndent, char separator = ',')
      : out_(out), labels_(labels), continuation_(continuation), separator_(separator) {
    StartLine();
  }
  void Add(std::string_view item) {
    const std::size_t separator = first_ ? 0 : 2;
    if (!first_ && line_.Size() + separator + item.size() + 1 > kWidth) {
      line_ += separator_;
      out_.Line(line_.View());
      StartLine();
    } else if (!first_) {
      line_ += separator_;
      line_ += ' ';
    }
    line_ += item;
    first_ = false;
  }
  void End(std::string_view last = "") {
    line_ += last;
    out_.Line(line_.View());
  }

 private:
  void StartLine() {
    line_ = Text(next_ < labels_.size() ? labels_[next_] : continuation_);
    ++next_;
    first_ = true;
  }
  Output& out_;
  std::span<const std::string_view> labels_;
  std::string_view continuation_;
  char separator_;
  std::size_t next_ = 0;
  Text line_;
  bool first_ = true;
};

// "x0.001", "x1", "x100", "x1k", "x10M", "x1G": the library's meaning of
// the multiplier with a plain x for its sign.
Text MultiplierText(Colour colour) {
  constexpr std::string_view Times = "\xC3\x97";  // ×
  const Text meaning = colour_code::RoleMeaning(colour, Role::Multiplier);
  std::string_view figures = meaning.View();
  figures.remove_prefix(Times.size());  // substr would bring the C++ runtime's exceptions
  return Text("x") + figures;
}

void WriteRole(Output& out, Role role, std::span<const std::string_view> labels,
               std::string_view last = "") {
  Wrapped line(out, labels);
  for (const Colour colour : colour_code::RoleColours(role)) {
    const colour_code::ColourInfo& info = colour_code::Info(colour);
    Text item(info.name);
    item += ' ';
    switch (role) {
      case Role::Digit: item.AppendNumber(*info.digit); break;
      case Role::Multiplier: item += MultiplierText(colour); break;
      case Role::Tolerance: item += colour_code::ToleranceText(*info.tolerance); break;
      case Role::Coefficient: item.AppendNumber(*info.ppmPerKelvin); break;
    }
    line.Add(item.View());
  }
  line.End(last);
}

void WriteColourTable(Output& out) {
  constexpr std::string_view digit[] = {"  digit        "};
  constexpr std::string_view multiplier[] = {"  multiplier   "};
  constexpr std::string_view tolerance[] = {"  tolerance    "};
  constexpr std::string_view coefficient[] = {"  temperature  ", "  coefficient  "};
  WriteRole(out, Role::Digit, digit);
  WriteRole(out, Role::Multiplier, multiplier);
  WriteRole(out, Role::Tolerance, tolerance);
  out.Line("               (grey is 0.01% since IEC 60062:2016; older charts give 0.05%)");
  WriteRole(out, Role::Coefficient, coefficient, " ppm/K");
  // The letter codes of IEC 60757, in the order of the colours.
  constexpr std::string_view letters[] = {"  letter codes "};
  Wrapped codes(out, letters);
  for (int number = 0; number < colour_code::ColourCount; ++number) {
    const colour_code::ColourInfo& info = colour_code::Info(static_cast<Colour>(number));
    if (info.letterCode.empty()) continue;
    Text item(info.letterCode);
    item += ' ';
    item += info.name;
    codes.Add(item.View());
  }
  codes.End();
}

// A list of choices that a library text gives, wrapped at kWidth after an
// indent of two blanks.
void WriteChoices(Output& out, const Text& choices) {
  constexpr std::string_view indent[] = {"  "};
  Wrapped line(out, indent, "  ");
  std::string_view rest = choices.View();
  while (!rest.empty()) {
    const std::size_t comma = rest.find(", ");
    const std::size_t size = comma == std::string_view::npos ? rest.size() : comma;
    line.Add(std::string_view(rest.data(), size));
    rest = comma == std::string_view::npos
               ? std::string_view()
               : std::string_view(rest.data() + comma + 2, rest.size() - comma - 2);
  }
  line.End();
}

// "ZYRX..." as "Z Y R X ...".
void WriteSpaced(Output& out, std::string_view letters) {
  Text text;
  for (const char letter : letters) {
    if (!text.Empty()) text += ' ';
    text += letter;
  }
  out.Write(text.View());
}

void WriteSeriesNames(Output& out) {
  Text names;
  for (const colour_code::StandardSeries& series : colour_code::AllStandardSeries()) {
    if (!names.Empty()) names += ' ';
    names += series.name;
  }
  out.Write(names.View());
}

// "20% E6; 10% E12; ...; 0.5% and finer E192, E96 or E24".
void WriteSeriesMade(Output& out) {
  constexpr std::string_view indent[] = {"  "};
  Wrapped line(out, indent, "  ", ';');
  const std::span<const colour_code::SeriesMadeAt> all = colour_code::SeriesTolerances();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Text item = colour_code::ToleranceText(all[i].tolerance);
    item += i + 1 == all.size() ? " and finer " : " ";
    item += colour_code::SeriesNames(colour_code::SeriesForTolerance(all[i].tolerance));
    line.Add(item.View());
  }
  line.End();
}

// "L 0.01%, P 0.02%, ...".
void WriteToleranceLetters(Output& out) {
  constexpr std::string_view indent[] = {"  "};
  Wrapped line(out, indent, "  ");
  for (const colour_code::ToleranceLetter& letter : colour_code::ToleranceLetters()) {
    Text item;
    item += letter.letter;
    item += ' ';
    item += colour_code::ToleranceText(letter.tolerance);
    line.Add(item.View());
  }
  line.End();
}

}  // namespace

void WriteHelp(Output& out) {
  out.Write(kUsage);
  WriteColourTable(out);
  out.Write(kAfterTable);
  WriteSpaced(out, colour_code::Eia96LettersRead());
  out.Write(kAfterEiaLetters);
  WriteSeriesNames(out);
  out.Write(kAfterSeriesNames);
  WriteSeriesMade(out);
  out.Write(kAfterSeriesMade);
  WriteToleranceLetters(out);
  out.Write(kAfterLetters);
  WriteChoices(out, colour_code::ToleranceChoices());
  out.Write(kAfterTolerances);
  WriteChoices(out, colour_code::CoefficientChoices());
  out.Write(kRest);
}
