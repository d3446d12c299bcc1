// The milk request: the bottle made in its popup (`MilkVar` 5 to 21) and fed to the baby (22 to 24).
#include "game/activities/eating/eating_tables.h"
#include "game/activities/eating/eating_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;
using namespace eating;

namespace {

// Three shakes of the capped bottle.
Act Shakes() {
  // One up and down takes 1 s and ends where it began, so the three last 3 s without drift.
  const Act up_down = act::sequence(act::move_by(0.5f, DP(0, 200)), act::move_by(0.5f, DP(0, -200)));
  return act::repeat(up_down, 3);
}
}  // namespace

void Eating_View::Open_Milk_Popup() {
  Play_Effect("tool_aayu.mp3");
  Dim_Backdrop->set_visible(true);
  Milk_Popup->run(act::scale_to(1, 1));
  Bubble.Take_Away(milk);
}

// The kettle lands at 1 s and hides for 1.4 s while the pouring pictures play and the milk grows;
// it shows again at 2.4 s and is home at 3.4 s.
void Eating_View::Kettle_Poured() {
  Pour_Kettle->run(act::sequence(act::jump_to(1, DP(kPourPlace), 150, 1), act::hide(), act::delay(1.4f), act::show(),
                                 act::move_to(1, DP(kKettleHome))));
  Pour_Frames.Run(1, 0.1f);
  Popup_Milk->run(After(1, act::scale_to(1.4f, 1, 1)));
  Schedule(Effect_Method::WaterPouring_Sound, 1);
}

void Eating_View::Spoon_Filled() {
  Powder_Spoon->run(act::jump_to(1, DP(kSpoonAtTin), 150, 1));
  Spoon_Powder->run(After(1, act::show()));
  Schedule(Effect_Method::Digging_Sound, 1);
  Schedule(&Activity_Frame::rendomsound, 0.75f);
}

// A spoonful of powder into the bottle; after the first the spoon goes back to the tin, full
// again, after the second to its own place.
void Eating_View::Spoonful_In(bool first) {
  // Spoon and powder are separate sprites that jump together for 1 s; the spoon then waits 1 s
  // while the powder falls and fades.
  const Act over = act::jump_to(1, DP(300.0f, 527.3f), 150, 1);
  const Act falls = act::spawn(act::move_by(1, DP(0, -150)), act::fade_out(1));
  const Act drop = act::jump_to(1, DP(254.4f, 539.0f), 150, 1);
  if (first) {
    Popup_Bottle->set_z(4);
    Powder_Spoon->run(act::sequence(over, act::delay(1), act::jump_to(1, DP(kSpoonAtTin), 150, 1)));
    // The powder moves home while faded out, so the trip is not seen, and reappears just after the
    // spoon reaches the tin at 3 s.
    Spoon_Powder->run(act::sequence(drop, falls, act::move_to(0.01f, DP(kPowderHome)), act::delay(1),
                                    act::fade_in(0.01f), act::show()));
    Schedule(Effect_Method::Digging_Sound, 3);
  } else {
    Powder_Spoon->run(act::sequence(over, act::delay(1), act::move_to(1, DP(kSpoonHome))));
    Spoon_Powder->run(act::sequence(drop, falls));
  }
  Schedule(Effect_Method::Powder_Sound, 1);
}

// The cap lands at 1 s and waits 1 s, so it shakes in step with the bottle and milk from 2 s to 5
// s. The popup has closed by 6 s, when the feeding bottle slides in.
void Eating_View::Cap_On() {
  Cap_Probe->set_position(DP(2000, 2000));
  Popup_Cap->run(act::sequence(act::jump_to(1, DP(249.6f, 530.0f), 150, 1), act::delay(1), Shakes()));
  for (Sprite* s : {Popup_Bottle, Popup_Milk}) s->run(After(2, Shakes()));
  Milk_Popup->run(After(5, act::scale_to(1, 0)));
  Dim_Backdrop->run(After(6, act::hide()));
  for (Sprite* s : Feeding_Bottle) s->run(After(6, act::move_by(1, DP(700, 0))));
  Schedule(Effect_Method::Shake_Sound, 2);
}

// The feeding bottle is away again at 5.5 s (1 + 2.5 + 1 + 1), as the milk button dims and the
// fruit request starts.
void Eating_View::Milk_Drunk() {
  for (Sprite* s : Feeding_Bottle)
    s->run(act::sequence(act::jump_to(1, DP(386.4f, 265.7f), 150, 1), act::delay(2.5f),
                         act::move_to(1, DP(kBottleIn)), act::move_by(1, DP(-700, 0))));
  Laugh_After(4.5f, "laughs2.mp3");
  Popup_Cap->set_position(DP(kCapHome));
  Popup_Milk->run(act::scale_to(0.01f, 1, 0));
  Spoon_Powder->set_position(DP(kPowderHome));
  // The second spoonful left the powder at opacity 0 and Spoon_Filled only shows it, so it is made
  // opaque here before it is hidden.
  Spoon_Powder->run(act::sequence(act::fade_in(0.01f), act::hide()));
  Schedule(&Eating_View::Drinking_Animation, 1);
  Schedule(&Eating_View::Happy_Animation, 3.5f);
  Schedule(&Eating_View::Normal_Animation, 5);
  Schedule(Effect_Method::Drinking_Sound, 1);
  Dim_Button(milk, 5.5f);
  Schedule(&Eating_View::Rendom_Button_Call_Fruits, 5.5f);
}
