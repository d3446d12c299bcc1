// The check-up, steps 0 to 24, and what every held tool does at its pick, its moves, its landing
// and its way home; the rows of the whole activity in the order of its walk.
#include "game/activities/surgery/surgery_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace surgery;

namespace {

// Used both by the cuff's row, for a release, and by the third press on the bulb, for the final
// flight home, so both end at the same points.
const Vec2 kCuffBulbHome{302.3992f, 28.845331f};
const Vec2 kCuffHome{379.199158f, 83.83123f};
constexpr Vec2 kCuffOnArm{130.799332f, 482.253571f};
constexpr Vec2 kBulbOnArm{64.799347f, 425.464844f};

// The exact reverse of kFaceAtWork: picking the next tool undoes the look that the previous tool's
// work left.
constexpr Face_Change kLookUp{"3", "2", "2", "1"};  // a new tool comes

Act Show_After(float after) { return After(after, act::show()); }

}  // namespace

// Make_Picker must have run before this, because the picker's rows are read through `Picker`
// below.
void Surgery_View::Add_Rows() {
  using S = Surgery_View;
  // The order matters. Work finds the next tool at `work + 1`, so the first four rows must sit at
  // the index given by their `work`, and the loops below split the list at 5 and 9. The hooks keep
  // references to these elements, so the list must not grow or be reassigned once the steps are
  // added. A `landed` equal to the next row's `ready` opens that tool directly; otherwise a tap or
  // a kSetters entry bridges the gap, as from 32 to 33.
  Tools = {
      {.ready = 0, .held = 1, .landed = 2, .panel = &Thermo_Panel, .use = &Thermo_Use, .home = {363.599182f, 96.450905f},
       .target = &Thermo_Ring, .work = 0},
      {.ready = 2, .held = 3, .landed = 4, .panel = &Steth_Panel, .use = &Steth_Use, .home = {386.39917f, 54.084747f},
       .target = &Steth_Ring, .probe = &Steth_Probe, .pick_face = kLookUp, .work = 1},
      {.ready = 4, .held = 5, .landed = 6, .panel = &Oxygen_Panel, .use = &Oxygen_Use, .home = {379.199158f, 101.859337f},
       .target = &Oxygen_Ring, .probe = &Oxygen_Probe, .pick_face = kLookUp, .work = 2},
      {.ready = 6, .held = 7, .landed = 8, .panel = &Glucose_Panel, .use = &Glucose_Use, .home = {436.799133f, 31.549545f},
       .target = &Glucose_Ring, .probe = &Glucose_Probe, .pick_face = kLookUp, .work = 3},
      {.ready = 8, .held = 9, .landed = 10, .panel = &Cuff_Panel, .use = &Cuff_Frames[0], .home = kCuffHome,
       .target = &Cuff_Ring, .probe = &Cuff_Probe, .probe_offset = {60, 55}, .pick_face = kLookUp,
       .then = &S::Cuff_Landed, .success = {.etc = 1, .hint = 2}, .followers = {{.node = &Cuff_Frames[1], .offset = {-50, -55}, .home = kCuffBulbHome}}},
      {.ready = 16, .held = 17, .landed = 18, .panel = &Tube_Panel, .use = &Tube_Use, .home = {381.599182f, 102.760773f},
       .target = &Steth_Ring, .probe = &Tube_Probe, .probe_offset = {-70, 35}, .pick_face = {"1", "", "2", "1"},
       .then = &S::Tube_Landed, .success = {.etc = 2, .hint = 5}},
      {.ready = 18, .held = 19, .landed = 20, .panel = &Sono_Panel, .use = &Sono_Use, .home = {395.999176f, 91.042458f},
       .rub = &Sono_Task, .probe = &Sono_Probe, .pick_face = {"1", "", "2", ""}, .then = &S::Sono_Complete,
       .success = {.hint = 6, .tool_back = 4, .tool_come = 5}, .loop = "rubbing_cream.mp3", .loop_id = &Sono_Sound_Id},
      {.ready = 20, .held = 21, .landed = 22, .panel = &Tissue_Panel, .use = &Tissue_Use,
       .home = {381.599182f, 102.760773f}, .rub = &Tissue_Task, .probe = &Tissue_Probe,
       .pick_face = {"1", "2", "2", "1"}, .then = &S::Tissue_Complete,
       .success = {.etc = 1, .hint = 3}, .panel_hides = false, .loop = "towel.mp3",
       .loop_id = &Tissue_Sound_Id},
      {.ready = 22, .held = 23, .landed = 24, .panel = &Injection_Panel, .use = &Injection_Frames[0],
       .home = {359.999207f, 82.929787f}, .target = &Injection_Mark, .probe = &Injection_Probe,
       .probe_offset = {-55, -70}, .pick_face = {"4", "2", "3", "1"}, .then = &S::Birth,
       .success = {.etc = 2, .hint = 14, .tool_come = 16}},
      // The weighing machine's tools.
      {.ready = 30, .held = 31, .landed = 32, .panel = &Blower_Panel, .use = &Blower_Use, .home = {195.599289f, 51.380531f},
       .rub = &Blower_Task, .probe = &Blower_Probe, .probe_offset = {210, 55}, .then = &S::Blower_Complete,
       .success = {.hint = 1}, .loop = "washing-machine-3.mp3", .loop_playing = true, .loop_id = &Blower_Sound_Id,
       .picked = &S::Dryer_On, .moving = &S::Dryer_Follows, .returned = &S::Dryer_Off},
      {.ready = 33, .held = 5000, .landed = 5001, .panel = &Liquid_Panel, .use = &Liquid_Frames[0],
       .home = {388.799164f, 53.183361f}, .target = &Liquid_Zone, .then = &S::Pour,
       .success = {.etc = 2, .hint = 3.5f}, .moving = &S::Pour_Frame_Follows},
      {.ready = 34, .held = 35, .landed = 36, .panel = &Towel_Panel, .use = &Towel_Use, .home = {567.599121f, 52.281921f},
       .rub = &Towel_Task, .probe = &Towel_Probe, .then = &S::Weighing,
       .success = {.tool_back = 7}, .loop = "towel.mp3",
       .loop_id = &Towel_Sound_Id},
  };
  // The tasks take the bars and rubbed sprites as they are now, so these must be made before this
  // method runs. The twin ties the second screen to the rubbing of Sono_Area; Sono_Complete
  // settles the pair at 255 and 0.
  Sono_Task.bar = Sono_Bar;
  Sono_Task.targets = {{Sono_Area, {Rub_Twin(Sono_Screens[1], 1)}}};
  Tissue_Task.bar = Tissue_Bar;
  Tissue_Task.targets = {{Body_Tube, {}}};
  Blower_Task.bar = Blower_Bar;
  Blower_Task.targets = {{Popup_Dust, {}}};
  Towel_Task.bar = Towel_Bar;
  Towel_Task.targets = {{Machine_Liquid, {}}};

  // The walk: the check-up's tools and the bulb's presses, the birth's Skip and the dust, the
  // weighing machine's tools, the picker, the certificate.
  auto tool_row = [this](const Tool& t) -> Step_Row {
    // The tissue's panel stays visible while the tissue is held, so its way home gets an empty
    // reference and has no panel to show again.
    const Way_Home home{t.home, false, true, t.panel_hides ? Node_Ref(t.panel) : Node_Ref()};
    const Hook picked = [this, &t] { Picked(t); };
    const Hook moving = [this, &t] {
      if (t.moving) (this->*t.moving)();
    };
    const Hook returned = [this, &t] {
      if (t.returned) (this->*t.returned)();
    };
    // A rubbing row must have a `then`, since `completed` calls it without a test. Rubbing tools
    // also bypass Landed, so each one's `then` has to park its own probe.
    if (t.rub)
      return Rub_Step{.ready = t.ready, .grip = t.panel, .holding = t.held, .task = t.rub, .done = t.landed,
                      .home = home, .held = t.use, .loop = t.loop, .loop_playing = t.loop_playing,
                      .loop_id = t.loop_id, .first_sound = kClick, .pick_sound = nullptr, .picked = picked,
                      .moving = moving, .completed = [this, &t] { (this->*t.then)(); }, .returned = returned,
                      .success = t.success,
                      .probe = t.probe, .probe_offset = t.probe_offset, .followers = t.followers};
    return Drag_Step{.ready = t.ready, .grip = t.panel, .holding = t.held, .target = t.target, .landed = t.landed,
                     .home = home, .held = t.use,
                     .success = t.success, .picked = picked, .moving = moving,
                     .landed_then = [this, &t] { Landed(t); }, .returned = returned, .probe = t.probe,
                     .probe_offset = t.probe_offset, .followers = t.followers};
  };
  // The presses and kSetters alternate: the cuff lands at 10, 11 opens after 2.1 s, a press gives
  // 12, 13 opens after 1 s, the next gives 14, then 15, and the third gives 16, which is the
  // tube's ready step. The even steps 12 and 14 keep a quick second tap from counting while the
  // bulb is still squeezed.
  auto press = [this](int ready, Success success) {
    return Tap_Step{.ready = ready,
                    .target = &Cuff_Frames[1],
                    .busy = ready + 1,
                    .success = success,
                    .then = [this, ready] { Bulb_Press(ready); },
                    .ends_touch = true};
  };
  std::vector<Step_Row> rows;
  for (std::size_t i = 0; i < 5; ++i) rows.push_back(tool_row(Tools[i]));
  rows.push_back(press(11, {.hint = 0.9f}));
  rows.push_back(press(13, {.hint = 0.9f}));
  rows.push_back(press(15, {.etc = 2, .hint = 4}));
  for (std::size_t i = 5; i < 9; ++i) rows.push_back(tool_row(Tools[i]));
  // Skip and the dust tap share step 24. Skip stands first and makes its own checks; when it acts
  // it moves the step to 25, which the dust row doesn't match.
  rows.push_back(Own_Step{.began = [this](Vec2 p) { Skip(p); }});
  // The busy step is already the blower's ready step 30, so no setter is needed to go on.
  rows.push_back(Tap_Step{.ready = 24,
                          .target = &Machine_Dust,
                          .busy = 30,
                          .sound = kWoodClick,
                          .success = {.hint = 1},
                          .then = Own(&Surgery_View::Dust_Opened),
                          .ends_touch = true});
  for (std::size_t i = 9; i < Tools.size(); ++i) rows.push_back(tool_row(Tools[i]));
  for (Step_Row& row : Picker->Rows()) rows.push_back(std::move(row));
  // Ready and busy are both 39, so the card can be changed again and again in any order; the
  // counters, not the step, hold its state.
  for (int button = 0; button < 3; ++button)
    rows.push_back(Tap_Step{.ready = 39,
                            .target = &Cert_Buttons[button],
                            .busy = 39,
                            .sound = button < 2 ? kClick : nullptr,
                            .then = [this, button] { Card_Tap(button); },
                            .ends_touch = true});
  Add_Steps(rows);
}

