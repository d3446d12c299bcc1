#include "platform/engine.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/action.h"
#include "platform/log.h"

#ifndef GAME_ASSET_CATALOGUE
#define GAME_ASSET_CATALOGUE "assets/catalogue.txt"
#endif

namespace platform {

struct Timer {
  const Node* node = nullptr;
  std::string key;
  std::function<void(float)> fn;
  double interval = 0;
  unsigned repeat = 0;
  bool once = true;
  unsigned runs = 0;
  double due = 0;        // while active
  double remaining = 0;  // while its node is not running
  bool active = false;   // in the due set
  bool parked = false;   // an every-frame timer that already ran in this pass
  std::uint64_t seq = 0;
};

void ActionRun::detach() {
  stopped = true;
  if (!node) return;
  auto& v = node->runs_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  node = nullptr;  // the node no longer knows this run and may go before it is swept
}

void ActionRun::stop() {
  if (stopped) return;
  if (node) action->stop_early();
  detach();
}

Engine& Engine::get() {
  // Never destroyed: nodes still alive at exit would call back into a dead engine.
  static Engine* engine = new Engine();
  return *engine;
}

Engine::Engine() = default;

Catalogue& Engine::catalogue() {
  if (!catalogue_) {
    catalogue_ = std::make_unique<Catalogue>();
    const char* env = std::getenv("GAME_ASSET_CATALOGUE");
    const std::string path = env && *env ? env : GAME_ASSET_CATALOGUE;
    std::vector<std::string> errors;
    if (!catalogue_->load_file(path, &errors))
      for (const std::string& e : errors) log_write(LogPriority::error, "assets", e);
  }
  return *catalogue_;
}

void Engine::report_missing(const std::string& kind, const std::string& name) {
  if (!missing_.insert(kind + "\n" + name).second) return;
  records_.add("missing_asset", name, {kind});
  log_write(LogPriority::error, "assets", "missing asset: " + kind + " \"" + name + "\"");
}

void Engine::reset() {
  pending_.reset();
  if (fading_from_) {
    fading_from_->exit();
    fading_from_.reset();
  }
  if (running_) {
    running_->exit();
    running_.reset();
  }
  drain_pool();
  for (auto& r : runs_) {
    if (r->node) r->node->runs_.clear();
  }
  runs_.clear();
  timers_.clear();
  due_.clear();
  every_frame_.clear();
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
  for (auto& hook : reset_hooks_) hook();
}

void Engine::set_design_resolution(Size design) { design_ = design; }

Size Engine::window_size() const { return design_.width > 0 ? design_ : frame_size_; }

float Engine::view_scale_x() const { return design_.width > 0 ? frame_size_.width / design_.width : 1.0f; }

float Engine::view_scale_y() const {
  return design_.height > 0 ? frame_size_.height / design_.height : 1.0f;
}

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
  if (label.empty() && !scene->children().empty()) label = scene->children().front()->name();
  if (label.empty()) label = "scene";
  std::vector<std::string> args{what};
  if (fade >= 0) {
    std::ostringstream s;
    s << fade;
    args.push_back(s.str());
  }
  records_.add("scene", label, std::move(args));
}

void Engine::run_first(Scene* scene) {
  if (!scene || running_) return;
  running_ = scene;
  record_scene("run", scene, -1);
  scene->enter();
}

void Engine::replace(Scene* scene) {
  if (!scene) return;
  pending_ = scene;
  pending_fade_ = -1;
}

void Engine::replace_with_fade(float seconds, Scene* scene) {
  if (!scene) return;
  pending_ = scene;
  pending_fade_ = seconds;
}

void Engine::apply_pending() {
  Ref<Scene> next = pending_;
  pending_.reset();
  if (fading_from_) finish_fade();
  Ref<Scene> old = running_;
  running_ = next;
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
  Ref<Scene> old = fading_from_;
  fading_from_.reset();
  old->exit();
}

bool Engine::input_blocked() const { return ended_ || in_fade(); }

// Loop

void Engine::pause() { paused_ = true; }

void Engine::resume() {
  if (paused_) zero_next_ = true;
  paused_ = false;
}

