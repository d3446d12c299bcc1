// Shared pieces of the game's tests: starting the game as a phone would, and reading what the
// player would see and hear from the records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/globals.h"
#include "game/frame/activity_frame.h"
#include "host/game_runner.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/harness.h"

namespace game_test {

// One call or event as the tests compare them: kind, name and arguments.
struct Event {
  std::string kind, name;
  std::vector<std::string> args;
  friend bool operator==(const Event&, const Event&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Event& e) {
  os << e.kind << ' ' << e.name;
  for (const auto& a : e.args) os << ' ' << a;
  return os;
}

// The records of the given kinds since `from`, in order.
inline std::vector<Event> events(std::initializer_list<const char*> kinds, std::size_t from = 0) {
  std::vector<Event> out;
  const auto& all = platform::Engine::get().records().all();
  for (std::size_t i = from; i < all.size(); ++i) {
    for (const char* k : kinds)
      if (all[i].kind == k) out.push_back({all[i].kind, all[i].name, all[i].args});
  }
  return out;
}

inline std::size_t mark() { return platform::Engine::get().records().all().size(); }

inline std::vector<Event> adverts(std::size_t from = 0) { return events({"advert"}, from); }

// Effects played since `from`, by file name.
inline std::vector<std::string> effects_played(std::size_t from = 0) {
  std::vector<std::string> out;
  for (const auto& e : events({"audio"}, from))
    if (e.name == "effect_play") out.push_back(e.args.at(0));
  return out;
}

// True for the frame's praise clips.
inline bool is_praise(const std::string& file) {
  for (const char* p : Praise_Table)
    if (file == p) return true;
  return false;
}

inline int count_of(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

// The audio calls on one effect id since `from`: "play", "pause", "resume", "stop".
inline std::vector<std::string> calls_on(platform::EffectId id, std::size_t from = 0) {
  std::vector<std::string> out;
  const std::string want = std::to_string(id);
  for (const auto& e : events({"audio"}, from)) {
    if (e.name == "effect_play" && e.args.at(1) == want) out.push_back("play");
    if (e.args.size() == 1 && e.args[0] == want && e.name.rfind("effect_", 0) == 0)
      out.push_back(e.name.substr(7));
  }
  return out;
}

inline std::string running_scene() {
  platform::Scene* s = platform::Engine::get().running_scene();
  return s ? s->name() : "";
}

// True when `needle` occurs in `hay` in order (other events may stand between).
inline bool in_order(const std::vector<Event>& hay, const std::vector<Event>& needle) {
  std::size_t j = 0;
  for (std::size_t i = 0; i < hay.size() && j < needle.size(); ++i)
    if (hay[i] == needle[j]) ++j;
  return j == needle.size();
}

// Skips a test that needs the Java half when no Java VM can run in this build.
#define REQUIRE_JAVA()                                                      \
  do {                                                                      \
    if (!host::ensure_java()) GTEST_SKIP() << "no Java VM in this build"; \
  } while (0)

}  // namespace game_test

namespace game_test {

// Opens a scene the way a switch without a transition does and returns the clock at which it
// started counting.
inline double open(host::GameRunner& game, platform::Scene* scene) {
  platform::Engine::get().replace(scene);
  const double start = platform::Engine::get().clock();
  game.frames(1);
  return start;
}

// Runs frames until `seconds` have passed since `start`.
inline void run_until(host::GameRunner& game, double start, double seconds) {
  while (platform::Engine::get().clock() < start + seconds - 1e-9) game.frames(1);
}

// Where a touch on the node goes down: its box's centre.
inline platform::Vec2 centre(platform::Node* n) { return platform::Harness::centre_of(n); }

inline void expect_at(platform::Vec2 got, platform::Vec2 want, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

// The layer of the running scene.
template <class Screen = platform::Layer>
Screen* running_layer() {
  return static_cast<Screen*>(platform::Engine::get().running_scene()->children().front().get());
}

// The picture of the menu's tile n (1 to 9).
inline std::string tile_picture(int n) { return "level_0" + std::to_string(n) + ".png"; }

// Taps the first node of the running scene that shows `picture` and runs the frame after.
inline void tap_picture(host::GameRunner& game, const std::string& picture) {
  platform::Node* n = game.harness().find_one(picture);
  ASSERT_NE(n, nullptr) << picture;
  game.tap(n);
  game.frames(1);
}

// Starts the game as a phone would and opens the menu's tile n: a tap on the splash's play button
// once it has risen, on the title's play button, on the tile once the menu's tiles have grown, and
// the frame in which the activity comes up. With `frame_after_each_tap`, the two play buttons' taps
// are each followed by a frame as well. Returns the mark of the records just before the tile's tap.
inline std::size_t open_tile(host::GameRunner& game, int n, bool frame_after_each_tap = false) {
  const auto tap = [&game](const std::string& picture) {
    if (platform::Node* node = game.harness().find_one(picture))
      game.tap(node);
    else
      ADD_FAILURE() << "no node shows " << picture;
  };
  game.seconds(8.7);
  tap("velmora_play.png");
  if (frame_after_each_tap) game.frames(1);
  game.seconds(2.1);
  tap("play_button.png");
  if (frame_after_each_tap) game.frames(1);
  game.seconds(3.1);
  const std::size_t before = mark();
  tap(tile_picture(n));
  game.frames(1);
  return before;
}

// The box of a node the player's touch went down on, with the time from the activity's start.
struct Touch_Note {
  double at;
  platform::Box box;
  std::string picture;
};

// What a player of one activity holds: the game (its own, or one it was handed) and its harness,
// the clock the activity counts from and the first record of its set-up; the waits on the virtual
// clock; and the nodes its touches went down on.
struct Activity_Player {
  std::unique_ptr<host::GameRunner> own_game;  // null when the game was handed over
  host::GameRunner& game;
  platform::Harness& h;
  double start = 0;
  std::size_t from = 0;

  // Starts a game of its own.
  explicit Activity_Player(host::RunOptions o)
      : own_game(std::make_unique<host::GameRunner>(o)), game(*own_game), h(game.harness()) {}
  // Plays on in a game that is already running (the whole game, one activity after another).
  explicit Activity_Player(host::GameRunner& running) : game(running), h(game.harness()) {}
  Activity_Player(const Activity_Player&) = delete;
  Activity_Player& operator=(const Activity_Player&) = delete;

  // Opens the activity on its own, as a switch without a transition would, counting from the
  // clock at which it started.
  template <class View>
  View* Open() {
    from = mark();
    start = open(game, View::make_scene());
    return running_layer<View>();
  }
  // The activity running now, counting from now, with no touches noted yet.
  template <class View>
  View* Take() {
    from = mark();
    start = platform::Engine::get().clock();
    touches.clear();
    return running_layer<View>();
  }

  std::vector<Touch_Note> touches;
  void note(platform::Node* n) { touches.push_back({now(), n->bounding_box(), n->picture()}); }
  // The finger goes down on a node.
  void take(platform::Node* n) {
    note(n);
    h.down(centre(n));
  }

  void at(double s) { run_until(game, start, s); }
  void wait(double s) { game.seconds(s); }
  double now() const { return platform::Engine::get().clock() - start; }
};

// Leaves an activity by its next button, through the player's own tap: `level_count` names
// `next_tile` at once, the fade's first frame shows the loading screen, and `next_scene` runs
// 0.8 + 8.8 s later.
template <class Player>
void Leave_By_Next(Player& p, platform::Sprite* next, int next_tile, const char* next_scene) {
  p.tap(next);
  EXPECT_EQ(level_count, next_tile);
  p.game.frames(1);
  EXPECT_EQ(running_scene(), "Loading_AD");
  p.game.seconds(0.8);
  p.game.seconds(8.8);
  ASSERT_EQ(running_scene(), next_scene);
}

}  // namespace game_test

namespace game_test {

// Records a driven session as a host script for the golden traces (tests/golden/README.md). It
// records only while GOLDEN_RECORD_DIR names a folder; `save` writes <folder>/<name>.script with
// the host options on its first line, runs of frames joined into one command, and each `section`
// as a comment line after a blank one, where it was noted.
class Golden_Script {
 public:
  Golden_Script() {
    if (const char* dir = std::getenv("GOLDEN_RECORD_DIR")) {
      dir_ = dir;
      platform::Harness::log_inputs_to(&lines_);
    }
  }
  ~Golden_Script() { platform::Harness::log_inputs_to(nullptr); }
  Golden_Script(const Golden_Script&) = delete;
  Golden_Script& operator=(const Golden_Script&) = delete;

