/*
 * Builds the bathroom scene and wires it as a chain of steps driven by `GenVar`. `init` makes the
 * sprites, probes and bars, many of them hidden, shifted aside or scaled to 0 until their step
 * comes. `Make_Tasks` then binds each rubbing tool to the sprites whose opacity serves as its
 * counter, and `Add_Bath_Steps` ties touches to the handlers that animate these nodes. The hint,
 * burst and setter tables are keyed by the same step values, so a renumbered step has to be
 * changed in all of them.
 */
#include "game/activities/bath/bath_view.h"

#include "game/activities/bath/bath_tables.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/shared/pulse_items.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;
using namespace bath;

namespace {

// A node placed as a sum: its design point converted, then moved by `dx` window units.
void Shift(Sprite* s, float dx) { s->set_position(s->position() + Vec2{dx, 0}); }

// A hidden "Gen_efault.png" probe, parked far right of the window.
Sprite* Probe(Layer* layer, float s) { return Make_Hit_Zone(layer, {3509.295776f, 553.200378f}, s, s); }

// Both halves of the basket use this anchor, so one place and one slide keep them aligned. The
// point lies a tenth of the height above the picture's foot, which is why `kBasketPlace` has a y
// of only about 22.5.
constexpr Vec2 kBasketAnchor{0.5f, 0.1f};

using enum HintCase::Kind;

// `GenRightPointer_Method`: every case that holds runs, so the sticker button's blink replaces the
// tube's drag once both cracks are found mended.
const HintCase kHints[] = {
    {0, drag, {127.19931f, 634.591492f}, {275.999237f, 359.662079f}},
    {1, blink, kStickerBlink, {}, &Bath_View::Cracks_Mended},
    {4, drag, {755.998962f, 691.380188f}, {415.199158f, 351.549408f}},
    {20, drag, {494.399109f, 27.042505f}, {675.598999f, 146.929764f}},
    {22, drag, {134.399338f, 321.802887f}, {443.999146f, 164.056503f}},
    {25, blink, {736.798889f, 678.11261f}},
    {27, drag, {115.199341f, 156.845276f}, {419.999146f, 156.845276f}},
    {30, drag, {124.799347f, 475.943695f}, {403.199188f, 766.197021f}},
    {32, drag, {124.799347f, 325.943695f}, {403.199188f, 766.197021f}},
    {35, blink, {419.999146f, 495.774689f}},
    {37, drag, {328.799225f, 46.873493f}, {238.79924f, 477.74646f}},
    {39, drag, {519.599121f, 23.436905f}, {398.39917f, 437.183167f}},
    {42, drag, {716.398987f, 185.690292f}, {685.199036f, 478.647919f}},
};

}  // namespace

Scene* Bath_View::make_scene() { return Make_Scene<Bath_View>("Bath_View"); }

// Defined here and not in the header, where `Pulse_Items` is only declared: destroying the
// `unique_ptr` needs the complete type.
Bath_View::~Bath_View() = default;

bool Bath_View::init() {
  // A failed prologue ends `init` before any of this class's nodes exist, so the pointers keep
  // their null defaults.
  if (!Prologue()) return false;
  Make_Room_And_Wall();
  Make_Floor_And_Tub();
  Shower.Make(this);
  Make_Sticker_Panel();
  for (int k = 0; k < 2; ++k) Crack_Rings[k] = Make_Target_Ring(this, "Round.png", kCrackPlaces[k], 0, true);
  Make_Pipe_Ring(this, Pipe_Parts, 0);
  Make_Frame_Buttons();
  Make_Column();
  Make_Tools();
  Make_Pipe_And_Toys();
  Make_Tub_Popup();
  Make_Probes_And_Bars();
  Make_Hint_Hand();
  // Has to follow the makers: the tasks copy the sprite pointers as they are now and would
  // otherwise store nulls. The step rows instead keep addresses of the pointer members for their
  // grips, held tools and probes.
  Make_Tasks();
  Add_Bath_Steps();
  Hint_After(1);
  Listen_Frame();
  return true;
}

