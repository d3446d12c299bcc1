// Steps 23 to 44: sweeping, the shower, mopping, spraying and sponging the wall, soaping and
// scrubbing the tub in its popup, and the water pipe.
#include <cmath>

#include "game/activities/bath/bath_tables.h"
#include "game/activities/bath/bath_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace bath;

namespace {

Act After(float delay, Act then) { return act::sequence(act::delay(delay), std::move(then)); }

Vec2 DP(Vec2 v) { return Design_Point(v.x, v.y); }

// A tool's loop: started at the pick-up, paused at once unless it plays from the start.
EffectId Start_Loop(const char* file, bool paused) {
  Audio& audio = Audio::get();
  const EffectId id = audio.effect_play(file, true, 1, 0, 1);
  if (paused) audio.effect_pause(id);
  return id;
}

void Stop_Loop(EffectId id) { Audio::get().effect_stop(id); }

// A tool let go: home in 0.5 s, then hidden.
void Home_Hidden(Node* tool, Vec2 home) { tool->run(act::sequence(act::move_to(0.5f, DP(home)), act::hide())); }
// A finished tool: home in 1 s, then hidden.
void Done_Hidden(Node* tool, Vec2 home) { tool->run(act::sequence(act::move_to(1, DP(home)), act::hide())); }

std::uint8_t Moved_By(std::uint8_t opacity, double k) {
  return static_cast<std::uint8_t>(std::trunc(static_cast<double>(opacity) + k));
}

void Add_Rub_Step(ProgressBar* bar) {
  bar->set_percentage(static_cast<float>(static_cast<double>(bar->percentage()) + kRubStep));
}

const Vec2 kParked{2000, 2000};
// Marks the soap bottle's way back to the tool panel.
constexpr const char* kBottleReturning = "Bottle_Returning";

}  // namespace

void Bath_View::Second_Began(Vec2 p) {
  if (GenVar == 23 && Broom_Button->bounding_box().contains(p)) {
    Step_To(24);
    Pick_Up(Broom);
    Broom->set_visible(true);
    Schedule_Repeat("BroomParticle_Method", 1, kForever, 0);
    Sweep_Sound_Id = Start_Loop("clean_floor.mp3", true);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 26 && Shower.Shower->bounding_box().contains(p)) Run_Shower();
  if (GenVar == 28 && Mop->bounding_box().contains(p)) {
    Step_To(29);
    Pick_Up(Mop);
    Mop->set_visible(true);
    Mop_Sound_Id = Start_Loop("towel.mp3", true);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 30 && Spray_Button->bounding_box().contains(p)) {
    Step_To(31);
    Spray.Stop();  // a can still on its way back stays in the hand
    Spray.Start_After(0.01f);
    Spray_Sound_Id = Start_Loop("cleaningSpray.mp3", false);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 33 && Sponge_Button->bounding_box().contains(p)) {
    Step_To(34);
    Pick_Up(Sponge);
    Foam->stop_all_actions();
    Sponge->set_visible(true);
    Foam->set_visible(true);
    Sponge_Sound_Id = Start_Loop("clean_floor.mp3", true);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 36 && Tub_Shadows[0]->bounding_box().contains(p)) Open_Tub();
  if (GenVar == 37 && Soap_Bottle->bounding_box().contains(p)) Take_Bottle();
  if (GenVar == 40 && Tub_Sponge->bounding_box().contains(p)) {
    Step_To(41);
    Pick_Up(Tub_Sponge);
    Foam->stop_all_actions();
    Foam->set_visible(true);
    Foam->set_z(10);
    Tub_Sponge->set_z(11);
    Scrub_Sound_Id = Start_Loop("brush_brushing_hair.mp3", true);
    Play_Click();
    Stop_Hint();
  }
  Pipe.Began(p);
}

