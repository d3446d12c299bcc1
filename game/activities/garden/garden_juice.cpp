// The garden's parts of the sandwich (steps 38 to 53), then steps 54 to 81: the juice made in
// the mixer, the labour pains, the phone call and the ambulance.
#include "game/activities/garden/garden_tables.h"
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;

using namespace garden;

// The sandwich's `opened` hook, set in `init`. The backdrop shown here stays up until
// `Sandwich_Served` hides it; `Open_Phone` uses the same sprite later.
void Garden_View::Sandwich_Opened() {
  Dim_Back->set_visible(true);
  Schedule(&Activity_Frame::Etc_Method, 0.5f);
}

// The `served` hook. The eating starts at 3 s, as the backdrop goes; five frames of 0.5 s end at 3
// + 2.5 = 5.5 s, when the yoga mood and the breathing begin. The normal mood, the juice wish and
// the hint share 10.5 s, so a change to one delay needs the others changed too.
void Garden_View::Sandwich_Served() {
  Bubble.Take_Away(Wish_Sandwich);
  Bubble.Show_Wish(Wish_Juice, 10.5f);
  Dim_Back->run(After(3, act::hide()));
  Schedule(Effect_Method::Eating_Sound, 3);
  Flip_Book{{Eating_Frames.begin(), Eating_Frames.end()}}.Run(3, 0.5f);
  Schedule(&Garden_View::Yoga_Animation, 5.5f);
  Schedule_Repeat(Effect_Method::Breath_Sound, 2.5f, 1, 5.5f);
  Schedule(&Garden_View::Normal_Animation, 10.5f);
  Hint_After(10.5f);
}

// The bottle's parts stand below the window and rise 500 here, `Glass_Top` from about -394 to 106.
// `Juice_Back` is left out of the list because it already stands in place at scale 0, and
// `Juice_Poured` makes it grow.
void Garden_View::Open_Mixer() {
  Play_Effect("tool_aayu.mp3");
  Bubble.Take_Away(Wish_Juice);
  Home_Button->set_position(Design_Point(1063.098427f, 959.915344f));
  More_Button->set_position(Design_Point(1175, 959.915344f));
  Mixer.Open();
  for (Sprite* part : {Glass_Top, Juice_Cap, Orange_Stick, Glass_Back})
    part->run(act::move_by(1, Design_Point(0, 500)));
}

// The mixer pours its jar and clears its popup away; the bottle's parts are the garden's.
void Garden_View::Juice_Poured() {
  // The juice grows from 1 to 3.5 s, then waits 1.5 s, so it sinks at 5 s together with the glass
  // and the cap.
  Juice_Back->run(act::sequence(act::delay(1), act::scale_to(2.5f, 1), act::delay(1.5f),
                                act::move_by(1, Design_Point(0, -500))));
  // The cap and the stick share one action so that they stay joined: they hop at 3.5 s, land on
  // the glass at 4.5 s and sink at 5 s.
  const Act cap = act::sequence(act::delay(3), act::delay(0.5f),
                                act::jump_to(1, Design_Point(610.799011f, 114.479095f), 250, 1), act::delay(0.5f),
                                act::move_by(1, Design_Point(0, -500)));
  Juice_Cap->run(cap);
  Orange_Stick->run(cap);
  for (Sprite* part : {Glass_Top, Glass_Back}) part->run(After(5, act::move_by(1, Design_Point(0, -500))));
  // Everything has sunk by 6 s; at 7 s the bottle takes the place of the box, and the hint for
  // dragging it comes.
  Juice_Box->run(After(7, act::hide()));
  Juice_Bottle->run(After(7, act::show()));
  Hint_After(7);
}

// The bottle is back at its place after 1 + 3 + 1 = 5 s. At 8 s the pains start, and the notes,
// the lullaby and the headphones all end with them.
void Garden_View::Drink_Juice() {
  Juice_Bottle->run(act::sequence(act::jump_to(1, Design_Point(412.799164f, 631.887268f), 150, 1), act::delay(3),
                                  act::move_to(1, Design_Point(kJuiceBoxPlace.x, kJuiceBoxPlace.y))));
  Bubble.Pass(Wish_Juice, Wish_Mobile, 0, 8);
  Schedule(Effect_Method::Drinking_Sound, 1);
  Schedule(&Garden_View::Yoga_Animation, 3);
  Schedule_Repeat(Effect_Method::Breath_Sound, 2.5f, 1, 3);
  Schedule(&Garden_View::Pain_Animation, 8);
  Music_Notes->run(After(8, act::hide()));
  Schedule(&Garden_View::STOP_SleepingMusic_Var_Method, 8);
  Headphones_On->run(
      After(8, act::spawn(act::rotate_by(1, -360), act::move_by(1, Design_Point(0, -550)))));
}

// Keys and digit shadows were made at scale 0, so they are already visible and only need to grow.
void Garden_View::Open_Phone() {
  Play_Effect("tool_aayu.mp3");
  Dim_Back->set_visible(true);
  Phone_Screen->set_visible(true);
  for (Sprite* key : Phone_Keys) key->run(act::scale_to(1, 1));
  for (Sprite* shadow : Number_Shadows) shadow->run(act::scale_to(1, 1));
}

// `digit` is the place from 0 to 2, not the number dialled; both pictures stand on the same spot,
// so this is a swap.
void Garden_View::Dial(int digit) {
  Shadow_Numbers[digit]->set_visible(true);
  Number_Shadows[digit]->set_visible(false);
}

// The keys and the dialled digits shrink from 8 to 9 s, and only then do the screen and the
// backdrop go. The ambulance drives in from 15 to 16 s, so the view ends just as it arrives.
void Garden_View::Call_The_Ambulance() {
  Bubble.Take_Away(Wish_Mobile);
  Schedule(Effect_Method::Calling_Sound, 1);
  Schedule(Effect_Method::Service_Sound, 3);
  Schedule(Effect_Method::Ambulance_Sound, 8);
  for (Sprite* key : Phone_Keys) key->run(After(8, act::scale_to(1, 0)));
  for (Sprite* digit : Shadow_Numbers) digit->run(After(8, act::scale_to(1, 0)));
  Dim_Back->run(After(9, act::hide()));
  Phone_Screen->run(After(9, act::hide()));
  Ambulance->run(After(15, act::move_by(1, Design_Point(500, 0))));
  Schedule(&Activity_Frame::View_End_Method, 16);
  Bring_Next_Button();  // after its 16 s wait; Action_Var becomes 3 now
}
