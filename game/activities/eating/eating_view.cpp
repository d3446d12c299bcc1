/*
 * Builds the feeding scene and holds the tables that pace it. init() creates the sprites first,
 * then adds the step rows, which reach those sprites through the addresses of members, and only
 * then starts listening. What is not needed yet waits out of sight in one of three ways: parked
 * beyond an edge, hidden, or scaled to 0. Hints, bursts and setters are keyed by the same step
 * numbers as the rows in eating_steps.cpp, so renumbering a step there means changing its entries
 * here too.
 */
#include "game/activities/eating/eating_view.h"

#include "game/activities/eating/eating_tables.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/app/mood.h"
#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"

using namespace platform;
using namespace eating;

namespace {

using enum HintCase::Kind;

// Short names for the table rows below. The variable is part of a row's key: the value 5 occurs in
// four hint rows, once for each of these, and 18 occurs under both GenVar and Milk. Rows that name
// no variable belong to GenVar.
constexpr Step_Var Chickoo = Eating_View::ChickooVar;
constexpr Step_Var Milk = Eating_View::MilkVar;
constexpr Step_Var Tape = Eating_View::TapeVar;
constexpr Step_Var Fruit = Eating_View::FruitVar;

// Indexed by step variable number, so the order must follow the Step_Var constants in the header:
// FruitVar is 1, ChickooVar 2, MilkVar 3 and TapeVar 4, which leaves slot 0 to GenVar.
const char* const kVarNames[] = {"GenVar", "FruitVar", "ChickooVar", "MilkVar", "TapeVar"};

// `GenRightPointer_Method`: the repair's rows, then the chickoo, milk, radio and fruit rows.
const HintCase kHints[] = {
    {0, blink, {421.2f, 400.2f}},
    {1, drag, {708.0f, 631.9f}, {490.8f, 162.3f}},
    {4, drag, {726.0f, 420.1f}, {352.8f, 323.6f}},
    {7, drag, {727.2f, 228.1f}, {345.6f, 515.6f}},
    {10, drag, {733.2f, 287.5f}, {396.0f, 357.0f}},
    {13, blink, {615.6f, 122.6f}},
    {14, drag, {734.4f, 340.7f}, {420.0f, 640.9f}},
    {16, blink, {411.6f, 485.9f}},
    {18, blink, {412.8f, 545.4f}},
    {20, blink, {55.2f, 438.1f}},
    {22, drag, {736.8f, 332.6f}, {422.4f, 630.1f}},
    {5, drag, {728.4f, 569.7f}, {410.4f, 367.8f}, nullptr, Chickoo},
    {5, blink, {736.8f, 300.2f}, {}, nullptr, Milk},
    {6, drag, {583.2f, 396.6f}, {279.6f, 483.2f}, nullptr, Milk},
    {9, drag, {382.8f, 311.9f}, {427.2f, 450.7f}, nullptr, Milk},
    {12, drag, {405.6f, 463.3f}, {278.4f, 478.6f}, nullptr, Milk},
    {15, drag, {405.6f, 463.3f}, {278.4f, 478.6f}, nullptr, Milk},
    {18, drag, {184.8f, 326.3f}, {274.8f, 479.5f}, nullptr, Milk},
    {21, drag, {328.4f, 105.5f}, {405.6f, 363.3f}, nullptr, Milk},
    {5, blink, {736.8f, 170.2f}, {}, nullptr, Tape},
    {6, blink, {405.6f, 94.6f}, {}, nullptr, Tape},
    {5, blink, {744.0f, 673.4f}, {}, nullptr, Fruit},
};

// `Etc_Method`: value, point, scale factor, ToolBack_Sound and ToolCome_Sound delays.
constexpr auto burst = BurstCase::burst;
// Apart from 20, the values are the `.landed` steps of drags. Chair part k lands on 4 + 3 * k,
// which gives 4, 7 and 10; the baby lands on 13, and the second screwdriver drag, ready at 22, on
// 24.
const BurstCase kBursts[] = {
    {4, {334.8f, 217.2f}},
    {7, {332.4f, 361.5f}},
    {10, {328.8f, 544.5f}},
    {13, {390.0f, 471.4f}, 1, -1, 1},
    {20, {382.8f, 379.5f}},
    {24, {585.6f, 141.5f}, 0.5f, 1, 2},
    {7, {386.4f, 481.4f}, 0.5f, 1, -1, burst, "Gen_Par.plist", nullptr, Chickoo},
    {9, {252.0f, 395.7f}, 0.5f, -1, -1, burst, "Gen_Par.plist", nullptr, Milk},
    {15, {252.0f, 395.7f}, 0.5f, -1, -1, burst, "Gen_Par.plist", nullptr, Milk},
    {18, {252.0f, 395.7f}, 0.5f, -1, -1, burst, "Gen_Par.plist", nullptr, Milk},
    {21, {394.8f, 405.6f}, 1, -1, -1, burst, "Gen_Par.plist", nullptr, Milk},
};

// The setters `<var>_<n>` after the value before them: GenVar's, the milk bottle's and the radio's.
const SetterCase kSetters[] = {
    {2, 1, 1.1f},         {5, 4, 1.1f},         {8, 7, 1.1f},         {11, 10, 4.1f},
    {17, 16, 8.1f},       {19, 18, 1.1f},       {21, 20, 2.1f},       {25, 24, 8.1f},
    {7, 6, 1.1f, Milk},   {10, 9, 4.5f, Milk},  {13, 12, 1.1f, Milk}, {16, 15, 3.1f, Milk},
    {19, 18, 3.1f, Milk}, {22, 21, 7.1f, Milk}, {7, 6, 1.1f, Tape},
};

}  // namespace

