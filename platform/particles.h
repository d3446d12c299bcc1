// A particle system made from a particle-definition file (".plist"). Nothing is simulated: the
// node keeps its place, scale, visibility and z like any other node, and is active (emitting)
// for the length the asset catalogue gives the file, counted in node updates; a length of -1
// emits for ever. It is never removed by itself: it stays in its scene until the scene ends.
#pragma once

#include <string>

#include "platform/node.h"

namespace platform {

class Particles : public Node {
 public:
  // A file the catalogue lacks is reported as a missing "particle" and gives a system that
  // emits for 0 seconds.
  static Particles* make(const std::string& file);
  const char* kind() const override { return "particles"; }
  // The definition file.
  const std::string& picture() const override { return file_; }

  // Seconds of emission from the catalogue; -1 for endless.
  double duration() const { return duration_; }
  // Seconds of updates since the system was made.
  double elapsed() const { return elapsed_; }
  bool active() const { return duration_ < 0 || elapsed_ < duration_; }

  void update(double dt) override;

 protected:
  explicit Particles(const std::string& file);

 private:
  std::string file_;
  double duration_ = 0;
  double elapsed_ = 0;
};

}  // namespace platform
