// The hospital activity played through the touch path: the playthrough from the menu to tile 4,
// the check-up's tools, the birth and its story, the weighing machine, the picker and the
// certificate, and the faults mended on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/app/globals.h"
#include "hospital_player.h"

using namespace game_test;
using namespace hospital_test;
using platform::Engine;

namespace {

// A playthrough from the game's start: the menu's tile 3, the hospital to its certificate, the
// next button, the loading screen and tile 4; with every change of GenVar and its time.
struct Playthrough {
  struct Change {
    double at;
    int from, to;
  };
  std::vector<Change> changes;
  std::vector<std::string> scenes;  // the running scene after each stage
  std::vector<std::string> missing;
  std::vector<std::string> errors;  // log lines of error priority
  int level_count_after_next = 0;
  int action_var_at_done = 0;
};

void Reach_The_Hospital(Hospital& p) {
  auto tap_picture = [&p](const char* picture) {
    if (Node* n = p.h.find_one(picture)) p.tap(n);
    p.game.frames(1);
  };
  p.game.seconds(8.7);
  tap_picture("velmora_play.png");
  p.game.seconds(2.1);
  tap_picture("play_button.png");
  p.game.seconds(3.1);
  tap_picture("level_03.png");
}

void Leave_For_Tile_4(Hospital& p, Playthrough* out) {
  p.wait(1.2);  // the next button has come in, 3 s after done
  p.tap(p.s->Next_Button);
  p.game.frames(1);
  if (out) out->level_count_after_next = level_count;
  p.wait(0.9);
  if (out) out->scenes.push_back(running_scene());
  p.wait(9);
  if (out) out->scenes.push_back(running_scene());
}

const Playthrough& Played() {
  static const Playthrough played = [] {
    Playthrough out;
    Hospital p({.java = false}, false);
    Reach_The_Hospital(p);
    out.scenes.push_back(running_scene());
    if (running_scene() != "Surgery_View") return out;
    p.Take_Over();
    int last = p.step();
    Surgery_View* s = p.s;
    Engine::get().running_scene()->schedule(
        "watch GenVar",
        [&out, &last, s, &p](float) {
          if (s->GenVar == last) return;
          out.changes.push_back({p.now(), last, s->GenVar});
          last = s->GenVar;
        },
        0);
    p.Play_To(Stage::dressed);
    p.tap(s->Cert_Next);
    out.action_var_at_done = Action_Var;
    p.wait(2.2);
    for (platform::Sprite* button : s->Cert_Buttons) {
      p.tap(button);
      p.wait(0.2);
    }
    out.scenes.push_back(running_scene());
    Engine::get().running_scene()->unschedule("watch GenVar");
    Leave_For_Tile_4(p, &out);
    for (const auto& r : Engine::get().records().of_kind("missing_asset")) out.missing.push_back(r.name);
    for (const auto& r : Engine::get().records().of_kind("log"))
      if (!r.args.empty() && r.args[0] != "debug") out.errors.push_back(r.name + ": " + r.args.back());
    level_count = 0;
    which_level = 0;
    return out;
  }();
  return played;
}

TEST(HospitalPlaythrough, FromTheMenuThroughTheBirthToTheCertificateAndTile4) {
  const Playthrough& played = Played();
  EXPECT_EQ(played.scenes, (std::vector<std::string>{"Surgery_View", "Surgery_View", "Loading_AD", "Care_View"}));
  ASSERT_FALSE(played.changes.empty());
  std::vector<int> values;
  for (const auto& c : played.changes) values.push_back(c.to);
  const std::vector<int> want{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,   19,   20, 21,
                              22, 23, 24, 30, 31, 32, 33, 5000, 5001, 34, 35, 36, 37, 38, 37, 38, 37, 38, 37, 38, 39};
  EXPECT_EQ(values, want);
  EXPECT_EQ(played.action_var_at_done, 4);
  EXPECT_EQ(played.level_count_after_next, 4);
  EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
  EXPECT_TRUE(played.errors.empty()) << testing::PrintToString(played.errors);
}

// Each timed pause ends by its setter, its delay after the value was set.
TEST(HospitalPlaythrough, EachPauseEndsItsDelayAfterItBegan) {
  struct Row {
    int n, when;
    double after;
  } rows[] = {{11, 10, 2.1}, {13, 12, 1}, {15, 14, 1}, {33, 32, 1.1}, {34, 5001, 3.6}, {37, 36, 13}, {39, 38, 2.1}};
  const Playthrough& played = Played();
  std::map<int, double> entered;
  std::map<int, std::pair<int, double>> left;
  for (const auto& c : played.changes) {
    entered[c.to] = c.at;
    left[c.from] = {c.to, c.at};
  }
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    ASSERT_TRUE(entered.count(r.when) && left.count(r.when));
    EXPECT_EQ(left.at(r.when).first, r.n);
    EXPECT_NEAR(left.at(r.when).second - entered.at(r.when), r.after, 1.5 / 60);
  }
}

}  // namespace
