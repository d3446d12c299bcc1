/*
 * Builds the whole toothbrushing scene at once and hands the frame the tables that drive it.
 * Sprites for later steps are made now but kept hidden, transparent, shrunk to nothing or off the
 * screen, and the steps' methods bring them in when their turn comes. The step value ties it
 * together: the touch rows, hints, bursts and timed setters are looked up by it. It starts at
 * 5000, which no touch row serves, and becomes 0 when the clock of the intro has finished.
 */
#include "game/activities/teeth/teeth_view.h"

#include "game/activities/teeth/teeth_tables.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/app/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;
using namespace teeth;

Scene* Teeth_View::make_scene() { return Make_Scene<Teeth_View>("Teeth_View"); }

// Gives up before building anything if the prologue fails. The order below matters, since later
// calls use the nodes that earlier ones made.
bool Teeth_View::init() {
  if (!Prologue()) return false;
  TouchEnd_Count = 1;
  // The setter table leads from 5000 to 0 after 9 s; until then no step row is ready for a touch.
  Step_To(5000);
  Make_Scene_Front();
  Make_Frame_Buttons();
  Make_Tools();
  Make_Germ_Popup();
  Make_Bowl_Popup();
  Make_Inside_View();
  Make_Clock();
  Make_Zones_And_Bars();
  Make_Hint_Hand();
  // Must follow the scene, inside view, zones and bars, because the tasks take those pointers as
  // they are now.
  Make_Tasks();
  Add_Teeth_Steps();
  // Runs actions on the clock's parts and schedules the first hint, so the clock and the hint hand
  // must exist.
  Start_Intro();
  Listen_Frame();
  return true;
}

// The room, the child and the close-ups of the mouth, under the frame buttons.
void Teeth_View::Make_Scene_Front() {
  Make_Sprite(this, {&Room, "kid_teethclean_view_bg.png", kCentre});
  Make_Skeleton(this, {.member = &Kid_Skeleton,
                       .json = "kid_toothpast_animation.json",
                       .atlas = "kid_toothpast_animation.atlas",
                       .at = {388.0f, 65.0f},
                       .scale = {0.6f, 0.6f},
                       .time_scale = 0.2f,
                       .shown = false});
  const char* const face[5] = {"kid_eye_white_part1.png", "kid_lens1.png", "Kid_body1.png", "eyebrow1.png",
                               "normal_lips92.png"};
  // The face pictures share the room's centre, so where each feature sits comes from its picture
  // and not from a coordinate here.
  for (int k = 0; k < 5; ++k) Make_Sprite(this, {&Face[k], face[k], kCentre});
  // Shown but at opacity 0, so raising the opacity is enough to bring it in; the same goes for
  // Big_Foam below.
  Make_Sprite(this, {&Small_Foam, "small_mouth_fog.png", {382.8f, 406.5f}, 1, false, true, 0, 0});
  Make_Sprite(this, {&Room_Front, "kid_teethclean_view_bg02.png", kCentre});
  for (Sprite*& water : Spit_Water) Make_Sprite(this, {&water, "sprit_water.png", {363.6f, 550.8f}, 1, false, false});
  constexpr Vec2 kZoom{380.4f, 404.7f};
  static constexpr Vec2 kGreenSpots[6] = {{229.2f, 487.7f}, {375.6f, 476.8f}, {282.0f, 341.6f},
                                          {438.0f, 334.4f}, {490.8f, 346.1f}, {534.0f, 489.5f}};
  Make_Sprite(this, {&Zoom_Mouth[0], "zoom_mouth_white.png", kZoom, 1, false, false});
  // One array holds three kinds of picture: slot 0 the white teeth, 1 and 2 the yellow ones, 3 to
  // 8 the six green patches. Code that indexes Zoom_Mouth relies on this layout.
  const std::span<Sprite*> zoom(Zoom_Mouth);
  Make_Series(this, {.members = zoom.subspan(1, 2), .format = "zoom_mouth_yellow_teeth_0%d.png", .at = kZoom,
                     .per_axis = true, .shown = false});
  Make_Series(this, {.members = zoom.subspan(3, 6), .format = "green_mass_0%d.png", .at = {}, .per_axis = true,
                     .shown = false, .places = kGreenSpots});
  Make_Sprite(this, {&Big_Foam, "zoom_mouth_fog.png", kZoom, 1, false, true, 0, 0});
}

