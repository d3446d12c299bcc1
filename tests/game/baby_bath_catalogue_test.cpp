// The baby bath's picture sizes in the catalogue fit its layout: what waits outside the window is
// wholly outside, what comes in stays inside, the nodes one touch tests stand apart, every hint
// starts on the node its touch needs, and every drop or rub target is met by a finger inside
// the window. The catalogue lists every file the bath names.
#include <gtest/gtest.h>

#include <string>

#include "game_support.h"
#include "layout_support.h"

namespace {

using platform::Vec2;

using namespace game_test;

constexpr float kButtonsX = 85.2f;
constexpr float kRows[4] = {640, 510, 380, 250};
const char* const kButtons[4] = {"toy_button.png", "soap_button.png", "sampoo_button.png", "sponge.png"};
constexpr Vec2 kPanelToys[5] = {{716.4f, 640.9f}, {715.2f, 553.5f}, {714, 467.8f}, {712.8f, 388.5f}, {721.2f, 283.9f}};
constexpr Vec2 kBabyPlace{610.8f, 265};

std::string panel_toy(int k) { return "panel_toy_0" + std::to_string(k + 1) + ".png"; }

// The baby skeleton's box, at per-axis 0.5, from the catalogue's content box.
platform::Box Baby_At(Vec2 at) {
  const platform::SkeletonInfo* s = platform::Engine::get().catalogue().skeleton("Baby.json");
  EXPECT_NE(s, nullptr);
  if (!s) return {at, {0, 0}};
  return {{at.x + s->offset.x * 0.5f, at.y + s->offset.y * 0.5f}, {s->size.width * 0.5f, s->size.height * 0.5f}};
}

TEST(BabyBathCatalogue, EveryFileTheBathNamesIsListed) {
  host::GameRunner game({.java = false});
  const platform::Catalogue& cat = platform::Engine::get().catalogue();
  std::vector<std::string> pictures = {
      "Baby_bath_bg.png", "sunlight.png", "carpet.png", "shower_button.png", "right_img.png", "side_panel51.png",
      "done.png", "panel_water_paip.png", "panel_water_paip_01.png", "panel_water_paip_02.png", "Round.png",
      "Gen_efault.png", "use_Soap.png", "soap_bubble.png", "sampoo_bottle_01.png", "sampoo_bottle_02.png",
      "sampoo_drop.png", "sampoo.png", "use_sponge.png", "sampoo_bubble.png", "progress_bar_back.png",
      "progress_bar_top.png", "Hand_Indicator.png", "Frame.png", "level0.png", "moregame_button0.png", "next0.png"};
  for (const char* b : kButtons) pictures.push_back(b);
  for (int k = 1; k <= 5; ++k) {
    pictures.push_back("tub_shadow" + std::to_string(k) + ".png");
    pictures.push_back(panel_toy(k - 1));
    pictures.push_back("use_toy_0" + std::to_string(k) + ".png");
  }
  for (int k = 1; k <= 10; ++k) pictures.push_back("water_0" + std::to_string(k) + ".png");
  for (const std::string& p : pictures) EXPECT_TRUE(cat.picture(p).has_value()) << p;
  for (const char* f : {"Gen_Par.plist", "BrushBubble.plist", "blueSplash.plist", "View_End.plist"})
    EXPECT_TRUE(cat.particle(f).has_value()) << f;
  for (const char* f : {"laughs2.mp3", "laughs-50.mp3", "laughs-08.mp3", "crying1.mp3", "splash_on_water.mp3",
                        "soap_and_shampoo_rubbing.mp3", "soap_bubbles.mp3", "Flush.mp3", "cream_squeez.mp3",
                        "Effect_water.mp3"})
    EXPECT_TRUE(cat.sound(f).has_value()) << f;
  const platform::SkeletonInfo* baby = cat.skeleton("Baby.json");
  ASSERT_NE(baby, nullptr);
  EXPECT_TRUE(cat.atlas("Baby.atlas"));
  for (const char* a : {"Normal_animation", "Eating_animation", "Happy_animation"})
    EXPECT_TRUE(baby->animations.count(a)) << a;
  // The skeleton's origin lies in its box, so the baby's box stands around the point it is placed at.
  EXPECT_TRUE(Baby_At(kBabyPlace).contains(kBabyPlace));
}

TEST(BabyBathCatalogue, WhatWaitsIsWhollyOutsideTheWindowAndWhatComesInInside) {
  host::GameRunner game({.java = false});
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Wholly_Outside(Box_Of({kButtons[k], {kButtonsX - 500, kRows[k]}}))) << kButtons[k];
    EXPECT_TRUE(Wholly_Inside(Box_Of({kButtons[k], {kButtonsX, kRows[k]}}))) << kButtons[k];
  }
  for (int k = 0; k < 5; ++k) {
    const std::string toy = panel_toy(k);
    EXPECT_TRUE(Wholly_Outside(Box_Of({toy.c_str(), {kPanelToys[k].x + 500, kPanelToys[k].y}}))) << toy;
    EXPECT_TRUE(Wholly_Inside(Box_Of({toy.c_str(), kPanelToys[k]}))) << toy;
  }
  const Placed slides[] = {{"side_panel51.png", {687.6f, 456.9f}, 1.1f},
                           {"done.png", {669.6f, 182.1f}},
                           {"panel_water_paip.png", {650.399048f, 201.014267f}}};
  for (Placed p : slides) {
    EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p);
    p.at.x += 500;
    EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
  }
  EXPECT_TRUE(Wholly_Outside(Box_Of({"progress_bar_back.png", {1218.8f, 603}})));
  EXPECT_TRUE(Wholly_Inside(Box_Of({"progress_bar_back.png", {718.8f, 603}})));
  EXPECT_TRUE(Wholly_Outside(Baby_At({kBabyPlace.x + 500, kBabyPlace.y})));
  EXPECT_TRUE(Wholly_Inside(Baby_At(kBabyPlace)));
  EXPECT_TRUE(Wholly_Inside(Baby_At({379.2f, 379.5f})));
}

