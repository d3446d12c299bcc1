// The baby bath's steps one by one: the baby that answers only once it has slid in, things taken
// again on their way home, the toys' two endings, the bubbles and their bars, the rubbing sounds,
// the shampoo's pour, and taps that come at the wrong step.
#include <gtest/gtest.h>

#include "baby_bath_player.h"
#include "game/app/globals.h"
#include "platform/audio.h"

using namespace game_test;
using namespace baby_bath_test;
using garden_test::times_of;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

namespace {

constexpr Vec2 kBabyPlace{610.8f, 265};

// ---- the baby's slide ----

TEST(BabyBathBaby, AnswersItsTapOnlyOnceItsSlideIsOver) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.at(1.1);
  const Vec2 to = p.pipe_over_ring();
  p.drag(b->Pipe_Parts.Panel, to);
  p.up(to);
  ASSERT_EQ(p.step(), 2);
  // 4.7 s after the pipe the baby is still sliding in: a finger on it inside the window takes nothing.
  p.wait(4.7);
  const platform::Box sliding = b->Baby->bounding_box();
  const Vec2 on_it{sliding.min_x() + 40, sliding.min_y() + 100};
  ASSERT_TRUE(sliding.contains(on_it) && on_it.x < 768);
  const std::size_t before = mark();
  p.h.down(on_it);
  p.move({300, 300});
  EXPECT_EQ(p.step(), 2);
  EXPECT_EQ(count_of(effects_played(before), "button_touch123.mp3"), 0);
  p.up({300, 300});
  p.wait(0.6);
  expect_at(b->Baby->position(), kBabyPlace);
  // Once in place it is taken.
  p.take(b->Baby);
  EXPECT_EQ(p.step(), 3);
  p.up(centre(b->Baby));
}

// ---- the re-pick rule ----

struct Repick_Case {
  const char* what;
  Stage ready;
  Node* (*grip)(Baby_Bath_View*);
  Node* (*held)(Baby_Bath_View*);
  bool foam;           // the foam trail goes with it
  Vec2 away;           // where the finger lets go, away from every target
  int ready_value, holding;
};

const Repick_Case kRepicks[] = {
    {"pipe", Stage::start, [](Baby_Bath_View* b) -> Node* { return b->Pipe_Parts.Panel; },
     [](Baby_Bath_View* b) -> Node* { return b->Pipe_Parts.Loose_Pipe; }, false, {400, 150}, 0, 1},
    {"baby", Stage::piped, [](Baby_Bath_View* b) -> Node* { return b->Baby; },
     [](Baby_Bath_View* b) -> Node* { return b->Baby; }, false, {600, 600}, 2, 3},
    {"soap", Stage::toys, [](Baby_Bath_View* b) -> Node* { return b->Soap_Button; },
     [](Baby_Bath_View* b) -> Node* { return b->Soap; }, true, {600, 250}, 8, 9},
    {"shampoo bottle", Stage::showered, [](Baby_Bath_View* b) -> Node* { return b->Shampoo_Button; },
     [](Baby_Bath_View* b) -> Node* { return b->Shampoo_Bottle; }, false, {600, 250}, 13, 14},
    {"sponge", Stage::shampooed, [](Baby_Bath_View* b) -> Node* { return b->Sponge_Button; },
     [](Baby_Bath_View* b) -> Node* { return b->Sponge; }, true, {600, 250}, 16, 17},
};

TEST(BabyBathRepick, AnItemTakenAgainOnItsWayHomeStaysInTheHandWithItsFoam) {
  for (const Repick_Case& c : kRepicks) {
    SCOPED_TRACE(c.what);
    Baby_Bath p;
    Baby_Bath_View* b = p.b;
    p.Play_To(c.ready);
    if (p.now() < 1.1) p.at(1.1);
    ASSERT_EQ(p.step(), c.ready_value);
    Node* held = c.held(b);
    p.drag(c.grip(b), c.away);
    p.up(c.away);
    ASSERT_EQ(p.step(), c.ready_value);
    p.wait(0.2);  // on its way home
    const Vec2 stopped = held->position();
    p.take(c.grip(b));
    EXPECT_EQ(p.step(), c.holding);
    p.wait(0.6);  // past the end of the way home
    EXPECT_TRUE(held->visible());
    expect_at(held->position(), stopped);
    if (c.foam) {
      EXPECT_TRUE(b->Foam_Trail->visible());
      expect_at(b->Foam_Trail->position(), stopped);
    }
    if (held == b->Pipe_Parts.Loose_Pipe) {
      EXPECT_FALSE(b->Pipe_Parts.Panel->visible());
    }
    p.move({500, 200});
    expect_at(held->position(), {500, 200});
    p.up({500, 200});
  }
}

// ---- the toys ----