// The value 5 is the ready step of the first chickoo, milk, radio and fruit rows; init() writes 0
// to the same five variables. ChocolateVar is a plain int with no Step_Var number, so it is
// assigned directly instead of through Step_To().
Scene* Eating_View::make_scene() {
  return Make_Scene<Eating_View>("Eating_View", [](Eating_View* v) {
    for (Step_Var var : {FruitVar, ChickooVar, MilkVar, TapeVar}) v->Step_To(var, 5);
    v->ChocolateVar = 5;
  });
}

// A hint is usually filed under the value that precedes the ready step, not under the ready step
// itself: chair part 1 can be dragged at 5, but its hint row has 4, the value on which part 0
// landed.
std::span<const HintCase> Eating_View::hint_cases() const { return kHints; }
std::span<const BurstCase> Eating_View::burst_cases() const { return kBursts; }
// These rows close the gaps between steps: part 2 lands on 10 while the baby's drag is ready at
// 11, and {11, 10, 4.1f} leads from one to the other. Where the step before has a `.hint` delay,
// the setter's is 0.1 longer, here 4.1 against 4, so the hint falls due while the old value still
// stands. Change the two delays together.
std::span<const SetterCase> Eating_View::setter_cases() const { return kSetters; }
std::span<const char* const> Eating_View::step_var_names() const { return kVarNames; }

// Returns a reference to the member pointer itself, so a caller can replace the label as well as
// use it. The array must follow the order of Kind, and k is not range-checked.
Label*& Eating_View::Label_Of(Kind k) {
  Label** labels[4] = {&Apple_Label, &Berry_Label, &Grape_Label, &Orange_Label};
  return *labels[k];
}

// The counters are declared in the header in another order than Kind, so this array does the
// mapping; they cannot be indexed as neighbours in memory.
int& Eating_View::Count_Of(Kind k) {
  int* counts[4] = {&Apple_Count, &Berry_Count, &Grape_Count, &Orange_Count};
  return *counts[k];
}

