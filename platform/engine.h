// The engine: one virtual clock, the frame loop, timers, actions, scenes, input and the records.
//
// A frame runs (1) a pending scene replacement, only in a frame that starts unpaused; then, unless
// paused, (2) the action pass, the node updates (and the fade) and the timer pass. Input events
// arrive between frames and are handled at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/catalogue.h"
#include "platform/geometry.h"
#include "platform/node.h"
#include "platform/records.h"
#include "platform/timer_queue.h"

namespace platform {

namespace detail {
struct Slot;
class SlotStore;

// A listener with its node held for the length of an event: a handler may remove any node, its
// own included, and the node goes only when the event is over.
template <class Listener>
struct Held {
  Ref<Node> node;
  std::shared_ptr<Listener> listener;
};
}  // namespace detail

// A running action: its node (none once it has finished or was stopped), its description (the
// engine holds a reference beside it) and its state, one slot per step of the description, in
// the engine's slot store.
struct ActionRun {
  Node* node = nullptr;
  const Action* action = nullptr;
  detail::Slot* slots = nullptr;
  std::uint32_t id = 0;                 // the handle its node keeps
  std::uint32_t current = 0xffffffffu;  // the timed step it is in (see detail::run_step)
};

class Engine {
 public:
  static Engine& get();

  // Releases every scene, node, action and timer and returns to the state of a fresh start.
  void reset();

  // Frame interval and the view.
  void set_frame_interval(float seconds) { interval_ = seconds; }
  float frame_interval() const { return interval_; }
  void set_show_stats(bool on) { show_stats_ = on; }
  bool show_stats() const { return show_stats_; }
  void set_frame_size(Size pixels) { frame_size_ = pixels; }
  Size frame_size() const { return frame_size_; }
  // Exact fit: the window becomes `design` units, stretched to the frame in each direction.
  void set_design_resolution(Size design);
  // The window in design units (the frame size until a design resolution is set).
  Size window_size() const;
  // Pixels per design unit along x and y.
  float view_scale_x() const;
  float view_scale_y() const;
  Vec2 view_to_design(Vec2 view) const;
  Vec2 design_to_view(Vec2 design) const;

  // Scenes.
  void run_first(Scene* scene);
  // Takes effect in the next frame that starts unpaused; a later request replaces this one.
  void replace(Scene* scene);
  void replace_with_fade(float seconds, Scene* scene);
  Scene* running_scene() const { return running_.get(); }
  bool in_fade() const { return static_cast<bool>(fading_from_); }
  bool replacement_pending() const { return static_cast<bool>(pending_); }

  // Life of the loop.
  void pause();
  void resume();
  bool paused() const { return paused_; }
  void stop_loop();
  void start_loop();
  bool loop_running() const { return loop_running_; }
  void end();
  bool ended() const { return ended_; }

  void step_frame();
  double clock() const { return clock_; }
  // The host's time: one interval for every frame run, paused or not (what audio follows).
  double host_clock() const { return host_clock_; }
  std::uint64_t frames() const { return frames_; }

  // Input, in view pixels (y down).
  void touch_began(Vec2 view);
  void touch_moved(Vec2 view);
  void touch_ended(Vec2 view);
  void key_released(int key);

  Recorder& records() { return records_; }
  Catalogue& catalogue();
  // Logs a missing asset once per name.
  void report_missing(const std::string& kind, const std::string& name);

  // Drops the pool's references to autoreleased objects.
  void drain_pool();
  void autorelease(Object* o) { pool_.push_back(o); }

