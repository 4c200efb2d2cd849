#include "command_line.h"

#include <cstddef>
#include <optional>

#include "arguments.h"
#include "colour_code/ascii.h"
#include "colour_code/capacitor_wording.h"
#include "colour_code/code.h"
#include "colour_code/colour_words.h"
#include "colour_code/colours.h"
#include "colour_code/details.h"
#include "colour_code/inductor.h"
#include "colour_code/inductor_wording.h"
#include "colour_code/parts.h"
#include "colour_code/resistance.h"
#include "colour_code/series.h"
#include "colour_code/smd.h"
#include "colour_code/text.h"
#include "colour_code/typed.h"
#include "colour_code/wording.h"
#include "help.h"
#include "resistor_picture.h"

#ifndef BANDS_VERSION
#define BANDS_VERSION "unknown"
#endif

namespace {

using colour_code::Code;
using colour_code::CodeRequest;
using colour_code::Colour;
using colour_code::ColourOfWord;
using colour_code::ColourWords;
using colour_code::MarkingReading;
using colour_code::ReadOutcome;
using colour_code::Resistance;
using colour_code::StandardSeries;
using colour_code::Text;
using colour_code::WriteOutcome;

int Refuse(Output& err, const Text& message) {
  err.Write("bands: ");
  err.Line(message.View());
  return ExitBadInput;
}

// The details of a reading, as the library gives them.
void WriteDetails(const colour_code::Details& details, Output& out) {
  for (const colour_code::DetailLine& line : details.All()) out.Line(line.text.View());
}

int ShowColours(const Request& request, bool pictures, Output& out, Output& err) {
  const colour_code::ColourWordsOutcome code = colour_code::ColoursOfWords(request.colours);
  if (!code) return Refuse(err, colour_code::ColourWordsFaultMessage(code.Error()));
  const std::span<const Colour> given = code->Bands();
  const ReadOutcome reading = colour_code::ReadCode(given);
  // The colours from the other end; one band is the same from either.
  const ReadOutcome otherEnd = colour_code::ReadCode(Code::Of(given).Reversed().Bands());
  if (!reading) {
    // A gold or silver band first is the common sign of a code held the
    // wrong way round; the user decides, so nothing goes to standard output.
    Refuse(err, colour_code::ReadFaultMessage(reading.Error()));
    if (otherEnd) Refuse(err, colour_code::OtherEndFaultLine(*otherEnd));
    return ExitBadInput;
  }
  out.Line(colour_code::ReadingLine(*reading).View());
  if (pictures) WriteResistorPicture(out, reading->code, reading->code.count);
  if (request.details)
    WriteDetails(colour_code::DetailsOf(*reading, colour_code::Origin::Colours), out);
  return ExitDone;
}

// The lines of a marking's reading; named by its kind when the marking
// reads two ways.
void WriteMarkingReading(const MarkingReading& reading, bool named, bool details, Output& out) {
  Text line;
  if (named) {
    line += colour_code::MarkingKindName(reading.kind);
    line += ": ";
  }
  line += colour_code::MarkingLine(reading);
  out.Line(line.View());
  if (details) WriteDetails(colour_code::DetailsOf(reading), out);
}

// " write --value 4700": how to ask for the value a word also is; the
// word quoted when the shell would need it so.
Text ValueHint(std::string_view word) {
  Text hint(" write --value ");
  if (word.size() <= colour_code::QuotedWordLimit && word.find(' ') == std::string_view::npos) {
    return hint + word;
  }
  return colour_code::AppendQuoted(hint, word);
}

// A word on the command line is what is printed on a part: its marking
// readings are shown, and when the word is also a value of its own
// ("4700", "472"), a note says how to have that value's colours.
int ShowMarking(std::string_view word, const colour_code::PrintedWord& printed, bool details,
                Output& out, Output& err) {
  for (const colour_code::TypedMeaning& meaning : printed.Markings()) {
    WriteMarkingReading(*meaning.marking, printed.count > 1, details, out);
  }
  if (printed.alsoValue) {
    err.Write("bands: ");
    err.Line((colour_code::ReadAsMarkingNote(word, *printed.alsoValue) + ValueHint(word)).View());
  }
  return ExitDone;
}

colour_code::Part PartOf(const Request& request) {
  const std::string_view part = request.part.value_or("resistor");
  if (part == "capacitor") return colour_code::Part::Capacitor;
  if (part == "inductor") return colour_code::Part::Inductor;
  if (part == "any") return colour_code::Part::Any;
  return colour_code::Part::Resistor;
}

// A word read as printed on a capacitor, an inductor or any part: each
// reading on a line of its own, named on any part or when the word reads
// more than one way.
int ShowPrintedOnParts(std::string_view word, colour_code::Part part, Output& out, Output& err) {
  const colour_code::PartReadings readings = colour_code::ReadPrintedOnParts(word, part);
  if (readings.count == 0) return Refuse(err, colour_code::NotPrintedOnPartMessage(word, part));
  for (const colour_code::PartReading& reading : readings.All()) {
    Text line;
    if (part == colour_code::Part::Any || readings.count > 1) {
      line += colour_code::PartReadingName(reading);
      line += ": ";
    }
    line += colour_code::PartReadingLine(reading);
    out.Line(line.View());
  }
  return ExitDone;
}

// Colours read as an inductor's, or on any part as a resistor's and an
// inductor's; a capacitor's marking is printed, not banded.
int ShowColoursOnParts(const Request& request, colour_code::Part part, bool pictures, Output& out,
                       Output& err) {
  if (part == colour_code::Part::Capacitor) {
    return Refuse(err,
                  Text("a capacitor is read from the marking printed on it, not from colours"));
  }
  const colour_code::ColourWordsOutcome code = colour_code::ColoursOfWords(request.colours);
  if (!code) return Refuse(err, colour_code::ColourWordsFaultMessage(code.Error()));
  const ReadOutcome reading = colour_code::ReadCode(code->Bands());
  if (!reading) return Refuse(err, colour_code::ReadFaultMessage(reading.Error()));
  const std::optional<colour_code::InductorReading> inductor =
      colour_code::InductorOfCode(*reading);
  if (part == colour_code::Part::Inductor && !inductor) {
    return Refuse(err, colour_code::NoInductorCodeMessage(code->count));
  }
  if (part == colour_code::Part::Any) {
    out.Line((Text("resistor: ") + colour_code::ReadingLine(*reading)).View());
    if (inductor) {
      out.Line((Text("inductor, colour bands: ") + colour_code::InductorLine(*inductor)).View());
    }
  } else {
    out.Line(colour_code::InductorLine(*inductor).View());
  }
  if (pictures) WriteResistorPicture(out, reading->code, reading->code.count);
  return ExitDone;
}

// Colours, or one argument that names no colour: an SMD marking, or a value
// given without --value; on another part than a resistor, that part's.
int ShowReading(const Request& request, bool pictures, Output& out, Output& err) {
  const colour_code::Part part = PartOf(request);
  bool allColours = true;
  for (std::size_t i = 0; i < request.colours.count && i < ColourWords::Capacity; ++i) {
    if (!ColourOfWord(request.colours.words[i])) allColours = false;
  }
  if (part != colour_code::Part::Resistor) {
    if (request.colourArguments == 1 && !allColours) {
      return ShowPrintedOnParts(request.firstColourArgument, part, out, err);
    }
    return ShowColoursOnParts(request, part, pictures, out, err);
  }
  if (request.colourArguments == 1) {
    const std::string_view word = request.firstColourArgument;
    if (!allColours) {
      const colour_code::PrintedOutcome printed = colour_code::ReadPrinted(word);
      if (printed) return ShowMarking(word, *printed, request.details, out, err);
      const colour_code::PrintedFault& fault = printed.Error();
      if (fault.kind == colour_code::PrintedFault::ValueOnly) {
        return Refuse(err, colour_code::PrintedFaultMessage(word, fault) + "; for its colours" +
                               ValueHint(word));
      }
      if (fault.kind == colour_code::PrintedFault::NoMeaning) {
        return Refuse(err, colour_code::PrintedFaultMessage(word, fault));
      }
    }
  }
  return ShowColours(request, pictures, out, err);
}

// The lines of the codes of `value`, each whole code followed by its
// picture when asked for, then its SMD markings. Returns whether any code
// shows the value.
bool WriteCodes(const Resistance& value, std::optional<Colour> tolerance,
                std::optional<Colour> coefficient, bool pictures, Output& out) {
  bool shown = false;
  const auto write = [&](const CodeRequest& request) {
    const WriteOutcome outcome = colour_code::WriteCode(value, request);
    out.Line(colour_code::WriteLine(value, request, outcome).View());
    if (!outcome) return;
    shown = true;
    if (pictures) WriteResistorPicture(out, outcome->code, outcome->bands);
  };
  if (value.IsZero()) {
    // A zero-ohm link has one black band and no tolerance.
    write({1, std::nullopt, std::nullopt});
  } else {
    write({4, tolerance, std::nullopt});
    write({5, tolerance, std::nullopt});
    if (coefficient) write({6, tolerance, coefficient});
  }
  out.Line(colour_code::MarkingsLine(colour_code::MarkingsOf(value)).View());
  return shown;
}

Text SeriesChoices() {
  Text choices("choose ");
  const std::span<const StandardSeries> all = colour_code::AllStandardSeries();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i != 0) choices += i + 1 == all.size() ? " or " : ", ";
    choices += all[i].name;
  }
  return choices;
}

