/*
 * Turns touches into progress through an activity whose state is a few integer step variables and
 * item flags. A touch goes first to the frame buttons and then to Walk, which offers it to the
 * step rows in order; a row acts when its key holds the value it waits for. Accepted input changes
 * that key, and Step_To then arms timed setters from the activity's table, while Success_Tail
 * schedules sounds, burst and hint. Those timers look at the variables when they fire, so the
 * order of storing, arming and cancelling matters throughout. Rows and nodes have to exist before
 * touches can act on them.
 */
#include "game/frame/activity_frame.h"

#include <algorithm>

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_flow.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

using namespace platform;

namespace {
// One cycle takes a second: half a second down to 0.9 of full size, half a second back. The action
// is built on the first call and shared by the buttons that run it.
const Act& Pulse() {
  static const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  return pulse;
}
}  // namespace

bool Activity_Frame::Prologue() {
  if (!Layer::init()) return false;
  const Activity_Info& a = info();
  // A negative which_level in the table leaves the global as the previous screen set it.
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
  // This activity's own tile for now; Bring_Next_Button moves it on to the following tile at the
  // end.
  Action_Var = a.tile;
  for (const char* file : Shared_Effect_List) Audio::get().effect_preload(file);
  return true;
}

void Activity_Frame::Make_Frame_Buttons() {
  Home_Button = Add_Sprite(this, "level0.png", Design_Point(63.098427f, 959.915344f), 100);

  More_Button = Add_Sprite(this, "moregame_button0.png", Design_Point(175, 959.915344f), 100);
  More_Button->run(Pulse());

  // Parked left of the window but visible, since onTouchBegan accepts it only while visible.
  // Bring_Next_Button slides it in: -196.39444 + 500 = 303.60556, the same x that its absolute
  // move uses.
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

// The button tests do not exclude one another and none ends the touch, so the rows still see a
// touch that hit a button.
bool Activity_Frame::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  if (Home_Button && Home_Button->bounding_box().contains(p)) {
    // With the popup already open (open_check not 0) the tap only clicks.
    if (open_check == 0) Flow_Exit_Popup(this);
    Play_Click();
  }
  if (More_Button && More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  // The visibility test is what stops a second tap during the 0.8 s fade: the first tap hides the
  // button, but its bounding box would still contain the finger.
  if (Next_Button && Next_Button->bounding_box().contains(p) && Next_Button->visible()) {
    const Activity_Info& a = info();
    level_count = a.next_level;
    // Silence comes before the click, or the click would be cut off with the other effects.
    Audio::get().effects_stop_all();
    Play_Click();
    Next_Button->set_visible(false);
    Scene* next = a.next_opens == NextOpens::menu ? Flow_Menu_Scene() : Flow_Loading_Scene();
    if (next) Engine::get().replace_with_fade(0.8f, next);
  }
  Walk(Phase::began, p);
  return true;
}

void Activity_Frame::onTouchMoved(const Touch& touch) { Walk(Phase::moved, to_node_space(touch.location)); }

void Activity_Frame::onTouchEnded(const Touch& touch) { Walk(Phase::ended, to_node_space(touch.location)); }

// The key code is ignored, so releasing whichever key opens the popup, unless one is open.
void Activity_Frame::onKeyReleased(int) {
  if (open_check != 0) return;
  Flow_Exit_Popup(this);
}

// Masking with 7 gives 0 to 7, exactly the indexes of the eight-entry table.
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

// The actions are stopped before hiding because a running hint loop contains a show step that
// would bring the hand back. A hint that is scheduled but has not fired yet stays pending.
void Activity_Frame::Stop_Hint() {
  if (!Hint_Hand) return;
  Hint_Hand->stop_all_actions();
  Hint_Hand->set_visible(false);
}

// Reads the variables when the timer fires, not when the hint was asked for. With no matching case
// the hand is left as it is.
void Activity_Frame::GenRightPointer_Method(float) {
  for (const HintCase& c : hint_cases()) {
    // A case with its own key compares that predicate's result with `value`; otherwise the step
    // variable is compared.
    if ((c.key ? c.key(*this) : Var(c.var)) != c.value || !Hint_Hand) continue;
    Hint_Hand->stop_all_actions();
    const Vec2 a = Design_Point(c.a.x, c.a.y);
    Hint_Hand->set_position(a);
    if (c.kind == HintCase::blink) {
      Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f))));
    } else {
      // The hand glides from a to b in 1 s, then goes back hidden in 0.5 s, so the player sees
      // movement in the dragging direction only.
      Hint_Hand->run(act::repeat_forever(act::sequence(act::show(), act::move_to(1, Design_Point(c.b.x, c.b.y)),
                                                       act::hide(), act::move_to(0.5f, a))));
    }
  }
}

