// View B, steps 13 to 37: oil poured into the baby's hand and the body massage, the planes, the
// socks, and in the feet popup the dust, the oil, the feet rub and the feather.
#include "game/activities/care/care_tables.h"
#include "game/activities/care/care_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace care;

namespace {

Act Move_By(float seconds, float dx, float dy) { return act::move_by(seconds, Design_Point(dx, dy)); }
Act Move_To(float seconds, Vec2 design) { return act::move_to(seconds, Design_Point(design.x, design.y)); }

// Oil poured into an open hand (4.25 s): the bottle jumps over the hand and hides, the pouring
// pictures flash one every 0.25 s, the last goes home with the bottle; the pool grows, and then
// the oily hand takes the open hand's place.
void Pour(std::array<Sprite*, 9>& frames, Sprite* pool, Sprite* open_hand, Sprite* oily_hand, Vec2 bottle_home) {
  frames[0]->run(
      act::sequence(act::jump_to(1, Design_Point(kPourPlace.x, kPourPlace.y), 150, 1), act::delay(0.25f), act::hide()));
  Flip_Book{{frames.begin() + 1, frames.begin() + 8}}.Run(1.25f, 0.25f);
  frames[8]->run(act::sequence(act::delay(3), act::show(), act::delay(0.25f), Move_To(1, bottle_home), act::hide()));
  pool->run(After(1, act::scale_to(2.25f, 1, 1)));
  open_hand->run(After(4.25f, act::hide()));
  pool->run(After(4.25f, act::hide()));
  oily_hand->run(After(4.25f, act::show()));
}

// An oily hand done with its rub goes back to its place and out of the window.
void Hand_Leaves(Sprite* hand) { hand->run(act::sequence(Move_To(1, kOilyHandHome), Move_By(1, 500, 0))); }

}  // namespace

// ---- oil and the body massage ----

void Care_View::Pour_Oil() {
  Pour(Oil_Frames, Oil_Pool, Oil_Hands[0], Oil_Hands[1], kOilBottleHome);
  Bar_Slide_In(Progress_Back, 3.25f);
  Schedule(Effect_Method::Pouring_Sound, 1);
  Schedule(&Activity_Frame::rendomsound, 3.25f);
}

// The body is massaged: the hand leaves, the tool column goes and the plane button comes.
void Care_View::Massage_Done() {
  Empty_Counters(Body_Task);
  Body_Probe->set_position(Design_Point(-2000, -2000));
  Hand_Leaves(Oil_Hands[1]);
  for (Sprite* button : {Powder_Button, Diaper_Button, Tissue_Button}) button->run(After(2, Move_By(1, -500, 0)));
  Oil_Button->run(act::sequence(act::delay(1), act::delay(1), Move_By(1, -500, 0)));
  Plane_Button->run(After(3, Move_By(1, 500, 0)));
  for (int k = 0; k < 3; ++k) Tool_Checks[k]->run(After(2, Move_By(1, -500, 0)));
  Tool_Checks[3]->run(act::sequence(act::delay(1), act::show(), act::delay(1), Move_By(1, -500, 0)));
  Bar_Slide_Out(Progress_Back, Body_Bar, 1);
}

// ---- the planes ----

void Care_View::Fly_Planes() {
  Schedule_Repeat(Effect_Method::Plane_Sound, 4, 3, 0.01f);
  Tool_Checks[4]->run(act::sequence(act::show(), Move_By(1, -500, 0)));
  Plane_Button->run(Move_By(1, -500, 0));
  // The baby's three laughs at once.
  const auto laughs = [] {
    Play_Effect("laughs2.mp3");
    Play_Effect("laughs-50.mp3");
    Play_Effect("laughs-08.mp3");
  };
  run(After(0.5f, act::call(laughs)));
  Planes[0]->run(act::sequence(Move_By(2, 1100, 0), act::delay(2), act::flip_x(true), Move_By(2, -1100, 0),
                               act::delay(2), act::flip_x(false), Move_By(2, 1100, 0), act::delay(2), act::flip_x(true),
                               Move_By(2, -1100, 0), act::delay(2)));
  Planes[1]->run(act::sequence(Move_By(4, 1100, -1100), act::rotate_to(0.01f, 180), Move_By(4, -1100, 1100),
                               act::rotate_to(0.01f, 0), Move_By(4, 1100, -1100), act::rotate_to(0.01f, 180),
                               Move_By(4, -1100, 1100)));
  Planes[2]->run(act::sequence(Move_By(8, 1100, 1100), act::flip_x(true)));
  // The baby smiles from 2 s to 17 s.
  Lips[0]->run(act::sequence(act::delay(2), act::hide(), act::delay(15), act::show()));
  Lips[1]->run(act::sequence(act::delay(2), act::show(), act::delay(15), act::hide()));
  Play_Click();
}

// ---- the socks and the feet popup ----

void Care_View::Take_Off_First_Sock() {
  Play_Effect("general_tools_back_to_place.mp3");
  Socks[0]->run(Move_By(1, 0, -500));
}

