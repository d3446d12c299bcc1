#include "game/screens/loading_screen.h"

#include "game/app/globals.h"
#include "game/app/scene_factory.h"

using namespace platform;

Scene* Loading_AD::make_scene() { return Make_Scene<Loading_AD>("Loading_AD"); }

bool Loading_AD::init() {
  if (!Layer::init()) return false;
  which_level = 0;
  return true;
}
