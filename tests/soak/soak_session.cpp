#include "tests/soak/soak_session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "host/options.h"
#include "host/run.h"
#include "host/script.h"
#include "host/trace.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "tests/host/json_check.h"

namespace soak {

const std::vector<std::string> kActivities = {"BagPack_View",   "Garden_View", "Surgery_View",
                                              "Care_View",      "Bath_View",   "Baby_Bath_View",
                                              "Eating_View",    "Teeth_View",  "School_Bagpack_View"};
const std::vector<std::string> kScenes = [] {
  std::vector<std::string> all{"Loding_Screen_velmoraGames", "Main_Screen", "Level_Screen", "Loading_AD", kPopup};
  all.insert(all.end(), kActivities.begin(), kActivities.end());
  return all;
}();

namespace {

namespace fs = std::filesystem;
using platform::Node;
using platform::Vec2;

constexpr float kWidth = 768, kHeight = 1024;
constexpr int kHeaderLines = 2;              // the options line and the seed line
constexpr double kMaxVirtualSeconds = 900;   // random play stops here
constexpr int kWayBackSteps = 80;

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& w : v) s += (s.empty() ? "" : " ") + w;
  return s;
}

std::string num(float v) { return host::json_number(v); }

bool shown(Node* n) {
  for (; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

bool in_window(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= kWidth && p.y <= kHeight; }

long tree_size(Node* n) {
  if (!n) return 0;
  long count = 1;
  for (const auto& c : n->children()) count += tree_size(c.get());
  return count;
}

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : gen_(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e5ull) {}
  // A whole number from lo to hi, both included.
  long between(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(gen_); }
  double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
  bool chance(double p) { return real(0, 1) < p; }
  template <class T>
  const T& pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(between(0, static_cast<long>(v.size()) - 1))]; }
  // A design point inside the window, on a grid of 1/4 units so scripts stay short.
  Vec2 point() {
    return {static_cast<float>(between(0, static_cast<long>(kWidth) * 4)) / 4,
            static_cast<float>(between(0, static_cast<long>(kHeight) * 4)) / 4};
  }

 private:
  std::mt19937_64 gen_;
};

// What the session plays with, drawn from the seed.
struct Plan {
  std::vector<std::string> options;  // host options of the replay script
  const Playthrough* branch = nullptr;
  std::size_t prefix = 0;  // commands of the playthrough played before random play
  int events = 0;          // random events after the prefix
};

// What a recorded session plays, by its name: "bagpack_recipe3" and "garden_recipe0" are one
// activity's sessions among others.
std::string activity_of(const std::string& name) {
  const std::size_t cut = name.find("_recipe");
  return cut == std::string::npos ? name : name.substr(0, cut);
}

// A recorded session: first an activity (or the whole game), each as likely as the others, then
// one of its sessions. Activities with many recorded sessions get no more branches for it.
const Playthrough& pick_by_activity(Rng& rng, const std::vector<Playthrough>& known) {
  std::vector<std::string> activities;
  for (const Playthrough& p : known)
    if (std::find(activities.begin(), activities.end(), activity_of(p.name)) == activities.end())
      activities.push_back(activity_of(p.name));
  const std::string& chosen = rng.pick(activities);
  std::vector<const Playthrough*> of_it;
  for (const Playthrough& p : known)
    if (activity_of(p.name) == chosen) of_it.push_back(&p);
  return *rng.pick(of_it);
}

