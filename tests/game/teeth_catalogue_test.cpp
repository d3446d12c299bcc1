// The teeth activity's picture sizes in the catalogue fit its layout: what waits outside the window
// is wholly outside, what comes in stays inside, the nodes one touch tests stand apart, every hint
// starts on the node its touch needs, and every drop or rub target is met by a finger inside the
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_support.h"
#include "platform/engine.h"

namespace {

using platform::Box;
using platform::Vec2;

using namespace game_test;

constexpr const char* kZone = "Gen_efault.png";

const Vec2 kStrip[6] = {{184.8f, 62.2f}, {279.6f, 61.3f}, {355.2f, 60.4f}, {432.0f, 57.7f}, {511.2f, 62.2f}, {596.4f, 57.7f}};
const Vec2 kBubbles[8] = {{198.0f, 470.5f}, {536.4f, 472.3f}, {368.4f, 740.1f}, {507.6f, 605.7f},
                          {537.6f, 747.3f}, {374.4f, 508.4f}, {175.2f, 752.7f}, {244.8f, 624.7f}};
const Vec2 kDots[4] = {{432.0f, 199.2f}, {139.2f, 173.1f}, {586.8f, 823.0f}, {218.4f, 822.1f}};

std::string Strip_Picture(int k) { return "panel_itens_" + std::to_string(k + 1) + ".png"; }
std::string Bubble_Picture(int k) { return "bubble_items_" + std::to_string(k + 1) + ".png"; }

TEST(TeethCatalogue, WhatWaitsIsWhollyOutsideTheWindow) {
  const Placed parked[] = {
      {"panel_germsSprey.png", {387.6f, -436.0f}},
      {"Tooth_brush_tool_panel.png", {384, -418.9f}},
      {"towel_use.png", {890.0f, 138.8f}},
      {"green_dat_clean_tool.png", {1157.999f, 439.9f}},
      {"brush_use_02.png", {531.6f + 500, 459.7f}},
  };
  for (const Placed& p : parked) EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
  for (int k = 0; k < 6; ++k) {
    const std::string picture = Strip_Picture(k);
    const Placed p{picture.c_str(), {kStrip[k].x, kStrip[k].y - 500}};
    EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
  }
}

TEST(TeethCatalogue, WhatComesInStaysInsideTheWindow) {
  const Placed in_view[] = {
      {"panel_germsSprey.png", {387.6f, 64.0f}},
      {"Tooth_brush_tool_panel.png", {384, 81.1f}},
      {"towel_use.png", {390.0f, 138.8f}},
      {"green_dat_clean_tool.png", {658.0f, 439.9f}},
      {"brush_use_02.png", {531.6f, 459.7f}},
      {"next0.png", {303.6f, 959.9f}},
  };
  for (const Placed& p : in_view) EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p);
  for (int k = 0; k < 6; ++k) {
    const std::string picture = Strip_Picture(k);
    const Placed p{picture.c_str(), kStrip[k]};
    EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p);
  }
}