  // Called by nodes.
  void schedule(Node* node, const std::string& key, std::function<void(float)> fn, double interval,
                unsigned repeat, double delay, bool once);
  void unschedule(Node* node, const std::string& key);
  void unschedule_all(Node* node);
  bool is_scheduled(const Node* node, const std::string& key) const;
  void start_run(Node* node, const Act& action);
  // Stops a run where it is (a blink gives the node its visibility back).
  void stop_run(std::uint32_t id);
  // The most timer runs one timer pass makes; what is still due then waits for the next frame.
  // A guard against a timer that re-arms itself with no delay for ever within one pass.
  static constexpr std::size_t kTimerRunLimit = 10'000'000;
  void set_timer_run_limit(std::size_t runs) { timer_run_limit_ = runs; }
  void node_entered(Node* node);
  void node_exited(Node* node);
  void node_destroyed(Node* node);
  void add_updater(Node* node) { updaters_.push_back(node); }
  // A counter for local z-order ties.
  std::uint64_t next_arrival() { return ++arrival_; }

  // Services register here to return to their fresh state when the engine is reset.
  using Hook = std::function<void()>;
  void add_reset_hook(Hook hook) { reset_hooks_.push_back(std::move(hook)); }

 private:
  Engine();
  struct Timer;
  void apply_pending();
  void action_pass(double dt);
  void update_pass(double dt);
  void timer_pass();
  void finish_fade();
  // Runs.
  void detach_run(std::uint32_t id);
  void sweep_runs();
  // Timers.
  std::uint32_t new_timer();
  void drop_timer(std::uint32_t t);
  void arm(std::uint32_t t, double due, double delay);
  void set_running(Scene* scene);
  void record_scene(const char* what, Scene* scene, double fade);
  std::vector<detail::Held<TouchListener>> touch_order() const;
  std::vector<detail::Held<TouchListener>> claimers() const;
  bool input_blocked() const;

  float interval_ = 1.0f / 60;
  bool show_stats_ = true;
  Size frame_size_{768, 1024};
  Size design_{0, 0};

  Ref<Scene> running_;
  Ref<Scene> pending_;
  float pending_fade_ = -1;
  Ref<Scene> fading_from_;
  double fade_duration_ = 0, fade_elapsed_ = 0;

  bool paused_ = false;
  bool loop_running_ = true;
  bool ended_ = false;
  bool zero_next_ = false;
  double clock_ = 0;
  double host_clock_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t arrival_ = 0;

  // Timers live in slots that keep their place; a timer knows its neighbours among its node's
  // timers, and the armed ones wait in `armed_` by slot. The key index is only for arming and
  // unscheduling.
  struct TimerKey {
    const Node* node;
    std::string key;
  };
  struct TimerKeyView {
    const Node* node;
    std::string_view key;
  };
  struct TimerKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TimerKeyView& k) const;
    std::size_t operator()(const TimerKey& k) const { return (*this)(TimerKeyView{k.node, k.key}); }
  };
  struct TimerKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.node == b.node && std::string_view(a.key) == std::string_view(b.key);
    }
  };
  struct Parked {
    std::uint32_t timer;
    std::uint32_t generation;
  };
  std::vector<Timer> timers_;
  std::vector<std::uint32_t> free_timers_;
  std::unordered_map<TimerKey, std::uint32_t, TimerKeyHash, TimerKeyEqual> timer_index_;
  detail::TimerQueue armed_;         // the armed timers, earliest first
  std::vector<Parked> every_frame_;  // interval-0 timers that ran this pass; due again next pass
  std::uint64_t timer_seq_ = 0;
  std::size_t timer_run_limit_ = kTimerRunLimit;

  // Runs in the order they were started; `run_at_` finds a run by its id.
  std::vector<ActionRun> runs_;
  std::vector<Act> run_actions_;  // beside runs_: what keeps each run's description alive
  std::vector<std::uint32_t> run_at_;
  std::vector<std::uint32_t> free_run_ids_;
  std::unique_ptr<detail::SlotStore> slots_;
  bool runs_finished_ = false;  // a run finished or was stopped since the last sweep
  std::vector<Act> swept_;      // descriptions let go of once a sweep is complete

  std::vector<Node*> updaters_;

  std::vector<std::weak_ptr<TouchListener>> claimed_;
  std::vector<Object*> pool_;

  Recorder records_;
  std::unique_ptr<Catalogue> catalogue_;
  std::set<std::string> missing_;
  std::vector<Hook> reset_hooks_;
};

}  // namespace platform
