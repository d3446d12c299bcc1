/*
 * Opens scenes through function pointers kept in one shared record, so callers need not know the
 * screens; an unset pointer is logged.
 */
#include "game/app/scene_flow.h"

#include "platform/log.h"

namespace {
platform::Scene* Open(platform::Scene* (*way)(), const char* name) {
  if (way) return way();
  platform::log_write(platform::LogPriority::error, "flow", std::string("no scene set for ") + name);
  return nullptr;
}
}  // namespace

Scene_Flow& The_Scene_Flow() {
  // Built on the first call, so the record exists whenever it is asked for, even during static
  // start-up.
  static Scene_Flow flow;
  return flow;
}

platform::Scene* Flow_First_Scene() { return Open(The_Scene_Flow().first, "the first scene"); }
platform::Scene* Flow_Menu_Scene() { return Open(The_Scene_Flow().menu, "the menu"); }
platform::Scene* Flow_Loading_Scene() { return Open(The_Scene_Flow().loading, "the loading screen"); }

void Flow_Exit_Popup(platform::Layer* activity) {
  if (The_Scene_Flow().exit_popup) {
    The_Scene_Flow().exit_popup(activity);
    return;
  }
  platform::log_write(platform::LogPriority::error, "flow", "no exit popup set");
}
