// The check-up, steps 0 to 24, and the pick, drag and release of every held tool.
#include <cstring>

#include "game/activities/surgery/surgery_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace surgery;

namespace {

Vec2 DP(Vec2 p) { return Design_Point(p.x, p.y); }

const Vec2 kCuffBulbHome{302.3992f, 28.845331f};
const Vec2 kCuffHome{379.199158f, 83.83123f};
constexpr Vec2 kCuffOnArm{130.799332f, 482.253571f};
constexpr Vec2 kBulbOnArm{64.799347f, 425.464844f};

constexpr Face_Change kLookUp{"3", "2", "2", "1"};  // a new tool comes

// A held picture on its way home: a 0.5 s move, then hidden. Taken again on the way, it stays
// in the hand; the panel it stood in for then stays hidden.
constexpr const char* kHomeward = "Homeward";
constexpr const char* kShowAgain = "Show_Again";

void Send_Home(Node* held, Vec2 home) {
  held->run(act::sequence(act::move_to(0.5f, DP(home)), act::hide()));
  held->schedule_once(kHomeward, [](float) {}, 0.5f);
}

void Take_Back(Node* held) {
  if (!held->is_scheduled(kHomeward)) return;
  held->unschedule(kHomeward);
  held->stop_all_actions();
}

void Show_Again(Node* panel, float after) {
  panel->schedule_once(kShowAgain, [panel](float) { panel->set_visible(true); }, after);
}

Act Slide(float after, Vec2 by) { return act::sequence(act::delay(after), act::move_by(1, DP(by))); }
Act Show_After(float after) { return act::sequence(act::delay(after), act::show()); }

}  // namespace

void Surgery_View::Tool_Rows() {
  Tools = {
      {0, 1, 2, &Thermo_Panel, &Thermo_Use, {363.599182f, 96.450905f}, nullptr, {}, &Thermo_Ring, {}, 0},
      {2, 3, 4, &Steth_Panel, &Steth_Use, {386.39917f, 54.084747f}, &Steth_Probe, {}, &Steth_Ring, kLookUp, 1},
      {4, 5, 6, &Oxygen_Panel, &Oxygen_Use, {379.199158f, 101.859337f}, &Oxygen_Probe, {}, &Oxygen_Ring, kLookUp, 2},
      {6, 7, 8, &Glucose_Panel, &Glucose_Use, {436.799133f, 31.549545f}, &Glucose_Probe, {}, &Glucose_Ring, kLookUp, 3},
      {8, 9, 10, &Cuff_Panel, &Cuff_Frames[0], kCuffHome, &Cuff_Probe, {60, 55}, &Cuff_Ring, kLookUp, -1,
       &Surgery_View::Cuff_Landed, &Cuff_Frames[1], {-50, -55}, &kCuffBulbHome},
      {16, 17, 18, &Tube_Panel, &Tube_Use, {381.599182f, 102.760773f}, &Tube_Probe, {-70, 35}, &Steth_Ring,
       {"1", "", "2", "1"}, -1, &Surgery_View::Tube_Landed},
      {18, 19, 20, &Sono_Panel, &Sono_Use, {395.999176f, 91.042458f}, &Sono_Probe, {}, nullptr, {"1", "", "2", ""},
       -1, nullptr, nullptr, {}, nullptr, true, &Sono_Sound_Id, "rubbing_cream.mp3"},
      {20, 21, 22, &Tissue_Panel, &Tissue_Use, {381.599182f, 102.760773f}, &Tissue_Probe, {}, nullptr,
       {"1", "2", "2", "1"}, -1, nullptr, nullptr, {}, nullptr, false, &Tissue_Sound_Id, "towel.mp3"},
      {22, 23, 24, &Injection_Panel, &Injection_Frames[0], {359.999207f, 82.929787f}, &Injection_Probe, {-55, -70},
       &Injection_Mark, {"4", "2", "3", "1"}, -1, &Surgery_View::Birth},
      // The weighing machine's tools.
      {30, 31, 32, &Blower_Panel, &Blower_Use, {195.599289f, 51.380531f}, &Blower_Probe, {210, 55}, nullptr, {}, -1,
       nullptr, nullptr, {}, nullptr, true, &Blower_Sound_Id, "washing-machine-3.mp3", false,
       &Surgery_View::Blower_Picked, &Surgery_View::Blower_Released},
      {33, 5000, 5001, &Liquid_Panel, &Liquid_Frames[0], {388.799164f, 53.183361f}, nullptr, {}, &Liquid_Zone, {}, -1,
       &Surgery_View::Pour, &Liquid_Frames[1]},
      {34, 35, 36, &Towel_Panel, &Towel_Use, {567.599121f, 52.281921f}, &Towel_Probe, {}, nullptr, {}, -1, nullptr,
       nullptr, {}, nullptr, true, &Towel_Sound_Id, "towel.mp3"},
  };
  Sono_Task.bar = Sono_Bar;
  Sono_Task.targets = {{Sono_Area, {}, false}};
  Sono_Task.loop_effect = &Sono_Sound_Id;
  Tissue_Task.bar = Tissue_Bar;
  Tissue_Task.targets = {{Body_Tube, {}, false}};
  Tissue_Task.loop_effect = &Tissue_Sound_Id;
  Blower_Task.bar = Blower_Bar;
  Blower_Task.targets = {{Popup_Dust, {}, false}};
  Towel_Task.bar = Towel_Bar;
  Towel_Task.targets = {{Machine_Liquid, {}, false}};
  Towel_Task.loop_effect = &Towel_Sound_Id;
}

