// View A, steps 0 to 12: the dirty diaper off, the powder, a new diaper, the runny nose wiped,
// and the pan that brings view B into the window.
#include "game/activities/care/care_tables.h"
#include "game/activities/care/care_view.h"
#include "game/app/globals.h"
#include "game/frame/mood.h"
#include "game/frame/sounds.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace care;

namespace {
Act Move_By(float seconds, float dx, float dy) { return act::move_by(seconds, Design_Point(dx, dy)); }
}  // namespace

void Care_View::Take_Off_Diaper() {
  Play_Effect("crying1.mp3");
  Play_Click();
  Play_Effect("general_tools_back_to_place.mp3");
  Smell_Particles->run(Move_By(1, 0, -500));
  Dirty_Diaper->run(Move_By(1, 0, -500));
  for (Sprite* button : {Powder_Button, Diaper_Button, Tissue_Button, Oil_Button})
    button->run(After(1, Move_By(1, 500, 0)));
  Tool_Ring->run(After(2, act::show()));
  Schedule(&Care_View::Diaper_Animation, 0.01f);
  Schedule(Effect_Method::ToolCome_Sound, 1);
}

// The shaker met the ring: it powders the baby for 7 s.
void Care_View::Powder() {
  Tool_Ring->set_visible(false);
  Tool_Ring->run(act::move_to(0.01f, Design_Point(2000, 2000)));
  const auto shakes = [] {
    return std::vector<Act>{Move_By(0.5f, 20, -20), Move_By(0.5f, -20, 20), Move_By(0.5f, 20, -20),
                            Move_By(0.5f, -20, 20)};
  };
  std::vector<Act> way{act::jump_to(1, Design_Point(257.199219f, 489.63382f), 100, 1)};
  for (Act& a : shakes()) way.push_back(std::move(a));
  way.push_back(act::move_to(1, Design_Point(257.199219f, 372.450775f)));
  for (Act& a : shakes()) way.push_back(std::move(a));
  way.push_back(act::move_to(1, Design_Point(kShakerHome.x, kShakerHome.y)));
  way.push_back(act::hide());
  Powder_Shaker->run(act::sequence(std::move(way)));
  Powder_Particles->run(act::sequence(act::delay(1.5f), act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f),
                                      act::show(), act::delay(0.5f), act::hide(), Move_By(1.5f, 0, -117.183045f),
                                      act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f), act::show(),
                                      act::delay(0.5f), act::hide()));
  Tool_Checks[0]->run(After(7, act::show()));
  Set_Diaper_Slots({0, 0, 0, 0, 0});
  Schedule_Repeat(Effect_Method::Powder_Sound, 1, 1, 1);
  Schedule_Repeat(Effect_Method::Powder_Sound2, 1, 1, 4);
  Schedule(&Activity_Frame::Etc_Method, 6);
}

void Care_View::Open_Diaper_Panel() {
  Play_Effect("tool_aayu.mp3");
  Smell_Particles->set_visible(false);
  Diaper_Panel->run(Move_By(1, -500, 0));
  for (Sprite* design : Diaper_Choices) design->run(Move_By(1, -500, 0));
  Done_Button->run(Move_By(1, -500, 0));
  Set_Diaper_Slots({0, 0, 0, 0, 0});
  Schedule(Effect_Method::ToolCome_Sound, 1);
}

// The panel leaves and the nose starts to run.
void Care_View::Diaper_Done() {
  for (Sprite* design : Diaper_Choices) design->run(Move_By(1, 500, 0));
  Diaper_Panel->run(Move_By(1, 500, 0));
  Done_Button->run(Move_By(1, 500, 0));
  Tool_Checks[1]->run(After(1, act::show()));
  Runny_Nose->run(After(1, act::scale_to(1, 1.0f)));
  run(After(1, act::call([] { Play_Effect("tissue_blow_nose.mp3"); })));
  run(After(2, act::call([] { Play_Effect("crying1.mp3"); })));
  Progress_Back->run(Move_By(1, -500, 0));
  Schedule(&Activity_Frame::Etc_Method, 0.01f);
}

// Design k shows its one slot on the skeleton, with its laugh and a burst; it can be changed
// again a second later.
void Care_View::Choose_Design(int k) {
  const Design_Row& design = kDesigns[k];
  Play_Effect(design.laugh);
  Skeleton_Mood(Baby_Skeleton, "Normal_animation");
  Play_Click();
  std::array<std::uint8_t, 5> alphas{};
  alphas[design.slot - 1] = 255;
  Set_Diaper_Slots(alphas);
  Schedule(&Care_View::Lower_ETC_Method, 0.1f);
}

// The nose is clean: the tissue goes home and the stage pans to view B.
void Care_View::Nose_Done() {
  Empty_Counters(Nose_Task);
  Nose_Tissue->run(act::sequence(act::move_to(1, Design_Point(kNoseTissueHome.x, kNoseTissueHome.y)), act::hide()));
  Bar_Slide_Out(Progress_Back, Nose_Bar, 1);
  std::vector<Node*> panned{Care_Back, Baby_Skeleton};
  for (Sprite* diaper : Diaper_Pictures) panned.push_back(diaper);
  for (Sprite* part :
       {Massage_Back, Massage_Body, Massage_White_Part, Massage_Lens, Massage_Face, Massage_Eyebrow, Massage_Black_Line,
        Massage_Eye_Close, Massage_Nose, Massage_Hair, Lips[0], Oil_Hands[0], Socks[0], Socks[1]})
    panned.push_back(part);
  for (Node* part : panned) part->run(After(2, Move_By(1, -768, 0)));
  Tool_Checks[2]->run(After(1, act::show()));
}
