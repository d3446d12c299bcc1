// The check-up, steps 0 to 24, and what every held tool does at its pick, its moves, its landing
// and its way home; the rows of the whole activity in the order of its walk.
#include "game/activities/surgery/surgery_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace surgery;

namespace {

const Vec2 kCuffBulbHome{302.3992f, 28.845331f};
const Vec2 kCuffHome{379.199158f, 83.83123f};
constexpr Vec2 kCuffOnArm{130.799332f, 482.253571f};
constexpr Vec2 kBulbOnArm{64.799347f, 425.464844f};

constexpr Face_Change kLookUp{"3", "2", "2", "1"};  // a new tool comes

Act Slide(float after, Vec2 by) { return After(after, act::move_by(1, DP(by))); }
Act Show_After(float after) { return After(after, act::show()); }

}  // namespace

void Surgery_View::Add_Rows() {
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
       -1, nullptr, nullptr, {}, nullptr, true, &Sono_Sound_Id, "rubbing_cream.mp3", true, &Sono_Task},
      {20, 21, 22, &Tissue_Panel, &Tissue_Use, {381.599182f, 102.760773f}, &Tissue_Probe, {}, nullptr,
       {"1", "2", "2", "1"}, -1, nullptr, nullptr, {}, nullptr, false, &Tissue_Sound_Id, "towel.mp3", true,
       &Tissue_Task},
      {22, 23, 24, &Injection_Panel, &Injection_Frames[0], {359.999207f, 82.929787f}, &Injection_Probe, {-55, -70},
       &Injection_Mark, {"4", "2", "3", "1"}, -1, &Surgery_View::Birth},
      // The weighing machine's tools.
      {30, 31, 32, &Blower_Panel, &Blower_Use, {195.599289f, 51.380531f}, &Blower_Probe, {210, 55}, nullptr, {}, -1,
       nullptr, nullptr, {}, nullptr, true, &Blower_Sound_Id, "washing-machine-3.mp3", false, &Blower_Task},
      {33, 5000, 5001, &Liquid_Panel, &Liquid_Frames[0], {388.799164f, 53.183361f}, nullptr, {}, &Liquid_Zone, {}, -1,
       &Surgery_View::Pour, &Liquid_Frames[1]},
      {34, 35, 36, &Towel_Panel, &Towel_Use, {567.599121f, 52.281921f}, &Towel_Probe, {}, nullptr, {}, -1, nullptr,
       nullptr, {}, nullptr, true, &Towel_Sound_Id, "towel.mp3", true, &Towel_Task},
  };
  Sono_Task.bar = Sono_Bar;
  Sono_Task.targets = {{Sono_Area, {Rub_Twin(Sono_Screens[1], 1)}}};
  Sono_Task.loop_effect = &Sono_Sound_Id;
  Tissue_Task.bar = Tissue_Bar;
  Tissue_Task.targets = {{Body_Tube, {}}};
  Tissue_Task.loop_effect = &Tissue_Sound_Id;
  Blower_Task.bar = Blower_Bar;
  Blower_Task.targets = {{Popup_Dust, {}}};
  Towel_Task.bar = Towel_Bar;
  Towel_Task.targets = {{Machine_Liquid, {}}};
  Towel_Task.loop_effect = &Towel_Sound_Id;

  // The walk: the check-up's tools and the bulb's presses, the birth's Skip and the dust, the
  // weighing machine's tools, the rubs' completions, the picker, the certificate.
  auto drag = [this](const Tool& t) {
    return Drag_Step{.ready = t.ready,
                     .grip = t.panel,
                     .holding = t.held,
                     .target = t.target,
                     .landed = t.landed,
                     .home = {t.home, false, true, t.panel_hides ? t.panel : nullptr},
                     .held = t.use,
                     .picked = [this, &t] { Picked(t); },
                     .moving = [this, &t] { Moving(t); },
                     .landed_then = [this, &t] { Landed(t); },
                     .returned = [this, &t] { Returned(t); },
                     .probe = t.probe,
                     .probe_offset = t.probe_offset};
  };
  auto press = [this](int ready, float hint) {
    return Tap_Step{.ready = ready,
                    .target = &Cuff_Frames[1],
                    .busy = ready + 1,
                    .hint = hint,
                    .then = [this, ready] { Bulb_Press(ready); },
                    .ends_touch = true};
  };
  std::vector<Step_Row> rows;
  for (std::size_t i = 0; i < 5; ++i) rows.push_back(drag(Tools[i]));
  rows.push_back(press(11, 0.9f));
  rows.push_back(press(13, 0.9f));
  rows.push_back(press(15, 4));
  for (std::size_t i = 5; i < 9; ++i) rows.push_back(drag(Tools[i]));
  rows.push_back(Own_Step{.began = [this](Vec2 p) { Skip(p); }});
  rows.push_back(Tap_Step{.ready = 24,
                          .target = &Machine_Dust,
                          .busy = 30,
                          .sound = kWoodClick,
                          .hint = 1,
                          .then = Own(&Surgery_View::Dust_Opened),
                          .ends_touch = true});
  for (std::size_t i = 9; i < Tools.size(); ++i) rows.push_back(drag(Tools[i]));
  rows.push_back(Own_Step{.moved = [this](Vec2) { Rub_Completions(); }});
  for (Step_Row& row : Picker->Rows()) rows.push_back(std::move(row));
  for (int button = 0; button < 3; ++button)
    rows.push_back(Tap_Step{.ready = 39,
                            .target = &Cert_Buttons[button],
                            .busy = 39,
                            .sound = button < 2 ? kClick : nullptr,
                            .then = [this, button] { Card_Tap(button); },
                            .ends_touch = true});
  Add_Steps(rows);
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