// The brushes, the tube, the glasses and the backdrop of the popups.
void Teeth_View::Make_Tools() {
  // The brush is listed between the two cup pictures, which share one point, so that it stands
  // inside the cup.
  const Sprite_Row cup[] = {{&Cup_Under, "table_brush_02.png", {685.2f, 318.2f}},
                            {&Cup_Brush, "table_brush_03.png", kCupBrush},
                            {&Cup_Over, "table_brush_01.png", {685.2f, 318.2f}}};
  Make_Sprites(this, cup);
  const Particle_Row particles[] = {{&Small_Germs, "Green_Small.plist", {646.8f, 427.3f}},
                                    {&Brush_Bubbles, "BrushBubble_Particle.plist", kBubblesAtWork, 1, false, false}};
  Make_Particles(this, particles);
  // A carried sprite starts hidden exactly where its resting twin stands: the bare brush at the
  // cup brush's place, the carried glass at the resting glass's. The swap on picking up then shows
  // no jump.
  const Sprite_Row tools[] = {
      {&Bare_Brush, "brush_use_01.png", kCupBrush, 1, true, false},
      {&Paste_Brush, "brush_use_02.png", kBrushAtWork, 1, true, false},
      {&Toothpaste_Strip, "toothpaste.png", {164.4f, 417.4f}, 1, false, true, 0, 0},
      {&Tube, "Tube.png", kTubeHome},
      {&Rest_Glass[0], "panelmouth_washwater1.png", kGlassRest, 1, true},
      {&Rest_Glass[1], "panelmouth_washwater2.png", {84.0f, 275.8f}, 1, true},
      {&Carried_Glass, "panelmouth_wash1.png", kGlassRest, 1, true, false},
      {&Mouth_Glass, "panelmouth_wash2.png", kGlassAtMouth, 1, true, false},
      {&Dim_Backdrop, "deckey_clean_bg.png", kCentre, 1, false, false},
  };
  Make_Sprites(this, tools);
}

// The popup layer starts at scale 0 and Open_Germ_Popup grows it. Its background and big germs are
// its children and scale with it; the panels, bottle and germs belong to the view and have to be
// moved, shown and hidden separately.
void Teeth_View::Make_Germ_Popup() {
  Make_Layer(this, {&Germ_Popup, 0});
  Make_Sprite(Germ_Popup, {nullptr, "Tooth_brush_popup.png", kCentre});
  Make_Sprite(Germ_Popup, {nullptr, "tooth_brush_popup5.png", kCentre});
  Make_Particle(Germ_Popup, {&Big_Germs, "Green_Big.plist", {273.6f, 549.9f}});
  // Both panels wait below the screen and are raised by 500. The spray panel goes from y -436 to
  // 64, which is kSprayRest, so the bottle and the panel can replace each other there. The bowl
  // uses the tool panel again, so it must be lowered by the same 500.
  Make_Sprite(this, {&Tool_Panel, "Tooth_brush_tool_panel.png", {384, -418.9f}});
  Make_Sprite(this, {&Spray_Panel, "panel_germsSprey.png", {387.6f, -436.0f}});
  Make_Particle(this, {&Spray_Mist, "Red_Spray.plist", {422.4f, 631.9f}, 1, false, false});
  // The bottle and its pressed frame need the same rotation, because Spray_Germ flips between them
  // at the spraying point.
  Make_Sprite(this, {&Spray_Bottle, "use_germssprey_01.png", kSprayRest, 1, true, false})->set_rotation(-25);
  Make_Sprite(this, {&Spray_Pressed, "use_germssprey_02.png", kSprayPoint, 1, true, false})->set_rotation(-25);
  const char* const live[3] = {"germs_11.png", "germs_1.png", "germs_21.png"};
  const char* const dead[3] = {"germs_12.png", "germs_2.png", "germs_22.png"};
  // The live germ starts at scale 0 and jumps to the spot where its dead picture already waits,
  // the first from (210, 571.5) to (434.4, 738.3). Killing it is then a swap in place.
  for (int k = 0; k < 3; ++k) {
    Make_Sprite(this, {&Live_Germs[k], live[k], kGermStarts[k], 0, true});
    Make_Sprite(this, {&Dead_Germs[k], dead[k], kGermSpots[k], 1, true, false});
  }
}

