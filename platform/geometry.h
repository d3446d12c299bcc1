// Plain value types of the 2D stand-in: points, sizes, boxes, colours and affine transforms.
#pragma once

#include <cstdint>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Size {
  float width = 0;
  float height = 0;
  friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
};

// An axis-aligned box: its lower-left corner and its size.
struct Box {
  Vec2 origin;
  Size size;

  float min_x() const { return origin.x; }
  float min_y() const { return origin.y; }
  float max_x() const { return origin.x + size.width; }
  float max_y() const { return origin.y + size.height; }
  float mid_x() const { return origin.x + size.width / 2; }
  float mid_y() const { return origin.y + size.height / 2; }

  // Inside or on the edge; a box of zero width or height contains no point.
  bool contains(Vec2 p) const;
  // Overlap or touch; a zero-size box behaves as its point.
  bool meets(const Box& other) const;
};

struct Color3 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(Color3 a, Color3 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

// x' = a x + c y + tx ; y' = b x + d y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const;
  // this after other: (this * other)(p) == this(other(p))
  Affine operator*(const Affine& other) const;
  Affine inverse() const;
};

}  // namespace platform
