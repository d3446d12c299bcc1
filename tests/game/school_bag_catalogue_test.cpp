// The school bag's picture sizes in the catalogue fit its layout: what waits outside the window is
// wholly outside, what comes in stays inside, the nodes one touch tests stand apart, every hint
// starts on the node its touch needs, and every catch, drop and rub target is met by a finger
// inside the window.
#include <gtest/gtest.h>

#include <string>

#include "layout_support.h"
#include "platform/engine.h"

namespace {

using platform::Vec2;

using namespace game_test;

// The rows of the outfit picker, 110 apart.
constexpr float kRows[5] = {766.25f, 656.25f, 546.25f, 436.25f, 326.25f};

std::string Choice(char kind, int k) { return std::string("panel_") + kind + "_0" + std::to_string(k) + ".png"; }

// Where things wait before their turn, and where they go after it.
const Placed kParked[] = {
    {"body.png", {1184, 412}},
    {"use_t_01.png", {1169.599182f, 477.74646f}},
    {"use_j_01.png", {1189.999146f, 244.281815f}},
    {"bag.png", {384, -416}},
    {"boom.png", {384, -416}},
    {"bag_pack_use_01.png", {137.999298f, 1200}},
    {"bag_pack_use_010.png", {669.598999f, 1200}},
    {"bag_pack_use_05.png", {512, 1200}},
    {"bag_pack_use_01.png", {137.999298f, -200}},
    {"boom.png", {395.999176f, -200}},
    {"retry_button.png", {3376.799194f, 419.154968f}},
    {"side_paen.png", {1175.598999f, 504.788757f}},
    {"tometto.png", {1219.998962f, 325.408539f}},
    {"popup+side_panel.png", {1164.798f, 504.8f}},
    {"sprey_panel.png", {1206.8f, 672.5f}},
    {"panel)brush.png", {1210.4f, 512}},
    {"use_brush_01.png", {1209.2f, 354.3f}},
    {"right_img.png", {1226.8f, 652.5f}},
    {"progress_bar_back.png", {-454.4f, 603.0f}},
    {"Gen_efault.png", {3509.295776f, 553.200378f}},
    {"school_bag_pack_panel.png", {1167.2f, 539.9f}, {1, 1.3f}},
    {"t-shirt_button.png", {-416, 647.2f}},
    {"jeans_button.png", {-416, 474.1f}},
    {"done.png", {1138.4f, 190.2f}},
};

TEST(SchoolBagCatalogue, WhatWaitsIsWhollyOutsideTheWindow) {
  for (const Placed& p : kParked) EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
  for (char kind : {'T', 'J'})
    for (int k = 1; k <= 5; ++k) {
      const std::string name = Choice(kind, k);
      const Placed p{name.c_str(), {1200, kRows[k - 1]}};
      EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
    }
}

// What comes in, where it stops; the bag at both ends of its lane.
const Placed kInView[] = {
    {"bag.png", {141, 76}},
    {"bag.png", {647, 85}},
    {"timer.png", {384, 965.408264f}, 1.2f},
    {"retry_popup.png", {384, 512}},
    {"side_paen.png", {675.598999f, 504.788757f}},
    {"popup+side_panel.png", {664.8f, 504.8f}},
    {"sprey_panel.png", {706.8f, 672.5f}},
    {"panel)brush.png", {710.4f, 512}},
    {"use_brush_01.png", {709.2f, 354.3f}},
    {"right_img.png", {726.8f, 652.5f}},
    {"sprey_91.png", {706.8f, 672.5f}, 1, {0.85f, 0.5f}},
    {"progress_bar_top.png", {45.6f, 603.0f}},
    {"body.png", {384, 412}},
    {"school_bag_pack_panel.png", {667.2f, 539.9f}, {1, 1.3f}},
    {"t-shirt_button.png", {84, 647.2f}},
    {"jeans_button.png", {84, 474.1f}},
    {"done.png", {638.4f, 190.2f}},
    {"next0.png", {303.6f, 959.9f}},
};

TEST(SchoolBagCatalogue, WhatComesInStaysInsideTheWindow) {
  for (const Placed& p : kInView) EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p);
  for (char kind : {'T', 'J'})
    for (int k = 1; k <= 5; ++k) {
      const std::string name = Choice(kind, k);
      const Placed p{name.c_str(), {700, kRows[k - 1]}};
      EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p);
    }
}

// Nodes that one touch tests in turn, and things at rest that a drag must not meet unasked.
struct Neighbours {
  Placed a, b;
};
const Neighbours kNeighbours[] = {
    {{"bg_bag.png", {187.199265f, 282.140991f}}, {"shoes_bg.png", {129.6f, 131.6f}}},
    {{"bg_bag.png", {187.199265f, 282.140991f}}, {"lunch_box_bg.png", {658.8f, 265.9f}}},
    {{"sprey_panel.png", {706.8f, 672.5f}}, {"panel)brush.png", {710.4f, 512}}},
    {{"panel)brush.png", {710.4f, 512}}, {"use_brush_01.png", {709.2f, 354.3f}}},
    {{"t-shirt_button.png", {84, 647.2f}}, {"jeans_button.png", {84, 474.1f}}},
    {{"done.png", {638.4f, 190.2f}}, {"panel_T_05.png", {700, 326.25f}}},
    // A piece shown at its slot is not yet on the bread's zone.
    {{"use_butter.png", {722.4f, 697.7f}}, {"Gen_efault.png", {392.4f, 429.1f}}},
    {{"use_tommto.png", {720.0f, 325.4f}}, {"Gen_efault.png", {392.4f, 429.1f}}},
};

