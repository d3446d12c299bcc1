// The host's script language: one command per line, `#` starts a comment, blank lines are
// ignored. A script is parsed whole before the game starts, so a bad line is refused up front.
// Words from the script are quoted in messages escaped and cut short (platform/quote.h).
//
//   wait SECONDS              frames until that much virtual time has passed
//   frames N                  N frames
//   down X Y / move X Y / up X Y / tap X Y
//                             touches at design points (768 by 1024, origin bottom left)
//   drag X1 Y1 X2 Y2 [STEPS]  down, STEPS moves one frame apart (10 by default), up
//   tap-picture NAME [INDEX]  tap the centre of the INDEX-th node (0 first) showing NAME
//   key [CODE]                key release (code 6 by default)
//   background / foreground   the application leaves for / returns from the background
//   dump                      a tree dump of the running scene
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace host {

enum class Verb { wait, frames, down, move, up, tap, drag, tap_picture, key, background, foreground, dump };

// The command's name as written in a script ("tap-picture").
const char* verb_name(Verb verb);

struct Command {
  Verb verb = Verb::wait;
  int line = 0;           // line number in the script, from 1
  double seconds = 0;     // wait
  long frames = 0;        // frames
  platform::Vec2 at;      // down, move, up, tap; drag's start
  platform::Vec2 to;      // drag's end
  int steps = 10;         // drag
  std::string picture;    // tap-picture
  int index = 0;          // tap-picture
  int key = 6;            // key
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Limits on what is read, so that a binary file, /dev/zero or an endless pipe is refused rather
// than read until memory runs out.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;  // 4 MiB: 100 times the longest recorded session
inline constexpr std::size_t kMaxLineBytes = 4096;
// The bad lines that are reported one by one; the rest are counted.
inline constexpr std::size_t kListedBadLines = 10;

struct Script {
  std::vector<Command> commands;
  std::vector<ScriptError> errors;  // the first kListedBadLines bad lines; the script runs only if empty
  std::size_t bad_lines = 0;        // all of them
  // Why the script was refused whole, unread past that point (more than kMaxScriptBytes, or a line
  // of more than kMaxLineBytes); then it has no commands and no errors.
  std::string refused;
};

// Limits on counts and lengths, so a typo cannot make a run that never ends.
inline constexpr double kMaxWaitSeconds = 3600;
inline constexpr long kMaxFrames = 216000;  // an hour of frames at 60 per second
inline constexpr int kMaxDragSteps = 10000;

// One line: a command, nothing (blank or comment), or an error message.
struct LineResult {
  std::optional<Command> command;
  std::string error;
};
LineResult parse_line(std::string_view text, int line);

Script parse_script(std::istream& in);

}  // namespace host