Plan make_plan(Rng& rng, std::uint64_t seed, const SessionSetup& setup) {
  static const std::vector<std::string> kScreens = {"1080x1920", "720x1280", "768x1024", "1536x2048",
                                                    "640x960",   "2048x1536", "1920x1080", "601x997"};
  static const std::vector<std::string> kHeights = {"0", "0", "50", "150", "21", "20", "-30", "5000", "abc"};
  static const std::vector<std::string> kLoaded = {"YES", "NO", "NO", "yes"};
  Plan plan;
  const bool java = setup.java_available && rng.chance(0.5);
  const std::string screen = rng.pick(kScreens);
  const auto& known = setup.playthroughs;
  if (known && !known->empty() && rng.chance(0.4)) {
    plan.branch = &pick_by_activity(rng, *known);
    for (const std::string& o : plan.branch->options)
      if (o != "--no-java") plan.options.push_back(o);  // the recorded seed draws the recorded play
    plan.options.insert(plan.options.end(), {"--screen", screen});
    if (!java) plan.options.push_back("--no-java");
    // Mostly late branches, so the endings, the next button and the loading screen get soaked:
    // a recorded session ends with the wait for the next button, its tap (down, up) and the wait
    // for the next scene, so a cut among its last four commands mostly leaves the activity by it.
    const auto n = static_cast<long>(plan.branch->commands.size());
    const double r = rng.real(0, 1);
    plan.prefix = static_cast<std::size_t>(r < 0.3    ? rng.between(0, n)
                                           : r < 0.65 ? rng.between(n * 3 / 4, n)
                                                      : rng.between(std::max(0L, n - 4), n));
    plan.events = static_cast<int>(rng.between(10, 80));
    return plan;
  }
  plan.options = {"--seed", std::to_string(seed), "--screen", screen};
  if (java) {
    plan.options.insert(plan.options.end(), {"--banner-height", rng.pick(kHeights), "--icon-loaded",
                                             rng.pick(kLoaded), "--overlay-loaded", rng.pick(kLoaded)});
  } else {
    plan.options.push_back("--no-java");
  }
  plan.events = static_cast<int>(rng.between(20, 200));
  return plan;
}

class Driver {
 public:
  // `baseline`: the nodes alive before the game started.
  Driver(Rng& rng, SessionResult& result, const SessionSetup& setup, host::Session& session, long baseline)
      : rng_(rng), result_(result), setup_(setup), session_(session), baseline_(baseline) {}

  // False once the session cannot go on (a refusal or the game's end).
  bool send(const std::string& line) {
    if (stop_) return false;
    const int number = kHeaderLines + 1 + static_cast<int>(lines_);
    const host::LineResult parsed = host::parse_line(line, number);
    if (!parsed.command) {
      fail("driver", "the soak wrote a line the host cannot read: '" + line + "': " + parsed.error);
      return false;
    }
    ++lines_;
    result_.script += line + "\n";
    if (setup_.on_line) setup_.on_line(line);
    if (!session_.step(*parsed.command)) {
      fail("refused", "line " + std::to_string(number) + " (" + line + ") was refused");
      return false;
    }
    if (session_.ended()) {
      result_.game_ended = true;
      stop_ = true;
      return false;
    }
    after_step();
    return true;
  }

  bool stopped() const { return stop_; }
  void fail(const std::string& kind, const std::string& message) {
    result_.failures.push_back({kind, message});
    stop_ = true;
  }

  // ---- what the running scene shows ----
  platform::Engine& engine() { return platform::Engine::get(); }
  std::string scene() {
    platform::Scene* s = engine().running_scene();
    return s ? s->name() : "";
  }
  bool busy() { return engine().in_fade() || engine().replacement_pending(); }
  bool background() { return !engine().loop_running(); }

  std::vector<Node*> nodes() { return session_.runner().harness().all_nodes(); }

  // Nodes a finger can aim at: shown, with a picture and a box, their centre in the window.
  std::vector<Node*> targets(const std::string& picture = "") {
    std::vector<Node*> out;
    for (Node* n : nodes()) {
      if (n->picture().empty() || !shown(n) || (!picture.empty() && n->picture() != picture)) continue;
      const platform::Box b = n->bounding_box();
      if (b.size.width <= 0 || b.size.height <= 0) continue;
      if (in_window(platform::Harness::centre_of(n))) out.push_back(n);
    }
    return out;
  }

  Node* popup_yes() {
    for (Node* n : targets("YEs5.png"))
      if (n->parent() && n->parent()->name() == kPopup) return n;
    return nullptr;
  }

