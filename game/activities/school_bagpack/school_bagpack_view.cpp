/*
 * Builds the school bag activity's scene and describes its steps as data. init makes the sprites,
 * zones and bars first and the step rows after them; a row joins a step number to the sprite to
 * touch, the step that follows and the method to run. Three tables, handed out by hint_cases,
 * burst_cases and setter_cases, tie hints, bursts and timed advances to the same numbers. The
 * sandwich and the outfit picker share this count, so a renumbered step has to change in all of
 * these places.
 */
#include "game/activities/school_bagpack/school_bagpack_view.h"

#include "game/activities/school_bagpack/school_bagpack_tables.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;
using namespace school_bag;

namespace {

using enum HintCase::Kind;

// Mostly keyed by the step just finished, because the hint falls due shortly before the setter
// moves on. After the butter lands the step is 41, the hint comes at 1 s and step 42 at 1.1 s, so
// row 41 already points at the cucumber. Likewise row 10 serves the hint 3 s after the game, ahead
// of step 38 at 3.1 s.
const HintCase kHints[] = {
    {0, blink, {231.599258f, 254.197342f}},
    {10, blink, {695.999023f, 256.000153f}},
    {39, drag, {746.4f, 656.2f}, kOnTheBread},
    {41, drag, {747.6f, 543.5f}, kOnTheBread},
    {44, drag, {745.2f, 410.1f}, kOnTheBread},
    {47, drag, {732.0f, 284.8f}, kOnTheBread},
    {50, drag, {476.4f, 341.6f}, kOnTheBread},
    {53, drag, {694.8f, 253.3f}, {228.0f, 300.2f}},
    {56, blink, {194.4f, 59.5f}},
    {58, drag, {746.4f, 657.1f}, {453.6f, 409.2f}},
    {60, drag, {750.0f, 479.5f}, {369.6f, 331.7f}},
    {63, drag, {727.2f, 320.0f}, {477.6f, 411.9f}},
};

constexpr Vec2 kSandwichBurst{327.6f, 482.3f};
constexpr Vec2 kShoeBurst{409.2f, 455.2f};

// These are the steps that run Etc_Method 1 s after a success, through `.etc = 1` or the
// sandwich's own Schedule calls. They are still current then, since their setters wait at least
// 1.1 s.
const BurstCase kBursts[] = {
    {41, kSandwichBurst}, {44, kSandwichBurst}, {47, kSandwichBurst}, {50, kSandwichBurst},
    {53, kSandwichBurst}, {56, kBoxInBag},      {60, kShoeBurst},     {63, kShoeBurst},
    {66, kShoeBurst},
};

// The new step, the finished step it follows, and the delay: 57 comes 1.1 s after 56. The 3.1 s
// rows leave time for a larger change of scene. 42, 45, 48 and 51 repeat the sandwich's `next`
// steps and its 1.1 s, so both places must agree.
const SetterCase kSetters[] = {
    {38, 10, 3.1f}, {42, 41, 1.1f}, {45, 44, 1.1f}, {48, 47, 1.1f}, {51, 50, 1.1f},
    {54, 53, 3.1f}, {57, 56, 1.1f}, {61, 60, 1.1f}, {64, 63, 1.1f}, {67, 66, 3.1f},
};

}  // namespace

Scene* School_Bagpack_View::make_scene() { return Make_Scene<School_Bagpack_View>("School_Bagpack_View"); }

// The spans point at tables that live as long as the program, so a caller may keep them.
std::span<const HintCase> School_Bagpack_View::hint_cases() const { return kHints; }
std::span<const BurstCase> School_Bagpack_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> School_Bagpack_View::setter_cases() const { return kSetters; }

// The order is binding. Sprites come before the zones, tasks and picker that take their pointers,
// and Make_Picker comes before Add_School_Steps, which asks the picker for its rows. If Prologue
// fails, nothing of this activity is made.
bool School_Bagpack_View::init() {
  if (!Prologue()) return false;
  // Must match the "00" and "30" that Make_Game writes on the labels, since the first tick counts
  // on from these fields.
  Countdown_Seconds = 30;
  Countdown_Minutes = 0;
  TouchEnd_Count = 1;
  Make_Room();
  Make_Frame_Buttons();
  Make_Game();
  Make_Sprite(this, {&Lunch_Box, "lunch_box_bg.png", kLunchBoxHome});
  // The box is handed over as a plain pointer, so it has to be made before this call.
  Sandwich.Make(Lunch_Box, "lunch_box_popup_bg.png");
  // The hint waits 3 s because the sandwich popup is gone only then: a 2 s delay and 1 s of
  // shrinking.
  Sandwich.hooks.served = [this] { Success_Tail({.hint = 3}); };
  Make_Shoes();
  Make_Outfit();
  Make_Zones_And_Bars();
  Make_Hint_Hand();
  Make_Picker();
  Add_School_Steps();
  Hint_After(0.01f);
  Listen_Frame();
  return true;
}

