/*
 * Builds the whole stage of the hospital activity and starts its first examination step. After the
 * frame's prologue succeeds, the nodes are created and stored in the view's member pointers, and
 * then the picker and the rows are set up. The props of later stages, up to the certificate, are
 * made here too and kept out of sight by position, visibility, scale or opacity, so a step can
 * reveal a node without creating it. The overrides at the end give the frame its tables of hint,
 * burst and setter cases.
 */
#include "game/activities/surgery/surgery_view.h"

#include <cstdio>
#include <span>
#include <string>

#include "game/activities/surgery/surgery_tables.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/shared/sprite_rows.h"
#include "game/app/scene_factory.h"
#include "platform/action.h"

using namespace platform;
using namespace surgery;

namespace {

// The action is built on the first call and shared from then on. One beat lasts a second, half of
// it shrinking to 0.9 and half growing back to 1. The scales are absolute, so it suits a node
// whose resting scale is 1; another size would be lost on the first beat.
const Act& Pulse() {
  static const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  return pulse;
}

}  // namespace

Scene* Surgery_View::make_scene() { return Make_Scene<Surgery_View>("Surgery_View"); }

// A failed prologue returns before any node exists, so the member pointers are then still null.
// Make_Nodes has to come before the lines that use Thermo_Panel and Thermo_Ring, because it is
// what fills them.
bool Surgery_View::init() {
  if (!Prologue()) return false;
  Make_Nodes();
  Make_Picker();
  Add_Rows();

  // The panel was created at y 96.45 - 500 = -403.55, so this brings it to 96.45, exactly where
  // the hidden Thermo_Use stands. The move is relative: running it a second time would carry the
  // panel another 500 up.
  Thermo_Panel->run(act::move_by(1, Design_Point(0, 500)));
  Thermo_Ring->set_visible(true);
  Schedule(Effect_Method::ToolCome_Sound, 0.01f);
  Hint_After(1);
  // Input is connected last, when the nodes, the picker and the rows are in place.
  Listen_Frame();
  return true;
}

