/*
 * Makes a sprite with the shared layout scale and adds it to its parent.
 */
#include "game/app/nodes.h"

#include "game/app/globals.h"

platform::Sprite* Add_Sprite(platform::Node* parent, const char* picture, platform::Vec2 at, int z) {
  platform::Sprite* s = platform::Sprite::make(picture);
  s->set_position(at);
  s->set_scale(Design_Scale());
  parent->add_child(s, z);
  return s;
}
