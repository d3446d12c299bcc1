// Steps 0 to 25: the chair mended from its three parts, the baby seated, the mixer repaired.
#include "game/activities/eating/eating_tables.h"
#include "game/activities/eating/eating_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;
using namespace eating;

// ---- the chair, steps 0 to 13 ----

void Eating_View::Open_Chair_Popup() {
  Play_Effect("tool_aayu.mp3");
  Chair_Popup->run(act::scale_to(1, 1));
  for (Sprite* s : Part_Outlines) s->run(After(1, act::show()));
  for (Sprite* s : Part_Buttons) s->run(act::move_by(1, DP(-500, 0)));
}

void Eating_View::Part_Fitted(int k) {
  Part_Outlines[k]->run(After(1, act::hide()));
  if (k < 2) Part_Zones[k]->set_position(DP(2000, 2000));
  Chair_Parts[k]->run(act::jump_to(1, DP(kPartPlaces[k]), 150, 1));
  if (k < 2) {
    Part_Ticks[k]->run(After(1, act::show()));
    return;
  }
  Chair_Mended();
}

void Eating_View::Chair_Mended() {
  for (Sprite* s : Part_Ticks) s->run(act::sequence(act::delay(1), act::show(), Slide_After(1, {500, 0})));
  Broken_Chair->set_opacity(255);
  for (Sprite* s : Chair_Parts) s->run(After(2, act::hide()));
  Chair_Popup->run(After(2, act::scale_to(1, 0)));
  for (Sprite* s : Part_Buttons) s->run(Slide_After(2, {500, 0}));
  Baby->run(Slide_After(3, {-500, 0}));
  Schedule(&Eating_View::Chair_Particle, 3);
}

void Eating_View::Chair_Particle(float) { Sparkle_Burst({384.0f, 428.2f}, 1, -1); }

void Eating_View::Baby_Seated() {
  Part_Zones[2]->set_position(DP(2000, 2000));
  Laugh_After(1, "laughs-08.mp3");
  Baby->run(act::spawn(act::jump_to(1, DP(kBabySeat), 150, 1), act::scale_to(1, 0.75f)));
  for (Sprite* s : Mixer_Set) s->run(Slide_After(1, {-300, 0}));
}

// ---- the mixer, steps 13 to 25 ----

void Eating_View::Open_Mixer() {
  Play_Effect("tool_aayu.mp3");
  Dim_Backdrop->set_visible(true);
  for (Node* n : std::initializer_list<Node*>{Popup_Back, Popup_Frame, Mixer_Back, Back_Cover, Screw_Layer})
    n->run(act::scale_to(1, 1));
  for (Sprite* s : {Mixer_Inside, Mixer_Part, Battery, Wires[red], Wires[blue], Wires[green]})
    s->run(After(1, act::show()));
  Screw_Ring->run(After(2, act::show()));
  Driver_Tool->run(Slide_After(1, {-500, 0}));
  Coming_In(Driver_Tool, 2);
}

// The held screwdriver's round of the four screws, pushing down (unscrewing, `drop` 0) or up
// from 20 lower (screwing in, `drop` 20), then back to the table, hidden; with its turns, the
// bursts at the screws and the sounds; then the screwdriver on the table slides out.
void Eating_View::Driver_Round(float drop) {
  std::vector<Act> round;
  for (Vec2 p : kDriverPoints) {
    round.push_back(act::jump_to(0.5f, DP(p - Vec2{0, drop}), 50, 1));
    round.push_back(act::move_by(0.75f, DP(0, drop > 0 ? 20.0f : -20.0f)));
    round.push_back(act::delay(0.25f));
  }
  round.push_back(act::move_to(1, DP(kDriverOnTable)));
  round.push_back(act::hide());
  for (Sprite* s : Held_Driver) s->run(act::sequence(round));
  Schedule_Repeat(&Eating_View::ScrewDriver_ShowHide, 1, 4, 0.5f);
  for (int k = 0; k < 4; ++k) Schedule(&Eating_View::Bolt_ETC, k, 1.5f * static_cast<float>(k + 1));
  Schedule_Repeat(Effect_Method::PopupOpen_Sound, 1.5f, 3, 0.01f);
  Schedule_Repeat(Effect_Method::BoltRotate_Sound, 1.5f, 3, 0.5f);
  Schedule_Repeat(Effect_Method::BoltPut_Sound, 1.5f, 3, 2.5f);
  Driver_Tool->run(act::sequence(act::delay(7), act::show(), act::move_by(1, DP(500, 0))));
  Coming_In(Driver_Tool, 8);
}

