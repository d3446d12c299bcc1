/*
 * Sets a node up from its skeleton file's catalogue entry, then keeps its playback state. The
 * constructor copies the animation lengths and setup colours, which starting an animation and
 * resetting the slots later rely on. Node updates advance the time of every track and mark the
 * bones as moved; the pose resets leave the tracks alone.
 */
#include "platform/skeleton.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {
std::uint8_t channel(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
}  // namespace

Skeleton::Skeleton(const std::string& skeleton_file, const std::string& atlas_file, float scale)
    : file_(skeleton_file), atlas_(atlas_file), data_scale_(scale) {
  Engine& e = Engine::get();
  set_anchor({0.5f, 0.5f});
  if (const SkeletonInfo* info = e.catalogue().skeleton(skeleton_file)) {
    set_content_size({info->size.width * scale, info->size.height * scale});
    // An empty box keeps the centred anchor, since the division needs non-zero sides. A box 200
    // wide with offset -50 gives an anchor x of 50 / 200 = 0.25.
    if (info->size.width > 0 && info->size.height > 0)
      set_anchor({-info->offset.x / info->size.width, -info->offset.y / info->size.height});
    animations_ = info->animations;
    for (const auto& [name, rgba] : info->slots) {
      SlotColor c;
      // A slot whose colour list does not have exactly four values stays opaque white.
      if (rgba.size() == 4) c = {channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3])};
      slots_.emplace(name, Slot(name, c));
    }
  } else {
    e.report_missing("skeleton", skeleton_file);
  }
  if (!e.catalogue().atlas(atlas_file)) e.report_missing("atlas", atlas_file);
  want_updates();
}

Skeleton* Skeleton::make(const std::string& skeleton_file, const std::string& atlas_file, float scale) {
  auto* s = new Skeleton(skeleton_file, atlas_file, scale);
  s->autorelease();
  return s;
}

void Skeleton::play(int track, const std::string& animation, bool loop) {
  auto it = animations_.find(animation);
  if (it == animations_.end()) {
    log_write(LogPriority::error, "skeleton",
              "skeleton \"" + file_ + "\" has no animation \"" + animation + "\"; track " +
                  std::to_string(track) + " unchanged");
    return;
  }
  tracks_[track] = Track{animation, loop, 0, it->second};
}

void Skeleton::clear_tracks() { tracks_.clear(); }

const Track* Skeleton::track(int index) const {
  auto it = tracks_.find(index);
  return it == tracks_.end() ? nullptr : &it->second;
}

void Skeleton::reset_slots() {
  for (auto& [name, slot] : slots_) slot.to_setup();
}

void Skeleton::reset_pose() {
  reset_bones();
  reset_slots();
}

Slot* Skeleton::find_slot(const std::string& name) {
  auto it = slots_.find(name);
  return it == slots_.end() ? nullptr : &it->second;
}

void Skeleton::update(double dt) {
  for (auto& [index, t] : tracks_) {
    // Time is not wrapped at the duration, so a looping track's time keeps growing past it.
    t.time += dt * static_cast<double>(time_scale_);
    bones_at_setup_ = false;
  }
}

}  // namespace platform
