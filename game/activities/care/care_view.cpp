/*
 * Builds the stage of a newborn-care game and lists the touch steps that drive it, while the base
 * frame walks those steps. The pictures are made first, then the rub tasks, which copy sprite
 * pointers, then the steps, which name members by address. A step starts when GenVar equals its
 * ready value and leaves another value on success, from which the tables lead to the next ready
 * value. Both views share one coordinate space, so objects of later steps exist from the start and
 * wait hidden, transparent or outside the window.
 */
#include "game/activities/care/care_view.h"

#include <string>

#include "game/activities/care/care_tables.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/frame/mood.h"
#include "game/frame/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/log.h"

using namespace platform;
using namespace care;

namespace {

// A full-window picture of view B, one window right of view A.
constexpr Vec2 kViewB{1152, 512};

// One round lasts 1 s, half of it out and half back. The opposite offsets cancel, so a pointer
// that bobs for minutes doesn't creep away from its spot.
Act Bob() {
  return act::repeat_forever(
      act::sequence(act::move_by(0.5f, Design_Point(20, 20)), act::move_by(0.5f, Design_Point(-20, -20))));
}

Skeleton* Make_Skeleton(Layer* layer, const char* json, const char* atlas, Vec2 at, float sx) {
  Skeleton* s = Skeleton::make(json, atlas, Design_Scale());
  // Only the width takes sx, so -1 mirrors the skeleton left to right without turning it upside
  // down.
  s->set_scale(Design_ScaleX() * sx, Design_ScaleY());
  s->set_position(Design_Point(at.x, at.y));
  layer->add_child(s, 0);
  return s;
}

Particles* Make_Particles(Layer* layer, const char* file, Vec2 at, bool shown) {
  Particles* p = Particles::make(file);
  p->set_position(Design_Point(at.x, at.y));
  p->set_scale(Design_Scale());
  p->set_visible(shown);
  layer->add_child(p, 0);
  return p;
}

}  // namespace

Scene* Care_View::make_scene() { return Make_Scene<Care_View>("Care_View"); }

bool Care_View::init() {
  if (!Prologue()) return false;
  Make_View_A();
  Make_Feet_Popup();
  Make_Tools();
  Progress_Back = Make_Progress_Back(this);
  Nose_Bar = Make_Rub_Bar(this);
  Body_Bar = Make_Rub_Bar(this);
  Dust_Bar = Make_Rub_Bar(this);
  Feet_Bar = Make_Rub_Bar(this);
  Make_Hint_Hand();
  // The bars and counters must exist by now: the targets hold copies of the sprite pointers, so a
  // sprite made later would leave a null counter in its task.
  Make_Rub_Tasks();
  Make_Steps();
  Hint_After(1);
  Play_Effect("laughs2.mp3");
  Listen_Frame();
  return true;
}

// The backdrops, both babies, the diapers and the planes, then the frame buttons.
void Care_View::Make_View_A() {
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Care_Back, "care_bg.png", {384, 512}},
                         {&Massage_Back, "baby_body_massage_bg.png", kViewB},
                     });
  Baby_Skeleton = Make_Skeleton(this, "Baby_care_animation.json", "Baby_care_animation.atlas",
                                {410.39917f, 174.873413f}, 1);
  Baby_Skeleton->play(0, "Normal_animation", true);
  Baby_Skeleton->set_time_scale(0.2f);
  Make_View_B();
  Make_Sprite(this, {&Runny_Nose, "nose_mas.png", {400.799164f, 504.788757f}, 1, true, true, 0, 255, {0.5f, 1}});
  // A height of 0 hides the drip without touching its opacity, which has to stay full because the
  // nose rub uses it as a counter.
  Runny_Nose->set_scale(Design_ScaleX(), 0);
  Make_Sprite(this, {&Dirty_Diaper, "use_daiper_01.png", {403.199188f, 217.239609f}});
  Smell_Particles = Make_Particles(this, "Dirty_Par1.plist", {401.999146f, 164.056503f}, true);
  // File names count from 1, the array from 0. The text behind c_str() lasts only for its own
  // Make_Sprite call, so that pointer must not be kept.
  for (int k = 1; k <= 5; ++k)
    Make_Sprite(this, {&Diaper_Pictures[k - 1], Series("use_daiper_0%d.png", k).c_str(), {401.999146f, 216.338165f}, 1,
                       true, false});
  // With all five alphas at 0 the skeleton shows no diaper of its own beneath the dirty one. This
  // needs Baby_Skeleton, so it can't move above the line that makes it.
  Set_Diaper_Slots({0, 0, 0, 0, 0});
  for (int k = 1; k <= 3; ++k)
    Make_Sprite(this, {&Planes[k - 1], Series("0%d_Plane.png", k).c_str(), kPlaneParks[k - 1], 1, true});
  Make_Frame_Buttons();
}

