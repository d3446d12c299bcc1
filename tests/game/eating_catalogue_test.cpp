// The feeding activity's assets in the catalogue fit its layout: every name it loads is there, what
// waits outside the window is wholly outside, the request buttons and the fruit counters 130
// apart are short enough that a touch takes one, every hint starts on the node its touch needs,
// and the cover at the left edge still reaches into the window where its hint blinks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game_support.h"
#include "layout_support.h"
#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::Vec2;
using namespace game_test;

TEST(EatingCatalogue, EveryNameTheActivityLoadsIsListed) {
  host::GameRunner game({.java = false});
  // The activity itself is not opened in these tests. They only ask the catalogue about literal
  // names and positions, so a change to the activity's assets or layout has to be repeated here by
  // hand.
  const platform::Catalogue& cat = Engine::get().catalogue();
  // These strings are lookup keys, so odd spellings such as "Gen_efault.png" and "inside_.png"
  // must stay exactly as they are. Numbered pictures are added by the loops below.
  std::vector<std::string> pictures = {
      "Eating_View_bg.png", "table.png", "mixer_body.png", "back_part.png", "Top_part.png", "cap.png",
      "deckey_clean_bg.png", "chair_bg.png", "Chair_Popup.png", "right_img.png", "Gen_efault.png", "Popup_bg.png",
      "Popup_frame.png", "mixer_backside_part.png", "inside_.png", "battery.png", "IndicatorRound.png",
      "blue_wair.png", "green_wire.png", "red_wire.png", "mixer_part.png", "mixer_backside_open.png",
      "screw_driver_001.png", "screw_driver_002.png", "button_13.png", "button_15.png", "button_14.png",
      "button_11.png", "button_12.png", "thinking_popup.png", "corflik_milk_backside1.png",
      "corflik_milk_backside2.png", "corflik_milk_backside3.png", "bottle_milk_1.png", "bottle_milk_2.png",
      "bottle_milk_3.png", "redio.png", "corflik_milk_backside.png", "corflik_milk.png", "corflik_top.png",
      "milk_making_popup.png", "bottle_milk.png", "milk_bottle_back.png", "milk_bottle_Top.png",
      "milk_powder_use.png", "Spoon_use.png", "spoon_powder.png", "milk_panel.png", "Hand_Indicator.png"};
  // Three numbers times four patterns give twelve names; k = 2, for instance, adds
  // Chair_button_2.png, shadow_2.png, Chair_part_2.png and screw_2.png.
  for (int k = 1; k <= 3; ++k)
    for (const char* f : {"Chair_button_%d.png", "shadow_%d.png", "Chair_part_%d.png", "screw_%d.png"}) {
      // The longest result, "Chair_button_1.png", needs 19 bytes with its terminator. A name too
      // long for the buffer would be cut short by snprintf and then looked up under the wrong key.
      char name[64];
      // The pattern comes from a variable, so each entry in the list above must hold exactly one
      // %d to match the single int passed.
      std::snprintf(name, sizeof name, f, k);
      pictures.push_back(name);
    }
  for (int k = 1; k <= 4; ++k) {
    // The zero is part of the text, not padding, so this gives fruit_use_01.png to
    // fruit_use_04.png.
    pictures.push_back("fruit_use_0" + std::to_string(k) + ".png");
    pictures.push_back("fruit_button_0" + std::to_string(k) + ".png");
  }
  // The pour: "Milk_animation_0%d.png" for 1 to 14, so "Milk_animation_010.png" to "_014.png".
  for (int k = 1; k <= 14; ++k) pictures.push_back("Milk_animation_0" + std::to_string(k) + ".png");
  // EXPECT rather than ASSERT lets the loop run on after a failure, so one run reports every
  // absent picture by name.
  for (const std::string& p : pictures) EXPECT_TRUE(cat.picture(p).has_value()) << p;
  for (const char* s : {"laughs-08.mp3", "laughs2.mp3", "laughs-50.mp3", "Electric.mp3", "button_touch_Wood.mp3",
                        "P043_screw_rotate.mp3", "P043_screw_putdown.mp3", "drink_syrup.mp3", "Sleeping_Music.mp3",
                        "pouring123.mp3", "garden_dig.mp3", "pour.mp3", "bottle_close_shake.mp3", "tool_aayu.mp3",
                        "Pachhu_gayu.mp3", "open_the_popup.mp3", "particles_sound.mp3", "cheer.mp3"})
    EXPECT_TRUE(cat.sound(s).has_value()) << s;
  for (const char* p : {"Gen_Par.plist", "View_End.plist", "music_node_white.plist", "Apple_Particle.plist",
                        "Berry_Particle.plist", "Grape.plist", "Orange_Particle.plist"})
    EXPECT_TRUE(cat.particle(p).has_value()) << p;
  EXPECT_TRUE(cat.font("fonts/arial.ttf"));
  EXPECT_TRUE(cat.atlas("Baby.atlas"));
  const platform::SkeletonInfo* baby = cat.skeleton("Baby.json");
  // The lines below read through this pointer, so a null has to end the test here.
  ASSERT_NE(baby, nullptr);
  for (const char* a : {"Normal_animation", "Eating_animation", "Happy_animation"}) EXPECT_TRUE(baby->animations.count(a)) << a;
  // Its box holds the skeleton's origin.
  EXPECT_LT(baby->offset.x, 0);
  // With the check before it, this puts x = 0 strictly between the left and right edges: an offset
  // of -100 and a width of 250 would span -100 to 150. A box that only touches the origin with an
  // edge fails.
  EXPECT_GT(baby->offset.x + baby->size.width, 0);
  EXPECT_LT(baby->offset.y, 0);
  EXPECT_GT(baby->offset.y + baby->size.height, 0);
}