void Bath_View::Make_Room_And_Wall() {
  const Sprite_Row rows[] = {{&Room, "Baby_bath_bg.png", {384, 512}}, {&Wall_Dirt, "wall_dast.png", {443.999146f, 733.746399f}}};
  Make_Sprites(this, rows);
  // The liquid starts nearly invisible, at opacity 11, and rises while its spot is sprayed. Later
  // the same sprite is the sponge's counter.
  for (int i = 0; i < 3; ++i)
    Make_Sprite(this, {&Wall_Liquids[i], "wall_sprey_liquid.png", kWallSpots[i], 1, true, true, 0, 11});
  // Hidden sprites whose opacity counts how much spraying spot i still needs; nothing of them is
  // seen. The index ties spot, liquid and both rings together in `Spot_Tests` and `Liquid_Tests`.
  for (int i = 0; i < 3; ++i) Make_Sprite(this, {&Wall_Spots[i], "Gen_efault.png", kWallSpots[i], 3, true, false});
  for (int i = 0; i < 3; ++i) Spray_Rings[i] = Make_Target_Ring(this, "Round.png", kWallSpots[i], 0);
  // These share their places with the spray rings, so the two sets take turns: spray rings appear
  // after the mopping, sponge rings only once the spraying is complete.
  for (int i = 0; i < 3; ++i) Sponge_Rings[i] = Make_Target_Ring(this, "Round.png", kWallSpots[i], 0);
}

void Bath_View::Make_Floor_And_Tub() {
  // The opacity of each is its tool's counter. The water starts at 0 and must be full before the
  // mop: `Run_Shower` waits 1.5 s and fades it in over 1 s, done at 2.5 s, while step 28 follows
  // step 27 after 3.6 s.
  const Sprite_Row rows[] = {{&Floor_Dirt, "Mass_clean.png", kFloorPlace},
                             {&Floor_Water, "floor_water.png", kFloorPlace, 1, false, true, 0, 0}};
  Make_Sprites(this, rows);
  for (int k = 0; k < 5; ++k) {
    // The third and fourth pictures are the water, grown only by the pipe.
    const bool water = k == 2 || k == 3;
    // The string from `Series` is a temporary that lives until the end of this whole call, so its
    // `c_str()` is valid inside `Make_Sprite` but must not be kept beyond it.
    Make_Sprite(this, {&Tub_Shadows[k], Series("tub_shadow%d.png", k + 1).c_str(),
                       water ? Vec2{386.39917f, 440.788818f} : Vec2{453.599091f, 409.154968f}, water ? 0.0f : 1.0f,
                       true});
  }
  for (int k = 0; k < 2; ++k)
    Make_Sprite(this, {&Cracks[k], Series("damage_%d.png", k + 1).c_str(), kCrackPlaces[k], 1, true});
  // Each patch lies on its crack at opacity 0. `Crack_Hit` fades it in from 0.5 s to 1.5 s, just
  // while the tube makes its stroke after a landing jump of 0.5 s.
  for (int k = 0; k < 2; ++k)
    Make_Sprite(this, {&Crack_Patches[k], Series("tube_use_0%d.png", k + 1).c_str(), kCrackPlaces[k], 1, true, true, 0, 0});
  Make_Sprite(this, {&Sunlight, "sunlight.png", {384, 512}});
  // Copies the pointer, so it has to come after the loop that fills `Tub_Shadows`.
  Pipe_Parts.Water = Tub_Shadows[2];
}

void Bath_View::Make_Sticker_Panel() {
  // Panel, stickers and done button all wait 500 to the right, and `Open_Sticker_Panel` moves them
  // by the same distance. One left out of either place would end up apart from the others.
  Shift(Make_Sprite(this, {&Sticker_Panel, "Layer-317.png", {692.398987f, 555.267578f}, 1, false, true, 5}), 500);
  // The index runs from 0 but the picture names from 1. `Pick_Sticker` takes the number from 1 to
  // 5 and subtracts 1 to find the sprite here.
  for (int n = 0; n < 5; ++n)
    Shift(Make_Sprite(this, {&Panel_Stickers[n], Series("panel_sticker_0%d.png", n + 1).c_str(), kPanelStickers[n], 1,
                             false, true, 5}),
          500);
  Shift(Make_Sprite(this, {&Done_Button, "done.png", {692.398987f, 306.479004f}, 1, false, true, 5}), 500);
}

