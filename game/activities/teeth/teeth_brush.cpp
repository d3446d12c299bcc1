// Steps 37 to 54: the brush laid down, the paste, the brushing of the zoomed mouth, the foam
// wiped off, the glass with the gargle and the spit, and the spat water wiped off.
#include "game/activities/teeth/teeth_tables.h"
#include "game/activities/teeth/teeth_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace teeth;

namespace {

constexpr const char* kRestShows = "Rest_Glass_Shows";

}  // namespace

void Teeth_View::Brush_Laid() {
  Brush_Drop_Zone->run(act::move_to(0.01f, DP(kParked)));
  Bare_Brush->run(act::jump_to(1, DP(kBrushAtWork), 150, 1));
  Schedule(&Activity_Frame::rendomsound, 0.75f);
}

void Teeth_View::Paste_Squeezed() {
  Tube_Drop_Zone->run(act::move_to(0.01f, DP(kParked)));
  Tube->run(act::sequence(act::jump_to(1, Design_Point(256.8f, 409.2f), 150, 1), act::move_by(1, Design_Point(130, 0)),
                          act::move_to(1, DP(kTubeHome))));
  Toothpaste_Strip->run(act::sequence(act::delay(1), act::fade_in(1), act::delay(1), act::fade_out(0.01f)));
  Schedule(Effect_Method::Cream_Sound, 1);
  for (Sprite* s : Face)
    s->run(act::sequence(act::delay(2), act::spawn(act::scale_to(1, 1.5f), act::move_by(1, Design_Point(0, 100)))));
  Bar_Slide_In(Progress_Back, 2);
  Bare_Brush->run(After(3, act::hide()));
  Paste_Brush->run(After(3, act::show()));
  Brush_Bubbles->run(After(3, act::show()));
  for (Sprite* s : Zoom_Mouth) s->run(After(3, act::show()));
  Schedule(&Activity_Frame::rendomsound, 0.75f);
}

void Teeth_View::Brushing_Done() {
  Big_Foam->set_opacity(255);
  Brush_Bubbles->run(Put_Away(kBubblesHome));
  Brush_Probe->set_position(DP(kParked));
  Paste_Brush->run(Put_Away(kCupBrush));
  Cup_Brush->run(After(1, act::show()));
  Progress_Back->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0)),
                                   act::move_by(1, Design_Point(-500, 0))));
  Brushing_Bar->run(After(1, act::move_by(1, Design_Point(500, 0))));
  for (Sprite* s : Face)
    s->run(act::sequence(act::delay(1), act::spawn(act::scale_to(1, 1), act::move_by(1, Design_Point(0, -100)))));
  Big_Foam->run(act::sequence(act::delay(1),
                              act::spawn(act::scale_to(1, 0.5f), act::move_to(1, Design_Point(387.6f, 405.6f))),
                              act::fade_to(0.01f, 0)));
  Small_Foam->run(After(2, act::fade_to(0.01f, 255)));
  for (Sprite* s : Zoom_Mouth) s->run(After(1, act::hide()));
  Towel->run(After(2, act::move_by(1, Design_Point(-500, 0))));
}

// A wiping done: the towel goes back to its place and out, the bar and its frame slide out.
void Teeth_View::Foam_Wiped() {
  Small_Foam->set_opacity(0);
  Small_Foam->set_position(DP(kParked));
  Towel_Out(Foam_Wipe_Bar);
}

void Teeth_View::Towel_Out(ProgressBar* bar) {
  Towel->run(act::sequence(act::move_to(1, DP(kTowelAtWork)), act::move_by(1, Design_Point(500, 0))));
  Bar_Slide_Out(Progress_Back, bar, 1);
}

// The glass stands for both of its pictures on the shelf: both hide in the hand and show again
// once it is home.
void Teeth_View::Take_Glass() {
  Rest_Glass[1]->unschedule(kRestShows);
  Rest_Glass[1]->set_visible(false);
}

void Teeth_View::Glass_Home() {
  Sprite* glass = Rest_Glass[1];
  glass->schedule_once(kRestShows, [glass](float) { glass->set_visible(true); }, 0.5f);
}

// The glass reaches the mouth: the child gargles and spits, then the towel comes in.
void Teeth_View::Gargle_And_Spit(int k) {
  Glass_Zones[k]->run(act::move_to(0.01f, DP(kParked)));
  const Vec2 at_mouth = DP(kGlassAtMouth);
  Carried_Glass->run(act::sequence(act::jump_to(1, at_mouth, 150, 1), act::hide(), act::delay(2.5f), act::show(),
                                   act::move_to(1, DP(kGlassRest)), act::hide()));
  Mouth_Glass->run(act::sequence(act::jump_to(1, at_mouth, 150, 1), act::show(), act::delay(2.5f), act::hide()));
  for (Sprite* s : Rest_Glass) s->run(After(4.5f, act::show()));
  const Act away = act::sequence(act::delay(3.5f), act::hide(), act::delay(3), act::show());
  for (Sprite* s : Face) s->run(away);
  Spit_Water[k]->run(away);
  Kid_Skeleton->run(act::sequence(act::delay(3.5f), act::show(), act::delay(3), act::hide()));
  const Act in = After(6.5f, act::move_by(1, Design_Point(-500, 0)));
  Towel->run(in);
  Progress_Back->run(in);
  Schedule(Effect_Method::Water_Sound, 1);
  Schedule(&Teeth_View::SplitAnimation_Method, 3.5f);
  Schedule(Effect_Method::Gargle_Sound, 3.5f);
  Schedule(Effect_Method::Spit_Sound, 6);
  Schedule(Effect_Method::ToolCome_Sound, 6.5f);
}

void Teeth_View::SplitAnimation_Method(float) {
  Kid_Skeleton->reset_bones();
  Kid_Skeleton->reset_slots();
  Kid_Skeleton->reset_pose();
  Kid_Skeleton->run(act::sequence(act::call([this] { Play_Spit_Animation(); })));
}

void Teeth_View::Play_Spit_Animation() {
  Kid_Skeleton->clear_tracks();
  Kid_Skeleton->play(1, "Spit_animation", true);
}

void Teeth_View::Spit_Wiped() {
  Spit_Water[0]->set_opacity(0);
  Spit_Water[0]->set_position(DP(kParked));
  Towel_Out(Spit_Wipe_Bar);
}
