// The loading screen between activities: it fills its bar, then opens activity `level_count`.
#pragma once

#include "platform/label.h"
#include "platform/node.h"
#include "platform/progress_bar.h"

class Loading_AD : public platform::Layer {
 public:
  static platform::Scene* make_scene();
  bool init() override;
};
