// The teeth-cleaning activity (menu tile 8).
#pragma once

#include "game/frame/activity_frame.h"

class Teeth_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

 protected:
  const Activity_Info& info() const override { return Activity_Table(8); }
};
