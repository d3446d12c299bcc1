// The scene graph: nodes, sprites, layers, scenes and button widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object.h"

namespace platform {

class Action;
class Scene;
using Act = std::shared_ptr<Action>;

// A touch as the game sees it: where it is in view pixels (y down) and in the design space.
struct Touch {
  Vec2 view;
  Vec2 location;
};

struct TouchHandlers {
  std::function<bool(const Touch&)> began;  // true claims the touch
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  bool swallow = false;  // a claimed touch goes to no listener behind this one
};

struct TouchListener {
  class Node* node = nullptr;
  TouchHandlers handlers;
};

struct KeyListener {
  class Node* node = nullptr;
  std::function<void(int key)> released;
};

// Repeat count that makes a repeating timer run forever.
inline constexpr unsigned kForever = 0xffffffffu;

class Node : public Object {
 public:
  static Node* make();
  ~Node() override;

  // What the node is, for tree dumps ("node", "sprite", "layer", ...).
  virtual const char* kind() const { return "node"; }
  // The picture the node shows, if any.
  virtual const std::string& picture() const;

  // Tree.
  void add_child(Node* child);
  void add_child(Node* child, int z);
  void add_child(Node* child, int z, int tag);
  void remove_child(Node* child);
  Node* parent() const { return parent_; }
  // Children in drawing order (local z, then arrival); re-sorts if a change asked for it.
  const std::vector<Ref<Node>>& children();
  Node* child_by_tag(int tag) const;
  Scene* scene();
  bool is_running() const { return running_; }

  // Placement.
  Vec2 position() const { return position_; }
  void set_position(Vec2 p) { position_ = p; }
  void set_position(float x, float y) { position_ = {x, y}; }
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 a) { anchor_ = a; }
  Size content_size() const { return size_; }
  void set_content_size(Size s) { size_ = s; }
  float scale() const { return scale_x_; }
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  void set_scale(float s) { scale_x_ = scale_y_ = s; }
  void set_scale(float sx, float sy) { scale_x_ = sx, scale_y_ = sy; }
  void set_scale_x(float s) { scale_x_ = s; }
  void set_scale_y(float s) { scale_y_ = s; }
  float rotation() const { return rotation_; }  // degrees, clockwise
  void set_rotation(float deg) { rotation_ = deg; }
  bool flip_x() const { return flip_x_; }
  bool flip_y() const { return flip_y_; }
  void set_flip_x(bool f) { flip_x_ = f; }
  void set_flip_y(bool f) { flip_y_ = f; }
  // Layers and scenes place their bottom-left corner at their position whatever the anchor.
  bool anchor_ignored_for_position() const { return ignore_anchor_; }

  // Looks.
  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }
  std::uint8_t opacity() const { return opacity_; }
  void set_opacity(std::uint8_t o) { opacity_ = o; }
  Color3 color() const { return color_; }
  void set_color(Color3 c) { color_ = c; }

  // Ordering.
  int z() const { return z_; }
  // Sets the local z-order and re-sorts the parent's children (the node goes last among equals).
  void set_z(int z);
  // Stores the local z-order without asking the parent to re-sort. A re-sort already asked for
  // is made first, so the order never depends on whether the tree was read in between.
  void store_z(int z) {
    if (parent_) (void)parent_->children();
    z_ = z;
  }
  float global_z() const { return global_z_; }
  void set_global_z(float z) { global_z_ = z; }
  int tag() const { return tag_; }
  void set_tag(int t) { tag_ = t; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  // Geometry.
  Affine to_parent() const;
  Affine to_world() const;  // to the design space of the scene
  Vec2 to_node_space(Vec2 design_point) const;
  Vec2 to_world_space(Vec2 node_point) const;
  // The axis-aligned box of the content rectangle in the parent's space; children do not count.
  Box bounding_box() const;

  // Actions. Running registers at once; the first step is taken in the next action pass.
  void run(const Act& action);
  void stop_all_actions();
  int running_actions() const;

  // Timers keyed by (node, key). Arming a pending key re-arms it.
  void schedule_once(const std::string& key, std::function<void(float)> fn, float delay);
  void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0,
                unsigned repeat = kForever, float delay = 0);
  void unschedule(const std::string& key);
  void unschedule_all();
  bool is_scheduled(const std::string& key) const;

  // Input.
  void listen_touches(TouchHandlers handlers);
  void listen_keys(std::function<void(int key)> released);
  const std::vector<std::shared_ptr<TouchListener>>& touch_listeners() const { return touch_listeners_; }
  const std::vector<std::shared_ptr<KeyListener>>& key_listeners() const { return key_listeners_; }

  // Per-frame updates for nodes that animate themselves (particles, skeletons).
  virtual void update(double /*dt*/) {}
  void want_updates();

  static long live_count();

 protected:
  Node();
  void set_anchor_ignored_for_position(bool v) { ignore_anchor_ = v; }
  virtual void on_enter();
  virtual void on_exit();

 private:
  friend class Engine;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  bool reorder_ = false;
  std::uint64_t arrival_ = 0;
  bool running_ = false;
  bool ignore_anchor_ = false;

  Vec2 position_;
  Vec2 anchor_{0, 0};
  Size size_;
  float scale_x_ = 1, scale_y_ = 1;
  float rotation_ = 0;
  bool flip_x_ = false, flip_y_ = false;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3 color_;
  int z_ = 0;
  float global_z_ = 0;
  int tag_ = -1;
  std::string name_;
  bool updates_ = false;

  std::vector<std::uint32_t> run_ids_;     // the engine's handles of this node's runs
  std::uint32_t first_timer_ = 0xffffffffu;  // the engine's slot of one of its timers, if any
  std::vector<std::shared_ptr<TouchListener>> touch_listeners_;
  std::vector<std::shared_ptr<KeyListener>> key_listeners_;
};

// A picture from the asset catalogue; its content size is the picture's size.
class Sprite : public Node {
 public:
  static Sprite* make(const std::string& picture);
  const char* kind() const override { return "sprite"; }
  const std::string& picture() const override { return picture_; }
  // Shows another picture; the content size follows it.
  void set_picture(const std::string& picture);

 protected:
  explicit Sprite(const std::string& picture);

 private:
  std::string picture_;
};

// A window-sized node that places its bottom-left corner at its position.
class Layer : public Node {
 public:
  static Layer* make();
  const char* kind() const override { return "layer"; }
  // The engine's own set-up of a layer; a game layer calls it first in its own set-up.
  virtual bool init();
  // Makes the next `count` layer set-ups fail, as they would when the engine runs out of room
  // (tests of the callers' failure paths). An engine reset clears it.
  static void fail_next_inits(int count);

 protected:
  Layer();
};

class Scene : public Node {
 public:
  static Scene* make();
  const char* kind() const override { return "scene"; }

 protected:
  Scene();
  friend class Engine;
  void enter() { on_enter(); }
  void exit() { on_exit(); }
};

enum class ButtonEvent { began, moved, ended };

// A picture that answers touches beginning inside its own content rectangle and swallows them.
class Button : public Sprite {
 public:
  static Button* make(const std::string& picture);
  const char* kind() const override { return "button"; }
  void on_event(std::function<void(Button*, ButtonEvent)> callback) { callback_ = std::move(callback); }

 protected:
  explicit Button(const std::string& picture);

 private:
  std::function<void(Button*, ButtonEvent)> callback_;
};

}  // namespace platform
