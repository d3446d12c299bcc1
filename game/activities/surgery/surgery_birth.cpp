// The birth, the story, the weighing machine's three tasks and the weighing: steps 24 to 37.
#include "game/activities/surgery/surgery_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"
#include "game/frame/toolkit.h"
#include "platform/audio.h"

using namespace platform;
using namespace surgery;

namespace {

// Where the weighing machine stands in the weighing room (and the dusty one with it).
const Vec2 kMachineIn[3] = {{384, 480}, {645.59906f, 371.380371f}, {664.79895f, 373.183197f}};
// These repeat the `.home` points of the blower, bottle and towel rows in Add_Rows: a release
// flies to the row's point, a finished task to these, so the two must change together.
constexpr Vec2 kBlowerHome{195.599289f, 51.380531f};
constexpr Vec2 kBottleHome{388.799164f, 53.183361f};
constexpr Vec2 kTowelHome{567.599121f, 52.281921f};

}  // namespace

// The injection's success: the syringe, the curtains, the cry, and the weighing room.
void Surgery_View::Birth() {
  // The syringe lands at 1 s and gives way at 1.2 s to frames 1 to 3 at 0.2 s each, so frame 4 is
  // due at 1.2 + 3 * 0.2 = 1.8 s; changing one delay means changing the others.
  Injection_Frames[0]->run(
      act::sequence(act::jump_to(1, DP({623.999023f, 594.028137f}), 50, 1), act::delay(0.2f), act::hide()));
  Schedule(Effect_Method::Injection_Sound, 1);
  Flip_Book{{Injection_Frames.begin() + 1, Injection_Frames.begin() + 4}}.Run(1.2f, 0.2f);
  Injection_Frames[4]->run(act::sequence(act::delay(1.8f), act::show(), act::delay(0.2f),
                                         act::move_to(1, DP({359.999207f, 82.929787f})), act::hide()));
  Face({"1", "4", "1", "3"}, 2);
  for (Sprite* s : {Injection_Panel, Tool_Tray}) s->run(After(3, act::move_by(1, DP({0, -500}))));
  // All three curtains start back at 10 s: 4 + 1 + 5 for the first, 5 + 1 + 4 for the other two.
  // From 6 s they are all drawn, which lets the rooms be swapped behind them at 9 s.
  Curtains[0]->run(act::sequence(act::delay(4), act::move_by(1, DP({0, -500})), act::delay(5),
                                 act::move_by(1, DP({0, 500}))));
  Curtains[1]->run(act::sequence(act::delay(5), act::move_by(1, DP({-500, 0})), act::delay(4),
                                 act::move_by(1, DP({500, 0}))));
  Curtains[2]->run(act::sequence(act::delay(5), act::move_by(1, DP({500, 0})), act::delay(4),
                                 act::move_by(1, DP({-500, 0}))));
  Schedule_Repeat(Effect_Method::Curtain_Sound, 5, 1, 5);
  Schedule(Effect_Method::Baby_Cry, 8);
  for (Sprite* s : {Room_Bg, Back_Hair, Mother_Body, Umbilicus, Pain_Hand, Blanket}) s->run(After(9, act::hide()));
  for (Sprite* s : Mother_Lips) s->run(After(9, act::hide()));
  for (Sprite* s : Mother_Eyebrows) s->run(After(9, act::hide()));
  for (Sprite* s : {Weight_Room_Bg, Baby_Swaddled}) s->run(After(9, act::show()));
  // At 11 s the curtains have finished moving back (10 + 1). The story then stays for 5 s, so the
  // machine's slide waits until 11 + 5 = 16 s.
  Schedule(&Surgery_View::Baby_Story, 11);
  for (Sprite* s : Weight_Machine) s->stop_all_actions();
  for (Sprite* s : {Weight_Machine[0], Weight_Machine[1], Weight_Machine[2], Machine_Dust})
    s->run(After(16, act::move_by(1, DP({800, 0}))));
}

