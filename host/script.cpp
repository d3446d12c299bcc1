/*
 * Turns script text into commands, collecting errors instead of stopping at the first.
 * parse_script reads bytes and cuts them into lines, parse_line splits a line into words and looks
 * the first one up in a table of forms, and read_args converts the rest into the fields of a
 * Command. The table's argument counts are checked before the conversion, which indexes the words
 * without checking again. Size limits are enforced while reading, so endless input is refused
 * early.
 */
#include "host/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/quote.h"

namespace host {

namespace {

struct CommandForm {
  Verb verb;
  const char* name;
  const char* usage;
  int min_args;
  int max_args;
};

// One row per verb, used both to look up a name and to name a verb in messages. A new verb needs a
// row here and a case in read_args; min_args and max_args must match the indexes that case reads.
constexpr CommandForm kForms[] = {
    {Verb::wait, "wait", "wait SECONDS", 1, 1},
    {Verb::frames, "frames", "frames N", 1, 1},
    {Verb::down, "down", "down X Y", 2, 2},
    {Verb::move, "move", "move X Y", 2, 2},
    {Verb::up, "up", "up X Y", 2, 2},
    {Verb::tap, "tap", "tap X Y", 2, 2},
    {Verb::drag, "drag", "drag X1 Y1 X2 Y2 [STEPS]", 4, 5},
    {Verb::tap_picture, "tap-picture", "tap-picture NAME [INDEX]", 1, 2},
    {Verb::key, "key", "key [CODE]", 0, 1},
    {Verb::background, "background", "background", 0, 0},
    {Verb::foreground, "foreground", "foreground", 0, 0},
    {Verb::dump, "dump", "dump", 0, 0},
};

const CommandForm* find_form(std::string_view name) {
  for (const CommandForm& s : kForms)
    if (name == s.name) return &s;
  return nullptr;
}

// Counting '\r' as blank lets lines ending in CRLF parse like any others. '\n' is absent because
// parse_script has already cut the text there.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Splits a line into words. A word may be quoted "..." (with \" and \\ inside); a `#` at the start
// of a word begins a comment that runs to the end of the line.
bool split(std::string_view text, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && is_blank(text[i])) ++i;
    // Tested only where a word would start, so a#1 is one word while "a #1" is the word a and a
    // comment.
    if (i == text.size() || text[i] == '#') return true;
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char c = text[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before any other character stays as it is, so "a\b" keeps all three
        // characters.
        if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
        word += c;
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
      // Refuses "a"b instead of guessing whether it is one word or two.
      if (i < text.size() && !is_blank(text[i])) {
        error = "a quoted word must be followed by a blank";
        return false;
      }
    } else {
      while (i < text.size() && !is_blank(text[i])) word += text[i++];
    }
    // A quoted "" arrives here as an empty word and still counts as an argument.
    words.push_back(std::move(word));
  }
}

using platform::quoted;

// A finite decimal number, nothing before or after it.
bool to_number(const std::string& word, double& out, std::string& error) {
  double v = 0;
  const char* end = word.data() + word.size();
  // from_chars ignores the locale and accepts neither leading blanks nor a plus sign. Comparing
  // ptr with end rejects trailing text such as 12x; an out-of-range value passes this test to get
  // its own message below.
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  if (word.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    error = quoted(word) + " is not a number";
    return false;
  }
  if (ec == std::errc::result_out_of_range) {
    error = quoted(word) + " is out of range";
    return false;
  }
  // from_chars also reads inf and nan, which are no use as times or positions.
  if (!std::isfinite(v)) {
    error = quoted(word) + " is not a finite number";
    return false;
  }
  out = v;
  return true;
}

