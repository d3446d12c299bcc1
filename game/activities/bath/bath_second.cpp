// Steps 23 to 44: sweeping, the shower, mopping, spraying and sponging the wall, soaping and
// scrubbing the tub in its popup, and the water pipe.
#include <cmath>

#include "game/activities/bath/bath_tables.h"
#include "game/activities/bath/bath_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace bath;

namespace {


const Vec2 kParked{2000, 2000};

}  // namespace

// ---- the broom, steps 23 to 25 ----

void Bath_View::Take_Broom() { Schedule_Repeat(&Bath_View::BroomParticle_Method, 1, kForever, 0); }

void Bath_View::Let_Go_Of_Broom() { Unschedule(&Bath_View::BroomParticle_Method); }

void Bath_View::BroomParticle_Method(float) {
  // At the broom's head, in window units from where the broom is now.
  Make_Particle(this, {&Broom_Dust, "broomDust15.plist", {}, 0.5f, false, true, 2})
      ->set_position(Broom->position() + Vec2{-70, -300});
}

void Bath_View::Broom_Complete() {
  Floor_Dirt->set_opacity(0);
  Broom_Probe->set_position(DP(kParked));
  Broom->run(Put_Away(kColumn[2]));
  Unschedule(&Bath_View::BroomParticle_Method);
  Bar_Slide_Out(Progress_Back, Broom_Bar, 1);
  Done_Ticks[2]->run(After(1, act::show()));
}

// ---- the shower, steps 26 and 27 ----

void Bath_View::Run_Shower() {
  Shower.Run(Shower_Flipbook::Press::stays_down);
  Floor_Water->run(After(1.5f, act::fade_in(1)));
  Bar_Slide_In(Progress_Back, 2.5f);
}

// ---- the mop, steps 28 to 30, and the change of tool column ----

void Bath_View::Mop_Complete() {
  Floor_Water->set_opacity(0);
  Mop_Probe->set_position(DP(kParked));
  Mop->run(Put_Away(kColumn[3]));
  const Act column_out = After(1, act::move_by(1, Design_Point(-500, 0)));
  for (Sprite* button : {Mop_Button, Broom_Button, Sticker_Button, Tube_Button}) button->run(column_out);
  for (Sprite* tick : Done_Ticks)
    tick->run(act::sequence(act::delay(1), act::show(), act::move_by(1, Design_Point(-500, 0))));
  Progress_Back->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0)),
                                   act::move_by(1, Design_Point(-500, 0))));
  Mop_Bar->run(After(1, act::move_by(1, Design_Point(500, 0))));
  for (Sprite* button : {Spray_Button, Sponge_Button}) button->run(After(2, act::move_by(1, Design_Point(500, 0))));
  for (Sprite* ring : Spray_Rings) ring->run(After(3, act::show()));
}

// ---- the spray, steps 30 to 32 ----

// The frames blink, the second one shown in turn with the first; the first is in the hand.
void Bath_View::Take_Spray() {
  Spray.Stop();  // a can still on its way back stays in the hand
  for (Sprite* frame : Spray_Frames) frame->set_visible(false);
  Spray.Start_After(0.01f);
}

// A spot sprayed clean bursts; its liquid, full, waits for the sponge.
void Bath_View::Spot_Tests() {
  for (int i = 0; i < 3; ++i) {
    Sprite* liquid = Wall_Liquids[i];
    Sprite* ring = Spray_Rings[i];
    const Rub_Finish finish{Wall_Spots[i], kWallSpots[i], {}, [liquid, ring] {
                              liquid->set_opacity(255);
                              ring->set_visible(false);
                            }};
    Rub_Finish_Tests(this, std::span(&finish, 1));
  }
}

void Bath_View::Spray_Complete() {
  for (int i = 0; i < 3; ++i) {
    Wall_Spots[i]->set_opacity(0);
    Wall_Liquids[i]->set_opacity(255);
  }
  Wall_Dirt->run(act::fade_out(1));
  Spray_Probe->set_position(DP(kParked));
  Spray.Stop();
  for (Sprite* frame : Spray_Frames) frame->run(Put_Away(kColumn[1]));
  Progress_Back->run(act::sequence(act::move_by(1, Design_Point(500, 0)), act::move_by(1, Design_Point(-500, 0))));
  Spray_Bar->run(act::move_by(1, Design_Point(500, 0)));
  Wall_Ticks[0]->run(After(1, act::show()));
  for (Sprite* ring : Sponge_Rings) ring->run(After(1, act::show()));
}