// When Prologue() fails, init() returns false before any variable is reset or any sprite made.
bool Eating_View::init() {
  if (!Prologue()) return false;
  for (Step_Var var : {FruitVar, ChickooVar, MilkVar, TapeVar}) Step_To(var, 0);
  ChocolateVar = 0;
  // Counting starts at 1, not at the header's 0, and the first step row adds 1 as a touch ends, so
  // the first touch leaves 2.
  TouchEnd_Count = 1;
  Make_Room();
  Make_Bubble();
  Make_Frame_Buttons();
  const Sprite_Row mixer[] = {{&Mixer_Set[0], "mixer_body.png", {884.0f, 77.5f}},
                              {&Mixer_Set[1], "back_part.png", {885.2f, 212.7f}},
                              {&Mixer_Set[2], "Top_part.png", {900.8f, 165.0f}},
                              {&Mixer_Set[3], "cap.png", {884.4f, 219.0f}}};
  Make_Sprites(this, mixer);
  Make_Fruits();
  Make_Request_Column();
  Make_Sprite(this, {&Dim_Backdrop, "deckey_clean_bg.png", {384, 512}, 1, false, false});
  Make_Chair_Popup();
  Make_Repair_Popup();
  Make_Milk_Popup();
  Make_Zones();
  Make_Hint_Hand();
  // Has to follow the Make_ calls, which fill the members the rows point to, and precede
  // Listen_Frame().
  Add_Eating_Steps();
  Hint_After(1);
  Listen_Frame();
  return true;
}

// The baby is made between the chair and the table. It starts at x 1210.4, exactly 500 right of
// kBabyWaits, beyond the right edge of a room centred on 384.
void Eating_View::Make_Room() {
  Make_Sprite(this, {&Background, "Eating_View_bg.png", {384, 512}});
  Make_Sprite(this, {&Broken_Chair, "chair_bg.png", {384, 512}, 1, false, true, 0, 100});
  Make_Skeleton(this, {&Baby, "Baby.json", "Baby.atlas", kBabyParked, {0.5f, 0.5f}, 0.2f, "Normal_animation"});
  Make_Sprite(this, {&Table, "table.png", {384, 512}});
}

void Eating_View::Make_Bubble() {
  // Several rows may share one request and together form its picture: chickoo and milk take three
  // layers each, fruits and radio one. Chocolate has no row because it is never wished for.
  const Wish_Picture pictures[] = {
      {fruits, "fruit_use_03.png", {522.0f, 790.5f}, 0.9f},
      {chickoo, "corflik_milk_backside1.png", {513.6f, 791.0f}, 0.5f, true},
      {chickoo, "corflik_milk_backside2.png", {502.0f, 775.8f}, 0.5f, true},
      {chickoo, "corflik_milk_backside3.png", {513.6f, 791.0f}, 0.5f, true},
      {milk, "bottle_milk_1.png", {513.6f, 801.0f}, 0.5f, true},
      {milk, "bottle_milk_2.png", {513.6f, 801.0f}, 0.5f, true},
      {milk, "bottle_milk_3.png", {513.6f, 801.0f}, 0.5f, true},
      {radio, "redio.png", {513.6f, 786.0f}, 0.35f},
  };
  Bubble.Make(this, {.bubble_at = {514.8f, 777.0f}}, pictures);
}

void Eating_View::Make_Fruits() {
  // This local array hides the request value `fruits` inside the function, so
  // Request_Buttons[fruits] would not compile here.
  const Sprite_Row fruits[] = {{&Flying_Fruits[apple], "fruit_use_04.png", kFruitsParked},
                               {&Flying_Fruits[berry], "fruit_use_02.png", kFruitsParked},
                               {&Flying_Fruits[grape], "fruit_use_01.png", kFruitsParked},
                               {&Flying_Fruits[orange], "fruit_use_03.png", kFruitsParked}};
  Make_Sprites(this, fruits);
  // Lies 6000 to the right of {386.4, 481.4}, far outside the room.
  constexpr Vec2 kSparklesWait{6386.4f, 481.4f};
  const Particle_Row sparkles[] = {
      {&Fruit_Sparkles[apple], "Apple_Particle.plist", kSparklesWait, 1, false, false, 5000},
      {&Fruit_Sparkles[berry], "Berry_Particle.plist", kSparklesWait, 1, false, false, 5000},
      {&Fruit_Sparkles[grape], "Grape.plist", kSparklesWait, 1, false, false, 5000},
      {&Fruit_Sparkles[orange], "Orange_Particle.plist", kSparklesWait, 1, false, false, 5000},
  };
  Make_Particles(this, sparkles);
}

