#include "game/activities/eating/eating_view.h"

#include "game/app/scene_factory.h"

platform::Scene* Eating_View::make_scene() {
  return Make_Scene<Eating_View>("Eating_View", [](Eating_View* v) {
    v->FruitVar = v->ChickooVar = v->ChocolateVar = v->MilkVar = v->TapeVar = 5;
  });
}

bool Eating_View::init() {
  if (!Prologue()) return false;
  FruitVar = ChickooVar = ChocolateVar = MilkVar = TapeVar = 0;
  Make_Frame_Buttons();
  Make_Hint_Hand();
  Listen_Frame();
  return true;
}