void Teeth_View::Make_Bowl_Popup() {
  Make_Layer(this, {&Bowl_Popup, 0});
  Make_Sprite(Bowl_Popup, {nullptr, "Tooth_brush_popup.png", kCentre});
  Make_Sprite(Bowl_Popup, {nullptr, "bowl.png", {367.2f, 303.8f}});
  static constexpr Vec2 kLayers[5] = {
      {366.0f, 302.0f}, {390.0f, 324.5f}, {358.8f, 320.0f}, {369.6f, 314.6f}, {364.8f, 329.0f}};
  // The paste layers are transparent children of the popup, faded in drop by drop. There are five
  // for six drops, as the second drop adds none.
  Make_Series(Bowl_Popup, {.members = Bowl_Layers, .format = "bowl_items_%d.png", .at = {}, .per_axis = true,
                           .opacity = 0, .places = kLayers});
  // The bubbles belong to the view, not to the popup, so Open_Bowl grows them itself, 1 s later,
  // when the window is open.
  Make_Series(this, {.members = Bubbles, .format = "bubble_items_%d.png", .at = {}, .scale = 0, .per_axis = true,
                     .places = kBubbleHomes});
  // The strip below the window, its first picture highlighted.
  static constexpr Vec2 kStrip[6] = {{184.8f, -437.8f}, {279.6f, -438.7f}, {355.2f, -439.6f},
                                     {432.0f, -442.3f}, {511.2f, -437.8f}, {596.4f, -442.3f}};
  Make_Series(this, {.members = Strip, .format = "panel_itens_%d.png", .at = {}, .per_axis = true, .opacity = 100,
                     .places = kStrip});
  // The bright picture marks the ingredient due next; Drop_Ingredient dims it to 100 and lights
  // its neighbour.
  Strip[0]->set_opacity(255);
  const char* const files[5] = {"Honey_Particle.plist", "Leaf_Particle2.plist", "Laving_Particle2.plist",
                                "Ambla_Particle.plist", "Flower_Particle2.plist"};
  // The index is the particle number in kIngredients, not the number of the drop: the fourth drop
  // shows 3 and the fifth shows 2. Reordering the files would change which drop shows what.
  for (int k = 0; k < 5; ++k)
    Make_Particle(this, {&Ingredient_Particles[k], files[k], {373.2f, 384.0f}, 1, true, false});
}

