#include "game/activities/baby_bath/baby_bath_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Baby_Bath_View::make_scene() { return Make_Scene<Baby_Bath_View>("Baby_Bath_View"); }

bool Baby_Bath_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