// Each digit is a sprite's number, turned into an index by subtracting '1', so lips must stay
// within 1 to 4 and eyebrows within 1 to 3. Birth's {"1", "4", "1", "3"} with 2 hides lips 4 and
// eyebrow 3 after 2 s and shows lips 1 and eyebrow 1. Hiding comes first, so a number in both
// strings ends up shown when there is no delay.
void Surgery_View::Face(const Face_Change& change, float after) {
  auto each = [](const char* digits, auto& sprites, bool shown, float delay) {
    // A row without a `pick_face`, such as the thermometer's, holds null strings and leaves the
    // face alone.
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
  Face(t.pick_face);
  if (t.picked) (this->*t.picked)();
}

// Only dragged tools come here. With a probe, the probe is parked and the target is just hidden in
// place, which lets Steth_Ring be shown again for the tube after the stethoscope has used it.
// Without one, as for the thermometer, the target itself is moved away.
void Surgery_View::Landed(const Tool& t) {
  Sprite* parked = t.probe ? *t.probe : *t.target;
  parked->set_position(DP(kParked));
  parked->set_visible(false);
  (*t.target)->set_visible(false);
  if (t.work >= 0) Work(t);
  if (t.then) (this->*t.then)();
}

// The blower's hot air goes with it: shown at the pick (also taken again on its way home), beside
// the blower on every move, hidden at once at the release and sent home.
void Surgery_View::Dryer_On() {
  Dryer_Particle->stop_all_actions();
  Dryer_Particle->set_visible(true);
  Play_Effect("machine_button.mp3");
}

void Surgery_View::Dryer_Follows() { Dryer_Particle->set_position(Blower_Use->position() + Vec2{120, 50}); }

void Surgery_View::Dryer_Off() {
  Dryer_Particle->set_visible(false);
  Dryer_Particle->run(act::move_to(0.5f, DP(kDryerHome)));
}

// The bottle's pouring frame waits, hidden, under the finger for the drop.
void Surgery_View::Pour_Frame_Follows() { Liquid_Frames[1]->set_position(Liquid_Frames[0]->position()); }

// The first four tools: a jump to the work point, the work, the way home, and the next tool.
void Surgery_View::Work(const Tool& t) {
  const Work_Row& w = kWork[t.work];
  const Tool& next = Tools[t.work + 1];
  // Jump, work and flight home. For the thermometer 1 + 3.5 + 1 = 5.5 s: its panel shows then and
  // is down at 6.5 s, when the next panel rises, and the next ring shows at 7.5 s. The times in
  // kWork follow this sum, so a new `work_time` means new times there too.
  const float back = 1 + w.work_time + 1;
  Sprite* use = *t.use;
  use->stop_all_actions();
  // During the drip the bottle lies behind the blanket and the tray. Glucose_Zorder reverses this
  // at 9 s, after the 1 s jump and 8 s of work, just as the bottle starts home.
  if (t.work == 3) {
    Tool_Tray->set_z(3);
    Blanket->set_z(2);
    Glucose_Use->set_z(1);
  }
  use->run(act::sequence(act::jump_to(1, DP(w.work_point), 50, 1), act::delay(w.work_time),
                         act::move_to(1, DP(t.home)), act::hide()));
  (*t.panel)->run(act::sequence(act::delay(back), act::show(), act::move_by(1, DP({0, -500}))));
  (*next.panel)->run(Slide_After(w.next_panel, {0, 500}));
  (*next.target)->run(Show_After(w.next_ring));
  Face(kFaceAtWork, w.face);
  Success_Tail(w.success);

  switch (t.work) {
    case 0:  // the reading blinks twice; the glow goes with the face change
      // The reading is last hidden at 1.5 + 1 + 1 + 1 = 4.5 s, the moment the thermometer leaves
      // the work point.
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
      // The 8 s turn matches the glucose row's `work_time`; the clock, its hands and the closing
      // sound all end at 9 s with it.
      Clock_Hands[0]->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 360), act::hide()));
      Clock_Hands[1]->run(act::sequence(act::delay(1), act::show(), act::rotate_by(8, 35), act::hide()));
      Schedule(&Surgery_View::Glucose_Zorder, 9);
      Schedule_Repeat(Effect_Method::Oven_Timer_Sound, 1, 7, 1);
      Schedule(Effect_Method::Oven_Done_Sound, 9);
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
  // The squeezed frame jumps along with the plain one, so Bulb_Press can swap them on the spot.
  for (Sprite* bulb : {Cuff_Frames[1], Cuff_Frames[2]}) bulb->run(act::jump_to(1, DP(kBulbOnArm), 50, 1));
  Face({"4", "3", "3", "2"}, 1);
  Progress_Back->run(Slide_After(1, {-500, 0}));
}

