// What the player does with a held tool or item: hit zones and probes, target rings, rubbing
// with its progress bar, the throw into a container and the return of an unfinished drag.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/frame/steps.h"
#include "platform/action.h"
#include "platform/audio.h"
#include "platform/node.h"
#include "platform/progress_bar.h"

class Activity_Frame;

// A delay and one more step, the shape most timelines here take.
platform::Act After(float delay, platform::Act then);
// A one-second slide by a design vector, `delay` seconds from now.
platform::Act Slide_After(float delay, platform::Vec2 by);
// A finished tool put away: home in 1 s, then hidden.
platform::Act Put_Away(platform::Vec2 home);

// The rubbing progress bar: over "progress_bar_top.png", filling upwards, at z-order 200.
platform::ProgressBar* Make_Rub_Bar(platform::Layer* layer, platform::Vec2 at = {718.79895f, 603.042236f});
// Its frame "progress_bar_back.png", parked beside the window.
platform::Sprite* Make_Progress_Back(platform::Layer* layer, platform::Vec2 at = {1218.79895f, 603.042236f});
// The frame slides under the bar when a task begins (dx -500, or +500 for a bar on the left).
void Bar_Slide_In(platform::Sprite* back, float delay, float dx = -500);
// Frame and bar slide out when the task is done.
void Bar_Slide_Out(platform::Sprite* back, platform::ProgressBar* bar, float delay, float dx = 500);

// An invisible "Gen_efault.png" zone with the per-axis scale (a, b); its box is a target.
platform::Sprite* Make_Hit_Zone(platform::Node* parent, platform::Vec2 at, float a, float b, int z = 0);
// A ring that turns a full circle every 5 s, forever; hidden unless `shown`.
platform::Sprite* Make_Target_Ring(platform::Layer* layer, const char* picture, platform::Vec2 at, int z,
                                   bool shown = false);

// What moves with a counter's hits: a node's opacity or a bar's percentage, by its own step
// per qualifying hit (an opacity truncated toward zero and held within 0 to 255), or by the
// counter's own change when the step is 0. (A bar's opacity: pass it as a plain node.)
struct Rub_Twin {
  Rub_Twin(platform::Node* picture, double step = 0) : node(picture), delta(step) {}
  Rub_Twin(platform::ProgressBar* progress, double step) : bar(progress), delta(step) {}
  platform::Node* node = nullptr;
  platform::ProgressBar* bar = nullptr;
  double delta = 0;
};

// One target of a rubbing task: the counter whose opacity counts its hits, falling from 255 (or
// its start) or rising, with its twins; the tool must meet `zone`'s box, or the counter's own.
struct Rub_Target {
  platform::Sprite* counter = nullptr;
  std::vector<Rub_Twin> twins;
  bool rising = false;
  platform::Sprite* zone = nullptr;
};

struct Rub_Task {
  platform::ProgressBar* bar = nullptr;
  double k = -0.98;  // the change of a falling counter per hit: -0.98, -1.96 or -2.94
  std::vector<Rub_Target> targets;
  platform::EffectId* loop_effect = nullptr;  // resumed on every qualifying hit, where kept
};

// The bar's step per qualifying hit: 245 of them fill it exactly, 244 do not.
inline constexpr double kRubStep = 0.408163265306122;

// One move of a rubbing task: every target whose box meets `tool_box` while its counter is in
// range counts a hit. Returns the number of qualifying hits.
int Rub_Progress(Rub_Task& task, const platform::Box& tool_box);
// The finish test of falling counters, made on every move whatever the step: a counter at 10 or
// less bursts at `burst_at`, praises 0.01 s later, and is set to 11 and parked at (2000, 2000).
struct Rub_Finish {
  platform::Sprite* counter;
  platform::Vec2 burst_at;
  std::vector<platform::Sprite*> twins;  // parked with it
  Hook then{};                           // the target's own finish: a pointer hidden, a cry...
};
void Rub_Finish_Tests(Activity_Frame* activity, std::span<const Rub_Finish> finishes, float factor = 0.5f);
// The completion test: true once, when the bar is exactly 100 (it is then latched at 99).
bool Rub_Complete(platform::ProgressBar* bar);

// The containers items are thrown into.
enum class Container { bag, dustbin, basket };

// Throws a held item into its container: a jump of height 250 to the container's drop point in
// 1 s, spawned with the container's turn or shrink, and ThrowTrash_Sound 0.5 s later; the bag
// also plays "open_the_popup.mp3" at once. `odd_one` is the garden's fourth piece and the
// bathroom's fourth toy, which land differently.
void Bin_Throw(Activity_Frame* activity, platform::Node* item, Container container, bool odd_one = false);
// Wobbles a container picture: after 1 s, to -5, 5 and 0 degrees in 0.1 s each.
void Wobble(platform::Node* picture);

// Takes an unfinished drag home in 0.5 s (with the ease-back-out curve when `eased`) after the
// return sound (none when null); hidden at the end when `hides`, and then `partner` shown. The
// item counts as on its way home for those 0.5 s.
void Return_Home(platform::Node* item, platform::Vec2 home, bool eased = true, const char* sound = kReturnSound,
                 bool hides = false, platform::Node* partner = nullptr);
// The same way home without a sound or a partner: what a follower does.
void Go_Home(platform::Node* item, platform::Vec2 home, bool eased, bool hides);
// A pick-up, the re-pick rule: an item still on its way home stops its return where it is (and
// everything else it runs), one that is not keeps what it runs; the item shows in the hand and
// its partner, if any, hides, with a pending re-show cancelled.
void Pick_Up(platform::Node* item, platform::Node* partner = nullptr);
// The pick-up's first half alone, for a hidden probe: an item on its way home stops there; it
// shows no more than it did.
void Stop_Way_Home(platform::Node* item);
// An item on its way into its place (a bag rising, a tool sliding in) for `seconds`: a drag row
// takes it only once it is there.
void Coming_In(platform::Node* item, float seconds);
bool Is_Coming_In(const platform::Node* item);

// A series of frames shown one at a time on a timeline: frame i shows `start + i * each` seconds
// from now for `each` seconds, then hides; with several `rounds` the series plays again right
// after itself. Without `hide_last` the last frame of the last round stays shown.
struct Flip_Book {
  std::vector<platform::Sprite*> frames;
  void Run(float start, float each, int rounds = 1, bool hide_last = true) const;
  // Stops every frame's timeline and hides them all.
  void Stop() const;
};
