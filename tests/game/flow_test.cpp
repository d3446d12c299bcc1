// The scene flow as a player goes through it: splash, title, menu, every tile, the exit popup,
// and the next buttons through the loading screen.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "game/frame/activity_frame.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;

namespace {

const char* const kActivities[] = {"BagPack_View", "Garden_View",  "Surgery_View", "Care_View",          "Bath_View",
                                   "Baby_Bath_View", "Eating_View", "Teeth_View",   "School_Bagpack_View"};

// From the start of the game to the menu with its tiles grown.
void to_menu(host::GameRunner& game) {
  game.seconds(8.7);
  tap_picture(game, "velmora_play.png");
  ASSERT_EQ(running_scene(), "Main_Screen");
  game.seconds(2.1);
  tap_picture(game, "play_button.png");
  ASSERT_EQ(running_scene(), "Level_Screen");
  game.seconds(3.1);
}

TEST(Flow, EveryTileOpensItsActivityAndThePopupLeadsBackToTheMenu) {
  host::GameRunner game({.java = false});
  to_menu(game);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(kActivities[n - 1]);
    tap_picture(game, tile_picture(n));
    ASSERT_EQ(running_scene(), kActivities[n - 1]);
    EXPECT_EQ(which_level, n);
    game.seconds(1);
    // Home opens the popup; no resumes the activity.
    tap_picture(game, "level0.png");
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(Engine::get().paused());
    game.tap(game.harness().find("no5.png").back());
    game.frames(1);
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(Engine::get().paused());
    EXPECT_EQ(running_scene(), kActivities[n - 1]);
    // A key opens it again; yes leaves for the menu.
    game.harness().key();
    EXPECT_EQ(open_check, 1);
    game.tap(game.harness().find("YEs5.png").back());
    game.frames(1);
    ASSERT_EQ(running_scene(), "Level_Screen");
    EXPECT_EQ(which_level, 0);
    game.seconds(3.1);
  }
  EXPECT_TRUE(Engine::get().records().of_kind("missing_asset").empty());
}

TEST(Flow, NextButtonsLeadThroughTheLoadingScreenToTheNextActivity) {
  host::GameRunner game({.java = false});
  to_menu(game);
  tap_picture(game, tile_picture(1));
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(kActivities[n - 1]);
    ASSERT_EQ(running_scene(), kActivities[n - 1]);
    // The activity's end brings its next button in.
    running_layer<Activity_Frame>()->Bring_Next_Button();
    game.seconds(Activity_Table(n).next_delay + 1.1);
    tap_picture(game, "next0.png");
    EXPECT_TRUE(Engine::get().in_fade());
    if (n == 9) {
      EXPECT_EQ(running_scene(), "Level_Screen");
      break;
    }
    EXPECT_EQ(running_scene(), "Loading_AD");
    EXPECT_EQ(level_count, n + 1);
    game.seconds(0.8);
    EXPECT_FALSE(Engine::get().in_fade());
    game.seconds(8.8);  // the bar fills and the next activity opens
  }
  EXPECT_EQ(level_count, 1);
  EXPECT_TRUE(Engine::get().records().of_kind("missing_asset").empty());
  level_count = 0;
}

}  // namespace