void Surgery_View::Face(const Face_Change& change, float after) {
  auto each = [](const char* digits, auto& sprites, bool shown, float delay) {
    if (!digits) return;
    for (const char* d = digits; *d; ++d) {
      Sprite* s = sprites[*d - '1'];
      if (delay > 0)
        s->run(act::sequence(act::delay(delay), shown ? act::show() : act::hide()));
      else
        s->set_visible(shown);
    }
  };
  each(change.lips_off, Mother_Lips, false, after);
  each(change.brows_off, Mother_Eyebrows, false, after);
  each(change.lips_on, Mother_Lips, true, after);
  each(change.brows_on, Mother_Eyebrows, true, after);
}

bool Surgery_View::Pick(Vec2 p) {
  for (const Tool& t : Tools) {
    if (GenVar != t.ready || !(*t.panel)->bounding_box().contains(p)) continue;
    Step_To(t.held);
    if (t.panel_hides) (*t.panel)->set_visible(false);
    (*t.panel)->unschedule(kShowAgain);
    for (Sprite** held : {t.use, t.second}) {
      if (!held || (held == t.second && !t.second_home)) continue;
      Take_Back(*held);
      (*held)->set_visible(true);
    }
    if (t.loop) {
      *t.loop = Audio::get().effect_play(t.loop_file, true, 1, 0, 1);
      if (t.loop_paused) Audio::get().effect_pause(*t.loop);
    }
    Play_Click();
    Face(t.pick_face);
    if (t.picked) (this->*t.picked)();
    Stop_Hint();
    return true;
  }
  return false;
}

void Surgery_View::Drag(Vec2 p) {
  for (const Tool& t : Tools) {
    if (GenVar != t.held) continue;
    (*t.use)->set_position(p);
    if (t.second) (*t.second)->set_position(p + t.second_offset);
    if (t.probe) (*t.probe)->set_position(p + t.probe_offset);
    if (!t.target) continue;
    const Box subject = t.probe ? (*t.probe)->bounding_box() : (*t.use)->bounding_box();
    if (subject.meets((*t.target)->bounding_box())) Landed(t);
  }
}

void Surgery_View::Landed(const Tool& t) {
  Step_To(t.landed);
  Play_Effect("open_the_popup.mp3");
  Sprite* parked = t.probe ? *t.probe : *t.target;
  parked->set_position(DP(kParked));
  parked->set_visible(false);
  (*t.target)->set_visible(false);
  if (t.work >= 0) Work(t);
  if (t.landed_then) (this->*t.landed_then)();
}

void Surgery_View::Release() {
  for (const Tool& t : Tools) {
    if (GenVar != t.held) continue;
    Step_To(t.ready);
    Play_Effect("general_tools_back_to_place.mp3");
    Send_Home(*t.use, t.home);
    if (t.second_home) Send_Home(*t.second, *t.second_home);
    if (t.panel_hides) Show_Again(*t.panel, 0.5f);
    if (t.loop) Audio::get().effect_stop(*t.loop);
    if (t.released) (this->*t.released)();
    return;
  }
}