bool to_coordinate(const std::string& word, float& out, std::string& error) {
  double v = 0;
  if (!to_number(word, v, error)) return false;
  // Checked while still a double, before the value is narrowed to float.
  if (std::fabs(v) > 1e6) {
    error = quoted(word) + " is too far from the screen (at most 1000000 either way)";
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// A whole number in [lo, hi].
bool to_whole(const std::string& word, long lo, long hi, const char* what, long& out, std::string& error) {
  long v = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  // For 1.5 the parse stops at the point, so it is reported as not whole; a number too large for
  // long is reported with the allowed range instead.
  if (word.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    error = quoted(word) + " is not a whole number";
    return false;
  }
  if (ec == std::errc::result_out_of_range || v < lo || v > hi) {
    error = std::string(what) + " must be from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " +
            quoted(word);
    return false;
  }
  out = v;
  return true;
}

// Relies on parse_line having checked the number of arguments. An optional argument that is absent
// leaves the default in the Command, such as 10 drag steps.
bool read_args(const CommandForm& g, const std::vector<std::string>& a, Command& c, std::string& error) {
  long n = 0;
  switch (g.verb) {
    case Verb::wait:
      if (!to_number(a[0], c.seconds, error)) return false;
      if (c.seconds < 0 || c.seconds > kMaxWaitSeconds) {
        error = "seconds must be from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + ", got " +
                quoted(a[0]);
        return false;
      }
      return true;
    case Verb::frames:
      return to_whole(a[0], 0, kMaxFrames, "the frame count", c.frames, error);
    case Verb::down:
    case Verb::move:
    case Verb::up:
    case Verb::tap:
      return to_coordinate(a[0], c.at.x, error) && to_coordinate(a[1], c.at.y, error);
    case Verb::drag:
      if (!to_coordinate(a[0], c.at.x, error) || !to_coordinate(a[1], c.at.y, error) ||
          !to_coordinate(a[2], c.to.x, error) || !to_coordinate(a[3], c.to.y, error))
        return false;
      if (a.size() == 5) {
        if (!to_whole(a[4], 1, kMaxDragSteps, "the step count", n, error)) return false;
        c.steps = static_cast<int>(n);
      }
      return true;
    case Verb::tap_picture:
      if (a[0].empty()) {
        error = "the picture name is empty";
        return false;
      }
      c.picture = a[0];
      if (a.size() == 2) {
        if (!to_whole(a[1], 0, 1000000, "the index", n, error)) return false;
        c.index = static_cast<int>(n);
      }
      return true;
    case Verb::key:
      if (a.size() == 1) {
        if (!to_whole(a[0], 0, std::numeric_limits<int>::max(), "the key code", n, error)) return false;
        c.key = static_cast<int>(n);
      }
      return true;
    case Verb::background:
    case Verb::foreground:
    case Verb::dump:
      return true;
  }
  return true;
}

}  // namespace

const char* verb_name(Verb verb) {
  for (const CommandForm& s : kForms)
    if (s.verb == verb) return s.name;
  return "?";
}

// Leaves both command and error unset for a blank or comment line, so callers must test for each.
// A failure at any stage sets error and no command.
LineResult parse_line(std::string_view text, int line) {
  LineResult r;
  std::vector<std::string> words;
  if (!split(text, words, r.error)) return r;
  if (words.empty()) return r;
  const CommandForm* g = find_form(words[0]);
  if (!g) {
    r.error = "unknown command " + quoted(words[0]);
    return r;
  }
  const std::vector<std::string> args(words.begin() + 1, words.end());
  const int count = static_cast<int>(args.size());
  if (count < g->min_args || count > g->max_args) {
    r.error = std::string(g->name) + ": wrong number of arguments (" + std::to_string(count) +
              "); usage: " + g->usage;
    return r;
  }
  Command c;
  c.verb = g->verb;
  c.line = line;
  // Kept apart from r.error so that the command's name can be put in front, as in "wait: "x" is
  // not a number".
  std::string error;
  if (!read_args(*g, args, c, error)) {
    r.error = std::string(g->name) + ": " + error;
    return r;
  }
  r.command = std::move(c);
  return r;
}

Script parse_script(std::istream& in) {
  Script s;
  // Reading byte by byte from the buffer lets both limits be tested before a byte is stored.
  // Reading whole lines would let input without a newline grow the string first.
  std::streambuf* buf = in.rdbuf();
  if (!buf) return s;
  std::size_t total = 0;
  std::string text;
  for (int line = 1;; ++line) {
    text.clear();
    int c = 0;
    // Tells an empty line from the end of input: "a\n" is one line, not two, while "a\n\n" has an
    // empty second line.
    bool any = false;
    while ((c = buf->sbumpc()) != std::char_traits<char>::eof()) {
      any = true;
      // Newlines count towards the script's total but not towards a line's length, which is tested
      // after the newline check.
      if (++total > kMaxScriptBytes) {
        s = Script{};
        s.refused = "the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes (" +
                    std::to_string(kMaxScriptBytes >> 20) + " MiB), the most a script may be";
        return s;
      }
      if (c == '\n') break;
      // A line of exactly kMaxLineBytes is accepted; one more byte refuses the script and discards
      // what was parsed so far.
      if (text.size() == kMaxLineBytes) {
        s = Script{};
        s.refused = "line " + std::to_string(line) + " is longer than " + std::to_string(kMaxLineBytes) +
                    " bytes, the most a script line may be";
        return s;
      }
      text += static_cast<char>(c);
    }
    if (!any) break;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (line == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    LineResult r = parse_line(text, line);
    if (!r.error.empty()) {
      // The count goes on after the list is full, so the eleventh bad line is counted without a
      // message.
      if (++s.bad_lines <= kListedBadLines) s.errors.push_back({line, std::move(r.error)});
    } else if (r.command) {
      s.commands.push_back(std::move(*r.command));
    }
    // A last line without a newline has been parsed by now, and the end of input stops the loop.
    if (c != '\n') break;
  }
  return s;
}

}  // namespace host
