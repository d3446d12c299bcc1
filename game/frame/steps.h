// The rows an activity's steps are written in, walked by the frame in its touch handlers.
//
// An activity lists its rows in order (`Activity_Frame::Add_Steps`). On every touch the frame walks
// the whole list and re-reads the step value before each row, so a row that sets a value another
// row accepts lets that row act on the same touch; a row marked `ends_touch` ends the walk when it
// acts. Node fields hold the address of the member that keeps the node, so a row written before
// the node is made finds it when it is walked.
#pragma once

#include <functional>
#include <variant>

#include "platform/node.h"

using Node_Ref = platform::Sprite* const*;
using Hook = std::function<void()>;

inline constexpr const char* kClick = "button_touch123.mp3";
inline constexpr const char* kWoodClick = "button_touch_Wood.mp3";
inline constexpr const char* kDropSound = "open_the_popup.mp3";
inline constexpr const char* kReturnSound = "general_tools_back_to_place.mp3";
inline constexpr float kNoHint = -1;

// What a row is keyed on: the step value, or an item flag of the activity while the step value
// is `during` (any value when negative).
struct Step_Key {
  int* flag = nullptr;
  int during = -1;
};

// A setter of the row's own, for a busy value that several rows share and each leads on
// differently: `GenVar_N` after `after` s, armed whenever the row acts (none when n is negative).
struct Row_Setter {
  int n = -1;
  float after = 0;
};

// A tap on `target` while the key is `ready`: the key becomes `busy`, `sound` plays, the
// activity's own part runs, the hint stops and comes again after `hint` seconds (none when
// negative).
struct Tap_Step {
  int ready;
  Node_Ref target;
  int busy;
  const char* sound = kClick;
  float hint = kNoHint;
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

// A drag: the finger goes down on `grip` while the key is `ready` (the key becomes `holding`,
// `held` shows in the hand and follows the finger, the click plays, `picked` runs, the hint
// stops); each move puts `held` at the finger, runs `moving`, and when `held` meets `target` the
// key becomes `landed`, `land_sound` plays, `landed_then` runs and the hint comes again after
// `hint` s. A release while holding takes `held` home and the key back to `ready`, then runs
// `returned`. A `when` test, where given, must hold too for a pick. With no `target` only the activity's own code lands it. A `probe` goes with the
// finger at `probe_offset` (a design vector) and is what meets the target instead of `held`.
struct Drag_Step {
  int ready;
  Node_Ref grip;
  int holding;
  Node_Ref target;
  int landed;
  Way_Home home;
  Node_Ref held = nullptr;  // the grip itself when null
  const char* pick_sound = kClick;
  const char* land_sound = kDropSound;
  float hint = kNoHint;
  Hook picked{}, moving{}, landed_then{}, returned{};
  Step_Key key{};
  bool ends_touch = false;  // a pick ends the walk of the touch's beginning
  bool ends_move = false;   // a landing ends the walk of that move
  Row_Setter setter{};      // armed at the landing
  Node_Ref probe = nullptr;
  platform::Vec2 probe_offset{};
  std::function<bool()> when{};  // when given, a pick only while it holds (a tool still sliding in)
};

// Code of the activity that runs at its place in the walk whatever the step: finish and
// completion tests, groups of flagged items.
struct Own_Step {
  std::function<void(platform::Vec2)> began{}, moved{}, ended{};
};

using Step_Row = std::variant<Tap_Step, Drag_Step, Own_Step>;
