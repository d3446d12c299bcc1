#include "game/frame/activity_frame.h"

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "game/screens/exit_popup.h"
#include "game/screens/loading_screen.h"
#include "game/screens/menu_screen.h"
#include "platform/action.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/random.h"

using namespace platform;

namespace {
const Act& Pulse() {
  static const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  return pulse;
}
}  // namespace

bool Activity_Frame::Prologue() {
  if (!Layer::init()) return false;
  const Activity_Info& a = info();
  if (a.which_level >= 0) which_level = a.which_level;
  Banner_Poll(this, a.tag);
  switch (a.icon) {
    case IconAtStart::usual: Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual); break;
    case IconAtStart::hide_then_usual:
      Brixlane::hideIconAd();
      Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual);
      break;
    case IconAtStart::hide_only: Brixlane::hideIconAd(); break;
    case IconAtStart::hospital: Icon_Frame = Icon_Ad_Slot(this, IconSlot::hospital); break;
  }
  Action_Var = a.tile;
  for (const char* file : Shared_Effect_List) Audio::get().effect_preload(file);
  return true;
}

void Activity_Frame::Make_Frame_Buttons() {
  Home_Button = Add_Sprite(this, "level0.png", Design_Point(63.098427f, 959.915344f), 100);

  More_Button = Add_Sprite(this, "moregame_button0.png", Design_Point(175, 959.915344f), 100);
  More_Button->run(Pulse());

  Next_Button = Add_Sprite(this, "next0.png", Design_Point(-196.39444f, 959.915344f), 0);
  Next_Button->set_global_z(1);
  Next_Button->run(Pulse());
}

void Activity_Frame::Make_Hint_Hand() {
  Hint_Hand = Add_Sprite(this, "Hand_Indicator.png", Design_Point(2227.1548f, 319.200287f), 100);
  Hint_Hand->set_visible(false);
  Hint_Hand->set_rotation(-45);
}

void Activity_Frame::Listen_Frame() {
  TouchHandlers h;
  h.began = [this](const Touch& t) { return onTouchBegan(t); };
  h.moved = [this](const Touch& t) { onTouchMoved(t); };
  h.ended = [this](const Touch& t) { onTouchEnded(t); };
  listen_touches(std::move(h));
  listen_keys([this](int key) { onKeyReleased(key); });
}

bool Activity_Frame::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  if (Home_Button && Home_Button->bounding_box().contains(p)) {
    if (open_check == 0) Open_Exit_Popup(this);
    Play_Click();
  }
  if (More_Button && More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  if (Next_Button && Next_Button->bounding_box().contains(p) && Next_Button->visible()) {
    const Activity_Info& a = info();
    level_count = a.next_level;
    Audio::get().effects_stop_all();
    Play_Click();
    Next_Button->set_visible(false);
    Scene* next = a.next_opens == NextOpens::menu ? Level_Screen::make_scene() : Loading_AD::make_scene();
    Engine::get().replace_with_fade(0.8f, next);
  }
  Walk(Phase::began, p);
  return true;
}

void Activity_Frame::onTouchMoved(const Touch& touch) { Walk(Phase::moved, to_node_space(touch.location)); }

void Activity_Frame::onTouchEnded(const Touch& touch) { Walk(Phase::ended, to_node_space(touch.location)); }

void Activity_Frame::onKeyReleased(int) {
  if (open_check != 0) return;
  Open_Exit_Popup(this);
}

void Activity_Frame::rendomsound(float) { Play_Effect(Praise_Table[arc4random() & 7]); }

void Activity_Frame::View_End_Method(float) {
  Particles* burst = Particles::make("View_End.plist");
  Last_Burst = burst;
  burst->set_position(Design_Point(384, 512));
  burst->set_scale(Design_Scale());
  burst->set_visible(true);
  add_child(burst, 5000);
  Play_Effect("particles_sound.mp3");
  Play_Effect("cheer.mp3");
  Schedule(&Activity_Frame::rendomsound, 0.25f);
}

void Activity_Frame::Stop_Hint() {
  if (!Hint_Hand) return;
  Hint_Hand->stop_all_actions();
  Hint_Hand->set_visible(false);
}

void Activity_Frame::GenRightPointer_Method(float) {
  for (const HintCase& c : hint_cases()) {
    if ((c.key ? c.key(*this) : GenVar) != c.value || !Hint_Hand) continue;
    Hint_Hand->stop_all_actions();
    const Vec2 a = Design_Point(c.a.x, c.a.y);
    Hint_Hand->set_position(a);
    if (c.kind == HintCase::blink) {
      Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f))));
    } else {
      Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::move_to(1, Design_Point(c.b.x, c.b.y)),
                                                       act::hide(), act::move_to(0.5f, a))));
    }
  }
}

void Activity_Frame::Etc_Method(float) {
  for (const BurstCase& c : burst_cases()) {
    if ((c.key ? c.key(*this) : GenVar) != c.value) continue;
    if (c.show == BurstCase::burst) Sparkle_Burst(c.point, c.factor, 0.25f, c.particles);
    if (c.show == BurstCase::praise_only) Schedule(&Activity_Frame::rendomsound, 0.25f);
    if (c.tool_back >= 0) Schedule(Effect_Method::ToolBack_Sound, c.tool_back);
    if (c.tool_come >= 0) Schedule(Effect_Method::ToolCome_Sound, c.tool_come);
  }
}