// ---- the green sponge, steps 33 to 35 ----

void Bath_View::Liquid_Tests() {
  for (int i = 0; i < 3; ++i) {
    Sprite* ring = Sponge_Rings[i];
    const Rub_Finish finish{Wall_Liquids[i], kWallSpots[i], {}, [ring] { ring->set_visible(false); }};
    Rub_Finish_Tests(this, std::span(&finish, 1));
  }
}

void Bath_View::Sponge_Complete() {
  for (Sprite* liquid : Wall_Liquids) liquid->set_opacity(0);
  Sponge_Probe->set_position(DP(kParked));
  Sponge->run(Put_Away(kColumn[2]));
  Foam->run(Put_Away(kColumn[2]));
  Bar_Slide_Out(Progress_Back, Sponge_Bar, 1);
  const Act column_out = After(1, act::move_by(1, Design_Point(-500, 0)));
  Sponge_Button->run(column_out);
  Spray_Button->run(column_out);
  for (Sprite* tick : {Wall_Ticks[1], Wall_Ticks[0]})
    tick->run(act::sequence(act::delay(1), act::show(), act::move_by(1, Design_Point(-500, 0))));
}

// ---- the tub popup and the soap, steps 36 to 39 ----

void Bath_View::Open_Tub() {
  Popup_Back->set_visible(true);
  Popup_Tub->run(act::scale_to(1, 1));
  Tub_Dirt->run(act::scale_to(1, 1));
  const Act up = After(1, act::move_by(1, Design_Point(0, 500)));
  for (Sprite* s : {Tool_Panel, Soap_Bottle, Tub_Sponge}) s->run(up);
  Play_Click();
}

void Bath_View::Take_Bottle() { Soap_Bottle->set_rotation(0); }

// The pour runs to its end whether the finger stays down or not.
void Bath_View::Pour_Soap() {
  Soap_Bottle->run(act::sequence(act::move_to(0.5f, Design_Point(181.19928f, 532.732361f)),
                                 act::move_to(1, Design_Point(440.399139f, 589.521057f)),
                                 act::move_to(1, Design_Point(725.998962f, 534.535217f)), act::rotate_to(0.01f, 115),
                                 act::move_to(1, DP(kBottlePlace))));
  Schedule_Repeat(&Bath_View::LeftZoomLiquid_MethodStart, 0.5f, kForever, 0);
  Schedule_Repeat(Effect_Method::Cream_Sound, 1.2f, 1, 0.5f);
  Foam->set_visible(false);
  Foam->set_position(DP(kTubSpongePlace));
  Tub_Ticks[0]->run(After(3.5f, act::show()));
  Bar_Slide_In(Progress_Back, 2.5f);
}

// Let go before the pour, the bottle turns back as it goes home.
void Bath_View::Bottle_Turns_Back() { Soap_Bottle->run(act::rotate_to(0.01f, 115)); }

// The soap spreads from the left; both methods run on for as long as the scene lives.
void Bath_View::LeftZoomLiquid_MethodStart(float) {
  Schedule_Repeat(&Bath_View::LeftZoomLiquid_Method, 0.015f, kForever, 0);
}

void Bath_View::LeftZoomLiquid_Method(float) { Soap_Layer->set_percentage(Soap_Layer->percentage() + 1); }

// ---- the tub sponge, steps 40 to 42 ----

void Bath_View::Take_Tub_Sponge() {
  Foam->set_z(10);
  Tub_Sponge->set_z(11);
}

void Bath_View::Scrub_Complete() {
  Tub_Dirt->set_opacity(0);
  Soap_Layer->set_opacity(0);
  Tub_Sponge->run(act::sequence(act::move_to(1, DP(kTubSpongePlace)), act::delay(1),
                                act::move_by(1, Design_Point(0, -500))));
  Foam->run(Put_Away(kTubSpongePlace));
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
}

// ---- the pipe and the end, steps 42 to 44 ----

void Bath_View::Pipe_Placed() {
  Bring_Next_Button();
  Schedule(&Activity_Frame::View_End_Method, 3);
}