// Three presses on the pump bulb fill the cuff's bar: 30, 60, then 100.
void Surgery_View::Bulb_Press(int press) {
  std::vector<Act> bulb{act::hide(), act::delay(0.5f), act::show(), act::delay(0.5f)};
  std::vector<Act> squeezed{act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f)};
  // After the last squeeze, 0.5 + 0.5 s, both frames fly home for 1 s beside the cuff, which waits
  // the same 1 s. All arrive at 2 s, when the cuff's panel shows and the bar leaves; the tube's
  // panel follows at 3 s and its ring at 4 s.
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
  // Set outright, because another 30 on top of 60 would stop at 90.
  Cuff_Bar->set_percentage(100);
  Bar_Slide_Out(Progress_Back, Cuff_Bar, 2);
  Tube_Panel->run(Slide_After(3, {0, 500}));
  Steth_Ring->run(Show_After(4));
}

void Surgery_View::Tube_Landed() {
  // Three moves of 1 s each bring the tube home at 3 s, when its panel shows; the panel is down by
  // 4 s, as the sonography panel rises. Body_Tube, grown here from 1 to 2 s, is what the tissue
  // later rubs away. The home point repeats the row's `.home`.
  Tube_Use->run(act::sequence(act::jump_to(1, DP({424.799164f, 418.253601f}), 50, 1), act::move_by(1, DP({80, 0})),
                              act::move_to(1, DP({381.599182f, 102.760773f})), act::hide()));
  Tube_Panel->run(act::sequence(act::delay(3), act::show(), act::move_by(1, DP({0, -500}))));
  Body_Tube->run(act::sequence(act::delay(1), act::scale_to(1, Design_Scale())));
  Schedule(Effect_Method::Cream_Sound, 1);
  Sono_Panel->run(act::sequence(act::delay(4), act::show(), act::move_by(1, DP({0, 500}))));
  Sono_Screens[0]->run(act::sequence(act::delay(4), act::show(), act::move_by(1, DP({-500, 0}))));
  Bar_Slide_In(Progress_Back, 4);
  Steth_Ring->run(Show_After(5));
}

