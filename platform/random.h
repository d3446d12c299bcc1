// The random source behind `arc4random`. Its fresh state, and its state after every engine
// reset, is the built-in generator (splitmix64) seeded with 0, so runs repeat exactly. Tests and
// the host may seed the generator, or replace it with a function or a fixed list of values.
#pragma once

#include <cstdint>
#include <cstdlib>  // the C library may declare arc4random itself; the declaration below matches
#include <functional>
#include <vector>

// 32-bit unsigned values from the current source.
extern "C" std::uint32_t arc4random() noexcept;

namespace platform {

// Back to the built-in generator, started from `seed`.
void random_seed(std::uint64_t seed);
// Every draw calls `source`; an empty function goes back to the built-in generator where it
// left off.
void random_use(std::function<std::uint32_t()> source);
// Draws `values` in turn, starting again from the first after the last; an empty list draws 0.
void random_use_sequence(std::vector<std::uint32_t> values);

}  // namespace platform
