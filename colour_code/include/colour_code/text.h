// Text of a fixed capacity: the lines and messages of the colour code. It
// owns no heap storage, so nothing here can fail to allocate or throw, and
// a program built without exceptions links none of their machinery.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace colour_code {

// `Capacity` bytes of UTF-8. Every line and message of the colour code is
// made to fit its text; one that does not is a fault, which the checked
// build (natively, under the sanitizers) stops at. A build without the
// checks keeps what fits, and Complete() says that something was dropped.
template <std::size_t Bytes>
class BasicText {
  static_assert(Bytes < 65536, "the size is kept in 16 bits");

 public:
  static constexpr std::size_t Capacity = Bytes;

  constexpr BasicText() = default;
  // An empty text with every byte of its storage set: one constant-
  // initialised before a program starts (constinit) must have them all.
  struct Zeroed {};
  constexpr explicit BasicText(Zeroed) : data_{} {}
  BasicText(std::string_view text) { Append(text); }  // NOLINT: a text converts

  // Appends what fits; past the capacity the rest is dropped (whole UTF-8
  // characters only) and Complete() turns false. Out of line: appending is
  // everywhere, and a copy at every place would cost the window programs
  // kilobytes.
  BasicText& Append(std::string_view text);
  BasicText& Append(char c) { return Append(std::string_view(&c, 1)); }
  // A whole number in decimal: "-12", "4700".
  BasicText& AppendNumber(long long number);
  BasicText& operator+=(std::string_view text) { return Append(text); }
  BasicText& operator+=(char c) { return Append(c); }
  template <std::size_t Other>
  BasicText& operator+=(const BasicText<Other>& text) {
    return Append(text.View());
  }

  constexpr std::string_view View() const { return {data_, size_}; }
  constexpr std::size_t Size() const { return size_; }
  constexpr bool Empty() const { return size_ == 0; }
  // Nothing was dropped for want of room.
  constexpr bool Complete() const { return !cut_; }

  friend constexpr bool operator==(const BasicText& a, const BasicText& b) {
    return a.View() == b.View();
  }
  friend constexpr bool operator==(const BasicText& a, std::string_view b) { return a.View() == b; }

 private:
  char data_[Capacity];  // only the first size_ bytes are ever read
  std::uint16_t size_ = 0;
  bool cut_ = false;
};

// A line or message: the longest the colour code makes (a series warning
// with the other end of a six-band code) is under half of it, and a quoted
// word of the user's is cut (QuotedWordLimit) so that every message fits.
using Text = BasicText<480>;
// Several lines together: the clipboard's text, a page's state.
using LongText = BasicText<2048>;

// Appending is compiled once, in text.cpp.
extern template BasicText<480>& BasicText<480>::Append(std::string_view);
extern template BasicText<480>& BasicText<480>::AppendNumber(long long);
extern template BasicText<2048>& BasicText<2048>::Append(std::string_view);
extern template BasicText<2048>& BasicText<2048>::AppendNumber(long long);

template <std::size_t Capacity>
BasicText<Capacity> operator+(BasicText<Capacity> a, std::string_view b) {
  return a.Append(b);
}
template <std::size_t Capacity, std::size_t Other>
BasicText<Capacity> operator+(BasicText<Capacity> a, const BasicText<Other>& b) {
  return a.Append(b.View());
}

// How much of a word the user typed a message quotes.
inline constexpr std::size_t QuotedWordLimit = 40;

// Appends `word` in double quotes, cut after QuotedWordLimit bytes (at a
// character boundary) with "..." in place of the rest.
Text& AppendQuoted(Text& text, std::string_view word);

}  // namespace colour_code
