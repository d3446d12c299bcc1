// A shower that runs its water once when tapped: the shower picture is pressed down and ten
// water frames show one at a time, 0.2 s each, from 0.5 s to 2.5 s after the tap. The same ten
// frames serve every shower of an activity; they are never moved or stopped.
// The bathroom uses it, and the baby bath for both of its showers.
#pragma once

#include <array>

#include "platform/node.h"

struct Shower_Flipbook {
  // After its press the shower stays down, or comes back up 1 s later.
  enum class Press { stays_down, comes_back };

  platform::Sprite* Shower = nullptr;  // "shower_button.png", the tap target
  std::array<platform::Sprite*, 10> Frames{};  // "water_01.png" .. "water_010.png"

  // Adds the shower at (694.79895, 900.506897), z 0, then the hidden frames over the whole
  // window at z 49, in that order.
  void Make(platform::Node* parent);
  // The accepted tap: the press, the frames, the click and the flush.
  void Run(Press press);
};
