// Steps 0 to 10: the trash into the dustbin, sweeping the three dust patches, unrolling the mat.
#include "game/activities/garden/garden_tables.h"
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace garden;

void Garden_View::Trash_Done() {
  const Act leave = act::sequence(act::delay(1), act::ease_back_in(act::move_by(1, Design_Point(800, 0))));
  Dustbin_Back->run(leave);
  Dustbin_Top->run(leave);
  for (Sprite* bit : Garbage) bit->run(leave);
  Broom_Lying->run(act::sequence(act::delay(2), act::move_by(1, Design_Point(-800, 0))));
  for (Sprite* hand : Sweep_Hands) hand->run(act::sequence(act::delay(3), act::show()));
  Bar_Slide_In(Progress_Back, 1);
  Succeed(1, {.etc = 1, .hint = 3});
}

// The broom taken (the frame shows the held one and hides the lying one, starts the paused
// sweeping sound and clicks): its dust puffs.
void Garden_View::Take_Broom() { Schedule_Repeat(&Garden_View::BroomParticle_Method, 1, kForever, 0); }

void Garden_View::Sweep_Complete() {
  for (int i = 0; i < 3; ++i) {
    Dust_Patches[i]->set_opacity(0);
    Sweep_Areas[i]->set_opacity(0);
  }
  Broom_Probe->set_position(Design_Point(2000, 2000));
  Broom_Held->run(act::sequence(act::move_to(1, Design_Point(kBroomPlace.x, kBroomPlace.y)), act::hide()));
  Broom_Lying->run(act::sequence(act::delay(1), act::show(), act::move_by(1, Design_Point(800, 0))));
  Unschedule(&Garden_View::BroomParticle_Method);
  Bar_Slide_Out(Progress_Back, Progress_Bar, 1);
  Mat_Frames[0]->run(act::sequence(act::delay(2), act::move_by(1, Design_Point(-800, 0))));
}

// The broom let go short of the end (the frame takes it home and stops its sound): no more puffs.
void Garden_View::Let_Go_Of_Broom() { Unschedule(&Garden_View::BroomParticle_Method); }

// The three taps on the mat: the frame tapped, the frame that flashes, the frame that stays.
void Garden_View::Unroll_Mat(int tap) {
  struct Mat_Frames_Of_Tap {
    int tapped, flash, stays;
  };
  static const Mat_Frames_Of_Tap kMat[] = {{0, -1, 1}, {1, 2, 3}, {3, 4, 5}};
  const Mat_Frames_Of_Tap& s = kMat[tap];
  Mat_Frames[s.tapped]->set_visible(false);
  if (s.flash < 0) {
    Mat_Frames[s.stays]->set_visible(true);
  } else {
    Mat_Frames[s.flash]->run(act::sequence(act::show(), act::delay(0.5f), act::hide()));
    Mat_Frames[s.stays]->run(act::sequence(act::delay(0.5f), act::show()));
  }
  Schedule(Effect_Method::ThrowTrash_Sound, 0.01f);
  if (tap == 2) {
    Basket->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(-800, 0))));
  } else {
    Schedule(&Activity_Frame::rendomsound, 0.01f);
  }
}