TEST(BabyBathToys, DoneBeforeEveryToyFloatsClosesTheTaskWithTheRestOnThePanel) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.Play_To(Stage::baby_in);
  const std::size_t opened = mark();
  p.tap(b->Toy_Button);
  EXPECT_EQ(count_of(effects_played(opened), "general_tools_back_to_place.mp3"), 1);
  p.wait(1.2);
  // No hint while the toys are placed.
  EXPECT_FALSE(b->Hint_Hand->visible());
  const Vec2 zone = centre(b->Toy_Drop_Zone);
  p.drag(b->Panel_Toys[1], zone);
  p.up(zone);
  p.wait(1.1);
  const double done_at = p.now();
  const std::size_t before = mark();
  p.tap(b->Done_Button);
  EXPECT_EQ(p.step(), 7);
  p.wait(1.2);
  EXPECT_EQ(p.step(), 8);
  for (int f : b->Toy_Flags) EXPECT_EQ(f, 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(b->Floating_Toys[k]->visible(), k == 1) << k;
  for (int k : {0, 2, 3, 4}) EXPECT_GT(b->Panel_Toys[k]->bounding_box().min_x(), 768) << k;
  EXPECT_EQ(times_of("laughs2.mp3", before, p.start).size(), 1u);
  EXPECT_EQ(count_of(effects_played(before), "tool_aayu.mp3"), 1);
  EXPECT_TRUE(b->Tool_Ticks[0]->visible());
  (void)done_at;
}

TEST(BabyBathToys, TheFifthToyClosesTheTaskWithoutALaughAndCloseLandingsShareOnePraise) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.Play_To(Stage::baby_in);
  p.tap(b->Toy_Button);
  p.wait(1.2);
  const Vec2 zone = centre(b->Toy_Drop_Zone);
  // A toy let go outside the zone flies back to its place on the panel.
  const Vec2 panel_place = b->Panel_Toys[0]->position();
  p.drag(b->Panel_Toys[0], {600, 150});
  p.up({600, 150});
  p.wait(0.6);
  expect_at(b->Panel_Toys[0]->position(), panel_place);
  EXPECT_EQ(b->Toy_Flags[0], 0);
  const std::size_t before = mark();
  for (int k = 0; k < 5; ++k) {
    p.drag(b->Panel_Toys[k], zone);
    p.up(zone);
  }
  // The five landings lie within half a second of each other's praise: one praise.
  EXPECT_EQ(p.step(), 7);
  p.wait(3.2);
  EXPECT_EQ(p.step(), 8);
  const std::vector<std::string> heard = effects_played(before);
  int praises = 0;
  for (const std::string& f : heard) praises += is_praise(f);
  EXPECT_EQ(praises, 1);
  EXPECT_EQ(count_of(heard, "laughs2.mp3"), 0);
  EXPECT_EQ(count_of(heard, "tool_aayu.mp3"), 0);
  EXPECT_EQ(count_of(heard, "splash_on_water.mp3"), 5);
  for (Sprite* toy : b->Floating_Toys) EXPECT_TRUE(toy->visible());
  EXPECT_TRUE(b->Tool_Ticks[0]->visible());
}

// ---- the bubbles ----

TEST(BabyBathSoap, TwentyFourBubblesFillTheBarAndTheShowerRinsesAllTwentySeven) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.Play_To(Stage::toys);
  const std::size_t before = mark();
  p.take(b->Soap_Button);
  const platform::EffectId id = b->Soap_Sound_Id;
  p.rub_over(b->Soap_Bubbles, 0, 23);
  // Back over a revealed bubble: nothing more.
  p.move(b->Soap_Bubbles[0]->position());
  EXPECT_EQ(p.step(), 9);
  EXPECT_NEAR(b->Soap_Bar->percentage(), 96.6, 0.01);
  // A release keeps the bubbles and the fill; the next soap's sound waits for a new bubble.
  p.up(b->Soap_Bubbles[0]->position());
  EXPECT_EQ(calls_on(id, before).back(), "stop");
  p.wait(0.6);
  EXPECT_FALSE(b->Soap->visible());
  EXPECT_FALSE(b->Foam_Trail->visible());
  const std::size_t again = mark();
  p.take(b->Soap_Button);
  const platform::EffectId second = b->Soap_Sound_Id;
  p.move(b->Soap_Bubbles[5]->position());
  EXPECT_EQ(calls_on(second, again), (std::vector<std::string>{"play", "pause"}));
  p.move(b->Soap_Bubbles[23]->position());
  EXPECT_EQ(calls_on(second, again), (std::vector<std::string>{"play", "pause", "resume", "stop"}));
  EXPECT_EQ(p.step(), 10);
  EXPECT_EQ(b->Soap_Bar->percentage(), 99);
  for (Sprite* s : b->Soap_Bubbles) EXPECT_EQ(s->scale(), 1);
  p.up(b->Soap_Bubbles[23]->position());
  EXPECT_EQ(p.step(), 10);
  p.wait(3.2);
  ASSERT_EQ(p.step(), 11);
  // The completion test runs on every move; set to 99, it stays done.
  p.h.down({600, 150});
  p.move({601, 150});
  p.up({601, 150});
  EXPECT_EQ(p.step(), 11);
  p.tap(b->Shower.Shower);
  EXPECT_EQ(p.step(), 12);
  p.wait(1.1);
  for (Sprite* s : b->Soap_Bubbles) EXPECT_EQ(s->scale(), 0);
  p.wait(2.6);
  EXPECT_EQ(p.step(), 13);
  EXPECT_TRUE(b->Head_Ring->visible());
}

