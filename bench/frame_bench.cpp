// The cost of one frame step (action pass, node updates, timer pass) on busy scenes.
#include <benchmark/benchmark.h>

#include "platform/action.h"
#include "platform/harness.h"

using namespace platform;

namespace {

void FrameStep(benchmark::State& state) {
  const int sprites = static_cast<int>(state.range(0));
  Harness h;
  Engine::get().catalogue().add_picture("bench_sprite.png", {40, 40});
  Scene* scene = Scene::make();
  Layer* layer = Layer::make();
  scene->add_child(layer);
  const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  const Act wander = act::repeat_forever(act::sequence(act::move_by(1.0f, {50, 0}), act::move_by(1.0f, {-50, 0})));
  for (int i = 0; i < sprites; ++i) {
    Sprite* s = Sprite::make("bench_sprite.png");
    s->set_position(static_cast<float>(i % 768), static_cast<float>(i % 1024));
    layer->add_child(s);
    s->run(pulse);
    s->run(wander);
    s->schedule("tick", [](float) {}, 0.1f);
  }
  h.run(scene);
  h.frames(1);
  for (auto _ : state) Engine::get().step_frame();
  const double actions = 2.0 * sprites;
  state.counters["ns_per_action_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * actions,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["actions"] = actions;
}
BENCHMARK(FrameStep)->Arg(300)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