void School_Bagpack_View::Make_Room() {
  const Sprite_Row room[] = {
      {&Background, "school_bag_pack_bg.png", {384, 512}},
      {&School_Bag, "bg_bag.png", {187.199265f, 282.140991f}},
      {&Shoes, "shoes_bg.png", {129.6f, 131.6f}},
  };
  Make_Sprites(this, room);
  const char* child[5] = {"body.png", "leg1.png", "shose.png", "eyeclose9.png", "happy_lips9.png"};
  // Only entry 3, the closed eyes, starts hidden; the endless blink below shows them briefly
  // between pauses.
  for (int i = 0; i < 5; ++i) Make_Sprite(this, {&Child_Parts[i], child[i], kChildWaits, 1, false, i != 3});
  Child_Parts[3]->run(act::repeat_forever(
      act::sequence(act::blink(1, 1), act::delay(3), act::blink(1, 1), act::delay(3))));
  // The pieces worn first wait beside the child; the others wait hidden where the child will be.
  const Vec2 jeans[5] = {kJeansPlace + Vec2{800, 0}, kJeansPlace, kJeansPlace, kJeansPlace, kJeansPlace};
  const Vec2 tops[5] = {kTopPlace + Vec2{800, 0}, kTopPlace, kTopPlace, kTopPlace, kTopPlace};
  // Only the first pair is shown. Shoes_Done moves it 800 left with the child, from 1190 to 390,
  // where the other four already wait, so changing clothes needs no further move.
  Make_Series(this, {.members = Worn_Jeans, .format = "use_j_0%d.png", .at = {}, .per_axis = true,
                     .only_shown = 1, .places = jeans});
  Make_Series(this, {.members = Worn_Tops, .format = "use_t_0%d.png", .at = {}, .per_axis = true,
                     .only_shown = 1, .places = tops});
}

// What belongs to the popup is a child of Shoes_Layer and grows with it from scale 0. The tools
// are children of the view itself, since they slide in and follow the finger on their own.
void School_Bagpack_View::Make_Shoes() {
  Make_Layer(this, {.member = &Shoes_Layer, .scale = 0, .z = 10});
  Make_Sprite(Shoes_Layer, {&Shoes_Popup, "shoes_popup.png", {310.8f, 512}, 1, false, true, 10});
  Make_Sprite(this, {&Tool_Panel, "popup+side_panel.png", kToolPanelIn + kOffRight, 1, false, true, 10});
  Make_Sprite(Shoes_Layer, {&Shoe, "popup_shose.png", {298.8f, 425.5f}, 1, false, true, 10});
  Make_Sprite(Shoes_Layer, {&Dust_Spots[0], "shose_dust_01.png", {452.4f, 485.0f}, 1, true, true, 10});
  Make_Sprite(Shoes_Layer, {&Dust_Spots[1], "shose_dust_02.png", {325.2f, 384.9f}, 1, true, true, 10});
  // Starts at opacity 0: the spray raises it and the brush takes it down again.
  Make_Sprite(Shoes_Layer, {&Spray_Liquid, "sprey_liquid.png", {398.4f, 473.2f}, 1, false, true, 10, 0});
  const Sprite_Row tools[] = {
      {&Spray_Panel, "sprey_panel.png", kSprayPanelIn + kOffRight, 1, false, true, 10},
      {&First_Brush, "panel)brush.png", kFirstBrushIn + kOffRight, 1, false, true, 10},
      {&Brush_Button, "use_brush_01.png", kBrushButtonIn + kOffRight, 1, false, true, 10},
  };
  Make_Sprites(this, tools);
  // The ticks do not slide in with the tools; they wait hidden at the final places, slightly right
  // and down. The spray's tick is at 706.8 + 20 = 726.8 and 672.5 - 20 = 652.5.
  const Vec2 ticks[3] = {kSprayPanelIn, kFirstBrushIn, kBrushButtonIn};
  for (int k = 0; k < 3; ++k)
    Make_Sprite(this, {&Shoe_Ticks[k], "right_img.png", ticks[k] + Vec2{20, -20}, 1, false, false, 10});
  // These stand in for Spray_Panel while it is held, so they wait hidden at its slid-in place, not
  // 500 to the right.
  Make_Series(this, {.members = Spray_Frames, .format = "sprey_9%d.png", .at = kSprayPanelIn, .shown = false,
                     .z = 10, .anchor = {0.85f, 0.5f}});
  Make_Sprite(this, {&Second_Brush, "use_brush_02.png", kBrushButtonIn, 1, false, false, 10});
}

