// Node inventories written as tables: one row per sprite, made in the order of the rows. Every
// set-up makes its sprites this way.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/node.h"

struct Sprite_Row {
  platform::Sprite** member;  // where the new sprite is kept; may be null
  const char* picture;
  platform::Vec2 at;          // design point
  float scale = 1;            // times Design_Scale, or times Design_ScaleX and Design_ScaleY when per axis
  bool per_axis = false;
  bool shown = true;
  int z = 0;
  std::uint8_t opacity = 255;
  platform::Vec2 anchor{0.5f, 0.5f};
};

// Makes one sprite of `row`, adds it to `parent` at the row's z plus `z_shift` and keeps it in
// the row's member.
platform::Sprite* Make_Sprite(platform::Node* parent, const Sprite_Row& row, int z_shift = 0);
// Makes the sprites of `rows` in order.
void Make_Sprites(platform::Node* parent, std::span<const Sprite_Row> rows, int z_shift = 0);

// A picture of a numbered series such as "garbage_0%d.png".
std::string Series(const char* format, int k);
