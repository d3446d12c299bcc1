// The cost of one frame step on busy scenes: actions and timers together, actions only and timers
// only, at 300, 10,000 and 100,000 sprites. Each case reports nanoseconds per running action (or
// per timer run) per frame. With tweeny installed, the same looping workload run by it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/action.h"
#include "platform/harness.h"

#ifdef GAME_BENCH_TWEENY
#include <tweeny/tweeny.h>
#endif

using namespace platform;

namespace {

enum Load : unsigned { kActions = 1, kTimers = 2 };

std::uint64_t g_timer_runs = 0;

// A layer of `sprites` sprites, each with a looping pulse and a looping wander (kActions) and a
// timer every 0.1 s, the timers' first runs spread over six frames (kTimers).
void build_scene(Harness& h, int sprites, unsigned load) {
  Engine::get().catalogue().add_picture("bench_sprite.png", {40, 40});
  Scene* scene = Scene::make();
  Layer* layer = Layer::make();
  scene->add_child(layer);
  const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  const Act wander = act::repeat_forever(act::sequence(act::move_by(1.0f, {50, 0}), act::move_by(1.0f, {-50, 0})));
  const float frame = Engine::get().frame_interval();
  for (int i = 0; i < sprites; ++i) {
    Sprite* s = Sprite::make("bench_sprite.png");
    s->set_position(static_cast<float>(i % 768), static_cast<float>(i % 1024));
    layer->add_child(s);
    if (load & kActions) {
      s->run(pulse);
      s->run(wander);
    }
    if (load & kTimers) s->schedule("tick", [](float) { ++g_timer_runs; }, 0.1f, kForever, frame * (i % 6));
  }
  h.run(scene);
  h.frames(1);
}

void run_frames(benchmark::State& state, unsigned load) {
  const int sprites = static_cast<int>(state.range(0));
  Harness h;
  build_scene(h, sprites, load);
  g_timer_runs = 0;
  for (auto _ : state) Engine::get().step_frame();
  const double frames = static_cast<double>(state.iterations());
  if (load & kActions) {
    state.counters["ns_per_action"] =
        benchmark::Counter(frames * 2.0 * sprites, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  if (load & kTimers) {
    state.counters["ns_per_timer_run"] = benchmark::Counter(
        static_cast<double>(g_timer_runs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
}

void FrameStep(benchmark::State& state) { run_frames(state, kActions | kTimers); }
void ActionsOnly(benchmark::State& state) { run_frames(state, kActions); }
void TimersOnly(benchmark::State& state) { run_frames(state, kTimers); }

BENCHMARK(FrameStep)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ActionsOnly)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TimersOnly)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

#ifdef GAME_BENCH_TWEENY
// Two looping two-point tweens per object, stepped by one frame in milliseconds, each written to
// the object: the workload of ActionsOnly.
void Tweeny(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  struct Object {
    float scale = 1, x = 0;
  };
  using Tween = tweeny::tween<float>;
  std::vector<Object> objs(static_cast<std::size_t>(objects));
  std::vector<Tween> pulses, wanders;
  for (int i = 0; i < objects; ++i) {
    objs[static_cast<std::size_t>(i)].x = static_cast<float>(i % 768);
    pulses.push_back(tweeny::from(1.0f).to(0.9f).during(500).to(1.0f).during(500));
    const float x = static_cast<float>(i % 768);
    wanders.push_back(tweeny::from(x).to(x + 50).during(1000).to(x).during(1000));
  }
  const auto step = [](Tween& t) {
    const float v = t.step(16);
    if (t.progress() >= 1.0f) t.seek(0);
    return v;
  };
  for (auto _ : state) {
    for (std::size_t i = 0; i < objs.size(); ++i) {
      objs[i].scale = step(pulses[i]);
      objs[i].x = step(wanders[i]);
    }
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2.0 * objects,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Tweeny)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

BENCHMARK_MAIN();