void Bath_View::Make_Column() {
  const Sprite_Row buttons[] = {{&Tube_Button, "fix_tube_button.png", kColumn[0], 1, false, true, 20},
                                {&Sticker_Button, "sticker_button.png", kColumn[1], 1, false, true, 20},
                                {&Broom_Button, "dust_broom.png", kColumn[2], 1, false, true, 20},
                                {&Mop_Button, "water_broom_button.png", kColumn[3], 1, false, true, 20}};
  Make_Sprites(this, buttons);
  // Tick k belongs to button k, so the order must follow `kColumn`. The first three appear as
  // their tasks end; the mop's is first shown in `Mop_Complete`, just before all four slide away.
  for (int k = 0; k < 4; ++k)
    Make_Sprite(this, {&Done_Ticks[k], "right_img.png", kColumn[k] + Vec2{20, -20}, 1, true, false, 20});
  // The second column waits 500 left of the first.
  Shift(Make_Sprite(this, {&Spray_Button, "sprey_button.png", kColumn[1], 1, false, true, 20}), -500);
  // The columns use the same places in turn. In `Mop_Complete` the first column leaves between 1 s
  // and 2 s and this one arrives between 2 s and 3 s, so the buttons don't overlap at rest.
  Shift(Make_Sprite(this, {&Sponge_Button, "greensponge_button.png", kColumn[2], 1, false, true, 20}), -500);
  // Unlike their buttons, these ticks stand at the final places from the start, since they are
  // hidden until the column has arrived. Index 0 goes with the spray and 1 with the sponge, hence
  // `k + 1`.
  for (int k = 0; k < 2; ++k)
    Make_Sprite(this, {&Wall_Ticks[k], "right_img.png", kColumn[k + 1] + Vec2{20, -20}, 1, true, false, 20});
}

void Bath_View::Make_Tools() {
  // Each tool lies hidden on its own button, at 25 against the button's 20, so that it shows above
  // the column when taken.
  const Sprite_Row tools[] = {{&Tube, "fix_tube.png", kColumn[0], 1, false, false, 25},
                              {&Broom, "broom.png", kColumn[2], 1, false, false, 25},
                              {&Mop, "water_broom.png", kColumn[3], 1, false, false, 25}};
  Make_Sprites(this, tools);
  // Both frames share place and anchor, so the blink changes the picture without a jump. The
  // second is also a follower in the spray's row, which keeps it with the first.
  for (int k = 0; k < 2; ++k)
    Make_Sprite(this, {&Spray_Frames[k], Series("sprey_%d.png", k + 1).c_str(), kColumn[1], 1, false, false, 25, 255,
                       {0.5f, 0.7f}});
  // One emitter serves both sponges. `Pour_Soap` hides it and moves it to the tub sponge's place,
  // and `Take_Tub_Sponge` raises it from 0 to 10, as the popup would otherwise cover it.
  Foam = Particles::make("BrushBubble.plist");
  Foam->set_position(Design_Point(kColumn[2].x, kColumn[2].y));
  Foam->set_scale(Design_Scale());
  Foam->set_visible(false);
  add_child(Foam, 0);
  Shift(Make_Sprite(this, {&Sponge, "Green_sponge1.png", kColumn[2], 1, false, false, 25}), -500);
}

void Bath_View::Make_Pipe_And_Toys() {
  Make_Pipe_Panel(this, Pipe_Parts);
  Shift(Make_Sprite(this, {&Basket_Back, "back_toy_basket.png", kBasketPlace, 1, false, true, 1, 255, kBasketAnchor}), 500);
  // The places in `kToyHomes` are the middle of each toy's right edge, because of the anchor {1,
  // 0.5}. The fourth toy's scale of 0.8 is repeated in its `Pulse_Item`; change both together.
  for (int k = 0; k < 5; ++k)
    Make_Sprite(this, {&Toys[k], Series("toy_0%d.png", k + 1).c_str(), kToyHomes[k], k == 3 ? 0.8f : 1.0f, false, true,
                       1, 255, {1, 0.5f}});
  Shift(Make_Sprite(this, {&Basket_Top, "top_toy_basket.png", kBasketPlace, 1, false, true, 6, 255, kBasketAnchor}), 500);
}