void Bath_View::Second_Moved(Vec2 p) {
  if (GenVar == 24) {
    Broom->set_position(p);
    Broom_Probe->set_position(p + Vec2{0, -300});
    Rub_Progress(Broom_Task, Broom_Probe->bounding_box());
  }
  if (Rub_Complete(Broom_Bar)) Broom_Complete();
  if (GenVar == 29) {
    Mop->set_position(p);
    Mop_Probe->set_position(p + Vec2{0, -300});
    Rub_Progress(Mop_Task, Mop_Probe->bounding_box());
  }
  if (Rub_Complete(Mop_Bar)) Mop_Complete();
  if (GenVar == 31) {
    for (Sprite* frame : Spray_Frames) frame->set_position(p);
    Spray_Probe->set_position(p + Vec2{-80, -130});
    Spray_Rub();
  }
  Spot_Tests();
  if (Rub_Complete(Spray_Bar)) Spray_Complete();
  if (GenVar == 34) {
    Sponge->set_position(p);
    Foam->set_position(p);
    Sponge_Probe->set_position(p);
    Rub_Progress(Sponge_Task, Sponge_Probe->bounding_box());
  }
  Liquid_Tests();
  if (Rub_Complete(Sponge_Bar)) Sponge_Complete();
  if (GenVar == 38) {
    Soap_Bottle->set_position(p);
    if (Soap_Bottle->bounding_box().meets(Tub_Dirt->bounding_box())) Pour_Soap();
  }
  if (GenVar == 41) {
    Tub_Sponge->set_position(p);
    Foam->set_position(p);
    Tub_Sponge_Probe->set_position(p);
    Tub_Rub();
  }
  if (Rub_Complete(Tub_Bar)) Scrub_Complete();
  if (Pipe.Moved(p)) Pipe_Placed();
}

void Bath_View::Second_Ended() {
  if (GenVar == 24) {
    Step_To(23);
    unschedule("BroomParticle_Method");
    Return_Home(Broom, kColumn[2], false);
    Broom->run(After(0.5f, act::hide()));
    Stop_Loop(Sweep_Sound_Id);
  }
  if (GenVar == 29) {
    Step_To(28);
    Return_Home(Mop, kColumn[3], false);
    Mop->run(After(0.5f, act::hide()));
    Stop_Loop(Mop_Sound_Id);
  }
  if (GenVar == 31) {
    Step_To(30);
    Spray.Stop();
    Play_Effect("general_tools_back_to_place.mp3");
    for (Sprite* frame : Spray_Frames) Home_Hidden(frame, kColumn[1]);
    Stop_Loop(Spray_Sound_Id);
  }
  if (GenVar == 34) {
    Step_To(33);
    Return_Home(Sponge, kColumn[2], false);
    Sponge->run(After(0.5f, act::hide()));
    Home_Hidden(Foam, kColumn[2]);
    Stop_Loop(Sponge_Sound_Id);
  }
  if (GenVar == 38) {
    Step_To(37);
    Bottle_Home();
  }
  if (GenVar == 41) {
    Step_To(40);
    Return_Home(Tub_Sponge, kTubSpongePlace);
    Home_Hidden(Foam, kTubSpongePlace);
    Stop_Loop(Scrub_Sound_Id);
  }
  Pipe.Ended();
}

// ---- the broom, steps 23 to 25 ----

void Bath_View::BroomParticle_Method(float) {
  Broom_Dust = Particles::make("broomDust15.plist");
  Broom_Dust->set_position(Broom->position() + Vec2{-70, -300});
  Broom_Dust->set_scale(Design_Scale() * 0.5f);
  Broom_Dust->set_visible(true);
  add_child(Broom_Dust, 2);
}

void Bath_View::Broom_Complete() {
  Step_To(25);
  Floor_Dirt->set_opacity(0);
  Broom_Probe->set_position(DP(kParked));
  Done_Hidden(Broom, kColumn[2]);
  Stop_Loop(Sweep_Sound_Id);
  unschedule("BroomParticle_Method");
  Bar_Slide_Out(Progress_Back, Broom_Bar, 1);
  Done_Ticks[2]->run(After(1, act::show()));
  Schedule("ToolBack_Sound", 1);
  Schedule("ToolCome_Sound", 2);
  Schedule("Etc_Method", 1);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 2);
}

// ---- the shower, steps 26 and 27 ----

void Bath_View::Run_Shower() {
  Step_To(27);
  Shower.Run(Shower_Flipbook::Press::stays_down);
  Floor_Water->run(After(1.5f, act::fade_in(1)));
  Bar_Slide_In(Progress_Back, 2.5f);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 3.5f);
}

// ---- the mop, steps 28 to 30, and the change of tool column ----

