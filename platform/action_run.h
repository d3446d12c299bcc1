// Inside the platform: the steps of an action's program, the state of a run, and the storage the
// engine keeps runs' states in. Nothing of the game includes this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/action.h"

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
struct Slot {
  double elapsed;    // timed steps
  double v[4];       // values taken at the start
  float written[2];  // displace: where it last put the node
  std::uint32_t n;   // sequence: the part running; repeat: runs done; animate: picture shown
  std::uint32_t at;  // sequence: the step index of that part
  bool started;      // sequence: its current part has begun
  bool done;         // a part of a spawn that has finished
  bool stopped;      // the first slot only: the run was stopped or its node went
};

// A run being stepped: its program, its slots and its node.
struct RunView {
  const Action* action;
  Slot* slots;
  Node* node;
  bool stopped() const { return slots[0].stopped; }
};

// Begins a run (every step the first step starts at once takes its start values).
void run_begin(const RunView& run);
// Advances by dt. Returns the time left once the run has finished, or a negative number.
double run_step(const RunView& run, double dt);
// The run is stopped before it finished: a blink gives the node its visibility back.
void run_stop_early(const RunView& run);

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