// Everything in the column starts 500 right of kColumnX, at x 1199.6. The request buttons and the
// fruit counters share that x but have separate y tables, because five buttons and four counters
// take turns in the same column.
void Eating_View::Make_Request_Column() {
  const float x = kColumnX + 500;
  const Sprite_Row buttons[] = {
      {&Request_Buttons[fruits], "button_13.png", {x, kColumnY[fruits]}, 1, false, true, 0, 100},
      {&Request_Buttons[chickoo], "button_15.png", {x, kColumnY[chickoo]}, 1, false, true, 0, 100},
      {&Request_Buttons[chocolate], "button_14.png", {x, kColumnY[chocolate]}, 1, false, true, 0, 100},
      {&Request_Buttons[milk], "button_11.png", {x, kColumnY[milk]}, 1, false, true, 0, 100},
      {&Request_Buttons[radio], "button_12.png", {x, kColumnY[radio]}, 1, false, true, 0, 100},
      // The counters, top to bottom: apple, berry, grape, orange.
      {&Fruit_Buttons[apple], "fruit_button_04.png", {x, kFruitButtonY[apple]}},
      {&Fruit_Buttons[berry], "fruit_button_03.png", {x, kFruitButtonY[berry]}},
      {&Fruit_Buttons[grape], "fruit_button_02.png", {x, kFruitButtonY[grape]}},
      {&Fruit_Buttons[orange], "fruit_button_01.png", {x, kFruitButtonY[orange]}},
  };
  Make_Sprites(this, buttons);
  // Places a label relative to its counter button: for apple, {1199.6, 667.2} plus kLabelOffset
  // gives {1238, 636.4}. Member and kind are passed separately and must pair up as in Label_Of().
  const auto label = [x](Label** member, Kind k) {
    return Label_Row{.member = member, .text = "10", .font = "fonts/arial.ttf", .size = 30,
                     .at = Vec2{x, kFruitButtonY[k]} + kLabelOffset, .color = {0, 0, 0}};
  };
  const Label_Row labels[] = {label(&Apple_Label, apple), label(&Berry_Label, berry), label(&Grape_Label, grape),
                              label(&Orange_Label, orange)};
  Make_Labels(this, labels);
  // The drink is anchored at the middle of its bottom edge, so a change of its height leaves the
  // bottom in place. Its home nearly matches its carried position: kGlassHome plus kDrinkInGlass
  // is {674.6, 487}, against {673.2, 487.7}.
  const Sprite_Row glass[] = {
      {&Drink_Glass[0], "corflik_milk_backside.png", kGlassHome, 1, false, false},
      {&Drink_Glass[1], "corflik_milk.png", kDrinkHome, 1, false, false, 0, 255, {0.5f, 0}},
      {&Drink_Glass[2], "corflik_top.png", kGlassHome, 1, false, false},
      {&Feeding_Bottle[0], "bottle_milk.png", kBottleParked},
      {&Feeding_Bottle[1], "milk_bottle_back.png", kBottleParked},
      {&Feeding_Bottle[2], "milk_bottle_Top.png", kBottleParked},
      {&Radio_Set, "redio.png", kRadioParked},
  };
  Make_Sprites(this, glass);
  Make_Particle(this, {&Music_Notes, "music_node_white.plist", {553.2f, 109.1f}, 2, false, false});
}

