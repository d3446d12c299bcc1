/*
 * Turns raw text into a quoted, printable form for messages. The quoting loop asks the sequence
 * checker about each byte from 0x80 up, copies well-formed characters whole and escapes what
 * remains one byte at a time.
 */
#include "platform/quote.h"

#include <algorithm>

namespace platform {

std::size_t utf8_sequence(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xbf;  // the allowed range of the second byte
  if (c >= 0xc2 && c <= 0xdf) n = 2;
  else if (c >= 0xe0 && c <= 0xef) n = 3, lo = c == 0xe0 ? 0xa0 : 0x80, hi = c == 0xed ? 0x9f : 0xbf;
  else if (c >= 0xf0 && c <= 0xf4) n = 4, lo = c == 0xf0 ? 0x90 : 0x80, hi = c == 0xf4 ? 0x8f : 0xbf;
  else return 0;
  if (i + n > s.size()) return 0;
  // The narrowed range rejects overlong forms, surrogates and values above U+10FFFF: E0 80 fails
  // because 80 is below A0.
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xbf) return 0;
  return n;
}

std::string quoted(std::string_view text) {
  static const char* kHex = "0123456789abcdef";
  std::string s = "'";
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = c >= 0x80 ? utf8_sequence(text, i) : 1;
    // U+0080 to U+009F are control characters too (a terminal reads U+009B as an escape).
    if (n == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) n = 0;
    // The limit counts input bytes, not escaped output. A two-byte character at index 79 would end
    // at 81, past 80, so it is left out whole.
    if (i + std::max<std::size_t>(n, 1) > kQuotedBytes) break;
    if (n > 1) {
      s.append(text.substr(i, n));
      i += n;
      continue;
    }
    ++i;
    switch (c) {
      case '\\': s += "\\\\"; break;
      case '\'': s += "\\'"; break;
      case '\t': s += "\\t"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          s += "\\x";
          s += kHex[c >> 4];
          s += kHex[c & 15];
        } else {
          s += static_cast<char>(c);
        }
    }
  }
  // Only the break above leaves i short of the end.
  if (i == text.size()) return s + "'";
  return s + "...' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace platform