// Matching cases all run, but a method has one timer key, so when two of them schedule the same
// sound the later delay replaces the earlier. A delay of 0 still schedules; only a negative one
// does not.
void Activity_Frame::Etc_Method(float) {
  for (const BurstCase& c : burst_cases()) {
    if ((c.key ? c.key(*this) : Var(c.var)) != c.value) continue;
    if (c.show == BurstCase::burst) Sparkle_Burst(c.point, c.factor, 0.25f, c.particles);
    if (c.show == BurstCase::praise_only) Schedule(&Activity_Frame::rendomsound, 0.25f);
    if (c.tool_back >= 0) Schedule(Effect_Method::ToolBack_Sound, c.tool_back);
    if (c.tool_come >= 0) Schedule(Effect_Method::ToolCome_Sound, c.tool_come);
  }
}

// `point` is in design coordinates and is converted here, so callers pass it unconverted. A factor
// of 0.5 gives half the size of the burst in View_End_Method.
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

// The file is chosen now, from the tile, and the timer keeps only the pointer, so the string has
// to outlive the delay.
void Activity_Frame::Schedule(Effect_Method method, float delay) {
  const char* file = One_Effect_File(method, info().tile);
  if (!file) {
    Misuse("one-effect method " + std::to_string(static_cast<int>(method)) + " has no file; nothing scheduled");
    return;
  }
  schedule_once(Effect_Key(method), [file](float) { Play_Effect(file); }, delay);
}

// `repeat` counts the plays after the first: 3 gives four plays.
void Activity_Frame::Schedule_Repeat(Effect_Method method, float interval, unsigned repeat, float delay) {
  const char* file = One_Effect_File(method, info().tile);
  if (!file) {
    Misuse("one-effect method " + std::to_string(static_cast<int>(method)) + " has no file; nothing scheduled");
    return;
  }
  schedule(Effect_Key(method), [file](float) { Play_Effect(file); }, interval, repeat, delay);
}

// ---- the step variables ----

namespace {
const char* const kOnlyGenVar[] = {"GenVar"};
}  // namespace

// A variable's id is its index in this list, so an override has to keep GenVar first: id 0 is
// handled apart throughout.
std::span<const char* const> Activity_Frame::step_var_names() const { return kOnlyGenVar; }

bool Activity_Frame::Var_Known(Step_Var var) const {
  // The sign is tested before the cast, which would turn a negative id into a huge index.
  return var.id >= 0 && static_cast<std::size_t>(var.id) < step_var_names().size();
}

const char* Activity_Frame::Var_Name(Step_Var var) const {
  return Var_Known(var) ? step_var_names()[static_cast<std::size_t>(var.id)] : "?";
}

// Scheduling, the pending test and cancelling all build their timer key here and so find the same
// timer. There is one timer for each variable and n, whichever table or row armed it.
std::string Activity_Frame::Setter_Key(Step_Var var, int n) const {
  if (var.id == 0) return "GenVar_" + std::to_string(n);
  return std::string(Var_Name(var)) + "_" + std::to_string(n);
}

// Id 1 lives in slot 0 of more_vars_. The vector grows on the first write, so a variable not yet
// written reads as 0.
int Activity_Frame::Var(Step_Var var) const {
  if (var.id == 0) return step_;
  const std::size_t k = static_cast<std::size_t>(var.id - 1);
  return var.id > 0 && k < more_vars_.size() ? more_vars_[k] : 0;
}