void Bath_View::Mop_Complete() {
  Step_To(30);
  Floor_Water->set_opacity(0);
  Mop_Probe->set_position(DP(kParked));
  Done_Hidden(Mop, kColumn[3]);
  Stop_Loop(Mop_Sound_Id);
  const Act column_out = After(1, act::move_by(1, Design_Point(-500, 0)));
  for (Sprite* button : {Mop_Button, Broom_Button, Sticker_Button, Tube_Button}) button->run(column_out);
  for (Sprite* tick : Done_Ticks)
    tick->run(act::sequence(act::delay(1), act::show(), act::move_by(1, Design_Point(-500, 0))));
  Progress_Back->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0)),
                                   act::move_by(1, Design_Point(-500, 0))));
  Mop_Bar->run(After(1, act::move_by(1, Design_Point(500, 0))));
  for (Sprite* button : {Spray_Button, Sponge_Button}) button->run(After(2, act::move_by(1, Design_Point(500, 0))));
  for (Sprite* ring : Spray_Rings) ring->run(After(3, act::show()));
  Schedule("ToolBack_Sound", 1);
  Schedule("ToolCome_Sound", 2);
  Schedule("Etc_Method", 1);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 3);
}

// ---- the spray, steps 30 to 32 ----

void Bath_View::Spray_Rub() {
  for (int i = 0; i < 3; ++i) {
    Sprite* spot = Wall_Spots[i];
    if (!Spray_Probe->bounding_box().meets(spot->bounding_box()) || spot->opacity() < 11) continue;
    spot->set_opacity(Moved_By(spot->opacity(), -2.94));
    Wall_Liquids[i]->set_opacity(Moved_By(Wall_Liquids[i]->opacity(), 2.94));
    Add_Rub_Step(Spray_Bar);
  }
}

void Bath_View::Spot_Tests() {
  for (int i = 0; i < 3; ++i) {
    if (Wall_Spots[i]->opacity() > 10) continue;
    Sparkle_Burst(kWallSpots[i], 0.5f, 0.01f);
    Wall_Liquids[i]->set_opacity(255);
    Wall_Spots[i]->set_opacity(11);
    Wall_Spots[i]->set_position(DP(kParked));
    Spray_Rings[i]->set_visible(false);
  }
}

void Bath_View::Spray_Complete() {
  Step_To(32);
  for (int i = 0; i < 3; ++i) {
    Wall_Spots[i]->set_opacity(0);
    Wall_Liquids[i]->set_opacity(255);
  }
  Wall_Dirt->run(act::fade_out(1));
  Spray_Probe->set_position(DP(kParked));
  Spray.Stop();
  for (Sprite* frame : Spray_Frames) Done_Hidden(frame, kColumn[1]);
  Stop_Loop(Spray_Sound_Id);
  Progress_Back->run(act::sequence(act::move_by(1, Design_Point(500, 0)), act::move_by(1, Design_Point(-500, 0))));
  Spray_Bar->run(act::move_by(1, Design_Point(500, 0)));
  Wall_Ticks[0]->run(After(1, act::show()));
  for (Sprite* ring : Sponge_Rings) ring->run(After(1, act::show()));
  Stop_Hint();
  Schedule("GenRightPointer_Method", 1);
}

// ---- the green sponge, steps 33 to 35 ----

void Bath_View::Liquid_Tests() {
  for (int i = 0; i < 3; ++i) {
    if (Wall_Liquids[i]->opacity() > 10) continue;
    const Rub_Finish finish{Wall_Liquids[i], kWallSpots[i], {}};
    Rub_Finish_Tests(this, std::span(&finish, 1));
    Sponge_Rings[i]->set_visible(false);
  }
}

void Bath_View::Sponge_Complete() {
  Step_To(35);
  for (Sprite* liquid : Wall_Liquids) liquid->set_opacity(0);
  Sponge_Probe->set_position(DP(kParked));
  Done_Hidden(Sponge, kColumn[2]);
  Done_Hidden(Foam, kColumn[2]);
  Stop_Loop(Sponge_Sound_Id);
  Bar_Slide_Out(Progress_Back, Sponge_Bar, 1);
  const Act column_out = After(1, act::move_by(1, Design_Point(-500, 0)));
  Sponge_Button->run(column_out);
  Spray_Button->run(column_out);
  for (Sprite* tick : {Wall_Ticks[1], Wall_Ticks[0]})
    tick->run(act::sequence(act::delay(1), act::show(), act::move_by(1, Design_Point(-500, 0))));
  Schedule("ToolBack_Sound", 1);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 2);
}

// ---- the tub popup and the soap, steps 36 to 39 ----

