// Node inventories written as tables: one row per sprite, made in the order of the rows.
#pragma once

#include <cstdint>
#include <span>

#include "platform/node.h"

struct Sprite_Row {
  platform::Sprite** member;  // where the new sprite is kept
  const char* picture;
  platform::Vec2 at;          // design point
  float scale = 1;            // times Design_Scale, or times Design_ScaleX and Design_ScaleY when per axis
  bool per_axis = false;
  bool shown = true;
  int z = 0;
  std::uint8_t opacity = 255;
};

// Makes the sprites of `rows` in order and adds them to `parent`; `z_shift` is added to every z.
void Make_Sprites(platform::Node* parent, std::span<const Sprite_Row> rows, int z_shift = 0);

// A sequence of a delay and one more step, the shape most timelines here take.
platform::Act After(float delay, platform::Act then);