void Activity_Frame::Schedule_Setter(Step_Var var, int n, float delay) {
  // The timer calls the virtual Setter, so an activity's override takes part when it fires.
  schedule_once(Setter_Key(var, n), [this, var, n](float) { Setter(var, n); }, delay);
}

// Writes step_ directly instead of through Step_To, so a value set by a timer arms no further
// setters. If a setter stores 4, a table case with `when` 4 does not start. The value is stored
// before locked_by is asked for its flags.
void Activity_Frame::GenVar_N(int n) {
  step_ = n;
  for (int& flag : locked_by(n)) flag = 5;
}

// Like GenVar_N, stores without arming anything. An unknown variable is logged and dropped.
void Activity_Frame::Setter(Step_Var var, int n) {
  if (var.id == 0) {
    GenVar_N(n);
    return;
  }
  if (!Var_Known(var)) {
    Misuse("setter of step variable " + std::to_string(var.id) + ", which the activity does not name");
    return;
  }
  const std::size_t k = static_cast<std::size_t>(var.id - 1);
  // Storing id 3 into an empty vector makes three slots; the two skipped ones are 0, which is what
  // Var reported for them before.
  if (more_vars_.size() <= k) more_vars_.resize(k + 1);
  more_vars_[k] = n;
}

// Stores first, then arms. Storing the value a variable already has arms its setters again from
// the full delay, and moving on to another value does not cancel those already pending.
void Activity_Frame::Step_To(Step_Var var, int value) {
  if (!Var_Known(var)) {
    Misuse("step variable " + std::to_string(var.id) + " is not one the activity names; left as it was");
    return;
  }
  if (var.id == 0) {
    step_ = value;
  } else {
    const std::size_t k = static_cast<std::size_t>(var.id - 1);
    if (more_vars_.size() <= k) more_vars_.resize(k + 1);
    more_vars_[k] = value;
  }
  // An unnamed value is still stored; this only logs it, once for each pair of variable and value.
  if (!Value_Named(var, value)) {
    const std::pair<int, int> seen{var.id, value};
    if (std::find(unnamed_reported_.begin(), unnamed_reported_.end(), seen) == unnamed_reported_.end()) {
      unnamed_reported_.push_back(seen);
      Misuse(std::string(Var_Name(var)) + " " + std::to_string(value) +
             " is named by no row, setter, hint or burst case");
    }
  }
  // A case {n 3, when 2, after 1.5} makes a step to 2 turn into 3 one and a half seconds later.
  for (const SetterCase& c : setter_cases())
    if (c.var == var && c.when == value) Schedule_Setter(var, c.n, c.after);
}

// Etc_Method and the hint look up their cases when their delays end, so a setter that fires sooner
// changes which case they find. The running hint is stopped before the new one is scheduled.
void Activity_Frame::Success_Tail(const Success& s) {
  if (s.tool_back >= 0) Schedule(Effect_Method::ToolBack_Sound, s.tool_back);
  if (s.tool_come >= 0) Schedule(Effect_Method::ToolCome_Sound, s.tool_come);
  if (s.etc >= 0) Schedule(&Activity_Frame::Etc_Method, s.etc);
  Stop_Hint();
  if (s.hint >= 0) Hint_After(s.hint);
}

void Activity_Frame::Succeed(Step_Var var, int value, const Success& success) {
  Step_To(var, value);
  Success_Tail(success);
}

// ---- misuse ----

void Activity_Frame::Misuse(const std::string& what) const {
  log_write(LogPriority::warn, info().name, what);
}

// Gives names such as "row 3 (drag at 2)", or "row 3 (own)" for a row that has no ready value.
std::string Activity_Frame::Row_Name(std::size_t i) const {
  const char* kind = "own";
  int ready = -1;
  if (const auto* t = std::get_if<Tap_Step>(&steps_[i])) kind = "tap", ready = t->ready;
  if (const auto* d = std::get_if<Drag_Step>(&steps_[i])) kind = "drag", ready = d->ready;
  if (const auto* r = std::get_if<Rub_Step>(&steps_[i])) kind = "rub", ready = r->ready;
  std::string name = "row " + std::to_string(i) + " (" + kind;
  if (!std::holds_alternative<Own_Step>(steps_[i])) name += " at " + std::to_string(ready);
  return name + ")";
}

