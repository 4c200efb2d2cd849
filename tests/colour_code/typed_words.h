// Words a person types into any front-end, and what each must show: every
// meaning the word has, named, as the library gives it, and the reading
// line of the resistor window after the word and Enter (from its opening
// choice, four bands with a gold tolerance band), then after taking the
// word's other meaning. One table for the library's test and the window's.
#pragma once

#include <string_view>

namespace typed_words {

struct TypedWord {
  std::string_view word;
  // "name: line" of each meaning, in order; empty past the last.
  std::string_view meanings[3];
  std::string_view windowReading;  // empty: the window refuses the word
  std::string_view otherReading;   // after the other meaning is taken; empty: there is none
  std::string_view error;          // part of the message when the word means nothing
};

// clang-format off
inline constexpr TypedWord Words[] = {
    // Plain numbers are values; three or four digits are also markings.
    {"4700", {"value: Resistance: 4.7 k ohm", "four digits: Resistance: 470 ohm"},
     "Resistance: 4.7 k ohm, 5%", "Resistance: 470 ohm, 5%", {}},
    {"1000", {"value: Resistance: 1 k ohm", "four digits: Resistance: 100 ohm"},
     "Resistance: 1.0 k ohm, 5%", "Resistance: 100 ohm, 5%", {}},
    {"472", {"value: Resistance: 472 ohm", "three digits: Resistance: 4.7 k ohm"},
     "Resistance: 472 ohm, 5%", "Resistance: 4.70 k ohm, 5%", {}},
    {"47", {"value: Resistance: 47 ohm"}, "Resistance: 47 ohm, 5%", {}, {}},
    // R notation is a value; a word that is also EIA-96 reads both ways.
    {"10R", {"value: Resistance: 10 ohm", "EIA-96: Resistance: 1.24 ohm, 1%"},
     "Resistance: 10 ohm, 5%", "Resistance: 1.24 ohm, 1%", {}},
    {"68R", {"value: Resistance: 68 ohm", "EIA-96: Resistance: 4.99 ohm, 1%"},
     "Resistance: 68 ohm, 5%", "Resistance: 4.99 ohm, 1%", {}},
    {"4R7", {"value: Resistance: 4.7 ohm"}, "Resistance: 4.7 ohm, 5%", {}, {}},
    {"01C", {"EIA-96: Resistance: 10.0 k ohm, 1%"}, "Resistance: 10 k ohm, 1%", {}, {}},
    {"0", {"value: Resistance: 0 ohm"}, "Resistance: 0 ohm", {}, {}},
    {"000", {"value: Resistance: 0 ohm"}, "Resistance: 0 ohm", {}, {}},
    // Tolerances typed with the value, and the RKM code's letter.
    {"4.7k 5%", {"value: Resistance: 4.7 k ohm, 5%"}, "Resistance: 4.7 k ohm, 5%", {}, {}},
    {"4k7 \xC2\xB1" "1%", {"value: Resistance: 4.7 k ohm, 1%"}, "Resistance: 4.7 k ohm, 1%", {}, {}},
    {"4.7 k\xCE\xA9 0.1%", {"value: Resistance: 4.7 k ohm, 0.1%"}, "Resistance: 4.7 k ohm, 0.1%", {}, {}},
    {"4K7J", {"value: Resistance: 4.7 k ohm, 5%"}, "Resistance: 4.7 k ohm, 5%", {}, {}},
    {"47KK", {"value: Resistance: 47 k ohm, 10%"}, "Resistance: 47 k ohm, 10%", {}, {}},
    {"1R0F", {"value: Resistance: 1 ohm, 1%"}, "Resistance: 1.0 ohm, 1%", {}, {}},
    {"4700 2%", {"value: Resistance: 4.7 k ohm, 2%", "four digits: Resistance: 470 ohm, 2%"},
     "Resistance: 4.7 k ohm, 2%", "Resistance: 470 ohm, 2%", {}},
    {"2.1k", {"value: Resistance: 2.1 k ohm"}, "Resistance: 2.1 k ohm, 5%", {}, {}},
    // Refusals, each saying what to write instead.
    {"4.7k 3%", {}, {}, {}, "tolerance \"3%\": choose 0.01%, 0.02%"},
    {"0 5%", {}, {}, {}, "has no tolerance"},
    {"1,000", {}, {}, {}, "1000 for thousands"},
    {"4.7m", {}, {}, {}, "write 4.7M for mega-ohm"},
    {"12345678901234567890123456789012345678901234567890123456789012345", {}, {}, {},
     "longer than 64 characters"},
};
// clang-format on

}  // namespace typed_words
