// Making the pictures every screen places.
#pragma once

#include "platform/node.h"

// A sprite of `picture` at a window point, with the uniform scale Design_Scale, added to
// `parent` at local z-order `z`.
platform::Sprite* Add_Sprite(platform::Node* parent, const char* picture, platform::Vec2 at, int z = 0);