void Engine::stop_loop() { loop_running_ = false; }

void Engine::start_loop() {
  if (!loop_running_) zero_next_ = true;
  loop_running_ = true;
}

void Engine::end() {
  ended_ = true;
  loop_running_ = false;
}

void Engine::step_frame() {
  if (ended_ || !loop_running_) return;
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
    batch.swap(pool_);
    for (Object* o : batch) o->release();
  }
}

// Actions

ActionRun* Engine::start_run(Node* node, std::unique_ptr<Action> action) {
  auto run = std::make_unique<ActionRun>();
  run->node = node;
  run->action = std::move(action);
  ActionRun* r = run.get();
  node->runs_.push_back(r);
  runs_.push_back(std::move(run));
  r->action->start(node, &r->stopped);
  return r;
}

void Engine::action_pass(double dt) {
  const std::size_t n = runs_.size();
  for (std::size_t i = 0; i < n; ++i) {
    ActionRun* r = runs_[i].get();
    if (r->stopped || !r->node || !r->node->is_running()) continue;
    const double left = r->action->step(dt);
    if (r->stopped || left < 0) continue;
    // Finished: it leaves the node without the stop hook (its last update already ran).
    r->detach();
  }
  std::erase_if(runs_, [](const std::unique_ptr<ActionRun>& r) { return r->stopped; });
}

void Engine::update_pass(double dt) {
  const std::size_t n = updaters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Node* node = updaters_[i];
    if (node && node->is_running()) node->update(dt);
  }
  std::erase(updaters_, nullptr);
  if (fading_from_) {
    fade_elapsed_ += dt;
    if (fade_elapsed_ >= fade_duration_) finish_fade();
  }
}

// Timers

void Engine::schedule(Node* node, const std::string& key, std::function<void(float)> fn, double interval,
                      unsigned repeat, double delay, bool once) {
  const TimerKey k{node, key};
  std::shared_ptr<Timer>& slot = timers_[k];
  if (!slot) {
    slot = std::make_shared<Timer>();
    slot->seq = ++timer_seq_;
  } else if (slot->active) {
    due_.erase({slot->due, slot->seq, slot.get()});
  }
  Timer& t = *slot;
  t.node = node;
  t.key = key;
  t.fn = std::move(fn);
  t.interval = std::max(0.0, interval);
  t.repeat = repeat;
  t.once = once;
  t.runs = 0;
  t.parked = false;
  t.active = false;
  const double first = once ? delay : (delay > 0 ? delay : t.interval);
  if (node->is_running()) {
    t.due = clock_ + std::max(0.0, first);
    t.active = true;
    due_.insert({t.due, t.seq, &t});
  } else {
    t.remaining = std::max(0.0, first);
  }
}

void Engine::unschedule(Node* node, const std::string& key) {
  auto it = timers_.find({node, key});
  if (it == timers_.end()) return;
  Timer& t = *it->second;
  if (t.active) due_.erase({t.due, t.seq, &t});
  t.active = false;
  t.parked = false;
  timers_.erase(it);
}

void Engine::unschedule_all(Node* node) {
  auto it = timers_.lower_bound({node, std::string()});
  while (it != timers_.end() && it->first.first == node) {
    Timer& t = *it->second;
    if (t.active) due_.erase({t.due, t.seq, &t});
    t.active = false;
    t.parked = false;
    it = timers_.erase(it);
  }
}

bool Engine::is_scheduled(const Node* node, const std::string& key) const {
  return timers_.count({node, key}) > 0;
}