void Care_View::Make_View_B() {
  Make_Sprite(this, {&Massage_Body, "baby_body_massage_body.png", kViewB});
  Make_Sprite(this, {&Socks[0], "shocks_left_side1.png", {1093.199188f, 128.901627f}, 1, true});
  Make_Sprite(this, {&Socks[1], "shocks_left_side2.png", {1215.599152f, 127.098778f}, 1, true});
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Massage_White_Part, "baby_body_massage_white_part.png", kViewB},
                         {&Massage_Lens, "baby_body_massage_lens.png", kViewB},
                         {&Massage_Face, "baby_body_massage_face.png", kViewB},
                         {&Massage_Eyebrow, "baby_body_massage_eyebrow.png", kViewB},
                         {&Massage_Black_Line, "baby_body_massage_black_line.png", kViewB},
                         {&Massage_Eye_Close, "baby_body_massage_eyeclose.png", kViewB, 1, false, false},
                         {&Massage_Nose, "baby_body_massage_nose.png", kViewB},
                         {&Massage_Hair, "baby_body_massage_hair.png", kViewB},
                     });
  // The eyes close briefly every 4 s.
  Massage_Eye_Close->run(act::repeat_forever(
      act::sequence(act::blink(1, 1), act::delay(3), act::blink(1, 1), act::delay(3))));
  Make_Sprite(this, {&Lips[0], "normal_lips51.png", {1152, 592}, 1, true});
  for (int k = 2; k <= 4; ++k)
    Make_Sprite(this, {&Lips[k - 1], Series("normal_lips5%d.png", k).c_str(), {384, 592}, 1, true, false});
}

// The feet popup: inside the window but transparent, its tools below the window.
void Care_View::Make_Feet_Popup() {
  Make_Sprite(this, {&Leg_Popup, "Baby_leg_massage_popup.png", {384, 512}, 1, false, true, 0, 0});
  // Both feet come from the same files, the left one mirrored. Their x values, 164.4 and 603.6,
  // each lie 219.6 from the window's centre at 384.
  Left_Foot_Skeleton = Make_Skeleton(this, "baby_bath.json", "baby_bath.atlas", {164.399307f, 403.831055f}, -1);
  Right_Foot_Skeleton = Make_Skeleton(this, "baby_bath.json", "baby_bath.atlas", {603.59906f, 403.831055f}, 1);
  for (Skeleton* foot : {Left_Foot_Skeleton, Right_Foot_Skeleton}) {
    foot->set_opacity(0);
    foot->set_time_scale(0.5f);
  }
  // One index ties a dust picture to its pointer, its counter in Dust_Task and its burst, so the
  // order of kDust has to match the picture files.
  for (int k = 1; k <= 3; ++k)
    Make_Sprite(this,
                {&Feet_Dust[k - 1], Series("feet_dust_0%d.png", k).c_str(), kDust[k - 1].place, 1, true, true, 0, 11});
  // Although it is made along with the popup, this ring is where the powder shaker lands in view
  // A.
  Tool_Ring = Make_Target_Ring(this, "Round.png", {407.999146f, 335.324005f}, 0);
  // Takes the member's address because the sprite doesn't exist yet: Make_Sprite fills the member,
  // and only then can it be turned and set bobbing.
  const auto pointer = [this](Sprite** member, Vec2 at) {
    Make_Sprite(this, {member, "Hand_Indicator.png", at, 0.5f, true, false});
    (*member)->set_rotation(-135);
    (*member)->run(Bob());
  };
  for (int k = 0; k < 3; ++k) pointer(&Dust_Pointers[k], kDust[k].pointer);
  pointer(&Foot_Pointers[0], {285.599243f, 538.140808f});
  pointer(&Foot_Pointers[1], {667.199036f, 514.704224f});
  Foot_Rings[0] = Make_Target_Ring(this, "Round.png", {189.599274f, 351.549408f}, 0);
  Foot_Rings[1] = Make_Target_Ring(this, "Round.png", {587.999023f, 351.549408f}, 0);
}

