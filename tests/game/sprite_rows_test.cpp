// Sprites made from table rows, the one way every set-up makes its sprites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/globals.h"
#include "game/shared/sprite_rows.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

// Builds small tables of rows, hands them to the Make_ functions with a layer, and reads the nodes
// back through the pointers the rows fill in. Expected positions and scales go through the same
// Design_ helpers, so the checks follow the screen instead of fixed pixels. The first test and the
// fixture each put a fresh scene in the engine and hang a layer on it before anything is made. The
// child count is asserted before the tests for single sprites and mixed rows follow their
// pointers, which start null.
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
  // The last argument is a base z added to each row's own: the first row gives no z and lands at
  // 10, the second gives 3 and lands at 13.
  Make_Sprites(layer, rows, 10);
  ASSERT_EQ(layer->children().size(), 3u);
  EXPECT_EQ(uniform->position(), Design_Point(100, 200));
  // Without the per-axis flag both axes take the one uniform design scale. The comparison is
  // exact, so the expected value repeats the multiplication in float.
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
  // The first row names no anchor, so this pins the default at the picture's centre.
  EXPECT_EQ(uniform->anchor(), (Vec2{0.5f, 0.5f}));
  // A row without a member still makes its sprite.
  Sprite* loose = Make_Sprite(layer, {nullptr, "BG.png", {1, 2}});
  EXPECT_EQ(layer->children().size(), 4u);
  EXPECT_EQ(loose->position(), Design_Point(1, 2));
}

TEST(SpriteRows, ANumberedSeriesNamesEachPicture) {
  EXPECT_EQ(Series("garbage_0%d.png", 1), "garbage_01.png");
  // The 0 in the format is a literal character and not padding, so 12 gives 012 and not 12.
  EXPECT_EQ(Series("mobile_number_0%d.png", 12), "mobile_number_012.png");
}

// A tall design space, so that a uniform scale, a per-axis one and none at all all differ.
struct Rows_Fixture : ::testing::Test {
  // Members are initialised in the order they are declared, so the runner is up before the layer
  // below is made. Keep it first.
  host::GameRunner game{host::RunOptions{.java = false}};
  platform::Layer* layer = platform::Layer::make();
  Rows_Fixture() {
    Engine::get().set_design_resolution({768, 1366});
    platform::Scene* scene = platform::Scene::make();
    Engine::get().replace(scene);
    scene->add_child(layer);
  }
};

TEST_F(Rows_Fixture, ASeriesNumbersItsPicturesFromItsFirstAndPlacesEachMember) {
  // If the two scales were equal, the scale checks further down could not tell a per-axis row from
  // a uniform one.
  ASSERT_NE(Design_ScaleY(), Design_Scale());
  // The length of each array sets how many pictures its row makes: 10, 3 and 3.
  Sprite* frames[10] = {};
  Sprite* screws[3] = {};
  Sprite* items[3] = {};
  const Vec2 item_places[3] = {{138, 1200}, {396, 1200}, {670, 1200}};
  const Series_Row rows[] = {
      {frames, "water_0%d.png", {384, 512}, 1, true, false, 49},
      {screws, "screw_%d.png", {385.2f, 640.9f}, 1, false, true, 20, 255, {0.5f, 0.5f}, 1, 1},
      {std::span(items), "bag_pack_use_0%d.png", {}, 1, true, true, 10, 255, {0.5f, 0.5f}, 8, 0, item_places},
  };
  Make_Series(layer, rows);
  std::vector<std::string> made;
  for (auto members : {std::span<Sprite*>(frames), std::span<Sprite*>(screws), std::span<Sprite*>(items)})
    for (Sprite* m : members) made.push_back(m->picture());
  // Numbers run on from the row's first one, which is 1 when left out. The last row starts at 8,
  // so its three pictures are 08, 09 and 010, the last growing a digit just as water_010 does.
  EXPECT_EQ(made, (std::vector<std::string>{
                      "water_01.png", "water_02.png", "water_03.png", "water_04.png", "water_05.png", "water_06.png",
                      "water_07.png", "water_08.png", "water_09.png", "water_010.png", "screw_1.png", "screw_2.png",
                      "screw_3.png", "bag_pack_use_08.png", "bag_pack_use_09.png", "bag_pack_use_010.png"}));
  EXPECT_EQ(layer->children().size(), 16u);
  for (Sprite* f : frames) {
    EXPECT_FALSE(f->visible());
    EXPECT_EQ(f->position(), Design_Point(384, 512));
    EXPECT_EQ(f->scale_y(), Design_ScaleY());
    EXPECT_EQ(f->z(), 49);
  }
  // Only the first screw frame is shown; the row's own `shown` no longer counts.
  EXPECT_EQ((std::vector<bool>{screws[0]->visible(), screws[1]->visible(), screws[2]->visible()}),
            (std::vector<bool>{true, false, false}));
  EXPECT_EQ(screws[2]->scale_y(), Design_Scale());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->position(), DP(item_places[i])) << i;
}