// Each row carries the address of a member, through which the helper stores the new node. Nodes
// start out of sight in different ways, and the reveal must match: a parked panel needs a move, a
// hidden sprite needs its visible flag, Machine_Popup needs to grow from scale 0, and Night_Bgs
// need to fade in from opacity 0. The tables are split where a series belongs between single
// sprites, which keeps the order from back to front.
void Surgery_View::Make_Nodes() {
  const Sprite_Row room[] = {
      {&Room_Bg, "surgery_view_bg.png", {384, 512}},
      {&Back_Hair, "back_hair.png", {384, 512}},
      {&Mother_Body, "character_body.png", {384, 512}},
  };
  Make_Sprites(this, room);
  const Series_Row face[] = {
      {.members = Mother_Lips, .format = "normal_lips%d.png", .at = {384, 512}, .per_axis = true, .only_shown = 3},
      {.members = Mother_Eyebrows, .format = "normal_eyebrow%d.png", .at = {384, 512}, .per_axis = true, .only_shown = 2},
  };
  // The pictures of a series lie on the same spot, so one lip shape and one eyebrow shape are left
  // visible and the rest wait hidden beneath the same coordinates.
  Make_Series(this, face);
  const Sprite_Row mother[] = {
      {&Hair_Top, "hair_top.png", {384, 512}},
      {&Mother_Shirt, "character_t-shirt.png", {384, 512}},
      {&Umbilicus, "umbilicus.png", {384, 512}},
      {&Body_Tube, "body_tube.png", {373.199188f, 457.01416f}, 0},
      {&Pain_Hand, "pain_hand.png", {384, 512}},
      {&Thermo_Light, "thermomiter_light.png", {362.39917f, 882.47876f}},
      {&Weight_Room_Bg, "weight_check_bg.png", {384, 512}, 1, false, false},
  };
  // Body_Tube has scale 0 but is not hidden, so it appears by growing; setting it visible would
  // change nothing.
  Make_Sprites(this, mother);

  // The weighing room and the newborn, all hidden.
  const Sprite_Row machine[] = {
      {&Weight_Machine[0], "weight_machine1.png", {-416, 480}, 1, true, false},
      {&Weight_Machine[1], "weight_machine2.png", {-154.40094f, 371.380371f}, 1, true, false},
      {&Weight_Machine[2], "weight_machine3.png", {-135.20105f, 373.183197f}, 1, true, false, 0, 255, {0.8f, 0.5f}},
      {&Baby_Swaddled, "baby20.png", {384, 512}, 1, false, false},
  };
  // The machine waits to the left: -416 is 384 - 800, the same place Machine_Dust gets further
  // down. Moving both by 800 brings them to the middle with the dust still on the machine.
  Make_Sprites(this, machine);
  // The tilt is not part of the row, so it is set once the helper has filled the pointer.
  Weight_Machine[2]->set_rotation(-40);
  // member, pictures, place, scale, per axis, shown
  const Series_Row hands[] = {
      {Baby_Left_Hands, "LEft_hand_%d.png", {182.399292f, 496.676117f}, 1, true, false},
      {Baby_Right_Hands, "Right_hand_%d.png", {604.799011f, 501.183105f}, 1, true, false},
  };
  Make_Series(this, hands);
  // The body comes after the hands and before the clothes and legs, so this call cannot simply be
  // merged into a neighbouring table.
  Make_Sprite(this, {&Baby_Body, "baby_body.png", {411.599152f, 584.112671f}, 1, false, false});
  const Series_Row worn[] = {
      {Worn_Bottoms, "daiaper_bottom_0%d.png", {388.799164f, 269.521271f}, 1, true, false},
      {Worn_Tops, "daiaper_top_0%d.png", {387.599152f, 270.422668f}, 1, true, false},
      {Baby_Legs, "left_leg%d.png", {411.599152f, 584.112671f}, 1, true, false},
  };
  Make_Series(this, worn);
  // From here the head is layered: white part, two lenses, face, eyebrow, lips. Apart from the
  // lenses, the layers share one point and line up without offsets of their own.
  Make_Sprite(this, {&Baby_White_Part, "white_part.png", {391.199188f, 744.563293f}, 1, false, false});
  Make_Sprite(this, {&Baby_Eyes[0], "lens10.png", {302.3992f, 678.760498f}, 1, true, false});
  Make_Sprite(this, {&Baby_Eyes[1], "lens10.png", {488.399109f, 677.859131f}, 1, true, false});
  Make_Sprite(this, {&Baby_Face, "face10.png", {391.199188f, 744.563293f}, 1, false, false});
  Make_Sprite(this, {&Baby_Eyebrow, "eyebrow.png", {391.199188f, 744.563293f}, 1, false, false});
  Make_Series(this, {Baby_Lips, "normal_lips0%d.png", {391.199188f, 744.563293f}, 1, true, false});

  // The outfit picker, out of view.
  const Sprite_Row picker[] = {
      {&Dress_Panel, "dressup_side_panel.png", {676.799011f + 500, 555.267578f}},
      {&Top_Tab, "button_01.png", {83.999344f - 500, 647.211243f}},
      {&Bottom_Tab, "button_02.png", {83.999344f - 500, 474.14093f}},
  };
  Make_Sprites(this, picker);
  // File numbers start at 1 and the array at 0. Icon 1 sits at kIconFirstY and icon 5 four steps
  // lower.
  for (int k = 1; k <= 5; ++k) {
    const Vec2 row{kIconParkedX, kIconFirstY - kIconStep * (k - 1)};
    // The picture name points into the string made by Series, which lives until this statement
    // ends. A row kept for later use would hold a dangling pointer.
    Make_Sprite(this, {&Bottom_Icons[k - 1], Series("daiaper_bottom_%d.png", k).c_str(), row, 1, true});
  }
  // The tops use the same parked places as the bottoms, so the two columns would cover each other
  // if both were slid in.
  for (int k = 1; k <= 5; ++k) {
    const Vec2 row{kIconParkedX, kIconFirstY - kIconStep * (k - 1)};
    Make_Sprite(this, {&Top_Icons[k - 1], Series("daiaper_0%d.png", k).c_str(), row, 1, true});
  }

  // The certificate, out of view.
  Make_Sprite(this, {&Cert_Bg, "birthday_certificate_bg.png", {384 + 768, 512}});
  const Series_Row card[] = {
      {.members = Card_Colors, .format = "card_color_0%d.png", .at = {1152, 512}, .per_axis = true, .only_shown = 3},
      {.members = Card_Patterns, .format = "pattern_0%d.png", .at = {1143.599182f, 523.718323f}, .per_axis = true,
       .only_shown = 4},
  };
  // The certificate waits one screen width to the right: 1152 - 768 = 384. One colour and one
  // pattern are already visible, so the card looks complete before a button is tapped.
  Make_Series(this, card);
  for (int n = 1; n <= 6; ++n)
    Make_Sprite(this, {&Card_Stickers[n - 1], Series("sticker_0%d.png", n).c_str(), kStickers[n - 1].place, 1, true, false});
  Make_Series(this, {Cert_Parts, "card_part%d.png", {1152, 512}, 1, true});
  // From the top: colour, pattern, sticker, 150 apart. They are parked off the left side, while
  // the card waits on the right.
  const float button_y[3] = {652, 502, 352};
  for (int k = 1; k <= 3; ++k)
    Make_Sprite(this, {&Cert_Buttons[k - 1], Series("color_button%d.png", k).c_str(), {-413.600639f, button_y[k - 1]}, 1, true});

  // The rings, turning from now on, and the injection's pulsing mark.
  Thermo_Ring = Make_Target_Ring(this, "Round.png", {362.39917f, 882.47876f}, 0);
  Steth_Ring = Make_Target_Ring(this, "Round.png", {368.39917f, 458.816925f}, 0);
  Oxygen_Ring = Make_Target_Ring(this, "Round.png", {365.999176f, 774.309814f}, 0);
  Glucose_Ring = Make_Target_Ring(this, "Round.png", {664.79895f, 943.774414f}, 0);
  Cuff_Ring = Make_Target_Ring(this, "Round.png", {206.399277f, 522.816895f}, 0);
  Make_Sprite(this, {&Injection_Mark, "mark.png", {539.999084f, 510.197235f}, 1, false, false});
  // The loop starts while the mark is still hidden, so showing it later is enough to see it pulse.
  Injection_Mark->run(act::repeat_forever(act::sequence(act::scale_to(0.5f, 1.5f), act::scale_to(0.5f, 1))));

  Make_Frame_Buttons();
  Make_Sprite(this, {&Cert_Next, "next0.png", {1204.398987f, 959.999817f}});
  Cert_Next->set_global_z(1);
  Cert_Next->run(Pulse());

  Make_Sprite(this, {&Blanket, "Blanket.png", {383.999176f, 216.338165f}, 1.2f});
  Make_Sprite(this, {&Tool_Tray, "surgery_view_panel.png", {384, 97.352318f}});

  // The examination tools: each panel waits 500 below its place on the tray.
  const Sprite_Row tools[] = {
      {&Thermo_Panel, "thermometer_panel.png", {363.599182f, 96.450905f - 500}},
      {&Thermo_Use, "thermometer_use.png", {363.599182f, 96.450905f}, 1, false, false},
      {&Thermo_Number, "thermometer_number.png", {567.599121f, 863.549133f}, 1, false, false},
      {&Steth_Panel, "stethoscope_panel.png", {386.39917f, 54.084747f - 500}},
      {&Steth_Use, "stethoscope_use.png", {386.39917f, 54.084747f}, 1, false, false, 0, 255, {0.1f, 0.9f}},
      {&Oxygen_Panel, "oxygen_mask_panel.png", {379.199158f, 101.859337f - 500}},
      {&Oxygen_Use, "oxygen_mask_use.png", {379.199158f, 101.859337f}, 1, false, false, 0, 255, {0.1f, 0.8f}},
      {&Glucose_Panel, "glucose_panel.png", {436.799133f, 31.549545f - 500}},
      {&Glucose_Use, "glucose_use.png", {436.799133f, 31.549545f}, 1, false, false, 0, 255, {0.7f, 0.85f}},
      {&Cuff_Panel, "bloodpurser_panel.png", {379.199158f, 83.83123f - 500}, 1, false, true, 5},
      {&Cuff_Frames[0], "bloodpurser_use_1.png", {379.199158f, 83.83123f}, 1, true, false, 5},
      {&Cuff_Frames[1], "bloodpurser_use_2.png", {302.3992f, 28.845331f}, 1, true, false, 5},
      {&Cuff_Frames[2], "bloodpurser_use_3.png", {302.3992f, 28.845331f}, 1, true, false, 5},
      {&Tube_Panel, "tube_panel.png", {381.599182f, 102.760773f - 500}, 0.7f, false, true, 5},
      {&Tube_Use, "tube_use.png", {381.599182f, 102.760773f}, 1, false, false, 5},
      {&Sono_Panel, "sonography_panel.png", {395.999176f, 91.042458f - 500}, 1, false, true, 5},
      {&Sono_Use, "Sono.png", {395.999176f, 91.042458f}, 1, false, false, 5, 255, {0.05f, 0.05f}},
      {&Sono_Screens[0], "sonography_screen1.png", {1089.199097f, 905.915344f}, 1, true, true, 5},
      {&Sono_Screens[1], "sonography_screen2.png", {589.199097f, 905.915344f}, 1, true, true, 5, 0},
      {&Tissue_Panel, "tissue_panel.png", {381.599182f, 102.760773f - 500}, 1, false, true, 5},
      {&Tissue_Use, "tissue_use.png", {381.599182f, 102.760773f}, 1, false, false, 5},
      {&Injection_Panel, "injection_panel.png", {359.999207f, 82.929787f - 500}, 1, false, true, 5},
  };
  // A panel and its in-hand picture share one tray place once the panel has risen by 500, so
  // swapping them causes no jump: the cuff panel goes from -416.17 to 83.83, where Cuff_Frames[0]
  // waits. The two bulb pictures share a place of their own for the same reason. The monitor is
  // parked 500 to the right at x 1089.2, while its ultrasound picture already stands at the final
  // 589.2 with opacity 0.
  Make_Sprites(this, tools);
  // The first frame lies at the tray place of the panel; frames 2 to 5 share a spot up at the
  // patient, so they are made apart from it.
  Make_Sprite(this, {&Injection_Frames[0], "injection_use_ani_01.png", {359.999207f, 82.929787f}, 1, true, false, 5});
  for (int k = 2; k <= 5; ++k)
    Make_Sprite(this, {&Injection_Frames[k - 1], Series("injection_use_ani_0%d.png", k).c_str(), {623.999023f, 594.028137f},
                1, true, false, 5});

  // The birth and the weighing.
  const Sprite_Row curtains[] = {
      {&Curtains[0], "paip1.png", {388.799164f, 1479.830872f}, 1, true, true, 5},
      {&Curtains[1], "paip2.png", {1215.198975f, 521.915466f}, 1, true, true, 5},
      {&Curtains[2], "paip3.png", {-430.40065f, 521.915466f}, 1, true, true, 5},
      {&Machine_Dust, "weight_machine_dust_01.png", {384 - 800, 480}, 1, false, true, 5},
      {&Machine_Popup, "weight_machine_popup.png", {400, 512}, 0, false, true, 5},
      {&Popup_Machine, "popup_weight_machine1.png", {384, 512}, 0, false, true, 5},
      {&Popup_Dust, "popup_weight_machine_dust.png", {384, 512}, 0, false, true, 5},
      {&Machine_Liquid, "liquid_machine.png", {387.599152f, 535.436584f}, 0, false, true, 5},
      {&Liquid_Drop, "drop.png", {388.799164f, 655.267578f}, 1, false, false, 5},
      {&Weigh_Tools_Panel, "tools_panel.png", {399.599152f, 91.943893f - 500}, 1, false, true, 5},
      {&Blower_Panel, "paenl_blower.png", {195.599289f, 51.380531f - 500}, 1, false, true, 5},
      {&Blower_Use, "use_blower.png", {195.599289f, 51.380531f}, 1, false, false, 5},
  };
  // The three curtains wait above, right and left of the screen. The popup parts and the liquid
  // have scale 0 and must be grown to be seen.
  Make_Sprites(this, curtains);
  Make_Particle(this, {&Dryer_Particle, "DryerBroad.plist", kDryerHome, 1, false, false, 5});
  Make_Sprite(this, {&Liquid_Panel, "liquid_panel.png", {388.799164f, 53.183361f - 500}, 1, false, true, 5});
  Make_Series(this, {Liquid_Frames, "liquid_0%d.png", {388.799164f, 53.183361f}, 1, true, false, 5});
  const Sprite_Row towel[] = {
      {&Towel_Panel, "towel_panel.png", {567.599121f, 52.281921f - 500}, 1, false, true, 5},
      {&Towel_Use, "towel_use.png", {567.599121f, 52.281921f}, 1, false, false, 5},
      {&Tool_Checks[0], "right_img.png", {195.599289f - 10, 51.380531f - 20}, 0.6f, true, false, 5},
      {&Tool_Checks[1], "right_img.png", {388.799164f - 10, 53.183361f - 20}, 0.6f, true, false, 5},
      {&Tool_Checks[2], "right_img.png", {567.599121f - 10, 52.281921f - 20}, 0.6f, true, false, 5},
  };
  // Each check mark sits 10 left and 20 below its tool's tray place, in the order blower, liquid,
  // towel. Moving a tool in the rows above means changing its mark here too.
  Make_Sprites(this, towel);
  const Series_Row night[] = {
      {Weight_Readouts, "weight_machine_number_popup%d.png", {635.998962f, 82.028427f}, 0, true, true, 5},
      {Night_Bgs, "night_bg%d.png", {384, 512}, 1, true, true, 5, 0},
  };
  Make_Series(this, night);

  // The drip clock, hopping in place from now on.
  const Sprite_Row clock[] = {
      {&Clock_Bg, "clock_bg.png", {146.506927f, 573.600403f}, 1, false, false},
      {&Clock_Hands[0], "clock_point_01.png", {144.50708f, 574.000366f}, 1, false, false, 0, 255, {0.5f, 0}},
      {&Clock_Hands[1], "clock_point_02.png", {144.50708f, 574.000366f}, 1, false, false, 0, 255, {0, 0.5f}},
      {&Clock_Pin, "clock_point.png", {146.506927f, 573.600403f}, 1, false, false},
  };
  for (const Sprite_Row& row : clock) {
    Sprite* s = Make_Sprite(this, row);
    // Jumping to its own position makes the sprite hop 50 high and land where it began, so it
    // never drifts. The target is fixed now: a clock part moved later would be pulled back here by
    // the next hop. Equal timing keeps the four parts together.
    s->run(act::repeat_forever(act::jump_to(1, s->position(), 50, 1)));
  }

  // The story.
  Make_Sprite(this, {&Story_Panel, "story_panel.png", {383.999176f, 91.042458f}, 1, true, false, 100});
  Make_Sprite(this, {&Skip_Button, "Skip.png", {384, 173.070618f}, 1, true, false, 100});
  // Panel, button and text share layer 100, above the 5 used by the tools, so the story covers
  // them.
  Make_Story_Label(this, Story, "Congratulations for a baby Boy. Let's Check his weight first.", 100);

  // The probes and zones.
  const Probe_Row probes[] = {
      {&Steth_Probe, kProbeParked},
      {&Sono_Area, {366.935303f, 470.811157f}, {2, 2}},
      {&Oxygen_Probe, kProbeParked},
      {&Glucose_Probe, kProbeParked, {2, 2}},
      {&Cuff_Probe, kProbeParked, {2, 2}},
      {&Tube_Probe, kProbeParked},
      {&Sono_Probe, kProbeParked},
      {&Tissue_Probe, kProbeParked, {0.5f, 0.5f}},
      {&Injection_Probe, kProbeParked},
      {&Blower_Probe, kProbeParked, {0.5f, 0.5f}},
      {&Liquid_Zone, {395.999176f, 545.352112f}, {4, 4}},
      {&Towel_Probe, kProbeParked, {0.5f, 0.5f}},
  };
  // Probes of held tools start parked. Sono_Area and Liquid_Zone are fixed targets and get their
  // real places at once.
  Make_Probes(this, probes);

  Progress_Back = Make_Progress_Back(this);
  // The loop runs over the addresses of the members, since assigning to copies of the pointers
  // would leave the members null. The five bars share the single Progress_Back made just before.
  for (ProgressBar** bar : {&Sono_Bar, &Cuff_Bar, &Tissue_Bar, &Blower_Bar, &Towel_Bar}) *bar = Make_Rub_Bar(this);
  Make_Hint_Hand();
}

// These spans refer to the tables without owning them, so the tables must outlive the frame's use
// of them.
std::span<const HintCase> Surgery_View::hint_cases() const { return kHints; }
std::span<const BurstCase> Surgery_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> Surgery_View::setter_cases() const { return kSetters; }
