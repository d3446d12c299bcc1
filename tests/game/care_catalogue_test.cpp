// The newborn-care picture sizes in the catalogue fit its layout: what waits outside the window is
// wholly outside, the nodes one touch tests stand apart, every hint starts on the node its touch
// needs, and every drop or rub target is met by a finger inside the window.
#include <gtest/gtest.h>

#include <string>

#include "layout_support.h"
#include "platform/engine.h"

namespace {

using platform::Box;
using platform::Engine;
using platform::Vec2;

using namespace game_test;
Box Around(Vec2 c, const char* picture) { return Box_Of({picture, c}); }

constexpr float kPan = 768;    // view B comes 768 left
constexpr float kSlide = 500;  // tool column, panels and feet tools move 500 in

// ---- where things wait at the start ----
TEST(CareCatalogue, WhatWaitsOutsideTheWindowIsWhollyOutside) {
  const Placed waiting[] = {
      {"powder_button.png", {-428.000656f, 692.281616f}},
      {"daiper_button.png", {-428.000656f, 552.281616f}},
      {"tissue_paper.png", {-428.000656f, 412.281616f}},
      {"oil_button.png", {-428.000656f, 272.281616f}},
      {"plan_button.png", {-428.000656f, 512}},
      {"care_panel.png", {1170.799011f, 493.070465f}, {1.2f, 1.1f}},
      {"panel_daiper_01.png", {1199.598999f, 634.591492f}},
      {"panel_daiper_05.png", {1199.598999f, 320.000122f}},
      {"done.png", {1111.999023f, 256.000153f}},
      {"01_Plane.png", {-74.400658f, 767.09845f}},
      {"02_Plane.png", {-95.200603f, 858.084412f}},
      {"03_Plane.png", {-128.400623f, -135.577175f}},
      {"shocks_left_side1.png", {1093.199188f, 128.901627f}},
      {"shocks_left_side2.png", {1215.599152f, 127.098778f}},
      {"oil_hand1.png", {1375.199036f, 270.422668f}},
      {"oil_hand1.png", {1107.199036f, 270.422668f}},
      {"baby_body_massage_body.png", {1152, 512}},
      {"feet_massage_panel.png", {384, -445.013866f}},
      {"tissue_box_panel.png", {189.599274f, -451.323681f}, {0.95f, 0.95f}},
      {"oil_bottle_panel.png", {391.199188f, -454.027946f}, {0.95f, 0.95f}},
      {"panel_feather.png", {585.59906f, -454.929333f}, {0.95f, 0.95f}},
  };
  for (const Placed& p : waiting) EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
}

// ---- nodes that one touch tests stand apart ----
TEST(CareCatalogue, NeighboursThatOneTouchTestsStandApart) {
  const std::vector<std::vector<Placed>> groups = {
      // The tool column, in.
      {{"powder_button.png", {71.999344f, 692.281616f}},
       {"daiper_button.png", {71.999344f, 552.281616f}},
       {"tissue_paper.png", {71.999344f, 412.281616f}},
       {"oil_button.png", {71.999344f, 272.281616f}}},
      // The diaper designs and the done button on the panel, in: the designs 77 to 80 apart.
      {{"panel_daiper_01.png", {1199.598999f - kSlide, 634.591492f}},
       {"panel_daiper_02.png", {1199.598999f - kSlide, 554.366211f}},
       {"panel_daiper_03.png", {1199.598999f - kSlide, 477.74646f}},
       {"panel_daiper_04.png", {1199.598999f - kSlide, 397.521179f}},
       {"panel_daiper_05.png", {1199.598999f - kSlide, 320.000122f}},
       {"done.png", {1111.999023f - kSlide, 256.000153f}}},
      // The socks after the pan.
      {{"shocks_left_side1.png", {1093.199188f - kPan, 128.901627f}},
       {"shocks_left_side2.png", {1215.599152f - kPan, 127.098778f}}},
      // The feet tools, risen.
      {{"tissue_box_panel.png", {189.599274f, -451.323681f + kSlide}, {0.95f, 0.95f}},
       {"oil_bottle_panel.png", {391.199188f, -454.027946f + kSlide}, {0.95f, 0.95f}},
       {"panel_feather.png", {585.59906f, -454.929333f + kSlide}, {0.95f, 0.95f}}},
      // The three dust spots, spots 2 and 3 only 48 apart across.
      {{"feet_dust_01.png", {193.199295f, 324.507141f}},
       {"feet_dust_02.png", {575.999084f, 495.774689f}},
       {"feet_dust_03.png", {623.999023f, 338.929657f}}},
      // The two foot areas of the rub and the two feather rings.
      {{"Gen_efault.png", {202.799271f, 367.774719f}, {4, 5}}, {"Gen_efault.png", {595.199097f, 367.774719f}, {4, 5}}},
      {{"Round.png", {189.599274f, 351.549408f}}, {"Round.png", {587.999023f, 351.549408f}}},
  };
  for (const auto& group : groups) {
    for (std::size_t i = 0; i < group.size(); ++i) {
      for (std::size_t j = i + 1; j < group.size(); ++j) {
        EXPECT_TRUE(Apart(Box_Of(group[i]), Box_Of(group[j]))) << Name(group[i]) << " and " << Name(group[j]);
      }
    }
  }
  // The plane button comes to the column once the column has left; the tissue and the diaper
  // button are gone by then, so it needs to stand apart only from the window's edge.
  EXPECT_GE(Box_Of({"plan_button.png", {71.999344f, 512}}).min_x(), 0);
}

// ---- every hint starts on the node the next touch needs ----
TEST(CareCatalogue, EveryHintStartsOnTheNodeItsTouchNeeds) {
  struct Row {
    Vec2 hint;
    Placed node;
  } rows[] = {
      {{430.799164f, 185.690292f}, {"use_daiper_01.png", {403.199188f, 217.239609f}}},
      {{110.39933f, 671.549255f}, {"powder_button.png", {71.999344f, 692.281616f}}},
      {{107.999313f, 521.915466f}, {"daiper_button.png", {71.999344f, 552.281616f}}},
      {{733.198975f, 633.690125f}, {"panel_daiper_01.png", {1199.598999f - kSlide, 634.591492f}}},
      {{106.799332f, 382.197296f}, {"tissue_paper.png", {71.999344f, 412.281616f}}},
      {{113.999329f, 237.070587f}, {"oil_button.png", {71.999344f, 272.281616f}}},
      {{651.59906f, 254.197342f}, {"oil_hand2.png", {607.199036f, 270.422668f}}},
      {{111.599312f, 475.042267f}, {"plan_button.png", {71.999344f, 512}}},
      {{358.799225f, 84.732643f}, {"shocks_left_side1.png", {1093.199188f - kPan, 128.901627f}}},
      {{489.59906f, 84.732643f}, {"shocks_left_side2.png", {1215.599152f - kPan, 127.098778f}}},
      {{233.999252f, 26.141119f}, {"tissue_box_panel.png", {189.599274f, -451.323681f + kSlide}, {0.95f, 0.95f}}},
      {{431.999146f, 33.352371f}, {"oil_bottle_panel.png", {391.199188f, -454.027946f + kSlide}, {0.95f, 0.95f}}},
      {{631.199036f, 231.66214f}, {"oil_hand2.png", {607.199036f, 270.422668f}}},
      {{628.799011f, 19.831251f}, {"panel_feather.png", {585.59906f, -454.929333f + kSlide}, {0.95f, 0.95f}}},
  };
  for (const Row& r : rows) EXPECT_TRUE(Box_Of(r.node).contains(r.hint)) << Name(r.node);
}

// ---- every drop and rub target is met by a finger inside the window ----
TEST(CareCatalogue, EveryTargetIsMetWithTheFingerInsideTheWindow) {
  // The powder shaker (rotated 80, so about 151 x 93 around the finger) on the powder ring.
  const Box shaker{{408 - 75.6f, 335.3f - 46.4f}, {151.2f, 92.8f}};
  EXPECT_FALSE(Apart(shaker, Around({407.999146f, 335.324005f}, "Round.png")));
  // The tissue on the runny nose, which hangs from its top edge.
  const Box nose = Box_Of({"nose_mas.png", {400.799164f, 504.788757f}, {1, 1}, {0.5f, 1}});
  EXPECT_FALSE(Apart(Around({400.8f, 474.8f}, "tissu.png"), nose));
  // Each oil bottle on its open hand or on the hand zone.
  const Box hand = Box_Of({"oil_hand1.png", {607.199036f, 270.422668f}});
  EXPECT_FALSE(Apart(Around({637.199097f, 243.380463f}, "oil_ani_01.png"), hand));
  EXPECT_FALSE(Apart(Around({644.399048f, 243.380463f}, "oil_ani_01.png"),
                     Box_Of({"Gen_efault.png", {605.999023f, 264.112793f}})));
  // At home neither bottle meets its target, nor does the shaker meet the ring.
  EXPECT_TRUE(Apart(Around({71.999344f, 272.281616f}, "oil_ani_01.png"), hand));
  EXPECT_TRUE(Apart(Around({391.199188f, 45.972054f}, "oil_ani_01.png"),
                    Box_Of({"Gen_efault.png", {605.999023f, 264.112793f}})));

  // One tissue can wipe dust spots 2 and 3 at once, although they stand apart.
  const Vec2 between{600, (495.774689f + 338.929657f) / 2};
  EXPECT_FALSE(Apart(Around(between, "tissu.png"), Box_Of({"feet_dust_02.png", {575.999084f, 495.774689f}})));
  EXPECT_FALSE(Apart(Around(between, "tissu.png"), Box_Of({"feet_dust_03.png", {623.999023f, 338.929657f}})));

  // The feather's probe sits 200 left of the finger: with the finger at x 740 it meets the right
  // foot's ring, and the feather's tip lies over the probe.
  const Vec2 finger{740, 351.549408f};
  const Box probe = Box_Of({"Gen_efault.png", {finger.x - 200, finger.y}});
  EXPECT_FALSE(Apart(probe, Around({587.999023f, 351.549408f}, "Round.png")));
  EXPECT_TRUE(Apart(probe, Around({189.599274f, 351.549408f}, "Round.png")));
  const Box feather = Box_Of({"use_feather.png", finger, {1, 1}, {0.85f, 0.5f}});
  EXPECT_GE(probe.max_x(), feather.min_x());
  EXPECT_LE(probe.min_x(), feather.min_x());
}

}  // namespace
