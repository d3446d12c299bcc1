// The garden activity (menu tile 2).
#pragma once

#include "game/frame/activity_frame.h"

class Garden_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

 protected:
  const Activity_Info& info() const override { return Activity_Table(2); }
};
