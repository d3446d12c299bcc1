#include "game/activities/bath/bath_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Bath_View::make_scene() { return Make_Scene<Bath_View>("Bath_View"); }

bool Bath_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
