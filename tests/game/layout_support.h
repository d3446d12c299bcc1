// Layout checks on the catalogue's picture sizes: a picture placed at a design point with a scale
// and an anchor gives the box a node of it would have, which can be tested against the window and
// its neighbours without running a scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"

namespace game_test {

// A node's scale: uniform, or per axis.
struct Layout_Scale {
  float x = 1, y = 1;
  Layout_Scale() = default;
  Layout_Scale(float s) : x(s), y(s) {}  // NOLINT: a uniform scale reads as one number
  Layout_Scale(float sx, float sy) : x(sx), y(sy) {}
};

// A picture placed at a design point with its scale and anchor.
struct Placed {
  const char* picture;
  platform::Vec2 at;
  Layout_Scale scale{};
  platform::Vec2 anchor{0.5f, 0.5f};
};

inline std::string Name(const Placed& p) {
  return std::string(p.picture) + " at (" + std::to_string(p.at.x) + ", " + std::to_string(p.at.y) + ")";
}

// Its box from the catalogue's size; a picture the catalogue lacks fails the test.
inline platform::Box Box_Of(const Placed& p) {
  auto size = platform::Engine::get().catalogue().picture(p.picture);
  EXPECT_TRUE(size.has_value()) << p.picture << " is not in the catalogue";
  if (!size) return {p.at, {0, 0}};
  const float w = size->width * p.scale.x, h = size->height * p.scale.y;
  return {{p.at.x - w * p.anchor.x, p.at.y - h * p.anchor.y}, {w, h}};
}

inline const platform::Box kWindow{{0, 0}, {768, 1024}};

inline bool Wholly_Outside(const platform::Box& b) {
  return b.max_x() <= kWindow.min_x() || b.min_x() >= kWindow.max_x() || b.max_y() <= kWindow.min_y() ||
         b.min_y() >= kWindow.max_y();
}
inline bool Wholly_Inside(const platform::Box& b) {
  return b.min_x() >= kWindow.min_x() && b.max_x() <= kWindow.max_x() && b.min_y() >= kWindow.min_y() &&
         b.max_y() <= kWindow.max_y();
}
inline bool Apart(const platform::Box& a, const platform::Box& b) {
  return a.max_x() < b.min_x() || b.max_x() < a.min_x() || a.max_y() < b.min_y() || b.max_y() < a.min_y();
}

}  // namespace game_test