// The tool column, the diaper panel, the plane button, the check marks, the feet tools and every
// tool in use, then the hidden zones and probes.
void Care_View::Make_Tools() {
  // The buttons start left of the window. A slide of 500 takes -428 to 72, the x where the shaker,
  // the nose tissue and the oil bottle rest in use, so the column and those homes have to change
  // together.
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Powder_Button, "powder_button.png", {-428.000656f, 692.281616f}},
                         {&Diaper_Button, "daiper_button.png", {-428.000656f, 552.281616f}},
                         {&Tissue_Button, "tissue_paper.png", {-428.000656f, 412.281616f}},
                         {&Oil_Button, "oil_button.png", {-428.000656f, 272.281616f}},
                         {&Diaper_Panel, "care_panel.png", {1170.799011f, 493.070465f}, 1, true},
                     });
  Diaper_Panel->set_scale(Design_ScaleX() * 1.2f, Design_ScaleY() * 1.1f);
  // The same index picks the row's height and is what Choose_Design gets when the picture is
  // tapped. It is not a slot number: the first row of kDesigns names slot 5.
  for (int k = 1; k <= 5; ++k)
    Make_Sprite(this, {&Diaper_Choices[k - 1], Series("panel_daiper_0%d.png", k).c_str(),
                       {1199.598999f, kDesignRows[k - 1]}, 1, true});
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Done_Button, "done.png", {1111.999023f, 256.000153f}, 1, true},
                         {&Plane_Button, "plan_button.png", {-428.000656f, 512}, 1, true},
                     });
  for (int k = 0; k < 5; ++k)
    Make_Sprite(this, {&Tool_Checks[k], "right_img.png", {91.999344f, kToolCheckRows[k]}, 1, true, false});
  // The feet tools wait 500 below their resting places: the tissue box at -451.32, raised by 500,
  // reaches 48.68, the y of kDustTissueHome. The panel checks sit 10 left of those homes and 20
  // below them.
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Feet_Panel, "feet_massage_panel.png", {384, -445.013866f}, 1, true},
                         {&Tissue_Box, "tissue_box_panel.png", {189.599274f, -451.323681f}, 0.95f, true},
                         {&Oil_Bottle_Panel, "oil_bottle_panel.png", {391.199188f, -454.027946f}, 0.95f, true},
                         {&Feather_Panel, "panel_feather.png", {585.59906f, -454.929333f}, 0.95f, true},
                         {&Panel_Checks[0], "right_img.png", {179.599274f, 28.676319f}, 1, true, false},
                         {&Panel_Checks[1], "right_img.png", {381.199188f, 25.972054f}, 1, true, false},
                         {&Panel_Checks[2], "right_img.png", {575.59906f, 25.070667f}, 1, true, false},
                         {&Powder_Shaker, "powder_use.png", kShakerHome, 1, false, false},
                     });
  Powder_Shaker->set_rotation(80);
  Powder_Particles = Make_Particles(this, "Powder_Par.plist", {367.199188f, 404.732483f}, false);
  Make_Sprite(this, {&Nose_Tissue, "tissu.png", kNoseTissueHome, 1, false, false});

  // The open hand stands one window to the right of kOilyHandHome (1375.2 less 768 is 607.2), so a
  // pan by one window brings it to where the oily hand waits hidden.
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Oil_Hands[0], "oil_hand1.png", {1375.199036f, 270.422668f}, 1, true},
                         {&Oil_Hands[1], "oil_hand2.png", kOilyHandHome, 1, true, false},
                         {&Oil_Pool, "hand_oil.png", kOilyHandHome, 0},
                         {&Oil_Frames[0], "oil_ani_01.png", kOilBottleHome, 1, true, false},
                     });
  for (int k = 2; k <= 9; ++k)
    Make_Sprite(this, {&Oil_Frames[k - 1], Series("oil_ani_0%d.png", k).c_str(), kPourPlace, 1, true, false});
  Make_Sprites(this, std::initializer_list<Sprite_Row>{
                         {&Dust_Tissue, "tissu.png", kDustTissueHome, 1, false, false},
                         {&Feet_Oil_Hands[0], "oil_hand1.png", {1107.199036f, 270.422668f}, 1, true},
                         {&Feet_Oil_Hands[1], "oil_hand2.png", kOilyHandHome, 1, true, false},
                         {&Feet_Oil_Pool, "hand_oil.png", kOilyHandHome, 0},
                         {&Feet_Oil_Frames[0], "oil_ani_01.png", kFeetBottleHome, 1, true, false},
                     });
  for (int k = 2; k <= 9; ++k)
    Make_Sprite(this, {&Feet_Oil_Frames[k - 1], Series("oil_ani_0%d.png", k).c_str(), kPourPlace, 1, true, false});
  Make_Sprite(this, {&Feather, "use_feather.png", kFeatherHome, 1, false, false, 0, 255, {0.85f, 0.5f}});

  Foot_Zones[0] = Make_Hit_Zone(this, {202.799271f, 367.774719f}, 4, 5);
  Foot_Zones[1] = Make_Hit_Zone(this, {595.199097f, 367.774719f}, 4, 5);
  // An x of 3384 is far past the stage's right edge at 1536, so the probe touches no zone until
  // something moves it.
  Body_Probe = Make_Hit_Zone(this, {3383.999176f, 54.084747f}, 0.25f, 0.25f);
  Body_Zone = Make_Hit_Zone(this, {387.599152f, 377.690186f}, 6, 7);
  Feet_Probe = Make_Hit_Zone(this, {3383.999176f, 54.084747f}, 0.25f, 0.25f);
  Hand_Zone = Make_Hit_Zone(this, {605.999023f, 264.112793f}, 1, 1);
  Feather_Probe = Make_Hit_Zone(this, {605.999023f, 264.112793f}, 1, 1);
}

