// The thought bubble: one wish at a time over the bubble picture, shown, taken away and passed on;
// a wish of one picture or of several.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "game/shared/thought_bubble.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

// Checks a thought bubble by calling it on a bare scene, advancing the clock and reading back
// which sprites are visible. Two fixtures, one with a single picture per wish and one with
// several, put a layer in a new scene and let Make fill it with the bubble picture and the wishes.
// Tests then use Show_Wish, Take_Away and Pass and compare the result with shown(), whose first
// entry is the bubble picture and whose others follow Wishes in order. Wish i of this first
// fixture is therefore at entry i + 1.
struct Bubble_Play {
  host::GameRunner game{host::RunOptions{.java = false}};
  platform::Layer* layer = platform::Layer::make();
  Thought_Bubble bubble;
  const char* const wishes[3] = {"radio.png", "mobile.png", "headphone_panel.png"};
  Bubble_Play() {
    platform::Scene* scene = platform::Scene::make();
    Engine::get().replace(scene);
    scene->add_child(layer);
    bubble.Make(layer, {.bubble_at = {500, 900}, .wish_at = {510, 910}, .wish_scale = 0.7f, .z = 4}, wishes);
  }
  std::vector<bool> shown() const {
    std::vector<bool> out{bubble.Picture->visible()};
    for (auto* w : bubble.Wishes) out.push_back(w->visible());
    return out;
  }
};

TEST(ThoughtBubble, TheBubbleAndItsWishesAreMadeHiddenInOrder) {
  Bubble_Play p;
  ASSERT_EQ(p.bubble.Wishes.size(), 3u);
  // The bubble picture has to come before the wishes among the children, because the wishes go
  // over it.
  EXPECT_EQ(p.layer->children().front().get(), p.bubble.Picture);
  EXPECT_EQ(p.bubble.Picture->picture(), "thinking_popup.png");
  EXPECT_EQ(p.bubble.Wishes[1]->picture(), "mobile.png");
  EXPECT_EQ(p.bubble.Wishes[1]->position(), Design_Point(510, 910));
  EXPECT_EQ(p.bubble.Wishes[1]->scale(), Design_Scale() * 0.7f);
  EXPECT_EQ(p.bubble.Picture->z(), 4);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
}

TEST(ThoughtBubble, AWishShowsAfterItsWaitAndIsTakenAwayAtOnce) {
  Bubble_Play p;
  p.bubble.Show_Wish(1, 2);
  // Samples at 1.9 s and 2.1 s bracket the 2 s wait, so a show that comes too early fails as well
  // as one that comes too late.
  p.game.seconds(1.9);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
  p.game.seconds(0.2);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, true, false}));
  // No frame runs between this call and the check: the wish and the bubble must both be hidden by
  // the time it returns.
  p.bubble.Take_Away(1);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
}

TEST(ThoughtBubble, PassingOnHidesTheWishAndShowsTheNextWithTheBubbleLater) {
  Bubble_Play p;
  p.bubble.Show_Wish(0, 0);
  p.game.frames(2);
  // Both waits count from this call. The samples fall at 0.9 s (old wish still up), 1.1 s (all
  // hidden) and 3.1 s (wish 2 up); if the second wait began after the first, nothing would show
  // until 4 s.
  p.bubble.Pass(0, 2, 1, 3);
  p.game.seconds(0.9);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, true, false, false}));
  p.game.seconds(0.2);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
  p.game.seconds(2);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, false, true}));
}

// Wishes of several pictures, each picture at its own place and scale, on a tall design space
// where uniform and per-axis scales differ.
struct Request_Bubble {
  host::GameRunner game{host::RunOptions{.java = false}};
  platform::Layer* layer = platform::Layer::make();
  Thought_Bubble bubble;
  // These are wish numbers, not indices into Wishes, which holds one sprite per row of pictures.
  // The radio is wish 2, but its sprite is Wishes[4] and its entry in shown() is 5.
  static constexpr int kFruit = 0, kShake = 1, kRadio = 2;
  // Row order fixes sprite order. The closing true on the shake rows is per_axis, which selects
  // Design_ScaleY() over Design_Scale() for the height.
  const Wish_Picture pictures[5] = {
      {kFruit, "fruit_use_03.png", {522, 790.5f}, 0.9f},
      {kShake, "corflik_milk_backside1.png", {513.6f, 791}, 0.5f, true},
      {kShake, "corflik_milk_backside2.png", {502, 775.8f}, 0.5f, true},
      {kShake, "corflik_milk_backside3.png", {513.6f, 791}, 0.5f, true},
      {kRadio, "redio.png", {513.6f, 786}, 0.35f},
  };
  Request_Bubble() {
    // Has to precede Make, so that the sprites are laid out in the same design space in which the
    // tests work out their expected values.
    Engine::get().set_design_resolution({768, 1366});
    platform::Scene* scene = platform::Scene::make();
    Engine::get().replace(scene);
    scene->add_child(layer);
    bubble.Make(layer, {.bubble_at = {514.8f, 777}}, pictures);
  }
  std::vector<bool> shown() const {
    std::vector<bool> out{bubble.Picture->visible()};
    for (auto* w : bubble.Wishes) out.push_back(w->visible());
    return out;
  }
};

TEST(ThoughtBubble, EachPictureOfAWishStandsAtItsOwnPlaceAndScale) {
  Request_Bubble p;
  ASSERT_EQ(p.bubble.Wishes.size(), 5u);
  EXPECT_EQ(p.bubble.Picture->position(), Design_Point(514.8f, 777));
  EXPECT_EQ(p.bubble.Picture->scale_y(), Design_Scale());
  for (std::size_t i = 0; i < 5; ++i) {
    const Wish_Picture& row = p.pictures[i];
    const platform::Sprite* s = p.bubble.Wishes[i];
    EXPECT_EQ(s->picture(), row.picture);
    EXPECT_EQ(s->position(), Design_Point(row.at.x, row.at.y)) << i;
    // For example, the fruit expects Design_Scale() * 0.9 and a shake picture Design_ScaleY() *
    // 0.5.
    EXPECT_EQ(s->scale_y(), (row.per_axis ? Design_ScaleY() : Design_Scale()) * row.scale) << i;
  }
  EXPECT_EQ(p.shown(), (std::vector<bool>(6, false)));
}

TEST(ThoughtBubble, AWishOfSeveralPicturesShowsHidesAndPassesOnAsOne) {
  Request_Bubble p;
  p.bubble.Show_Wish(Request_Bubble::kShake);  // at once
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, true, true, true, false}));
  p.bubble.Take_Away(Request_Bubble::kShake);
  EXPECT_EQ(p.shown(), (std::vector<bool>(6, false)));
  p.bubble.Show_Wish(Request_Bubble::kShake, 1);
  p.game.seconds(1.1);
  // The 1 s sample lies between the hide at 0.5 s and the show at 2 s, where even the bubble must
  // be gone.
  p.bubble.Pass(Request_Bubble::kShake, Request_Bubble::kRadio, 0.5f, 2);
  p.game.seconds(1);
  EXPECT_EQ(p.shown(), (std::vector<bool>(6, false)));
  p.game.seconds(1);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, false, false, false, true}));
}

TEST(ThoughtBubble, AWishWithNoPictureIsLoggedAndShowsOnlyTheBubble) {
  Request_Bubble p;
  const std::size_t from = mark();
  // No row carries wish 7. The bubble still appears, and the mark taken before the call limits the
  // count to the one log entry it causes.
  p.bubble.Show_Wish(7);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_EQ(events({"log"}, from).size(), 1u);
}

}  // namespace