void Bath_View::Open_Tub() {
  Step_To(37);
  Popup_Back->set_visible(true);
  Popup_Tub->run(act::scale_to(1, 1));
  Tub_Dirt->run(act::scale_to(1, 1));
  const Act up = After(1, act::move_by(1, Design_Point(0, 500)));
  for (Sprite* s : {Tool_Panel, Soap_Bottle, Tub_Sponge}) s->run(up);
  Play_Effect("tool_aayu.mp3");
  Play_Click();
  Stop_Hint();
  Schedule("GenRightPointer_Method", 2);
}

void Bath_View::Take_Bottle() {
  Step_To(38);
  // Taken again on its way back, it stays in the hand.
  if (is_scheduled(kBottleReturning)) {
    unschedule(kBottleReturning);
    Soap_Bottle->stop_all_actions();
  }
  Soap_Bottle->set_rotation(0);
  Play_Click();
  Stop_Hint();
}

void Bath_View::Pour_Soap() {
  Step_To(39);
  Play_Effect("open_the_popup.mp3");
  Soap_Bottle->run(act::sequence(act::move_to(0.5f, Design_Point(181.19928f, 532.732361f)),
                                 act::move_to(1, Design_Point(440.399139f, 589.521057f)),
                                 act::move_to(1, Design_Point(725.998962f, 534.535217f)), act::rotate_to(0.01f, 115),
                                 act::move_to(1, DP(kBottlePlace))));
  Schedule_Repeat("LeftZoomLiquid_MethodStart", 0.5f, kForever, 0);
  Schedule_Repeat("Cream_Sound", 1.2f, 1, 0.5f);
  Foam->set_visible(false);
  Foam->set_position(DP(kTubSpongePlace));
  Tub_Ticks[0]->run(After(3.5f, act::show()));
  Bar_Slide_In(Progress_Back, 2.5f);
  Schedule("Etc_Method", 2.5f);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 3.5f);
}

void Bath_View::Bottle_Home() {
  Play_Effect("general_tools_back_to_place.mp3");
  Soap_Bottle->run(
      act::sequence(act::rotate_to(0.01f, 115), act::ease_back_out(act::move_to(0.5f, DP(kBottlePlace)))));
  schedule_once(kBottleReturning, [](float) {}, 0.51f);
}

// The soap spreads from the left; both methods run on for as long as the scene lives.
void Bath_View::LeftZoomLiquid_MethodStart(float) { Schedule_Repeat("LeftZoomLiquid_Method", 0.015f, kForever, 0); }

void Bath_View::LeftZoomLiquid_Method(float) { Soap_Layer->set_percentage(Soap_Layer->percentage() + 1); }

// ---- the tub sponge, steps 40 to 42 ----

void Bath_View::Tub_Rub() {
  if (!Tub_Sponge_Probe->bounding_box().meets(Tub_Dirt->bounding_box()) || Tub_Dirt->opacity() < 11) return;
  Tub_Dirt->set_opacity(Moved_By(Tub_Dirt->opacity(), -0.98));
  Soap_Layer->set_opacity(Moved_By(Soap_Layer->opacity(), -0.98));
  Add_Rub_Step(Tub_Bar);
  Audio::get().effect_resume(Scrub_Sound_Id);
}

void Bath_View::Scrub_Complete() {
  Step_To(42);
  Tub_Dirt->set_opacity(0);
  Soap_Layer->set_opacity(0);
  Tub_Sponge->run(act::sequence(act::move_to(1, DP(kTubSpongePlace)), act::delay(1),
                                act::move_by(1, Design_Point(0, -500))));
  Done_Hidden(Foam, kTubSpongePlace);
  Stop_Loop(Scrub_Sound_Id);
  const Act down = act::move_by(1, Design_Point(0, -500));
  Tub_Ticks[1]->run(act::sequence(act::delay(1), act::show(), act::delay(1), down));
  Tub_Ticks[0]->run(act::sequence(act::delay(2), act::show(), down));
  Soap_Bottle->run(After(2, down));
  Tool_Panel->run(After(2, down));
  Popup_Tub->run(After(2, act::scale_to(1, 0)));
  Popup_Back->run(After(3, act::hide()));
  Bar_Slide_Out(Progress_Back, Tub_Bar, 1);
  Pipe_Parts.Panel->run(After(3, act::move_by(1, Design_Point(-500, 0))));
  Pipe_Parts.Ring->run(After(4, act::show()));
  Schedule("Etc_Method", 1);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 4);
}

// ---- the pipe and the end, steps 42 to 44 ----

void Bath_View::Pipe_Placed() {
  Bring_Next_Button();
  Schedule("View_End_Method", 3);
  Stop_Hint();
}
