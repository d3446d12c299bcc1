// The teeth activity as the player meets it: the clock intro, the hints and setters of a
// playthrough, and a playthrough from the menu through the loading screen to tile 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "game/app/globals.h"
#include "host/run.h"
#include "play_watch.h"
#include "teeth_player.h"

using namespace game_test;
using namespace teeth_test;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

// ---- a whole playthrough, watched frame by frame ----

struct Playthrough : Watched_Play {
  int action_var_at_end = 0;
};

const Playthrough& Played() {
  static const Playthrough played = [] {
    Playthrough out;
    Teeth p({.java = false}, false);
    open_tile(p.game, 8, /*frame_after_each_tap=*/true);
    out.scenes.push_back(running_scene());
    if (running_scene() != "Teeth_View") return out;
    p.Take_Over();
    Watch(out, p.t, p);
    p.Play_To(Stage::wiped_again);
    out.action_var_at_end = Action_Var;
    Note_Play(out, p);
    p.wait(2.2);
    Leave_Watched(out, p);
    return out;
  }();
  return played;
}

TEST(TeethPlaythrough, FromTheMenuThroughTheRinseToTheSchoolBag) {
  const Playthrough& played = Played();
  EXPECT_EQ(played.scenes,
            (std::vector<std::string>{"Teeth_View", "Teeth_View", "Loading_AD", "School_Bagpack_View"}));
  ASSERT_FALSE(played.changes.empty());
  EXPECT_EQ(played.changes.back().to, 71);
  EXPECT_EQ(played.action_var_at_end, 9);
  EXPECT_EQ(played.level_count_after_next, 9);
  EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
  EXPECT_TRUE(played.errors.empty()) << testing::PrintToString(played.errors);
}

TEST(TeethTables, EachSetterComesItsDelayAfterTheValueBeforeIt) {
  struct Row {
    int n, when;
    double after;
  } rows[] = {
      {2, 1, 1.1},    {5, 4, 5.1},    {7, 6, 1.6},    {10, 9, 5.1},   {12, 11, 1.6},
      {15, 14, 5.1},   {17, 16, 3.1},  {19, 18, 2.1},  {22, 21, 2.1},  {25, 24, 2.1},  {28, 27, 2.1},
      {31, 30, 2.1},   {34, 33, 2.1},  {37, 36, 4.1},  {40, 39, 1.1},  {43, 42, 3.1},  {46, 45, 3.1},
      {49, 48, 3.1},   {52, 51, 7.6},  {55, 54, 2.1},  {57, 56, 2.1},  {59, 58, 2.6},  {59, 61, 2.75},
      {63, 62, 5.1},   {66, 65, 3.1},  {69, 68, 7.6},
  };
  const Playthrough& played = Played();
  ASSERT_NO_FATAL_FAILURE(expect_setter_delays(played.changes, std::data(rows), std::size(rows), Repeats::first));
}

// Each hint starts where the touch it asks for goes down: on the box of the node the player's
// next touch takes.
TEST(TeethTables, EachHintStartsOnWhatTheNextTouchTakes) {
  const std::vector<std::string> hinted = Hinted(Played());
  EXPECT_EQ(hinted, (std::vector<std::string>{
                        "Gen_efault.png", "panel_germsSprey.png", "germs_11.png", "panel_germsSprey.png",
                        "germs_1.png", "panel_germsSprey.png", "germs_21.png", "Tube.png", "bubble_items_1.png",
                        "bubble_items_2.png", "bubble_items_3.png", "bubble_items_4.png", "bubble_items_5.png",
                        "bubble_items_6.png", "table_brush_03.png", "Tube.png", "brush_use_02.png",
                        "towel_use.png", "panelmouth_washwater1.png", "towel_use.png", "Gen_efault.png",
                        "germs_01.png", "green_dat_clean_tool.png", "brush_use_02.png",
                        "panelmouth_washwater1.png", "towel_use.png"}));
}

// With GOLDEN_RECORD_DIR set, plays the teeth activity from the menu into the school bag and
// writes the session as a host script.
TEST(TeethPlaythrough, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  Teeth p({.java = false, .seed = 1}, false);
  open_tile(p.game, 8);
  ASSERT_EQ(running_scene(), "Teeth_View");
  p.Take_Over();
  p.Play_To(Stage::wiped_again);
  ASSERT_NO_FATAL_FAILURE(Leave_Recorded(p, 2.2, "School_Bagpack_View"));
  script.save("teeth", 1, "The teeth cleaning from the menu, from the clock to the rinse, into the school bag");
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

TEST(TeethPlaythrough, TheHostScriptPlaysTheTeethCleaningIntoTheSchoolBag) {
  const std::string trace = Expect_Script_Plays("teeth", {"Teeth_View", "Loading_AD", "School_Bagpack_View"});
  // The rinse was wiped: the end celebration cheered before the next button was touched.
  EXPECT_NE(trace.find("\"cheer.mp3\"", trace.find("\"name\":\"Teeth_View\"")), std::string::npos);
}

}  // namespace
