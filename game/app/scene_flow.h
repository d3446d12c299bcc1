// The scenes that the frame and the application object open without knowing the screens above
// them: the first scene, the menu, the loading screen between activities and the exit popup over
// an activity. The native entry fills them in before the application object is made.
#pragma once

#include "platform/node.h"

struct Scene_Flow {
  platform::Scene* (*first)() = nullptr;
  platform::Scene* (*menu)() = nullptr;
  platform::Scene* (*loading)() = nullptr;
  void (*exit_popup)(platform::Layer* activity) = nullptr;
};

// The flow in use; empty until the native entry fills it.
Scene_Flow& The_Scene_Flow();

// Each way of the flow, or a log line naming the missing one (the scene is then null and the
// popup does not open).
platform::Scene* Flow_First_Scene();
platform::Scene* Flow_Menu_Scene();
platform::Scene* Flow_Loading_Scene();
void Flow_Exit_Popup(platform::Layer* activity);
