// The school bag's steps where they could go wrong: the retry popup near the end of the
// countdown, a spray let go before its blink began, and items taken again on their way home or
// while they still come in.
#include <gtest/gtest.h>

#include <functional>

#include "game/app/globals.h"
#include "school_bag_player.h"

using namespace game_test;
using namespace school_bag_test;
using platform::Engine;

namespace {

struct Reset_Globals {
  ~Reset_Globals() {
    level_count = 0;
    which_level = 0;
    Action_Var = 0;
  }
};

// A third bomb caught in the last second of the countdown: the end comes before the popup
// would, and the popup stays shut over the lunch box, which goes on as ever.
TEST(SchoolBagRetry, AThirdBombInTheLastSecondOpensNoPopupOverTheLunchBox) {
  Reset_Globals reset;
  School_Bag p({.java = false, .seed = 1});
  p.Open_Game();
  p.Catch_Until([&p] { return p.v->Bomb_Count == 3; }, true);
  ASSERT_EQ(p.v->Bomb_Count, 3);
  ASSERT_EQ(p.step(), 2);
  // The countdown stands at 00:01 now, so 00:00 comes within the second.
  p.v->Countdown_Seconds = 1;
  const std::size_t caught = mark();
  p.wait(1.5);
  EXPECT_EQ(p.step(), 10);
  EXPECT_EQ(count_of(effects_played(caught), "notGood.mp3"), 0);
  EXPECT_EQ(p.v->Retry_Popup->scale_x(), 0);
  EXPECT_FALSE(p.v->Retry_Dimmer->visible());
  p.h.up({384, 80});
  p.wait(3);
  EXPECT_EQ(p.step(), 38);
  // No wave falls any more, and the lunch box opens.
  p.wait(6);
  for (platform::Sprite* s : p.v->School_Items) EXPECT_EQ(s->running_actions(), 0);
  p.tap(p.v->Lunch_Box);
  EXPECT_EQ(p.step(), 39);
}

// The third bomb before the end still opens the popup; the retry goes on from the time shown.
TEST(SchoolBagRetry, TheThirdBombOpensThePopupAndTheRetryGoesOnFromTheTimeShown) {
  Reset_Globals reset;
  School_Bag p({.java = false, .seed = 1});
  p.Open_Game();
  p.Catch_Until([&p] { return p.step() == 3; }, true);
  ASSERT_EQ(p.step(), 3);
  const std::string shown = p.v->Seconds_Label->text();
  p.h.up({384, 80});
  p.wait(2.05);
  p.tap(p.v->Retry_Button);
  EXPECT_EQ(p.step(), 1);
  EXPECT_EQ(p.v->Bomb_Count, 0);
  EXPECT_EQ(p.v->Seconds_Label->text(), shown);
  p.wait(1.02);
  EXPECT_EQ(std::stoi(p.v->Seconds_Label->text()), std::stoi(shown) - 1);
}

// A spray let go before its blink began does not blink on at its rest place.
TEST(SchoolBagShoes, ASprayLetGoBeforeItsBlinkBeganStaysHidden) {
  Reset_Globals reset;
  School_Bag p({.java = false, .seed = 1});
  p.Catch();
  p.Lunch();
  p.tap(p.v->Shoes);
  p.wait(1.1);
  ASSERT_EQ(p.step(), 58);
  p.tap(p.v->Spray_Panel);  // down and up between two frames
  EXPECT_EQ(p.step(), 58);
  p.wait(2);
  for (platform::Sprite* frame : p.v->Spray_Frames) {
    EXPECT_FALSE(frame->visible());
    EXPECT_EQ(frame->running_actions(), 0);
  }
}

// The id of the last play of `file` since `from`.
platform::EffectId Last_Play_Of(const std::string& file, std::size_t from) {
  platform::EffectId id = 0;
  for (const Event& e : events({"audio"}, from))
    if (e.name == "effect_play" && e.args.at(0) == file)
      id = static_cast<platform::EffectId>(std::stoul(e.args.at(1)));
  return id;
}

// Each tool's loop starts at the pick (a brush's paused till it first rubs the shoe), stops when
// the tool is let go and starts anew with the next pick; the completion stops it and bursts at the
// shoe a second later.
TEST(SchoolBagShoes, EachToolsLoopGoesWithTheRubbingAndStopsAtTheReleaseOrTheCompletion) {
  Reset_Globals reset;
  School_Bag p({.java = false, .seed = 1});
  struct Tool {
    const char* loop;
    bool paused;
    int ready;
    std::function<platform::Node*()> grip;
    std::function<platform::Vec2()> over_shoe;
  };
  const auto shoe = [&p] { return centre(p.v->Shoe_Zone); };
  const Tool tools[] = {
      {"cleaningSpray.mp3", false, 58, [&p] { return p.v->Spray_Panel; }, [&p] { return p.spray_over_shoe(); }},
      {"towel.mp3", true, 61, [&p] { return p.v->First_Brush; }, shoe},
      {"towel_face_clean.mp3", true, 64, [&p] { return p.v->Brush_Button; }, shoe},
  };
  p.Catch();
  p.Lunch();
  p.tap(p.v->Shoes);
  p.wait(1.1);
  for (const Tool& t : tools) {
    SCOPED_TRACE(t.loop);
    ASSERT_EQ(p.step(), t.ready);
    std::size_t m = mark();
    p.h.down(centre(t.grip()));
    const platform::EffectId first = Last_Play_Of(t.loop, m);
    ASSERT_NE(first, 0u);
    p.rub_at(t.over_shoe(), 3);
    p.h.up(t.over_shoe());
    EXPECT_EQ(p.step(), t.ready);
    const std::vector<std::string> rubbed{"play", "pause", "resume", "resume", "resume", "stop"};
    EXPECT_EQ(calls_on(first, m), t.paused ? rubbed : (std::vector<std::string>{"play", "stop"}));
    p.wait(0.6);

    m = mark();
    p.h.down(centre(t.grip()));
    const platform::EffectId again = Last_Play_Of(t.loop, m);
    EXPECT_NE(again, first);
    EXPECT_EQ(calls_on(again, m), t.paused ? (std::vector<std::string>{"play", "pause"})
                                           : (std::vector<std::string>{"play"}));
    p.rub_at(t.over_shoe(), 245);
    EXPECT_EQ(p.step(), t.ready + 2);
    EXPECT_EQ(calls_on(again, m).back(), "stop");
    p.h.up(t.over_shoe());
    p.wait(1.05);
    ASSERT_NE(p.v->Last_Burst, nullptr);
    expect_at(p.v->Last_Burst->position(), Design_Point(409.2f, 455.2f));
    p.wait(t.ready == 64 ? 2.1 : 0.1);
  }
  EXPECT_EQ(p.step(), 67);
}

// Each item taken again while it goes home stays in the hand, visible; the bag taken while it
// rises answers only once it is up.
TEST(SchoolBagRepick, AnItemTakenOnItsWayHomeStaysInTheHand) {
  Reset_Globals reset;
  School_Bag p({.java = false, .seed = 1});
  const platform::Vec2 away{300, 500};
  // Takes the item at its grip, drags it away, lets go, takes it again 0.2 s later where it is
  // then, and looks 0.6 s later.
  const auto repick = [&p, away](platform::Node* grip, platform::Node* held, int holding) {
    SCOPED_TRACE(held->picture());
    p.drag(grip, away);
    p.h.up(away);
    ASSERT_EQ(p.step(), holding - 1);
    p.wait(0.2);
    const platform::Vec2 there = held->position();
    p.h.down(centre(grip));
    EXPECT_EQ(p.step(), holding);
    p.wait(0.6);
    // The spray's two frames take turns.
    EXPECT_TRUE(held->visible() || (held == p.v->Spray_Frames[0] && p.v->Spray_Frames[1]->visible()));
    expect_at(held->position(), there, 0.5f);
    p.h.up(centre(grip));
    p.wait(0.6);
  };

  // The bag: taken while it rises, it answers only once it is up.
  p.at(0.1);
  p.tap(p.v->School_Bag);
  p.wait(1.85);
  ASSERT_GT(centre(p.v->Catcher_Bag).y, 0);
  p.h.down(centre(p.v->Catcher_Bag));
  EXPECT_EQ(p.step(), 1);
  p.h.up(centre(p.v->Catcher_Bag));
  p.wait(0.3);
  p.h.down(centre(p.v->Catcher_Bag));
  EXPECT_EQ(p.step(), 2);
  p.h.up(centre(p.v->Catcher_Bag));
  p.game.frames(1);
  repick(p.v->Catcher_Bag, p.v->Catcher_Bag, 2);
  // Its catch area stays with it.
  EXPECT_EQ(p.v->Catch_Probe->running_actions(), 0);
  p.wait(40);
  ASSERT_EQ(p.step(), 38);

  p.Lunch();
  ASSERT_EQ(p.step(), 57);
  // (The lunch box has gone into the bag; its re-pick is tested below on a fresh game.)
  p.tap(p.v->Shoes);
  p.wait(1.1);
  repick(p.v->Spray_Panel, p.v->Spray_Frames[0], 59);
  expect_at(p.v->Spray_Frames[1]->position(), p.v->Spray_Frames[0]->position(), 0.5f);
  p.h.down(centre(p.v->Spray_Panel));
  p.rub_at(p.spray_over_shoe(), 245);
  p.h.up(p.spray_over_shoe());
  p.wait(1.2);
  ASSERT_EQ(p.step(), 61);
  repick(p.v->First_Brush, p.v->First_Brush, 62);
  p.h.down(centre(p.v->First_Brush));
  p.rub_at(centre(p.v->Shoe_Zone), 245);
  p.h.up(centre(p.v->Shoe_Zone));
  p.wait(1.2);
  ASSERT_EQ(p.step(), 64);
  repick(p.v->Brush_Button, p.v->Second_Brush, 65);
  // The button the brush stands in for stays hidden while the brush is in the hand.
  p.h.down(centre(p.v->Brush_Button));
  p.wait(0.6);
  EXPECT_FALSE(p.v->Brush_Button->visible());
  p.h.up(centre(p.v->Brush_Button));
}

TEST(SchoolBagRepick, TheLunchBoxTakenOnItsWayHomeStaysInTheHand) {
  Reset_Globals reset;
  School_Bag p({.java = false, .seed = 2});
  p.Catch();
  p.tap(p.v->Lunch_Box);
  p.wait(1.1);
  const platform::Vec2 bread = centre(p.v->Sandwich.Stack_Zone);
  for (platform::Sprite* filling : {p.v->Sandwich.Butter, p.v->Sandwich.Cucumber_Slice, p.v->Sandwich.Salad_Slice,
                                    p.v->Sandwich.Tomato_Slice, p.v->Sandwich.Bread_Top}) {
    p.drag(filling, bread);
    p.h.up(bread);
    p.wait(1.2);
  }
  p.wait(2);
  ASSERT_EQ(p.step(), 54);
  const platform::Vec2 away{450, 600};
  p.drag(p.v->Lunch_Box, away);
  p.h.up(away);
  EXPECT_EQ(p.step(), 54);
  p.wait(0.2);
  const platform::Vec2 there = p.v->Lunch_Box->position();
  p.h.down(centre(p.v->Lunch_Box));
  EXPECT_EQ(p.step(), 55);
  p.wait(0.6);
  expect_at(p.v->Lunch_Box->position(), there, 0.5f);
  EXPECT_TRUE(p.v->Lunch_Box->visible());
}

}  // namespace
