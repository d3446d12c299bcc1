// The frames of a real playthrough: the host's recorded bag-packing, garden and baby-bath sessions
// (tests/golden/*.script) replayed on the game, every frame and input event timed on its own.
// The bundled flow with the Java half shows what the calls into the VM cost.
// Reported in microseconds: the median and the heaviest ordinary frame, the heaviest event that
// set up a new scene (Make_Scene and what the handler does around it) and the heaviest frame
// that switched scenes (entering the new scene, releasing the old one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/game_runner.h"
#include "host/options.h"
#include "host/script.h"
#include "platform/engine.h"

namespace {

struct Session {
  host::RunOptions options;
  std::vector<host::Command> commands;
};

// A recorded session, or with `java` the bundled flow with the Java half.
Session load(const std::string& name, bool java = false) {
  if (java) {
    std::ifstream flow(GAME_HOST_SCRIPTS "/flow.txt");
    return {host::RunOptions{}, host::parse_script(flow).commands};
  }
  const std::string path = std::string(GAME_GOLDEN_DIR) + "/" + name + ".script";
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  std::istringstream words(first.substr(first.find("game_host") + 9));
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);
  args.push_back(path);
  host::HostOptions options;
  std::string error;
  host::parse_options(args, options, error);
  in.clear();
  in.seekg(0);
  return {options.run, host::parse_script(in).commands};
}

// The times of one replay, in microseconds.
struct Times {
  std::vector<double> ordinary, setups, switches;
};

class Replay {
 public:
  explicit Replay(host::GameRunner& runner) : runner_(runner) {}

  void play(const std::vector<host::Command>& commands) {
    for (const host::Command& c : commands) {
      if (platform::Engine::get().ended()) return;
      command(c);
    }
  }
  Times times;

 private:
  using Clock = std::chrono::steady_clock;
  platform::Engine& engine() { return platform::Engine::get(); }

  // Times one frame or input event and files it by what happened in it.
  template <class Fn>
  void timed(bool frame, Fn&& fn) {
    const bool was_pending = engine().replacement_pending();
    const bool was_fading = engine().in_fade();
    const std::size_t before = engine().records().all().size();
    const auto start = Clock::now();
    fn();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    bool switched = was_fading && !engine().in_fade();
    const auto& all = engine().records().all();
    for (std::size_t i = before; i < all.size(); ++i) switched = switched || all[i].kind == "scene";
    if (!was_pending && engine().replacement_pending()) {
      times.setups.push_back(us);
    } else if (switched) {
      times.switches.push_back(us);
    } else if (frame) {
      times.ordinary.push_back(us);
    }
  }

  void frames(long n) {
    for (long i = 0; i < n && !engine().ended(); ++i) timed(true, [&] { runner_.frames(1); });
  }

  void touch(void (platform::Engine::*fn)(platform::Vec2), platform::Vec2 design) {
    platform::Vec2 view;
    if (!runner_.harness().to_view(design, view)) return;
    timed(false, [&] { (engine().*fn)(view); });
  }

  void command(const host::Command& c) {
    using V = host::Verb;
    switch (c.verb) {
      case V::wait:
        frames(c.seconds <= 0 ? 0 : static_cast<long>(std::ceil(c.seconds / engine().frame_interval() - 1e-6)));
        break;
      case V::frames: frames(c.frames); break;
      case V::down: touch(&platform::Engine::touch_began, c.at); break;
      case V::move: touch(&platform::Engine::touch_moved, c.at); break;
      case V::up: touch(&platform::Engine::touch_ended, c.at); break;
      case V::tap:
        touch(&platform::Engine::touch_began, c.at);
        touch(&platform::Engine::touch_ended, c.at);
        break;
      case V::drag:
        touch(&platform::Engine::touch_began, c.at);
        for (int i = 1; i <= c.steps; ++i) {
          frames(1);
          const float f = static_cast<float>(i) / static_cast<float>(c.steps);
          touch(&platform::Engine::touch_moved, {c.at.x + (c.to.x - c.at.x) * f, c.at.y + (c.to.y - c.at.y) * f});
        }
        touch(&platform::Engine::touch_ended, c.to);
        break;
      case V::tap_picture: {
        const auto nodes = runner_.harness().find(c.picture);
        if (c.index < 0 || c.index >= static_cast<int>(nodes.size())) break;
        const platform::Vec2 at = platform::Harness::centre_of(nodes[static_cast<std::size_t>(c.index)]);
        touch(&platform::Engine::touch_began, at);
        touch(&platform::Engine::touch_ended, at);
        break;
      }
      case V::key: timed(false, [&] { runner_.harness().key(c.key); }); break;
      case V::background: runner_.background(); break;
      case V::foreground: runner_.foreground(); break;
      case V::dump: break;
    }
  }

  host::GameRunner& runner_;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The heaviest of a kind of frame or event: each one's median over the replays (a replay is the
// same session every time), so a stall of the machine in one replay does not count.
double heaviest(const std::vector<std::vector<double>>& replays) {
  if (replays.empty()) return 0;
  double out = 0;
  for (std::size_t i = 0; i < replays.front().size(); ++i) {
    std::vector<double> one;
    for (const auto& r : replays)
      if (i < r.size()) one.push_back(r[i]);
    out = std::max(out, median(one));
  }
  return out;
}

void Playthrough(benchmark::State& state, const char* name) {
  const bool java = std::string(name) == "flow_java";
  const Session session = load(name, java);
  if (java && !host::ensure_java()) {
    state.SkipWithError("no Java VM");
    return;
  }
  std::vector<double> all_ordinary;
  std::vector<std::vector<double>> ordinary, setups, switches;
  for (auto _ : state) {
    host::GameRunner runner(session.options);
    Replay replay(runner);
    replay.play(session.commands);
    const Times& t = replay.times;
    all_ordinary.insert(all_ordinary.end(), t.ordinary.begin(), t.ordinary.end());
    ordinary.push_back(t.ordinary);
    setups.push_back(t.setups);
    switches.push_back(t.switches);
    state.counters["frames"] = static_cast<double>(t.ordinary.size());
  }
  state.counters["median_frame_us"] = median(all_ordinary);
  state.counters["max_frame_us"] = heaviest(ordinary);
  state.counters["max_setup_us"] = heaviest(setups);
  state.counters["max_switch_us"] = heaviest(switches);
  // The first replay in the process alone: what a single host run meets (first calls included).
  if (!ordinary.empty() && !ordinary.front().empty())
    state.counters["first_replay_max_frame_us"] =
        *std::max_element(ordinary.front().begin(), ordinary.front().end());
}

BENCHMARK_CAPTURE(Playthrough, bagpack, "bagpack_recipe0")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Playthrough, garden, "garden_recipe0")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(Playthrough, baby_bath, "baby_bath")->Unit(benchmark::kMillisecond)->Iterations(20);
// The frames and events that call the Java half (banner height, advert calls) with the VM.
BENCHMARK_CAPTURE(Playthrough, flow_java, "flow_java")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
