// Skeletal characters. A skeleton is made from a skeleton file (".json") and its atlas (".atlas")
// at a scale; the asset catalogue gives the file's box (width, height and the offset of its
// lower-left corner from the skeleton's origin), its animations with their lengths and its slots
// with their setup colours. Nothing is drawn: the node keeps the animation tracks, the slot
// colours and whether the bones are in the setup pose.
//
// The skeleton's origin is the node's position: the content size is the box times the scale and
// the anchor is the origin's place in the box, (-x / width, -y / height), so the bounding box is
// where the file's box lands. A box centred on the origin gives the anchor (0.5, 0.5).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/node.h"

namespace platform {

struct SlotColor {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const SlotColor&, const SlotColor&) = default;
};

class Slot {
 public:
  Slot(std::string name, SlotColor setup) : name_(std::move(name)), setup_(setup), color_(setup) {}
  const std::string& name() const { return name_; }
  SlotColor color() const { return color_; }
  void set_color(SlotColor c) { color_ = c; }
  SlotColor setup_color() const { return setup_; }
  void to_setup() { color_ = setup_; }

 private:
  std::string name_;
  SlotColor setup_;
  SlotColor color_;
};

// What one animation track is playing.
struct Track {
  std::string animation;
  bool loop = false;
  double time = 0;      // seconds of track time: node updates add dt times the time scale
  double duration = 0;  // the animation's length
  // A track played once has finished when its time reaches the animation's length.
  bool finished() const { return !loop && time >= duration; }
};

class Skeleton : public Node {
 public:
  // A skeleton file the catalogue lacks is reported as a missing "skeleton" (an atlas as a
  // missing "atlas") and gives a skeleton of size 0 with no animations or slots.
  static Skeleton* make(const std::string& skeleton_file, const std::string& atlas_file, float scale);
  const char* kind() const override { return "skeleton"; }
  // The skeleton file.
  const std::string& picture() const override { return file_; }
  const std::string& atlas() const { return atlas_; }
  float data_scale() const { return data_scale_; }

  // Starts an animation on a track from its beginning, replacing what the track played. A name
  // the file does not have is logged and ignored: the track keeps what it had.
  void play(int track, const std::string& animation, bool loop);
  // Empties every track.
  void clear_tracks();
  // The state of a track; null for an empty one.
  const Track* track(int index) const;

  // Back to the setup pose: the bones, the slots (their colours return to the file's setup
  // colours) or both.
  void reset_bones() { bones_at_setup_ = true; }
  void reset_slots();
  void reset_pose();
  // True until an update plays an animation; true again after the bones are reset.
  bool bones_at_setup() const { return bones_at_setup_; }

  // The slot of that name; null when the file has none.
  Slot* find_slot(const std::string& name);

  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s; }

  void update(double dt) override;

 protected:
  Skeleton(const std::string& skeleton_file, const std::string& atlas_file, float scale);

 private:
  std::string file_;
  std::string atlas_;
  float data_scale_ = 1;
  std::map<std::string, double> animations_;
  std::map<std::string, Slot> slots_;
  std::map<int, Track> tracks_;
  bool bones_at_setup_ = true;
  float time_scale_ = 1;
};

}  // namespace platform
