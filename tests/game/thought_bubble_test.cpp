// The thought bubble: one wish at a time over the bubble picture, shown, taken away and passed on.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "game/shared/thought_bubble.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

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
  p.game.seconds(1.9);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
  p.game.seconds(0.2);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, true, false}));
  p.bubble.Take_Away(1);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
}

TEST(ThoughtBubble, PassingOnHidesTheWishAndShowsTheNextWithTheBubbleLater) {
  Bubble_Play p;
  p.bubble.Show_Wish(0, 0);
  p.game.frames(2);
  p.bubble.Pass(0, 2, 1, 3);
  p.game.seconds(0.9);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, true, false, false}));
  p.game.seconds(0.2);
  EXPECT_EQ(p.shown(), (std::vector<bool>{false, false, false, false}));
  p.game.seconds(2);
  EXPECT_EQ(p.shown(), (std::vector<bool>{true, false, false, true}));
}

}  // namespace