  // ---- commands ----
  bool wait(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return send(std::string("wait ") + text);
  }
  bool frames(long n) { return send("frames " + std::to_string(n)); }
  bool tap(Vec2 p) { return send("tap " + num(p.x) + " " + num(p.y)); }
  bool tap(Node* n) { return tap(platform::Harness::centre_of(n)); }
  bool drag(Vec2 a, Vec2 b, long steps) {
    return send("drag " + num(a.x) + " " + num(a.y) + " " + num(b.x) + " " + num(b.y) + " " + std::to_string(steps));
  }

  // ---- random play ----
  void random_event() {
    if (background()) {
      const double r = rng_.real(0, 1);
      if (r < 0.7) send("foreground");
      else if (r < 0.9) wait(rng_.real(0, 20));
      else send("background");
      return;
    }
    if (busy()) {
      if (rng_.chance(0.6)) {
        frames(rng_.between(1, 30));
        return;
      }
    }
    const std::string s = scene();
    const bool may_end = s == "Loding_Screen_velmoraGames" || s == "Main_Screen";
    const double r = rng_.real(0, 1);
    if (r < 0.40) guided();
    else if (r < 0.62) random_wait();
    else if (r < 0.74) tap(rng_.point());
    else if (r < 0.81) drag(rng_.point(), rng_.point(), rng_.between(1, 30));
    else if (r < 0.87) down_move_up();
    else if (r < 0.91) {
      if (!may_end || rng_.chance(0.05)) send("key " + std::to_string(rng_.chance(0.8) ? 6 : rng_.between(0, 300)));
    } else if (r < 0.94) {
      send("background");
    } else if (r < 0.97) {
      frames(rng_.between(1, 10));
    } else {
      send("dump");
    }
  }

  void random_wait() {
    const double r = rng_.real(0, 1);
    wait(r < 0.5 ? rng_.real(0, 1) : r < 0.85 ? rng_.real(1, 5) : rng_.real(5, 20));
  }

  void down_move_up() {
    Vec2 p = rng_.point();
    if (!send("down " + num(p.x) + " " + num(p.y))) return;
    const long moves = rng_.between(0, 8);
    for (long i = 0; i < moves; ++i) {
      if (rng_.chance(0.7) && !frames(rng_.between(1, 3))) return;
      p = rng_.point();
      if (!send("move " + num(p.x) + " " + num(p.y))) return;
    }
    if (rng_.chance(0.5)) frames(1);
    send("up " + num(p.x) + " " + num(p.y));
  }

  // An event read from the running scene: the hint hand, the menu tiles, the next button, or a
  // tap or drag of what shows.
  void guided() {
    const std::string s = scene();
    if (s == "Level_Screen" && rng_.chance(0.5)) {
      const auto tiles = targets("level_0" + std::to_string(rng_.between(1, 9)) + ".png");
      if (!tiles.empty()) {
        tap(tiles.front());
        return;
      }
    }
    const auto next = targets("next0.png");
    if (!next.empty() && rng_.chance(0.6)) {
      tap(next.front());
      return;
    }
    if (!targets("Hand_Indicator.png").empty() && rng_.chance(0.5)) {
      follow_hint();
      return;
    }
    const auto all = targets();
    if (all.empty()) {
      random_wait();
      return;
    }
    Node* from = rng_.pick(all);
    const double r = rng_.real(0, 1);
    if (r < 0.5) tap(from);
    else if (r < 0.8) drag(platform::Harness::centre_of(from), platform::Harness::centre_of(rng_.pick(all)), rng_.between(2, 30));
    else drag(platform::Harness::centre_of(from), rng_.point(), rng_.between(2, 30));
  }