void Care_View::Make_Rub_Tasks() {
  const auto target = [](Sprite* counter) {
    Rub_Target t;
    t.counter = counter;
    return t;
  };
  // The second value grows with the number of counters: -0.98 for one, twice that, -1.96, for the
  // two feet, and three times that, -2.94, for the three dust spots. A task that gains or loses a
  // counter needs it recomputed to keep this ratio.
  Nose_Task = {Nose_Bar, -0.98, {target(Runny_Nose)}, &Nose_Wipe_Sound_Id};
  Body_Task = {Body_Bar, -0.98, {target(Body_Zone)}, &Body_Rub_Sound_Id};
  Dust_Task = {Dust_Bar, -2.94, {target(Feet_Dust[0]), target(Feet_Dust[1]), target(Feet_Dust[2])},
               &Dust_Wipe_Sound_Id};
  Feet_Task = {Feet_Bar, -1.96, {target(Foot_Zones[0]), target(Foot_Zones[1])}, &Feet_Rub_Sound_Id};
  for (int k = 0; k < 3; ++k)
    Dust_Finish.push_back({Feet_Dust[k], kDust[k].burst, {}, [this, k] { Dust_Pointers[k]->set_visible(false); }});
  Foot_Finish.push_back({Foot_Zones[0], {203.999268f, 368.676178f}, {}, [this] {
                           Play_Effect("crying1.mp3");
                           Foot_Pointers[0]->set_visible(false);
                         }});
  Foot_Finish.push_back(
      {Foot_Zones[1], {592.799011f, 370.478973f}, {}, [this] { Foot_Pointers[1]->set_visible(false); }});
}

// Sets the opacity to 0 whatever the rub left in it, and parks the counter outside both views so
// that a spent zone can't be hit again. For the nose and the dust this also removes the picture,
// as the picture is the counter.
void Care_View::Empty_Counters(Rub_Task& task) {
  for (Rub_Target& t : task.targets) {
    t.counter->set_opacity(0);
    t.counter->set_position(Design_Point(2000, 2000));
  }
}

