// Drives the engine the way a player and the clock would: frames, seconds, touches at design
// points (sent through the view's point conversion), key releases; finds nodes and reads records.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace platform {

class Harness {
 public:
  // Resets the engine for a frame of `pixels` with the 768 by 1024 exact-fit design resolution.
  explicit Harness(Size pixels = {768, 1024}, bool set_design = true);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Engine& engine() { return Engine::get(); }
  Recorder& records() { return Engine::get().records(); }

  void run(Scene* scene);
  void frames(int n);
  // Runs frames until the clock has advanced by at least `s` seconds (at least one frame).
  void seconds(double s);

  // Design point to view pixels; false when it lies outside the view.
  bool to_view(Vec2 design, Vec2& view) const;
  void down(Vec2 design);
  void move(Vec2 design);
  void up(Vec2 design);
  void tap(Vec2 design);
  // Down at `from`, `steps` moves spaced one frame apart ending at `to`, then up at `to`.
  void drag(Vec2 from, Vec2 to, int steps = 10);
  void key(int code = 6);

  // While a log is set, every frame run and every touch and key sent through a harness is
  // written to it as a line of the host's script language ("frames 1", "down X Y", ...), so a
  // driven session can be replayed by the host. `note` adds a line of the caller's own.
  static void log_inputs_to(std::vector<std::string>* log);
  static void note(const std::string& line);

  // The centre of a node's current bounding box in the design space.
  static Vec2 centre_of(Node* node);
  void tap(Node* node) { tap(centre_of(node)); }
  void drag(Node* from, Vec2 to, int steps = 10) { drag(centre_of(from), to, steps); }

  // Nodes of the running scene that show a picture, in tree order.
  std::vector<Node*> find(const std::string& picture) const;
  Node* find_one(const std::string& picture) const;
  std::vector<Node*> all_nodes() const;

 private:
  void send(const char* verb, void (Engine::*fn)(Vec2), Vec2 design);
};

}  // namespace platform
