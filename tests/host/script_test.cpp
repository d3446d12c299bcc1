/*
 * Pins down the script language by feeding text to the parser and comparing what comes back. A
 * single line goes through host::parse_line, which yields a command, an error text, or neither of
 * the two for a line with nothing to run. A whole stream goes through host::parse_script, which
 * numbers the lines, gathers good commands and bad lines side by side, or refuses the script
 * outright and then returns neither. Error texts are compared in full, so a change of wording in
 * the parser has to be repeated in the tables here.
 */
#include "host/script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace {

using host::Command;
using host::Verb;

// The expected command is compared field by field, so a field the text doesn't set must still hold
// its default.
struct Good {
  const char* text;
  Command expected;
};

// Builds an expected command from a default one, changing just what fill sets. A plain function
// pointer is enough because the lambdas in the table capture nothing. With no fill the defaults
// stand, so "wait 0" and "up 0 0" also show that the default seconds and position are zero.
Command make(Verb verb, void (*fill)(Command&) = nullptr) {
  Command c;
  c.verb = verb;
  // The same number that ReadsEveryCommand passes to parse_line.
  c.line = 7;
  if (fill) fill(c);
  return c;
}

TEST(ScriptLine, ReadsEveryCommand) {
  const Good cases[] = {
      {"wait 2.5", make(Verb::wait, [](Command& c) { c.seconds = 2.5; })},
      {"wait 0", make(Verb::wait)},
      {"wait 1e1", make(Verb::wait, [](Command& c) { c.seconds = 10; })},
      {"  wait\t.5   # half a second", make(Verb::wait, [](Command& c) { c.seconds = 0.5; })},
      {"frames 12", make(Verb::frames, [](Command& c) { c.frames = 12; })},
      {"down 10 20", make(Verb::down, [](Command& c) { c.at = {10, 20}; })},
      {"move -3.5 1024", make(Verb::move, [](Command& c) { c.at = {-3.5f, 1024}; })},
      {"up 0 0", make(Verb::up)},
      {"tap 384 512", make(Verb::tap, [](Command& c) { c.at = {384, 512}; })},
      {"drag 1 2 3 4", make(Verb::drag, [](Command& c) { c.at = {1, 2}, c.to = {3, 4}; })},
      {"drag 1 2 3 4 25", make(Verb::drag, [](Command& c) { c.at = {1, 2}, c.to = {3, 4}, c.steps = 25; })},
      {"tap-picture play.png", make(Verb::tap_picture, [](Command& c) { c.picture = "play.png"; })},
      {"tap-picture play.png 2", make(Verb::tap_picture, [](Command& c) { c.picture = "play.png", c.index = 2; })},
      {R"(tap-picture "my picture.png" 1)",
       make(Verb::tap_picture, [](Command& c) { c.picture = "my picture.png", c.index = 1; })},
      {R"(tap-picture "say \"hi\" \\ #1.png")",
       make(Verb::tap_picture, [](Command& c) { c.picture = R"(say "hi" \ #1.png)"; })},
      {"key", make(Verb::key)},
      {"key 4", make(Verb::key, [](Command& c) { c.key = 4; })},
      {"background", make(Verb::background)},
      {"foreground\r", make(Verb::foreground)},
      {"dump", make(Verb::dump)},
  };
  for (const Good& g : cases) {
    SCOPED_TRACE(g.text);
    const host::LineResult r = host::parse_line(g.text, 7);
    // The command is dereferenced on the next line, so a failed parse has to end the test here;
    // the parser's own error is printed with it.
    ASSERT_TRUE(r.command) << r.error;
    const Command& c = *r.command;
    const Command& e = g.expected;
    EXPECT_EQ(c.verb, e.verb);
    EXPECT_EQ(c.line, 7);
    EXPECT_DOUBLE_EQ(c.seconds, e.seconds);
    EXPECT_EQ(c.frames, e.frames);
    EXPECT_EQ(c.at, e.at);
    EXPECT_EQ(c.to, e.to);
    EXPECT_EQ(c.steps, e.steps);
    EXPECT_EQ(c.picture, e.picture);
    EXPECT_EQ(c.index, e.index);
    EXPECT_EQ(c.key, e.key);
  }
}

TEST(ScriptLine, BlankAndCommentLinesAreNothing) {
  // A carriage return counts as blank, so an empty line from a file with CR LF endings is still
  // nothing. A # after leading blanks starts a comment too, even with a well-formed command behind
  // it.
  for (const char* text : {"", "   ", "\t\r", "# a comment", "   #tap 1 2"}) {
    const host::LineResult r = host::parse_line(text, 1);
    EXPECT_FALSE(r.command) << text;
    // The empty error is what tells a line with nothing on it from a refused one, as both come
    // back without a command.
    EXPECT_EQ(r.error, "") << text;
  }
}