Text QuotedRefusal(std::string_view what, std::string_view given, const Text& reason) {
  Text message(what);
  message += ' ';
  colour_code::AppendQuoted(message, given);
  message += ": ";
  return message + reason;
}

int ShowCodes(const Request& request, bool pictures, Output& out, Output& err) {
  std::optional<StandardSeries> series;
  if (request.series) {
    series = colour_code::FindStandardSeries(*request.series);
    if (!series) return Refuse(err, QuotedRefusal("series", *request.series, SeriesChoices()));
  }
  // The value the word means; a word that is only a marking ("01C") means
  // the marking's value.
  const std::string_view valueText = request.ValueText();
  const colour_code::TypedReading typed = colour_code::ReadTyped(valueText);
  if (typed.count == 0)
    return Refuse(err,
                  QuotedRefusal("value", valueText, colour_code::TypedFaultMessage(typed.fault)));
  const colour_code::TypedMeaning* meaning = &typed.meanings[0];
  std::optional<Colour> tolerance;
  if (meaning->tolerance) tolerance = colour_code::ToleranceColour(*meaning->tolerance);
  if (request.tolerance) {
    const std::optional<Colour> given = colour_code::ToleranceFromText(*request.tolerance);
    if (!given) {
      return Refuse(err, QuotedRefusal("tolerance", *request.tolerance,
                                       Text("choose ") + colour_code::ToleranceChoices()));
    }
    if (tolerance && *tolerance != *given) {
      return Refuse(
          err, QuotedRefusal("value", valueText,
                             Text("it says ") + colour_code::ToleranceText(*meaning->tolerance) +
                                 " and --tolerance says " +
                                 colour_code::ToleranceText(*colour_code::Info(*given).tolerance) +
                                 "; give one"));
    }
    tolerance = given;
  }
  std::optional<Colour> coefficient;
  if (request.coefficient) {
    coefficient = colour_code::CoefficientFromText(*request.coefficient);
    if (!coefficient) {
      return Refuse(err, QuotedRefusal("coefficient", *request.coefficient,
                                       Text("choose ") + colour_code::CoefficientChoices()));
    }
  }

  const Resistance& value = meaning->value;
  const bool shown = WriteCodes(value, tolerance, coefficient, pictures, out);
  if (series && !value.IsZero()) {
    if (colour_code::InSeries(*series, value)) {
      out.Line(colour_code::StandardValueLine(*series, value).View());
    } else {
      // The standard values on either side, with their codes.
      const StandardSeries* const one[] = {&*series};
      const colour_code::NearestValues nearest = colour_code::Nearest(one, value);
      out.Line(colour_code::NeighbourLine(*series, false, nearest.below).View());
      WriteCodes(nearest.below, tolerance, coefficient, pictures, out);
      out.Line(colour_code::NeighbourLine(*series, true, nearest.above).View());
      WriteCodes(nearest.above, tolerance, coefficient, pictures, out);
    }
  }
  return shown ? ExitDone : ExitNotEncodable;
}

}  // namespace

int RunBands(std::span<const std::string_view> arguments, Output& out, Output& err,
             const OutputTerminal& terminal) {
  const RequestParse parse = ParseArguments(arguments);
  if (!parse.error.Empty()) return Refuse(err, parse.error);
  const Request& request = parse.request;
  if (request.help) {
    WriteHelp(out);
    return ExitDone;
  }
  if (request.version) {
    out.Line("bands " BANDS_VERSION);
    return ExitDone;
  }
  const std::string_view color = request.color.value_or("auto");
  const bool pictures = color == "always" || (color == "auto" && terminal.isTerminal &&
                                              !terminal.noColor && !terminal.dumbTerminal);
  if (request.value) return ShowCodes(request, pictures, out, err);
  return ShowReading(request, pictures, out, err);
}
