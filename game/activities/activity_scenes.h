// The scene factories of the nine activities, by menu tile.
#pragma once

#include "platform/node.h"

// A new scene of activity `tile` (1 to 9); null for any other number.
platform::Scene* Activity_Scene(int tile);
