// The frame every activity is built on: the set-up prologue, the frame buttons with the head of
// the touch handler, the key release that opens the exit popup, the praise voice, the end
// celebration and the one-effect sounds; the step variable with its hint hand, success bursts and
// setters; and the walk of the activity's step rows (steps.h) in the touch handlers.
#pragma once

#include <cstring>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/frame/steps.h"
#include "platform/node.h"
#include "platform/particles.h"

enum class IconAtStart { usual, hide_then_usual, hide_only, hospital };
enum class NextOpens { loading_screen, menu };

// What the nine activities differ in, one row per tile.
struct Activity_Info {
  int tile;
  const char* name;
  int tag;
  int which_level;  // written by the prologue; -1 for none
  IconAtStart icon;
  int next_level;  // `level_count` set by the next button
  NextOpens next_opens;
  float next_delay;          // before the next button comes in
  bool next_moves_to;        // to (303.60556, 959.915344); else by (500, 0)
  bool next_stops_actions;   // its pulse stops as it comes in
};

const Activity_Info& Activity_Table(int tile);

// The effects every activity preloads, in order.
extern const std::span<const char* const> Shared_Effect_List;
// The praise voice, picked by arc4random() & 7.
extern const char* const Praise_Table[8];

// The one-effect methods: each plays one file once (`One_Effect_File`).
enum class Effect_Method {
  ToolCome_Sound, ToolBack_Sound, PopupOpen_Sound, Touchwood_Sound, ThrowTrash_Sound, Cream_Sound,
  Water_Sound, Pouring_Sound, Powder_Sound, Powder_Sound2, Drinking_Sound, Eating_Sound,
  WaterPouring_Sound, Breath_Sound, Oven_Done_Sound, Oven_Timer_Sound, Ambulance_Sound,
  Calling_Sound, Service_Sound, SleepingMusic_Method, Baby_Cry, Baby_Happy, Injection_Sound,
  Machine_Sound, HeartBeat, Curtain_Sound, WeightMachine_Sound, Plane_Sound, BoltRotate_Sound,
  BoltPut_Sound, Digging_Sound, Shake_Sound, Tape_Music, Gargle_Sound, Spray_Sound, Bubble_Sound,
  Spit_Sound, GreenPlucker_Sound
};

// The file a one-effect method plays in an activity, and the key it is scheduled under.
const char* One_Effect_File(Effect_Method method, int tile);
const char* Effect_Key(Effect_Method method);

// What a hint or burst case is keyed on, when not the step value: another variable of the
// activity, or a predicate giving 1 when it holds.
using Case_Key = int (*)(const class Activity_Frame&);

// A hint: a blink at `a`, or a drag from `a` to `b`, for the value it is keyed on. Every case
// whose key matches runs, in order, so the last one wins.
struct HintCase {
  int value;
  enum Kind { blink, drag } kind;
  platform::Vec2 a;
  platform::Vec2 b{};
  Case_Key key = nullptr;
  Step_Var var = kGenVar;  // the variable the value is of, when no `key` is given
};

// A success burst for the value it is keyed on; a negative delay schedules nothing.
struct BurstCase {
  enum Show { burst, praise_only, sounds_only };
  int value;
  platform::Vec2 point;
  float factor = 0.5f;
  float tool_back = -1;  // ToolBack_Sound after this many seconds
  float tool_come = -1;  // ToolCome_Sound after this many seconds
  Show show = burst;     // the burst with its praise 0.25 s later, the praise alone, or neither
  const char* particles = "Gen_Par.plist";
  Case_Key key = nullptr;
  Step_Var var = kGenVar;  // the variable the value is of, when no `key` is given
};

// The setter `<var>_<n>` is scheduled `after` seconds once the variable became `when`.
struct SetterCase {
  int n;
  int when;
  float after;
  Step_Var var = kGenVar;
};

class Activity_Frame : public platform::Layer {
 public:
  Activity_Frame() = default;
  Activity_Frame(const Activity_Frame&) = delete;
  Activity_Frame& operator=(const Activity_Frame&) = delete;

