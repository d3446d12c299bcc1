// The splash loading screen: its timeline, its buttons and its keys.
#include <gtest/gtest.h>

#include "game_support.h"
#include "platform/label.h"
#include "platform/progress_bar.h"

using namespace game_test;
using platform::Engine;

namespace {

// Takes the first label among the game's nodes, so it relies on the percentage coming before any
// other label; null when there is none.
platform::Label* percent_label(host::GameRunner& game) {
  for (platform::Node* n : game.harness().all_nodes())
    if (auto* l = dynamic_cast<platform::Label*>(n)) return l;
  return nullptr;
}

// Finds the bar by its picture; the cast gives null if the node with that picture is of another
// type.
platform::ProgressBar* bar(host::GameRunner& game) {
  return dynamic_cast<platform::ProgressBar*>(game.harness().find_one("velmoraprogress_front.png"));
}

TEST(Splash, Timeline) {
  host::GameRunner game({.java = false});
  // One game runs through all the rows, so their times must ascend. The bar gains 2 every 0.1 s:
  // from 2 at 2.65, the 4.8 s to 7.45 add 96, which makes 98.
  struct Moment {
    double at;
    const char* text;
    bool label_shown;  // visible and not at scale 0
    float bar;
    // Drops to 0 at 2.0 and is back at 1 by 2.55.
    float title_scale_x;
  } moments[] = {
      {0.2, "0", false, 0, 1},       {1.5, "0", false, 0, 1},      {2.0, "0", false, 0, 0},
      {2.55, "0", false, 0, 1},      {2.65, "2", true, 2, 1},      {3.55, "20", true, 20, 1},
      {7.45, "98", true, 98, 1},     {7.55, "100", true, 100, 1},  {7.65, "100", false, 100, 1},
      {20, "100", false, 100, 1},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
    run_until(game, 0, m.at);
    platform::Label* label = percent_label(game);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), m.text);
    // The label can be hidden by its flag or by a zero scale, so both count.
    EXPECT_EQ(label->visible() && label->scale() > 0, m.label_shown);
    EXPECT_EQ(bar(game)->percentage(), m.bar);
    EXPECT_NEAR(game.harness().find_one("velmoratittle.png")->scale_x(), m.title_scale_x, 1e-6);
  }
}

TEST(Splash, TheBarFrameSlidesInAndTheButtonsComeUpWhenTheBarIsFull) {
  host::GameRunner game({.java = false});
  platform::Node* frame = game.harness().find_one("velmoraprogress_back.png");
  platform::Node* play = game.harness().find_one("velmora_play.png");
  platform::Node* more = game.harness().find_one("velmorabutton_1.png");
  EXPECT_EQ(frame->position(), (platform::Vec2{-384, 346}));
  EXPECT_EQ(play->position(), (platform::Vec2{367, -200}));
  EXPECT_EQ(more->position(), (platform::Vec2{627.59906f, 89.239655f}));
  EXPECT_LT(play->bounding_box().max_y(), 0);  // wholly below the window
  run_until(game, 0, 0.55);
  EXPECT_EQ(frame->position(), (platform::Vec2{384, 346}));
  // The bar has just reached 100 here, and Play has not left its start yet; by 8.7 both buttons
  // are at their end points.
  run_until(game, 0, 7.55);
  EXPECT_EQ(play->position(), (platform::Vec2{367, -200}));
  run_until(game, 0, 8.7);
  EXPECT_EQ(play->position(), (platform::Vec2{367, 118.200226f}));
  EXPECT_EQ(more->position(), (platform::Vec2{641.619812f, 118.600197f}));
}

TEST(Splash, PlayShowsTheOverlayAdvertAndOpensTheTitle) {
  REQUIRE_JAVA();
  host::GameRunner game;
  run_until(game, 0, 8.7);
  // Taken after the splash has run, so that only what the tap sets off is compared.
  const auto from = mark();
  game.tap(game.harness().find_one("velmora_play.png"));
  EXPECT_EQ(running_scene(), "Loding_Screen_velmoraGames");  // until the next frame
  // The overlay advert first; the title's own set-up asks about the banner after it.
  const auto ads = adverts(from);
  ASSERT_FALSE(ads.empty());
  EXPECT_EQ(ads.front(), (Event{"advert", "ShowAlertAD", {}}));
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  game.frames(1);
  EXPECT_EQ(running_scene(), "Main_Screen");
}

TEST(Splash, PlayAnswersWhereverItIsDuringItsMove) {
  host::GameRunner game({.java = false});
  // Play is still between y -200 and 118 here, so the tap has to land on its box of the moment.
  run_until(game, 0, 7.9);  // half way up
  game.tap(game.harness().find_one("velmora_play.png"));
  game.frames(1);
  EXPECT_EQ(running_scene(), "Main_Screen");
}

TEST(Splash, MoreGamesWorksFromTheFirstFrameAndAtItsEndPoint) {
  REQUIRE_JAVA();
  // Each time gets a game of its own: 0.0 taps at the start point, 9.0 after the button has moved
  // about 14 right and 29 up.
  for (double at : {0.0, 9.0}) {
    SCOPED_TRACE(at);
    host::GameRunner game;
    run_until(game, 0, at);
    const auto from = mark();
    game.tap(game.harness().find_one("velmorabutton_1.png"));
    EXPECT_EQ(adverts(from), (std::vector<Event>{{"advert", "moreApps", {}}}));
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
    game.frames(1);
    // A frame later the splash still runs: unlike Play, this button changes no scene.
    EXPECT_EQ(running_scene(), "Loding_Screen_velmoraGames");
  }
}

TEST(Splash, AnyKeyEndsTheGame) {
  // Before the bar's frame is in, before the count starts, while the bar fills and once the
  // buttons rest. The key ends the game, so each time needs a new one.
  for (double at : {0.1, 1.7, 5.0, 9.0}) {
    SCOPED_TRACE(at);
    host::GameRunner game({.java = false});
    run_until(game, 0, at);
    game.harness().key(4);
    EXPECT_TRUE(Engine::get().ended());
  }
}

}  // namespace