TEST(TeethCatalogue, NeighboursOfOneTouchStandApart) {
  struct Pair {
    Placed a, b;
  };
  const Pair pairs[] = {
      // The inside view's two germs, grown.
      {{"germs_01.png", {190.8f, 60.4f}, 1, {0.5f, 0}}, {"germs_02_01.png", {595.2f, 30.6f}, 1, {0.5f, 0}}},
      // The glass, the towel at work and the tube along the bottom.
      {{"panelmouth_washwater1.png", {80.4f, 149.6f}}, {"towel_use.png", {390.0f, 138.8f}}},
      {{"towel_use.png", {390.0f, 138.8f}}, {"Tube.png", {598.8f, 56.8f}}},
      // What rests at home does not already meet its target: a tap without a move lands nothing.
      {{"Tube.png", {598.8f, 56.8f}}, {kZone, {158.4f, 369.6f}}},
      {{"brush_use_01.png", {654.0f, 331.7f}}, {kZone, {158.4f, 369.6f}}},
      {{"panelmouth_wash1.png", {80.4f, 149.6f}}, {kZone, {379.2f, 405.6f}}},
      // The home and more-games buttons and the next button brought in.
      {{"moregame_button0.png", {175, 959.915344f}}, {"next0.png", {303.60556f, 959.915344f}}},
  };
  for (const Pair& p : pairs) EXPECT_TRUE(Apart(Box_Of(p.a), Box_Of(p.b))) << Name(p.a) << " and " << Name(p.b);
  for (int k = 0; k + 1 < 6; ++k) {
    const std::string a = Strip_Picture(k), b = Strip_Picture(k + 1);
    EXPECT_TRUE(Apart(Box_Of({a.c_str(), kStrip[k]}), Box_Of({b.c_str(), kStrip[k + 1]}))) << a << " and " << b;
  }
  for (int i = 0; i < 8; ++i) {
    const std::string a = Bubble_Picture(i);
    EXPECT_TRUE(Apart(Box_Of({a.c_str(), kBubbles[i]}), Box_Of({kZone, {369.6f, 297.5f}, 0.25f}))) << a;
    for (int j = i + 1; j < 8; ++j) {
      const std::string b = Bubble_Picture(j);
      EXPECT_TRUE(Apart(Box_Of({a.c_str(), kBubbles[i]}), Box_Of({b.c_str(), kBubbles[j]}))) << a << " and " << b;
    }
  }
}

TEST(TeethCatalogue, EveryHintStartsOnTheNodeItsTouchNeeds) {
  struct Hint_Start {
    Vec2 point;
    Placed node;
  };
  std::vector<Hint_Start> starts = {
      {{679.2f, 398.4f}, {kZone, {643.2f, 426.4f}, 1.5f}},
      {{418.8f, 26.1f}, {"panel_germsSprey.png", {387.6f, 64.0f}}},
      {{474.4f, 698.3f}, {"germs_11.png", {434.4f, 738.3f}}},
      {{262.0f, 695.5f}, {"germs_1.png", {222.0f, 735.5f}}},
      {{277.6f, 275.5f}, {"germs_21.png", {237.6f, 315.5f}}},
      {{555.6f, 75.7f}, {"Tube.png", {598.8f, 56.8f}}},
      {{681.6f, 335.3f}, {"table_brush_03.png", {654.0f, 331.7f}}},
      {{552.0f, 67.6f}, {"Tube.png", {598.8f, 56.8f}}},
      {{246.0f, 329.9f}, {"brush_use_02.png", {339.6f, 368.7f}}},
      {{404.4f, 135.2f}, {"towel_use.png", {390.0f, 138.8f}}},
      {{106.8f, 136.1f}, {"panelmouth_washwater1.png", {80.4f, 149.6f}}},
      {{420.0f, 97.4f}, {"towel_use.png", {390.0f, 138.8f}}},
      {{405.6f, 390.3f}, {kZone, {379.2f, 402.9f}, {2, 1}}},
      {{225.6f, 75.7f}, {"germs_01.png", {190.8f, 60.4f}, 1, {0.5f, 0}}},
      {{654.0f, 510.2f}, {"green_dat_clean_tool.png", {658.0f, 439.9f}}},
      {{445.2f, 405.6f}, {"brush_use_02.png", {531.6f, 459.7f}}},
      {{105.6f, 146.9f}, {"panelmouth_washwater1.png", {80.4f, 149.6f}}},
      {{410.4f, 115.4f}, {"towel_use.png", {390.0f, 138.8f}}},
  };
  const Vec2 bubble_hints[6] = {{228.0f, 450.7f}, {567.6f, 440.8f}, {404.4f, 714.8f},
                                {541.2f, 585.9f}, {568.8f, 726.5f}, {405.6f, 493.1f}};
  std::vector<std::string> bubbles;
  for (int k = 0; k < 6; ++k) bubbles.push_back(Bubble_Picture(k));
  for (int k = 0; k < 6; ++k) starts.push_back({bubble_hints[k], {bubbles[k].c_str(), kBubbles[k]}});
  for (const Hint_Start& h : starts)
    EXPECT_TRUE(Box_Of(h.node).contains(h.point)) << Name(h.node) << " misses " << h.point.x << ", " << h.point.y;
}

