// The activity menu.
#pragma once

#include "platform/node.h"

class Level_Screen : public platform::Layer {
 public:
  static platform::Scene* make_scene();
  bool init() override;
};