// The popup starts at scale 0 and its buttons 500 to the right of their homes. The hidden chair
// parts already wait at those homes, since a drag grips the button but carries the part.
void Eating_View::Make_Chair_Popup() {
  Make_Sprite(this, {&Chair_Popup, "Chair_Popup.png", {340.8f, 463.3f}, 0});
  const Vec2 buttons[3] = {kPartHomes[0] + Vec2{500, 0}, kPartHomes[1] + Vec2{500, 0}, kPartHomes[2] + Vec2{500, 0}};
  const Series_Row rows[] = {
      {.members = Part_Buttons, .format = "Chair_button_%d.png", .at = {}, .per_axis = true, .places = buttons},
      {.members = Part_Ticks, .format = "right_img.png", .at = {}, .per_axis = true, .shown = false,
       .places = kPartTicks},
      {.members = Part_Outlines, .format = "shadow_%d.png", .at = {}, .per_axis = true, .shown = false,
       .places = kOutlines},
      {.members = Chair_Parts, .format = "Chair_part_%d.png", .at = {}, .per_axis = true, .shown = false,
       .places = kPartHomes},
  };
  Make_Series(this, rows);
}

// Two kinds of waiting are mixed here: the popup's back, frame and cover start visible at scale 0,
// while the inside, battery, wires and mixer part are full size but hidden. Opening the popup has
// to treat them differently.
void Eating_View::Make_Repair_Popup() {
  const Sprite_Row back[] = {
      {&Popup_Back, "Popup_bg.png", {394, 512}, 0},
      {&Popup_Frame, "Popup_frame.png", {394, 512}, 0},
      {&Mixer_Back, "mixer_backside_part.png", {384, 512}, 0},
      {&Mixer_Inside, "inside_.png", {384, 512}, 1, false, false},
      {&Battery, "battery.png", {382.8f, 385.8f}, 1, false, false},
  };
  Make_Sprites(this, back);
  // The rings are made blue, red, green and kept by colour.
  for (Wire w : {blue, red, green}) {
    Wire_Rings[w] = Make_Target_Ring(this, "IndicatorRound.png", kWireRings[w], 5);
    // set_scale() replaces the whole scale, so Design_Scale() has to be multiplied in again to get
    // a ring of half size.
    Wire_Rings[w]->set_scale(Design_Scale() * 0.5f);
  }
  // The wires are held near their top right corner, and the rotations set below turn about that
  // point. Changing the anchor would shift both where a wire lies and how it swings.
  const Vec2 wire_anchor{0.9f, 0.9f};
  const Sprite_Row wires[] = {
      {&Wires[blue], "blue_wair.png", {507.6f, 500.3f}, 1, false, false, 0, 255, wire_anchor},
      {&Wires[green], "green_wire.png", {518.4f, 485.9f}, 1, false, false, 0, 255, wire_anchor},
      {&Wires[red], "red_wire.png", {482.4f, 499.4f}, 1, false, false, 0, 255, wire_anchor},
      {&Mixer_Part, "mixer_part.png", {507.6f, 509.3f}, 1, false, false},
      {&Back_Cover, "mixer_backside_open.png", {384.0f, 509.3f}, 0},
  };
  Make_Sprites(this, wires);
  Wires[blue]->set_rotation(20);
  Wires[green]->set_rotation(75);
  Wires[red]->set_rotation(40);
  // The twelve screw sprites, three frames for each of four screws, are children of this layer, so
  // scaling the layer from 0 brings them in together. Frames of one screw share its place.
  Make_Layer(this, {&Screw_Layer, 0});
  for (int s = 0; s < 4; ++s)
    Make_Series(Screw_Layer, {.members = Screw_Frames[s], .format = "screw_%d.png", .at = kScrews[s], .z = 20,
                              .only_shown = 1});
  // Sits 3.6 right of and 15.3 above screw A. It belongs to the scene, not to Screw_Layer, so the
  // layer's scale does not reach it.
  Screw_Ring = Make_Target_Ring(this, "IndicatorRound.png", {388.8f, 656.2f}, 20);
  const Sprite_Row driver[] = {
      {&Driver_Tool, "screw_driver_001.png", kDriverParked, 1, false, true, 20},
      {&Screw_Probe, "screw_3.png", {688.3f, 325.2f}, 1, false, false, 20},
  };
  Make_Sprites(this, driver);
  Make_Series(this, {.members = Held_Driver, .format = "screw_driver_00%d.png", .at = {688.3f, 378.0f},
                     .shown = false, .z = 20});
}