TEST(BabyBathCatalogue, NeighboursOfOneTouchStandApart) {
  host::GameRunner game({.java = false});
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(Apart(Box_Of({kButtons[k], {kButtonsX, kRows[k]}}), Box_Of({kButtons[k + 1], {kButtonsX, kRows[k + 1]}})))
        << kButtons[k];
  for (int k = 0; k < 4; ++k) {
    const std::string a = panel_toy(k), b = panel_toy(k + 1);
    EXPECT_TRUE(Apart(Box_Of({a.c_str(), kPanelToys[k]}), Box_Of({b.c_str(), kPanelToys[k + 1]}))) << a;
  }
  const std::string last = panel_toy(4);
  EXPECT_TRUE(Apart(Box_Of({"done.png", {669.6f, 182.1f}}), Box_Of({last.c_str(), kPanelToys[4]})));
  // The frame's buttons are tested before every step; the next button comes in beside more games.
  EXPECT_TRUE(Apart(Box_Of({"moregame_button0.png", {175, 959.915344f}}), Box_Of({"next0.png", {303.60556f, 959.915344f}})));
}

TEST(BabyBathCatalogue, EveryHintStartsOnTheNodeItsTouchNeeds) {
  host::GameRunner game({.java = false});
  const struct {
    Vec2 point;
    Placed node;
  } starts[] = {
      {{716.4f, 185.7f}, {"panel_water_paip.png", {650.399048f, 201.014267f}}},
      {{127.2f, 621.1f}, {"toy_button.png", {kButtonsX, 640}}},
      {{122.4f, 476.8f}, {"soap_button.png", {kButtonsX, 510}}},
      {{734.4f, 684.2f}, {"shower_button.png", {694.79895f, 900.506897f}}},
      {{127.2f, 339.8f}, {"sampoo_button.png", {kButtonsX, 380}}},
      {{121.2f, 217.2f}, {"sponge.png", {kButtonsX, 250}}},
  };
  for (const auto& s : starts) EXPECT_TRUE(Box_Of(s.node).contains(s.point)) << Name(s.node);
  EXPECT_TRUE(Baby_At(kBabyPlace).contains({628.8f, 371.4f}));
}

TEST(BabyBathCatalogue, EveryTargetIsMetWithTheFingerInsideTheWindow) {
  host::GameRunner game({.java = false});
  // The pipe's probe, 80 right of the finger, on the ring over the tub.
  const Vec2 pipe_finger{566.8f, 512.9f};
  EXPECT_TRUE(kWindow.contains(pipe_finger));
  EXPECT_TRUE(Box_Of({"Gen_efault.png", {pipe_finger.x + 80, pipe_finger.y}, {6, 2}})
                  .meets(Box_Of({"Round.png", {646.799011f, 512.901428f}})));
  // The baby and each toy on their drop zones.
  const Vec2 zone{380.4f, 500.3f};
  EXPECT_TRUE(Baby_At(zone).meets(Box_Of({"Gen_efault.png", zone})));
  for (int k = 0; k < 5; ++k) {
    const std::string toy = panel_toy(k);
    EXPECT_TRUE(Box_Of({toy.c_str(), zone}).meets(Box_Of({"Gen_efault.png", zone, 2}))) << toy;
  }
  // The bottle on the head's ring.
  const Vec2 head{381.6f, 758.1f};
  EXPECT_TRUE(kWindow.contains(head));
  EXPECT_TRUE(Box_Of({"sampoo_bottle_01.png", head}).meets(Box_Of({"Round.png", head})));
  // The soap's and the sponge's probes reach every bubble; the baby in the tub lies under them all.
  const platform::Box baby = Baby_At({379.2f, 379.5f});
  // The outermost bubbles: the soap's left, right and top, the shampoo's top and left.
  for (Vec2 b : {Vec2{282, 599.4f}, Vec2{483.6f, 638.2f}, Vec2{373.2f, 755.4f}, Vec2{378, 766.2f}, Vec2{298.8f, 695}}) {
    EXPECT_TRUE(Wholly_Inside(Box_Of({"Gen_efault.png", b, 0.5f}))) << b.x << ", " << b.y;
    EXPECT_TRUE(baby.contains(b)) << b.x << ", " << b.y;
  }
}

}  // namespace