void Bath_View::Make_Tub_Popup() {
  // The backdrop is hidden while tub and dirt are scaled to 0, so `Open_Tub` has to show the one
  // and grow the others. `Scrub_Complete` undoes both.
  const Sprite_Row popup[] = {{&Popup_Back, "deckey_clean_bg.png", {384, 512}, 1, false, false, 10},
                              {&Popup_Tub, "popup_tub.png", {384, 512}, 0, false, true, 10},
                              {&Tub_Dirt, "tub_mass.png", {374.39917f, 471.436707f}, 0, false, true, 10}};
  Make_Sprites(this, popup);
  Soap_Layer = ProgressBar::make("use_liquid.png");
  // Midpoint at the left edge and change along x only: the soap grows from left to right at full
  // height. It isn't scaled with the popup, so the percentage of 0 is what keeps it unseen until
  // the pour.
  Soap_Layer->set_midpoint({0, 0.5f});
  Soap_Layer->set_change_rate({1, 0});
  Soap_Layer->set_percentage(0);
  Soap_Layer->set_position(Design_Point(375.599182f, 505.690155f));
  Soap_Layer->set_scale(Design_Scale());
  add_child(Soap_Layer, 10);
  // The tools start 500 below their places and `Open_Tub` lifts them: the panel goes from about
  // -469 to 31. The ticks stay put and are already placed for the lifted tools, 10 left of and 50
  // below each.
  const Sprite_Row tools[] = {{&Tool_Panel, "tool_panel.png", {384, -469.351841f}, 1, false, true, 10},
                              {&Soap_Bottle, "tub_liquid_bottle.png", kBottlePlace - Vec2{0, 500}, 1, false, true, 10},
                              {&Tub_Sponge, "tub_use_sponge.png", kTubSpongePlace - Vec2{0, 500}, 1, false, true, 10},
                              {&Tub_Ticks[0], "right_img.png", {297.199219f, 40}, 0.8f, true, false, 12},
                              {&Tub_Ticks[1], "right_img.png", {465.199127f, 15}, 0.8f, true, false, 12}};
  Make_Sprites(this, tools);
  // The resting tilt. `Take_Bottle` sets it to 0, and both the pour and a release turn it back to
  // 115, so the three values must agree.
  Soap_Bottle->set_rotation(115);
}

void Bath_View::Make_Probes_And_Bars() {
  // Parked away from everything, a probe can meet nothing until its step carries it along with the
  // tool. The completion handlers park the rubbing tools' probes again.
  Tube_Probe = Probe(this, 0.5f);
  Mop_Probe = Probe(this, 0.5f);
  Broom_Probe = Probe(this, 0.5f);
  Spray_Probe = Probe(this, 1);
  Sponge_Probe = Probe(this, 0.5f);
  Tub_Sponge_Probe = Probe(this, 0.5f);
  // Stretched to 10 by 2 to cover the tub's width. `Drop_Sticker` compares bounding boxes, so a
  // sticker that merely overlaps the edge stays on.
  Sticker_Zone = Make_Hit_Zone(this, kStickerZone, 10, 2);
  Make_Pipe_Probe(this, Pipe_Parts);
  Progress_Back = Make_Progress_Back(this);
  // One bar for each tool, so none has to be reset: it leaves with its task, while the shared back
  // returns for the next.
  Broom_Bar = Make_Rub_Bar(this);
  Mop_Bar = Make_Rub_Bar(this);
  Spray_Bar = Make_Rub_Bar(this);
  Sponge_Bar = Make_Rub_Bar(this);
  Tub_Bar = Make_Rub_Bar(this);
}

void Bath_View::Make_Tasks() {
  std::vector<Pulse_Item> toys;
  for (int k = 0; k < 5; ++k) {
    Pulse_Item item{Toys[k], kToyHomes[k]};
    if (k == 3) item = {Toys[k], kToyHomes[k], 0.9f, 0.8f, true};
    toys.push_back(item);
  }
  // The span is a view of `Toy_Flags`, not a copy, so the toys' state is the same array that
  // `locked_by` hands out for step 23.
  Toy_Pulse = std::make_unique<Pulse_Items>(
      this, std::move(toys), std::span<int>(Toy_Flags),
      Pulse_Container{Container::basket, Basket_Back, Basket_Top, {670.799011f, 168.563522f}, false,
                      "general_tools_back_to_place123.mp3"});
  Spray = Spray_Blink(this, Spray_Frames[0], Spray_Frames[1]);
  const auto target = [](Sprite* counter) {
    Rub_Target t;
    t.counter = counter;
    return t;
  };
  // Opacity is a whole number, so -0.98 takes off 1: 255 - 0.98 = 254.02, kept as 254. The sound
  // id is shared with the step row, so both act on the same loop.
  Broom_Task = {Broom_Bar, -0.98, {target(Floor_Dirt)}, &Sweep_Sound_Id};
  Mop_Task = {Mop_Bar, -0.98, {target(Floor_Water)}, &Mop_Sound_Id};
  // Each spot falls by 3 a hit while its liquid rises by 2; the spray's loop plays throughout.
  Spray_Task = {Spray_Bar, -2.94, {}, nullptr};
  // From 255 a spot needs 85 hits, in which its liquid climbs only from 11 to 11 + 85 * 2 = 181.
  // That is why `Spot_Tests` sets the liquid to 255 outright.
  for (int i = 0; i < 3; ++i) {
    Rub_Target spot = target(Wall_Spots[i]);
    spot.twins = {Rub_Twin(Wall_Liquids[i], 2.94)};
    Spray_Task.targets.push_back(spot);
  }
  // The counters are the liquids left by the spray, so they must be full at the start: from 255
  // each takes 85 hits, from 181 it would take 61.
  Sponge_Task = {Sponge_Bar, -2.94, {target(Wall_Liquids[0]), target(Wall_Liquids[1]), target(Wall_Liquids[2])},
                 &Sponge_Sound_Id};
  // The soap fades with the dirt while its percentage stays full.
  Rub_Target dirt = target(Tub_Dirt);
  // The soap is a progress bar and not a sprite, so it is passed as a plain `Node`.
  dirt.twins = {Rub_Twin(static_cast<Node*>(Soap_Layer))};
  Tub_Task = {Tub_Bar, -0.98, {dirt}, &Scrub_Sound_Id};
}

