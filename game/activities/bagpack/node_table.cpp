/*
 * Builds sprites from table rows, converting design points and scales for the screen, and stores
 * each new sprite through its row's member pointer.
 */
#include "game/activities/bagpack/node_table.h"

#include "game/app/globals.h"
#include "platform/action.h"

using namespace platform;

void Make_Sprites(Node* parent, std::span<const Sprite_Row> rows, int z_shift) {
  for (const Sprite_Row& row : rows) {
    Sprite* s = Sprite::make(row.picture);
    s->set_position(Design_Point(row.at.x, row.at.y));
    if (row.per_axis) {
      s->set_scale(Design_ScaleX() * row.scale, Design_ScaleY() * row.scale);
    } else {
      s->set_scale(Design_Scale() * row.scale);
    }
    s->set_visible(row.shown);
    s->set_opacity(row.opacity);
    // Added in row order, so at equal z a later row draws over an earlier one.
    parent->add_child(s, row.z + z_shift);
    *row.member = s;
  }
}

Act After(float delay, Act then) { return act::sequence(act::delay(delay), std::move(then)); }
