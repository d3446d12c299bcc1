// Start-up, the shared globals, the design space and the application's life cycle.
#include <gtest/gtest.h>

#include "game/entry/native_entry.h"
#include "game/app/globals.h"
#include "game/app/scene_flow.h"
#include "game_support.h"
#include "platform/app.h"
#include "platform/audio.h"

using namespace game_test;
using platform::Engine;

namespace {

// The whole list is compared, so an extra, missing or reordered event of these four kinds fails.
// Music is started twice: once by the splash's banner check, and again after the scene runs,
// followed by the volumes. The advert entries need the Java half.
TEST(StartUp, RunsInOrderOnATallPhone) {
  REQUIRE_JAVA();
  host::GameRunner game({.screen = {1080, 1920}});
  const std::vector<Event> expected{
      {"log", "main", {"debug", "game_native_entry"}},
      // The splash's set-up: its first banner check finds no music and starts it.
      {"audio", "music_is_playing", {"false"}},
      {"audio", "music_play", {"BGM_game3_brisk.mp3", "true"}},
      {"advert", "bannerHeight", {}},
      {"advert", "bannerAdTop", {}},
      {"scene", "Loding_Screen_velmoraGames", {"run"}},
      {"audio", "music_play", {"BGM_game3_brisk.mp3", "true"}},
      {"audio", "music_volume", {"0.6"}},
      {"audio", "effects_volume", {"1"}},
  };
  const auto seen = events({"log", "audio", "advert", "scene"});
  EXPECT_EQ(seen, expected);

  EXPECT_EQ(ResolutionSize, (platform::Size{1080, 1920}));
  EXPECT_EQ(Device_Resosultion_Height, 1920);
  // The screen is 1080x1920, yet the window reports the 768x1024 design size, the space the game's
  // positions are given in.
  EXPECT_EQ(Engine::get().window_size(), (platform::Size{768, 1024}));
  EXPECT_EQ(Engine::get().frame_interval(), 1.0f / 60);
  EXPECT_FALSE(Engine::get().show_stats());
  const auto gl = platform::Application::gl_context_attributes();
  EXPECT_EQ((std::vector<int>{gl.red, gl.green, gl.blue, gl.alpha, gl.depth, gl.stencil, gl.multisampling}),
            (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
  EXPECT_EQ(platform::Audio::get().music_volume(), 0.6f);
  EXPECT_TRUE(platform::Audio::get().music_is_playing());
}

TEST(StartUp, WithoutTheJavaHalfTheGameStillStarts) {
  host::GameRunner game({.java = false});
  EXPECT_TRUE(adverts().empty());
  EXPECT_EQ(running_scene(), "Loding_Screen_velmoraGames");
  game.seconds(1);
  EXPECT_EQ(running_scene(), "Loding_Screen_velmoraGames");
}

// The longer side is measured against 1024 and the shorter against 768, so 1024x768 and 768x1024
// both give 1. A square window uses 1024 for both. At 1080x1920 the factors are 1.40625 and 1.875,
// their mean is 1.640625, and the point 10, 20 becomes 14.0625, 37.5.
TEST(DesignSpace, FactorsFollowTheWindow) {
  struct Case {
    platform::Size window;
    float sx, sy;
  } cases[] = {
      {{768, 1024}, 1, 1},
      {{1024, 768}, 1, 1},
      {{800, 600}, 800.0f / 1024, 600.0f / 768},
      {{1080, 1920}, 1080.0f / 768, 1920.0f / 1024},
      {{1000, 1000}, 1000.0f / 1024, 1000.0f / 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
    platform::Harness h(c.window, false);  // no design resolution: the window is the frame
    EXPECT_EQ(Design_ScaleX(), c.sx);
    EXPECT_EQ(Design_ScaleY(), c.sy);
    EXPECT_EQ(Design_Scale(), (c.sx + c.sy) * 0.5f);
    EXPECT_EQ(Design_Point(10, 20), (platform::Vec2{c.sx * 10, c.sy * 20}));
  }
  // With the game running the window is the design size, so both factors are 1 and points come
  // back unchanged, whatever the screen.
  host::GameRunner game({.java = false});
  EXPECT_EQ(Design_Point(63.098427f, 959.915344f), (platform::Vec2{63.098427f, 959.915344f}));
  EXPECT_EQ(Design_Scale() * 0.5f, 0.5f);
}

TEST(StartUp, ASecondNativeEntryLeavesOneApplication) {
  host::GameRunner game({.java = false});
  // This pointer is only compared later, not followed, because the application it names is gone
  // after the second entry.
  platform::Application* first = platform::Application::current();
  game_native_entry(nullptr);
  EXPECT_EQ(platform::Application::live_count(), 1);
  EXPECT_NE(platform::Application::current(), first);
  EXPECT_NE(platform::Application::current(), nullptr);
}

TEST(LifeCycle, BackgroundAndForegroundLeaveGlobalsAndMusicAlone) {
  host::GameRunner game({.java = false});
  game.seconds(1);
  // The three values differ from one another and from the 0 they are reset to, so a reset or a
  // mix-up would show.
  which_level = 4;
  level_count = 7;
  open_check = 1;
  const auto from = mark();
  const double clock = Engine::get().clock();
  game.background();
  // Five seconds pass in the background, and the engine's clock must stand exactly where it was.
  game.seconds(5);
  EXPECT_EQ(Engine::get().clock(), clock);  // no frames ran
  game.foreground();
  game.seconds(1);
  EXPECT_GT(Engine::get().clock(), clock);
  EXPECT_EQ(which_level, 4);
  EXPECT_EQ(level_count, 7);
  EXPECT_EQ(open_check, 1);
  EXPECT_TRUE(platform::Audio::get().music_is_playing());
  // Asking whether music plays is logged too but changes nothing, so that event is allowed; a play
  // or volume event would fail here.
  for (const auto& e : events({"audio"}, from)) EXPECT_EQ(e.name, "music_is_playing") << e;
  // These are globals shared by the tests in this program, so they go back to 0 for whichever runs
  // next.
  which_level = level_count = open_check = 0;
}

}  // namespace

namespace {

// A flow with a way missing names it in one error line and opens nothing, whoever asks.
TEST(SceneFlow, AMissingWayIsLoggedAndOpensNothing) {
  host::GameRunner game({.java = false});
  // The flow is a shared object reached by reference, so a copy is kept. It is emptied only after
  // the runner has started the game, as start-up itself needs a first scene.
  const Scene_Flow kept = The_Scene_Flow();
  The_Scene_Flow() = {};
  const std::size_t from = mark();
  EXPECT_EQ(Flow_First_Scene(), nullptr);
  EXPECT_EQ(Flow_Menu_Scene(), nullptr);
  EXPECT_EQ(Flow_Loading_Scene(), nullptr);
  // The popup way returns nothing to check, so its error line is the evidence that it was found
  // missing.
  Flow_Exit_Popup(nullptr);
  const std::vector<Event> expected{
      {"log", "flow", {"error", "no scene set for the first scene"}},
      {"log", "flow", {"error", "no scene set for the menu"}},
      {"log", "flow", {"error", "no scene set for the loading screen"}},
      {"log", "flow", {"error", "no exit popup set"}},
  };
  EXPECT_EQ(events({"log"}, from), expected);
  // Without this, later tests in the same process would find no scenes to open.
  The_Scene_Flow() = kept;
}

}  // namespace