TEST_F(Rows_Fixture, ASeriesWithTooFewPlacesSaysSoAndPutsTheRestAtTheRowsPlace) {
  Sprite* items[3] = {};
  const Vec2 places[2] = {{10, 20}, {30, 40}};
  // Marked before the call, so that the log count below takes in nothing from the set-up.
  const std::size_t from = mark();
  Make_Series(layer, {.members = items, .format = "toy_0%d.png", .at = {500, 600}, .places = places});
  // Places go by index: member 1 takes the second place, and member 2, past the end of the two,
  // falls back to the row's `at`.
  EXPECT_EQ(items[1]->position(), Design_Point(30, 40));
  EXPECT_EQ(items[2]->position(), Design_Point(500, 600));
  const auto logs = events({"log"}, from);
  // One message covers the whole row. The assert also guards the index into the logs below.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].args.back().find("toy_0%d.png has 2 places for 3 pictures"), std::string::npos);
}

TEST_F(Rows_Fixture, ProbesParticlesSkeletonsLabelsAndLayersAreMadeFromTheirRows) {
  Sprite* probe = nullptr;
  const Probe_Row probes[] = {{&probe, {3509.3f, 553.2f}, {6, 2}, 10}};
  platform::Particles* notes = nullptr;
  platform::Particles* honey = nullptr;
  const Particle_Row particles[] = {
      {&notes, "music_node_white.plist", {553.2f, 109.1f}, 2, false, false},
      {&honey, "broomDust15.plist", {373.2f, 384}, 1, true, true, 5000},
  };
  platform::Skeleton* mom = nullptr;
  platform::Skeleton* still = nullptr;
  // The second row passes a null animation, a negative x scale and zero opacity, the edge values
  // checked below.
  const Skeleton_Row skeletons[] = {
      {&mom, "Mom.json", "Mom.atlas", {1210.4f, 113.6f}, {0.5f, 0.5f}, 0.2f, "Normal_animation"},
      {&still, "Mom.json", "Mom.atlas", {388, 65}, {-1, 0.6f}, 1, nullptr, false, 3, 0},
  };
  platform::Label* count = nullptr;
  platform::Label* minutes = nullptr;
  const Label_Row labels[] = {
      {&count, "10", "fonts/arial.ttf", 30, {1238, 636.4f}, {}, true, 0, {0, 0, 0}},
      {&minutes, "00", "fonts/arial.ttf", 25, {430, 972.6f}, Vec2{1, 1.5f}, false, 12, {143, 31, 31},
       platform::HAlign::centre, platform::VAlign::centre, {600, 100}},
  };
  platform::Layer* popup = nullptr;
  const Layer_Row layers[] = {{&popup, 0, 10}};
  Make_Probes(layer, probes);
  Make_Particles(layer, particles);
  Make_Skeletons(layer, skeletons);
  Make_Labels(layer, labels);
  Make_Layers(layer, layers);
  // One probe, two particles, two skeletons, two labels and one layer make 8.
  ASSERT_EQ(layer->children().size(), 8u);

  // The row names no picture and no visibility: a probe gets this fixed picture and starts hidden.
  EXPECT_EQ(probe->picture(), "Gen_efault.png");
  EXPECT_FALSE(probe->visible());
  EXPECT_EQ(probe->position(), Design_Point(3509.3f, 553.2f));
  EXPECT_EQ(probe->scale_x(), Design_ScaleX() * 6);
  EXPECT_EQ(probe->scale_y(), Design_ScaleY() * 2);
  EXPECT_EQ(probe->z(), 10);

  EXPECT_EQ(notes->picture(), "music_node_white.plist");
  EXPECT_FALSE(notes->visible());
  // The flag after the scale picks the axes as it does for sprites: false here gives the uniform
  // scale times 2, while the next row's true gives the per-axis one.
  EXPECT_EQ(notes->scale_y(), Design_Scale() * 2);
  EXPECT_EQ(honey->scale_y(), Design_ScaleY());
  EXPECT_TRUE(honey->visible());
  EXPECT_EQ(honey->z(), 5000);

  EXPECT_EQ(mom->atlas(), "Mom.atlas");
  // The skeleton's data takes the uniform design scale, and the node's own per-axis scale is set
  // apart from it, so a change to one must leave the other as it is.
  EXPECT_EQ(mom->data_scale(), Design_Scale());
  EXPECT_EQ(mom->position(), Design_Point(1210.4f, 113.6f));
  EXPECT_EQ(mom->scale_x(), Design_ScaleX() * 0.5f);
  EXPECT_EQ(mom->scale_y(), Design_ScaleY() * 0.5f);
  EXPECT_EQ(mom->time_scale(), 0.2f);
  // Stops the test here if no animation was started, since the next lines read through this
  // pointer.
  ASSERT_NE(mom->track(0), nullptr);
  EXPECT_EQ(mom->track(0)->animation, "Normal_animation");
  EXPECT_TRUE(mom->track(0)->loop);
  // A null animation name leaves the track empty; the skeleton is still made and placed.
  EXPECT_EQ(still->track(0), nullptr);
  // The sign survives the scaling, so a row can mirror a skeleton with a negative x.
  EXPECT_EQ(still->scale_x(), -Design_ScaleX());
  EXPECT_FALSE(still->visible());
  EXPECT_EQ(still->opacity(), 0);
  EXPECT_EQ(still->z(), 3);

  EXPECT_EQ(count->text(), "10");
  EXPECT_EQ(count->font(), "fonts/arial.ttf");
  EXPECT_EQ(count->font_size(), 30);
  EXPECT_EQ(count->scale_x(), 1);  // no scale given: the label's own
  EXPECT_EQ(count->scale_y(), 1);
  EXPECT_EQ(count->color(), (platform::Color3{0, 0, 0}));
  // With no size or alignment in the row, the label keeps an empty size and left alignment.
  EXPECT_EQ(count->dimensions(), (platform::Size{}));
  EXPECT_EQ(count->h_align(), platform::HAlign::left);
  EXPECT_EQ(minutes->scale_y(), Design_ScaleY() * 1.5f);
  EXPECT_EQ(minutes->position(), Design_Point(430, 972.6f));
  EXPECT_FALSE(minutes->visible());
  EXPECT_EQ(minutes->color(), (platform::Color3{143, 31, 31}));
  EXPECT_EQ(minutes->v_align(), platform::VAlign::centre);
  // The size is passed on as written, 600 by 100, without the design scale that the position and
  // the node's scale go through.
  EXPECT_EQ(minutes->dimensions(), (platform::Size{600, 100}));
  EXPECT_EQ(minutes->z(), 12);

  // The row's 0 is used as a real scale and not taken as "none given", so the layer starts shrunk
  // to nothing.
  EXPECT_EQ(popup->scale(), 0);
  EXPECT_EQ(popup->z(), 10);
  EXPECT_EQ(popup->parent(), layer);
}

}  // namespace
