// Steps 0 to 10: the trash into the dustbin, sweeping the three dust patches, unrolling the mat.
#include "game/activities/garden/garden_tables.h"
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace garden;

namespace {
const Vec2 kBroomPlace{389.999146f, 292.957886f};
}  // namespace

void Garden_View::Trash_Done() {
  GenVar = 1;
  const Act leave = act::sequence(act::delay(1), act::ease_back_in(act::move_by(1, Design_Point(800, 0))));
  Dustbin_Back->run(leave);
  Dustbin_Top->run(leave);
  for (Sprite* bit : Garbage) bit->run(leave);
  Broom_Lying->run(act::sequence(act::delay(2), act::move_by(1, Design_Point(-800, 0))));
  for (Sprite* hand : Sweep_Hands) hand->run(act::sequence(act::delay(3), act::show()));
  Bar_Slide_In(Progress_Back, 1);
  Schedule("Etc_Method", 1);
  Arm_Setters(GenVar);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 3);
}

void Garden_View::Take_Broom() {
  GenVar = 3;
  // A release just before may still be taking the broom home and laying the other one down.
  Broom_Held->stop_all_actions();
  Broom_Lying->stop_all_actions();
  Broom_Held->set_visible(true);
  Broom_Lying->set_visible(false);
  Schedule_Repeat("BroomParticle_Method", 1, kForever, 0);
  Sweep_Sound_Id = Audio::get().effect_play("clean_floor.mp3", true, 1, 0, 1);
  Audio::get().effect_pause(Sweep_Sound_Id);
  Play_Click();
  Stop_Hint();
}

void Garden_View::Sweep(Vec2 p) {
  Broom_Held->set_position(p);
  Broom_Probe->set_position(p + Design_Point(0, -250));
  Rub_Progress(Sweep_Task, Broom_Probe->bounding_box());
}

void Garden_View::Patch_Finishes() {
  for (int i = 0; i < 3; ++i) {
    const bool finished = Sweep_Areas[i]->opacity() <= 10;
    Rub_Finish_Tests(this, std::span(&Patch_Finish[i], 1));
    if (finished) Sweep_Hands[i]->set_visible(false);
  }
}

void Garden_View::Sweep_Complete() {
  GenVar = 4;
  for (int i = 0; i < 3; ++i) {
    Dust_Patches[i]->set_opacity(0);
    Sweep_Areas[i]->set_opacity(0);
  }
  Broom_Probe->set_position(Design_Point(2000, 2000));
  Broom_Held->run(act::sequence(act::move_to(1, Design_Point(kBroomPlace.x, kBroomPlace.y)), act::hide()));
  Broom_Lying->run(act::sequence(act::delay(1), act::show(), act::move_by(1, Design_Point(800, 0))));
  Audio::get().effect_stop(Sweep_Sound_Id);
  unschedule("BroomParticle_Method");
  Bar_Slide_Out(Progress_Back, Progress_Bar, 1);
  Mat_Frames[0]->run(act::sequence(act::delay(2), act::move_by(1, Design_Point(-800, 0))));
  Schedule("ToolBack_Sound", 1);
  Schedule("ToolCome_Sound", 2);
  Arm_Setters(GenVar);
  Schedule("Etc_Method", 1);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 3);
}

void Garden_View::Let_Go_Of_Broom() {
  GenVar = 2;
  Play_Effect("general_tools_back_to_place.mp3");
  unschedule("BroomParticle_Method");
  Broom_Held->run(act::sequence(act::move_to(0.5f, Design_Point(kBroomPlace.x, kBroomPlace.y)), act::hide()));
  Broom_Lying->run(act::sequence(act::delay(0.5f), act::show()));
  Audio::get().effect_stop(Sweep_Sound_Id);
}

void Garden_View::Mat_Tap(Vec2 p) {
  // The three taps on the mat: the frame tapped, the frame that flashes, the frame that stays.
  struct Mat_Step {
    int ready, busy, tapped, flash, stays;
  };
  static const Mat_Step kMat[] = {{5, 6, 0, -1, 1}, {7, 8, 1, 2, 3}, {9, 10, 3, 4, 5}};
  for (const Mat_Step& s : kMat) {
    if (GenVar != s.ready || !Mat_Frames[s.tapped]->bounding_box().contains(p)) continue;
    GenVar = s.busy;
    Mat_Frames[s.tapped]->set_visible(false);
    if (s.flash < 0) {
      Mat_Frames[s.stays]->set_visible(true);
    } else {
      Mat_Frames[s.flash]->run(act::sequence(act::show(), act::delay(0.5f), act::hide()));
      Mat_Frames[s.stays]->run(act::sequence(act::delay(0.5f), act::show()));
    }
    Schedule("ThrowTrash_Sound", 0.01f);
    Play_Click();
    Stop_Hint();
    if (s.ready == 9) {
      Basket->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(-800, 0))));
      Schedule("Etc_Method", 0.5f);
      Schedule("GenRightPointer_Method", 2);
    } else {
      Schedule("rendomsound", 0.01f);
      Schedule("GenRightPointer_Method", 1);
    }
    Arm_Setters(GenVar);
  }
}
