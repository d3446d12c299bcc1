// The school bag played from the menu through the touch path back to the menu, its golden
// playthrough and host script, and the faults mended in it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/app/globals.h"
#include "host/run.h"
#include "school_bag_player.h"
#include "table_watch.h"

using namespace game_test;
using namespace school_bag_test;
using platform::Engine;

namespace {

struct Played {
  std::vector<std::string> scenes;
  int last_step = -1;
  int retries = 0;
  int level_count_after_next = 0;
  std::vector<std::string> missing, errors;  // errors: the log's error and warning lines
};

Played Play_From_The_Menu(std::uint64_t seed, Catching how) {
  Played out;
  School_Bag p({.java = false, .seed = seed}, false);
  open_tile(p.game, 9);
  out.scenes.push_back(running_scene());
  if (running_scene() != "School_Bagpack_View") return out;
  p.Take_Over();
  p.Play(how);
  out.last_step = p.step();
  out.retries = p.retries;
  out.scenes.push_back(running_scene());
  tap_picture(p.game, "next0.png");
  out.level_count_after_next = level_count;
  p.wait(1);
  out.scenes.push_back(running_scene());
  for (const auto& r : Engine::get().records().of_kind("missing_asset")) out.missing.push_back(r.name);
  for (const auto& e : events({"log"}))
    if (e.args.size() > 1 && (e.args[0] == "error" || e.args[0] == "warn"))
      out.errors.push_back(e.name + ": " + e.args[1]);
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
  return out;
}

TEST(SchoolBagPlaythrough, FromTheMenuToItsEndAndBackToTheMenuForSeveralSeeds) {
  struct Case {
    std::uint64_t seed;
    Catching how;
  };
  for (const Case& c : {Case{1, Catching::avoid_bombs}, Case{2, Catching::avoid_bombs}, Case{3, Catching::avoid_bombs},
                        Case{1, Catching::one_retry}, Case{5, Catching::one_retry}}) {
    SCOPED_TRACE(c.seed);
    const Played played = Play_From_The_Menu(c.seed, c.how);
    EXPECT_EQ(played.scenes, (std::vector<std::string>{"School_Bagpack_View", "School_Bagpack_View", "Level_Screen"}));
    EXPECT_EQ(played.last_step, 69);
    EXPECT_EQ(played.retries, c.how == Catching::one_retry ? 1 : 0);
    EXPECT_EQ(played.level_count_after_next, 1);
    EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
    EXPECT_TRUE(played.errors.empty()) << testing::PrintToString(played.errors);
  }
}

// Played to its end with one retry, every setter, of the table and of the outfit picker's rows, is
// armed and takes the step on after its own delay.
TEST(SchoolBagPlaythrough, EverySetterIsArmedAndTakesTheStepOnAfterItsOwnDelay) {
  School_Bag p({.java = false, .seed = 1});
  const Table_Watch w(p.v);
  p.Play(Catching::one_retry);
  ASSERT_EQ(p.step(), 69);
  for (const SetterCase& c : p.v->Setter_Table())
    EXPECT_TRUE(w.setters_armed.count({c.n, c.when})) << "GenVar_" << c.n << " after " << c.when;
  const SetterCase picker[] = {{67, 68, 1}, {69, 68, 2.1f}};  // the outfit picker's own
  for (std::span<const SetterCase> rows : {p.v->Setter_Table(), std::span<const SetterCase>(picker)}) {
    for (const SetterCase& c : rows) {
      SCOPED_TRACE("GenVar_" + std::to_string(c.n) + " after " + std::to_string(c.when));
      ASSERT_TRUE(w.setter_waits.count({c.n, c.when}));
      EXPECT_NEAR(w.setter_waits.at({c.n, c.when}), c.after, 1.5 / 60);
    }
  }
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

}  // namespace

namespace {

// With GOLDEN_RECORD_DIR set, plays the school bag from the menu, with one retry, back to the menu
// and writes the session as a host script.
TEST(SchoolBagPlaythrough, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  School_Bag p({.java = false, .seed = 1}, false);
  open_tile(p.game, 9);
  ASSERT_EQ(running_scene(), "School_Bagpack_View");
  p.Take_Over();
  p.Play(Catching::one_retry);
  ASSERT_EQ(p.retries, 1);
  p.tap(p.h.find_one("next0.png"));
  p.wait(1);
  ASSERT_EQ(running_scene(), "Level_Screen");
  script.save("school_bag", 1, "The school bag from the menu, the catching game with one retry to the outfit, back to the menu");
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

TEST(SchoolBagPlaythrough, TheHostScriptPlaysTheSchoolBagBackToTheMenu) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = host::host_main({"--no-java", "--trace", HOST_SCRIPTS_DIR "/school_bag.txt"}, in, out, err);
  ASSERT_EQ(code, host::kExitDone) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string trace = out.str();
  EXPECT_EQ(trace.find("\"kind\":\"missing_asset\""), std::string::npos);
  EXPECT_EQ(trace.find("\"error\""), std::string::npos);
  const std::size_t bag = trace.find("\"name\":\"School_Bagpack_View\"");
  const std::size_t cheer = trace.rfind("cheer.mp3\"");
  const std::size_t menu = trace.rfind("\"name\":\"Level_Screen\"");
  ASSERT_NE(bag, std::string::npos);
  EXPECT_LT(bag, cheer);
  EXPECT_LT(cheer, menu);
  EXPECT_NE(menu, std::string::npos);
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

}  // namespace
