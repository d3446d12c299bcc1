// The native entry: it ties the scene flow to the screens and makes the application object.
#include "game/entry/native_entry.h"

#include <memory>

#include "game/app/app_delegate.h"
#include "game/app/scene_flow.h"
#include "game/screens/exit_popup.h"
#include "game/screens/loading_screen.h"
#include "game/screens/menu_screen.h"
#include "game/screens/splash_screen.h"
#include "platform/log.h"

namespace {
std::unique_ptr<GameApp> g_app;
}  // namespace

void game_native_entry(_JNIEnv*) {
  platform::log_write(platform::LogPriority::debug, "main", "game_native_entry");
  The_Scene_Flow() = {.first = &Loding_Screen_velmoraGames::make_scene,
                      .menu = &Level_Screen::make_scene,
                      .loading = &Loading_AD::make_scene,
                      .exit_popup = &Open_Exit_Popup};
  auto previous = std::move(g_app);
  g_app = std::make_unique<GameApp>();
  previous.reset();  // a second entry leaves only the new object
}
