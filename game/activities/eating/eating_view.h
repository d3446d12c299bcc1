// The feeding activity (menu tile 7).
#pragma once

#include "game/frame/activity_frame.h"

class Eating_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The baby's requests; the factory sets them to 5 and the set-up clears them.
  int FruitVar = 0;
  int ChickooVar = 0;
  int ChocolateVar = 0;
  int MilkVar = 0;
  int TapeVar = 0;

 protected:
  const Activity_Info& info() const override { return Activity_Table(7); }
};
