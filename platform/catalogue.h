// The asset catalogue: every file the game names, with what the stand-in needs of it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct SkeletonInfo {
  Size size;
  Vec2 offset;
  std::map<std::string, double> animations;  // name -> seconds
  std::map<std::string, std::vector<int>> slots;  // name -> setup colour r, g, b, a
};

class Catalogue {
 public:
  // The bad lines that are reported one by one; the rest are counted in one more message.
  static constexpr std::size_t kListedBadLines = 10;
  // The largest catalogue file that is read; a larger one (or /dev/zero) cannot be read.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

  // Reads the catalogue text; the good lines count even when others are bad, and a bad line adds
  // nothing (a second entry for the same name is bad: the first one stands). Returns an error
  // message for each of the first kListedBadLines bad lines, with its number, then one that counts
  // the rest; empty when all is well.
  std::vector<std::string> parse(const std::string& text);
  // Reads a catalogue file as `parse` reads text; false when it cannot be read or has bad lines,
  // with the messages added to `errors`.
  bool load_file(const std::string& path, std::vector<std::string>* errors);
  // The bad lines that the last parse or load_file found, all of them.
  std::size_t bad_lines() const { return bad_lines_; }
  // The file the engine reads: $GAME_ASSET_CATALOGUE, else the project's catalogue.
  static std::string default_path();
  void clear();

  std::optional<Size> picture(const std::string& name) const;
  std::optional<double> sound(const std::string& name) const;
  std::optional<double> particle(const std::string& name) const;
  bool font(const std::string& name) const;
  bool atlas(const std::string& name) const;
  const SkeletonInfo* skeleton(const std::string& name) const;
  bool empty() const;

  // Adds entries by hand (tests and small fixtures).
  void add_picture(const std::string& name, Size size) { pictures_[name] = size; }
  void add_sound(const std::string& name, double seconds) { sounds_[name] = seconds; }
  void add_particle(const std::string& name, double seconds) { particles_[name] = seconds; }
  void add_font(const std::string& name) { fonts_.insert(name); }
  void add_atlas(const std::string& name) { atlases_.insert(name); }
  void add_skeleton(const std::string& name, SkeletonInfo info) { skeletons_[name] = std::move(info); }

 private:
  std::map<std::string, Size> pictures_;
  std::map<std::string, double> sounds_;
  std::map<std::string, double> particles_;
  std::set<std::string> fonts_;
  std::set<std::string> atlases_;
  std::map<std::string, SkeletonInfo> skeletons_;
  std::size_t bad_lines_ = 0;
};

}  // namespace platform
