// Making room for the top banner, and the icon-advert slots.
#pragma once

#include "platform/node.h"

// The bridge's banner height in device pixels; a reply the screen cannot have (negative, or not
// below the screen's height) counts as no banner, 0.
int Banner_Height_Reply();

// The first banner check on a scene's layer, the check once a second after it, and the tag.
void Banner_Poll(platform::Layer* layer, int tag);

enum class IconSlot { usual, hospital, loading };

// Places the icon advert and its "Frame.png" frame (added to `layer` at z-order 1000) when the
// advert is loaded and, for the usual and hospital slots, the banner is at least 21 pixels high.
// Returns the frame sprite, or null when none was made.
platform::Sprite* Icon_Ad_Slot(platform::Layer* layer, IconSlot slot);