TEST(ScriptLine, RefusesBadLines) {
  // The argument count is checked before the values: "tap-picture a b 1" is refused for its three
  // arguments, not for 'b'. Range errors quote the word as written, so a frame count too big for
  // an integer type gets the same range message as -1. Quoting errors carry no command name.
  // Command names are case-sensitive, and hexadecimal numbers and unit suffixes are refused.
  const std::pair<const char*, const char*> cases[] = {
      {"jump 1", "unknown command 'jump'"},
      {"Wait 1", "unknown command 'Wait'"},
      {"wait", "wait: wrong number of arguments (0); usage: wait SECONDS"},
      {"wait 1 2", "wait: wrong number of arguments (2); usage: wait SECONDS"},
      {"wait 1.2.3", "wait: '1.2.3' is not a number"},
      {"wait abc", "wait: 'abc' is not a number"},
      {"wait \"\"", "wait: '' is not a number"},
      {"wait 0x10", "wait: '0x10' is not a number"},
      {"wait 1s", "wait: '1s' is not a number"},
      {"wait nan", "wait: 'nan' is not a finite number"},
      {"wait inf", "wait: 'inf' is not a finite number"},
      {"wait 1e999", "wait: '1e999' is out of range"},
      {"wait -1", "wait: seconds must be from 0 to 3600, got '-1'"},
      {"wait 3601", "wait: seconds must be from 0 to 3600, got '3601'"},
      {"frames 1.5", "frames: '1.5' is not a whole number"},
      {"frames -1", "frames: the frame count must be from 0 to 216000, got '-1'"},
      {"frames 99999999999999999999", "frames: the frame count must be from 0 to 216000, got '99999999999999999999'"},
      {"tap 1", "tap: wrong number of arguments (1); usage: tap X Y"},
      {"down 1 2 3", "down: wrong number of arguments (3); usage: down X Y"},
      {"move x 2", "move: 'x' is not a number"},
      {"up 1 -inf", "up: '-inf' is not a finite number"},
      {"tap 1e7 1", "tap: '1e7' is too far from the screen (at most 1000000 either way)"},
      {"drag 1 2 3", "drag: wrong number of arguments (3); usage: drag X1 Y1 X2 Y2 [STEPS]"},
      {"drag 1 2 3 4 0", "drag: the step count must be from 1 to 10000, got '0'"},
      {"drag 1 2 3 4 2.5", "drag: '2.5' is not a whole number"},
      {"tap-picture", "tap-picture: wrong number of arguments (0); usage: tap-picture NAME [INDEX]"},
      {"tap-picture a.png b.png", "tap-picture: 'b.png' is not a whole number"},
      {"tap-picture a b 1", "tap-picture: wrong number of arguments (3); usage: tap-picture NAME [INDEX]"},
      {"tap-picture \"\"", "tap-picture: the picture name is empty"},
      {"tap-picture \"a b", "unterminated quote"},
      {"tap-picture \"a\"b", "a quoted word must be followed by a blank"},
      {"key -1", "key: the key code must be from 0 to 2147483647, got '-1'"},
      {"key 1 2", "key: wrong number of arguments (2); usage: key [CODE]"},
      {"dump now", "dump: wrong number of arguments (1); usage: dump"},
      {"background 1", "background: wrong number of arguments (1); usage: background"},
  };
  for (const auto& [text, message] : cases) {
    // The line number given here doesn't show up in the message; parse_script reports it beside
    // the message, in the line field of the error.
    const host::LineResult r = host::parse_line(text, 3);
    EXPECT_FALSE(r.command) << text;
    EXPECT_EQ(r.error, message) << text;
  }
}

// Words from the script reach the terminal escaped and cut short: no control byte, no broken
// UTF-8, no line the width of a 100 KB word.
TEST(ScriptLine, QuotesWordsEscapedAndCutShort) {
  // One byte and then 50 two-byte characters make 101 bytes, with each two-byte character starting
  // at an odd offset. The one at offsets 79 and 80 straddles the 80-byte limit, so the cut has to
  // fall after 79 bytes.
  std::string e_acute_run = "a";
  for (int i = 0; i < 50; ++i) e_acute_run += "\xC3\xA9";
  // Valid UTF-8 passes through, but bytes that don't form a character are escaped one by one, and
  // so is \xC2\x9B, a valid encoding of a control character. A single quote is escaped because the
  // message itself puts the word in single quotes. The explicit length 9 keeps the text after the
  // NUL, and a literal is split where a following digit would otherwise be read as part of the hex
  // escape.
  const std::pair<std::string, std::string> cases[] = {
      {std::string("fr\0ames 1", 9), "unknown command 'fr\\x00ames'"},
      {"wait \x1b[2J\x7f", "wait: '\\x1b[2J\\x7f' is not a number"},
      {"tap \"a\tb\\\\c'd\" 1", "tap: 'a\\tb\\\\c\\'d' is not a number"},
      {"wait \"\r\n\"", "wait: '\\r\\n' is not a number"},
      {"wait \xC3\xA9t\xC3\xA9", "wait: '\xC3\xA9t\xC3\xA9' is not a number"},
      {"wait \xC3(\xED\xA0\x80", "wait: '\\xc3(\\xed\\xa0\\x80' is not a number"},
      {"wait \xC2\x9B" "2J\xC2\xA0", "wait: '\\xc2\\x9b" "2J\xC2\xA0' is not a number"},
      {"wait " + std::string(100000, 'x'), "wait: '" + std::string(80, 'x') + "...' (100000 bytes) is not a number"},
      // Cut before a character that would cross the limit, never inside it.
      {"frames " + e_acute_run, "frames: '" + e_acute_run.substr(0, 79) + "...' (101 bytes) is not a whole number"},
  };
  for (const auto& [text, message] : cases) {
    // The 100000-byte word gets as far as the number check, so parse_line doesn't apply the
    // 4096-byte line limit that parse_script does.
    const host::LineResult r = host::parse_line(text, 3);
    EXPECT_FALSE(r.command);
    EXPECT_EQ(r.error, message);
  }
}