Node* Activity_Frame::Need(std::size_t i, const Node_Ref& ref, const char* field) {
  Node* n = ref.get();
  if (n) return n;
  // One log line per row, whichever field is missing: the flag is not cleared, so a second missing
  // field of the same row goes unlogged.
  if (!state_[i].reported) {
    state_[i].reported = true;
    Misuse(Row_Name(i) + ": its " + field + " was never made; the row does nothing");
  }
  return nullptr;
}

// Only logs; the row is added all the same. Accept and Walk_Rub skip the setter of a flag-keyed
// row, which is why one there is reported.
void Activity_Frame::Check_Row(std::size_t i) {
  const auto flagged_setter = [&](const Step_Key& key, const Row_Setter& setter) {
    if (key.flag && setter.n >= 0)
      Misuse(Row_Name(i) + ": a setter on a flag-keyed row is never armed");
  };
  if (const auto* t = std::get_if<Tap_Step>(&steps_[i])) flagged_setter(t->key, t->setter);
  if (const auto* d = std::get_if<Drag_Step>(&steps_[i])) {
    flagged_setter(d->key, d->setter);
    for (const Drag_Target& t : d->targets) flagged_setter(d->key, t.setter);
  }
  if (const auto* r = std::get_if<Rub_Step>(&steps_[i])) {
    flagged_setter(r->key, r->setter);
    if (!r->task) Misuse(Row_Name(i) + ": a rubbing row without its task does nothing");
  }
}

bool Activity_Frame::Value_Named(Step_Var var, int value) const {
  if (value == 0) return true;  // where every variable starts and rests: going back there is no stray value
  // A key names its variable in two ways: without a flag its values belong to the variable; with a
  // flag they belong to the flag, and only `during` is a value of the variable.
  const auto keyed = [&](const Step_Key& key) { return !key.flag && key.var == var; };
  const auto during = [&](const Step_Key& key) { return key.flag && key.var == var && key.during == value; };
  const auto sets = [&](const Row_Setter& s) { return s.n >= 0 && s.var == var && s.n == value; };
  // Own rows are passed over, as the values their functions use cannot be read from the row.
  for (const Step_Row& row : steps_) {
    if (const auto* t = std::get_if<Tap_Step>(&row)) {
      if ((keyed(t->key) && (t->ready == value || t->busy == value)) || during(t->key) || sets(t->setter)) return true;
    } else if (const auto* d = std::get_if<Drag_Step>(&row)) {
      if ((keyed(d->key) && (d->ready == value || d->holding == value || d->landed == value)) || during(d->key) ||
          sets(d->setter))
        return true;
      for (const Drag_Target& t : d->targets)
        if ((keyed(d->key) && t.landed == value) || sets(t.setter)) return true;
    } else if (const auto* r = std::get_if<Rub_Step>(&row)) {
      if ((keyed(r->key) && (r->ready == value || r->holding == value || r->done == value)) || during(r->key) ||
          sets(r->setter))
        return true;
    }
  }
  for (const SetterCase& c : setter_cases())
    if (c.var == var && (c.n == value || c.when == value)) return true;
  // Cases with their own key are left out because their value is the predicate's, not the
  // variable's.
  for (const HintCase& c : hint_cases())
    if (!c.key && c.var == var && c.value == value) return true;
  for (const BurstCase& c : burst_cases())
    if (!c.key && c.var == var && c.value == value) return true;
  return false;
}

// ---- the walk of the step rows ----

void Activity_Frame::Add_Steps(std::initializer_list<Step_Row> rows) {
  Add_Steps(std::span<const Step_Row>(rows.begin(), rows.size()));
}

void Activity_Frame::Add_Steps(std::span<const Step_Row> rows) {
  for (const Step_Row& row : rows) {
    // The two vectors grow together, so state_[i] belongs to steps_[i]; Check_Row needs the row
    // already in place to name it.
    steps_.push_back(row);
    state_.emplace_back();
    Check_Row(steps_.size() - 1);
  }
}

