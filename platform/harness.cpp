/*
 * Drives the one shared engine by running frames and sending it touches and keys, and looks up
 * nodes in the running scene. Touches are given in design points and pass through send, which
 * converts them to view pixels and drops those outside the view. Frames, delivered touches and
 * keys are also written to the input log when one is set.
 */
#include "platform/harness.h"

#include <charconv>
#include <cmath>
#include <functional>

namespace platform {

namespace {
// Borrowed and shared by every harness; null turns logging off.
std::vector<std::string>* g_input_log = nullptr;

// to_chars without a precision writes the shortest text that reads back as the same float, so a
// replay gets the exact coordinates.
std::string script_number(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

void Harness::log_inputs_to(std::vector<std::string>* log) { g_input_log = log; }

void Harness::note(const std::string& line) {
  if (g_input_log) g_input_log->push_back(line);
}

Harness::Harness(Size pixels, bool set_design) {
  Engine& e = Engine::get();
  // The reset comes first because it would undo sizes set before it.
  e.reset();
  e.set_frame_size(pixels);
  if (set_design) e.set_design_resolution({768, 1024});
}

Harness::~Harness() { Engine::get().reset(); }

void Harness::run(Scene* scene) { Engine::get().run_first(scene); }

void Harness::frames(int n) {
  if (n > 0) note("frames " + std::to_string(n));
  for (int i = 0; i < n; ++i) Engine::get().step_frame();
}

void Harness::seconds(double s) {
  Engine& e = Engine::get();
  // The small subtraction keeps rounding noise from adding a frame: a quotient of 30.0000004 gives
  // 30, not 31.
  const int n = std::max(1, static_cast<int>(std::ceil(s / e.frame_interval() - 1e-6)));
  frames(n);
}

bool Harness::to_view(Vec2 design, Vec2& view) const {
  const Engine& e = Engine::get();
  view = e.design_to_view(design);
  const Size f = e.frame_size();
  return view.x >= 0 && view.y >= 0 && view.x <= f.width && view.y <= f.height;
}

void Harness::send(const char* verb, void (Engine::*fn)(Vec2), Vec2 design) {
  Vec2 view;
  if (!to_view(design, view)) return;  // the view only reports touches inside it
  // Logged in design units, and only after the bounds check, so the log holds just the touches the
  // engine received.
  if (g_input_log) note(std::string(verb) + " " + script_number(design.x) + " " + script_number(design.y));
  (Engine::get().*fn)(view);
}

void Harness::down(Vec2 p) { send("down", &Engine::touch_began, p); }
void Harness::move(Vec2 p) { send("move", &Engine::touch_moved, p); }
void Harness::up(Vec2 p) { send("up", &Engine::touch_ended, p); }

void Harness::tap(Vec2 p) {
  down(p);
  up(p);
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
  down(from);
  for (int i = 1; i <= steps; ++i) {
    // The frame runs before its move, so with 4 steps from x = 0 to 100 the moves land at 25, 50,
    // 75 and 100, and the release follows the last one in the same gap between frames.
    frames(1);
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
  }
  up(to);
}

void Harness::key(int code) {
  note("key " + std::to_string(code));
  Engine::get().key_released(code);
}

Vec2 Harness::centre_of(Node* node) {
  const Box b = node->bounding_box();
  const Vec2 mid{b.mid_x(), b.mid_y()};
  // The box is in the parent's space, so the parent converts its centre; a node without a parent
  // needs no conversion.
  Node* parent = node->parent();
  return parent ? parent->to_world_space(mid) : mid;
}

namespace {
void collect(Node* n, std::vector<Node*>& out) {
  // A parent is listed before its children. The pointers are borrowed and hold no node alive.
  out.push_back(n);
  for (const auto& c : n->children()) collect(c.get(), out);
}
}  // namespace

std::vector<Node*> Harness::all_nodes() const {
  std::vector<Node*> out;
  if (Scene* s = Engine::get().running_scene()) collect(s, out);
  return out;
}

std::vector<Node*> Harness::find(const std::string& picture) const {
  std::vector<Node*> out;
  for (Node* n : all_nodes())
    if (n->picture() == picture) out.push_back(n);
  return out;
}

Node* Harness::find_one(const std::string& picture) const {
  auto v = find(picture);
  return v.empty() ? nullptr : v.front();
}

}  // namespace platform