// Stains and dots are children of the layer and grow and shrink with it. Germs, rings and pointers
// are the view's own, which lets Open_Inside bring in the germs after 1 s and their rings after 2
// s.
void Teeth_View::Make_Inside_View() {
  Make_Layer(this, {&Inside_View, 0});
  Make_Sprite(Inside_View, {nullptr, "inside_view_bg.png", kCentre});
  Make_Sprite(Inside_View, {nullptr, "inside_view_teeth.png", kCentre});
  Make_Sprite(Inside_View, {nullptr, "inside_view_tongue.png", kCentre});
  Make_Sprite(Inside_View, {&Stains[0], "teeth_dat_1.png", {373.2f, 768.9f}, 1, true});
  Make_Sprite(Inside_View, {&Stains[1], "teeth_dat_2.png", {375.6f, 206.4f}, 1, true});
  Make_Series(Inside_View,
              {.members = Green_Dots, .format = "inside_green_dat_0%d.png", .at = {}, .per_axis = true, .places = kDotPoints});
  const Vec2 germ_a{190.8f, 60.4f}, germ_b{595.2f, 30.6f};
  // Anchored at the middle of the bottom edge, a germ grows upwards from its feet when scaled from
  // 0. The dead pictures start at 0 too, so Open_Inside scales them while they are still hidden;
  // otherwise showing one later would show nothing.
  constexpr Vec2 kFoot{0.5f, 0};
  Make_Sprite(this, {&Inside_Germs[0], "germs_01.png", germ_a, 0, true, true, 0, 255, kFoot})->set_flip_x(true);
  Make_Sprite(this, {&Inside_Dead_Germs[0], "germs_02.png", germ_a, 0, true, false, 0, 255, kFoot})->set_flip_x(true);
  Make_Sprite(this, {&Inside_Germs[1], "germs_02_01.png", germ_b, 0, true, true, 0, 255, kFoot});
  Make_Sprite(this, {&Inside_Dead_Germs[1], "germs_02_02.png", germ_b, 0, true, false, 0, 255, kFoot});
  const Vec2 rings[2] = {{192.0f, 106.4f}, {597.6f, 79.3f}};
  for (int k = 0; k < 2; ++k) Germ_Rings[k] = Make_Target_Ring(this, "Round.png", rings[k], 0);
  const Vec2 pointers[2] = {{464.4f, 788.7f}, {441.6f, 278.5f}};
  for (int k = 0; k < 2; ++k) {
    Sprite* p = Make_Sprite(this, {&Stain_Pointers[k], "Hand_Indicator.png", pointers[k], 0.5f, true, false});
    p->set_rotation(-135);
    // Out by 20 and back by 20, so the hand does not drift. The loop is started here once, and
    // Dots_Test merely has to show the pointer.
    p->run(act::repeat_forever(
        act::sequence(act::move_by(0.5f, Design_Point(20, 20)), act::move_by(0.5f, Design_Point(-20, -20)))));
  }
  // The rings take the dots' own points, and they are also the nodes the plucker's probe is tested
  // against.
  for (int k = 0; k < 4; ++k) Dot_Rings[k] = Make_Target_Ring(this, "Round.png", kDotPoints[k], 0);
  Make_Sprite(this, {&Towel, "towel_use.png", kTowelWaits});
  // Waits 500 to the right of kPluckerHome; Germs_Test moves it in by -500, from 1158 to 658.
  // Changing this place means changing that move.
  Make_Sprite(this, {&Plucker, "green_dat_clean_tool.png", {1157.999f, 439.9f}});
}

void Teeth_View::Make_Clock() {
  Make_Layer(this, {&Clock_Layer, 1, 20});
  Make_Sprite(Clock_Layer, {&Clock_Back, "BG_01.png", kCentre, 1, false, true, 20});
  Make_Sprite(Clock_Layer, {&Clock_Glow, "BG_02.png", kCentre, 1, false, true, 20, 0});
  Make_Sprite(Clock_Layer, {&Watch, "watch.png", kCentre, 1, false, true, 20});
  // The anchors lie a tenth in from one end of each hand, so the hands swing about that end and
  // not about their middles.
  Make_Sprite(Clock_Layer, {&Long_Hand, "clock_point_001.png", {392.5f, 697.6f}, 1, false, true, 20, 255, {0.5f, 0.1f}});
  Make_Sprite(Clock_Layer, {&Short_Hand, "clock_point_002.png", {384.05f, 702.0f}, 1, false, true, 20, 255, {0.1f, 0.5f}});
  // Starts at once and lasts 8 s, so the glow is gone a second before the clock is.
  Clock_Glow->run(act::sequence(act::fade_in(4), act::fade_out(4)));
}