void Surgery_View::Picked(const Tool& t) {
  if (t.second_home) Follower_Taken(*t.second);
  if (t.loop) {
    *t.loop = Audio::get().effect_play(t.loop_file, true, 1, 0, 1);
    if (t.loop_paused) Audio::get().effect_pause(*t.loop);
  }
  Face(t.pick_face);
  if (t.held == 31) {
    Dryer_Particle->stop_all_actions();  // taken again on its way home
    Dryer_Particle->set_visible(true);
    Play_Effect("machine_button.mp3");
  }
}

void Surgery_View::Moving(const Tool& t) {
  const Vec2 p = (*t.use)->position();
  if (t.second) (*t.second)->set_position(p + t.second_offset);
  if (t.held == 31) Dryer_Particle->set_position(p + Vec2{120, 50});
  if (t.rub) Rub_Progress(*t.rub, (*t.probe)->bounding_box());
}

void Surgery_View::Landed(const Tool& t) {
  Sprite* parked = t.probe ? *t.probe : *t.target;
  parked->set_position(DP(kParked));
  parked->set_visible(false);
  (*t.target)->set_visible(false);
  if (t.work >= 0) Work(t);
  if (t.landed_then) (this->*t.landed_then)();
}

void Surgery_View::Returned(const Tool& t) {
  if (t.second_home) Follower_Home(*t.second, *t.second_home);
  if (t.loop) Audio::get().effect_stop(*t.loop);
  if (t.held == 31) {
    Dryer_Particle->set_visible(false);
    Dryer_Particle->run(act::move_to(0.5f, DP(kDryerHome)));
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
  if (w.etc >= 0) Schedule(&Activity_Frame::Etc_Method, w.etc);
  Hint_After(w.hint);

  switch (t.work) {
    case 0:  // the reading blinks twice; the glow goes with the face change
      Thermo_Number->run(act::sequence(act::delay(1.5f), act::show(), act::delay(1), act::hide(), act::delay(1),
                                       act::show(), act::delay(1), act::hide()));
      Schedule(Effect_Method::Machine_Sound, 1.5f);
      Thermo_Light->run(act::sequence(act::delay(w.face), act::hide()));
      break;
    case 1: Schedule_Repeat(Effect_Method::HeartBeat, 1, 1, 1); break;
    case 2: Schedule_Repeat(Effect_Method::Breath_Sound, 2, 1, 1); break;
    case 3:  // the drip clock
      for (Sprite* s : {Clock_Bg, Clock_Pin})
        s->run(act::sequence(act::delay(1), act::show(), act::delay(8), act::hide()));
      Clock_Hands[0]->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 360), act::hide()));
      Clock_Hands[1]->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 35), act::hide()));
      Schedule(&Surgery_View::Glucose_Zorder, 9);
      Schedule_Repeat(Effect_Method::Oven_Timer_Sound, 1, 7, 1);
      Schedule(Effect_Method::Oven_Done_Sound, 9);
      Schedule(Effect_Method::ToolBack_Sound, 10);
      Schedule(Effect_Method::ToolCome_Sound, 11);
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
  Schedule(&Activity_Frame::Etc_Method, 1);
  Stop_Hint();
  Hint_After(2);
}

