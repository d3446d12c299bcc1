// The hospital's picture sizes in the catalogue fit its layout: what waits outside the window is
// wholly outside, what comes in stays inside, the nodes one touch tests stand apart, every hint
// starts on the node its touch needs, and every drop or rub target is met by a finger inside
// the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "layout_support.h"
#include "platform/engine.h"

namespace {

using platform::Box;
using platform::Engine;
using platform::Vec2;

using namespace game_test;

// Where the tools and the weighing tools wait before their turn: 500 below their homes.
const Placed kParked[] = {
    {"thermometer_panel.png", {363.599182f, 96.450905f - 500}},
    {"stethoscope_panel.png", {386.39917f, 54.084747f - 500}},
    {"oxygen_mask_panel.png", {379.199158f, 101.859337f - 500}},
    {"glucose_panel.png", {436.799133f, 31.549545f - 500}},
    {"bloodpurser_panel.png", {379.199158f, 83.83123f - 500}},
    {"tube_panel.png", {381.599182f, 102.760773f - 500}, 0.7f},
    {"sonography_panel.png", {395.999176f, 91.042458f - 500}},
    {"tissue_panel.png", {381.599182f, 102.760773f - 500}},
    {"injection_panel.png", {359.999207f, 82.929787f - 500}},
    {"tools_panel.png", {399.599152f, 91.943893f - 500}},
    {"paenl_blower.png", {195.599289f, 51.380531f - 500}},
    {"liquid_panel.png", {388.799164f, 53.183361f - 500}},
    {"towel_panel.png", {567.599121f, 52.281921f - 500}},
    // The monitor, the curtains and the weighing machine beside the window.
    {"sonography_screen1.png", {1089.199097f, 905.915344f}},
    {"paip1.png", {388.799164f, 1479.830872f}},
    {"paip2.png", {1215.198975f, 521.915466f}},
    {"paip3.png", {-430.40065f, 521.915466f}},
    {"weight_machine1.png", {-416, 480}},
    {"weight_machine2.png", {-154.40094f, 371.380371f}},
    {"weight_machine3.png", {-135.20105f, 373.183197f}, 1, {0.8f, 0.5f}},
    {"weight_machine_dust_01.png", {384 - 800, 480}},
    // The outfit picker and the certificate.
    {"dressup_side_panel.png", {676.799011f + 500, 555.267578f}},
    {"button_01.png", {83.999344f - 500, 647.211243f}},
    {"button_02.png", {83.999344f - 500, 474.14093f}},
    {"next0.png", {1204.398987f, 959.999817f}},
    {"color_button1.png", {-413.600639f, 652}},
    {"color_button2.png", {-413.600639f, 502}},
    {"color_button3.png", {-413.600639f, 352}},
    {"birthday_certificate_bg.png", {384 + 768, 512}},
    {"card_part1.png", {1152, 512}},
    {"card_part2.png", {1152, 512}},
    {"card_color_01.png", {1152, 512}},
    {"pattern_01.png", {1143.599182f, 523.718323f}},
};

// The picker's ten icons at a column: five rows 70 apart.
template <class Test>
void For_Each_Icon(float x, Test test) {
  for (int k = 1; k <= 5; ++k) {
    const float y = 686.25354f - 70 * (k - 1);
    for (const std::string& icon : {"daiaper_0" + std::to_string(k) + ".png", "daiaper_bottom_" + std::to_string(k) + ".png"})
      test(Placed{icon.c_str(), {x, y}});
  }
}

TEST(HospitalCatalogue, WhatWaitsIsWhollyOutsideTheWindow) {
  for (const Placed& p : kParked) EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
  For_Each_Icon(1200, [](const Placed& p) { EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p); });
}

