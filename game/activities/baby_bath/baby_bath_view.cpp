/*
 * Builds the baby bath's scene and hands the frame its hint, burst and setter tables. init makes
 * every node first, storing each in a member, then adds the step rows, starts the opening slides
 * and begins to listen for touches. Nodes that come in later are made 500 to one side of their
 * place, and the handlers of the steps slide them in by the same 500, so the two distances must
 * agree. The rows, probes, bars and reveals meet through the shared members, which is why the
 * order in init matters.
 */
#include "game/activities/baby_bath/baby_bath_view.h"

#include "game/activities/baby_bath/baby_bath_tables.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;
using namespace baby_bath;

namespace {

// A node made 500 right of (or left of, for a negative shift) the place it slides to.
void Shift(Node* n, float dx) { n->set_position(n->position() + DP(dx, 0)); }

// A floating toy bobs by 10 in 1 s and back, forever: toys 1 and 4 up first, the others down.
Act Bob(int k) {
  // k counts from 0, so toys 1 and 4 are 0 and 3. The second move is the exact opposite of the
  // first, so a toy is back at its start every 2 s and does not drift.
  const float dy = k == 0 || k == 3 ? 10.0f : -10.0f;
  return act::repeat_forever(act::sequence(act::move_by(1, DP(0, dy)), act::move_by(1, DP(0, -dy))));
}

}  // namespace

Scene* Baby_Bath_View::make_scene() { return Make_Scene<Baby_Bath_View>("Baby_Bath_View"); }

// Stops with false, before anything is made, if the prologue fails.
bool Baby_Bath_View::init() {
  if (!Prologue()) return false;
  TouchEnd_Count = 1;
  Make_Room();
  Make_Side_Buttons();
  Make_Toy_Panel();
  Make_Frame_Buttons();
  // The baby is made at x 1110.8, and Pipe_Placed slides it by -500 to 610.8, the home that its
  // drag row uses.
  Make_Skeleton(this, {.member = &Baby, .json = "Baby.json", .atlas = "Baby.atlas",
                       .at = {kBabyPlace.x + 500, kBabyPlace.y}, .scale = {0.5f, 0.5f}, .time_scale = 0.2f,
                       .animation = "Normal_animation"});
  Make_Bubbles_And_Rings();
  Make_Pipe_Panel(this, Pipe_Parts);
  Make_Particle(this, {&Foam_Trail, "BrushBubble.plist", kSoapHome, 1, false, false, 25});
  Make_Tools();
  Make_Series(this, {.members = Shower.Frames, .format = "water_0%d.png", .at = {384, 512}, .per_axis = true,
                     .shown = false, .z = 49});
  // Must come before the step rows are added, since it gives the two rub tasks their bars.
  Make_Probes_And_Bars();
  Make_Hint_Hand();
  Make_Particle(this, {&Last_Splash, "Gen_Par.plist", kBabySplash, 1, false, false, 5});
  Add_Bath_Steps();
  // Runs actions on the pipe's panel and ring, so both must exist by now.
  Start();
  Listen_Frame();
  return true;
}

void Baby_Bath_View::Make_Room() {
  Make_Sprite(this, {&Room, "Baby_bath_bg.png", {384, 512}});
  // The water (3) grows when the tub fills; its surface (4) shows once it is full.
  Make_Series(this, {.members = Tub_Shadows, .format = "tub_shadow%d.png", .at = {}, .per_axis = true,
                     .places = kTubPlaces});
  // The layers are numbered from 1 and the array from 0: the water (3) is index 2 and its surface
  // (4) index 3. The water starts at scale 0 and is handed to the pipe parts, as the bath's own
  // handlers only show the surface.
  Tub_Shadows[2]->set_scale(0, 0);
  Tub_Shadows[3]->set_visible(false);
  Pipe_Parts.Water = Tub_Shadows[2];
  Make_Series(this, {.members = Floating_Toys, .format = "use_toy_0%d.png", .at = {}, .per_axis = true,
                     .shown = false, .z = 4, .places = kFloatPoints});
  // This replaces the scale that the series gave, so the design's factors are multiplied in again
  // to make the toy 0.7 of its size on both axes.
  Floating_Toys[3]->set_scale(Design_ScaleX() * 0.7f, Design_ScaleY() * 0.7f);
  // The bobbing starts while the toys are hidden; Toy_In only has to show them.
  for (int k = 0; k < 5; ++k) Floating_Toys[k]->run(Bob(k));
  const Sprite_Row rows[] = {{&Sunlight, "sunlight.png", {384, 512}},
                             {&Carpet, "carpet.png", {393.6f, 204.6f}},
                             {&Shower.Shower, "shower_button.png", {694.79895f, 900.506897f}}};
  Make_Sprites(this, rows);
}