// The first four tools: a jump to the work point, the work, the way home, and the next tool.
void Surgery_View::Work(const Tool& t) {
  const Work_Row& w = kWork[t.work];
  const Tool& next = Tools[t.work + 1];
  const float back = 1 + w.work_time + 1;
  Sprite* use = *t.use;
  use->stop_all_actions();
  if (t.work == 3) {
    Tool_Tray->set_z(3);
    Blanket->set_z(2);
    Glucose_Use->set_z(1);
  }
  use->run(act::sequence(act::jump_to(1, DP(w.work_point), 50, 1), act::delay(w.work_time),
                         act::move_to(1, DP(t.home)), act::hide()));
  (*t.panel)->run(act::sequence(act::delay(back), act::show(), act::move_by(1, DP({0, -500}))));
  (*next.panel)->run(Slide(w.next_panel, {0, 500}));
  (*next.target)->run(Show_After(w.next_ring));
  Face(kFaceAtWork, w.face);
  Stop_Hint();
  if (w.etc >= 0) Schedule("Etc_Method", w.etc);
  Schedule("GenRightPointer_Method", w.hint);

  switch (t.work) {
    case 0:  // the reading blinks twice; the glow goes with the face change
      Thermo_Number->run(act::sequence(act::delay(1.5f), act::show(), act::delay(1), act::hide(), act::delay(1),
                                       act::show(), act::delay(1), act::hide()));
      Schedule("Machine_Sound", 1.5f);
      Thermo_Light->run(act::sequence(act::delay(w.face), act::hide()));
      break;
    case 1: Schedule_Repeat("HeartBeat", 1, 1, 1); break;
    case 2: Schedule_Repeat("Breath_Sound", 2, 1, 1); break;
    case 3:  // the drip clock
      for (Sprite* s : {Clock_Bg, Clock_Pin})
        s->run(act::sequence(act::delay(1), act::show(), act::delay(8), act::hide()));
      Clock_Hands[0]->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 360), act::hide()));
      Clock_Hands[1]->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 35), act::hide()));
      Schedule("Glucose_Zorder", 9);
      Schedule_Repeat("Oven_Timer_Sound", 1, 7, 1);
      Schedule("Oven_Done_Sound", 9);
      Schedule("ToolBack_Sound", 10);
      Schedule("ToolCome_Sound", 11);
      break;
  }
}

void Surgery_View::Glucose_Zorder(float) {
  Glucose_Panel->set_z(3);
  Glucose_Use->set_z(3);
  Blanket->set_z(1);
  Tool_Tray->set_z(2);
}

void Surgery_View::Cuff_Landed() {
  Cuff_Frames[0]->run(act::jump_to(1, DP(kCuffOnArm), 50, 1));
  for (Sprite* bulb : {Cuff_Frames[1], Cuff_Frames[2]}) bulb->run(act::jump_to(1, DP(kBulbOnArm), 50, 1));
  Face({"4", "3", "3", "2"}, 1);
  Progress_Back->run(Slide(1, {-500, 0}));
  Schedule("Etc_Method", 1);
  Schedule("rendomsound", 1.25f);  // the praise of the cuff's step, which has no burst
  Stop_Hint();
  Schedule("GenRightPointer_Method", 2);
}

// Three presses on the pump bulb fill the cuff's bar: 30, 60, then 100.
bool Surgery_View::Bulb_Tap(Vec2 p) {
  if (GenVar != 11 && GenVar != 13 && GenVar != 15) return false;
  if (!Cuff_Frames[1]->bounding_box().contains(p)) return false;
  const int press = GenVar;
  Step_To(press + 1);
  std::vector<Act> bulb{act::hide(), act::delay(0.5f), act::show(), act::delay(0.5f)};
  std::vector<Act> squeezed{act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f)};
  if (press == 15) {
    for (auto* steps : {&bulb, &squeezed}) {
      steps->push_back(act::move_to(1, DP(kCuffBulbHome)));
      steps->push_back(act::hide());
    }
  }
  Cuff_Frames[1]->run(act::sequence(std::move(bulb)));
  Cuff_Frames[2]->run(act::sequence(std::move(squeezed)));
  Play_Click();
  Play_Effect("Airpump12.mp3");
  Stop_Hint();
  if (press != 15) {
    Face(press == 11 ? Face_Change{"3", "4", "2", "3"} : Face_Change{"2", "3", "1", "2"});
    Cuff_Bar->set_percentage(Cuff_Bar->percentage() + 30);
    Schedule("rendomsound", 0.5f);
    Schedule("GenRightPointer_Method", 0.9f);
    return true;
  }
  Cuff_Frames[0]->run(act::sequence(act::show(), act::delay(1), act::move_to(1, DP(kCuffHome)), act::hide()));
  Cuff_Panel->run(act::sequence(act::delay(2), act::show(), act::move_by(1, DP({0, -500}))));
  Face({"1", "2", "", ""}, 1);
  Cuff_Bar->set_percentage(100);
  Bar_Slide_Out(Progress_Back, Cuff_Bar, 2);
  Tube_Panel->run(Slide(3, {0, 500}));
  Steth_Ring->run(Show_After(4));
  Schedule("Etc_Method", 2);
  Schedule("GenRightPointer_Method", 4);
  return true;
}

