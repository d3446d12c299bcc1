#include "game/activities/surgery/surgery_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Surgery_View::make_scene() { return Make_Scene<Surgery_View>("Surgery_View"); }

bool Surgery_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
