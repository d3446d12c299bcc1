// The request cycle from step 25 on: chickoo shake, milk, fruits, radio, and again.
#include "game/activities/eating/eating_tables.h"
#include "game/activities/eating/eating_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;
using namespace eating;

// A starter: the other request variables back to 0, its button lit, the bubble with its wishes
// shown, its own variable 5 and the hint again after 1 s.
void Eating_View::Start_Request(Request r, Step_Var var) {
  for (Step_Var other : {FruitVar, ChickooVar, MilkVar, TapeVar})
    if (other != var) Step_To(other, 0);
  ChocolateVar = 0;
  Request_Buttons[r]->set_opacity(255);
  Bubble.Show_Wish(r);
  Succeed(var, 5, {.hint = 1});
}

void Eating_View::Rendom_Button_Call_ChickooShake(float) { Start_Request(chickoo, ChickooVar); }
void Eating_View::Rendom_Button_Call_Milk(float) { Start_Request(milk, MilkVar); }
void Eating_View::Rendom_Button_Call_Fruits(float) { Start_Request(fruits, FruitVar); }
void Eating_View::Rendom_Button_Call_Tape(float) { Start_Request(radio, TapeVar); }

// A served request's button dims as the next one lights.
void Eating_View::Dim_Button(Request r, float after) { Request_Buttons[r]->run(After(after, act::fade_to(0.01f, 100))); }

// A laugh played by a call step on the layer, `delay` s from now.
void Eating_View::Laugh_After(float delay, const char* file) {
  run(act::sequence(act::delay(delay), act::call([file] { Play_Effect(file); })));
}

// ---- the chickoo shake ----

void Eating_View::Glass_Taken() {
  Bubble.Take_Away(chickoo);
  Hint_After(1);
}

void Eating_View::Chickoo_Drunk() {
  Laugh_After(1, "laughs2.mp3");
  for (Sprite* s : {Drink_Glass[0], Drink_Glass[2]})
    s->run(act::sequence(act::jump_to(1, DP(318.0f, 274.9f), 150, 1), act::delay(3),
                         act::move_to(1, DP(kGlassHome)), act::hide()));
  Drink_Glass[1]->run(act::sequence(act::jump_to(1, DP(291.6f, 175.7f), 150, 1), act::scale_to(3, 1, 0),
                                    act::move_to(1, DP(kDrinkHome)), act::hide(), act::scale_to(0.01f, 1, 1)));
  Schedule(Effect_Method::Drinking_Sound, 1);
  Schedule(&Eating_View::Drinking_Animation, 1);
  Schedule(&Eating_View::Happy_Animation, 4);
  Schedule(&Eating_View::Normal_Animation, 6);
  Dim_Button(chickoo, 5);
  Schedule(&Eating_View::Rendom_Button_Call_Milk, 5);
}

// ---- the radio ----

void Eating_View::Radio_In() {
  Radio_Set->run(act::move_by(1, DP(650, 0)));
  Bubble.Take_Away(radio);
}

void Eating_View::Radio_Played() {
  Baby->run(act::sequence(act::jump_to(1, DP(kBabyRaised), 250, 1), act::delay(5), act::move_to(0.01f, DP(kBabySeat))));
  Schedule(&Eating_View::Happy_Animation, 0.01f);
  Schedule(&Eating_View::Normal_Animation, 6);
  Radio_Set->run(After(6, act::move_by(1, DP(-650, 0))));
  Schedule_Repeat(Effect_Method::Tape_Music, 3, 1, 0.01f);
  Music_Notes->run(act::sequence(act::show(), act::delay(6), act::hide()));
  Laugh_After(6, "laughs-50.mp3");
  Dim_Button(radio, 7);
  Bring_Next_Button();
  Schedule(&Eating_View::Rendom_Button_Call_ChickooShake, 7);
}
