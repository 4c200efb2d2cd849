/*
 * Appends to texts of fixed capacity. Append copies what fits; on overflow it asserts, marks the
 * text as cut and stops at a UTF-8 character boundary. AppendNumber and AppendQuoted build their
 * pieces and then add them through appending.
 */
#include "colour_code/text.h"

#include <cassert>

namespace colour_code {

template <std::size_t Bytes>
BasicText<Bytes>& BasicText<Bytes>::Append(std::string_view text) {
  std::size_t room = Capacity - size_;
  std::size_t count = text.size();
  if (count > room) {
    assert(!"a text longer than its capacity");
    count = room;
    // Do not split a UTF-8 character: drop its leading bytes too.
    while (count > 0 && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80) --count;
    cut_ = true;
  }
  for (std::size_t i = 0; i < count; ++i) data_[size_ + i] = text[i];
  size_ = static_cast<std::uint16_t>(size_ + count);
  return *this;
}

template <std::size_t Bytes>
BasicText<Bytes>& BasicText<Bytes>::AppendNumber(long long number) {
  char digits[24];
  std::size_t count = 0;
  const bool negative = number < 0;
  // Negating in unsigned arithmetic also covers the most negative long long, whose magnitude fits
  // in no long long.
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(number)
                                          : static_cast<unsigned long long>(number);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits[count++] = '-';
  char written[24];
  for (std::size_t i = 0; i < count; ++i) written[i] = digits[count - 1 - i];
  return Append(std::string_view(written, count));
}

// These two capacities get these out-of-line members compiled here.
template BasicText<480>& BasicText<480>::Append(std::string_view);
template BasicText<480>& BasicText<480>::AppendNumber(long long);
template BasicText<2048>& BasicText<2048>::Append(std::string_view);
template BasicText<2048>& BasicText<2048>::AppendNumber(long long);

Text& AppendQuoted(Text& text, std::string_view word) {
  text += '"';
  if (word.size() <= QuotedWordLimit) {
    text += word;
  } else {
    std::size_t size = QuotedWordLimit;
    // Cut before a whole UTF-8 character, never inside one.
    while (size > 0 && (static_cast<unsigned char>(word[size]) & 0xC0) == 0x80) --size;
    text += std::string_view(word.data(), size);
    text += "...";
  }
  return text += '"';
}

}  // namespace colour_code