void Engine::timer_pass() {
  // A guard against a timer that re-arms itself with no delay for ever within one pass.
  std::size_t budget = 10'000'000;
  while (!due_.empty() && budget-- > 0) {
    const auto [due, seq, raw] = *due_.begin();
    if (due > clock_) break;
    due_.erase(due_.begin());
    auto it = timers_.find({raw->node, raw->key});
    std::shared_ptr<Timer> t = it->second;
    t->active = false;
    ++t->runs;
    const bool last = t->once || (t->repeat != kForever && t->runs >= t->repeat + 1);
    if (last) {
      timers_.erase(it);
    } else if (t->interval <= 0) {
      t->parked = true;
      every_frame_.push_back(t);
    } else {
      t->due = due + t->interval;
      t->active = true;
      due_.insert({t->due, t->seq, t.get()});
    }
    auto fn = t->fn;  // the run may re-arm or drop its own timer
    fn(interval_);
  }
  for (auto& t : every_frame_) {
    if (!t->parked) continue;  // re-armed or dropped during the pass
    t->parked = false;
    auto it = timers_.find({t->node, t->key});
    if (it == timers_.end() || it->second != t) continue;
    if (t->node->is_running()) {
      t->due = clock_;
      t->active = true;
      due_.insert({t->due, t->seq, t.get()});
    } else {
      t->remaining = 0;
    }
  }
  every_frame_.clear();
}

void Engine::node_entered(Node* node) {
  for (auto it = timers_.lower_bound({node, std::string()}); it != timers_.end() && it->first.first == node;
       ++it) {
    Timer& t = *it->second;
    if (t.active || t.parked) continue;
    t.due = clock_ + t.remaining;
    t.active = true;
    due_.insert({t.due, t.seq, &t});
  }
}

void Engine::node_exited(Node* node) {
  for (auto it = timers_.lower_bound({node, std::string()}); it != timers_.end() && it->first.first == node;
       ++it) {
    Timer& t = *it->second;
    if (!t.active) continue;
    due_.erase({t.due, t.seq, &t});
    t.active = false;
    t.remaining = std::max(0.0, t.due - clock_);
  }
}

void Engine::node_destroyed(Node* node) {
  unschedule_all(node);
  for (ActionRun* r : node->runs_) {
    r->stopped = true;
    r->node = nullptr;
  }
  node->runs_.clear();
  if (node->updates_) std::replace(updaters_.begin(), updaters_.end(), node, static_cast<Node*>(nullptr));
}

// Input

namespace {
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
  std::stable_sort(order.begin(), order.end(),
                   [](const Node* a, const Node* b) { return a->global_z() < b->global_z(); });
  std::reverse(order.begin(), order.end());
  return order;
}

// The listeners of one kind, in the order their nodes are dispatched to.
template <class Listener>
std::vector<std::shared_ptr<Listener>> listeners_in_order(
    Scene* scene, const std::vector<std::shared_ptr<Listener>>& (Node::*of)() const) {
  std::vector<std::shared_ptr<Listener>> out;
  for (Node* n : front_to_back(scene))
    for (const auto& l : (n->*of)()) out.push_back(l);
  return out;
}
}  // namespace

std::vector<std::shared_ptr<TouchListener>> Engine::touch_order() const {
  return listeners_in_order(running_.get(), &Node::touch_listeners);
}

void Engine::touch_began(Vec2 view) {
  if (input_blocked()) return;
  const Touch touch{view, view_to_design(view)};
  claimed_.clear();
  for (const auto& l : touch_order()) {
    if (!l->handlers.began || !l->node->is_running()) continue;
    if (!l->handlers.began(touch)) continue;
    claimed_.push_back(l);
    if (l->handlers.swallow) break;
  }
  drain_pool();
}

void Engine::touch_moved(Vec2 view) {
  if (input_blocked()) return;
  const Touch touch{view, view_to_design(view)};
  const auto claimed = claimed_;
  for (const auto& w : claimed) {
    auto l = w.lock();
    if (l && l->handlers.moved && l->node->is_running()) l->handlers.moved(touch);
  }
  drain_pool();
}

void Engine::touch_ended(Vec2 view) {
  const auto claimed = std::exchange(claimed_, {});
  if (input_blocked()) return;
  const Touch touch{view, view_to_design(view)};
  for (const auto& w : claimed) {
    auto l = w.lock();
    if (l && l->handlers.ended && l->node->is_running()) l->handlers.ended(touch);
  }
  drain_pool();
}

void Engine::key_released(int key) {
  if (input_blocked()) return;
  for (const auto& l : listeners_in_order(running_.get(), &Node::key_listeners))
    if (l->released && l->node->is_running()) l->released(key);
  drain_pool();
}

}  // namespace platform
