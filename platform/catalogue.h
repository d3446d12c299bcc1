// The asset catalogue: every file the game names, with what the stand-in needs of it.
#pragma once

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
  // Reads the catalogue text; returns an error message per bad line (empty when all is well).
  std::vector<std::string> parse(const std::string& text);
  // Reads a catalogue file (its good lines count even when others are bad); false when it cannot
  // be read or has bad lines, with one message for each added to `errors`.
  bool load_file(const std::string& path, std::vector<std::string>* errors);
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
};

}  // namespace platform