  // The touch handlers every activity registers: the frame's head, then the activity's steps.
  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);
  void onKeyReleased(int key);

  void rendomsound(float dt);
  void View_End_Method(float dt);
  void GenRightPointer_Method(float dt);
  void Etc_Method(float dt);

  // Scheduling a method once, by the member itself: a member of the activity or of the frame
  // (`&Activity_Frame::rendomsound`). Scheduling a pending one again re-arms it.
  template <class A>
  void Schedule(void (A::*method)(float), float delay) {
    schedule_once(Method_Key(method), Method_Call(method), delay);
  }
  // The same method run `1 + repeat` times, `interval` apart, the first after `delay`.
  template <class A>
  void Schedule_Repeat(void (A::*method)(float), float interval, unsigned repeat, float delay) {
    schedule(Method_Key(method), Method_Call(method), interval, repeat, delay);
  }
  template <class A>
  void Unschedule(void (A::*method)(float)) {
    unschedule(Method_Key(method));
  }
  template <class A>
  bool Is_Scheduled(void (A::*method)(float)) const {
    return is_scheduled(Method_Key(method));
  }
  // A member that serves several things by an index (`void Bolt_ETC(int k)`), each index under a
  // timer key of its own: `Schedule(&Eating_View::Bolt_ETC, 2, 0.5f)`.
  template <class A>
  void Schedule(void (A::*method)(int), int k, float delay) {
    static_assert(std::is_base_of_v<Activity_Frame, A>, "a method of the activity or of the frame");
    schedule_once(Method_Key(method) + "#" + std::to_string(k),
                  [this, method, k](float) { (static_cast<A*>(this)->*method)(k); }, delay);
  }
  template <class A>
  void Unschedule(void (A::*method)(int), int k) {
    unschedule(Method_Key(method) + "#" + std::to_string(k));
  }
  template <class A>
  bool Is_Scheduled(void (A::*method)(int), int k) const {
    return is_scheduled(Method_Key(method) + "#" + std::to_string(k));
  }
  // A one-effect method, keyed by its name.
  void Schedule(Effect_Method method, float delay);
  void Schedule_Repeat(Effect_Method method, float interval, unsigned repeat, float delay);
  // The hint after `delay` seconds.
  void Hint_After(float delay) { Schedule(&Activity_Frame::GenRightPointer_Method, delay); }

  // The setter `GenVar_N`: stores n and locks the flags the activity ties to n. Only the setter
  // table and the rows' own setters schedule it.
  virtual void GenVar_N(int n);
  // The setter `<var>_<n>` of any step variable: `GenVar_N` for GenVar, else it stores n.
  virtual void Setter(Step_Var var, int n);
  // The one way to change a step variable: stores the value and arms the setters the activity's
  // table ties to it. A value no row, setter or case names is logged once; 0, where every
  // variable starts and a request variable rests, is never.
  void Step_To(int value) { Step_To(kGenVar, value); }
  void Step_To(Step_Var var, int value);
  // A step's success: the value, then the tail of `success`.
  void Succeed(int value, const Success& success) { Succeed(kGenVar, value, success); }
  void Succeed(Step_Var var, int value, const Success& success);
  // The tail alone, for a success whose value was set already.
  void Success_Tail(const Success& success);
  // The step value, read-only; `Step_To` and the setters change it.
  const int& GenVar = step_;
  // Any step variable (0 for one the activity does not name).
  int Var(Step_Var var) const;
  // Whether the setter `<var>_<n>` is pending.
  bool Setter_Pending(int n) const { return Setter_Pending(kGenVar, n); }
  bool Setter_Pending(Step_Var var, int n) const { return is_scheduled(Setter_Key(var, n)); }
  // The activity's tables as the frame reads them.
  std::span<const HintCase> Hint_Table() const { return hint_cases(); }
  std::span<const SetterCase> Setter_Table() const { return setter_cases(); }

  // A burst of `particles` at a design point with the scale Design_Scale x factor, at z-order
  // 5000, with the burst sound; the praise comes after `praise_delay` seconds (none when negative).
  platform::Particles* Sparkle_Burst(platform::Vec2 point, float factor, float praise_delay,
                                     const char* particles = "Gen_Par.plist");
  // Stops and hides the hint hand, as every accepted input does first.
  void Stop_Hint();
  // Brings the next button in and sets Action_Var to the tile after this one (tile 9 does not).
  void Bring_Next_Button();

  platform::Sprite* Home_Button = nullptr;
  platform::Sprite* More_Button = nullptr;
  platform::Sprite* Next_Button = nullptr;
  platform::Sprite* Hint_Hand = nullptr;
  platform::Particles* Last_Burst = nullptr;

  // The activity's rows, walked in the order they were added; added during the set-up.
  void Add_Steps(std::initializer_list<Step_Row> rows);
  void Add_Steps(std::span<const Step_Row> rows);
  std::span<const Step_Row> Steps() const { return steps_; }
  // A member of the activity as a row's hook.
  template <class A>
  Hook Own(void (A::*method)()) {
    return [this, method] { (static_cast<A*>(this)->*method)(); };
  }

 protected:
  virtual const Activity_Info& info() const = 0;
  virtual std::span<const HintCase> hint_cases() const { return {}; }
  virtual std::span<const BurstCase> burst_cases() const { return {}; }
  virtual std::span<const SetterCase> setter_cases() const { return {}; }
  // The item flags that `GenVar_N` locks (sets to 5) after storing n; none by default.
  virtual std::span<int> locked_by(int /*n*/) { return {}; }
  // The names of the activity's step variables, by id: {"GenVar", "ChickooVar", ...}. They name
  // the setters' timer keys ("ChickooVar_3") and the log lines.
  virtual std::span<const char* const> step_var_names() const;

  // The first steps of every set-up: the layer's own set-up, `which_level`, the banner check
  // and poll, the tag, the icon advert, Action_Var and the preloads. False when the layer's own
  // set-up fails.
  bool Prologue();
  // The home, more-games and next buttons.
  void Make_Frame_Buttons();
  // The hidden hint hand, parked outside the window.
  void Make_Hint_Hand();
  // The touch and key listeners; the last step of every set-up.
  void Listen_Frame();
  platform::Sprite* Icon_Frame = nullptr;

 protected:
  // A setter that no step value arms but an activity's own test (both cracks mended, the second
  // foot tickled): the setter after `delay`, re-armed when pending; and its cancellation.
  void Schedule_Setter(int n, float delay) { Schedule_Setter(kGenVar, n, delay); }
  void Schedule_Setter(Step_Var var, int n, float delay);
  void Cancel_Setter(int n) { Cancel_Setter(kGenVar, n); }
  void Cancel_Setter(Step_Var var, int n) { unschedule(Setter_Key(var, n)); }

 private:
  std::string Setter_Key(Step_Var var, int n) const;
  const char* Var_Name(Step_Var var) const;
  bool Var_Known(Step_Var var) const;
  template <class M>
  static std::string Method_Key(M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    unsigned char bytes[sizeof method];
    std::memcpy(bytes, &method, sizeof method);
    std::string key = "&";
    for (unsigned char b : bytes) {
      key += "0123456789abcdef"[b >> 4];
      key += "0123456789abcdef"[b & 15];
    }
    return key;
  }
  template <class A>
  std::function<void(float)> Method_Call(void (A::*method)(float)) {
    static_assert(std::is_base_of_v<Activity_Frame, A>, "a method of the activity or of the frame");
    return [this, method](float dt) { (static_cast<A*>(this)->*method)(dt); };
  }

  // What the frame keeps for each row while it is walked.
  struct Row_State {
    bool reported = false;       // a node the set-up never made was logged
    platform::EffectId loop = 0;  // a rubbing row's loop, when the row keeps no member for it
    bool released = false;       // let go since its last pick: its ready value's setters may be pending
  };
  enum class Phase { began, moved, ended };
  bool Key_Is(const Step_Key& key, int value) const;
  void Key_To(const Step_Key& key, int value);
  void Arm(const Row_Setter& setter);
  void Accept(const Step_Key& key, int value, const Row_Setter& setter, const char* sound, const Hook& then,
              const Success& success);
  void Walk(Phase phase, platform::Vec2 p);
  bool Walk_Tap(std::size_t i, const Tap_Step& s, platform::Vec2 p);
  bool Walk_Drag(std::size_t i, const Drag_Step& s, Phase phase, platform::Vec2 p);
  bool Walk_Rub(std::size_t i, const Rub_Step& s, Phase phase, platform::Vec2 p);
  // The node of a row's field, or null after one log line for the row when the set-up never made it.
  platform::Node* Need(std::size_t i, const Node_Ref& ref, const char* field);
  // Places what goes with the finger in a drag or a rub; false when a node is missing.
  bool Follow_Finger(std::size_t i, platform::Node* held, const Node_Ref& probe, platform::Vec2 offset,
                     const std::vector<Follower>& followers, platform::Vec2 p);
  bool Pick_Followers(std::size_t i, const std::vector<Follower>& followers);
  void Followers_Home(const std::vector<Follower>& followers);
  template <class Row>
  platform::Node* Take(std::size_t i, const Row& s, platform::Vec2 p);
  template <class Row>
  platform::Node* Hold(std::size_t i, const Row& s, platform::Vec2 p);
  template <class Row>
  bool Let_Go(std::size_t i, const Row& s);
  // A pick and a release of a drag or a rub (the re-pick rule; the setters a release armed).
  void Pick(std::size_t i, const Step_Key& key, int ready, int holding);
  void Release(std::size_t i, const Step_Key& key, int ready);
  std::string Row_Name(std::size_t i) const;
  void Misuse(const std::string& what) const;
  void Check_Row(std::size_t i);
  bool Value_Named(Step_Var var, int value) const;

  int step_ = 0;
  std::vector<int> more_vars_;  // the variables after GenVar, by id - 1
  std::vector<Step_Row> steps_;
  std::vector<Row_State> state_;
  std::vector<std::pair<int, int>> unnamed_reported_;  // (var id, value) already logged
};
