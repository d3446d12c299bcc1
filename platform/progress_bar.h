// A bar-type progress node over a picture: it shows the part of the picture that its percentage
// says, growing from its midpoint along the axes its change rate selects. A change rate of
// (0, 1) with the midpoint (0.5, 0) fills upwards; (1, 0) with (0, 0.5) fills to the right.
#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/node.h"

namespace platform {

class ProgressBar : public Node {
 public:
  // The content size is the picture's; a picture the catalogue lacks is reported missing and
  // gives a bar of size 0. The bar starts empty, filling upwards.
  static ProgressBar* make(const std::string& picture);
  const char* kind() const override { return "progress_bar"; }
  const std::string& picture() const override { return picture_; }

  Vec2 midpoint() const { return midpoint_; }
  void set_midpoint(Vec2 m) { midpoint_ = m; }
  Vec2 change_rate() const { return change_rate_; }
  void set_change_rate(Vec2 r) { change_rate_ = r; }

  float percentage() const { return percentage_; }
  // Stores the value clamped to 0..100.
  void set_percentage(float percent);

 protected:
  explicit ProgressBar(const std::string& picture);

 private:
  std::string picture_;
  Vec2 midpoint_{0.5f, 0};
  Vec2 change_rate_{0, 1};
  float percentage_ = 0;
};

}  // namespace platform
