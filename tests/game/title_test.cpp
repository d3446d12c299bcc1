// The title screen: its timeline, its buttons and its keys.
#include <gtest/gtest.h>

#include "game/screens/title_screen.h"
#include "game_support.h"
#include "platform/skeleton.h"

using namespace game_test;
using platform::Engine;

namespace {

// Opens the title screen in a host runner and samples it at chosen moments of its timeline.
// Opening the scene gives start, so the runner has to be declared, and thus built, before it.
// Tests call at() with seconds since the opening, not since the last sample, which is why their
// tables list moments in rising order. Nodes are looked up by picture or skeleton file name, then
// compared with the expected position, scale, visibility or animation.
struct Title {
  host::GameRunner game;
  double start;
  explicit Title(host::RunOptions o = {.java = false}) : game(o), start(open(game, Main_Screen::make_scene())) {}
  void at(double s) { run_until(game, start, s); }
  platform::Node* find(const char* picture) { return game.harness().find_one(picture); }
  // The cast is unchecked, so the file name must belong to a skeleton.
  platform::Skeleton* baby() { return static_cast<platform::Skeleton*>(find("Baby_care_animation.json")); }
  std::string baby_mood() {
    const platform::Track* t = baby()->track(1);
    // An empty string stands for no mood yet, as before the first animation is set on track 1.
    return t ? t->animation : "";
  }
};

TEST(Title, TheToolBackSoundPlaysTwice) {
  Title t;
  // Running on to 3 s, well past the second play, lets an unwanted third one show up in the count.
  t.at(3);
  std::vector<double> when;
  for (const auto& r : Engine::get().records().find("audio", "effect_play"))
    if (r.args.at(0) == "Pachhu_gayu.mp3") when.push_back(r.clock - t.start);
  ASSERT_EQ(when.size(), 2u);
  EXPECT_NEAR(when[0], 0.01, 1.0 / 60);
  EXPECT_NEAR(when[1], 1.01, 1.0 / 60);
}

TEST(Title, TheBabyPassesThroughItsMoodsEveryNineSecondsFor21Cycles) {
  Title t;
  // Before any time passes the baby is in its setup pose with both tracks empty; the moods then
  // use track 1 only.
  EXPECT_TRUE(t.baby()->bones_at_setup());
  EXPECT_EQ(t.baby()->track(0), nullptr);
  EXPECT_EQ(t.baby()->track(1), nullptr);
  struct Moment {
    double at;
    // Each mood lasts 3 s: normal from 0, sad from 3, crying from 6, and normal again at 9. Cycle
    // 21 starts at 20 * 9 = 180 s and ends at 189 s, after which the crying stays, as the samples
    // at 189.05 s and 300 s check.
    const char* mood;
  } moments[] = {{0.05, "Normal_animation"}, {2.9, "Normal_animation"}, {3.05, "sed_animation"},
                 {6.05, "Cry_animation"},    {9.05, "Normal_animation"}, {12.05, "sed_animation"},
                 {180.05, "Normal_animation"}, {186.05, "Cry_animation"}, {189.05, "Cry_animation"},
                 {300, "Cry_animation"}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.at);
    t.at(m.at);
    EXPECT_EQ(t.baby_mood(), m.mood);
    EXPECT_EQ(t.baby()->track(0), nullptr);
    EXPECT_TRUE(t.baby()->track(1)->loop);
  }
  EXPECT_EQ(t.baby()->time_scale(), 0.2f);
}

TEST(Title, TheClockLoopsItsAnimation) {
  Title t;
  auto* clock = static_cast<platform::Skeleton*>(t.find("clock_animation.json"));
  ASSERT_NE(clock->track(0), nullptr);
  EXPECT_EQ(clock->track(0)->animation, "animation");
  EXPECT_TRUE(clock->track(0)->loop);
  EXPECT_EQ(clock->time_scale(), 0.2f);
}

