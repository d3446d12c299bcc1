// The baby bath as the player meets it: the opening, the hints, bursts and setters of a
// playthrough from the menu through the loading screen to tile 7, and its golden recording.
#include <gtest/gtest.h>

#include <algorithm>

#include "baby_bath_player.h"
#include "play_watch.h"
#include "game/app/globals.h"

using namespace game_test;
using namespace baby_bath_test;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

bool outside_window(platform::Node* n) {
  const platform::Box box = n->bounding_box();
  return box.max_x() < 0 || box.min_x() > 768 || box.max_y() < 0 || box.min_y() > 1024;
}

TEST(BabyBathOpening, ThePipeSlidesInTheRingShowsAndTheFirstHintDragsThePipe) {
  Baby_Bath p;
  Baby_Bath_View* b = p.b;
  // Everything still to come waits outside the window; the water and the bubbles at scale 0.
  std::vector<platform::Node*> waiting{b->Baby, b->Pipe_Parts.Panel, b->Toy_Panel, b->Done_Button,
                                       b->Toy_Button, b->Soap_Button, b->Shampoo_Button, b->Sponge_Button,
                                       b->Progress_Back, b->Next_Button};
  for (Sprite* toy : b->Panel_Toys) waiting.push_back(toy);
  for (platform::Node* n : waiting) EXPECT_TRUE(outside_window(n)) << n->picture();
  EXPECT_EQ(b->Tub_Shadows[2]->scale_x(), 0);
  EXPECT_FALSE(b->Tub_Shadows[3]->visible());
  for (Sprite* s : b->Soap_Bubbles) EXPECT_EQ(s->scale(), 0);
  for (Sprite* s : b->Shampoo_Bubbles) EXPECT_EQ(s->scale(), 0);
  EXPECT_EQ(b->Pipe_Parts.Ring->z(), 10);
  EXPECT_EQ(b->Baby->scale_x(), 0.5f);
  EXPECT_FALSE(b->Pipe_Parts.Ring->visible());
  EXPECT_FALSE(b->Hint_Hand->visible());
  p.at(1.05);
  EXPECT_TRUE(b->Pipe_Parts.Ring->visible());
  EXPECT_FALSE(outside_window(b->Pipe_Parts.Panel));
  EXPECT_TRUE(b->Hint_Hand->visible());
  EXPECT_TRUE(b->Pipe_Parts.Panel->bounding_box().contains(b->Hint_Hand->position()));
  EXPECT_EQ(garden_test::times_of("tool_aayu.mp3", p.from, p.start).size(), 1u);
}

// ---- a whole playthrough, watched frame by frame ----

struct Playthrough : Watched_Play {
  std::vector<std::string> heard;
  int action_var_at_end = 0;
};

const Playthrough& Played() {
  static const Playthrough played = [] {
    Playthrough out;
    Baby_Bath p({.java = false}, false);
    open_tile(p.game, 6, /*frame_after_each_tap=*/true);
    out.scenes.push_back(running_scene());
    if (running_scene() != "Baby_Bath_View") return out;
    p.Take_Over();
    Watch(out, p.b, p);
    p.Play_To(Stage::rinsed);
    out.action_var_at_end = Action_Var;
    p.wait(4.6);
    for (platform::Node* n : garden_test::bursts(p.h))
      if (n->z() == 5000) out.bursts.push_back({n->position(), n->scale()});
    for (const std::string& f : effects_played(p.from)) out.heard.push_back(f);
    out.touches = p.touches;
    Leave_Watched(out, p);
    Action_Var = 0;
    return out;
  }();
  return played;
}

TEST(BabyBathPlaythrough, FromTheMenuThroughTheBathAndTheLoadingScreenToTheFeeding) {
  const Playthrough& played = Played();
  EXPECT_EQ(played.scenes,
            (std::vector<std::string>{"Baby_Bath_View", "Baby_Bath_View", "Loading_AD", "Eating_View"}));
  std::vector<int> values{0};
  for (const Step_Change& c : played.changes) values.push_back(c.to);
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  EXPECT_EQ(played.action_var_at_end, 7);
  EXPECT_EQ(played.level_count_after_next, 7);
  EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
  EXPECT_TRUE(played.errors.empty()) << testing::PrintToString(played.errors);
  // The end celebration and the voices of the bath.
  for (const char* f : {"cheer.mp3", "laughs-08.mp3", "crying1.mp3", "laughs2.mp3", "splash_on_water.mp3"})
    EXPECT_GE(count_of(played.heard, f), 1) << f;
  EXPECT_EQ(count_of(played.heard, "laughs-50.mp3"), 2);  // the first rinse and the sponge done
  EXPECT_EQ(count_of(played.heard, "cream_squeez.mp3"), 2);
}

TEST(BabyBathTables, EachSetterComesItsDelayAfterTheValueBeforeIt) {
  const struct Row {
    int n, when;
    double after;
  } rows[] = {{6, 5, 1.1}, {8, 7, 3.1}, {11, 10, 3.1}, {13, 12, 3.6}, {16, 15, 4.1}, {19, 18, 3.1}};
  ASSERT_NO_FATAL_FAILURE(expect_setter_delays(Played().changes, std::data(rows), std::size(rows), Repeats::first));
}

TEST(BabyBathTables, EachSuccessBurstsWhereItHappened) {
  const Vec2 tub{405.6f, 511.1f}, body{382.8f, 641.8f}, head{382.8f, 727.4f};
  const std::vector<Vec2> want = {tub, tub, body, head, head};
  const auto& got = Played().bursts;
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    expect_at(got[i].first, want[i]);
    EXPECT_EQ(got[i].second, 0.5f);
  }
}

// Each hint starts where the touch it asks for goes down: on the box of the node the player's
// next touch takes.
TEST(BabyBathTables, EachHintStartsOnWhatTheNextTouchTakes) {
  const Playthrough& played = Played();
  const std::vector<std::string> hinted = Hinted(played);
  EXPECT_EQ(hinted, (std::vector<std::string>{"panel_water_paip.png", "Baby.json", "toy_button.png",
                                              "soap_button.png", "shower_button.png", "sampoo_button.png",
                                              "sponge.png", "shower_button.png"}));
}

// With GOLDEN_RECORD_DIR set, plays the baby bath from the menu into the feeding and writes the
// session as a host script.
TEST(BabyBathPlaythrough, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  Baby_Bath p({.java = false, .seed = 1}, false);
  open_tile(p.game, 6);
  ASSERT_EQ(running_scene(), "Baby_Bath_View");
  p.Take_Over();
  p.Play_To(Stage::rinsed);
  ASSERT_NO_FATAL_FAILURE(Leave_Recorded(p, 4.6, "Eating_View"));
  script.save("baby_bath", 1, "The baby bath from the menu, from the pipe to the last shower, into the feeding");
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

TEST(BabyBathPlaythrough, TheHostScriptPlaysTheBabyBathIntoTheFeeding) {
  Expect_Script_Plays("baby_bath", {"Baby_Bath_View", "Loading_AD", "Eating_View"});
}

}  // namespace
