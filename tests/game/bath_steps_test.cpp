// The bathroom's steps where they can go wrong: a tube still held when the stickers come, a
// sticker caught on its way back, touches before any sticker was picked, a spray let go before
// it blinked, tools and toys taken again on their way home; and the edges of the cracks, the
// stickers, the rubbing tasks, the pour and the end.
#include <gtest/gtest.h>

#include "bath_player.h"
#include "game/app/globals.h"
#include "platform/audio.h"

using namespace game_test;
using namespace bath_test;
using garden_test::expect_heard;
using garden_test::Heard;
using garden_test::times_of;
using platform::Engine;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

namespace {

// Mends both cracks without the move that finds them mended.
void Mend_Both(Bath& p) {
  for (int k = 0; k < 2; ++k) {
    const Vec2 over = Bath::tube_over(p.b->Crack_Rings[k]);
    p.drag(p.b->Tube_Button, over);
    p.h.up(over);
    p.wait(3.1);
  }
}

// ---- the faults mended ----

TEST(BathFaults, ATubeStillHeldWhenTheStickersComeGoesHome) {
  Bath p;
  Mend_Both(p);
  // The finger takes the tube again; its first move finds both cracks mended.
  p.drag(p.b->Tube_Button, {300, 600});
  ASSERT_EQ(p.step(), 1);
  const auto m = p.mark();
  p.wait(3.2);  // GenVar_3 comes with the tube in the finger
  EXPECT_EQ(p.step(), 3);
  // GenVar_3 was armed by the drag's first move, a frame before the mark.
  expect_heard(p.heard_since(m), {{3.1 - 1.0 / 60, "general_tools_back_to_place.mp3"}});
  p.wait(0.5);
  EXPECT_FALSE(p.b->Tube->visible());
  expect_at(p.b->Tube->position(), {87.599342f, 656.225281f});
  // The finger, still down, moves the tube no more, and its release takes nothing home.
  const auto later = p.mark();
  p.h.move({320, 620});
  p.h.up({320, 620});
  expect_at(p.b->Tube->position(), {87.599342f, 656.225281f});
  EXPECT_TRUE(p.heard_since(later).empty());
  EXPECT_EQ(p.b->Crack_Flags[0], 5);
  EXPECT_EQ(p.b->Crack_Flags[1], 5);
}

struct At_Stickers : Bath {
  At_Stickers() {
    Play_To(Stage::cracks);
    tap(b->Sticker_Button);
    wait(1.1);
  }
  Node* copy() const { return b->child_by_tag(b->Sticker_Tag); }
};

TEST(BathFaults, AStickerOnItsWayBackCannotBeCaughtAndPlaced) {
  At_Stickers p;
  p.drag(p.b->Panel_Stickers[0], {500, 700});  // off the tub
  p.h.up({500, 700});
  Node* copy = p.copy();
  ASSERT_NE(copy, nullptr);
  p.wait(0.2);
  // A new touch over the tub, while the copy flies back.
  const auto m = p.mark();
  const Vec2 zone = centre(p.b->Sticker_Zone);
  p.down_and_move(zone, {zone + Vec2{5, 0}});
  p.h.up(zone + Vec2{5, 0});
  p.wait(0.5);
  EXPECT_FALSE(copy->visible());
  expect_at(copy->position(), p.b->Panel_Stickers[0]->position());
  EXPECT_TRUE(p.heard_since(m).empty());  // no praise
  // Home, the sticker can be taken again.
  p.Place_Sticker(1);
  EXPECT_NE(p.copy(), copy);
  EXPECT_EQ(p.copy()->opacity(), 250);
}

TEST(BathFaults, TouchesBeforeTheFirstStickerPickHoldNoSticker) {
  // Each move and release asks whether a sticker is held; before the first pick the answer must
  // come without reading a flag (the sanitizer build checks the index).
  Bath p;
  p.drag(p.b->Tube_Button, Bath::tube_over(p.b->Crack_Rings[1]));
  p.h.up({300, 300});
  p.down_and_move({400, 800}, {{410, 800}, {420, 810}});
  p.h.up({420, 810});
  EXPECT_EQ(p.b->Selected_Sticker, 0);
  EXPECT_EQ(p.b->Sticker_Tag, 0);
}

struct At_Spray : Bath {
  At_Spray() { Play_To(Stage::mopped); }
};

TEST(BathFaults, ASprayLetGoBeforeItsBlinkBeganNeverBlinks) {
  At_Spray p;
  ASSERT_EQ(p.step(), 30);
  p.tap(p.b->Spray_Button);  // down and up in one frame, before the 0.01 s start
  EXPECT_EQ(p.step(), 30);
  for (int tenth = 0; tenth < 30; ++tenth) {
    p.wait(0.1);
    for (Sprite* frame : p.b->Spray_Frames) ASSERT_FALSE(frame->visible()) << tenth;
  }
}

// Each tool let go and taken again within its half second home stays in the hand where the
// finger takes it; the pipe's panel stays hidden under the held pipe.
TEST(BathFaults, AToolTakenAgainOnItsWayHomeStaysInTheHand) {
  struct Row {
    const char* tool;
    std::function<void(Bath&)> reach;
    std::function<Node*(Bath_View*)> grip, held;
    bool blinks = false;  // shown in turn with another frame
  } rows[] = {
      {"tube", [](Bath&) {}, [](Bath_View* b) { return b->Tube_Button; }, [](Bath_View* b) { return b->Tube; }},
      {"broom", [](Bath& p) { p.Play_To(Stage::toys); }, [](Bath_View* b) { return b->Broom_Button; },
       [](Bath_View* b) { return b->Broom; }},
      {"mop", [](Bath& p) { p.Play_To(Stage::showered); }, [](Bath_View* b) { return b->Mop; },
       [](Bath_View* b) { return b->Mop; }},
      {"spray", [](Bath& p) { p.Play_To(Stage::mopped); }, [](Bath_View* b) { return b->Spray_Button; },
       [](Bath_View* b) { return b->Spray_Frames[1]; }, true},
      {"sponge", [](Bath& p) { p.Play_To(Stage::sprayed); }, [](Bath_View* b) { return b->Sponge_Button; },
       [](Bath_View* b) { return b->Sponge; }},
      {"bottle",
       [](Bath& p) {
         p.Play_To(Stage::sponged);
         p.tap(p.b->Tub_Shadows[0]);
         p.wait(2.1);
       },
       [](Bath_View* b) { return b->Soap_Bottle; }, [](Bath_View* b) { return b->Soap_Bottle; }},
      {"tub sponge", [](Bath& p) { p.Play_To(Stage::soaped); }, [](Bath_View* b) { return b->Tub_Sponge; },
       [](Bath_View* b) { return b->Tub_Sponge; }},
      {"pipe", [](Bath& p) { p.Play_To(Stage::scrubbed); }, [](Bath_View* b) { return b->Pipe_Parts.Panel; },
       [](Bath_View* b) { return b->Pipe_Parts.Loose_Pipe; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tool);
    Bath p;
    r.reach(p);
    Node* grip = r.grip(p.b);
    const Vec2 at = centre(grip);
    const Vec2 away = at + Vec2{60, 40};
    p.drag(grip, away);
    p.h.up(away);
    p.wait(0.25);
    // The grip's box answers where it stands, also while the panel is hidden.
    p.down_and_move(at, {at + Vec2{10, 10}});
    const Vec2 hand = at + Vec2{10, 10};
    p.wait(1);
    Node* held = r.held(p.b);
    if (!r.blinks) {
      EXPECT_TRUE(held->visible());
    }
    expect_at(held->position(), hand);
    if (held == p.b->Pipe_Parts.Loose_Pipe) {
      EXPECT_FALSE(p.b->Pipe_Parts.Panel->visible());
    }
    p.h.up(hand);
  }
}

TEST(BathFaults, AToyTakenAgainOnItsWayHomeDoesNotPulseInTheHand) {
  Bath p;
  p.Play_To(Stage::stickers);
  Sprite* toy = p.b->Toys[0];
  p.drag(toy, {500, 500});
  p.h.up({500, 500});
  p.wait(0.25);
  p.down_and_move(centre(toy), {{520, 520}});
  const float scale = toy->scale();
  for (int i = 0; i < 10; ++i) {
    p.wait(0.1);
    EXPECT_EQ(toy->scale(), scale) << i;
  }
  expect_at(toy->position(), {520, 520});
}

// ---- the edges of the steps ----

TEST(BathCracks, TheMendedCracksAreFoundOnTheNextMoveOfALaterTouch) {
  Bath p;
  Mend_Both(p);
  p.wait(5);
  EXPECT_EQ(p.step(), 0);
  EXPECT_FALSE(p.b->Done_Ticks[0]->visible());
  p.down_and_move({600, 900}, {{602, 900}});
  p.h.up({602, 900});
  const double found = p.now();
  p.at(found + 2.95);
  EXPECT_FALSE(p.b->Done_Ticks[0]->visible());
  p.at(found + 3.02);
  EXPECT_TRUE(p.b->Done_Ticks[0]->visible());
  EXPECT_EQ(p.step(), 0);
  p.at(found + 3.12);
  EXPECT_EQ(p.step(), 3);
  // The hint blinks at the sticker button, not dragging the tube.
  p.at(found + 3.3);
  expect_at(p.b->Hint_Hand->position(), {139.19928f, 479.549347f});
  EXPECT_TRUE(p.b->Sticker_Button->bounding_box().contains(p.b->Hint_Hand->position()));
}

TEST(BathCracks, ATubeLetGoOffTheCracksGoesHomeAndNoHintShowsBetweenTheCracks) {
  Bath p;
  // The tube taken before the first hint: the hint finds it held and shows nothing.
  p.at(0.5);
  p.drag(p.b->Tube_Button, {400, 600});
  p.at(1.5);
  EXPECT_FALSE(p.b->Hint_Hand->visible());
  EXPECT_EQ(p.step(), 1);
  const auto m = p.mark();
  p.h.up({400, 600});
  EXPECT_EQ(p.step(), 0);
  p.wait(0.55);
  EXPECT_FALSE(p.b->Tube->visible());
  expect_heard(p.heard_since(m), {{0, "general_tools_back_to_place.mp3"}});
  // The first crack: the patch fades in, the burst at 2 s, the tube home and the step ready at 3 s.
  const auto hit = p.mark();
  p.drag(p.b->Tube_Button, Bath::tube_over(p.b->Crack_Rings[0]));
  EXPECT_EQ(p.step(), 2);
  EXPECT_FALSE(p.b->Crack_Rings[0]->visible());
  p.h.up({0, 0});
  p.wait(3.1);
  EXPECT_EQ(p.step(), 0);
  EXPECT_EQ(p.b->Crack_Patches[0]->opacity(), 255);
  EXPECT_FALSE(p.b->Tube->visible());
  expect_heard(p.heard_since(hit), {{0, "button_touch123.mp3"},
                                    {0.02, "open_the_popup.mp3"},
                                    {0.52, "cream_squeez.mp3"},
                                    {2.02, "particles_sound.mp3"},
                                    {2.27, "praise"}});
  EXPECT_FALSE(p.b->Hint_Hand->visible());
}

TEST(BathStickers, ACopyDroppedOffTheTubFliesBackAndTheSameStickerGoesOnAgainAndAgain) {
  At_Stickers p;
  // A tap without a move: the copy goes back at once.
  const auto m = p.mark();
  p.tap(p.b->Panel_Stickers[1]);
  Node* first = p.copy();
  p.wait(0.55);
  EXPECT_FALSE(first->visible());
  expect_heard(p.heard_since(m), {{0, "button_touch123.mp3"}, {0, "general_tools_back_to_place.mp3"}});
  for (int i = 0; i < 3; ++i) p.Place_Sticker(2);
  int placed = 0;
  for (const auto& child : p.b->children())
    if (child->picture() == "use_sticker_02.png" && child->visible() && child->opacity() == 250) ++placed;
  EXPECT_EQ(placed, 3);
  EXPECT_EQ(p.b->Sticker_Tag, 4);
  // Done with the copies on the tub: they stay when the panel leaves.
  p.tap(p.b->Done_Button);
  EXPECT_EQ(p.step(), 20);
  p.wait(1.7);
  EXPECT_EQ(p.step(), 21);
  EXPECT_GT(p.b->Sticker_Panel->bounding_box().min_x(), 768);
  EXPECT_EQ(p.copy()->opacity(), 250);
}

TEST(BathStickers, ATouchBetweenTwoPanelStickersPicksOneAtMost) {
  At_Stickers p;
  for (int n = 0; n < 4; ++n) {
    const Vec2 upper = p.b->Panel_Stickers[n]->position(), lower = p.b->Panel_Stickers[n + 1]->position();
    for (float f : {0.4f, 0.5f, 0.6f}) {
      SCOPED_TRACE(testing::Message() << "stickers " << n + 1 << " and " << n + 2 << " at " << f);
      const int before = p.b->Sticker_Tag;
      p.game.tap(upper + (lower - upper) * f);
      EXPECT_LE(p.b->Sticker_Tag - before, 1);
      p.wait(0.6);  // a copy taken goes back to its sticker
    }
  }
}

TEST(BathRubbing, ALetGoToolKeepsItsBarAndATakenAgainOneStartsANewPausedLoop) {
  Bath p;
  p.Play_To(Stage::toys);
  const Vec2 over = Bath::from_above(p.b->Floor_Dirt->position());
  p.take(p.b->Broom_Button);
  p.rub_at(over, 100);
  const float bar = p.b->Broom_Bar->percentage();
  EXPECT_NEAR(bar, 100 * 0.408163265306122, 1e-3);
  const platform::EffectId first = p.b->Sweep_Sound_Id;
  const auto m = p.mark();
  p.h.up(over);
  EXPECT_EQ(p.step(), 23);
  EXPECT_EQ(calls_on(first, m.records), (std::vector<std::string>{"stop"}));
  p.wait(0.6);
  const auto again = p.mark();
  p.take(p.b->Broom_Button);
  const platform::EffectId second = p.b->Sweep_Sound_Id;
  EXPECT_NE(second, first);
  EXPECT_EQ(calls_on(second, again.records), (std::vector<std::string>{"play", "pause"}));
  p.rub_at(over, 1);
  EXPECT_EQ(calls_on(second, again.records), (std::vector<std::string>{"play", "pause", "resume"}));
  EXPECT_NEAR(p.b->Broom_Bar->percentage(), bar + 0.408163265306122f, 1e-3);
  // The 245th hit fills the bar with the dirt at 10; the dirt vanishes with no burst of its own.
  p.rub_at(over, 144);
  EXPECT_EQ(p.step(), 25);
  EXPECT_EQ(p.b->Floor_Dirt->opacity(), 0);
  EXPECT_EQ(p.b->Broom_Bar->percentage(), 99);
  EXPECT_EQ(calls_on(second, again.records).back(), "stop");
}

TEST(BathRubbing, TheBroomPuffsDustEverySecondWhileHeldAlsoWhenStill) {
  Bath p;
  p.Play_To(Stage::toys);
  p.take(p.b->Broom_Button);
  const Vec2 at = p.b->Broom->position();
  p.wait(3.05);
  const auto puffs = p.h.find("broomDust15.plist");
  ASSERT_EQ(puffs.size(), 3u);
  expect_at(puffs.back()->position(), at + Vec2{-70, -300});
  EXPECT_EQ(puffs.back()->z(), 2);
  p.h.up(at);
  p.wait(3);
  EXPECT_EQ(p.h.find("broomDust15.plist").size(), 3u);
}

TEST(BathRubbing, TheSprayBlinksFromThePickAndItsLeftoverSpotsBurstOnTheSpongesFirstMove) {
  Bath p;
  p.Play_To(Stage::mopped);
  p.take(p.b->Spray_Button);
  p.wait(0.25);
  EXPECT_TRUE(p.b->Spray_Frames[0]->visible());
  EXPECT_FALSE(p.b->Spray_Frames[1]->visible());
  p.wait(0.5);
  EXPECT_FALSE(p.b->Spray_Frames[0]->visible());
  EXPECT_TRUE(p.b->Spray_Frames[1]->visible());
  const int hits[3] = {82, 82, 81};
  for (int i = 0; i < 3; ++i) p.rub_at(Bath::spray_over(p.b->Wall_Spots[i]->position()), hits[i]);
  EXPECT_EQ(p.step(), 32);
  // The third spot was a hit short: its ring still turns until the next move bursts it.
  EXPECT_TRUE(p.b->Spray_Rings[2]->visible());
  const std::size_t bursts = garden_test::bursts(p.h).size();
  const auto m = p.mark();
  p.h.move({400, 500});
  EXPECT_EQ(garden_test::bursts(p.h).size(), bursts + 3);
  EXPECT_FALSE(p.b->Spray_Rings[2]->visible());
  p.h.up({400, 500});
  p.wait(0.1);
  EXPECT_EQ(times_of("praise", m.records, m.clock).size(), 1u);
  for (Sprite* liquid : p.b->Wall_Liquids) EXPECT_EQ(liquid->opacity(), 255);
}

TEST(BathTub, ThePourCannotBeUndoneAndTheSoapSpreadsFromTheLeft) {
  Bath p;
  p.Play_To(Stage::sponged);
  p.tap(p.b->Tub_Shadows[0]);
  EXPECT_EQ(p.step(), 37);
  p.tap(p.b->Tub_Shadows[0]);  // the open popup takes no second tap
  EXPECT_EQ(p.step(), 37);
  p.wait(2.1);
  const auto m = p.mark();
  p.drag(p.b->Soap_Bottle, centre(p.b->Tub_Dirt));
  EXPECT_EQ(p.step(), 39);
  const double contact = p.now();
  p.h.up({100, 100});
  EXPECT_EQ(p.step(), 39);
  p.at(contact + 0.45);
  EXPECT_EQ(p.b->Soap_Layer->percentage(), 0);
  p.at(contact + 1.2);
  EXPECT_GT(p.b->Soap_Layer->percentage(), 0);
  EXPECT_LT(p.b->Soap_Layer->percentage(), 100);
  p.at(contact + 2.2);
  EXPECT_EQ(p.b->Soap_Layer->percentage(), 100);
  p.at(contact + 3.55);
  expect_at(p.b->Soap_Bottle->position(), {307.199219f, 90});
  EXPECT_EQ(p.b->Soap_Bottle->rotation(), 115);
  // The cream sound at 0.5 s and 1.7 s.
  const auto creams = times_of("cream_squeez.mp3", m.records, p.start + contact);
  ASSERT_EQ(creams.size(), 2u);
  EXPECT_NEAR(creams[0], 0.5, 1.0 / 60);
  EXPECT_NEAR(creams[1], 1.7, 1.0 / 60);
}

TEST(BathEnd, ThePlacedPipeBringsTheNextButtonAndTheCelebrationAndNothingElseAnswers) {
  Bath p;
  p.Play_To(Stage::piped);
  EXPECT_EQ(p.step(), 44);
  EXPECT_EQ(Action_Var, 6);
  const double placed = p.now();
  p.at(placed + 2.95);
  EXPECT_TRUE(p.h.find("View_End.plist").empty());
  EXPECT_LT(p.b->Next_Button->position().x, 0);
  p.at(placed + 3.05);
  EXPECT_EQ(p.h.find("View_End.plist").size(), 1u);
  p.at(placed + 4.05);
  expect_at(p.b->Next_Button->position(), {303.60556f, 959.915344f});
  // Touches on the tools do nothing now.
  const auto m = p.mark();
  for (Node* n : std::initializer_list<Node*>{p.b->Tub_Shadows[0], p.b->Shower.Shower, p.b->Pipe_Parts.Fitted_Pipe})
    p.tap(n);
  EXPECT_EQ(p.step(), 44);
  EXPECT_TRUE(p.heard_since(m).empty());
  Action_Var = 0;
}

}  // namespace
