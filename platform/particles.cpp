/*
 * Looks up a particle file's emission length once, at construction, then counts update time
 * against it.
 */
#include "platform/particles.h"

#include "platform/engine.h"

namespace platform {

Particles::Particles(const std::string& file) : file_(file) {
  set_anchor({0.5f, 0.5f});
  if (auto seconds = Engine::get().catalogue().particle(file)) {
    duration_ = *seconds;
  } else {
    Engine::get().report_missing("particle", file);
  }
  want_updates();
}

Particles* Particles::make(const std::string& file) {
  auto* p = new Particles(file);
  p->autorelease();
  return p;
}

void Particles::update(double dt) {
  // The last step may carry elapsed_ past a finite duration_; after that it stays put.
  if (active()) elapsed_ += dt;
}

}  // namespace platform
