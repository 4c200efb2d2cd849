// The grammar of `bands`' command line: the arguments split into options
// and colour words, and what the options ask for, or why the command line
// is not understood. What is done with it is command_line.cpp's.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "colour_code/colour_words.h"
#include "colour_code/text.h"

struct Request {
  bool help = false;
  bool version = false;
  bool details = false;
  std::optional<std::string_view> value;
  // The value with the words after it that belong to it, joined with
  // blanks: "--value 4.7 k ohm" is "4.7 k ohm"; empty when none do.
  colour_code::Text joinedValue;
  // What --value gives, joined words and all.
  std::string_view ValueText() const {
    return joinedValue.Empty() ? value.value_or(std::string_view()) : joinedValue.View();
  }
  std::optional<std::string_view> tolerance;
  std::optional<std::string_view> coefficient;
  std::optional<std::string_view> series;
  std::optional<std::string_view> color;  // WHEN
  // --part: what the colours or the marking are printed on (resistor, the
  // default; capacitor, inductor, or any of them).
  std::optional<std::string_view> part;
  colour_code::ColourWords colours;
  std::size_t colourArguments = 0;
  std::string_view firstColourArgument;  // the whole argument, for a marking or a value
};

struct RequestParse {
  Request request;
  colour_code::Text error;  // empty when the command line was understood
};

// Splits the arguments into options and colour words; "--value X" and
// "--value=X" are the same, and so are "--color=never" and "--color never".
// The words after --value's argument that still read as a value with it
// ("--value 4.7 k ohm") belong to it.
RequestParse ParseArguments(std::span<const std::string_view> arguments);
