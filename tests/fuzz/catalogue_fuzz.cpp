// Fuzz target: the asset catalogue reader. Any text must read without a crash or a sanitizer
// report; every entry it keeps must hold what the engine relies on (finite sizes above 0,
// durations not negative or the endless -1), and it never reports more bad lines than it has.
// Whatever the text, the report stays a few short lines with no control bytes in them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/catalogue.h"

namespace {

// The quoted words of a line, where entry names stand.
std::vector<std::string> quoted(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t i = line.find('"'); i != std::string::npos; i = line.find('"', i)) {
    const std::size_t close = line.find('"', i + 1);
    if (close == std::string::npos) break;
    out.push_back(line.substr(i + 1, close - i - 1));
    i = close + 1;
  }
  return out;
}

bool good_size(platform::Size s) {
  return std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0 && s.height > 0;
}
bool good_duration(double d) { return std::isfinite(d) && (d >= 0 || d == -1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::Catalogue cat;
  const auto errors = cat.parse(text);
  std::istringstream in(text);
  std::size_t lines = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
    for (const std::string& name : quoted(line)) {
      if (auto p = cat.picture(name); p && !good_size(*p)) std::abort();
      if (auto d = cat.sound(name); d && !(good_duration(*d) && *d >= 0)) std::abort();
      if (auto d = cat.particle(name); d && !good_duration(*d)) std::abort();
      if (const platform::SkeletonInfo* k = cat.skeleton(name)) {
        if (!good_size(k->size) || !std::isfinite(k->offset.x) || !std::isfinite(k->offset.y)) std::abort();
        for (const auto& [anim, seconds] : k->animations)
          if (!(good_duration(seconds) && seconds >= 0)) std::abort();
      }
    }
  }
  if (errors.size() > lines || errors.size() > platform::Catalogue::kListedBadLines + 1) std::abort();
  if (cat.bad_lines() < errors.size() - (errors.size() > platform::Catalogue::kListedBadLines)) std::abort();
  for (const std::string& e : errors) {
    if (e.size() > 512) std::abort();
    for (const char c : e)
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
  }
  return 0;
}
