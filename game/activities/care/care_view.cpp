#include "game/activities/care/care_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Care_View::make_scene() { return Make_Scene<Care_View>("Care_View"); }

bool Care_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