void Surgery_View::Baby_Story(float) {
  Story_Panel->run(act::sequence(act::show(), act::delay(5), act::hide()));
  Skip_Button->run(
      act::sequence(act::show(), act::delay(5), act::hide(), act::move_to(0.5f, DP({1440.999817f, 66.499603f}))));
  Story.Story_Label->run(After(5, act::hide()));
  run(After(0.01f, act::call([] { Music_To("BabyBirth10.mp3", false); })));
  Start_Label_text(this, Story, [] { Music_To("BGM_game3_brisk.mp3", true); });
}

// Skip takes only touches on the button while it shows.
void Surgery_View::Skip(Vec2 p) {
  // Step 24 also belongs to the tap on the dusty machine, so the step alone can't tell the two
  // apart; the visible button does.
  if (GenVar != 24 || !Skip_Button->visible() || !Skip_Button->bounding_box().contains(p)) return;
  // Step 25 holds off the dust tap, which needs 24, while the machine takes 1 s to arrive;
  // kSetters leads back to 24 after 1.6 s.
  Step_To(25);
  Play_Effect("button_touch_Wood.mp3");
  Story.Story_Label->set_visible(false);
  Story_Panel->set_visible(false);
  // The hide and the move to x 1441 queued by Baby_Story must be stopped first, or that move would
  // later pull the button back from 2500.
  Skip_Button->stop_all_actions();
  Skip_Button->set_visible(false);
  Skip_Button->set_position(DP({2500, 2500}));
  Music_To("BGM_game3_brisk.mp3", true);
  // Birth's slide by 800 may still be waiting. Left alone it would carry part 0 from x 384 on to
  // 1184, so it is cancelled and replaced by a move to a fixed point, which ends right wherever
  // the part stands now.
  for (int k = 0; k < 3; ++k) {
    Weight_Machine[k]->stop_all_actions();
    Weight_Machine[k]->run(act::move_to(1, DP(kMachineIn[k])));
  }
  Machine_Dust->stop_all_actions();
  Machine_Dust->run(act::move_to(1, DP(kMachineIn[0])));
  Success_Tail({.hint = 1.5f, .tool_come = 0.01f});
}

// The tap on the dusty machine opens its close-up with the three tools.
void Surgery_View::Dust_Opened() {
  Play_Effect("tool_aayu.mp3");
  for (Sprite* s : {Machine_Popup, Popup_Dust, Popup_Machine}) s->run(act::scale_to(1, Design_Scale()));
  for (Sprite* s : {Weigh_Tools_Panel, Blower_Panel, Liquid_Panel, Towel_Panel}) s->run(act::move_by(1, DP({0, 500})));
  Progress_Back->run(act::move_by(1, DP({-500, 0})));
}

// Runs when the blower's bar is full, at step 32. The panel shows again at 1 s, and kSetters opens
// the bottle's step 33 just after that, at 1.1 s.
void Surgery_View::Blower_Complete() {
  Popup_Dust->set_opacity(0);
  Blower_Probe->set_position(DP(kParked));
  Dryer_Particle->set_visible(false);
  Dryer_Particle->run(act::move_to(1, DP(kDryerHome)));
  Blower_Use->run(Put_Away(kBlowerHome));
  Blower_Panel->run(After(1, act::show()));
  Bar_Slide_Out(Progress_Back, Blower_Bar, 1);
  Tool_Checks[0]->run(After(1, act::show()));
}

// The bottle meets the machine: it tips twice, the pouring frame and the upright one taking turns
// from 1 s, two drops of liquid fall, then the bottle flies home upright.
void Surgery_View::Pour() {
  const Vec2 over{335.999207f, 588.61969f};
  // Both frames fly the same path, so they can change places without a jump: 1 s there, 1.5 s over
  // the machine, 1 s home. The last of the four turns, at 2.5 s, brings the upright frame as the
  // flight home starts. At 3.5 s the panel and the tick show, and at 3.6 s kSetters makes the
  // towel ready.
  Liquid_Frames[0]->run(act::sequence(act::jump_to(1, DP(over), 50, 1), act::hide(), act::delay(1.5f),
                                      act::move_to(1, DP(kBottleHome)), act::hide()));
  Liquid_Frames[1]->run(
      act::sequence(act::jump_to(1, DP(over), 50, 1), act::delay(1.5f), act::move_to(1, DP(kBottleHome)), act::hide()));
  Flip_Book{{Liquid_Frames[1], Liquid_Frames[0]}}.Run(1, 0.5f, 2, false);
  // The first drop falls until 1.9 s, when the puddle starts to grow; the sprite is lifted hidden
  // in 0.1 s and falls again until 2.9 s.
  Liquid_Drop->run(act::sequence(act::delay(1), act::show(), act::move_by(0.9f, DP({0, -100})), act::hide(),
                                 act::move_by(0.1f, DP({0, 100})), act::show(), act::move_by(0.9f, DP({0, -100})),
                                 act::hide()));
  Machine_Liquid->run(After(1.9f, act::scale_to(2, Design_Scale())));
  Liquid_Panel->run(After(3.5f, act::show()));
  Tool_Checks[1]->run(After(3.5f, act::show()));
  Bar_Slide_In(Progress_Back, 2.5f);
  Schedule_Repeat(Effect_Method::Cream_Sound, 1, 1, 1);
}