// ---- the tables ----

std::span<const HintCase> Bath_View::hint_cases() const { return kHints; }
// The spans point into tables that last as long as the program; a span over a local array would
// dangle on return.
std::span<const BurstCase> Bath_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> Bath_View::setter_cases() const { return kSetters; }

// Hands out the member arrays themselves, so the caller can write to the flags. The length comes
// from the array, 2 for the cracks and 5 for the toys; other values give an empty span.
std::span<int> Bath_View::locked_by(int n) {
  if (n == 3) return Crack_Flags;
  if (n == 23) return Toy_Flags;
  return {};
}

// `Tube_Home` sets the step back to 0, so it has to run before the base handles 3, or the 0 would
// overwrite it. The case is real: step 2 returns to 0 after 3 s, but 3 is set 3.1 s after the
// cracks are found mended, which leaves time to take the tube again.
void Bath_View::GenVar_N(int n) {
  // The stickers come while the tube may still be in the finger: it goes home first.
  if (n == 3 && GenVar == 1) Tube_Home();
  Activity_Frame::GenVar_N(n);
}

// A flag is 1 when its crack has been hit and 2 once `Cracks_Done` has found both, so the blink
// waits for the 2. The cast holds because only this class's hint table names the function.
int Bath_View::Cracks_Mended(const Activity_Frame& activity) {
  const auto& b = static_cast<const Bath_View&>(activity);
  return b.Crack_Flags[0] == 2 && b.Crack_Flags[1] == 2;
}

// ---- the step rows, in the order the three handlers walk them ----