void Baby_Bath_View::Make_Side_Buttons() {
  // 85.2 - 500 puts the buttons at x -414.8, off the left edge, until Baby_In moves them by 500.
  const float parked = kButtonsX - 500;
  const Sprite_Row buttons[] = {{&Toy_Button, "toy_button.png", {parked, kButtonRows[0]}, 1, false, true, 20},
                                {&Soap_Button, "soap_button.png", {parked, kButtonRows[1]}, 1, false, true, 20},
                                {&Shampoo_Button, "sampoo_button.png", {parked, kButtonRows[2]}, 1, false, true, 20},
                                {&Sponge_Button, "sponge.png", {parked, kButtonRows[3]}, 1, false, true, 20}};
  Make_Sprites(this, buttons);
  // The ticks are made hidden at their final places and do not slide, so they must not show before
  // the buttons are in.
  for (int k = 0; k < 4; ++k) Make_Sprite(this, {&Tool_Ticks[k], "right_img.png", kTicks[k], 1, true, false, 20});
}

void Baby_Bath_View::Make_Toy_Panel() {
  Shift(Make_Sprite(this, {&Toy_Panel, "side_panel51.png", kToyPanelPlace, 1.1f, true, true, 20}), 500);
  Make_Series(this, {.members = Panel_Toys, .format = "panel_toy_0%d.png", .at = {}, .per_axis = true, .z = 20,
                     .places = kPanelPoints});
  // Made at the slid-in points and then shifted, so that kPanelPoints can also be the home a
  // dropped toy returns to.
  for (Sprite* toy : Panel_Toys) Shift(toy, 500);
  Shift(Make_Sprite(this, {&Done_Button, "done.png", kDonePlace, 1, true, true, 20}), 500);
}

void Baby_Bath_View::Make_Bubbles_And_Rings() {
  // Scale 0 keeps the bubbles unseen although they are made visible; rubbing and Reveal_All bring
  // them out by scale.
  for (int i = 0; i < 27; ++i) Make_Sprite(this, {&Soap_Bubbles[i], "soap_bubble.png", kSoapBubbles[i], 0, true, true, 4});
  const Sprite_Row shampoo[] = {{&Shampoo_Foam, "sampoo.png", {379.2f, 737.4f}, 0, false, true, 5},
                                {&Shampoo_Drop, "sampoo_drop.png", {382.8f, 795.9f}, 1, false, false, 5}};
  Make_Sprites(this, shampoo);
  for (int i = 0; i < 12; ++i)
    Make_Sprite(this, {&Shampoo_Bubbles[i], "sampoo_bubble.png", kShampooBubbles[i], 0, true, true, 5});
  Make_Pipe_Ring(this, Pipe_Parts, 10);
  Head_Ring = Make_Target_Ring(this, "Round.png", {381.6f, 758.1f}, 10);
}

void Baby_Bath_View::Make_Tools() {
  // All four are made hidden, since the side buttons stand for them until a drag starts. The
  // pouring bottle is made at the point where the other bottle's jump ends.
  const Sprite_Row tools[] = {{&Soap, "use_Soap.png", kSoapHome, 1, false, false, 25},
                              {&Shampoo_Bottle, "sampoo_bottle_01.png", kBottleHome, 1, true, false, 25},
                              {&Pouring_Bottle, "sampoo_bottle_02.png", kBottleAtHead, 1, true, false, 25},
                              {&Sponge, "use_sponge.png", kSpongeMade, 1, false, false, 25}};
  Make_Sprites(this, tools);
  // Both bottles lean by the same angle, so swapping them in Pour_Shampoo shows no jerk.
  Shampoo_Bottle->set_rotation(-20);
  Pouring_Bottle->set_rotation(-20);
}

void Baby_Bath_View::Make_Probes_And_Bars() {
  Make_Pipe_Probe(this, Pipe_Parts);
  // The baby and the toys drop at the same point, but the toys' zone is scaled by 2. The rub
  // probes start far off the screen, at x 3509.3.
  const Probe_Row probes[] = {{&Baby_Drop_Zone, kDropZones},
                              {&Toy_Drop_Zone, kDropZones, {2, 2}},
                              {&Soap_Probe, kProbePark, {0.5f, 0.5f}},
                              {&Sponge_Probe, kProbePark, {0.5f, 0.5f}}};
  Make_Probes(this, probes);
  Progress_Back = Make_Progress_Back(this);
  Soap_Bar = Make_Rub_Bar(this);
  Sponge_Bar = Make_Rub_Bar(this);
  // The reveals take the addresses of the probe and bar members, while the tasks below copy the
  // bar pointers themselves, so the tasks can only be filled once both bars are made.
  Soap_Reveal = {Soap_Bubbles, &Soap_Probe, &Soap_Bar, 4.2, &Soap_Sound_Id};
  Sponge_Reveal = {Shampoo_Bubbles, &Sponge_Probe, &Sponge_Bar, 10, &Sponge_Sound_Id};
  Soap_Task.bar = Soap_Bar;
  Sponge_Task.bar = Sponge_Bar;
}

// ---- the tables ----

std::span<const HintCase> Baby_Bath_View::hint_cases() const { return kHints; }
std::span<const BurstCase> Baby_Bath_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> Baby_Bath_View::setter_cases() const { return kSetters; }

// Step 8 is tied to the five toy flags and any other number to an empty span. The span refers to
// the member array itself, so a write through it changes the flags that the toy rows read.
std::span<int> Baby_Bath_View::locked_by(int n) {
  if (n == 8) return Toy_Flags;
  return {};
}
