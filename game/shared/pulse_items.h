// Items that wait to be thrown into a container: each pulses until it is picked, follows the
// finger while held, is thrown when its box meets the container's front picture, and springs
// home with its pulse restarted when it is let go short of the container. The garden's eight
// bits of trash and the bathroom's five toys are such groups.
//
// The pulse of item k is the owner's scheduled method "TrashScale_k"; "TrashZorder_Decrease"
// stores local z-order 0 in every item without a re-sort; the container burst is the owner's
// "Dustbin_Particle". All are keyed on the owner, so scheduling one again re-arms it. The items
// are keyed on their own flags, not on the step value: the owner calls `Pick`, `Drag` with
// `All_In` and `Release` from an own row of its steps.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/frame/toolkit.h"
#include "platform/node.h"

class Activity_Frame;

struct Pulse_Item {
  platform::Sprite* node = nullptr;
  platform::Vec2 home;        // where it waits and where a release takes it
  float grown = 1.1f;         // the pulse: to `grown` in 0.5 s, back to `rest` in 0.5 s
  float rest = 1.0f;
  bool odd_one = false;       // lands as the container's odd item (Bin_Throw)
};

struct Pulse_Container {
  Container kind = Container::dustbin;
  platform::Sprite* back = nullptr;  // both pictures wobble after each throw
  platform::Sprite* front = nullptr;  // a held item is thrown when its box meets this one's
  platform::Vec2 burst_at;            // `Dustbin_Particle`, 1 s after each throw
  bool praise = false;                // `rendomsound` 1 s after each throw
  const char* return_sound = "general_tools_back_to_place.mp3";
};

class Pulse_Items {
 public:
  // `flags` holds one entry per item: 0 idle, 1 held, 2 thrown, 3 all thrown, 5 locked.
  Pulse_Items(Activity_Frame* owner, std::vector<Pulse_Item> items, std::span<int> flags, Pulse_Container container);

  // `TrashScale_k` (k from 1): item k pulses for ever.
  void TrashScale(int k);
  // Schedules every item's pulse once after `delay`.
  void Schedule_Pulses(float delay);
  void TrashZorder_Decrease();
  void Dustbin_Particle();

  // Touch began: picks every idle item whose box contains the point; the last one picked is
  // drawn over the others. True when one was picked.
  bool Pick(platform::Vec2 point);
  // Touch moved: every held item follows the point and is thrown when it meets the container.
  void Drag(platform::Vec2 point);
  // True once, when every item has been thrown: the flags then become 3.
  bool All_In();
  // Touch ended: every held item goes home and pulses again half a second later.
  void Release();

 private:
  static std::string Pulse_Key(int k) { return "TrashScale_" + std::to_string(k); }

  Activity_Frame* owner_;
  std::vector<Pulse_Item> items_;
  std::span<int> flags_;
  Pulse_Container container_;
};