  static bool recording() { return std::getenv("GOLDEN_RECORD_DIR") != nullptr; }

  // A comment on what the session does from here on.
  void section(const std::string& text) {
    if (!dir_.empty()) lines_.push_back("# " + text);
  }

  void save(const std::string& name, std::uint64_t seed, const std::string& what) {
    if (dir_.empty()) return;
    std::ofstream out(dir_ + "/" + name + ".script");
    out << "# game_host --no-java --seed " << seed << "\n# " << what << "\n";
    long pending = 0;
    for (const std::string& line : lines_) {
      if (line.rfind("frames ", 0) == 0) {
        pending += std::stol(line.substr(7));
        continue;
      }
      if (pending) out << "frames " << pending << "\n";
      pending = 0;
      if (line.rfind("# ", 0) == 0) out << "\n";
      out << line << "\n";
    }
    if (pending) out << "frames " << pending << "\n";
  }

 private:
  std::string dir_;
  std::vector<std::string> lines_;
};

}  // namespace game_test

namespace game_test {

// A change of the step value seen in a playthrough: when, from which value, to which.
struct Step_Change {
  double at;
  int from, to;
};

// Where a value is entered and left more than once, which time the setter check reads.
enum class Repeats { first, last };

// Each setter row (`n`, `when`, `after`) of a playthrough: the value `when` was left for `n`,
// `after` seconds (within a frame and a half) after it was entered.
template <class Row>
void expect_setter_delays(const std::vector<Step_Change>& changes, const Row* rows, std::size_t count,
                          Repeats repeats) {
  std::map<int, double> entered;
  std::map<int, std::pair<int, double>> left;  // value -> (next value, when)
  for (const Step_Change& c : changes) {
    if (repeats == Repeats::last || !entered.count(c.to)) entered[c.to] = c.at;
    if (repeats == Repeats::last || !left.count(c.from)) left[c.from] = {c.to, c.at};
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.n);
    ASSERT_TRUE(entered.count(r.when) && left.count(r.when));
    EXPECT_EQ(left.at(r.when).first, r.n);
    EXPECT_NEAR(left.at(r.when).second - entered.at(r.when), r.after, 1.5 / 60);
  }
}

}  // namespace game_test
