#include "game/activities/garden/garden_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Garden_View::make_scene() { return Make_Scene<Garden_View>("Garden_View"); }

bool Garden_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
