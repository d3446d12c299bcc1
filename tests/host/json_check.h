// A strict JSON reader for the tests: whether a text is exactly one JSON value (RFC 8259).
#pragma once

#include <cctype>
#include <string_view>

namespace host_test {

// Checks a whole text in one left-to-right pass and builds nothing from it. valid() is the only
// entry: it makes a reader over the text, and value() picks a rule by the next character and calls
// itself for the members of objects and arrays. All the rules move the one position i_ forward and
// do not put it back on failure, so the first false has to travel straight up to valid(). The text
// is viewed, not copied, and must outlive the call.
class JsonCheck {
 public:
  static bool valid(std::string_view text) {
    JsonCheck c{text};
    c.blank();
    if (!c.value()) return false;
    c.blank();
    // Anything left after the value makes the text invalid, so "1 2" fails here although its first
    // value is good.
    return c.i_ == text.size();
  }

 private:
  explicit JsonCheck(std::string_view t) : t_(t) {}
  bool more() const { return i_ < t_.size(); }
  // The end of the text reads as '\0', which no rule accepts, so callers need no end check of
  // their own.
  char peek() const { return more() ? t_[i_] : '\0'; }
  void blank() {
    while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++i_;
  }
  bool eat(char c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }
  bool word(std::string_view w) {
    if (t_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }
  bool digits() {
    const std::size_t from = i_;
    while (std::isdigit(static_cast<unsigned char>(peek()))) ++i_;
    return i_ > from;
  }
  bool number() {
    eat('-');
    // A leading zero must stand alone: for "01" the number ends after the 0, and the left-over 1
    // makes the caller fail.
    if (!eat('0') && !digits()) return false;
    if (eat('.') && !digits()) return false;
    if (peek() == 'e' || peek() == 'E') {
      ++i_;
      if (!eat('+')) eat('-');
      if (!digits()) return false;
    }
    return true;
  }
  bool string() {
    if (!eat('"')) return false;
    while (more()) {
      const unsigned char c = static_cast<unsigned char>(t_[i_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c == '\\') {
        const char e = peek();
        ++i_;
        if (e == 'u') {
          for (int k = 0; k < 4; ++k)
            if (!more() || !std::isxdigit(static_cast<unsigned char>(t_[i_++]))) return false;
        } else if (e == '\0' || std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
      }
    }
    return false;
  }
  bool value() {
    blank();
    switch (peek()) {
      case '{': {
        ++i_;
        blank();
        if (eat('}')) return true;
        do {
          blank();
          if (!string()) return false;
          blank();
          if (!eat(':') || !value()) return false;
          blank();
        } while (eat(','));
        return eat('}');
      }
      case '[': {
        ++i_;
        blank();
        if (eat(']')) return true;
        do {
          // After a comma a value must follow: in "[1,]" the ']' goes to number(), which finds no
          // digit.
          if (!value()) return false;
          blank();
        } while (eat(','));
        return eat(']');
      }
      case '"': return string();
      case 't': return word("true");
      case 'f': return word("false");
      case 'n': return word("null");
      default: return number();
    }
  }

  std::string_view t_;
  std::size_t i_ = 0;
};

}  // namespace host_test