void School_Bagpack_View::Make_Outfit() {
  Make_Sprite(this, {&Outfit_Panel, "school_bag_pack_panel.png", kOutfitPanelIn + kOffRight, 1, true});
  // Replaces the scale the row has just set, making the panel 1.3 times as tall while its width
  // stays.
  Outfit_Panel->set_scale(Design_ScaleX(), Design_ScaleY() * 1.3f);
  // Both tabs wait off the left edge; the slide of 500 in Shoes_Done brings them to x 84.
  Make_Sprite(this, {&Tshirt_Tab, "t-shirt_button.png", {-416.0f, 647.2f}});
  Make_Sprite(this, {&Jeans_Tab, "jeans_button.png", {-416.0f, 474.1f}});
  Vec2 parked[5];
  // Both sets are parked on the same rows. Shoes_Done brings in only the tops, 1200 - 500 = 700,
  // which is the picker's shown_x; the jeans stay parked for their tab.
  for (int k = 0; k < 5; ++k) parked[k] = {kPanelParkedX, kRows[k]};
  Make_Series(this, {.members = Jeans_Panels, .format = "panel_J_0%d.png", .at = {}, .per_axis = true, .places = parked});
  Make_Series(this, {.members = Top_Panels, .format = "panel_T_0%d.png", .at = {}, .per_axis = true, .places = parked});
  Make_Sprite(this, {&Done_Button, "done.png", kDoneIn + kOffRight});
  Done_Button->set_global_z(1);
  // Endless, so it runs on beside the button's slide; stopping all of the button's actions would
  // end the pulse too.
  Done_Button->run(act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f))));
}

// Has to follow Make_Shoes: the tasks and the spray's blink below copy the sprite pointers as they
// are now.
void School_Bagpack_View::Make_Zones_And_Bars() {
  Sandwich.Make_Zone();
  const Probe_Row probes[] = {
      {&Spray_Probe, kProbeParked, {1, 1}, 10},
      {&Brush_Probe, kProbeParked, {1, 1}, 10},
      {&Dust_Probe, kProbeParked, {1, 1}, 10},
      {&Shoe_Zone, {396.8f, 439.0f}, {3.5f, 5}, 10},
      {&Catch_Probe, kProbeHome, {3, 1}, 10},
  };
  Make_Probes(this, probes);
  // Waits 500 left of the bars; Open_Shoes slides it to -454.4 + 500 = 45.6, under them.
  Progress_Back = Make_Progress_Back(this, {-454.4f, 603.0f});
  // All three bars share one place and are used in turn: a finished one slides off to the left and
  // uncovers the next.
  Spray_Bar = Make_Rub_Bar(this, kBarPlace);
  Brush_Bar = Make_Rub_Bar(this, kBarPlace);
  Dust_Bar = Make_Rub_Bar(this, kBarPlace);

  Spray = Spray_Blink(this, Spray_Frames[0], Spray_Frames[1]);
  // Spray and brush count on the same sprite in opposite directions. Spray_Done sets the liquid to
  // 255, so the brush starts from full, and Brush_Done leaves it at 0.
  Spray_Task = {.bar = Spray_Bar,
                .targets = {{.counter = Spray_Liquid, .twins = {}, .rising = true, .zone = Shoe_Zone}}};
  Brush_Task = {.bar = Brush_Bar, .targets = {{.counter = Spray_Liquid, .twins = {}, .zone = Shoe_Zone}}};
  // Only the first spot is counted; the second falls with it.
  Dust_Task = {.bar = Dust_Bar,
               .targets = {{.counter = Dust_Spots[0], .twins = {Rub_Twin(Dust_Spots[1])}, .zone = Shoe_Zone}}};
}

// ---- the step rows, in the order the three handlers walk them ----

