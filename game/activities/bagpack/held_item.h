// Items that are picked up and let go again: the return of an unfinished drag, and the pick-up
// that takes an item back while it is still on its way home.
#pragma once

#include "platform/node.h"

// Takes an unfinished drag home: the put-back sound and a 0.5 s eased move to `home` (design
// point). The item counts as on its way for those 0.5 s.
void Send_Home(platform::Node* item, platform::Vec2 home);
// A pick-up: an item still on its way home stops its return where it is.
void Pick_Up(platform::Node* item);
