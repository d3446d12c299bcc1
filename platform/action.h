// Timed actions. An `Act` is a description; running it on a node makes a private copy, so one
// description may be run on several nodes or several times.
#pragma once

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

class Action {
 public:
  virtual ~Action() = default;
  virtual std::unique_ptr<Action> clone() const = 0;
  virtual double duration() const { return 0; }
  // Begins (or begins again) a run on `target`. `*stopped` turns true when the run is stopped.
  virtual void start(Node* target, const bool* stopped);
  // Advances by dt seconds. Returns the time left over once the action has finished, or a
  // negative number while it goes on.
  virtual double step(double dt) = 0;
  // The run was stopped before it finished.
  virtual void stop_early() {}

 protected:
  bool stopped() const { return stopped_ && *stopped_; }
  Node* target_ = nullptr;
  const bool* stopped_ = nullptr;
};

// An action that lasts a fixed time and maps the elapsed fraction t in [0, 1] to the node.
class TimedAction : public Action {
 public:
  explicit TimedAction(double duration) : duration_(duration) {}
  double duration() const override { return duration_; }
  void start(Node* target, const bool* stopped) override;
  double step(double dt) override;
  // Called at the start of each run, after the target is known.
  virtual void begin() {}
  // Sets the node to the state at fraction t; t is exactly 1 at the end.
  virtual void update(double t) = 0;

 private:
  double duration_;
  double elapsed_ = 0;
};

using TimedAct = std::shared_ptr<TimedAction>;

// One animation frame: a picture shown for `delay` seconds.
struct AnimationFrame {
  std::string picture;
  float delay;
};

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