void Surgery_View::Sono_Complete() {
  Sono_Screens[1]->set_opacity(255);
  Sono_Area->set_opacity(0);
  Sono_Area->set_position(DP(kParked));
  // Landed never runs for a rubbed tool, so the ring shown by Tube_Landed has to be hidden here.
  Steth_Ring->set_visible(false);
  Sono_Probe->set_position(DP(kParked));
  Sono_Use->run(Put_Away({395.999176f, 91.042458f}));
  Sono_Panel->run(act::sequence(act::delay(1), act::show(), act::move_by(1, DP({0, -500}))));
  for (Sprite* screen : {Sono_Screens[1], Sono_Screens[0]}) screen->run(Slide_After(1, {500, 0}));
  Face({"2", "1", "1", "2"}, 3);
  // The frame goes out with the sonography bar and comes back by itself at 3 s, ready for the
  // tissue's bar.
  Progress_Back->run(act::sequence(act::delay(1), act::move_by(1, DP({500, 0})), act::move_by(1, DP({-500, 0}))));
  Sono_Bar->run(Slide_After(1, {500, 0}));
  Tissue_Panel->run(Slide_After(2, {0, 500}));
  Schedule(&Activity_Frame::View_End_Method, 2);
}

void Surgery_View::Tissue_Complete() {
  Body_Tube->set_opacity(0);
  Tissue_Probe->set_position(DP(kParked));
  Tissue_Use->run(Put_Away({381.599182f, 102.760773f}));
  // This panel was never hidden, so it only slides down, from 1 to 2 s. The injection's panel then
  // takes its turn, and the mark shows at 3 s once that panel is up.
  Tissue_Panel->run(Slide_After(1, {0, -500}));
  Face({"2", "1", "1", "2"});
  Bar_Slide_Out(Progress_Back, Tissue_Bar, 1);
  Injection_Panel->run(Slide_After(2, {0, 500}));
  Injection_Mark->run(Show_After(3));
}
