/*
 * An empty 0.5 s timer on the item marks its trip home, so a pick-up stops the item's actions only
 * while that runs.
 */
#include "game/activities/bagpack/held_item.h"

#include "game/frame/toolkit.h"

namespace {
constexpr const char* kOnItsWay = "Return_Home";
}

void Send_Home(platform::Node* item, platform::Vec2 home) {
  Return_Home(item, home);
  item->schedule_once(kOnItsWay, [](float) {}, 0.5f);
}

void Pick_Up(platform::Node* item) {
  if (!item->is_scheduled(kOnItsWay)) return;
  item->unschedule(kOnItsWay);
  item->stop_all_actions();
}
