// The few character and text tests that typed input needs, for ASCII only
// (letters of other scripts are never folded), and views that cannot
// throw: std::string_view's substr and starts_with check their position
// and can throw, which would bring exception code into programs built
// without it.
#pragma once

#include <cstddef>
#include <string_view>

namespace colour_code::ascii {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The part of `text` from `start` on; empty past the end.
constexpr std::string_view From(std::string_view text, std::size_t start) {
  return start >= text.size() ? std::string_view()
                              : std::string_view(text.data() + start, text.size() - start);
}

constexpr std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::string_view(text.data(), prefix.size()) == prefix;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         EqualIgnoringCase(std::string_view(text.data(), prefix.size()), prefix);
}

// The number that decimal digits write: "475" is 475. Only for digits,
// and few enough of them to fit.
constexpr long long DigitsValue(std::string_view digits) {
  long long number = 0;
  for (const char c : digits) number = number * 10 + (c - '0');
  return number;
}

// Whether `text` is one or more decimal digits.
constexpr bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The figures of a code with a letter for the point ("4R7", "4n7", "R22",
// "47N"): the digits before and after `pointLength` bytes at `at`, joined,
// and how many stood after. None when either side holds anything but
// digits, both are empty, or there are more than Most figures.
struct PointFigures {
  static constexpr std::size_t Most = 6;
  char figures[Most] = {};
  std::size_t count = 0;
  std::size_t after = 0;
  constexpr std::string_view View() const { return {figures, count}; }
};
constexpr bool SplitAtPoint(std::string_view text, std::size_t at, std::size_t pointLength,
                            PointFigures& split) {
  const std::string_view before(text.data(), at);
  const std::string_view after = From(text, at + pointLength);
  if ((before.empty() && after.empty()) || (!before.empty() && !AllDigits(before)) ||
      (!after.empty() && !AllDigits(after)) || before.size() + after.size() > PointFigures::Most) {
    return false;
  }
  split = {};
  for (const char c : before) split.figures[split.count++] = c;
  for (const char c : after) split.figures[split.count++] = c;
  split.after = after.size();
  return true;
}

// The characters of UTF-8 text: each counts once, whatever its bytes.
constexpr std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace colour_code::ascii