// What slides in, where it stops.
const Placed kInView[] = {
    {"next0.png", {704.398987f, 959.999817f}},
    {"dressup_side_panel.png", {676.799011f, 555.267578f}},
    {"button_01.png", {83.999344f, 647.211243f}},
    {"button_02.png", {83.999344f, 474.14093f}},
    {"color_button1.png", {86.399361f, 652}},
    {"color_button3.png", {86.399361f, 352}},
    {"sonography_screen1.png", {589.199097f, 905.915344f}},
    {"bloodpurser_use_2.png", {64.799347f, 425.464844f}},
    {"weight_machine2.png", {645.59906f, 371.380371f}},
};

TEST(HospitalCatalogue, WhatComesInStaysInsideTheWindow) {
  for (const Placed& p : kInView) EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p);
  For_Each_Icon(700, [](const Placed& p) { EXPECT_TRUE(Wholly_Inside(Box_Of(p))) << Name(p); });
}

// Nodes that one touch tests in turn: a touch meant for one must not reach its neighbour.
struct Neighbours {
  Placed a, b;
};
const Neighbours kNeighbours[] = {
    {{"Skip.png", {384, 173.070618f}}, {"weight_machine_dust_01.png", {384, 480}}},
    {{"paenl_blower.png", {195.599289f, 51.380531f}}, {"liquid_panel.png", {388.799164f, 53.183361f}}},
    {{"liquid_panel.png", {388.799164f, 53.183361f}}, {"towel_panel.png", {567.599121f, 52.281921f}}},
    {{"button_01.png", {83.999344f, 647.211243f}}, {"button_02.png", {83.999344f, 474.14093f}}},
    {{"next0.png", {704.398987f, 959.999817f}}, {"daiaper_01.png", {700, 686.25354f}}},
    {{"color_button1.png", {86.399361f, 652}}, {"color_button2.png", {86.399361f, 502}}},
    {{"color_button2.png", {86.399361f, 502}}, {"color_button3.png", {86.399361f, 352}}},
    // The frame's buttons are tested before every step.
    {{"moregame_button0.png", {175, 959.915344f}}, {"next0.png", {303.60556f, 959.915344f}}},
    {{"next0.png", {303.60556f, 959.915344f}}, {"next0.png", {704.398987f, 959.999817f}}},
};

TEST(HospitalCatalogue, NeighboursOfOneTouchStandApart) {
  for (const Neighbours& n : kNeighbours)
    EXPECT_TRUE(Apart(Box_Of(n.a), Box_Of(n.b))) << Name(n.a) << " and " << Name(n.b);
  // Each tab's icons, one row below the other.
  for (const char* series : {"daiaper_0%d.png", "daiaper_bottom_%d.png"}) {
    for (int k = 1; k < 5; ++k) {
      char upper[40], lower[40];
      std::snprintf(upper, sizeof upper, series, k);
      std::snprintf(lower, sizeof lower, series, k + 1);
      const Placed a{upper, {700, 686.25354f - 70 * (k - 1)}}, b{lower, {700, 686.25354f - 70 * k}};
      EXPECT_TRUE(Apart(Box_Of(a), Box_Of(b))) << Name(a) << " and " << Name(b);
    }
  }
}

// A hint's first point and the node that the touch it shows must land on.
struct Hint_Start {
  Vec2 point;
  Placed node;
};
constexpr Vec2 kTrayHint{431.999146f, 36.958027f};
const Hint_Start kHintStarts[] = {
    {kTrayHint, {"thermometer_panel.png", {363.599182f, 96.450905f}}},
    {kTrayHint, {"stethoscope_panel.png", {386.39917f, 54.084747f}}},
    {kTrayHint, {"oxygen_mask_panel.png", {379.199158f, 101.859337f}}},
    {kTrayHint, {"glucose_panel.png", {436.799133f, 31.549545f}}},
    {kTrayHint, {"bloodpurser_panel.png", {379.199158f, 83.83123f}}},
    {kTrayHint, {"tube_panel.png", {381.599182f, 102.760773f}, 0.7f}},
    {kTrayHint, {"sonography_panel.png", {395.999176f, 91.042458f}}},
    {kTrayHint, {"tissue_panel.png", {381.599182f, 102.760773f}}},
    {kTrayHint, {"injection_panel.png", {359.999207f, 82.929787f}}},
    {{105.599327f, 393.915527f}, {"bloodpurser_use_2.png", {64.799347f, 425.464844f}}},
    {{415.199158f, 431.774719f}, {"weight_machine_dust_01.png", {384, 480}}},
    {{236.399277f, 33.352371f}, {"paenl_blower.png", {195.599289f, 51.380531f}}},
    {{427.199158f, 27.042505f}, {"liquid_panel.png", {388.799164f, 53.183361f}}},
    {{605.158875f, 57.485977f}, {"towel_panel.png", {567.599121f, 52.281921f}}},
};

