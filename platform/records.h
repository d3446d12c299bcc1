// What the platform saw the game do, in order, with the virtual clock: scene changes, log lines,
// missing assets, and (from the services) audio and advert calls. Tests and the host read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Record {
  double clock = 0;         // the virtual clock when it happened
  std::uint64_t frame = 0;  // frames run before it
  std::string kind;         // "scene", "log", "missing_asset", "audio", "advert", ...
  std::string name;         // what: the scene, the call, the file
  std::vector<std::string> args;
};

class Recorder {
 public:
  void add(std::string kind, std::string name, std::vector<std::string> args = {});
  const std::vector<Record>& all() const { return records_; }
  std::vector<Record> of_kind(const std::string& kind) const;
  // Records of a kind with a given name.
  std::vector<Record> find(const std::string& kind, const std::string& name) const;
  void clear() { records_.clear(); }

 private:
  std::vector<Record> records_;
};

}  // namespace platform
