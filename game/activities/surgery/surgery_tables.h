// The hospital's step-keyed tables and the fixed points its steps use.
#pragma once

#include <span>
#include <vector>

#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "platform/audio.h"

class Surgery_View;

namespace surgery {

using platform::Vec2;

extern const HintCase kHints[17];
extern const BurstCase kBursts[9];
extern const SetterCase kSetters[7];

// The mother's face: which of lips 1 to 4 and eyebrows 1 to 3 show and hide, as digit strings.
struct Face_Change {
  const char* lips_on;
  const char* lips_off;
  const char* brows_on;
  const char* brows_off;
};
inline constexpr Face_Change kFaceAtWork{"2", "3", "1", "2"};  // the look after most tools' work

// A held tool: picked from its panel at `ready` (held then) and dragged until its probe (or, with
// none, the held picture itself) meets its target, landed at `landed`; or, with a rubbing task,
// rubbed until the task's bar is full, done at `landed`. A release takes it home and shows its
// panel again (the tissue's panel never hides).
struct Tool {
  int ready, held, landed;
  platform::Sprite** panel;
  platform::Sprite** use;
  Vec2 home;
  platform::Sprite** target = nullptr;
  Rub_Task* rub = nullptr;
  platform::Sprite** probe = nullptr;
  Vec2 probe_offset{};
  Face_Change pick_face{};
  int work = -1;  // a row of kWork, for the first four tools
  // The tool's own part after its drop or its completed rub.
  void (Surgery_View::*then)() = nullptr;
  Success success{};  // after the drop or the completed rub and the tool's own part
  std::vector<Follower> followers{};
  bool panel_hides = true;
  // A rubbed tool's looping sound from the pick to the release or the end of its task, and the
  // click before it.
  const char* loop = nullptr;
  bool loop_playing = false;
  platform::EffectId* loop_id = nullptr;
  // Its own parts at the pick, each move and the release, besides the face.
  void (Surgery_View::*picked)() = nullptr;
  void (Surgery_View::*moving)() = nullptr;
  void (Surgery_View::*returned)() = nullptr;
};

// The first four tools' work after their drop, in seconds after it.
struct Work_Row {
  Vec2 work_point;
  float work_time;    // at the work point, after a 1 s jump there
  float face;         // the face turns to kFaceAtWork
  float next_panel;   // the next tool's panel slides up
  float next_ring;    // the next tool's ring shows
  Success success;
};
extern const Work_Row kWork[4];

// The certificate's stickers: where each bursts and where it shows.
struct Sticker_Row {
  Vec2 burst;
  Vec2 place;
};
extern const Sticker_Row kStickers[6];

// The outfit picker's icon column.
inline constexpr float kIconShownX = 700, kIconParkedX = 1200;
inline constexpr float kIconFirstY = 686.25354f, kIconStep = 70;

inline constexpr Vec2 kDryerHome{326.39917f, 102.760773f};
inline constexpr Vec2 kParked{2000, 2000};

}  // namespace surgery