  // Watches the hint hand for up to two seconds: a blink is tapped, a move from A to B is dragged.
  void follow_hint() {
    std::vector<Vec2> seen;
    for (int i = 0; i < 24 && !stopped(); ++i) {
      const auto hands = targets("Hand_Indicator.png");
      if (!hands.empty()) seen.push_back(platform::Harness::centre_of(hands.front()));
      else if (!seen.empty()) break;
      frames(5);
    }
    if (seen.empty() || stopped()) return;
    const Vec2 a = seen.front(), b = seen.back();
    if (std::hypot(a.x - b.x, a.y - b.y) < 8) tap(a);
    else drag(a, b, rng_.between(10, 30));
  }

  // Home or key, yes, play: back to the menu from wherever the session ended.
  void back_to_menu() {
    for (int i = 0; i < kWayBackSteps && !stopped(); ++i) {
      if (background()) {
        send("foreground");
        continue;
      }
      // The popup first: it pauses the engine, and a paused engine holds back a scene change that
      // was asked for just before it opened.
      if (Node* yes = popup_yes()) {
        tap(yes);
        frames(1);
        continue;
      }
      if (busy()) {
        wait(0.5);
        continue;
      }
      const std::string s = scene();
      if (s == "Level_Screen") return;
      const char* play = s == "Loding_Screen_velmoraGames" ? "velmora_play.png" : s == "Main_Screen" ? "play_button.png" : nullptr;
      if (play) {
        const auto b = targets(play);
        if (b.empty()) {
          wait(1);
        } else {
          tap(b.front());
          frames(1);
        }
      } else if (s == "Loading_AD") {
        wait(1);
      } else {
        const auto home = targets("level0.png");
        if (i % 2 == 0 || home.empty()) send("key");
        else tap(home.front());
        frames(1);
      }
    }
    if (!stopped() && scene() != "Level_Screen")
      fail("no_way_back", "no way back to the menu from " + scene() + " in " + std::to_string(kWayBackSteps) + " steps");
  }

 private:
  // After every step: scenes reached, and the live nodes when no scene change is under way.
  void after_step() {
    const std::string s = scene();
    const auto all = nodes();
    for (Node* n : all)
      if (n->name() == kPopup) result_.scenes.insert(kPopup);
    if (!busy()) {
      const long live = Node::live_count() - baseline_;
      const long in_tree = static_cast<long>(all.size());
      if (live != in_tree)
        fail("live_nodes", std::to_string(live) + " nodes live but " + std::to_string(in_tree) + " in the running scene " +
                               s + " after line " + std::to_string(kHeaderLines + lines_));
    }
  }

  Rng& rng_;
  SessionResult& result_;
  const SessionSetup& setup_;
  host::Session& session_;
  long baseline_;
  std::size_t lines_ = 0;
  bool stop_ = false;
};

// Every line one JSON object with the clock and the frame count never going back.
void check_trace(const std::string& trace, SessionResult& result) {
  std::istringstream in(trace);
  double last_t = 0;
  long long last_frame = 0;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    const auto bad = [&](const std::string& why) {
      result.failures.push_back({"trace", "trace line " + std::to_string(n) + " " + why + ": " + line.substr(0, 200)});
    };
    if (!host_test::JsonCheck::valid(line) || line.rfind("{\"t\":", 0) != 0) return bad("is not a trace object");
    const double t = std::strtod(line.c_str() + 5, nullptr);
    const std::size_t f = line.find(",\"frame\":");
    if (f == std::string::npos) return bad("has no frame");
    const long long frame = std::strtoll(line.c_str() + f + 9, nullptr, 10);
    if (t < last_t || frame < last_frame) return bad("goes back in time");
    last_t = t;
    last_frame = frame;
  }
}

