// Colour codes as people write them, on a command line or in a link: one
// colour per word, or the whole code in one ("brown,black,red,gold",
// "brown-black-red-gold", "BN/BK/RD/GD", "brown black red gold"), by name
// or by IEC 60757 letter code; and the colour a misspelt name most likely
// means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "colour_code/code.h"
#include "colour_code/colours.h"
#include "colour_code/outcome.h"

namespace colour_code {

// The words of the colours given, first band first. Every word is counted;
// only the first Capacity are kept, which is more than any code has bands.
struct ColourWords {
  static constexpr std::size_t Capacity = 8;
  std::string_view words[Capacity];
  std::size_t count = 0;

  constexpr void Add(std::string_view word) {
    if (count < Capacity) words[count] = word;
    ++count;
  }
};

// Appends the pieces of `argument` between commas, hyphens, slashes, blanks,
// tabs and line ends. An argument without any piece (empty, or separators only) is
// appended whole, so that a message can quote it. The words refer into
// `argument`.
void AppendColourWords(std::string_view argument, ColourWords& words);

// The colour that `word` names, by name ("brown", "GRAY", "none") or by
// letter code ("BN", "gy"), in any case; none for anything else.
std::optional<Colour> ColourOfWord(std::string_view word);

// The colour that a word which names none most likely means: the one name
// within an edit of it (two for words or names of five letters or more that
// begin with the same letter), two letters swapped counting as one edit; or
// a common other name ("purple" is violet).
// None when no name is that close, or two are equally close.
std::optional<Colour> SpellingSuggestion(std::string_view word);

// Why words name no code: a count of bands no code has, or a word that
// names no colour (with the colour it most likely means, if any).
struct ColourWordsFault {
  enum Kind : std::uint8_t { BandCount, UnknownColour } kind;
  std::size_t count;  // words given
  std::size_t band;   // UnknownColour: the word's band, from 0
  std::string_view word;
  std::optional<Colour> suggestion;
};
using ColourWordsOutcome = Outcome<Code, ColourWordsFault>;

// The colours the words name, first band first, when their count is one
// a code has (1 or 3 to 6). Whether the colours may stand in their bands
// is the reading's question (ReadCode).
ColourWordsOutcome ColoursOfWords(const ColourWords& words);

}  // namespace colour_code
