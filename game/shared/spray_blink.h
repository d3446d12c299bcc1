// A spray can drawn as two frames that take turns, half a second each, while the can is held.
// The blink starts from the owner's scheduled method "SprayShowHide_Method", shortly after the
// pick-up; stopping it also drops a start that is still pending, so a can let go before its
// blink began does not blink on at its rest place.
// The bathroom's wall spray and the school bag's shoe spray use it.
#pragma once

#include "platform/node.h"

class Spray_Blink {
 public:
  Spray_Blink() = default;
  Spray_Blink(platform::Node* owner, platform::Sprite* first, platform::Sprite* second)
      : owner_(owner), first_(first), second_(second) {}

  // Schedules the blink's start on the owner after `delay` seconds.
  void Start_After(float delay);
  // The start itself: the first frame shows in the first half of every second, the second
  // frame in the other half, forever. Each run adds one more such blink.
  void SprayShowHide_Method();
  // Drops a pending start and stops everything both frames run.
  void Stop();

 private:
  platform::Node* owner_ = nullptr;
  platform::Sprite* first_ = nullptr;
  platform::Sprite* second_ = nullptr;
};