void Care_View::Set_Diaper_Slots(const std::array<std::uint8_t, 5>& alphas) {
  for (int k = 1; k <= 5; ++k) {
    // The spelling has to match the slot names in the skeleton's data letter for letter. With k =
    // 5 this looks up Daiper_5, whose alpha is alphas[4].
    const std::string name = "Daiper_" + std::to_string(k);
    Slot* slot = Baby_Skeleton->find_slot(name);
    if (!slot) {
      log_write(LogPriority::warn, "Care_View", "the baby skeleton has no slot " + name);
      continue;
    }
    // Changes a copy of the colour and writes it back, so the slot's red, green and blue survive a
    // change of alpha.
    SlotColor c = slot->color();
    c.a = alphas[k - 1];
    slot->set_color(c);
  }
}

// The feather's end is known only in the move that tickles the second foot, after that foot
// armed its return to the feather panel: the return is cancelled, and the end follows 5 s later.
void Care_View::End_Of_Feet() {
  // Landing on a foot leaves 36, whose table row brings GenVar_34 after 4.1 s. That is sooner than
  // the 5 s of the end, so if left armed it would make the feather ready again.
  Cancel_Setter(34);
  Schedule_Setter(37, 5);
}

// ---- the rows the frame walks, in the order of the handlers' tests ----