Particles* Activity_Frame::Sparkle_Burst(Vec2 point, float factor, float praise_delay, const char* particles) {
  Particles* burst = Particles::make(particles);
  Last_Burst = burst;
  burst->set_position(Design_Point(point.x, point.y));
  burst->set_scale(Design_Scale() * factor);
  burst->set_visible(true);
  add_child(burst, 5000);
  Play_Effect("particles_sound.mp3");
  if (praise_delay >= 0) Schedule(&Activity_Frame::rendomsound, praise_delay);
  return burst;
}

void Activity_Frame::Schedule(Effect_Method method, float delay) {
  const char* file = One_Effect_File(method, info().tile);
  schedule_once(Effect_Key(method), [file](float) { Play_Effect(file); }, delay);
}

void Activity_Frame::Schedule_Repeat(Effect_Method method, float interval, unsigned repeat, float delay) {
  const char* file = One_Effect_File(method, info().tile);
  schedule(Effect_Key(method), [file](float) { Play_Effect(file); }, interval, repeat, delay);
}

void Activity_Frame::Schedule_Setter(int n, float delay) {
  schedule_once(Setter_Key(n), [this, n](float) { GenVar_N(n); }, delay);
}

void Activity_Frame::GenVar_N(int n) {
  step_ = n;
  for (int& flag : locked_by(n)) flag = 5;
}

void Activity_Frame::Step_To(int value) {
  step_ = value;
  for (const SetterCase& c : setter_cases())
    if (c.when == value) Schedule_Setter(c.n, c.after);
}

// ---- the walk of the step rows ----

void Activity_Frame::Add_Steps(std::initializer_list<Step_Row> rows) { steps_.insert(steps_.end(), rows); }
void Activity_Frame::Add_Steps(std::span<const Step_Row> rows) { steps_.insert(steps_.end(), rows.begin(), rows.end()); }

bool Activity_Frame::Key_Is(const Step_Key& key, int value) const {
  if (!key.flag) return GenVar == value;
  return (key.during < 0 || GenVar == key.during) && *key.flag == value;
}

void Activity_Frame::Key_To(const Step_Key& key, int value) {
  if (key.flag) {
    *key.flag = value;
  } else {
    Step_To(value);
  }
}

void Activity_Frame::Walk(Phase phase, Vec2 p) {
  for (const Step_Row& row : steps_) {
    bool ends = false;
    if (const auto* tap = std::get_if<Tap_Step>(&row)) {
      if (phase == Phase::began) ends = Walk_Tap(*tap, p);
    } else if (const auto* drag = std::get_if<Drag_Step>(&row)) {
      ends = Walk_Drag(*drag, phase, p);
    } else {
      const Own_Step& own = std::get<Own_Step>(row);
      const auto& fn = phase == Phase::began ? own.began : phase == Phase::moved ? own.moved : own.ended;
      if (fn) fn(p);
    }
    if (ends) return;
  }
}

// What every accepted tap and landing does: the new value with the row's setter, the sound, the
// activity's own part, the hint stopped and armed again.
void Activity_Frame::Accept(const Step_Key& key, int value, const Row_Setter& setter, const char* sound,
                            const Hook& then, float hint) {
  Key_To(key, value);
  if (setter.n >= 0) Schedule_Setter(setter.n, setter.after);
  if (sound) Play_Effect(sound);
  if (then) then();
  Stop_Hint();
  if (hint >= 0) Hint_After(hint);
}

bool Activity_Frame::Walk_Tap(const Tap_Step& s, Vec2 p) {
  if (!Key_Is(s.key, s.ready) || !(*s.target)->bounding_box().contains(p)) return false;
  Accept(s.key, s.busy, s.setter, s.sound, s.then, s.hint);
  return s.ends_touch;
}

bool Activity_Frame::Walk_Drag(const Drag_Step& s, Phase phase, Vec2 p) {
  Sprite* held = *(s.held ? s.held : s.grip);
  switch (phase) {
    case Phase::began:
      if (!Key_Is(s.key, s.ready) || !(*s.grip)->bounding_box().contains(p) || (s.when && !s.when())) return false;
      Key_To(s.key, s.holding);
      Pick_Up(held, s.home.partner ? *s.home.partner : nullptr);
      if (s.pick_sound) Play_Effect(s.pick_sound);
      if (s.picked) s.picked();
      Stop_Hint();
      return s.ends_touch;
    case Phase::moved: {
      if (!Key_Is(s.key, s.holding)) return false;
      held->set_position(p);
      Sprite* probe = s.probe ? *s.probe : nullptr;
      if (probe) probe->set_position(p + Design_Point(s.probe_offset.x, s.probe_offset.y));
      if (s.moving) s.moving();
      if (!s.target || !Key_Is(s.key, s.holding) ||
          !(probe ? probe : held)->bounding_box().meets((*s.target)->bounding_box()))
        return false;
      Accept(s.key, s.landed, s.setter, s.land_sound, s.landed_then, s.hint);
      return s.ends_move;
    }
    case Phase::ended:
      if (!Key_Is(s.key, s.holding)) return false;
      Key_To(s.key, s.ready);
      Return_Home(held, s.home.to, s.home.eased, s.home.sound, s.home.hides,
                  s.home.partner ? *s.home.partner : nullptr);
      if (s.returned) s.returned();
      return false;
  }
  return false;
}

void Activity_Frame::Bring_Next_Button() {
  const Activity_Info& a = info();
  if (a.next_stops_actions) Next_Button->stop_all_actions();
  const Act move = a.next_moves_to ? Act(act::move_to(1, Design_Point(303.60556f, 959.915344f)))
                                   : Act(act::move_by(1, Design_Point(500, 0)));
  Next_Button->run(act::sequence(act::delay(a.next_delay), move));
  if (a.tile != 9) Action_Var = a.tile + 1;
}
