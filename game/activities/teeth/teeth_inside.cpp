// Steps 55 to 71: the inside of the mouth with its two germs, four green dots and two stains,
// then the second glass and the last wiping, which ends the activity.
#include "game/activities/teeth/teeth_tables.h"
#include "game/activities/teeth/teeth_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace teeth;

namespace {

// A dot's pluck: where the plucker jumps to, where it pulls, and how the dot falls.
struct Pluck_Row {
  Vec2 jump, pull, fall;
  float fall_time;
};
constexpr Pluck_Row kPlucks[4] = {
    {{597.6f, 116.3f}, {370.8f, 120.8f}, {0, -300}, 1},
    {{272.4f, 93.7f}, {120.0f, 54.1f}, {0, -300}, 1},
    {{711.6f, 726.5f}, {560.4f, 750.0f}, {0, -800}, 2},
    {{397.2f, 752.7f}, {139.2f, 704.0f}, {0, -800}, 2},
};
constexpr Vec2 kDotBursts[4] = {{440.4f, 201.0f}, {160.8f, 150.5f}, {589.2f, 818.5f}, {225.6f, 819.4f}};

}  // namespace

void Teeth_View::Open_Inside() {
  Inside_Zone->set_position(DP(kParked));
  Inside_View->run(act::scale_to(1, 1));
  for (Sprite* germ : {Inside_Germs[0], Inside_Dead_Germs[0], Inside_Germs[1], Inside_Dead_Germs[1]})
    germ->run(After(1, act::scale_to(1, 1)));
  for (Sprite* ring : Germ_Rings) ring->run(After(2, act::show()));
  Play_Effect("tool_aayu.mp3");
  Play_Click();
}

void Teeth_View::Kill_Inside_Germ(int k) {
  Play_Effect("Germ_kill_4.mp3");
  Germ_Rings[k]->set_visible(false);
  Inside_Germs[k]->set_visible(false);
  Inside_Germs[k]->set_position(DP(kParked));
  Inside_Dead_Germs[k]->run(act::sequence(act::show(), act::delay(0.5f), act::fade_out(1)));
}

// Both germs tapped: the plucker comes in and the dots' rings show.
void Teeth_View::Germs_Test() {
  if (Germ_Flags[0] != 1 || Germ_Flags[1] != 1) return;
  Germ_Flags[0] = Germ_Flags[1] = 2;
  Step_To(58);
  Plucker->run(After(1.5f, act::move_by(1, Design_Point(-500, 0))));
  for (Sprite* ring : Dot_Rings) ring->run(After(2.5f, act::show()));
  Hint_After(2.5f);
}

// Dot k plucked (its flag 1 and the step 61 already): the plucker pulls it off and comes back.
void Teeth_View::Pluck(int k) {
  Dot_Rings[k]->set_position(DP(kParked));
  Dot_Rings[k]->set_visible(false);
  Green_Dots[k]->set_global_z(3);
  Plucker->set_z(1);
  const Pluck_Row& row = kPlucks[k];
  Plucker->run(act::sequence(act::jump_to(0.5f, DP(row.jump), 50, 1), act::move_to(1, DP(row.pull)), act::delay(0.25f),
                             act::move_to(1, DP(kPluckerHome))));
  Green_Dots[k]->run(act::sequence(act::delay(1.5f), act::move_by(row.fall_time, DP(row.fall)), act::hide()));
  Schedule(Effect_Method::GreenPlucker_Sound, 0.5f);
  static constexpr void (Teeth_View::*kBursts[4])(float) = {&Teeth_View::Green1_ETC, &Teeth_View::Green2_ETC,
                                                           &Teeth_View::Green3_ETC, &Teeth_View::Green4_ETC};
  Schedule(kBursts[k], 2);
  // The plucker is taken up again for the next dot; after the last one it stays away.
  bool all = true;
  for (int flag : Dot_Flags) all = all && flag == 1;
  if (!all) Schedule_Setter(59, 2.75f);
}

void Teeth_View::Green1_ETC(float) { Sparkle_Burst(kDotBursts[0], 0.5f, 0.25f); }
void Teeth_View::Green2_ETC(float) { Sparkle_Burst(kDotBursts[1], 0.5f, 0.25f); }
void Teeth_View::Green3_ETC(float) { Sparkle_Burst(kDotBursts[2], 0.5f, 0.25f); }
void Teeth_View::Green4_ETC(float) { Sparkle_Burst(kDotBursts[3], 0.5f, 0.25f); }

// All four dots plucked: the plucker goes, the brush comes in for the stains.
void Teeth_View::Dots_Test() {
  for (int flag : Dot_Flags)
    if (flag != 1) return;
  for (int& flag : Dot_Flags) flag = 2;
  Step_To(62);
  Plucker->run(After(3, act::move_by(1, Design_Point(500, 0))));
  Paste_Brush->set_z(3);
  Paste_Brush->run(act::sequence(act::delay(3), act::move_to(1, Design_Point(kInsideBrush.x + 500, kInsideBrush.y)),
                                 act::show(), act::move_by(1, Design_Point(-500, 0))));
  Brush_Bubbles->set_position(DP(kInsideBubbles));
  Brush_Bubbles->set_z(2);
  Brush_Bubbles->run(After(5, act::show()));
  Bar_Slide_In(Progress_Back, 4);
  for (Sprite* p : Stain_Pointers) p->run(After(5, act::show()));
  Schedule(Effect_Method::ToolBack_Sound, 3);
  Schedule(Effect_Method::ToolCome_Sound, 4);
  Schedule(&Teeth_View::Brush_Indicator_Method, 5);
}

// The hint of the second brushing, shown through the hint table while the step is 62.
void Teeth_View::Brush_Indicator_Method(float dt) { GenRightPointer_Method(dt); }

// A stain brushed away bursts at its finish point; its zone goes with it and its pointer hides.
void Teeth_View::Stain_Tests() {
  for (int k = 0; k < 2; ++k) {
    Sprite* pointer = Stain_Pointers[k];
    const Rub_Finish finish{Stains[k], kStainFinish[k], {Stain_Zones[k]}, [pointer] { pointer->set_visible(false); }};
    Rub_Finish_Tests(this, std::span(&finish, 1), 1);
  }
}

void Teeth_View::Stains_Done() {
  for (Sprite* stain : Stains) stain->set_opacity(0);
  Paste_Brush->run(act::sequence(act::move_to(1, DP(kInsideBrush)), act::move_by(1, Design_Point(500, 0))));
  Brush_Bubbles->run(act::sequence(act::move_to(1, DP(kInsideBubbles)), act::move_by(1, Design_Point(500, 0))));
  Bar_Slide_Out(Progress_Back, Stain_Bar, 1);
  Inside_View->run(After(2, act::scale_to(1, 0)));
}

void Teeth_View::Rinse_Wiped() {
  Spit_Water[1]->set_opacity(0);
  Spit_Water[1]->set_position(DP(kParked));
  Towel_Out(Rinse_Wipe_Bar);
  Bring_Next_Button();
  Schedule(&Activity_Frame::View_End_Method, 2);
}