void Care_View::Make_Steps() {
  // The rows link up through their numbers. The powder step waits at 2, holds 3 while dragged and
  // leaves 4 on landing; kSetters then turns 4 into 5 after 7.1 s, which readies the diaper
  // button. A new step therefore needs a setter row too, and a hint delay slightly below that
  // setter's, here 7 s, so that the hint still reads the old value.
  const auto own = [this](void (Care_View::*m)()) { return Own(m); };
  // View A.
  Add_Steps({
      Tap_Step{.ready = 0, .target = &Dirty_Diaper, .busy = 1, .sound = nullptr, .success = {.hint = 2},
               .then = own(&Care_View::Take_Off_Diaper)},
      Drag_Step{.ready = 2, .grip = &Powder_Button, .holding = 3, .target = &Tool_Ring, .landed = 4,
                .home = {kShakerHome, false, true}, .held = &Powder_Shaker, .success = {.hint = 7},
                .landed_then = own(&Care_View::Powder)},
      Tap_Step{.ready = 5, .target = &Diaper_Button, .busy = 6, .success = {.hint = 1}, .then = own(&Care_View::Open_Diaper_Panel)},
      Tap_Step{.ready = 7, .target = &Done_Button, .busy = 9, .success = {.hint = 2}, .then = own(&Care_View::Diaper_Done),
               .ends_touch = true},
  });
  // All five choices wait at 7, as Done does. A pick leaves 8, and 1 s later the setter brings 7
  // back, so designs can be tried until Done leaves 9.
  for (int k = 0; k < 5; ++k)
    Add_Steps({Tap_Step{.ready = 7, .target = &Diaper_Choices[k], .busy = 8, .sound = nullptr,
                        .then = [this, k] { Choose_Design(k); }, .ends_touch = true}});
  Add_Steps({
      Rub_Step{.ready = 10, .grip = &Tissue_Button, .holding = 11, .task = &Nose_Task, .done = 12,
               .home = {kNoseTissueHome, false, true}, .held = &Nose_Tissue, .loop = "towel.mp3",
               .loop_id = &Nose_Wipe_Sound_Id, .completed = own(&Care_View::Nose_Done), .done_sound = "laughs2.mp3",
               .success = {.etc = 1, .hint = 3}},
  });
  // View B.
  Add_Steps({
      Drag_Step{.ready = 13, .grip = &Oil_Button, .holding = 14, .target = &Oil_Hands[0], .landed = 15,
                .home = {kOilBottleHome, false, true}, .held = &Oil_Frames[0], .success = {.hint = 4.25f},
                .landed_then = own(&Care_View::Pour_Oil)},
      Rub_Step{.ready = 16, .grip = &Oil_Hands[1], .holding = 17, .task = &Body_Task, .done = 18,
               .home = {kOilyHandHome}, .loop = "rubbing_cream.mp3", .loop_id = &Body_Rub_Sound_Id,
               .first_sound = "crying1.mp3", .completed = own(&Care_View::Massage_Done), .done_sound = "laughs-50.mp3",
               .success = {.etc = 1, .hint = 4}, .probe = &Body_Probe},
      Tap_Step{.ready = 19, .target = &Plane_Button, .busy = 20, .sound = nullptr, .success = {.hint = 16},
               .then = own(&Care_View::Fly_Planes)},
      Tap_Step{.ready = 21, .target = &Socks[0], .busy = 22, .success = {.hint = 1}, .then = own(&Care_View::Take_Off_First_Sock)},
      Tap_Step{.ready = 23, .target = &Socks[1], .busy = 24, .success = {.hint = 3}, .then = own(&Care_View::Take_Off_Second_Sock)},
      Rub_Step{.ready = 25, .grip = &Tissue_Box, .holding = 26, .task = &Dust_Task, .done = 27,
               .home = {kDustTissueHome, false, true}, .held = &Dust_Tissue, .loop = "towel.mp3",
               .loop_id = &Dust_Wipe_Sound_Id, .finish_tests = [this] { Rub_Finish_Tests(this, Dust_Finish); },
               .completed = own(&Care_View::Dust_Done), .success = {.hint = 2}},
      Drag_Step{.ready = 28, .grip = &Oil_Bottle_Panel, .holding = 29, .target = &Hand_Zone, .landed = 30,
                .home = {kFeetBottleHome, false, true}, .held = &Feet_Oil_Frames[0], .success = {.hint = 4.25f},
                .landed_then = own(&Care_View::Pour_Feet_Oil)},
      Rub_Step{.ready = 31, .grip = &Feet_Oil_Hands[1], .holding = 32, .task = &Feet_Task, .done = 33,
               .home = {kOilyHandHome}, .loop = "rubbing_cream.mp3", .loop_id = &Feet_Rub_Sound_Id,
               .finish_tests = [this] { Rub_Finish_Tests(this, Foot_Finish); }, .completed = own(&Care_View::Feet_Done),
               .success = {.etc = 1, .hint = 1, .tool_back = 1}, .probe = &Feet_Probe},
  });
  // The feather: its tip, 200 left of the finger, on the left foot's ring, or else the right's.
  for (int foot = 0; foot < 2; ++foot)
    Add_Steps({Drag_Step{.ready = 34, .grip = &Feather_Panel, .holding = 35, .target = &Foot_Rings[foot], .landed = 36,
                         .home = {kFeatherHome, false, true}, .held = &Feather, .success = {.hint = 4},
                         .landed_then = [this, foot] { Tickle(foot); }, .probe = &Feather_Probe,
                         .probe_offset = {-200, 0}}});
  // This stands after the feather rows, so in the move that tickles the second foot it already
  // sees that foot's flag. The test holds only while both flags are 1, so Both_Feet_Done has to
  // take them off 1, or it would run again on later moves.
  Add_Steps({
      Own_Step{.moved = [this](Vec2) {
        if (Left_Foot_Flag == 1 && Right_Foot_Flag == 1) Both_Feet_Done();
      }},
  });
}

// ---- the activity's own scheduled methods ----

void Care_View::Diaper_Animation(float) { Skeleton_Mood(Baby_Skeleton, "daiper_sed_animation"); }
void Care_View::Lower_ETC_Method(float) { Sparkle_Burst({401.999146f, 208.225494f}, 0.5f, 0.25f); }
// Each foot has its own start and stop methods, so one can be stilled without halting the other.
// The animation's name has to be spelled as it is in the skeleton's data.
void Care_View::FeetLeft_Animation(float) { Skeleton_Mood(Left_Foot_Skeleton, "father_animation"); }
void Care_View::FeetRight_Animation(float) { Skeleton_Mood(Right_Foot_Skeleton, "father_animation"); }
void Care_View::STOP_FeetLeft_Animation(float) { Skeleton_Still(Left_Foot_Skeleton); }
void Care_View::STOP_FeetRight_Animation(float) { Skeleton_Still(Right_Foot_Skeleton); }

std::span<const HintCase> Care_View::hint_cases() const { return Hints(); }
std::span<const BurstCase> Care_View::burst_cases() const { return Bursts(); }
std::span<const SetterCase> Care_View::setter_cases() const { return Setters(); }
