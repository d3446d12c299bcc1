// Inside the platform: the steps of an action's program, the state of a run, and the storage the
// engine keeps runs' states in. Nothing of the game includes this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <algorithm>
#include <cmath>

#include "platform/action.h"
#include "platform/node.h"

namespace platform {
namespace detail {

enum class StepKind : std::uint8_t {
  // instant steps
  show, hide, place, flip_x, flip_y, call,
  // timed steps
  delay, displace, scale_to, rotate_to, rotate_by, fade_to, tint_to, blink, animate, eased,
  // composites, followed by their parts
  sequence, spawn, repeat, repeat_forever,
};

enum class Curve : std::uint8_t { back_in, back_out, back_in_out, elastic_out };

struct Step {
  StepKind kind;
  Curve curve = Curve::back_in;  // eased
  bool flag = false;             // displace: to a target; flip: the flip; animate: restore
  std::uint32_t size = 1;        // steps in this one's subtree, itself included
  std::uint32_t count = 0;       // parts (sequence, spawn), runs (repeat), jumps, blinks, index
  double duration = 0;
  float p[3] = {0, 0, 0};        // target, scale, angle, height, opacity, colour, ease period
};

// The state of one step within a run. A run's slots are contiguous, one per step, in the order
// of the steps.
struct alignas(64) Slot {
  double elapsed;    // timed steps
  double v[4];       // values taken at the start
  float written[2];  // displace: where it last put the node
  std::uint32_t n;   // sequence: the part running; repeat: runs done; animate: picture shown;
                     // repeat forever: 1 while its part waits for the next pass to begin
  std::uint32_t at;  // sequence: the step index of that part
  bool started;      // sequence: its current part has begun
  bool done;         // a part of a spawn that has finished
  bool stopped;      // the first slot only: the run was stopped or its node went
};

// A run being stepped: its program, its slots and its node.
struct RunView {
  const Action* action;
  const Step* steps;
  Slot* slots;
  Node* node;
  bool stopped() const { return slots[0].stopped; }
};

inline constexpr std::uint32_t kNoStep = 0xffffffffu;

// Begins a run: every step it starts with (the first of a sequence, each of a spawn, the first
// run of a repeat, down through the composites) takes its start values now.
void run_begin(const RunView& run);
// Advances by dt. Returns the time left once the run has finished, or a negative number.
// `current` is the timed step the run is in while nothing around it needs a step of its own
// (sequences, repeats and eases down to it, no spawn), or kNoStep: the walk keeps it and skips
// straight to that step for as long as the step does not end.
double run_step(const RunView& run, double dt, std::uint32_t& current);
// The run is stopped before it finished: a blink gives the node its visibility back.
void run_stop_early(const RunView& run);

// The end value exactly at the end; eased fractions may overshoot on the way.
inline double lerp(double a, double b, double t) { return t == 1 ? b : a + (b - a) * t; }

inline std::uint8_t channel(double from, double to, double t) {
  return static_cast<std::uint8_t>(std::clamp(lerp(from, to, t), 0.0, 255.0));
}

// The timed steps not updated inline below.
void update_rare(const Action& action, const Step* steps, Slot* s, Node* node, std::uint32_t i, double t);

// Sets the node to the state at fraction t of timed step i; t is exactly 1 at the end.
[[gnu::always_inline]] inline void update_timed(const Action& action, const Step* steps, Slot* s, Node* node, std::uint32_t i,
                         double t) {
  const Step& st = steps[i];
  Slot& sl = s[i];
  switch (st.kind) {
    case StepKind::delay:
      return;
    case StepKind::displace: {
      // Adds the change since the previous update to wherever the node is now, so moves and
      // jumps combine with one another and with direct placement.
      const Vec2 now = node->position();
      if (!(now == Vec2{sl.written[0], sl.written[1]})) {
        sl.v[0] += static_cast<double>(now.x) - sl.written[0];
        sl.v[1] += static_cast<double>(now.y) - sl.written[1];
      }
      double lift = 0;
      const double height = st.p[2];
      if (st.count > 0 && height != 0 && t < 1) {
        const double f = std::fmod(t * st.count, 1.0);
        lift = height * 4 * f * (1 - f);
      }
      sl.written[0] = static_cast<float>(sl.v[0] + sl.v[2] * t);
      sl.written[1] = static_cast<float>(sl.v[1] + sl.v[3] * t + lift);
      node->set_position(sl.written[0], sl.written[1]);
      return;
    }
    case StepKind::scale_to:
      node->set_scale(static_cast<float>(lerp(sl.v[0], st.p[0], t)), static_cast<float>(lerp(sl.v[1], st.p[1], t)));
      return;
    case StepKind::rotate_to:
      node->set_rotation(t == 1 ? st.p[0] : static_cast<float>(sl.v[0] + sl.v[1] * t));
      return;
    case StepKind::rotate_by:
      node->set_rotation(static_cast<float>(sl.v[0] + static_cast<double>(st.p[0]) * t));
      return;
    case StepKind::fade_to:
      node->set_opacity(channel(sl.v[0], st.p[0], t));
      return;
    default:
      update_rare(action, steps, s, node, i, t);
      return;
  }
}

// A step of the whole run while it is in timed step `current`: the composites around it would
// only pass the time down, so unless that step ends now, it alone is stepped. False when the
// whole run must be walked.
[[gnu::always_inline]] inline bool step_within(const RunView& run, std::uint32_t current, double dt) {
  if (current == kNoStep) return false;
  const Step& st = run.steps[current];
  Slot& sl = run.slots[current];
  const double elapsed = sl.elapsed + dt;
  if (!(st.duration > 0 && elapsed < st.duration)) return false;
  sl.elapsed = elapsed;
  update_timed(*run.action, run.steps, run.slots, run.node, current, elapsed / st.duration);
  return true;
}

// Slots in large blocks that never move, so a run's slots stay where they are while steps start
// other runs. Freed ranges are kept by size and reused first.
class SlotStore {
 public:
  Slot* take(std::uint32_t count);
  void give_back(Slot* slots, std::uint32_t count);
  // Forgets every range; the blocks stay for reuse.
  void clear();

 private:
  static constexpr std::uint32_t kBlock = 4096;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::vector<std::unique_ptr<Slot[]>> large_;  // ranges longer than a block
  std::size_t block_ = 0;                       // the block being filled
  std::uint32_t used_ = 0;                      // slots used in it
  std::vector<std::vector<Slot*>> free_;        // by size
};

}  // namespace detail
}  // namespace platform