TEST(SchoolBagCatalogue, NeighboursOfOneTouchStandApart) {
  for (const Neighbours& n : kNeighbours)
    EXPECT_TRUE(Apart(Box_Of(n.a), Box_Of(n.b))) << Name(n.a) << " and " << Name(n.b);
  for (char kind : {'T', 'J'})
    for (int k = 1; k < 5; ++k) {
      const std::string upper = Choice(kind, k), lower = Choice(kind, k + 1);
      const Placed a{upper.c_str(), {700, kRows[k - 1]}}, b{lower.c_str(), {700, kRows[k]}};
      EXPECT_TRUE(Apart(Box_Of(a), Box_Of(b))) << Name(a) << " and " << Name(b);
    }
}

struct Hint_Start {
  Vec2 point;
  Placed node;
};
const Hint_Start kHintStarts[] = {
    {{231.599258f, 254.197342f}, {"bg_bag.png", {187.199265f, 282.140991f}}},
    {{695.999023f, 256.000153f}, {"lunch_box_bg.png", {658.8f, 265.9f}}},
    {{746.4f, 656.2f}, {"butter.png", {722.398987f, 697.690063f}}},
    {{747.6f, 543.5f}, {"cucumberSlice.png", {722.398987f, 576.901428f}}},
    {{745.2f, 410.1f}, {"saladSlice.png", {722.398987f, 447.098633f}}},
    {{732.0f, 284.8f}, {"tometto.png", {719.998962f, 325.408539f}}},
    {{476.4f, 341.6f}, {"bread_top.png", {439.199158f, 335.324005f}}},
    {{694.8f, 253.3f}, {"lunch_box_bg.png", {658.8f, 265.9f}}},
    {{194.4f, 59.5f}, {"shoes_bg.png", {129.6f, 131.6f}}},
    {{746.4f, 657.1f}, {"sprey_panel.png", {706.8f, 672.5f}}},
    {{750.0f, 479.5f}, {"panel)brush.png", {710.4f, 512}}},
    {{727.2f, 320.0f}, {"use_brush_01.png", {709.2f, 354.3f}}},
};

TEST(SchoolBagCatalogue, EveryHintStartsOnTheNodeItsTouchNeeds) {
  for (const Hint_Start& h : kHintStarts)
    EXPECT_TRUE(Box_Of(h.node).contains(h.point)) << Name(h.node) << " misses " << h.point.x << ", " << h.point.y;
}

// What meets a target (the held picture or its probe, at an offset from the finger), the target,
// and a finger inside the window at which they meet.
struct Reach {
  const char* what;
  Placed probe_at_origin;
  Vec2 offset;
  Placed target;
  Vec2 finger;
};
constexpr const char* kProbe = "Gen_efault.png";
const Reach kReaches[] = {
    // The catch area with the bag at the ends of its lane and in the middle, at the height of
    // the lane; the thing passing by.
    {"catch, column 1", {kProbe, {}, {3, 1}}, {}, {"bag_pack_use_01.png", {137.999298f, 170}}, {141, 147}},
    {"catch, column 2", {kProbe, {}, {3, 1}}, {}, {"bag_pack_use_04.png", {395.999176f, 170}}, {396, 147}},
    {"catch, column 3", {kProbe, {}, {3, 1}}, {}, {"boom.png", {669.598999f, 170}}, {647, 147}},
    {"butter", {"use_butter.png", {}}, {}, {kProbe, {392.4f, 429.1f}}, {392.4f, 429.1f}},
    {"top bread", {"bread_top.png", {}}, {}, {kProbe, {392.4f, 429.1f}}, {392.4f, 429.1f}},
    {"lunch box", {"lunch_box_bg.png", {}}, {}, {"bg_bag.png", {187.199265f, 282.140991f}}, {228, 300.2f}},
    {"spray", {kProbe, {}}, {-80, -130}, {kProbe, {396.8f, 439.0f}, {3.5f, 5}}, {476.8f, 569}},
    {"first brush", {kProbe, {}}, {}, {kProbe, {396.8f, 439.0f}, {3.5f, 5}}, {369.6f, 331.7f}},
    {"second brush", {kProbe, {}}, {}, {kProbe, {396.8f, 439.0f}, {3.5f, 5}}, {477.6f, 411.9f}},
};

TEST(SchoolBagCatalogue, EveryTargetIsMetWithTheFingerInsideTheWindow) {
  for (const Reach& r : kReaches) {
    EXPECT_TRUE(kWindow.contains(r.finger)) << r.what;
    Placed probe = r.probe_at_origin;
    probe.at = {r.finger.x + r.offset.x, r.finger.y + r.offset.y};
    EXPECT_TRUE(Box_Of(probe).meets(Box_Of(r.target))) << r.what;
  }
}

// Sounds the activity plays that no set-up preloads.
TEST(SchoolBagCatalogue, ItsOwnSoundsAreListed) {
  const platform::Catalogue& cat = platform::Engine::get().catalogue();
  for (const char* s : {"timer_clock_tick_loop.mp3", "towel.mp3", "cleaningSpray.mp3", "towel_face_clean.mp3"})
    EXPECT_TRUE(cat.sound(s).has_value()) << s;
  EXPECT_TRUE(cat.particle("new_bomb1.plist").has_value());
}

}  // namespace