// Three presses on the pump bulb fill the cuff's bar: 30, 60, then 100.
void Surgery_View::Bulb_Press(int press) {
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
  Play_Effect("Airpump12.mp3");
  if (press != 15) {
    Face(press == 11 ? Face_Change{"3", "4", "2", "3"} : Face_Change{"2", "3", "1", "2"});
    Cuff_Bar->set_percentage(Cuff_Bar->percentage() + 30);
    Schedule(&Activity_Frame::rendomsound, 0.5f);
    return;
  }
  Cuff_Frames[0]->run(act::sequence(act::show(), act::delay(1), act::move_to(1, DP(kCuffHome)), act::hide()));
  Cuff_Panel->run(act::sequence(act::delay(2), act::show(), act::move_by(1, DP({0, -500}))));
  Face({"1", "2", "", ""}, 1);
  Cuff_Bar->set_percentage(100);
  Bar_Slide_Out(Progress_Back, Cuff_Bar, 2);
  Tube_Panel->run(Slide(3, {0, 500}));
  Steth_Ring->run(Show_After(4));
  Schedule(&Activity_Frame::Etc_Method, 2);
}

void Surgery_View::Tube_Landed() {
  Tube_Use->run(act::sequence(act::jump_to(1, DP({424.799164f, 418.253601f}), 50, 1), act::move_by(1, DP({80, 0})),
                              act::move_to(1, DP({381.599182f, 102.760773f})), act::hide()));
  Tube_Panel->run(act::sequence(act::delay(3), act::show(), act::move_by(1, DP({0, -500}))));
  Body_Tube->run(act::sequence(act::delay(1), act::scale_to(1, Design_Scale())));
  Schedule(Effect_Method::Cream_Sound, 1);
  Sono_Panel->run(act::sequence(act::delay(4), act::show(), act::move_by(1, DP({0, 500}))));
  Sono_Screens[0]->run(act::sequence(act::delay(4), act::show(), act::move_by(1, DP({-500, 0}))));
  Bar_Slide_In(Progress_Back, 4);
  Steth_Ring->run(Show_After(5));
  Schedule(&Activity_Frame::Etc_Method, 2);
  Stop_Hint();
  Hint_After(5);
}

// The rubbing tasks' completion tests, on every move whatever the step.
void Surgery_View::Rub_Completions() {
  if (Rub_Complete(Sono_Bar)) Sono_Complete();
  if (Rub_Complete(Tissue_Bar)) Tissue_Complete();
  if (Rub_Complete(Blower_Bar)) Blower_Complete();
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
  Schedule(&Activity_Frame::View_End_Method, 2);
  Schedule(Effect_Method::ToolBack_Sound, 4);
  Schedule(Effect_Method::ToolCome_Sound, 5);
  Stop_Hint();
  Hint_After(6);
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
  Schedule(&Activity_Frame::Etc_Method, 1);
  Stop_Hint();
  Hint_After(3);
}