void Surgery_View::Tube_Landed() {
  Tube_Use->run(act::sequence(act::jump_to(1, DP({424.799164f, 418.253601f}), 50, 1), act::move_by(1, DP({80, 0})),
                              act::move_to(1, DP({381.599182f, 102.760773f})), act::hide()));
  Tube_Panel->run(act::sequence(act::delay(3), act::show(), act::move_by(1, DP({0, -500}))));
  Body_Tube->run(act::sequence(act::delay(1), act::scale_to(1, Design_Scale())));
  Schedule("Cream_Sound", 1);
  Sono_Panel->run(act::sequence(act::delay(4), act::show(), act::move_by(1, DP({0, 500}))));
  Sono_Screens[0]->run(act::sequence(act::delay(4), act::show(), act::move_by(1, DP({-500, 0}))));
  Bar_Slide_In(Progress_Back, 4);
  Steth_Ring->run(Show_After(5));
  Schedule("Etc_Method", 2);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 5);
}

// The rubbing tasks and their completion tests, on every move.
void Surgery_View::Rub_Tests(Vec2 p) {
  if (GenVar == 19 && Rub_Progress(Sono_Task, Sono_Probe->bounding_box()) > 0)
    Sono_Screens[1]->set_opacity(static_cast<std::uint8_t>(Sono_Screens[1]->opacity() + 1));
  if (Rub_Complete(Sono_Bar)) Sono_Complete();
  if (GenVar == 21) Rub_Progress(Tissue_Task, Tissue_Probe->bounding_box());
  if (Rub_Complete(Tissue_Bar)) Tissue_Complete();
  if (GenVar == 31) {
    Dryer_Particle->set_position(p + Vec2{120, 50});
    Rub_Progress(Blower_Task, Blower_Probe->bounding_box());
  }
  if (Rub_Complete(Blower_Bar)) Blower_Complete();
  if (GenVar == 35) Rub_Progress(Towel_Task, Towel_Probe->bounding_box());
  if (Rub_Complete(Towel_Bar)) Weighing();
}

void Surgery_View::Sono_Complete() {
  Step_To(20);
  Sono_Screens[1]->set_opacity(255);
  Sono_Area->set_opacity(0);
  Sono_Area->set_position(DP(kParked));
  Steth_Ring->set_visible(false);
  Sono_Probe->set_position(DP(kParked));
  Sono_Use->run(act::sequence(act::move_to(1, DP({395.999176f, 91.042458f})), act::hide()));
  Sono_Panel->run(act::sequence(act::delay(1), act::show(), act::move_by(1, DP({0, -500}))));
  for (Sprite* screen : {Sono_Screens[1], Sono_Screens[0]}) screen->run(Slide(1, {500, 0}));
  Audio::get().effect_stop(Sono_Sound_Id);
  Face({"2", "1", "1", "2"}, 3);
  Progress_Back->run(act::sequence(act::delay(1), act::move_by(1, DP({500, 0})), act::move_by(1, DP({-500, 0}))));
  Sono_Bar->run(Slide(1, {500, 0}));
  Tissue_Panel->run(Slide(2, {0, 500}));
  Schedule("View_End_Method", 2);
  Schedule("ToolBack_Sound", 4);
  Schedule("ToolCome_Sound", 5);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 6);
}

void Surgery_View::Tissue_Complete() {
  Step_To(22);
  Body_Tube->set_opacity(0);
  Tissue_Probe->set_position(DP(kParked));
  Tissue_Use->run(act::sequence(act::move_to(1, DP({381.599182f, 102.760773f})), act::hide()));
  Tissue_Panel->run(Slide(1, {0, -500}));
  Audio::get().effect_stop(Tissue_Sound_Id);
  Face({"2", "1", "1", "2"});
  Bar_Slide_Out(Progress_Back, Tissue_Bar, 1);
  Injection_Panel->run(Slide(2, {0, 500}));
  Injection_Mark->run(Show_After(3));
  Schedule("Etc_Method", 1);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 3);
}