void Care_View::Take_Off_Second_Sock() {
  Play_Effect("general_tools_back_to_place.mp3");
  Socks[1]->run(Move_By(1, 0, -500));
  Play_Effect("crying1.mp3");
  for (Node* n : std::initializer_list<Node*>{Leg_Popup, Left_Foot_Skeleton, Right_Foot_Skeleton})
    n->run(After(1, act::fade_in(1)));
  for (Sprite* dust : Feet_Dust) dust->run(After(1, act::fade_to(1, 255)));
  for (Sprite* panel : {Feet_Panel, Tissue_Box, Oil_Bottle_Panel, Feather_Panel})
    panel->run(After(2, Move_By(1, 0, 500)));
  Bar_Slide_In(Progress_Back, 2);
  for (Sprite* pointer : Dust_Pointers) pointer->run(After(3, act::show()));
}

// ---- the dust ----

// The dust is gone. The spots are left at opacity 0, so the next move bursts all three again.
void Care_View::Dust_Done() {
  Empty_Counters(Dust_Task);
  Dust_Tissue->run(act::sequence(Move_To(1, kDustTissueHome), act::hide()));
  Play_Effect("laughs-08.mp3");
  Bar_Slide_Out(Progress_Back, Dust_Bar, 1);
  Feet_Oil_Hands[0]->run(After(1, Move_By(1, -500, 0)));
  Panel_Checks[0]->run(After(1, act::show()));
  // The praise falls due with ToolBack_Sound and comes after it: this part of the tail is the
  // dust's own, the hint the row's success.
  Schedule(Effect_Method::ToolBack_Sound, 1);
  Schedule(Effect_Method::ToolCome_Sound, 2);
  Schedule(&Activity_Frame::rendomsound, 1);
}

// ---- oil for the feet and the feet rub ----

void Care_View::Pour_Feet_Oil() {
  Hand_Zone->set_position(Design_Point(2000, 2000));
  Pour(Feet_Oil_Frames, Feet_Oil_Pool, Feet_Oil_Hands[0], Feet_Oil_Hands[1], kFeetBottleHome);
  for (Sprite* pointer : Foot_Pointers) pointer->run(After(4.25f, act::show()));
  Bar_Slide_In(Progress_Back, 3.25f);
  Schedule(Effect_Method::Pouring_Sound, 1);
  Schedule(&Activity_Frame::rendomsound, 3.25f);
}

// Both feet are rubbed: the hand leaves and a ring waits on each foot for the feather. As with
// the dust, the next move bursts both feet again.
void Care_View::Feet_Done() {
  Empty_Counters(Feet_Task);
  Feet_Probe->set_position(Design_Point(-2000, -2000));
  Hand_Leaves(Feet_Oil_Hands[1]);
  Bar_Slide_Out(Progress_Back, Feet_Bar, 1);
  for (Sprite* shown : {Panel_Checks[1], Foot_Rings[0], Foot_Rings[1]}) shown->run(After(1, act::show()));
}

// ---- the feather ----

namespace {
// A foot tickled by the feather: its laugh, where the feather jumps to and its two moods.
struct Foot_Row {
  const char* laugh;
  Vec2 jump_to;
  void (Care_View::*tickle)(float);
  void (Care_View::*rest)(float);
};
const Foot_Row kFeet[] = {
    {"laughs2.mp3", {368.39917f, 430.873291f}, &Care_View::FeetLeft_Animation, &Care_View::STOP_FeetLeft_Animation},
    {"laughs-50.mp3", {716.398987f, 430.873291f}, &Care_View::FeetRight_Animation,
     &Care_View::STOP_FeetRight_Animation},
};
}  // namespace

// The feather's tip met a waiting foot's ring (0 left, 1 right): the foot laughs and is tickled
// while the feather flies over it and home.
void Care_View::Tickle(int foot) {
  const Foot_Row& row = kFeet[foot];
  (foot == 0 ? Left_Foot_Flag : Right_Foot_Flag) = 1;
  Foot_Rings[foot]->set_position(Design_Point(2000, 2000));
  Foot_Rings[foot]->set_visible(false);
  Play_Effect(row.laugh);
  Feather->run(act::sequence(act::jump_to(1, Design_Point(row.jump_to.x, row.jump_to.y), 150, 1),
                             Move_By(0.5f, 0, -100), Move_By(0.5f, 0, 100), Move_By(0.5f, 0, -100),
                             Move_By(0.5f, 0, 100), Move_To(1, kFeatherHome), act::hide()));
  Schedule(row.tickle, 2);
  Schedule(row.rest, 5);
  Schedule(&Activity_Frame::rendomsound, 3.25f);
}

// Both feet tickled: the popup closes, the next button comes in and the celebration follows.
// The feather panel stays shut: the second foot's pending return to it is cancelled.
void Care_View::Both_Feet_Done() {
  Left_Foot_Flag = Right_Foot_Flag = 2;
  End_Of_Feet();
  for (Sprite* panel : {Feather_Panel, Oil_Bottle_Panel, Tissue_Box, Feet_Panel})
    panel->run(After(4, Move_By(1, 0, -500)));
  for (Node* n : std::initializer_list<Node*>{Leg_Popup, Left_Foot_Skeleton, Right_Foot_Skeleton})
    n->run(After(5, act::fade_out(1)));
  for (Sprite* check : {Panel_Checks[1], Panel_Checks[0], Panel_Checks[2]})
    check->run(act::sequence(act::delay(4), act::show(), Move_By(1, 0, -500)));
  Bring_Next_Button();
  Schedule(&Activity_Frame::View_End_Method, 6);
  Success_Tail({.etc = 3, .hint = 3});
}
