#include "game/activities/teeth/teeth_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Teeth_View::make_scene() { return Make_Scene<Teeth_View>("Teeth_View"); }

bool Teeth_View::init() {
  if (!Prologue()) return false;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