void Bath_View::Add_Bath_Steps() {
  // Wraps a member function that takes the touch point; despite its name it also serves `moved`
  // and `ended`.
  const auto began = [this](void (Bath_View::*fn)(Vec2)) { return [this, fn](Vec2 p) { (this->*fn)(p); }; };
  // A row leaves `GenVar` at its `done`, `busy` or `landed` value. The next row is either ready at
  // that same value, as at 4, 30, 37 and 42, or waits for `kSetters`, as from 25 to 26. The
  // `Own_Step` rows have no such value and must do their own checks.
  Add_Steps({
      // Cracks, stickers and toys.
      Drag_Step{.ready = 0, .grip = &Tube_Button, .holding = 1, .target = nullptr, .landed = 0,
                .home = {.to = kColumn[0], .eased = false, .hides = true}, .held = &Tube,
                .moving = Own(&Bath_View::Crack_Tests), .probe = &Tube_Probe, .probe_offset = {-80, 40}},
      Own_Step{.moved = [this](Vec2) { Cracks_Done(); }},
      Tap_Step{.ready = 3, .target = &Sticker_Button, .busy = 4, .success = {.hint = 1}, .then = Own(&Bath_View::Open_Sticker_Panel)},
      Own_Step{.began = began(&Bath_View::Pick_Sticker), .moved = began(&Bath_View::Drag_Sticker),
               .ended = began(&Bath_View::Drop_Sticker)},
      Tap_Step{.ready = 4, .target = &Done_Button, .busy = 20, .success = {.hint = 1.5f}, .then = Own(&Bath_View::Stickers_Done)},
      Own_Step{.began = [this](Vec2 p) { if (GenVar == 21) Toy_Pulse->Pick(p); },
               .moved =
                   [this](Vec2 p) {
                     // Only `Pick` is guarded by step 21; dragging and releasing are passed on at
                     // every step.
                     Toy_Pulse->Drag(p);
                     // Tested after the drag, so the move that puts the last toy in can finish the
                     // task at once.
                     if (Toy_Pulse->All_In()) Toys_Done();
                   },
               .ended = [this](Vec2) { Toy_Pulse->Release(); }},
      // The floor and the shower.
      Rub_Step{.ready = 23, .grip = &Broom_Button, .holding = 24, .task = &Broom_Task, .done = 25,
               .home = {.to = kColumn[2], .eased = false, .hides = true}, .held = &Broom, .loop = "clean_floor.mp3",
               .loop_id = &Sweep_Sound_Id, .picked = Own(&Bath_View::Take_Broom),
               .completed = Own(&Bath_View::Broom_Complete), .returned = Own(&Bath_View::Let_Go_Of_Broom),
               .success = {.etc = 1, .hint = 2, .tool_back = 1, .tool_come = 2}, .probe = &Broom_Probe,
               .probe_offset = {0, -300}},
      Tap_Step{.ready = 26, .target = &Shower.Shower, .busy = 27, .sound = nullptr, .success = {.hint = 3.5f},
               .then = Own(&Bath_View::Run_Shower)},
      // Only the hidden mop at its button is taken, not the button's picture.
      Rub_Step{.ready = 28, .grip = &Mop, .holding = 29, .task = &Mop_Task, .done = 30,
               .home = {.to = kColumn[3], .eased = false, .hides = true}, .loop = "towel.mp3", .loop_id = &Mop_Sound_Id,
               .completed = Own(&Bath_View::Mop_Complete),
               .success = {.etc = 1, .hint = 3, .tool_back = 1, .tool_come = 2}, .probe = &Mop_Probe,
               .probe_offset = {0, -300}},
      // The wall.
      Rub_Step{.ready = 30, .grip = &Spray_Button, .holding = 31, .task = &Spray_Task, .done = 32,
               .home = {.to = kColumn[1], .eased = false, .hides = true}, .held = &Spray_Frames[0],
               .loop = "cleaningSpray.mp3", .loop_playing = true, .loop_id = &Spray_Sound_Id,
               .picked = Own(&Bath_View::Take_Spray), .finish_tests = Own(&Bath_View::Spot_Tests),
               .completed = Own(&Bath_View::Spray_Complete), .returned = [this] { Spray.Stop(); },
               .success = {.hint = 1}, .probe = &Spray_Probe, .probe_offset = {-80, -130},
               .followers = {{.node = &Spray_Frames[1], .home = kColumn[1]}}},
      Rub_Step{.ready = 33, .grip = &Sponge_Button, .holding = 34, .task = &Sponge_Task, .done = 35,
               .home = {.to = kColumn[2], .eased = false, .hides = true}, .held = &Sponge, .loop = "clean_floor.mp3",
               .loop_id = &Sponge_Sound_Id, .finish_tests = Own(&Bath_View::Liquid_Tests),
               .completed = Own(&Bath_View::Sponge_Complete), .success = {.hint = 2, .tool_back = 1},
               .probe = &Sponge_Probe, .followers = {{.node = &Foam, .home = kColumn[2]}}},
      // The tub popup.
      Tap_Step{.ready = 36, .target = &Tub_Shadows[0], .busy = 37, .sound = "tool_aayu.mp3", .success = {.hint = 2},
               .then = Own(&Bath_View::Open_Tub)},
      Drag_Step{.ready = 37, .grip = &Soap_Bottle, .holding = 38, .target = &Tub_Dirt, .landed = 39,
                .home = {.to = kBottlePlace}, .success = {.hint = 3.5f}, .picked = Own(&Bath_View::Take_Bottle),
                .landed_then = Own(&Bath_View::Pour_Soap), .returned = Own(&Bath_View::Bottle_Turns_Back)},
      Rub_Step{.ready = 40, .grip = &Tub_Sponge, .holding = 41, .task = &Tub_Task, .done = 42,
               .home = {.to = kTubSpongePlace}, .loop = "brush_brushing_hair.mp3", .loop_id = &Scrub_Sound_Id,
               .picked = Own(&Bath_View::Take_Tub_Sponge), .completed = Own(&Bath_View::Scrub_Complete),
               .success = {.etc = 1, .hint = 4}, .probe = &Tub_Sponge_Probe,
               .followers = {{.node = &Foam, .home = kTubSpongePlace}}},
      // The pipe.
      Pipe_To_Ring(this, Pipe_Parts, 42, Own(&Bath_View::Pipe_Placed)),
  });
}
