/*
 * Keeps a tree of nodes, works out their coordinates and passes their actions, timers and updates
 * to the engine. A parent owns its children through Ref, while a child's parent_ is a plain
 * pointer that add_child sets and that remove_child or the parent's destructor clears. Entering
 * and leaving run down the tree, parent before children, and a child added to a running node
 * enters at once. Sprites, layers, scenes and buttons build on this by setting size, anchor and
 * touch handlers.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/action.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {
long g_live_nodes = 0;

template <class T>
T* pooled(T* node) {
  node->autorelease();
  return node;
}
}  // namespace

Object* Object::autorelease() {
  Engine::get().autorelease(this);
  return this;
}

Node::Node() { ++g_live_nodes; }

Node::~Node() {
  // A child held by another Ref can outlive this node, so its plain pointer back must not dangle.
  for (auto& child : children_) child->parent_ = nullptr;
  Engine::get().node_destroyed(this);
  --g_live_nodes;
}

long Node::live_count() { return g_live_nodes; }

Node* Node::make() { return pooled(new Node()); }

const std::string& Node::picture() const {
  static const std::string none;
  return none;
}

void Node::add_child(Node* child) {
  if (child) add_child(child, child->z_, child->tag_);
}

void Node::add_child(Node* child, int z) {
  if (child) add_child(child, z, child->tag_);
}

void Node::add_child(Node* child, int z, int tag) {
  if (!child) return;
  if (child == this) {
    log_write(LogPriority::error, "nodes", "add_child: a node cannot be its own child; nothing was added.");
    return;
  }
  if (child->parent_) {
    log_write(LogPriority::error, "nodes",
              "add_child: the node already has a parent; remove it from there first. Nothing was added.");
    return;
  }
  children_.emplace_back(child);
  child->parent_ = this;
  child->z_ = z;
  child->tag_ = tag;
  child->arrival_ = Engine::get().next_arrival();
  reorder_ = true;
  if (running_) child->on_enter();
}

void Node::remove_child(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ref<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // on_exit runs while the child still has its parent. parent_ is cleared before the erase, which
  // may drop the last reference and destroy the child.
  if (child->running_) child->on_exit();
  child->parent_ = nullptr;
  children_.erase(it);
}

const std::vector<Ref<Node>>& Node::children() {
  // Sorting waits until the list is read, so a run of adds costs one sort.
  if (reorder_) {
    std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
      // Equal z falls back to arrival: the (z, arrival) pairs (0, 5), (-1, 9), (0, 7) become (-1,
      // 9), (0, 5), (0, 7).
      return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    reorder_ = false;
  }
  return children_;
}

Node* Node::child_by_tag(int tag) const {
  // Searches the list as stored, so among equal tags the result can change once children() has
  // sorted it.
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Scene* Node::scene() {
  for (Node* n = this; n; n = n->parent_)
    if (auto* s = dynamic_cast<Scene*>(n)) return s;
  return nullptr;
}

void Node::set_z(int z) {
  z_ = z;
  // A fresh arrival number moves the node after siblings of equal z, even if z itself stays the
  // same.
  arrival_ = Engine::get().next_arrival();
  if (parent_) parent_->reorder_ = true;
}

Affine Node::to_parent() const {
  const double ax = static_cast<double>(anchor_.x) * size_.width;
  const double ay = static_cast<double>(anchor_.y) * size_.height;
  double px = position_.x, py = position_.y;
  // The shift puts the node's corner at position_ while rotation and scale still pivot on the
  // anchor. Unrotated at scale 1, with size 100 x 50, anchor (0.5, 0.5) and position (10, 20), tx
  // and ty are -40 and -5 without the flag, and 10 and 20 with it.
  if (ignore_anchor_) px += ax, py += ay;
  double c = 1, s = 0;
  if (rotation_ != 0) {
    const double r = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    c = std::cos(r);
    s = std::sin(r);
  }
  // translate(p) * rotate(clockwise) * scale * translate(-anchor)
  Affine m;
  m.a = c * scale_x_;
  m.b = -s * scale_x_;
  m.c = s * scale_y_;
  m.d = c * scale_y_;
  m.tx = px - (m.a * ax + m.c * ay);
  m.ty = py - (m.b * ax + m.d * ay);
  return m;
}

Affine Node::to_world() const {
  Affine m = to_parent();
  // Each ancestor's transform goes on the left, so the node's own applies first and the root's
  // last.
  for (const Node* p = parent_; p; p = p->parent_) m = p->to_parent() * m;
  return m;
}

Vec2 Node::to_node_space(Vec2 p) const { return to_world().inverse().apply(p); }

Vec2 Node::to_world_space(Vec2 p) const { return to_world().apply(p); }

Box Node::bounding_box() const {
  const Affine m = to_parent();
  const double xs[2] = {0, size_.width};
  const double ys[2] = {0, size_.height};
  // Rotation can make any corner the extreme, so all four are mapped; at scale 1, a 100 x 50 node
  // turned by 90 degrees gives a 50 x 100 box.
  double lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
  for (double x : xs) {
    for (double y : ys) {
      const double wx = m.a * x + m.c * y + m.tx;
      const double wy = m.b * x + m.d * y + m.ty;
      lo_x = std::min(lo_x, wx), hi_x = std::max(hi_x, wx);
      lo_y = std::min(lo_y, wy), hi_y = std::max(hi_y, wy);
    }
  }
  const float x0 = static_cast<float>(lo_x), y0 = static_cast<float>(lo_y);
  return Box{{x0, y0}, {static_cast<float>(hi_x) - x0, static_cast<float>(hi_y) - y0}};
}

void Node::run(const Act& action) {
  if (action) Engine::get().start_run(this, action);
}

void Node::stop_all_actions() {
  // In the order they were started; stopping one leaves the list.
  while (!run_ids_.empty()) Engine::get().stop_run(run_ids_.front());
}

int Node::running_actions() const { return static_cast<int>(run_ids_.size()); }

void Node::schedule_once(const std::string& key, std::function<void(float)> fn, float delay) {
  Engine::get().schedule(this, key, std::move(fn), 0, 0, delay, true);
}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval,
                    unsigned repeat, float delay) {
  Engine::get().schedule(this, key, std::move(fn), interval, repeat, delay, false);
}

void Node::unschedule(const std::string& key) { Engine::get().unschedule(this, key); }

void Node::unschedule_all() { Engine::get().unschedule_all(this); }

bool Node::is_scheduled(const std::string& key) const { return Engine::get().is_scheduled(this, key); }

void Node::listen_touches(TouchHandlers handlers) {
  touch_listeners_.push_back(std::make_shared<TouchListener>(TouchListener{this, std::move(handlers)}));
}

void Node::listen_keys(std::function<void(int)> released) {
  key_listeners_.push_back(std::make_shared<KeyListener>(KeyListener{this, std::move(released)}));
}

void Node::want_updates() {
  // Keeps repeated calls from adding the node to the engine's updaters twice.
  if (updates_) return;
  updates_ = true;
  Engine::get().add_updater(this);
}

void Node::on_enter() {
  running_ = true;
  Engine::get().node_entered(this);
  for (auto& c : children()) c->on_enter();
}

void Node::on_exit() {
  running_ = false;
  Engine::get().node_exited(this);
  for (auto& c : children()) c->on_exit();
}

// Sprite

Sprite::Sprite(const std::string& picture) {
  set_anchor({0.5f, 0.5f});
  set_picture(picture);
}

Sprite* Sprite::make(const std::string& picture) { return pooled(new Sprite(picture)); }

void Sprite::set_picture(const std::string& picture) {
  picture_ = picture;
  if (auto size = Engine::get().catalogue().picture(picture)) {
    set_content_size(*size);
  } else {
    Engine::get().report_missing("picture", picture);
    // An unknown picture keeps its name but gets a zero size, so the previous picture's size does
    // not linger.
    set_content_size({0, 0});
  }
}

// Layer and scene

Layer::Layer() {
  set_anchor({0.5f, 0.5f});
  // With the anchor ignored, a layer at (0, 0) covers the window from its corner yet scales and
  // turns about its centre.
  set_anchor_ignored_for_position(true);
  set_content_size(Engine::get().window_size());
}

Layer* Layer::make() {
  auto* layer = new Layer();
  layer->init();
  return pooled(layer);
}

namespace {
int g_failing_inits = 0;
}  // namespace

void Layer::fail_next_inits(int count) { g_failing_inits = count; }

bool Layer::init() {
  // After fail_next_inits(2) the next two init calls, on whichever layers, return false and the
  // third succeeds.
  if (g_failing_inits > 0) {
    --g_failing_inits;
    return false;
  }
  set_content_size(Engine::get().window_size());
  return true;
}

Scene::Scene() {
  set_anchor({0.5f, 0.5f});
  set_anchor_ignored_for_position(true);
  set_content_size(Engine::get().window_size());
}

Scene* Scene::make() { return pooled(new Scene()); }

// Button

Button::Button(const std::string& picture) : Sprite(picture) {
  TouchHandlers h;
  h.swallow = true;
  h.began = [this](const Touch& t) {
    // Testing in the button's own coordinates makes the hit area follow its rotation and scale.
    // The size is read at touch time, so a new picture changes the area.
    const Vec2 p = to_node_space(t.location);
    if (!Box{{0, 0}, content_size()}.contains(p)) return false;
    if (callback_) callback_(this, ButtonEvent::began);
    return true;
  };
  h.moved = [this](const Touch&) {
    if (callback_) callback_(this, ButtonEvent::moved);
  };
  // There is no box test here, so a touch that ends outside the button is reported as ended too.
  h.ended = [this](const Touch&) {
    if (callback_) callback_(this, ButtonEvent::ended);
  };
  listen_touches(std::move(h));
}

Button* Button::make(const std::string& picture) { return pooled(new Button(picture)); }

}  // namespace platform
