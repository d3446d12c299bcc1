// The host's command line.
#pragma once

#include <string>
#include <vector>

#include "host/game_runner.h"

namespace host {

struct HostOptions {
  RunOptions run;
  bool json = false;   // --trace: the raw JSON lines instead of the readable account
  bool help = false;
  bool allow_bad_catalogue = false;  // --allow-bad-catalogue: run even when the asset catalogue is bad
  std::string script;  // a file path, or "-" for standard input
  // The options given that only the Java half answers (--banner-height, ...), in order.
  std::vector<std::string> java_answers;
};

// Parses the arguments after the program name. On a bad argument returns false with `error`.
bool parse_options(const std::vector<std::string>& args, HostOptions& out, std::string& error);

// The text of --help.
std::string usage();

}  // namespace host