// The towel's completion: the machine is clean and the baby is weighed, a night passes and the
// dressing begins.
void Surgery_View::Weighing() {
  Machine_Liquid->set_opacity(0);
  Towel_Probe->set_position(DP(kParked));
  Towel_Use->run(Put_Away(kTowelHome));
  Towel_Panel->run(After(1, act::show()));
  Tool_Checks[2]->run(After(1, act::show()));
  Bar_Slide_Out(Progress_Back, Towel_Bar, 1);
  for (Sprite* s : {Weigh_Tools_Panel, Blower_Panel, Liquid_Panel, Towel_Panel, Tool_Checks[0], Tool_Checks[1],
                    Tool_Checks[2]})
    s->run(After(2, act::move_by(1, DP({0, -500}))));
  for (Sprite* s : {Machine_Popup, Popup_Dust, Popup_Machine}) s->run(After(2, act::scale_to(1, 0)));
  Machine_Dust->run(After(2, act::hide()));
  for (Sprite* s : Weight_Machine) {
    s->run(After(2, act::show()));
    s->run(After(7, act::move_by(1, DP({-800, 0}))));
  }
  Schedule(Effect_Method::WeightMachine_Sound, 2);
  // This turn ends at 4 s, when the readouts start to grow. They are gone at 4 + 1 + 1 + 1 = 7 s,
  // when the machine slides away.
  Weight_Machine[2]->run(After(2, act::rotate_by(2, 90)));
  for (Sprite* s : Weight_Readouts)
    s->run(act::sequence(act::delay(4), act::scale_to(1, Design_Scale()), act::delay(1), act::scale_to(1, 0)));
  Schedule(&Activity_Frame::View_End_Method, 5);
  Schedule_Repeat(Effect_Method::PopupOpen_Sound, 5, platform::kForever, 5);
  // Each picture takes 2 s to fade in and out, so the pair fills 8 to 12 s. The swaddled baby is
  // exchanged for the dressed one at 12 s and the picker's parts arrive by 13 s, the delay after
  // which kSetters opens step 37.
  Night_Bgs[0]->run(act::sequence(act::delay(8), act::fade_in(1), act::fade_out(1)));
  Night_Bgs[1]->run(act::sequence(act::delay(10), act::fade_in(1), act::fade_out(1)));
  Baby_Swaddled->run(After(12, act::hide()));
  for (Sprite* s : {Baby_Body, Baby_Legs[0], Baby_Legs[1], Baby_Left_Hands[0], Baby_Left_Hands[1], Baby_Right_Hands[0],
                    Baby_Right_Hands[1], Baby_Face, Baby_White_Part, Baby_Eyebrow, Baby_Eyes[0], Baby_Eyes[1],
                    Baby_Lips[0], Worn_Tops[3], Worn_Bottoms[4]})
    s->run(After(12, act::show()));
  Schedule(Effect_Method::Baby_Happy, 12);
  for (Sprite* s : {Top_Tab, Bottom_Tab}) s->run(After(12, act::move_by(1, DP({500, 0}))));
  for (Sprite* s : {Dress_Panel, Top_Icons[0], Top_Icons[1], Top_Icons[2], Top_Icons[3], Top_Icons[4], Cert_Next})
    s->run(After(12, act::move_by(1, DP({-500, 0}))));
}
