/*
 * Drives the game from step_frame(): the host clock moves, a waiting scene change is applied, then
 * actions, node updates and timers run, and deferred releases come last. While paused, only the
 * host clock, the frame count and the releases go on. Runs and timers sit in arrays that callbacks
 * may grow, so they are named by id or index and looked up again after a call out. Nodes hold the
 * heads of these links, and node_entered(), node_exited() and node_destroyed() keep both sides in
 * step. Touches and keys arrive between frames and go to listeners front to back.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/action.h"
#include "platform/action_run.h"
#include "platform/log.h"


namespace platform {

namespace {
// Marks the end of a node's timer list and a missing neighbour in it.
constexpr std::uint32_t kNone = 0xffffffffu;
}  // namespace

// What every run reads and writes comes first, in one cache line.
struct alignas(64) Engine::Timer {
  std::function<void(float)> fn;
  double interval = 0;
  double due = 0;         // while armed
  unsigned repeat = 0;    // 0 for a one-shot
  unsigned runs = 0;
  std::uint32_t arms = 0;  // armings and drops so far: a run knows whether its timer stayed
  std::uint32_t queue = detail::TimerQueue::kNone;  // the armed-queue it was last armed in
  Node* node = nullptr;  // none while the slot is free
  std::string key;
  double remaining = 0;  // while its node is not running; below 0 when it left overdue
  std::uint64_t seq = 0;
  std::uint32_t prev = kNone, next = kNone;  // among its node's timers
  std::uint32_t generation = 0;  // uses of the slot
  bool parked = false;   // an every-frame timer that already ran in this pass
};

// Works on a view, so a lookup by node and key needs no copy of the string.
std::size_t Engine::TimerKeyHash::operator()(const TimerKeyView& k) const {
  return std::hash<const void*>()(k.node) * 31 + std::hash<std::string_view>()(k.key);
}

Engine& Engine::get() {
  // Never destroyed: nodes still alive at exit would call back into a dead engine.
  static Engine* engine = new Engine();
  return *engine;
}

Engine::Engine() : slots_(std::make_unique<detail::SlotStore>()) {}

Catalogue& Engine::catalogue() {
  // Loaded on first use and kept through reset(). A failed load is logged and not tried again; the
  // lines that were good still serve.
  if (!catalogue_) {
    catalogue_ = std::make_unique<Catalogue>();
    std::vector<std::string> errors;
    if (!catalogue_->load_file(Catalogue::default_path(), &errors))
      for (const std::string& e : errors) log_write(LogPriority::error, "assets", e);
  }
  return *catalogue_;
}

void Engine::report_missing(const std::string& kind, const std::string& name) {
  // Each kind and name is reported once until reset() clears the set.
  if (!missing_.insert(kind + "\n" + name).second) return;
  records_.add("missing_asset", name, {kind});
  log_write(LogPriority::error, "assets", "missing asset: " + kind + " \"" + name + "\"");
}

void Engine::reset() {
  // The pending scene was never entered, so it is dropped without an exit.
  pending_.reset();
  if (fading_from_) {
    fading_from_->exit();
    fading_from_.reset();
  }
  if (running_) {
    running_->exit();
    running_.reset();
  }
  // The scenes leave and the deferred releases run while the run and timer tables are still whole,
  // because nodes that go away look themselves up in them.
  drain_pool();
  for (auto& r : runs_) {
    // A node held from elsewhere outlives the tables; an id left in it would index an emptied
    // run_at_ when the node is destroyed.
    if (r.node) r.node->run_ids_.clear();
  }
  runs_.clear();
  run_actions_.clear();
  run_at_.clear();
  free_run_ids_.clear();
  slots_->clear();
  runs_finished_ = false;
  for (Timer& t : timers_) {
    if (t.node) t.node->first_timer_ = kNone;  // a node kept alive outside the scenes
  }
  timers_.clear();
  free_timers_.clear();
  timer_index_.clear();
  armed_.clear();
  every_frame_.clear();
  timer_run_limit_ = kTimerRunLimit;
  updaters_.clear();
  claimed_.clear();
  interval_ = 1.0f / 60;
  show_stats_ = true;
  frame_size_ = {768, 1024};
  design_ = {0, 0};
  paused_ = false;
  loop_running_ = true;
  ended_ = false;
  zero_next_ = false;
  clock_ = 0;
  host_clock_ = 0;
  frames_ = 0;
  records_.clear();
  missing_.clear();
  Layer::fail_next_inits(0);
  // Hooks come last, so a service that resets itself finds the engine already in its fresh state.
  for (auto& hook : reset_hooks_) hook();
}

void Engine::set_design_resolution(Size design) { design_ = design; }

// A design width of 0 means that none was set, and the frame size is used unscaled.
Size Engine::window_size() const { return design_.width > 0 ? design_ : frame_size_; }

float Engine::view_scale_x() const { return design_.width > 0 ? frame_size_.width / design_.width : 1.0f; }

float Engine::view_scale_y() const {
  return design_.height > 0 ? frame_size_.height / design_.height : 1.0f;
}

// View y grows downwards from the top, design y upwards from the bottom. With a frame of 768 x
// 1024 and a design of 384 x 512 both scales are 2, so view (100, 200) becomes (50, 512 - 100) =
// (50, 412), and design_to_view() leads back.
Vec2 Engine::view_to_design(Vec2 v) const {
  const Size w = window_size();
  return {v.x / view_scale_x(), w.height - v.y / view_scale_y()};
}

Vec2 Engine::design_to_view(Vec2 d) const {
  const Size w = window_size();
  return {d.x * view_scale_x(), (w.height - d.y) * view_scale_y()};
}

// Scenes

void Engine::record_scene(const char* what, Scene* scene, double fade) {
  std::string label = scene->name();
  // A nameless scene is recorded under its first child's name, which tells scenes apart that are
  // plain wrappers.
  if (label.empty() && !scene->children().empty()) label = scene->children().front()->name();
  if (label.empty()) label = "scene";
  std::vector<std::string> args{what};
  // Callers pass -1 when there is no fade, which leaves the argument out of the record.
  if (fade >= 0) {
    std::ostringstream s;
    s << fade;
    args.push_back(s.str());
  }
  records_.add("scene", label, std::move(args));
}

void Engine::run_first(Scene* scene) {
  if (!scene || running_) return;
  // Set before enter(), so code that runs on entering already finds this scene as the running one.
  running_ = scene;
  record_scene("run", scene, -1);
  scene->enter();
}

void Engine::replace(Scene* scene) {
  if (!scene) {
    log_write(LogPriority::error, "scenes", "replace: no scene was given; the running scene stays.");
    return;
  }
  // Only noted here and applied at the start of the next unpaused frame, so the running scene is
  // not taken down under the callback that asks. A second request before then takes the place of
  // the first.
  pending_ = scene;
  pending_fade_ = -1;
}

void Engine::replace_with_fade(float seconds, Scene* scene) {
  if (!scene) {
    log_write(LogPriority::error, "scenes", "replace_with_fade: no scene was given; the running scene stays.");
    return;
  }
  pending_ = scene;
  pending_fade_ = seconds;
}

void Engine::apply_pending() {
  Ref<Scene> next = pending_;
  // Emptied before enter() runs, so a replacement asked for while entering is kept for the next
  // frame.
  pending_.reset();
  // One outgoing scene is tracked at a time, so an unfinished fade is ended at once.
  if (fading_from_) finish_fade();
  Ref<Scene> old = running_;
  running_ = next;
  // In a fade the new scene enters while the old one is still running, and the old one exits in
  // finish_fade(). Without a fade, or with a length of 0 or less, the old scene exits before the
  // new one enters.
  if (pending_fade_ > 0 && old) {
    fading_from_ = old;
    fade_duration_ = pending_fade_;
    fade_elapsed_ = 0;
    record_scene("fade", next.get(), pending_fade_);
    next->enter();
  } else {
    record_scene("replace", next.get(), -1);
    if (old) old->exit();
    next->enter();
  }
}

void Engine::finish_fade() {
  // The local reference holds the scene until exit() has returned, although the member is already
  // empty.
  Ref<Scene> old = fading_from_;
  fading_from_.reset();
  old->exit();
}

bool Engine::input_blocked() const { return ended_ || in_fade(); }

// Loop

void Engine::pause() { paused_ = true; }

void Engine::resume() {
  // The first frame after a pause passes no game time: actions, updates and timers run with the
  // clock standing still. Calling this when not paused changes nothing.
  if (paused_) zero_next_ = true;
  paused_ = false;
}

void Engine::stop_loop() { loop_running_ = false; }

void Engine::start_loop() {
  if (!loop_running_) zero_next_ = true;
  loop_running_ = true;
}

void Engine::end() {
  // start_loop() cannot undo this, since step_frame() tests ended_ as well; reset() does.
  ended_ = true;
  loop_running_ = false;
}

void Engine::step_frame() {
  if (ended_ || !loop_running_) return;
  // Moves ahead of the pause test, because audio follows this clock while clock_ stands still.
  host_clock_ += interval_;
  if (!paused_ && pending_) apply_pending();
  if (!paused_) {
    const double dt = zero_next_ ? 0.0 : static_cast<double>(interval_);
    zero_next_ = false;
    clock_ += dt;
    action_pass(dt);
    update_pass(dt);
    timer_pass();
  }
  ++frames_;
  drain_pool();
}

void Engine::drain_pool() {
  while (!pool_.empty()) {
    std::vector<Object*> batch;
    // A release may destroy an object that puts more into the pool. Swapping keeps the batch from
    // growing under the loop, and the outer loop takes the newcomers.
    batch.swap(pool_);
    for (Object* o : batch) o->release();
  }
}

// Actions

void Engine::start_run(Node* node, const Act& action) {
  const auto count = static_cast<std::uint32_t>(action->steps().size());
  detail::Slot* slots = slots_->take(count);
  // Slots may have served an earlier run, so they are set to their starting values.
  std::fill(slots, slots + count, detail::Slot{});
  std::uint32_t id;
  if (free_run_ids_.empty()) {
    id = static_cast<std::uint32_t>(run_at_.size());
    run_at_.push_back(0);
  } else {
    id = free_run_ids_.back();
    free_run_ids_.pop_back();
  }
  // Nodes keep ids, not positions: run_at_ turns an id into the present index, and sweep_runs()
  // updates it when runs move.
  run_at_[id] = static_cast<std::uint32_t>(runs_.size());
  runs_.push_back(ActionRun{node, action.get(), slots, id});
  run_actions_.push_back(action);
  node->run_ids_.push_back(id);
  // Called last, when the node and the tables already know the run.
  detail::run_begin({action.get(), action->steps().data(), slots, node});
}

// Lets go of the run but leaves its entry in runs_ without a node, so indices hold during a pass;
// sweep_runs() removes it later. Detaching twice does nothing.
void Engine::detach_run(std::uint32_t id) {
  ActionRun& r = runs_[run_at_[id]];
  if (!r.node) return;
  r.slots[0].stopped = true;
  std::erase(r.node->run_ids_, id);
  r.node = nullptr;  // the node no longer knows this run and may go before it is swept
  runs_finished_ = true;
}

void Engine::stop_run(std::uint32_t id) {
  const ActionRun& r = runs_[run_at_[id]];
  if (!r.node) return;
  // The node is still attached here, as the early stop needs it. detach_run() then looks the run
  // up afresh by id, since the call may have changed the tables.
  detail::run_stop_early({r.action, r.action->steps().data(), r.slots, r.node});
  detach_run(id);
}

void Engine::action_pass(double dt) {
  // Runs started by a step during the pass are appended and wait for the next pass; the slots
  // of a run stay where they are, so a step may start, stop or drop any run.
  const std::size_t n = runs_.size();
  for (std::size_t i = 0; i < n; ++i) {
    ActionRun& r = runs_[i];
    // A run whose node is not running keeps its place and goes on when the node is back.
    if (!r.node || !r.node->is_running()) continue;
    // Holds copies of the pointers, so it stays usable when runs_ grows and r no longer refers to
    // anything.
    const detail::RunView run{r.action, r.action->steps().data(), r.slots, r.node};
    if (detail::step_within(run, r.current, dt)) continue;
    std::uint32_t current = r.current;
    const double left = detail::run_step(run, dt, current);
    runs_[i].current = current;  // a step may have started runs and moved this one
    // A negative remainder means that the run is not over yet; 0 or more is the time left unused
    // at its end.
    if (run.stopped() || left < 0) continue;
    // Finished: it leaves the node without the stop hook (its last update already ran).
    detach_run(runs_[i].id);
  }
  if (runs_finished_) sweep_runs();
}

void Engine::sweep_runs() {
  // Cleared first, so a node destroyed while swept_ is emptied below can set it again for the next
  // sweep.
  runs_finished_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    ActionRun& r = runs_[i];
    if (!r.node) {
      slots_->give_back(r.slots, static_cast<std::uint32_t>(r.action->steps().size()));
      free_run_ids_.push_back(r.id);
      // Destroying the action here could destroy a node, and node_destroyed() would then read
      // tables that are half moved. It is parked until the sweep is done.
      swept_.push_back(std::move(run_actions_[i]));
      continue;
    }
    // Closes gaps in place and keeps the order: with A, a finished B and C, C moves from index 2
    // to 1 and run_at_ follows.
    if (kept != i) {
      runs_[kept] = r;
      run_actions_[kept] = std::move(run_actions_[i]);
    }
    run_at_[runs_[kept].id] = static_cast<std::uint32_t>(kept);
    ++kept;
  }
  runs_.resize(kept);
  run_actions_.resize(kept);
  swept_.clear();  // a description's functions may hold what lets go of nodes
}

void Engine::update_pass(double dt) {
  // Nodes added during the pass wait for the next one. Destroyed nodes become null instead of
  // being erased, so indices stay right until the erase after the loop.
  const std::size_t n = updaters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Node* node = updaters_[i];
    if (node && node->is_running()) node->update(dt);
  }
  std::erase(updaters_, nullptr);
  if (fading_from_) {
    // Counts game time, so a pause holds the fade as well.
    fade_elapsed_ += dt;
    if (fade_elapsed_ >= fade_duration_) finish_fade();
  }
}

// Timers

void Engine::arm(std::uint32_t t, double due, double delay) {
  Timer& timer = timers_[t];
  timer.due = due;
  armed_.arm(t, due, timer.seq, delay, timer.queue);
}

std::uint32_t Engine::new_timer() {
  if (!free_timers_.empty()) {
    const std::uint32_t t = free_timers_.back();
    free_timers_.pop_back();
    return t;
  }
  // May move the slots, so a Timer reference taken before this call must not be used after it.
  timers_.emplace_back();
  return static_cast<std::uint32_t>(timers_.size() - 1);
}

void Engine::drop_timer(std::uint32_t t) {
  armed_.disarm(t);
  Timer& timer = timers_[t];
  // Must come before node and key are cleared, as they are what finds the entry.
  if (auto it = timer_index_.find(TimerKeyView{timer.node, timer.key}); it != timer_index_.end())
    timer_index_.erase(it);
  if (timer.prev != kNone) {
    timers_[timer.prev].next = timer.next;
  } else {
    timer.node->first_timer_ = timer.next;
  }
  if (timer.next != kNone) timers_[timer.next].prev = timer.prev;
  // The function may hold what lets go of nodes, which drops more timers: it goes last.
  const auto fn = std::move(timer.fn);
  timer.fn = nullptr;
  timer.node = nullptr;
  timer.key.clear();
  timer.parked = false;
  timer.prev = timer.next = kNone;
  // Tells timer_pass() that an every_frame_ entry for this slot is stale, even if the slot is in
  // use again by then.
  ++timer.generation;
  ++timer.arms;
  free_timers_.push_back(t);
}

void Engine::schedule(Node* node, const std::string& key, std::function<void(float)> fn, double interval,
                      unsigned repeat, double delay, bool once) {
  std::uint32_t t;
  // Scheduling a key again reuses its slot, keeping seq and its place in the node's list, but
  // starts the count and the wait afresh.
  if (auto it = timer_index_.find(TimerKeyView{node, key}); it != timer_index_.end()) {
    t = it->second;
    armed_.disarm(t);
  } else {
    t = new_timer();
    timer_index_.emplace(TimerKey{node, key}, t);
    Timer& made = timers_[t];
    made.node = node;
    made.key = key;
    made.seq = ++timer_seq_;
    made.next = node->first_timer_;
    if (made.next != kNone) timers_[made.next].prev = t;
    node->first_timer_ = t;
  }
  Timer& timer = timers_[t];
  timer.fn = std::move(fn);
  // When a timer reschedules itself from its own function, this change stops timer_pass() from
  // putting the old function back.
  ++timer.arms;
  timer.interval = std::max(0.0, interval);
  // Counts the runs after the first: 2 gives three runs in all.
  timer.repeat = once ? 0 : repeat;
  timer.runs = 0;
  timer.parked = false;
  // A one-shot waits for delay; a repeating timer waits for delay if it is above 0, else for one
  // interval. Interval 0.5 runs first after 0.5 with no delay, and after 2 and then 2.5 with a
  // delay of 2.
  const double first = std::max(0.0, once ? delay : (delay > 0 ? delay : timer.interval));
  if (node->is_running()) {
    arm(t, clock_ + first, first);
  } else {
    timer.remaining = first;
  }
}

void Engine::unschedule(Node* node, const std::string& key) {
  auto it = timer_index_.find(TimerKeyView{node, key});
  if (it != timer_index_.end()) drop_timer(it->second);
}

// Takes the head afresh each time, because a dropped function may itself cause further timers of
// the node to be dropped.
void Engine::unschedule_all(Node* node) {
  while (node->first_timer_ != kNone) drop_timer(node->first_timer_);
}

bool Engine::is_scheduled(const Node* node, const std::string& key) const {
  return timer_index_.find(TimerKeyView{node, key}) != timer_index_.end();
}

void Engine::timer_pass() {
  std::size_t runs = 0;
  for (const detail::TimerQueue::Entry* e; (e = armed_.earliest()) && e->due <= clock_;) {
    // Guards against timers that keep falling due within one frame. A limit of 3 allows three runs
    // and stops before the fourth, which stays armed.
    if (runs++ == timer_run_limit_) {
      log_write(LogPriority::error, "timers",
                "timer pass: stopped after " + std::to_string(timer_run_limit_) +
                    " runs in one frame; the timers still due wait for the next frame.");
      break;
    }
    // Copied out first, as the entry is gone after pop_earliest().
    const std::uint32_t t = e->timer;
    const double top_due = e->due;
    const std::uint64_t seq = e->seq;
    armed_.pop_earliest();
    Timer& timer = timers_[t];
    ++timer.runs;
    const bool last = timer.repeat != kForever && timer.runs >= timer.repeat + 1;
    // The function is moved out for its run, which may re-arm or drop its own timer.
    auto fn = std::move(timer.fn);
    timer.fn = nullptr;
    const std::uint32_t arms = timer.arms;
    if (last) {
      // Dropped before its function runs, so the function may schedule the same key again as a new
      // timer.
      drop_timer(t);
    } else if (timer.interval <= 0) {
      // With no interval it would be due again at once and the loop would not end, so it is set
      // aside and armed after the pass.
      timer.parked = true;
      every_frame_.push_back({t, timer.generation});
    } else {
      // Due again one interval after this run was due.
      timer.due = top_due + timer.interval;
      // Counting from the due time avoids drift: an interval of 0.5 due at 1.0 but run at 1.01 is
      // next due at 1.5. A timer that is several intervals behind catches up within this pass.
      armed_.arm(t, timer.due, seq, timer.interval, timer.queue);
    }
    // The argument is the frame interval, whatever the timer's own interval is.
    fn(interval_);
    // The slot was freed above and may already belong to another timer.
    if (last) continue;
    Timer& after = timers_[t];  // the run may have armed timers and moved the slots
    // An equal count shows that the timer was neither dropped nor scheduled again, so its function
    // goes back for the next run.
    if (after.arms == arms) after.fn = std::move(fn);
  }
  for (const Parked& p : every_frame_) {
    Timer& timer = timers_[p.timer];
    if (timer.generation != p.generation || !timer.parked) continue;  // dropped or re-armed
    timer.parked = false;
    // The node may have left while the timer was parked. node_exited() passes over parked timers,
    // so the choice between arming and waiting is made here.
    if (timer.node->is_running()) {
      arm(p.timer, clock_, 0);
    } else {
      timer.remaining = 0;
    }
  }
  every_frame_.clear();
}

void Engine::node_entered(Node* node) {
  for (std::uint32_t t = node->first_timer_; t != kNone; t = timers_[t].next) {
    const Timer& timer = timers_[t];
    // Timers scheduled while the node was already running are armed by now, and parked ones are
    // left to the end of timer_pass().
    if (armed_.armed(t) || timer.parked) continue;
    arm(t, clock_ + timer.remaining, timer.remaining);
  }
}

// Time away does not count: a timer due at 5.0 whose node leaves at 4.2 keeps 0.8, and if the node
// returns at 10 it is due at 10.8.
void Engine::node_exited(Node* node) {
  for (std::uint32_t t = node->first_timer_; t != kNone; t = timers_[t].next) {
    Timer& timer = timers_[t];
    if (!armed_.armed(t)) continue;
    armed_.disarm(t);
    // Negative for a timer already due: a node that leaves in the middle of a pass, before the
    // runs it was owed in the pass were made, makes them when it is back.
    timer.remaining = timer.due - clock_;
  }
}

void Engine::node_destroyed(Node* node) {
  unschedule_all(node);
  for (std::uint32_t id : node->run_ids_) {
    // Done by hand because detach_run() would erase from the very list this loop walks. The stop
    // hook is not called for a node that is going away.
    ActionRun& r = runs_[run_at_[id]];
    r.slots[0].stopped = true;
    r.node = nullptr;
  }
  if (!node->run_ids_.empty()) runs_finished_ = true;
  node->run_ids_.clear();
  // Set to null, not erased, as update_pass() may be walking the list by index.
  if (node->updates_) std::replace(updaters_.begin(), updaters_.end(), node, static_cast<Node*>(nullptr));
}

// Input

namespace {
// Gives drawing order: children with z below 0, the node, then the rest. Children at -1, 0 and 2
// come out as -1, node, 0, 2. The children must be ordered with negative z first, since the first
// loop stops at the first other one.
void visit(Node* node, std::vector<Node*>& order) {
  const auto& kids = node->children();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->z() < 0; ++i) visit(kids[i].get(), order);
  order.push_back(node);
  for (; i < kids.size(); ++i) visit(kids[i].get(), order);
}

// Nodes front to back: higher global z first, then the reverse of drawing order.
std::vector<Node*> front_to_back(Scene* scene) {
  std::vector<Node*> order;
  if (!scene) return order;
  visit(scene, order);
  // Stability keeps drawing order among equal global z, so after the reversal the node drawn last
  // comes first.
  std::stable_sort(order.begin(), order.end(),
                   [](const Node* a, const Node* b) { return a->global_z() < b->global_z(); });
  std::reverse(order.begin(), order.end());
  return order;
}

// The listeners of one kind, in the order their nodes are dispatched to.
template <class Listener>
std::vector<detail::Held<Listener>> listeners_in_order(
    Scene* scene, const std::vector<std::shared_ptr<Listener>>& (Node::*of)() const) {
  std::vector<detail::Held<Listener>> out;
  // The list is complete before any handler runs, so a handler that changes the tree does not
  // disturb the walk.
  for (Node* n : front_to_back(scene))
    for (const auto& l : (n->*of)()) out.push_back({n, l});
  return out;
}
}  // namespace

std::vector<detail::Held<TouchListener>> Engine::touch_order() const {
  return listeners_in_order(running_.get(), &Node::touch_listeners);
}

std::vector<detail::Held<TouchListener>> Engine::claimers() const {
  std::vector<detail::Held<TouchListener>> out;
  // Claims are weak, so a listener removed since the touch began is passed over.
  for (const auto& w : claimed_)
    if (auto l = w.lock()) out.push_back({l->node, std::move(l)});
  return out;
}

void Engine::touch_began(Vec2 view) {
  if (input_blocked()) return;
  const Touch touch{view, view_to_design(view)};
  claimed_.clear();
  const auto order = touch_order();
  for (const auto& [node, l] : order) {
    // Tested for each listener in turn, as an earlier handler may have taken this node out of the
    // scene.
    if (!l->handlers.began || !node->is_running()) continue;
    if (!l->handlers.began(touch)) continue;
    claimed_.push_back(l);
    // Swallowing takes effect only for a listener that claimed the touch; one that declined lets
    // it pass on.
    if (l->handlers.swallow) break;
  }
  // Input comes outside step_frame(), so what the handlers left for release is let go here.
  drain_pool();
}

void Engine::touch_moved(Vec2 view) {
  if (input_blocked()) return;
  const Touch touch{view, view_to_design(view)};
  for (const auto& [node, l] : claimers())
    if (l->handlers.moved && node->is_running()) l->handlers.moved(touch);
  drain_pool();
}

void Engine::touch_ended(Vec2 view) {
  const auto claimed = claimers();
  // Claims are forgotten even when input is blocked, so a touch that ends during a fade leaves
  // none behind.
  claimed_.clear();
  if (input_blocked()) return;
  const Touch touch{view, view_to_design(view)};
  for (const auto& [node, l] : claimed)
    if (l->handlers.ended && node->is_running()) l->handlers.ended(touch);
  drain_pool();
}

void Engine::key_released(int key) {
  if (input_blocked()) return;
  // Keys have no claiming: every listener with a handler on a running node is told.
  for (const auto& [node, l] : listeners_in_order(running_.get(), &Node::key_listeners))
    if (l->released && node->is_running()) l->released(key);
  drain_pool();
}

}  // namespace platform
