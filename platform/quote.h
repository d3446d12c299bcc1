// Text from an input file quoted in a message: escaped, so that no control byte or broken UTF-8
// reaches the terminal, and cut short, so that a long word still gives one readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The most bytes of the text that a quote shows; a longer text is cut there.
inline constexpr std::size_t kQuotedBytes = 80;

// `text` in single quotes: a backslash and a single quote are escaped with a backslash, tab, line
// feed and carriage return as \t, \n and \r, every other control character (U+0080 to U+009F
// too) and every byte that is not part of well-formed UTF-8 as \xNN. A text longer than
// kQuotedBytes shows its first bytes (never half a character), then "..." and its length:
// 'aaaa...' (100000 bytes).
std::string quoted(std::string_view text);

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at text[i], or 0
// when none does there (an ASCII byte gives 0 too).
std::size_t utf8_sequence(std::string_view text, std::size_t i);

}  // namespace platform
