// The rows an activity's steps are written in, walked by the frame in its touch handlers.
//
// An activity lists its rows in order (`Activity_Frame::Add_Steps`). On every touch the frame walks
// the whole list and re-reads the step values before each row, so a row that sets a value another
// row accepts lets that row act on the same touch; a row marked `ends_touch` ends the walk when it
// acts. Node fields hold the address of the member that keeps the node, so a row written before
// the node is made finds it when it is walked.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/node.h"

struct Rub_Task;

// The address of an activity member that keeps a node of any kind (a sprite, a skeleton, a
// particle system, a layer...): `Node_Ref r = &Baby;`. The node is read when the row is walked,
// so the member may be filled after the row was written; `get()` is null while it is empty.
class Node_Ref {
 public:
  constexpr Node_Ref() = default;
  constexpr Node_Ref(std::nullptr_t) {}
  template <class N>
    requires std::is_base_of_v<platform::Node, N>
  constexpr Node_Ref(N* const* member) : member_(member), read_(member ? &Read<N> : nullptr) {}

  platform::Node* get() const { return read_ ? read_(member_) : nullptr; }
  platform::Node* operator*() const { return get(); }
  // Whether a member is named (it may still be empty).
  explicit operator bool() const { return member_ != nullptr; }
  friend bool operator==(const Node_Ref& a, const Node_Ref& b) { return a.member_ == b.member_; }

 private:
  template <class N>
  static platform::Node* Read(const void* member) {
    return *static_cast<N* const*>(member);
  }
  const void* member_ = nullptr;
  platform::Node* (*read_)(const void*) = nullptr;
};

using Hook = std::function<void()>;

inline constexpr const char* kClick = "button_touch123.mp3";
inline constexpr const char* kWoodClick = "button_touch_Wood.mp3";
inline constexpr const char* kDropSound = "open_the_popup.mp3";
inline constexpr const char* kReturnSound = "general_tools_back_to_place.mp3";
inline constexpr float kNoHint = -1;

// A step variable of the activity: `GenVar` (id 0) or one the activity declares with ids 1, 2...
// and names in `step_var_names()`.
struct Step_Var {
  int id = 0;
  friend bool operator==(Step_Var, Step_Var) = default;
};
inline constexpr Step_Var kGenVar{0};

// What a row is keyed on: a step variable (`GenVar` unless `var` says), or an item flag of the
// activity while that variable is `during` (any value when negative).
struct Step_Key {
  int* flag = nullptr;
  int during = -1;
  Step_Var var = kGenVar;
};

// A setter of the row's own, for a busy value that several rows share and each leads on
// differently: the setter `<var>_<n>` after `after` s, armed whenever the row acts (none when n is
// negative).
struct Row_Setter {
  int n = -1;
  float after = 0;
  Step_Var var = kGenVar;
};

// What follows a step's success, each after its delay in seconds (none when negative), armed in
// this order: ToolBack_Sound, ToolCome_Sound, `Etc_Method` (the burst case of the value reached),
// then the hint, which is stopped at once and armed again after `hint`.
struct Success {
  float etc = -1;
  float hint = kNoHint;
  float tool_back = -1;
  float tool_come = -1;
};

// A picture that goes with a held node: shown at the pick, placed at the finger plus `offset` (a
// design vector) on each move when it `follows`, and taken home with the node in 0.5 s (eased or
// not, hidden at the end or not) without a sound of its own. Taken again on its way home, it stops
// where it is and shows in the hand. A hidden probe that goes with the node is not `shown`: it
// keeps hidden at the pick and on its way.
struct Follower {
  Node_Ref node;
  platform::Vec2 offset{};
  platform::Vec2 home{};
  bool eased = false;
  bool hides = true;
  bool follows = true;
  bool shown = true;
};

// A tap on `target` while the key is `ready`: the key becomes `busy`, the row's setter is armed,
// `sound` plays, the activity's own part runs, the hint stops and the success follows.
struct Tap_Step {
  int ready;
  Node_Ref target;
  int busy;
  const char* sound = kClick;
  Success success{};
  Hook then{};
  Step_Key key{};
  bool ends_touch = false;
  Row_Setter setter{};
};