// Probes of tools start far off the screen, where they meet no zone. The mouth, glass and inside
// zones nearly coincide around (380, 405), so the step rows, not the places, decide which one
// counts.
void Teeth_View::Make_Zones_And_Bars() {
  const Probe_Row zones[] = {
      {&Mouth_Zone, {396.0f, 405.6f}, {6, 2}},
      {&Brush_Probe, kFarProbe},
      {&Brush_Germ_Zone, {643.2f, 426.4f}, {1.5f, 1.5f}},
      {&Spray_Zone, {280.8f, 541.7f}, {3, 3}},
      {&Bowl_Zone, {369.6f, 297.5f}, {0.25f, 0.25f}},
      {&Brush_Drop_Zone, kDropPlace},
      {&Tube_Drop_Zone, kDropPlace},
      {&Towel_Probes[0], kFarTowelProbe, {0.5f, 0.5f}},
      {&Towel_Probes[1], kFarTowelProbe, {0.5f, 0.5f}},
      {&Glass_Zones[0], kGlassZone},
      {&Stain_Zones[0], {386.4f, 731.9f}, {14, 1}},
      {&Stain_Zones[1], {378.0f, 225.4f}, {14, 1}},
      {&Inside_Brush_Probe, kFarProbe},
      {&Towel_Probes[2], kFarTowelProbe, {0.5f, 0.5f}},
      {&Glass_Zones[1], kGlassZone},
      {&Inside_Zone, {379.2f, 402.9f}, {2, 1}},
      {&Plucker_Probe, kGlassZone},
  };
  Make_Probes(this, zones);
  Progress_Back = Make_Progress_Back(this);
  // The loop goes over the addresses of the members because it fills them in. Each rub task has
  // its own bar, while the back behind them is shared.
  for (ProgressBar** bar : {&Brushing_Bar, &Foam_Wipe_Bar, &Spit_Wipe_Bar, &Stain_Bar, &Rinse_Wipe_Bar})
    *bar = Make_Rub_Bar(this);
}

// Nine seconds of the clock: the hands turn, the clock grows and ticks, and then the first step is
// ready and its hint shows.
void Teeth_View::Start_Intro() {
  // The step becomes 0 at 9 s, and the hint for 0 is looked up just after that. The later hints
  // work the other way round and come shortly before the setter.
  Hint_After(9.1f);
  run(act::sequence(act::delay(5), act::call([this] { Years_Sound(); })));
  // The parts share one timetable: 1 s of waiting and 8 s of movement, gone at 9 s, when the final
  // sound plays and the first step is ready. A change to one duration has to be made in the others
  // and in the setter for 0.
  Clock_Layer->run(act::sequence(act::delay(1), act::scale_to(8, 1.2f), act::hide()));
  for (Sprite* s : {Watch, Clock_Back, Clock_Glow})
    s->run(act::sequence(act::delay(1), act::show(), act::delay(8), act::hide()));
  Short_Hand->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 35), act::hide()));
  Long_Hand->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 360), act::hide()));
  Schedule(Effect_Method::Oven_Done_Sound, 9);
  // Starts at 1 s and repeats seven times at 1 s intervals, so the last tick falls before the
  // final sound at 9 s.
  Schedule_Repeat(Effect_Method::Oven_Timer_Sound, 1, 7, 1);
}

void Teeth_View::Years_Sound() { Play_Effect("Years.mp3"); }

// These spans point at constant tables that last as long as the program, so the caller may keep
// them.
std::span<const HintCase> Teeth_View::hint_cases() const { return kHints; }
std::span<const BurstCase> Teeth_View::burst_cases() const { return kBursts; }
// A row reads new value, old value, delay: {2, 1, 1.1} turns 1 into 2 after 1.1 s. A new step
// needs a row here, or the activity stays at its busy value.
std::span<const SetterCase> Teeth_View::setter_cases() const { return kSetters; }

// Names the flags tied to a setter: the germs' for 59, the dots' for 63, none for other values.
// Germs_Test and Dots_Test have turned those flags to 2 before the step first moves on to that
// value.
std::span<int> Teeth_View::locked_by(int n) {
  if (n == 59) return Germ_Flags;
  if (n == 63) return Dot_Flags;
  return {};
}
