#include "arguments.h"

#include "colour_code/ascii.h"
#include "colour_code/typed.h"

namespace {

namespace ascii = colour_code::ascii;
using colour_code::Text;

bool IsWhen(std::string_view word) { return word == "never" || word == "always" || word == "auto"; }

// The options that take a value, with an example for a message.
struct ValueOption {
  std::string_view name;
  std::optional<std::string_view> Request::*target;
  std::string_view example;
};
constexpr ValueOption kValueOptions[] = {
    {"--value", &Request::value, "--value 4.7k"},
    {"--tolerance", &Request::tolerance, "--tolerance 5%"},
    {"--coefficient", &Request::coefficient, "--coefficient 50"},
    {"--series", &Request::series, "--series E24"},
    {"--part", &Request::part, "--part capacitor"},
};

// The words after --value's argument that a shell split from it ("--value
// 4.7 k ohm", "--value 4.7k 5%") join it while the value read so is
// still a value; a word that is not (a colour, an option) stays a word of
// its own. Returns the index of the last argument taken.
std::size_t JoinValueWords(std::span<const std::string_view> arguments, std::size_t last,
                           Request& request) {
  // No typed word is longer than LongestTypedText characters, of at most
  // four bytes each: a longer join is never read, and never copied.
  constexpr std::size_t LongestJoin = 4 * colour_code::LongestTypedText;
  static_assert(LongestJoin < Text::Capacity);
  std::size_t end = last;
  while (end + 1 < arguments.size() && !ascii::StartsWith(arguments[end + 1], "--") &&
         request.ValueText().size() + 1 + arguments[end + 1].size() <= LongestJoin) {
    Text joined(request.ValueText());
    joined += ' ';
    joined += arguments[end + 1];
    if (colour_code::ReadTyped(joined.View()).count == 0) break;
    request.joinedValue = joined;
    ++end;
  }
  return end;
}

// Whether a value was typed with its tolerance ("4.7k 5%", "4K7J", "01C").
bool ValueHasTolerance(std::string_view value) {
  const colour_code::TypedReading typed = colour_code::ReadTyped(value);
  return typed.count > 0 && typed.meanings[0].tolerance.has_value();
}

}  // namespace

RequestParse ParseArguments(std::span<const std::string_view> arguments) {
  RequestParse parse;
  Request& request = parse.request;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      request.help = true;
      continue;
    }
    if (argument == "--version") {
      request.version = true;
      continue;
    }
    if (argument == "--details") {
      request.details = true;
      continue;
    }
    // --color alone means always; only one of the three WHEN words after a
    // blank is taken as WHEN, so that "--color black brown red" keeps its
    // colours.
    if (argument == "--color" || argument == "--colour") {
      if (i + 1 < arguments.size() && IsWhen(arguments[i + 1])) {
        request.color = arguments[++i];
      } else {
        request.color = "always";
      }
      continue;
    }
    if (ascii::StartsWith(argument, "--color=") || ascii::StartsWith(argument, "--colour=")) {
      request.color = ascii::From(argument, argument.find('=') + 1);
      if (!IsWhen(*request.color)) {
        colour_code::AppendQuoted(parse.error, argument);
        parse.error += ": choose --color=never, --color=always or --color=auto";
        return parse;
      }
      continue;
    }
    if (argument.size() < 2 || argument[0] != '-') {
      if (request.colourArguments++ == 0) request.firstColourArgument = argument;
      colour_code::AppendColourWords(argument, request.colours);
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view option =
        equals == std::string_view::npos ? argument : std::string_view(argument.data(), equals);
    const ValueOption* known = nullptr;
    for (const ValueOption& candidate : kValueOptions) {
      if (option == candidate.name) known = &candidate;
    }
    if (known == nullptr) {
      parse.error += "unknown option ";
      colour_code::AppendQuoted(parse.error, argument);
      parse.error += "; see bands --help";
      return parse;
    }
    std::optional<std::string_view>& target = request.*(known->target);
    if (target) {
      parse.error = Text(option) + " given twice";
      return parse;
    }
    if (equals != std::string_view::npos) {
      target = ascii::From(argument, equals + 1);
    } else if (i + 1 < arguments.size()) {
      target = arguments[++i];
    } else {
      parse.error = Text(option) + " needs an argument, e.g. " + known->example;
      return parse;
    }
    if (known->target == &Request::value) i = JoinValueWords(arguments, i, request);
  }
  if (request.help || request.version) return parse;
  if (request.value && request.colourArguments > 0) {
    parse.error += "give either colours or --value, not both";
  } else if (request.tolerance && !request.value) {
    parse.error += "--tolerance goes with --value";
  } else if (request.coefficient && !request.value) {
    parse.error += "--coefficient goes with --value";
  } else if (request.coefficient && !request.tolerance && !ValueHasTolerance(request.ValueText())) {
    // The coefficient band follows the tolerance band: a code with an open
    // tolerance band could not show the coefficient after it.
    parse.error += "--coefficient goes with --tolerance, whose band comes before it";
  } else if (request.series && !request.value) {
    parse.error += "--series goes with --value";
  } else if (request.part && *request.part != "resistor" && *request.part != "capacitor" &&
             *request.part != "inductor" && *request.part != "any") {
    parse.error += "part ";
    colour_code::AppendQuoted(parse.error, *request.part);
    parse.error += ": choose resistor, capacitor, inductor or any";
  } else if (request.part && *request.part != "resistor" && request.value) {
    parse.error += "--part goes with colours or a marking; --value writes resistor codes";
  } else if (request.part && *request.part != "resistor" && request.details) {
    parse.error += "--details goes with a resistor's colours or marking";
  } else if (request.details && request.value) {
    parse.error += "--details goes with colours or a marking, not with --value";
  } else if (!request.value && request.colourArguments == 0) {
    parse.error += "no colours and no --value given; see bands --help";
  }
  return parse;
}
