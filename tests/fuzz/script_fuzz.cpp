// Fuzz target: the host's script parser. Any text must parse without a crash, a sanitizer report
// or a command outside the limits the parser promises; a bad line must come with a message, a
// short one with no control bytes, and only the first few bad lines come with one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const host::Script s = host::parse_script(in);
  int last = 0;
  for (const host::Command& c : s.commands) {
    if (c.line <= last) std::abort();  // lines in order, one command a line
    last = c.line;
    if (c.seconds < 0 || c.seconds > host::kMaxWaitSeconds) std::abort();
    if (c.frames < 0 || c.frames > host::kMaxFrames) std::abort();
    if (c.steps < 1 || c.steps > host::kMaxDragSteps) std::abort();
    if (c.verb == host::Verb::tap_picture && c.picture.empty()) std::abort();
  }
  if (s.errors.size() > host::kListedBadLines || s.errors.size() > s.bad_lines) std::abort();
  if (s.bad_lines > s.errors.size() && s.errors.size() < host::kListedBadLines) std::abort();
  for (const host::ScriptError& e : s.errors) {
    if (e.line < 1 || e.message.empty() || e.message.size() > 512) std::abort();
    for (const char c : e.message)
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
  }
  return 0;
}