TEST(Title, TheMotherBobsAndBlinks) {
  Title t;
  platform::Node* body = t.find("body.png");
  platform::Node* legs = t.find("leg1.png");
  platform::Node* eyes = t.find("eyeclose9.png");
  struct Moment {
    double at;
    float body_y;
    // The samples fit a round of 6 s: the closed eyes show at 0.75, 6.75 and 12.75 s, and the body
    // is 30 higher at 2.5, 8.5 and 14.5 s. The legs must not move with it.
    bool eyes_shown;
  } moments[] = {
      {0.25, 337, false}, {0.75, 337, true},  {1.5, 337, false},  {2.5, 367, false}, {3.5, 337, false},
      {4.5, 367, false},  {6.75, 337, true},  {7.25, 337, false}, {8.5, 367, false}, {10.5, 367, false},
      {12.75, 337, true}, {14.5, 367, false},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.at);
    t.at(m.at);
    EXPECT_NEAR(body->position().y, m.body_y, 0.1);
    EXPECT_EQ(eyes->visible(), m.eyes_shown);
    EXPECT_EQ(legs->position().y, 337);
  }
}

TEST(Title, TheNewbornPopsInAndTheButtonsSlideUpThenPulse) {
  Title t;
  platform::Node* newborn = t.find("newBorn.png");
  platform::Node* play = t.find("play_button.png");
  platform::Node* more = t.find("moregame_button0.png");
  EXPECT_LT(newborn->scale(), 0.1f);  // one frame into its pop from scale 0
  // A top edge below 0 means the whole button is under the bottom of the screen, not just part of
  // it.
  EXPECT_LT(play->bounding_box().max_y(), 0);
  EXPECT_LT(more->bounding_box().max_y(), 0);
  t.at(1.0);
  EXPECT_EQ(newborn->scale(), 1);
  EXPECT_NEAR(newborn->position().y, 892.225098f, 0.01);
  EXPECT_LT(play->bounding_box().max_y(), 0);  // still waiting below
  t.at(2.0);
  EXPECT_NEAR(newborn->position().y, 862.225098f, 0.5);  // floated down, and back up by 3 s
  // The slide is over by 2 s, so the resting place is compared exactly; the pulse that follows
  // changes the scale.
  EXPECT_EQ(play->position(), (platform::Vec2{601.199036f, 193.662216f}));
  EXPECT_EQ(more->position(), (platform::Vec2{601.199036f, 73.91571f}));
  t.at(2.25);
  EXPECT_NEAR(play->scale(), 1.05f, 0.01);
  EXPECT_NEAR(more->scale(), 1.05f, 0.01);
  t.at(3.0);
  EXPECT_NEAR(newborn->position().y, 892.225098f, 0.5);
}

TEST(Title, KeysEndTheGameOnlyFromOneSecondOn) {
  Title t;
  // The two key presses bracket the 1 s mark on the same screen, so an early key must neither end
  // the game nor stop a later one from doing so.
  t.at(0.9);
  t.game.harness().key();
  EXPECT_FALSE(Engine::get().ended());
  t.at(1.05);
  t.game.harness().key();
  EXPECT_TRUE(Engine::get().ended());
}

TEST(Title, PlayOpensTheMenuAndMoreGamesAsksForThePage) {
  REQUIRE_JAVA();
  // Default options replace the fixture's .java = false, since the page request is checked as an
  // advert event with Java running.
  Title t(host::RunOptions{});
  // By now both buttons have finished sliding in; earlier a tap aimed at them could fall below the
  // screen.
  t.at(2.5);
  auto from = mark();
  t.game.tap(t.find("moregame_button0.png"));
  EXPECT_EQ(adverts(from), (std::vector<Event>{{"advert", "moreApps", {}}}));
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  // A scene change would show after this frame, so the check proves that asking for the page
  // leaves the title running.
  t.game.frames(1);
  EXPECT_EQ(running_scene(), "Main_Screen");

  // A new mark keeps the first button's sound out of the second comparison.
  from = mark();
  t.game.tap(t.find("play_button.png"));
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  t.game.frames(1);
  EXPECT_EQ(running_scene(), "Level_Screen");
}

}  // namespace
