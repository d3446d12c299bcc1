// The teeth activity's steps where they can go wrong: the intro that no touch can shorten, the
// plucker after the last dot, things taken again on their way home, the rubbing counters and
// bars, the stains' finish and the end.
#include <gtest/gtest.h>

#include <functional>

#include "teeth_player.h"

using namespace game_test;
using namespace teeth_test;
using garden_test::heard;
using garden_test::times_of;
using platform::Engine;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

namespace {

TEST(TeethIntro, NineSecondsOfClockThatNoStepCanShorten) {
  Teeth p;
  Teeth_View* t = p.t;
  EXPECT_EQ(p.step(), 5000);
  p.at(8.5);
  p.tap(t->Brush_Germ_Zone);  // before the step is ready: nothing
  EXPECT_EQ(p.step(), 5000);
  EXPECT_FALSE(t->Hint_Hand->visible());
  EXPECT_TRUE(t->Clock_Layer->visible());
  EXPECT_GT(t->Clock_Layer->scale(), 1.1f);
  p.at(9.05);
  EXPECT_EQ(p.step(), 0);
  EXPECT_FALSE(t->Clock_Layer->visible());
  EXPECT_FALSE(t->Hint_Hand->visible());
  p.at(9.2);
  EXPECT_TRUE(t->Hint_Hand->visible());
  const std::vector<double> ticks = times_of("timer_clock_tick_loop12.mp3", p.from, p.start);
  ASSERT_EQ(ticks.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(ticks[k], k + 1, 1.5 / 60);
  const std::vector<double> years = times_of("Years.mp3", p.from, p.start);
  ASSERT_EQ(years.size(), 1u);
  EXPECT_NEAR(years[0], 5, 1.5 / 60);
  const std::vector<double> done = times_of("particles_sparkle12.mp3", p.from, p.start);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NEAR(done[0], 9, 1.5 / 60);
}

TEST(TeethIntro, TheHomeButtonStillOpensTheExitPopup) {
  Teeth p;
  p.at(2);
  p.tap(p.t->Home_Button);
  EXPECT_NE(p.h.find_one("YEs5.png"), nullptr);
  EXPECT_EQ(p.step(), 5000);
}

// The fourth pluck does not take the plucker up again: it stays away once the brush comes.
TEST(TeethPlucker, TheLastDotLeavesThePluckerAway) {
  for (const bool move_at_once : {false, true}) {
    SCOPED_TRACE(move_at_once ? "the next move at once" : "the next move after 3 s");
    Teeth p;
    p.Play_To(Stage::germs);
    Teeth_View* t = p.t;
    for (int k : {0, 1, 2}) {
      p.Pluck(k);
      p.wait(2.8);
    }
    p.Pluck(3);
    EXPECT_EQ(p.step(), 61);
    if (!move_at_once) {
      p.wait(3);
      EXPECT_EQ(p.step(), 61);
      // The plucker at home answers no touch.
      p.take(t->Plucker);
      p.lift(centre(t->Plucker));
      EXPECT_EQ(p.step(), 61);
    }
    p.nudge();
    EXPECT_EQ(p.step(), 62);
    std::vector<int> seen;
    for (int f = 0; f < 6 * 60; ++f) {
      p.game.frames(1);
      if (seen.empty() || seen.back() != p.step()) seen.push_back(p.step());
    }
    EXPECT_EQ(seen, (std::vector<int>{62, 63}));
    EXPECT_GT(t->Plucker->bounding_box().min_x(), 768);
  }
}

// The move that plucks the fourth dot ends there; the next move, at any step, finds all four.
TEST(TeethPlucker, TheMoveThatPlucksTheLastDotDoesNotCompleteThePhase) {
  Teeth p;
  p.Play_To(Stage::germs);
  Teeth_View* t = p.t;
  for (int k : {3, 2, 1}) {
    p.Pluck(k);
    p.wait(2.8);
  }
  p.drag(t->Plucker, Teeth::plucker_over(t->Dot_Rings[0]->position()), false);
  EXPECT_EQ(p.step(), 61);
  for (int flag : t->Dot_Flags) EXPECT_EQ(flag, 1);
  p.game.frames(1);
  p.h.move({500, 500});  // the same finger, at the busy value
  EXPECT_EQ(p.step(), 62);
  for (int flag : t->Dot_Flags) EXPECT_EQ(flag, 2);
  p.lift({500, 500});
  p.wait(5.2);
  for (int flag : t->Dot_Flags) EXPECT_EQ(flag, 5);
}

// The re-pick rule for every item that goes home: taken again on its way, it stays in the hand,
// visible, with what goes with it, and what it stood in for stays hidden.
TEST(TeethRepick, AnItemTakenAgainOnItsWayHomeStaysInTheHand) {
  struct Case {
    const char* what;
    Stage stage;
    std::function<void(Teeth&)> before;  // from the stage to the item's ready value
    int ready;
    std::function<Node*(Teeth_View*)> grip, held;
    std::function<std::vector<Node*>(Teeth_View*)> hidden, followers;
    Vec2 let_go;
  };
  const auto none = [](Teeth_View*) { return std::vector<Node*>{}; };
  const auto nothing = [](Teeth&) {};
  const Case cases[] = {
      {"spray bottle", Stage::intro, [](Teeth& p) { p.tap(p.t->Brush_Germ_Zone); p.wait(1.1); }, 2,
       [](Teeth_View* t) { return t->Spray_Panel; }, [](Teeth_View* t) { return t->Spray_Bottle; },
       [](Teeth_View* t) { return std::vector<Node*>{t->Spray_Panel}; }, none, {387.6f, 200}},
      {"bubble", Stage::sprayed, [](Teeth& p) { p.tap(p.t->Tube); p.wait(2.1); }, 19,
       [](Teeth_View* t) { return t->Bubbles[0]; }, [](Teeth_View* t) { return t->Bubbles[0]; }, none, none,
       {198, 600}},
      {"bare brush", Stage::bowl, nothing, 37, [](Teeth_View* t) { return t->Cup_Brush; },
       [](Teeth_View* t) { return t->Bare_Brush; }, [](Teeth_View* t) { return std::vector<Node*>{t->Cup_Brush}; },
       none, {654, 520}},
      {"tube", Stage::bowl,
       [](Teeth& p) {
         p.drag(p.t->Cup_Brush, centre(p.t->Brush_Drop_Zone));
         p.wait(1.1);
       },
       40, [](Teeth_View* t) { return t->Tube; }, [](Teeth_View* t) { return t->Tube; }, none, none, {598.8f, 200}},
      {"brush", Stage::bowl,
       [](Teeth& p) {
         p.drag(p.t->Cup_Brush, centre(p.t->Brush_Drop_Zone));
         p.wait(1.1);
         p.drag(p.t->Tube, centre(p.t->Tube_Drop_Zone));
         p.wait(3.1);
       },
       43, [](Teeth_View* t) { return t->Paste_Brush; }, [](Teeth_View* t) { return t->Paste_Brush; }, none,
       [](Teeth_View* t) { return std::vector<Node*>{t->Brush_Bubbles}; }, {339.6f, 650}},
      {"towel", Stage::brushed, nothing, 46, [](Teeth_View* t) { return t->Towel; },
       [](Teeth_View* t) { return t->Towel; }, none, none, {700, 200}},
      {"glass", Stage::foam, nothing, 49, [](Teeth_View* t) { return t->Rest_Glass[0]; },
       [](Teeth_View* t) { return t->Carried_Glass; },
       [](Teeth_View* t) { return std::vector<Node*>{t->Rest_Glass[0], t->Rest_Glass[1]}; }, none, {80.4f, 320}},
      {"plucker", Stage::germs, nothing, 59, [](Teeth_View* t) { return t->Plucker; },
       [](Teeth_View* t) { return t->Plucker; }, none, none, {700, 460}},
      {"brush in the mouth", Stage::plucked, nothing, 63, [](Teeth_View* t) { return t->Paste_Brush; },
       [](Teeth_View* t) { return t->Paste_Brush; }, none,
       [](Teeth_View* t) { return std::vector<Node*>{t->Brush_Bubbles}; }, {531.6f, 580}},
      {"second glass", Stage::stains, nothing, 66, [](Teeth_View* t) { return t->Rest_Glass[0]; },
       [](Teeth_View* t) { return t->Carried_Glass; },
       [](Teeth_View* t) { return std::vector<Node*>{t->Rest_Glass[0], t->Rest_Glass[1]}; }, none, {80.4f, 320}},
      {"last towel", Stage::rinsed, nothing, 69, [](Teeth_View* t) { return t->Towel; },
       [](Teeth_View* t) { return t->Towel; }, none, none, {700, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Teeth p;
    p.Play_To(c.stage);
    c.before(p);
    Teeth_View* t = p.t;
    ASSERT_EQ(p.step(), c.ready);
    Node* grip = c.grip(t);
    Node* held = c.held(t);
    p.take(grip);
    p.game.frames(1);
    p.h.move(c.let_go);
    p.lift(c.let_go);
    ASSERT_EQ(p.step(), c.ready);
    p.wait(0.2);
    // Taken again where it is now: the grip's box, or the held item's own on its way.
    p.take(grip);
    p.game.frames(1);
    ASSERT_EQ(p.step(), c.ready + 1);
    const Vec2 taken_at = held->position();
    std::vector<Vec2> followers_at;
    for (Node* f : c.followers(t)) followers_at.push_back(f->position());
    p.wait(0.6);
    EXPECT_TRUE(held->visible());
    expect_at(held->position(), taken_at);
    for (Node* n : c.hidden(t)) EXPECT_FALSE(n->visible()) << n->picture();
    const std::vector<Node*> followers = c.followers(t);
    for (std::size_t i = 0; i < followers.size(); ++i) {
      EXPECT_TRUE(followers[i]->visible());
      expect_at(followers[i]->position(), followers_at[i]);
    }
    // The next move takes it on from the finger, at a place where it meets nothing.
    p.h.move({600, 300});
    p.game.frames(1);
    expect_at(held->position(), {600, 300});
    EXPECT_EQ(p.step(), c.ready + 1);
    p.lift({600, 300});
  }
}

// A drag let go without a move goes home all the same.
TEST(TeethRelease, TheBottleLetGoWithoutAMoveGoesHomeAndThePanelComesBack) {
  Teeth p;
  p.Play_To(Stage::intro);
  Teeth_View* t = p.t;
  p.tap(t->Brush_Germ_Zone);
  p.wait(1.1);
  p.take(t->Spray_Panel);
  EXPECT_EQ(p.step(), 3);
  EXPECT_FALSE(t->Spray_Panel->visible());
  EXPECT_TRUE(t->Spray_Bottle->visible());
  p.lift(centre(t->Spray_Panel));
  EXPECT_EQ(p.step(), 2);
  p.wait(0.6);
  EXPECT_TRUE(t->Spray_Panel->visible());
  EXPECT_FALSE(t->Spray_Bottle->visible());
}

TEST(TeethRubbing, TheLastOfTwoHundredAndFortyFiveBrushingMovesCompletesIt) {
  Teeth p;
  p.Play_To(Stage::bowl);
  Teeth_View* t = p.t;
  p.drag(t->Cup_Brush, centre(t->Brush_Drop_Zone));
  p.wait(1.1);
  p.drag(t->Tube, centre(t->Tube_Drop_Zone));
  p.wait(3.1);
  p.take(t->Paste_Brush);
  // The brush over the mouth with its probe beside it counts nothing.
  p.rub_at({250, 400}, 20);
  EXPECT_TRUE(t->Paste_Brush->bounding_box().meets(t->Mouth_Zone->bounding_box()));
  EXPECT_EQ(t->Big_Foam->opacity(), 0);
  EXPECT_EQ(t->Brushing_Bar->percentage(), 0);
  const Vec2 at = Teeth::brush_over(centre(t->Mouth_Zone));
  p.rub_at(at, 244);
  EXPECT_EQ(p.step(), 44);
  EXPECT_EQ(t->Big_Foam->opacity(), 244);
  p.rub_at(at, 1);
  EXPECT_EQ(p.step(), 45);
  EXPECT_EQ(t->Brushing_Bar->percentage(), 99);
  EXPECT_EQ(t->Big_Foam->opacity(), 255);
  p.lift(at);
}

// The stain bar fills with one stain burst and the other at 11; the next move bursts both, with
// one praise for the two (a praise scheduled again within 0.01 s is one clip).
TEST(TeethStains, TheMoveAfterTheBarFillsBurstsBothStainsWithOnePraise) {
  Teeth p;
  p.Play_To(Stage::plucked);
  Teeth_View* t = p.t;
  const Vec2 upper = Teeth::brush_over(t->Stain_Zones[0]->position());
  const Vec2 lower = Teeth::brush_over(t->Stain_Zones[1]->position());
  p.take(t->Paste_Brush);
  p.rub_at(upper, 122);
  EXPECT_EQ(t->Stains[0]->opacity(), 11);
  const std::size_t bursts_before = garden_test::bursts(p.h).size();
  p.rub_at(upper, 1);  // 11 falls to 9 and finishes in the same move
  EXPECT_EQ(garden_test::bursts(p.h).size(), bursts_before + 1);
  EXPECT_FALSE(t->Stain_Pointers[0]->visible());
  p.rub_at(lower, 122);
  EXPECT_EQ(p.step(), 65);
  EXPECT_EQ(t->Stain_Bar->percentage(), 99);
  p.lift(lower);
  p.wait(1);
  const std::size_t from = mark();
  const std::size_t bursts_at_end = garden_test::bursts(p.h).size();
  p.nudge();
  const auto made = garden_test::bursts(p.h);
  ASSERT_EQ(made.size(), bursts_at_end + 2);
  expect_at(made[made.size() - 2]->position(), {388.8f, 752.7f});
  expect_at(made.back()->position(), {379.2f, 256.9f});
  p.wait(0.5);
  int praise = 0;
  for (const std::string& f : effects_played(from)) praise += is_praise(f);
  EXPECT_EQ(praise, 1);
}

TEST(TeethEnd, AfterTheLastWipingOnlyTheFrameButtonsAct) {
  Teeth p;
  p.Play_To(Stage::wiped_again);
  Teeth_View* t = p.t;
  EXPECT_EQ(p.step(), 71);
  p.wait(2.1);
  expect_at(t->Next_Button->position(), {303.60556f, 959.915344f});
  for (Node* n : std::initializer_list<Node*>{t->Towel, t->Rest_Glass[0], t->Paste_Brush, t->Tube}) {
    p.take(n);
    p.game.frames(1);
    p.h.move({400, 500});
    p.lift({400, 500});
    EXPECT_EQ(p.step(), 71);
  }
}

}  // namespace
