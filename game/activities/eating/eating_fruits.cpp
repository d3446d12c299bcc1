// The fruit request: four kinds of fruit thrown up by their launchers and tapped in flight until
// every kind has been tapped ten times.
#include <string>

#include "game/activities/eating/eating_tables.h"
#include "game/activities/eating/eating_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"
#include "platform/random.h"

using namespace platform;
using namespace eating;

// The fruit buttons and labels slide in once the request buttons have left. Each launcher waits
// one interval of its own before its first throw, then repeats until FruitsEnd_Method unschedules
// it.
void Eating_View::Start_Fruit_Game() {
  Bubble.Take_Away(fruits);
  for (Sprite* s : Request_Buttons) s->run(act::move_by(1, DP(500, 0)));
  const Act in = After(1, act::move_by(1, DP(-500, 0)));
  for (Sprite* s : Fruit_Buttons) s->run(in);
  for (int k = 0; k < 4; ++k) Label_Of(static_cast<Kind>(k))->run(in);
  Schedule_Repeat(&Eating_View::rendomApple, kLaunchEvery[apple], kForever, kLaunchEvery[apple]);
  Schedule_Repeat(&Eating_View::rendomBerry, kLaunchEvery[berry], kForever, kLaunchEvery[berry]);
  Schedule_Repeat(&Eating_View::rendomGrape, kLaunchEvery[grape], kForever, kLaunchEvery[grape]);
  Schedule_Repeat(&Eating_View::rendomOrange, kLaunchEvery[orange], kForever, kLaunchEvery[orange]);
}

void Eating_View::Launch(Kind k) {
  // The low two bits give 0 to 3, folded to two equally likely sides: 0 and 2 give side 0, 1 and 3
  // give side 1.
  const int side = static_cast<int>(arc4random() & 3) % 2;
  const Throw& t = kThrows[k];
  Sprite* fruit = Flying_Fruits[k];
  Particles* sparkle = Fruit_Sparkles[k];
  fruit->set_visible(true);
  sparkle->set_visible(false);
  // The jump is relative, so each node must stand at the start point before it runs. The hidden
  // sparkle flies the same path, which lets Fruit_Taken show it where the fruit was tapped.
  const Act jump = act::jump_by(t.seconds, DP(t.offset[side]), t.height[side], 1);
  fruit->set_position(DP(t.start[side]));
  fruit->run(jump);
  sparkle->set_position(DP(t.start[side]));
  sparkle->run(jump);
}

void Eating_View::rendomApple(float) { Launch(apple); }
void Eating_View::rendomBerry(float) { Launch(berry); }
void Eating_View::rendomGrape(float) { Launch(grape); }
void Eating_View::rendomOrange(float) { Launch(orange); }

// A fruit tapped in flight (its row played the click): counted, parked, its sparkle shown where
// it was; the praise, its label and the end test follow.
void Eating_View::Fruit_Taken(Kind k) {
  ++Count_Of(k);
  Sprite* fruit = Flying_Fruits[k];
  fruit->set_visible(false);
  fruit->set_position(DP(2000, 2000));
  Particles* sparkle = Fruit_Sparkles[k];
  // Ending the jump holds the sparkle at the point of the tap; otherwise it would fly on while
  // shown.
  sparkle->stop_all_actions();
  sparkle->run(act::sequence(act::show(), act::delay(1), act::hide()));
  Play_Effect("particles_sound.mp3");
  Schedule(&Activity_Frame::rendomsound, 0.01f);
  Schedule(&Eating_View::Label_Method, k, 0.01f);
  Schedule(&Eating_View::FruitsEnd_Method, 0.05f);
}

// Kind k's label counts down from "10" to "0" as its count goes from 0 to 10, and stays at "0"
// after.
void Eating_View::Label_Method(int k) {
  const int c = Count_Of(static_cast<Kind>(k));
  // A kind can be tapped more than ten times while the others catch up; the range test keeps a
  // count of 11 from showing "-1".
  if (c >= 1 && c <= 10) Label_Of(static_cast<Kind>(k))->set_text(std::to_string(10 - c));
}

// Tested after each tap: counts of 10, 12, 10 and 9 return here, and the game goes on.
void Eating_View::FruitsEnd_Method(float) {
  for (int k = 0; k < 4; ++k)
    if (Count_Of(static_cast<Kind>(k)) < 10) return;
  Unschedule(&Eating_View::rendomApple);
  Unschedule(&Eating_View::rendomBerry);
  Unschedule(&Eating_View::rendomGrape);
  Unschedule(&Eating_View::rendomOrange);
  Laugh_After(1, "laughs2.mp3");
  // Unscheduling stops new throws but not a fruit already in the air, so the fruits are also
  // hidden and parked.
  for (Sprite* fruit : Flying_Fruits) {
    fruit->set_visible(false);
    fruit->set_position(DP(2000, 2000));
  }
  Schedule(&Activity_Frame::View_End_Method, 1);
  const Act out = act::move_by(1, DP(500, 0));
  for (Sprite* s : Fruit_Buttons) s->run(out);
  for (int k = 0; k < 4; ++k) Label_Of(static_cast<Kind>(k))->run(out);
  for (Sprite* s : Request_Buttons) s->run(After(1, act::move_by(1, DP(-500, 0))));
  Schedule(&Eating_View::Happy_Animation, 0.01f);
  Schedule(&Eating_View::Normal_Animation, 2);
  Dim_Button(fruits, 2);
  Schedule(&Eating_View::Rendom_Button_Call_Tape, 2);
  Success_Tail({.tool_back = 0.01f, .tool_come = 1});
  Schedule(&Eating_View::Reset_FruitGame, 1);
}

// Runs once the labels have slid out. Counts left at ten would let the next game's first tap pass
// the end test. The text is set here because Label_Method ignores a count of 0.
void Eating_View::Reset_FruitGame(float) {
  for (int k = 0; k < 4; ++k) {
    Count_Of(static_cast<Kind>(k)) = 0;
    Label_Of(static_cast<Kind>(k))->set_text("10");
  }
}
