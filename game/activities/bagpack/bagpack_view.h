// The bag-packing activity (menu tile 1).
#pragma once

#include "game/frame/activity_frame.h"

class BagPack_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

 protected:
  const Activity_Info& info() const override { return Activity_Table(1); }
};