bool Activity_Frame::Key_Is(const Step_Key& key, int value) const {
  if (!key.flag) return Var(key.var) == value;
  // With `during` 3 and a value of 0, the key holds while the variable is 3 and the flag is 0. A
  // negative `during` accepts whatever step the activity is at.
  return (key.during < 0 || Var(key.var) == key.during) && *key.flag == value;
}

// A flag is written directly, so it arms no setters and is not checked by Value_Named.
void Activity_Frame::Key_To(const Step_Key& key, int value) {
  if (key.flag) {
    *key.flag = value;
  } else {
    Step_To(key.var, value);
  }
}

void Activity_Frame::Arm(const Row_Setter& setter) {
  if (setter.n >= 0) Schedule_Setter(setter.var, setter.n, setter.after);
}

// Rows are tested against the current values, not those at the start of the touch. If one tap row
// moves 2 to 3, a later row ready at 3 with an overlapping target takes the same touch too, unless
// the first ends it.
void Activity_Frame::Walk(Phase phase, Vec2 p) {
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    // This refers into steps_, so a hook must not add rows during the walk: growth could move the
    // row being run.
    const Step_Row& row = steps_[i];
    bool ends = false;
    if (const auto* tap = std::get_if<Tap_Step>(&row)) {
      if (phase == Phase::began) ends = Walk_Tap(i, *tap, p);
    } else if (const auto* drag = std::get_if<Drag_Step>(&row)) {
      ends = Walk_Drag(i, *drag, phase, p);
    } else if (const auto* rub = std::get_if<Rub_Step>(&row)) {
      ends = Walk_Rub(i, *rub, phase, p);
    } else {
      const Own_Step& own = std::get<Own_Step>(row);
      const auto& fn = phase == Phase::began ? own.began : phase == Phase::moved ? own.moved : own.ended;
      if (fn) fn(p);
    }
    if (ends) return;
  }
}

// What every accepted tap and landing does: the new value with the row's setter, the sound, the
// activity's own part, the hint stopped and the success's tail.
void Activity_Frame::Accept(const Step_Key& key, int value, const Row_Setter& setter, const char* sound,
                            const Hook& then, const Success& success) {
  // A negative value leaves the key alone. The value is stored first so that `then` sees it, and
  // the row's setter is armed after the table's, so for the same variable and n the row's delay
  // wins.
  if (value >= 0) Key_To(key, value);
  if (!key.flag) Arm(setter);
  if (sound) Play_Effect(sound);
  if (then) then();
  Success_Tail(success);
}

// The key is tested before the node, so a missing target is logged only once the row is due. A
// negative `busy` leaves the row ready to be tapped again.
bool Activity_Frame::Walk_Tap(std::size_t i, const Tap_Step& s, Vec2 p) {
  if (!Key_Is(s.key, s.ready)) return false;
  Node* target = Need(i, s.target, "target");
  if (!target || !target->bounding_box().contains(p)) return false;
  Accept(s.key, s.busy, s.setter, s.sound, s.then, s.success);
  return s.ends_touch;
}

// All nodes are checked before one is touched, so a missing follower cannot leave the others half
// picked up. Those not marked `shown` only have their way home stopped.
bool Activity_Frame::Pick_Followers(std::size_t i, const std::vector<Follower>& followers) {
  for (const Follower& f : followers)
    if (!Need(i, f.node, "follower")) return false;
  for (const Follower& f : followers) {
    if (f.shown) {
      Pick_Up(f.node.get());
    } else {
      Stop_Way_Home(f.node.get());
    }
  }
  return true;
}

bool Activity_Frame::Follow_Finger(std::size_t i, Node* held, const Node_Ref& probe, Vec2 offset,
                                   const std::vector<Follower>& followers, Vec2 p) {
  held->set_position(p);
  if (probe) {
    Node* n = Need(i, probe, "probe");
    if (!n) return false;
    n->set_position(p + Design_Point(offset.x, offset.y));
  }
  for (const Follower& f : followers) {
    Node* n = Need(i, f.node, "follower");
    if (!n) return false;
    // A follower that does not follow stays where it is, yet its node is still required.
    if (f.follows) n->set_position(p + Design_Point(f.offset.x, f.offset.y));
  }
  return true;
}