TEST(EatingCatalogue, TheColumnsAreShortEnoughThatATouchTakesOneButton) {
  host::GameRunner game({.java = false});
  for (const char* p : {"button_13.png", "button_15.png", "button_14.png", "button_11.png", "button_12.png",
                        "fruit_button_01.png", "fruit_button_02.png", "fruit_button_03.png", "fruit_button_04.png"}) {
    SCOPED_TRACE(p);
    const auto size = Engine::get().catalogue().picture(p);
    // Reading the height of an empty result would be undefined, so a missing picture ends the
    // whole test and the names after it are not checked.
    ASSERT_TRUE(size.has_value());
    // The limit is strict because two boxes exactly 130 tall, 130 apart, would share an edge. At
    // 129, centres at 587 and 457 give spans of 522.5 to 651.5 and 392.5 to 521.5, leaving a gap
    // of 1.
    EXPECT_LT(size->height, 130);
  }
}

TEST(EatingCatalogue, WhatWaitsBesideTheWindowIsWhollyOutside) {
  host::GameRunner game({.java = false});
  // These are waiting places, not places of use: Chair_button_1.png waits at x 1185.2 and is
  // touched at 685.2 in the hint table below, while redio.png comes from -232.4 to 417.6. Of the
  // fruit buttons only the two ends of the column are listed, 390 or three steps apart.
  const Placed parked[] = {
      {"Chair_button_1.png", {1185.2f, 648.1f}}, {"Chair_button_2.png", {1185.2f, 447.1f}},
      {"Chair_button_3.png", {1185.2f, 250.6f}}, {"screw_driver_001.png", {1195.5f, 340.8f}},
      {"button_13.png", {1199.6f, 717.0f}},      {"button_15.png", {1199.6f, 587.0f}},
      {"button_14.png", {1199.6f, 457.0f}},      {"button_11.png", {1199.6f, 327.0f}},
      {"button_12.png", {1199.6f, 197.0f}},      {"fruit_button_04.png", {1199.6f, 667.2f}},
      {"fruit_button_01.png", {1199.6f, 277.2f}}, {"fruit_use_04.png", {1199.6f, 717.0f}},
      {"redio.png", {-232.4f, 113.6f}},          {"milk_bottle_back.png", {-394.4f, 136.1f}},
      {"mixer_body.png", {884.0f, 77.5f}},       {"Top_part.png", {900.8f, 165.0f}},
  };
  // The mixer has the least room: x 884 is 116 past the window's right edge at 768, so a picture
  // centred there must stay under 232 wide.
  for (const Placed& p : parked) EXPECT_TRUE(Wholly_Outside(Box_Of(p))) << Name(p);
}

// Each hint starts on the node the touch it asks for goes down on.
TEST(EatingCatalogue, EachHintStartsOnItsNode) {
  host::GameRunner game({.java = false});
  // A picture appears once for each place or hint it has. Spoon_use.png is listed at 391.2, 329.0,
  // where the empty spoon rests, and at 456.0, 480.5, where the full one does.
  const struct {
    Placed node;
    Vec2 hint;
  } cases[] = {
      {{"Chair_button_1.png", {685.2f, 648.1f}}, {708.0f, 631.9f}},
      {{"Chair_button_2.png", {685.2f, 447.1f}}, {726.0f, 420.1f}},
      {{"Chair_button_3.png", {685.2f, 250.6f}}, {727.2f, 228.1f}},
      {{"Top_part.png", {600.8f, 165.0f}}, {615.6f, 122.6f}},
      {{"screw_driver_001.png", {695.5f, 340.8f}}, {734.4f, 340.7f}},
      {{"screw_driver_001.png", {695.5f, 340.8f}}, {736.8f, 332.6f}},
      {{"mixer_backside_open.png", {384.0f, 509.3f}}, {411.6f, 485.9f}},
      // At step 21 the cover lies 500 to the left; the part of it in the window takes the tap.
      {{"mixer_backside_open.png", {-116.0f, 509.3f}}, {55.2f, 438.1f}},
      {{"button_15.png", {699.6f, 587.0f}}, {728.4f, 569.7f}},
      {{"button_11.png", {699.6f, 327.0f}}, {736.8f, 300.2f}},
      {{"button_12.png", {699.6f, 197.0f}}, {736.8f, 170.2f}},
      {{"button_13.png", {699.6f, 717.0f}}, {744.0f, 673.4f}},
      {{"redio.png", {417.6f, 113.6f}}, {405.6f, 94.6f}},
      {{"milk_panel.png", {541.2f, 430.0f}}, {583.2f, 396.6f}},
      {{"Spoon_use.png", {391.2f, 329.0f}}, {382.8f, 311.9f}},
      {{"Spoon_use.png", {456.0f, 480.5f}}, {405.6f, 463.3f}},
      {{"milk_bottle_Top.png", {160.8f, 378.6f}, 1, {0.5f, 0.85f}}, {184.8f, 326.3f}},
      {{"milk_bottle_back.png", {305.6f, 136.1f}}, {328.4f, 105.5f}},
  };
  // The point must fall inside the box the picture's own size gives. The first hint lies 22.8
  // right of and 16.2 below its node's position, so a centred picture has to be at least about 46
  // wide and 33 high.
  for (const auto& c : cases) EXPECT_TRUE(Box_Of(c.node).contains(c.hint)) << Name(c.node);
}

}  // namespace