void Eating_View::Unscrew() {
  Driver_Probe->set_position(DP(2000, 2000));
  Screw_Ring->set_visible(false);
  Driver_Round(0);
  for (int s = 0; s < 4; ++s) {
    const float t = 0.75f + 1.5f * static_cast<float>(s);
    auto& f = Screw_Frames[s];
    f[0]->run(After(t, act::hide()));
    f[1]->run(act::sequence(act::delay(t), act::show(), act::delay(0.25f), act::hide()));
    f[2]->run(act::sequence(act::delay(t + 0.25f), act::show(), act::delay(0.5f),
                            act::move_by(1, DP(0, -800)), act::hide()));
  }
}

void Eating_View::ScrewDriver_ShowHide(float) {
  const Act d = act::delay(0.25f);
  Held_Driver[0]->run(act::sequence(d, act::hide(), d, act::show(), d, act::hide(), d, act::show()));
  Held_Driver[1]->run(act::sequence(d, act::show(), d, act::hide(), d, act::show(), d, act::hide()));
}

// The burst at screw k as the screw starts to drop or has turned in.
void Eating_View::Bolt_ETC(int k) { Sparkle_Burst(kScrews[k], 0.5f, 0.25f); }

void Eating_View::Cover_Off() {
  Back_Cover->run(act::move_by(1, DP(-500, 0)));
  for (Sprite* s : Wire_Rings) s->run(After(1, act::show()));
}

// A wire tapped at step 19 (its row played "Electric.mp3"): its ring hides and it swings into
// place; its zone stays away until the touch ends.
void Eating_View::Wire_Connected(Wire w) {
  Wire_Rings[w]->set_visible(false);
  Play_Click();
  Wire_Zones[w]->set_position(DP(2222, 4444));
  Wires[w]->set_opacity(250);
  Wires[w]->run(act::rotate_to(1, 0));
  Schedule(&Activity_Frame::rendomsound, 0.25f);
}

// On every touch, whatever the step: the three wires connected.
void Eating_View::Wires_Test() {
  for (Sprite* s : Wires)
    if (s->opacity() != 250) return;
  for (Sprite* s : Wires) s->set_opacity(255);
  Succeed(20, {.etc = 1, .hint = 2});
}

void Eating_View::Wires_Release() {
  for (Wire w : {blue, green, red}) {
    if (Wire_Flags[w] != 1) continue;
    Wire_Flags[w] = 0;
    Wire_Zones[w]->run(act::ease_back_out(act::move_to(0.5f, DP(kWireZones[w]))));
  }
}

void Eating_View::Cover_On() {
  Back_Cover->run(act::move_by(1, DP(500, 0)));
  for (int s = 0; s < 4; ++s) {
    Screw_Frames[s][2]->set_position(DP(kScrews[s]));
    Screw_Frames[s][2]->run(After(2, act::show()));
  }
  Driver_Tool->run(Slide_After(1, {-500, 0}));
  Coming_In(Driver_Tool, 2);
  Screw_Ring->run(After(2, act::show()));
  // The tool sounds of the success come before the praise due at the same time.
  Success_Tail({.tool_back = 0.01f, .tool_come = 1});
  Schedule(&Activity_Frame::rendomsound, 1);
}

void Eating_View::Screw_In() {
  Screw_Probe->run(act::sequence(act::jump_to(0.5f, DP(kScrews[0]), 50, 1), act::hide(),
                                 act::move_by(0.75f, DP(5000, 5000))));
  Screw_Ring->set_visible(false);
  Driver_Round(20);
  for (int s = 0; s < 4; ++s) {
    const float t = 0.75f + 1.5f * static_cast<float>(s);
    auto& f = Screw_Frames[s];
    f[2]->run(act::sequence(act::show(), act::delay(t), act::hide()));
    f[1]->run(act::sequence(act::delay(t), act::show(), act::delay(0.25f), act::hide()));
    f[0]->run(After(t + 0.25f, act::show()));
  }
  for (Sprite* s : {Mixer_Inside, Mixer_Part, Battery, Wires[0], Wires[1], Wires[2]}) s->run(After(1, act::hide()));
  for (Node* n : std::initializer_list<Node*>{Popup_Back, Popup_Frame, Mixer_Back, Back_Cover, Screw_Layer})
    n->run(After(7, act::scale_to(1, 0)));
  Dim_Backdrop->run(After(8, act::hide()));
  for (int i = 3; i >= 0; --i) Mixer_Set[i]->run(Slide_After(9, {500, 0}));
  for (Sprite* s : Request_Buttons) s->run(Slide_After(10, {-500, 0}));
  Schedule(&Eating_View::Rendom_Button_Call_ChickooShake, 11);
}
