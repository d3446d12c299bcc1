#include "game/activities/bagpack/bagpack_view.h"

#include "game/app/scene_factory.h"

platform::Scene* BagPack_View::make_scene() { return Make_Scene<BagPack_View>("BagPack_View"); }

bool BagPack_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