// Endless text, as from a pipe that never closes.
class Endless : public std::streambuf {
 public:
  // The line needs at least one character, because underflow() hands out line_[0] as the next one.
  explicit Endless(std::string line) : line_(std::move(line)) {}

 protected:
  // Called when the read pointer reaches the end of the buffer. It points the stream back at the
  // start of the same text and doesn't report end of file, so a reader has to stop by itself.
  int_type underflow() override {
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::string line_;
};

TEST(Script, RefusesAScriptPastItsLimits) {
  // The limit leaves out the line feed but counts a carriage return: # and 4095 more bytes make
  // 4096 and pass, while the same line with \r is 4097 and is refused.
  const std::string line_limit = "line 2 is longer than 4096 bytes, the most a script line may be";
  const std::string size_limit = "the script is larger than 4194304 bytes (4 MiB), the most a script may be";
  // Comment lines of 1024 bytes with their line feed, 4096 of them: 4 MiB.
  std::string full;
  // 1023 bytes and a line feed are 1024, and 4096 times 1024 is 4194304, exactly the limit. One
  // further line feed is enough for a refusal.
  for (int i = 0; i < 4096; ++i) full += std::string(1023, '#') + "\n";
  // The 5000 NUL bytes have no line feed after them, so the line limit must also hold for a line
  // that hasn't ended.
  const std::pair<std::string, std::string> cases[] = {
      {"wait 1\n#" + std::string(4095, 'x') + "\nwait 1\n", ""},
      {"wait 1\n#" + std::string(4095, 'x') + "\r\nwait 1\n", line_limit},
      {"wait 1\n" + std::string(5000, '\0'), line_limit},
      {full, ""},
      {full + "\n", size_limit},
  };
  for (const auto& [text, refused] : cases) {
    std::istringstream in(text);
    const host::Script s = host::parse_script(in);
    EXPECT_EQ(s.refused, refused) << text.size() << " bytes";
    EXPECT_TRUE(s.errors.empty());
    // A refused script gives no commands, even though its first line was good. Of the accepted
    // ones, the full script holds nothing but comments and the other has two waits.
    EXPECT_EQ(s.commands.size(), refused.empty() ? (text == full ? 0u : 2u) : 0u);
  }
  // Its lines are short, so the size limit is the one that applies. The call returns because the
  // parser counts bytes as it reads; reading the stream to its end first would go on without end.
  Endless endless("wait 0\n");
  std::istream in(&endless);
  EXPECT_EQ(host::parse_script(in).refused, size_limit);
}

TEST(Script, ListsTheFirstBadLinesAndCountsTheRest) {
  std::string text;
  // Bad lines get the odd numbers and good lines the even ones, 50 lines in all.
  for (int i = 0; i < 25; ++i) text += "jump\nwait 1\n";
  std::istringstream in(text);
  const host::Script s = host::parse_script(in);
  EXPECT_EQ(s.bad_lines, 25u);
  ASSERT_EQ(s.errors.size(), host::kListedBadLines);
  EXPECT_EQ(s.errors.back().line, 19);
  // Good lines after the list is full are still parsed.
  EXPECT_EQ(s.commands.size(), 25u);
}

TEST(Script, NumbersLinesAndReportsEveryBadOne) {
  // Comment, blank and bad lines all take a number, so the reported numbers match what an editor
  // shows. The last line counts although no line feed ends it.
  std::istringstream in(
      "# start\n"
      "wait 1\n"
      "\n"
      "jump\n"
      "tap 10 20\n"
      "frames abc\n"
      "dump");  // no newline at the end
  const host::Script s = host::parse_script(in);
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 2);
  EXPECT_EQ(s.commands[1].line, 5);
  EXPECT_EQ(s.commands[2].verb, Verb::dump);
  EXPECT_EQ(s.commands[2].line, 7);
  ASSERT_EQ(s.errors.size(), 2u);
  // With fewer bad lines than the list can hold, the count and the list agree.
  EXPECT_EQ(s.bad_lines, 2u);
  EXPECT_EQ(s.errors[0].line, 4);
  EXPECT_EQ(s.errors[0].message, "unknown command 'jump'");
  EXPECT_EQ(s.errors[1].line, 6);
  EXPECT_EQ(s.errors[1].message, "frames: 'abc' is not a whole number");
}

}  // namespace