// The backdrop, bottle, tin, spoon and kettle are children of the Milk_Popup layer and scale with
// it from 0. The pouring frames and the powder are added to the scene itself and have to be shown
// and hidden on their own.
void Eating_View::Make_Milk_Popup() {
  Make_Layer(this, {&Milk_Popup, 0});
  const Sprite_Row popup[] = {
      {&Popup_Backdrop, "milk_making_popup.png", {384, 512}},
      {&Popup_Milk, "bottle_milk.png", {249.6f, 329.9f}, 1, true, true, 0, 255, {0.5f, 0}},
      {&Popup_Bottle, "milk_bottle_back.png", {249.6f, 444.4f}},
      {&Popup_Cap, "milk_bottle_Top.png", kCapHome, 1, false, true, 0, 255, {0.5f, 0.85f}},
      {&Powder_Tin, "milk_powder_use.png", {402.0f, 412.8f}},
      {&Powder_Spoon, "Spoon_use.png", kSpoonHome},
      {&Pour_Kettle, "milk_panel.png", kKettleHome},
  };
  Make_Sprites(Milk_Popup, popup);
  // The bottle starts empty: the milk has no height, and its bottom anchor makes it rise from the
  // base when the y scale grows.
  Popup_Milk->set_scale_y(0);
  // The pour: "Milk_animation_01.png" to "Milk_animation_014.png".
  Make_Series(this, {.members = Pour_Frames.frames, .format = "Milk_animation_0%d.png", .at = kPourPlace,
                     .per_axis = true, .shown = false});
  // Its home is close to where the resting spoon would carry it: kSpoonAtTin plus kPowderOnSpoon
  // is {411, 493.5}, against {409.2, 492.2}.
  Make_Sprite(this, {&Spoon_Powder, "spoon_powder.png", kPowderHome, 1, false, false});
}

// The sizes set how exact a touch or drop must be: the chair's zone is stretched 8 by 7, the part
// zones shrunk to a quarter. Part_Zones[2] also receives the baby, so moving it affects two steps.
// Driver_Probe starts far off at x 2339.8; during the unscrewing drag it goes 20 right of and 140
// below the finger.
void Eating_View::Make_Zones() {
  const Probe_Row zones[] = {
      {&Wire_Zones[blue], kWireZones[blue], {0.5f, 0.5f}},
      {&Wire_Zones[green], kWireZones[green], {0.5f, 0.5f}},
      {&Wire_Zones[red], kWireZones[red], {0.5f, 0.5f}},
      {&Driver_Probe, {2339.8f, 452.4f}, {0.5f, 0.5f}, 20},
      {&Part_Zones[0], kOutlines[0], {0.25f, 0.25f}},
      {&Part_Zones[1], kOutlines[1], {0.25f, 0.25f}},
      {&Part_Zones[2], kOutlines[2], {0.25f, 0.25f}},
      {&Chair_Zone, {397.2f, 452.7f}, {8, 7}},
      {&Mouth_Zone, {384.0f, 389.4f}},
      {&Bottle_Mouth_Zone, {249.6f, 491.3f}},
      {&Tin_Zone, {403.2f, 466.0f}, {0.25f, 0.25f}},
      {&Cap_Probe, {160.8f, 355.2f}},
  };
  Make_Probes(this, zones);
}

// ---- the baby's moods ----

void Eating_View::Drinking_Animation(float) { Skeleton_Mood(Baby, "Eating_animation"); }
// The float is ignored; it gives the mood methods the signature of a timed call. The names passed
// must match animations in Baby.json, and they differ from the method names in places:
// Drinking_Animation() plays "Eating_animation".
void Eating_View::Happy_Animation(float) { Skeleton_Mood(Baby, "Happy_animation"); }
void Eating_View::Normal_Animation(float) { Skeleton_Mood(Baby, "Normal_animation"); }
