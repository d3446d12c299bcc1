#include "game/activities/school_bagpack/school_bagpack_view.h"

#include "game/app/scene_factory.h"

platform::Scene* School_Bagpack_View::make_scene() { return Make_Scene<School_Bagpack_View>("School_Bagpack_View"); }

bool School_Bagpack_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