void School_Bagpack_View::Add_School_Steps() {
  // The first row has no step and counts releases throughout. The game's rows stay within 0 to 3:
  // the tap leads to 1, a drag swaps 1 and 2, and the retry button leads from 3 back to 1. The way
  // out is the countdown, whose Game_Over goes to 10. Targets are given as the addresses of the
  // members, not as the sprites themselves.
  Add_Steps({
      Own_Step{.ended = [this](Vec2) { ++TouchEnd_Count; }},
      // The catching game: the bag dragged along the bottom with its catch area 60 above the finger.
      Tap_Step{.ready = 0, .target = &School_Bag, .busy = 1, .then = Own(&School_Bagpack_View::Open_Game)},
      Drag_Step{.ready = 1, .grip = &Catcher_Bag, .holding = 2, .home = {.to = kBagHome},
                .moving = Own(&School_Bagpack_View::Catch_Move),
                .followers = {{.node = &Catch_Probe, .offset = {0, 60}, .home = kProbeHome, .eased = true,
                               .hides = false, .shown = false}}},
      Tap_Step{.ready = 3, .target = &Retry_Button, .busy = 1, .sound = kWoodClick,
               .then = Own(&School_Bagpack_View::Retry)},
  });
  // The lunch box: the sandwich, then the box into the bag.
  Add_Steps(Sandwich.Steps());
  // A tap's `busy` is already the next row's `ready`, as 57 leads straight to 58. A drag or rub
  // ends on a step no row here takes up, 56, 60, 63 or 66, and waits for its setter; a release
  // before that returns to `ready`.
  Add_Steps({
      Drag_Step{.ready = 54, .grip = &Lunch_Box, .holding = 55, .target = &School_Bag, .landed = 56,
                .home = {.to = kLunchBoxHome}, .success = {.etc = 1, .hint = 1},
                .landed_then = Own(&School_Bagpack_View::Box_In_Bag)},
      // The shoes: the popup, then three tools, each rubbing its own bar full.
      Tap_Step{.ready = 57, .target = &Shoes, .busy = 58, .success = {.hint = 1},
               .then = Own(&School_Bagpack_View::Open_Shoes)},
      Rub_Step{.ready = 58, .grip = &Spray_Panel, .holding = 59, .task = &Spray_Task, .done = 60,
               .home = {.to = kSprayPanelIn, .eased = false, .hides = true}, .held = &Spray_Frames[0],
               .loop = "cleaningSpray.mp3", .loop_playing = true, .loop_id = &Spray_Sound_Id,
               .picked = Own(&School_Bagpack_View::Take_Spray), .completed = Own(&School_Bagpack_View::Spray_Done),
               .returned = [this] { Spray.Stop(); }, .success = {.etc = 1, .hint = 1}, .probe = &Spray_Probe,
               .probe_offset = {-80, -130}, .followers = {{.node = &Spray_Frames[1], .home = kSprayPanelIn}}},
      Rub_Step{.ready = 61, .grip = &First_Brush, .holding = 62, .task = &Brush_Task, .done = 63,
               .home = {.to = kFirstBrushIn}, .loop = "towel.mp3", .loop_id = &Brush_Sound_Id,
               .completed = Own(&School_Bagpack_View::Brush_Done), .success = {.etc = 1, .hint = 1},
               .probe = &Brush_Probe},
      Rub_Step{.ready = 64, .grip = &Brush_Button, .holding = 65, .task = &Dust_Task, .done = 66,
               .home = {.to = kBrushButtonIn, .eased = false, .hides = true, .partner = &Brush_Button},
               .held = &Second_Brush, .loop = "towel_face_clean.mp3", .loop_id = &Dust_Sound_Id,
               .completed = Own(&School_Bagpack_View::Shoes_Done),
               .success = {.etc = 1, .tool_back = 3, .tool_come = 4}, .probe = &Dust_Probe},
  });
  // Reads the picker that Make_Picker has put in place, so it cannot run earlier.
  Add_Steps(Picker->Rows());
}

// ---- the lunch box into the bag, step 56 ----

void School_Bagpack_View::Box_In_Bag() {
  // Hiding alone would leave the box's bounds lying over the bag, so it is also moved far away.
  // That takes 1.01 s in all, just inside the 1.1 s before step 57.
  Lunch_Box->run(act::sequence(act::jump_to(1, Design_Point(kBoxInBag.x, kBoxInBag.y), 100, 1), act::hide(),
                               act::move_to(0.01f, Design_Point(2000, 2000))));
}