// The scenes the engine ran, and what no session may show: error lines of the log, missing assets.
void check_records(SessionResult& result) {
  // Only an activity's next button replaces a scene inside a fade.
  std::string running;
  for (const platform::Record& r : platform::Engine::get().records().all()) {
    if (r.kind != "scene") continue;
    result.scenes.insert(r.name);
    const bool fade = !r.args.empty() && r.args[0] == "fade";
    if (fade && std::find(kActivities.begin(), kActivities.end(), running) != kActivities.end())
      result.finished.insert(running);
    running = r.name;
  }
  for (const platform::Record& r : platform::Engine::get().records().all()) {
    if (r.kind == "missing_asset") {
      result.failures.push_back({"missing_asset", r.args.empty() ? r.name : r.args[0] + " " + r.name});
      return;
    }
    if (r.kind == "log" && !r.args.empty() && r.args[0] == "error") {
      result.failures.push_back({"error_log", r.name + ": " + (r.args.size() > 1 ? r.args[1] : "")});
      return;
    }
  }
}

std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string l, m;
  for (int n = 1;; ++n) {
    const bool more_a = static_cast<bool>(std::getline(x, l)), more_b = static_cast<bool>(std::getline(y, m));
    if (!more_a && !more_b) return "";
    if (!more_a || !more_b || l != m) {
      // Around the first character that differs, so that a long dump line shows its difference.
      std::size_t at = 0;
      while (at < l.size() && at < m.size() && l[at] == m[at]) ++at;
      const std::size_t from = at > 80 ? at - 80 : 0;
      const auto cut = [&](bool more, const std::string& s) { return more ? s.substr(from, 200) : "(end)"; };
      return "the replay differs from trace line " + std::to_string(n) + " at character " + std::to_string(at) +
             ": played '" + cut(more_a, l) + "', replayed '" + cut(more_b, m) + "'";
    }
  }
}

}  // namespace

std::vector<Playthrough> load_playthroughs(const std::string& dir) {
  std::vector<fs::path> paths;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".script") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<Playthrough> out;
  for (const fs::path& p : paths) {
    std::ifstream in(p);
    Playthrough t;
    t.name = p.stem().string();
    std::string line;
    const std::string head = "# game_host";
    if (std::getline(in, line) && line.rfind(head, 0) == 0) t.options = words(line.substr(head.size()));
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#') t.commands.push_back(line);
    out.push_back(std::move(t));
  }
  return out;
}

SessionResult run_session(std::uint64_t seed, const SessionSetup& setup) {
  SessionResult result;
  result.seed = seed;
  Rng rng(seed);
  const Plan plan = make_plan(rng, seed, setup);

  std::vector<std::string> args = plan.options;
  args.insert(args.begin(), "--trace");
  args.push_back("-");
  host::HostOptions options;
  std::string error;
  if (!host::parse_options(args, options, error)) {
    result.failures.push_back({"driver", "the soak's own options are refused: " + error});
    return result;
  }
  const std::string header = "# game_host " + join(plan.options);
  std::string about = "# soak session " + std::to_string(seed);
  if (plan.branch) about += ": " + std::to_string(plan.prefix) + " commands of " + plan.branch->name + ", then random play";
  result.script = header + "\n" + about + "\n";
  if (setup.on_line) {
    setup.on_line(header);
    setup.on_line(about);
  }

  std::ostringstream trace, err;
  {
    const long baseline = Node::live_count();
    host::Session session(options, trace, err);
    Driver d(rng, result, setup, session, baseline);
    for (std::size_t i = 0; i < plan.prefix && d.send(plan.branch->commands[i]);) ++i;
    for (int i = 0; i < plan.events && !d.stopped(); ++i) {
      d.random_event();
      if (platform::Engine::get().host_clock() > kMaxVirtualSeconds) break;
    }
    d.back_to_menu();
    result.virtual_seconds = platform::Engine::get().host_clock();
    check_records(result);
  }
  check_trace(trace.str(), result);

  // The same script again, through the host program as a user would run it.
  std::istringstream script(result.script);
  std::ostringstream replay, replay_err;
  args = plan.options;
  args.insert(args.begin(), "--trace");
  args.push_back("-");
  host::host_main(args, script, replay, replay_err);
  const std::string diff = first_difference(trace.str(), replay.str());
  if (!diff.empty()) result.failures.push_back({"replay", diff});
  return result;
}

}  // namespace soak