TEST(HospitalCatalogue, EveryHintStartsOnTheNodeItsTouchNeeds) {
  for (const Hint_Start& h : kHintStarts)
    EXPECT_TRUE(Box_Of(h.node).contains(h.point)) << Name(h.node) << " misses " << h.point.x << ", " << h.point.y;
}

// A held tool: what its drop or rub test uses (the picture on the finger or its probe, at an
// offset from the finger), its target, and a finger inside the window at which they meet.
struct Reach {
  const char* what;
  Placed probe_at_origin;  // the probe's picture and scale, placed at (0, 0)
  Vec2 offset;
  Placed target;
  Vec2 finger;
};
constexpr const char* kProbe = "Gen_efault.png";
const Reach kReaches[] = {
    {"thermometer", {"thermometer_use.png", {}}, {}, {"Round.png", {362.39917f, 882.47876f}}, {405.599152f, 852.732239f}},
    {"stethoscope", {kProbe, {}}, {}, {"Round.png", {368.39917f, 458.816925f}}, {399.599152f, 429.971863f}},
    {"oxygen mask", {kProbe, {}}, {}, {"Round.png", {365.999176f, 774.309814f}}, {398.39917f, 757.182983f}},
    {"glucose drip", {kProbe, {}, 2}, {}, {"Round.png", {664.79895f, 943.774414f}}, {699.598999f, 929.351929f}},
    {"cuff", {kProbe, {}, 2}, {60, 55}, {"Round.png", {206.399277f, 522.816895f}}, {245.999222f, 501.183105f}},
    {"tube", {kProbe, {}}, {-70, 35}, {"Round.png", {368.39917f, 458.816925f}}, {391.199188f, 444.394409f}},
    {"sonography", {kProbe, {}}, {}, {kProbe, {366.935303f, 470.811157f}, 2}, {391.199188f, 444.394409f}},
    {"tissue", {kProbe, {}, 0.5f}, {}, {"body_tube.png", {373.199188f, 457.01416f}}, {398.39917f, 441.690186f}},
    {"injection", {kProbe, {}}, {-55, -70}, {"mark.png", {539.999084f, 510.197235f}}, {594.999084f, 580.197235f}},
    {"blower", {kProbe, {}, 0.5f}, {210, 55}, {"popup_weight_machine_dust.png", {384, 512}}, {174, 457}},
    {"blower, at its hint's end", {kProbe, {}, 0.5f}, {210, 55}, {"popup_weight_machine_dust.png", {384, 512}},
     {437.999115f, 475.042267f}},
    {"cleaning liquid", {"liquid_01.png", {}}, {}, {kProbe, {395.999176f, 545.352112f}, 4}, {415.199158f, 497.577454f}},
    {"towel", {kProbe, {}, 0.5f}, {}, {"liquid_machine.png", {387.599152f, 535.436584f}}, {420.268738f, 518.737122f}},
};

TEST(HospitalCatalogue, EveryTargetIsMetWithTheFingerInsideTheWindow) {
  for (const Reach& r : kReaches) {
    EXPECT_TRUE(kWindow.contains(r.finger)) << r.what;
    Placed probe = r.probe_at_origin;
    probe.at = {r.finger.x + r.offset.x, r.finger.y + r.offset.y};
    EXPECT_TRUE(Box_Of(probe).meets(Box_Of(r.target))) << r.what;
  }
}

}  // namespace