void Activity_Frame::Followers_Home(const std::vector<Follower>& followers) {
  for (const Follower& f : followers)
    if (Node* n = f.node.get()) Go_Home(n, f.home, f.eased, f.hides);
}

// A pick leaves the ready value its row's release set: the setters that value armed and that are
// still pending are cancelled, so none of them changes the variable while the item is held.
void Activity_Frame::Pick(std::size_t i, const Step_Key& key, int ready, int holding) {
  // Say a release to 2 armed a change to 3 after 1 s. If the item is picked again within that
  // second, the change would overwrite the holding value, and Hold and Let_Go would no longer
  // recognise the item. Cancelling comes before Key_To because the holding value may arm setters
  // of its own.
  if (state_[i].released && !key.flag) {
    for (const SetterCase& c : setter_cases())
      if (c.var == key.var && c.when == ready && Setter_Pending(c.var, c.n)) Cancel_Setter(c.var, c.n);
  }
  state_[i].released = false;
  Key_To(key, holding);
}

void Activity_Frame::Release(std::size_t i, const Step_Key& key, int ready) {
  Key_To(key, ready);
  state_[i].released = true;
}

// What a drag row and a rubbing row share: the pick (the node now held, or null when this touch
// does not take it; a grip still coming in is not taken), each move while holding (the node held, at the finger with its probe and
// followers), and the release (the key back, the row's own part, then the way home).
template <class Row>
Node* Activity_Frame::Take(std::size_t i, const Row& s, Vec2 p) {
  if (!Key_Is(s.key, s.ready)) return nullptr;
  Node* grip = Need(i, s.grip, "grip");
  if (!grip || !grip->bounding_box().contains(p) || Is_Coming_In(grip)) return nullptr;
  // The grip is what the finger must hit and `held` is what moves; without `held` they are one
  // node. Pick_Followers is the last test because it already acts on nodes, and the key changes
  // only after it passes.
  Node* held = s.held ? Need(i, s.held, "held node") : grip;
  if (!held || !Pick_Followers(i, s.followers)) return nullptr;
  Pick(i, s.key, s.ready, s.holding);
  Pick_Up(held, s.home.partner.get());
  return held;
}

template <class Row>
Node* Activity_Frame::Hold(std::size_t i, const Row& s, Vec2 p) {
  // The holding value is the sole record that this row has the item, so moves with nothing picked
  // stop here.
  if (!Key_Is(s.key, s.holding)) return nullptr;
  Node* held = Need(i, s.held ? s.held : s.grip, "held node");
  if (!held || !Follow_Finger(i, held, s.probe, s.probe_offset, s.followers, p)) return nullptr;
  return held;
}

template <class Row>
bool Activity_Frame::Let_Go(std::size_t i, const Row& s) {
  // After a landing the key has left the holding value, so lifting the finger does not send the
  // item home. With a negative `landed` the key stays at holding and the item does go home.
  if (!Key_Is(s.key, s.holding)) return false;
  Node* held = Need(i, s.held ? s.held : s.grip, "held node");
  if (!held) return false;
  // The key is back at ready before `returned` runs, so that hook can read it or move it on.
  Release(i, s.key, s.ready);
  if (s.returned) s.returned();
  Return_Home(held, s.home.to, s.home.eased, s.home.sound, s.home.hides, s.home.partner.get());
  Followers_Home(s.followers);
  return true;
}

