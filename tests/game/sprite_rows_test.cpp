// Sprites made from table rows, the one way every set-up makes its sprites.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "game/shared/sprite_rows.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

TEST(SpriteRows, EachRowMakesItsSpriteWithItsScaleVisibilityZOpacityAndAnchor) {
  host::GameRunner game({.java = false});  // a tall screen: the two axes scale differently
  platform::Scene* scene = platform::Scene::make();
  Engine::get().replace(scene);
  platform::Layer* layer = platform::Layer::make();
  scene->add_child(layer);
  Sprite* uniform = nullptr;
  Sprite* per_axis = nullptr;
  Sprite* hidden = nullptr;
  const Sprite_Row rows[] = {
      {&uniform, "BG.png", {100, 200}, 0.5f},
      {&per_axis, "BG.png", {300, 400}, 0.6f, true, true, 3, 100},
      {&hidden, "BG.png", {500, 600}, 1, false, false, 7, 255, {1, 0.5f}},
  };
  Make_Sprites(layer, rows, 10);
  ASSERT_EQ(layer->children().size(), 3u);
  EXPECT_EQ(uniform->position(), Design_Point(100, 200));
  EXPECT_EQ(uniform->scale_x(), Design_Scale() * 0.5f);
  EXPECT_EQ(uniform->scale_y(), Design_Scale() * 0.5f);
  EXPECT_EQ(uniform->z(), 10);
  EXPECT_EQ(per_axis->scale_x(), Design_ScaleX() * 0.6f);
  EXPECT_EQ(per_axis->scale_y(), Design_ScaleY() * 0.6f);
  EXPECT_EQ(per_axis->opacity(), 100);
  EXPECT_EQ(per_axis->z(), 13);
  EXPECT_TRUE(per_axis->visible());
  EXPECT_FALSE(hidden->visible());
  EXPECT_EQ(hidden->anchor(), (Vec2{1, 0.5f}));
  EXPECT_EQ(uniform->anchor(), (Vec2{0.5f, 0.5f}));
  // A row without a member still makes its sprite.
  Sprite* loose = Make_Sprite(layer, {nullptr, "BG.png", {1, 2}});
  EXPECT_EQ(layer->children().size(), 4u);
  EXPECT_EQ(loose->position(), Design_Point(1, 2));
}

TEST(SpriteRows, ANumberedSeriesNamesEachPicture) {
  EXPECT_EQ(Series("garbage_0%d.png", 1), "garbage_01.png");
  EXPECT_EQ(Series("mobile_number_0%d.png", 12), "mobile_number_012.png");
}

}  // namespace
