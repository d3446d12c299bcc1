// The baby-bath activity (menu tile 6).
#pragma once

#include "game/frame/activity_frame.h"

class Baby_Bath_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

 protected:
  const Activity_Info& info() const override { return Activity_Table(6); }
};