// How a drag let go short of its target goes home: in 0.5 s to `to`, with the ease-back-out
// curve when `eased`, after `sound`; hidden at the end when `hides`, and `partner` (the picture
// the held node stood in for) shown again then. Taken again on its way, the node stays in the
// hand and the partner stays hidden.
struct Way_Home {
  platform::Vec2 to;
  bool eased = true;
  bool hides = false;
  Node_Ref partner = nullptr;
  const char* sound = kReturnSound;
};

// One more target of a drag row, met by the held node (or the row's probe): the row's key becomes
// `landed` (unchanged when negative), and with a `flag`, met only while *flag is `ready`, the flag
// becomes `flag_to`; then `sound`, the target's own part, its setter and its success.
struct Drag_Target {
  Node_Ref node;
  int landed;
  int* flag = nullptr;
  int ready = 0;
  int flag_to = 1;
  const char* sound = kDropSound;
  Hook then{};
  Row_Setter setter{};
  Success success{};
};

// A drag: the finger goes down on `grip` while the key is `ready` (the key becomes `holding`,
// `held` and the followers show in the hand, the click plays, `picked` runs, the hint stops);
// each move puts `held`, the probe and the followers at the finger, runs `moving`, and then tries
// `target` and each of `targets` in order: the first that `held` (or the probe) meets lands (the
// key becomes `landed`, `land_sound` plays, the row's setter, `landed_then` and the success
// follow), and no later target is tried in that move; with `ends_move` a landing also ends the
// walk of that move. A release while holding sets the key back to `ready`, runs `returned`, and
// then takes `held` and the followers home. A `probe` goes with the finger at `probe_offset` (a
// design vector) and is what meets the targets instead of `held`.
struct Drag_Step {
  int ready;
  Node_Ref grip;
  int holding;
  Node_Ref target{};
  int landed = -1;
  Way_Home home{};
  Node_Ref held = nullptr;  // the grip itself when null
  const char* pick_sound = kClick;
  const char* land_sound = kDropSound;
  Success success{};
  Hook picked{}, moving{}, landed_then{}, returned{};
  Step_Key key{};
  bool ends_touch = false;  // a pick ends the walk of the touch's beginning
  bool ends_move = false;   // a landing ends the walk of that move
  Row_Setter setter{};      // armed at the landing on `target`
  Node_Ref probe = nullptr;
  platform::Vec2 probe_offset{};
  std::vector<Drag_Target> targets{};
  std::vector<Follower> followers{};
};

// A rubbing tool: picked like a drag (the key becomes `holding`, `held` and the followers show,
// `first_sound` plays, the tool's `loop` starts, paused at once unless `loop_playing`, then
// `pick_sound` plays and `picked` runs, the hint stops). Each move while holding puts `held`, the
// probe and the followers at the finger, rubs `task` with the probe's box (or the held node's),
// resuming a paused loop on every qualifying hit, and runs `moving`. On every move, whatever the
// key, `finish_tests` runs and then the completion test (`complete`, or `Rub_Complete` of the
// task's bar): at the completion the key becomes `done`, the row's setter is armed, `done_sound`
// plays, the loop stops, `completed` runs and the success follows. A release while holding sets
// the key back to `ready`, runs `returned`, takes `held` and the followers home and stops the loop.
struct Rub_Step {
  int ready;
  Node_Ref grip;
  int holding;
  Rub_Task* task;
  int done;
  Way_Home home;
  Node_Ref held = nullptr;  // the grip itself when null
  const char* loop = nullptr;
  bool loop_playing = false;
  platform::EffectId* loop_id = nullptr;  // where the loop's id is kept; the frame keeps it when null
  const char* first_sound = nullptr;
  const char* pick_sound = kClick;
  Hook picked{}, moving{}, finish_tests{}, completed{}, returned{};
  std::function<bool()> complete{};
  const char* done_sound = nullptr;
  Step_Key key{};
  Row_Setter setter{};
  Success success{};
  Node_Ref probe = nullptr;
  platform::Vec2 probe_offset{};
  std::vector<Follower> followers{};
};

// Code of the activity that runs at its place in the walk whatever the step: finish and
// completion tests, groups of flagged items.
struct Own_Step {
  std::function<void(platform::Vec2)> began{}, moved{}, ended{};
};

using Step_Row = std::variant<Tap_Step, Drag_Step, Rub_Step, Own_Step>;
