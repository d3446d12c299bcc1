// The host's trace: what the game did, one event per line, either as JSON objects (one per line,
// for tools) or as a readable account.
//
// Every line has "t" (the virtual clock, seconds) and "frame" (frames run so far) and "kind":
//   records of the engine    {"t","frame","kind","name","args":[text...]}
//   input                    {"t","frame","kind":"input","line","name":command,"args":[text...]}
//   dump                     {"t","frame","kind":"dump","line","scene","nodes":[{...}...]}
//   error                    {"t","frame","kind":"error","line","message"}
//   end                      {"t","frame","kind":"end","line"}
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"
#include "platform/records.h"

namespace host {

// A JSON string literal: quotes, backslashes and control characters escaped; bytes that are not
// UTF-8 become U+FFFD.
std::string json_string(std::string_view text);
// A JSON number in its shortest exact form ("1", "0.6", "-2.5e-07"); null when not finite.
std::string json_number(double value);
std::string json_number(float value);
// The clock rounded to microseconds, as a JSON number.
std::string json_time(double seconds);

// One node of a tree dump, in tree order with its depth below the scene.
struct NodeLine {
  int depth = 0;
  platform::Node* node = nullptr;
};
std::vector<NodeLine> tree_of(platform::Node* root);

class Trace {
 public:
  Trace(std::ostream& out, bool json) : out_(out), json_(json) {}

  // Prints the records added since the last call.
  void flush(const platform::Recorder& records);
  void input(int line, const std::string& name, const std::vector<std::string>& args);
  void dump(int line, platform::Scene* scene);
  void error(int line, const std::string& message);
  void end(int line);

 private:
  void head(const char* kind);
  void say(const char* kind, const std::string& text);
  void record(const platform::Record& r);

  std::ostream& out_;
  bool json_;
  std::size_t printed_ = 0;
};

}  // namespace host
