#include "game/shared/sprite_rows.h"

#include <cstdio>

#include "game/app/globals.h"

using namespace platform;

Sprite* Make_Sprite(Node* parent, const Sprite_Row& row, int z_shift) {
  Sprite* s = Sprite::make(row.picture);
  s->set_position(Design_Point(row.at.x, row.at.y));
  if (row.per_axis) {
    s->set_scale(Design_ScaleX() * row.scale, Design_ScaleY() * row.scale);
  } else {
    s->set_scale(Design_Scale() * row.scale);
  }
  s->set_visible(row.shown);
  s->set_opacity(row.opacity);
  if (row.anchor != Vec2{0.5f, 0.5f}) s->set_anchor(row.anchor);
  parent->add_child(s, row.z + z_shift);
  if (row.member) *row.member = s;
  return s;
}

void Make_Sprites(Node* parent, std::span<const Sprite_Row> rows, int z_shift) {
  for (const Sprite_Row& row : rows) Make_Sprite(parent, row, z_shift);
}

std::string Series(const char* format, int k) {
  char name[64];
  std::snprintf(name, sizeof name, format, k);
  return name;
}
