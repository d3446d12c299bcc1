#include "game/screens/menu_screen.h"

#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"

using namespace platform;

Scene* Level_Screen::make_scene() { return Make_Scene<Level_Screen>("Level_Screen"); }

bool Level_Screen::init() {
  if (!Layer::init()) return false;
  which_level = 0;
  Banner_Poll(this, 200);
  return true;
}