// A held tool: what its drop or rub test uses (the picture on the finger or a probe at an offset
// from it), its target, and a finger inside the window at which they meet.
struct Reach {
  const char* what;
  Placed tool;  // placed at (0, 0)
  Vec2 offset;
  Placed target;
  Vec2 finger;
};
const Reach kReaches[] = {
    {"bottle", {"use_germssprey_01.png", {}}, {}, {kZone, {280.8f, 541.7f}, 3}, {300, 500}},
    {"bubble", {"bubble_items_1.png", {}}, {}, {kZone, {369.6f, 297.5f}, 0.25f}, {369.6f, 297.5f}},
    {"bare brush", {"brush_use_01.png", {}}, {}, {kZone, {158.4f, 369.6f}}, {250, 369.6f}},
    {"tube", {"Tube.png", {}}, {}, {kZone, {158.4f, 369.6f}}, {200, 369.6f}},
    {"brush", {kZone, {}}, {-130, -20}, {kZone, {396.0f, 405.6f}, {6, 2}}, {520, 420}},
    {"towel on the foam", {kZone, {}, 0.5f}, {}, {"small_mouth_fog.png", {382.8f, 406.5f}}, {382.8f, 406.5f}},
    {"glass", {"panelmouth_wash1.png", {}}, {}, {kZone, {379.2f, 405.6f}}, {379.2f, 405.6f}},
    {"towel on the spat water", {kZone, {}, 0.5f}, {}, {"sprit_water.png", {363.6f, 550.8f}}, {363.6f, 550.8f}},
    {"brush on the upper stain", {kZone, {}}, {-130, -20}, {kZone, {386.4f, 731.9f}, {14, 1}}, {516, 752}},
    {"brush on the lower stain", {kZone, {}}, {-130, -20}, {kZone, {378.0f, 225.4f}, {14, 1}}, {508, 245}},
};

TEST(TeethCatalogue, EveryTargetIsMetWithTheFingerInsideTheWindow) {
  std::vector<Reach> reaches(std::begin(kReaches), std::end(kReaches));
  for (int k = 0; k < 4; ++k)
    reaches.push_back({"plucker", {kZone, {}}, {-60, 120}, {"Round.png", kDots[k]}, {kDots[k].x + 60, kDots[k].y - 120}});
  for (const Reach& r : reaches) {
    SCOPED_TRACE(r.what);
    EXPECT_TRUE(kWindow.contains(r.finger));
    Placed tool = r.tool;
    tool.at = {r.finger.x + r.offset.x, r.finger.y + r.offset.y};
    EXPECT_TRUE(Box_Of(tool).meets(Box_Of(r.target)));
  }
}

// The brush's probe, not its picture, counts: with the finger at x 250 the brush covers the mouth
// while its probe misses it. And a probe that meets one dot's ring never meets another's.
TEST(TeethCatalogue, TheProbesDecideWhatTheToolsMeet) {
  const Box mouth = Box_Of({kZone, {396.0f, 405.6f}, {6, 2}});
  const Vec2 finger{250, 400};
  EXPECT_TRUE(Box_Of({"brush_use_02.png", finger}).meets(mouth));
  EXPECT_FALSE(Box_Of({kZone, {finger.x - 130, finger.y - 20}}).meets(mouth));
  const Box probe = Box_Of({kZone, {}});
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const Box a = Box_Of({"Round.png", kDots[i]}), b = Box_Of({"Round.png", kDots[j]});
      // Two rings one probe could meet at once lie less than the probe's size apart.
      const float gap_x = std::max(a.min_x() - b.max_x(), b.min_x() - a.max_x());
      const float gap_y = std::max(a.min_y() - b.max_y(), b.min_y() - a.max_y());
      EXPECT_TRUE(gap_x > probe.size.width || gap_y > probe.size.height) << "dots " << i + 1 << " and " << j + 1;
    }
  }
}

}  // namespace