bool Activity_Frame::Walk_Drag(std::size_t i, const Drag_Step& s, Phase phase, Vec2 p) {
  switch (phase) {
    case Phase::began: {
      if (!Take(i, s, p)) return false;
      if (s.pick_sound) Play_Effect(s.pick_sound);
      if (s.picked) s.picked();
      Stop_Hint();
      return s.ends_touch;
    }
    case Phase::moved: {
      Node* held = Hold(i, s, p);
      if (!held) return false;
      if (s.moving) s.moving();
      // The `moving` hook may have changed the step; then the item no longer counts as held and
      // must not land.
      if (!Key_Is(s.key, s.holding)) return false;
      // The probe, when there is one, does the touching in place of the held node. Hold has
      // already made sure that it exists.
      const Box box = (s.probe ? s.probe.get() : held)->bounding_box();
      if (s.target) {
        Node* target = Need(i, s.target, "target");
        if (target && box.meets(target->bounding_box())) {
          Accept(s.key, s.landed, s.setter, s.land_sound, s.landed_then, s.success);
          return s.ends_move;
        }
      }
      // The first target that meets the box wins, so the order of the list decides between
      // overlapping ones. A missing target is skipped and the rest are still tried.
      for (const Drag_Target& t : s.targets) {
        if (t.flag && *t.flag != t.ready) continue;
        Node* target = Need(i, t.node, "target");
        if (!target || !box.meets(target->bounding_box())) continue;
        // The target's flag changes before Accept, so the hook sees it. With `ready` 0 and
        // `flag_to` 1 the same target is skipped from then on.
        if (t.flag) *t.flag = t.flag_to;
        Accept(s.key, t.landed, t.setter, t.sound, t.then, t.success);
        return s.ends_move;
      }
      return false;
    }
    case Phase::ended: Let_Go(i, s); return false;
  }
  return false;
}

bool Activity_Frame::Walk_Rub(std::size_t i, const Rub_Step& s, Phase phase, Vec2 p) {
  if (!s.task) return false;
  Audio& audio = Audio::get();
  // The loop's id lives in the row's own member or in state_[i]. Since loop_effect may keep a
  // pointer to it, adding rows later could leave that pointer dangling.
  EffectId& loop = s.loop_id ? *s.loop_id : state_[i].loop;
  switch (phase) {
    case Phase::began: {
      if (!Take(i, s, p)) return false;
      if (s.first_sound) Play_Effect(s.first_sound);
      if (s.loop) {
        // Unless it is to play throughout, the loop is started and paused at once, and the task
        // gets its id through loop_effect to control it while rubbing.
        loop = audio.effect_play(s.loop, true, 1, 0, 1);
        if (!s.loop_playing) audio.effect_pause(loop);
      }
      s.task->loop_effect = s.loop && !s.loop_playing ? &loop : nullptr;
      if (s.pick_sound) Play_Effect(s.pick_sound);
      if (s.picked) s.picked();
      Stop_Hint();
      return false;
    }
    case Phase::moved: {
      if (Key_Is(s.key, s.holding)) {
        Node* held = Hold(i, s, p);
        if (!held) return false;
        Rub_Progress(*s.task, (s.probe ? s.probe.get() : held)->bounding_box());
        if (s.moving) s.moving();
      }
      // From here on the key is not consulted: these tests run on moves even when the item is not
      // held, and `complete` or Rub_Complete alone decides the success.
      if (s.finish_tests) s.finish_tests();
      // A `complete` hook replaces the bar test; with neither hook nor bar the row does not
      // finish.
      if (!(s.complete ? s.complete() : s.task->bar && Rub_Complete(s.task->bar))) return false;
      Key_To(s.key, s.done);
      if (!s.key.flag) Arm(s.setter);
      if (s.done_sound) Play_Effect(s.done_sound);
      // The loop is stopped here because, once the key has left holding, Let_Go refuses the
      // release and the stop below is not reached.
      if (s.loop) audio.effect_stop(loop);
      if (s.completed) s.completed();
      Success_Tail(s.success);
      return false;
    }
    case Phase::ended:
      // Let_Go comes first so that a row that was not held does not stop a loop id left from an
      // earlier pick.
      if (Let_Go(i, s) && s.loop) audio.effect_stop(loop);
      return false;
  }
  return false;
}

// Needs Make_Frame_Buttons to have run. The relative move counts on the button still being parked:
// a second call would carry it from 303.6 to 803.6.
void Activity_Frame::Bring_Next_Button() {
  const Activity_Info& a = info();
  if (a.next_stops_actions) Next_Button->stop_all_actions();
  const Act move = a.next_moves_to ? Act(act::move_to(1, Design_Point(303.60556f, 959.915344f)))
                                   : Act(act::move_by(1, Design_Point(500, 0)));
  Next_Button->run(act::sequence(act::delay(a.next_delay), move));
  // Set at once, before the button arrives; tile 9 keeps its own value.
  if (a.tile != 9) Action_Var = a.tile + 1;
}
