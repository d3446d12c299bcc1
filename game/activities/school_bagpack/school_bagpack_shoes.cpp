// Steps 57 to 69: the shoes' popup with the spray, the brush and the dust brush, each filling its
// own bar by rubbing; then the child slides in and is dressed in the outfit picker, whose done
// button ends the activity.
#include "game/activities/school_bagpack/school_bagpack_tables.h"
#include "game/activities/school_bagpack/school_bagpack_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace school_bag;

namespace {


// The bar's frame goes off with a finished bar and comes back under the next one.
void Next_Bar(Sprite* back, ProgressBar* done) {
  back->run(act::sequence(act::move_by(1, DP({-500, 0})), act::move_by(1, DP({500, 0}))));
  done->run(act::move_by(1, DP({-500, 0})));
}

}  // namespace

// ---- step 57: the popup ----

void School_Bagpack_View::Open_Shoes() {
  Shoes_Layer->run(act::scale_to(1, 1));
  for (Sprite* s : {Tool_Panel, Spray_Panel, First_Brush, Brush_Button}) s->run(act::move_by(1, DP({-500, 0})));
  Progress_Back->run(act::move_by(1, DP({500, 0})));
  Play_Effect("tool_aayu.mp3");
}

// ---- steps 58 to 60: the spray ----
//
// The rows take each tool, rub with it, play and stop its loop, send it home and give the success;
// here is what is each tool's own.

// The two frames take turns in the hand from 0.01 s after the pick; none shows before.
void School_Bagpack_View::Take_Spray() {
  Spray.Stop();
  for (Sprite* frame : Spray_Frames) frame->set_visible(false);
  Spray.Start_After(0.01f);
}

void School_Bagpack_View::Spray_Done() {
  Spray_Liquid->set_opacity(255);
  Spray_Probe->set_position(DP({2000, 2000}));
  Spray.Stop();
  for (Sprite* frame : Spray_Frames) frame->run(Put_Away(kSprayPanelIn));
  Next_Bar(Progress_Back, Spray_Bar);
  Shoe_Ticks[0]->run(After(1, act::show()));
}

// ---- steps 61 to 63: the brush ----

void School_Bagpack_View::Brush_Done() {
  Spray_Liquid->set_opacity(0);
  Brush_Probe->set_position(DP({2000, 2000}));
  First_Brush->run(act::move_to(1, DP(kFirstBrushIn)));
  Shoe_Ticks[1]->run(After(1, act::show()));
  Next_Bar(Progress_Back, Brush_Bar);
}

// ---- steps 64 to 66: the dust brush, and the change to the dress-up ----

void School_Bagpack_View::Shoes_Done() {
  for (Sprite* spot : Dust_Spots) spot->set_opacity(0);
  Dust_Probe->set_position(DP({2000, 2000}));
  Second_Brush->run(Put_Away(kBrushButtonIn));
  const Act tick_out = act::sequence(act::delay(1), act::show(), act::delay(1), act::move_by(1, DP({500, 0})));
  for (Sprite* s : {Brush_Button, Shoe_Ticks[2], Shoe_Ticks[1], Shoe_Ticks[0]}) s->run(tick_out);
  for (Sprite* s : {First_Brush, Spray_Panel, Tool_Panel}) s->run(Slide_After(2, {500, 0}));
  Shoes_Layer->run(act::sequence(act::delay(2), act::scale_to(1, 0)));
  Shoes->run(act::sequence(act::delay(3), act::hide()));
  Progress_Back->run(act::move_by(1, DP({-500, 0})));
  Dust_Bar->run(act::move_by(1, DP({-500, 0})));
  for (Sprite* s : Child_Parts) s->run(Slide_After(3, {-800, 0}));
  Worn_Jeans[0]->run(Slide_After(3, {-800, 0}));
  Worn_Tops[0]->run(Slide_After(3, {-800, 0}));
  for (Sprite* s : {Tshirt_Tab, Jeans_Tab}) s->run(Slide_After(4, {500, 0}));
  Outfit_Panel->run(Slide_After(4, {-500, 0}));
  for (Sprite* s : Top_Panels) s->run(Slide_After(4, {-500, 0}));
  Done_Button->run(Slide_After(4, {-500, 0}));
}

// ---- step 67: the outfit picker ----

void School_Bagpack_View::Make_Picker() {
  Picker.emplace(this, Outfit_Setup{
      .ready = 67, .busy = 68, .rearm = 67, .rearm_after = 1, .done = 69, .done_after = 2.1f,
      .shown_x = kPanelShownX, .parked_x = kPanelParkedX, .first_row_y = kRows[0], .row_step = kRows[0] - kRows[1],
      .side_panel = Outfit_Panel, .done_button = Done_Button,
      .tabs = {{{Tshirt_Tab, Top_Panels, Worn_Tops, {},
                 [this](float delay) { Schedule(&School_Bagpack_View::Hair_ETC_Method, delay); }},
                {Jeans_Tab, Jeans_Panels, Worn_Jeans, {},
                 [this](float delay) { Schedule(&School_Bagpack_View::Lower_ETC_Method, delay); }}}}});
  Picker->continuation = [this] {
    Bring_Next_Button();
    Schedule(&Activity_Frame::View_End_Method, 1);
  };
}

void School_Bagpack_View::Hair_ETC_Method(float) { Sparkle_Burst({366.0f, 485.0f}, 0.5f, 0.25f); }
void School_Bagpack_View::Lower_ETC_Method(float) { Sparkle_Burst({379.2f, 247.0f}, 0.5f, 0.25f); }
