/*
 * Does the edge tests for boxes and the arithmetic of affine transforms, which stays in doubles
 * until apply narrows the resulting point to float.
 */
#include "platform/geometry.h"

#include <limits>

namespace platform {

bool Box::contains(Vec2 p) const {
  if (size.width == 0 || size.height == 0) return false;
  return p.x >= min_x() && p.x <= max_x() && p.y >= min_y() && p.y <= max_y();
}

bool Box::meets(const Box& o) const {
  // Spans meet when each starts no later than the other ends, so 0 to 10 and 10 to 20 count.
  return min_x() <= o.max_x() && o.min_x() <= max_x() && min_y() <= o.max_y() && o.min_y() <= max_y();
}

Vec2 Affine::apply(Vec2 p) const {
  return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine Affine::inverse() const {
  const double det = a * d - b * c;
  if (det == 0) {
    // No point maps back onto a collapsed node: every coordinate is NaN, so no box contains it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return Affine{nan, nan, nan, nan, nan, nan};
  }
  Affine r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the shift after the inverted scaling: with a = 2, c = 0 and tx = 10, 2 maps to 14, and
  // 14 * 0.5 - 5 gives 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace platform
