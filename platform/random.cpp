/*
 * Serves random draws from one shared source, created on first use. A draw calls the replacement
 * function if one is set and otherwise advances the built-in generator; seeding drops the
 * replacement.
 */
#include "platform/random.h"

#include <utility>

#include "platform/engine.h"

namespace platform {

namespace {

struct Source {
  std::uint64_t state = 0;
  std::function<std::uint32_t()> replacement;

  // splitmix64, keeping the high half.
  std::uint32_t next() {
    if (replacement) return replacement();
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
  }
};

Source& source() {
  static Source* s = [] {
    auto* fresh = new Source();
    // The hook overwrites the object in place, so the static pointer stays valid after a reset.
    Engine::get().add_reset_hook([fresh] { *fresh = Source(); });
    return fresh;
  }();
  return *s;
}

}  // namespace

void random_seed(std::uint64_t seed) {
  Source& s = source();
  s.state = seed;
  s.replacement = nullptr;
}

void random_use(std::function<std::uint32_t()> fn) { source().replacement = std::move(fn); }

void random_use_sequence(std::vector<std::uint32_t> values) {
  random_use([values = std::move(values), i = std::size_t{0}]() mutable -> std::uint32_t {
    // An empty list must return here, or the modulo below would divide by zero.
    if (values.empty()) return 0;
    const std::uint32_t v = values[i];
    i = (i + 1) % values.size();
    return v;
  });
}

}  // namespace platform

extern "C" std::uint32_t arc4random() noexcept { return platform::source().next(); }
