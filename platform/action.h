// Timed actions. An `Act` is a description; one description may be run on several nodes or
// several times, each run with its own state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Node;
class Action;
using Act = std::shared_ptr<Action>;

namespace detail {
struct Step;
struct Builder;
}  // namespace detail

// One animation frame: a picture shown for `delay` seconds.
struct AnimationFrame {
  std::string picture;
  float delay;
};

// A description of an action as a small step program: its steps in pre-order (a composite step
// is followed by its parts), with the functions and picture lists they use. A description never
// changes once made; a composite copies its parts' steps into its own program. Running one makes
// no copy of it: the run keeps a reference to the description and its own state in the engine's
// run storage (see `docs/platform.md`).
class Action {
 public:
  Action();
  ~Action();
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Seconds, or infinity for an action that repeats for ever.
  double duration() const;

  const std::vector<detail::Step>& steps() const { return steps_; }
  const std::function<void()>& function(std::uint32_t i) const { return functions_[i]; }
  const std::vector<AnimationFrame>& frames(std::uint32_t i) const { return animations_[i]; }

 private:
  friend struct detail::Builder;
  std::vector<detail::Step> steps_;
  std::vector<std::function<void()>> functions_;
  std::vector<std::vector<AnimationFrame>> animations_;
};

// An action that lasts a fixed time and maps the elapsed fraction to the node: what an ease
// takes.
class TimedAction : public Action {};

using TimedAct = std::shared_ptr<TimedAction>;

namespace act {

TimedAct delay(float seconds);
Act sequence(std::vector<Act> steps);
template <class... A>
Act sequence(A... steps) {
  return sequence(std::vector<Act>{Act(std::move(steps))...});
}
Act spawn(std::vector<Act> steps);
template <class... A>
Act spawn(A... steps) {
  return spawn(std::vector<Act>{Act(std::move(steps))...});
}
// `times` runs in all.
Act repeat(Act action, unsigned times);
Act repeat_forever(Act action);

Act show();
Act hide();
Act place(Vec2 p);
Act flip_x(bool f);
Act flip_y(bool f);
Act call(std::function<void()> fn);

TimedAct move_to(float seconds, Vec2 target);
TimedAct move_by(float seconds, Vec2 delta);
TimedAct jump_to(float seconds, Vec2 target, float height, int jumps);
TimedAct jump_by(float seconds, Vec2 delta, float height, int jumps);
TimedAct scale_to(float seconds, float s);
TimedAct scale_to(float seconds, float sx, float sy);
TimedAct rotate_to(float seconds, float degrees);
TimedAct rotate_by(float seconds, float degrees);
TimedAct fade_in(float seconds);
TimedAct fade_out(float seconds);
TimedAct fade_to(float seconds, std::uint8_t opacity);
TimedAct tint_to(float seconds, Color3 color);
TimedAct blink(float seconds, int blinks);
// Shows each picture for its delay; the node must be a sprite. With `restore` the picture it
// had at the start comes back at the end.
TimedAct animate(std::vector<AnimationFrame> frames, bool restore = false);

TimedAct ease_back_in(TimedAct inner);
TimedAct ease_back_out(TimedAct inner);
TimedAct ease_back_in_out(TimedAct inner);
TimedAct ease_elastic_out(TimedAct inner, float period = 0.3f);

}  // namespace act

// Easing curves; each maps 0 to 0 and 1 to 1 exactly.
namespace ease {
double back_in(double t);
double back_out(double t);
double back_in_out(double t);
double elastic_out(double t, double period);
}  // namespace ease

}  // namespace platform