TEST(BabyBathSoap, TheFirstContactResumesTheLoopOnceInTheScenesLife) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.Play_To(Stage::toys);
  const std::size_t before = mark();
  p.take(b->Soap_Button);
  const platform::EffectId id = b->Soap_Sound_Id;
  EXPECT_EQ(calls_on(id, before), (std::vector<std::string>{"play", "pause"}));
  EXPECT_EQ(b->Soap_Probe->running_actions(), 0);
  p.move(b->Soap_Bubbles[0]->position());
  // The contact and the reveal each resume the loop.
  EXPECT_EQ(calls_on(id, before), (std::vector<std::string>{"play", "pause", "resume", "resume"}));
  EXPECT_EQ(b->Soap_Probe->running_actions(), 1);
  p.move(b->Soap_Bubbles[0]->position() + Vec2{1, 0});
  EXPECT_EQ(calls_on(id, before).size(), 4u);
  p.up(b->Soap_Bubbles[0]->position());
}

TEST(BabyBathShampoo, TheBottlePoursTwiceAndTheSpongeRevealsTenOfTwelve) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.Play_To(Stage::showered);
  // The bottle let go short of the head goes home and hides.
  p.drag(b->Shampoo_Button, {600, 250});
  p.up({600, 250});
  EXPECT_EQ(p.step(), 13);
  p.wait(0.6);
  EXPECT_FALSE(b->Shampoo_Bottle->visible());
  const Vec2 head = centre(b->Head_Ring);
  p.drag(b->Shampoo_Button, head);
  const double dropped = p.now();
  const std::size_t before = mark();
  EXPECT_EQ(p.step(), 15);
  p.up(head);
  p.wait(4.2);
  const std::vector<double> cream = times_of("cream_squeez.mp3", before, p.start);
  ASSERT_EQ(cream.size(), 2u);
  EXPECT_NEAR(cream[0] - dropped, 1.5, 1.5 / 60);
  EXPECT_NEAR(cream[1] - cream[0], 1, 1.5 / 60);
  EXPECT_EQ(b->Shampoo_Foam->scale(), 1);
  EXPECT_FALSE(b->Shampoo_Bottle->visible());
  EXPECT_EQ(p.step(), 16);
  // The sponge: nine bubbles leave the bar at 90; a release sends it to its second home.
  p.take(b->Sponge_Button);
  p.rub_over(b->Shampoo_Bubbles, 0, 9);
  EXPECT_EQ(b->Sponge_Bar->percentage(), 90);
  p.up(b->Shampoo_Bubbles[8]->position());
  p.wait(0.6);
  expect_at(b->Sponge->position(), {86.4f, 248.8f});
  expect_at(b->Foam_Trail->position(), {86.4f, 248.8f});
  p.take(b->Sponge_Button);
  p.rub_over(b->Shampoo_Bubbles, 9, 1);
  EXPECT_EQ(p.step(), 18);
  for (Sprite* s : b->Shampoo_Bubbles) EXPECT_EQ(s->scale(), 1);
  p.up(b->Shampoo_Bubbles[9]->position());
  p.wait(3.2);
  EXPECT_EQ(p.step(), 19);
  const std::size_t rinse = mark();
  p.tap(b->Shower.Shower);
  EXPECT_EQ(p.step(), 20);
  EXPECT_EQ(Action_Var, 7);
  p.wait(4.6);
  for (Sprite* s : b->Shampoo_Bubbles) EXPECT_EQ(s->scale(), 0);
  expect_at(b->Next_Button->position(), {303.6f, 959.9f}, 0.1f);
  EXPECT_EQ(count_of(effects_played(rinse), "laughs-08.mp3"), 1);
  EXPECT_EQ(count_of(effects_played(rinse), "cheer.mp3"), 1);
  // After the end no tool answers.
  for (Node* n : std::initializer_list<Node*>{b->Shower.Shower, b->Soap_Button, b->Shampoo_Button, b->Sponge_Button,
                                               b->Toy_Button})
    p.tap(n);
  EXPECT_EQ(p.step(), 20);
  Action_Var = 0;
}

// ---- taps at the wrong step ----

TEST(BabyBathSteps, ToolsAnswerOnlyAtTheirOwnStep) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  p.Play_To(Stage::toys);
  ASSERT_EQ(p.step(), 8);
  for (Node* n : std::initializer_list<Node*>{b->Shower.Shower, b->Shampoo_Button, b->Sponge_Button, b->Toy_Button}) {
    SCOPED_TRACE(n->picture());
    const std::size_t before = mark();
    p.tap(n);
    EXPECT_EQ(p.step(), 8);
    EXPECT_TRUE(effects_played(before).empty());
  }
}

}  // namespace
