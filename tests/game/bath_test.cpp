// The bathroom as the player meets it: the opening, the hints and setters of a playthrough, the
// cracks, stickers and toys, the rubbing tasks, the popup and the pipe, things taken again just
// after they were let go, and a playthrough from the menu through the loading screen to tile 6.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "bath_player.h"
#include "play_watch.h"
#include "game/app/globals.h"
#include "host/run.h"
#include "platform/audio.h"
#include "platform/particles.h"

using namespace game_test;
using namespace bath_test;
using garden_test::expect_heard;
using garden_test::heard;
using garden_test::Heard;
using garden_test::times_of;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

int index_of(platform::Node* n) {
  const auto& kids = n->parent()->children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == n) return static_cast<int>(i);
  return -1;
}

TEST(BathOpening, OnlyTheCrackRingsShowEveryRingTurnsAndTheFirstHintDragsTheTube) {
  Bath p;
  Bath_View* b = p.b;
  std::vector<Sprite*> rings{b->Crack_Rings[0], b->Crack_Rings[1], b->Pipe_Parts.Ring};
  for (int i = 0; i < 3; ++i) rings.insert(rings.end(), {b->Spray_Rings[i], b->Sponge_Rings[i]});
  p.at(0.5);
  for (Sprite* ring : rings) {
    const bool crack = ring == b->Crack_Rings[0] || ring == b->Crack_Rings[1];
    EXPECT_EQ(ring->visible(), crack);
    EXPECT_NEAR(ring->rotation(), 36, 1);  // a tenth of the turn in 0.5 s
  }
  // The water waits unseen; the tub's own pictures are at one place.
  EXPECT_EQ(b->Tub_Shadows[2]->scale_x(), 0);
  EXPECT_EQ(b->Tub_Shadows[3]->scale_x(), 0);
  EXPECT_EQ(b->Tub_Shadows[0]->position(), b->Tub_Shadows[4]->position());
  // A toy is drawn over the basket's back and under its front; the fourth toy is smaller.
  EXPECT_LT(index_of(b->Basket_Back), index_of(b->Toys[0]));
  EXPECT_GT(b->Basket_Top->z(), b->Toys[0]->z());
  EXPECT_EQ(b->Toys[3]->scale(), 0.8f);
  for (Sprite* toy : b->Toys) EXPECT_EQ(toy->anchor(), (Vec2{1, 0.5f}));
  // Everything still to come waits outside the window.
  for (platform::Node* n : std::initializer_list<platform::Node*>{
           b->Sticker_Panel, b->Done_Button, b->Panel_Stickers[0], b->Basket_Top, b->Spray_Button,
           b->Sponge_Button, b->Tool_Panel, b->Soap_Bottle, b->Tub_Sponge, b->Pipe_Parts.Panel}) {
    const platform::Box box = n->bounding_box();
    EXPECT_TRUE(box.max_x() < 0 || box.min_x() > 768 || box.max_y() < 0 || box.min_y() > 1024) << n->picture();
  }
  EXPECT_FALSE(b->Hint_Hand->visible());
  p.at(1.3);
  EXPECT_TRUE(b->Hint_Hand->visible());
  EXPECT_TRUE(b->Tube_Button->bounding_box().contains({127.19931f, 634.591492f}));
}

// ---- a whole playthrough, watched frame by frame ----

struct Playthrough : Watched_Play {
  int action_var_at_pipe = 0;
};

const Playthrough& Played() {
  static const Playthrough played = [] {
    Playthrough out;
    Bath p({.java = false}, false);
    open_tile(p.game, 5, /*frame_after_each_tap=*/true);
    out.scenes.push_back(running_scene());
    if (running_scene() != "Bath_View") return out;
    p.Take_Over();
    Watch(out, p.b, p);
    p.Play_To(Stage::scrubbed);
    p.Place_Pipe();
    out.action_var_at_pipe = Action_Var;
    Note_Play(out, p);
    p.wait(4.2);
    Leave_Watched(out, p);
    return out;
  }();
  return played;
}

TEST(BathPlaythrough, FromTheMenuThroughThePipeToTheBabyBath) {
  const Playthrough& played = Played();
  EXPECT_EQ(played.scenes, (std::vector<std::string>{"Bath_View", "Bath_View", "Loading_AD", "Baby_Bath_View"}));
  ASSERT_FALSE(played.changes.empty());
  EXPECT_EQ(played.changes.back().to, 44);
  EXPECT_EQ(played.action_var_at_pipe, 6);
  EXPECT_EQ(played.level_count_after_next, 6);
  EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
  EXPECT_TRUE(played.errors.empty()) << testing::PrintToString(played.errors);
}

TEST(BathTables, EachSetterComesItsDelayAfterTheValueBeforeIt) {
  struct Row {
    int n, when;
    double after;
  } rows[] = {
      {21, 20, 1.6}, {23, 22, 2.1}, {26, 25, 2.1}, {28, 27, 3.6}, {33, 32, 1.1}, {36, 35, 2.1}, {40, 39, 3.6},
  };
  const Playthrough& played = Played();
  ASSERT_NO_FATAL_FAILURE(expect_setter_delays(played.changes, std::data(rows), std::size(rows), Repeats::last));
  // The tube comes back 3 s after each crack; the stickers 3.1 s after the move that found both mended.
  int crack_waits = 0;
  for (std::size_t i = 1; i < played.changes.size(); ++i) {
    const auto& c = played.changes[i];
    if (c.from == 2 && c.to == 0) {
      EXPECT_NEAR(c.at - played.changes[i - 1].at, 3, 1.5 / 60);
      ++crack_waits;
    }
  }
  EXPECT_EQ(crack_waits, 2);
}

TEST(BathTables, EachSuccessBurstsWhereItHappened) {
  const Playthrough& played = Played();
  const Vec2 floor{400.799164f, 173.971985f};
  const Vec2 spots[3] = {{170.399307f, 649.915405f}, {374.39917f, 797.746399f}, {601.199036f, 649.915405f}};
  const std::vector<std::pair<Vec2, float>> want = {
      {{236.399277f, 368.676178f}, 0.25f},  // crack 1
      {{518.399109f, 353.352234f}, 0.25f},  // crack 2
      {{386.39917f, 375.887421f}, 0.5f},    // the stickers done
      {{670.799011f, 168.563522f}, 0.5f},   // the basket, once for throws within a second
      {floor, 1},                           // the toys in
      {floor, 1},                           // swept
      {floor, 1},                           // mopped
      {spots[0], 0.5f}, {spots[1], 0.5f},   // two spots sprayed clean
      {spots[0], 0.5f}, {spots[1], 0.5f}, {spots[2], 0.5f},  // all three on the move after the spray
      {spots[0], 0.5f}, {spots[1], 0.5f},   // two liquids wiped
      {spots[0], 0.5f}, {spots[1], 0.5f}, {spots[2], 0.5f},  // all three on the move after the sponge
      {{393.599152f, 498.478882f}, 0.5f},   // the soap poured
      {{392.39917f, 457.01416f}, 1},        // the tub scrubbed
  };
  ASSERT_EQ(played.bursts.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(played.bursts[i].first.x, want[i].first.x, 0.01f);
    EXPECT_NEAR(played.bursts[i].first.y, want[i].first.y, 0.01f);
    EXPECT_EQ(played.bursts[i].second, want[i].second);
  }
}

// Each hint starts where the touch it asks for goes down: on the box of the node the player's
// next touch takes.
TEST(BathTables, EachHintStartsOnWhatTheNextTouchTakes) {
  const std::vector<std::string> hinted = Hinted(Played());
  // One hint for every step that has one, the sticker button's blink among them.
  EXPECT_EQ(hinted, (std::vector<std::string>{"fix_tube_button.png", "sticker_button.png", "panel_sticker_01.png",
                                              "toy_03.png", "dust_broom.png", "shower_button.png",
                                              "water_broom.png", "sprey_button.png", "greensponge_button.png",
                                              "tub_shadow1.png", "tub_liquid_bottle.png", "tub_use_sponge.png",
                                              "panel_water_paip.png"}));
}

// With GOLDEN_RECORD_DIR set, plays the bathroom from the menu into the baby bath and writes the
// session as a host script.
TEST(BathPlaythrough, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  Bath p({.java = false, .seed = 1}, false);
  open_tile(p.game, 5);
  ASSERT_EQ(running_scene(), "Bath_View");
  p.Take_Over();
  p.Play_To(Stage::piped);
  ASSERT_NO_FATAL_FAILURE(Leave_Recorded(p, 4.2, "Baby_Bath_View"));
  script.save("bath", 1, "The bathroom from the menu, from the tube to the water pipe, into the baby bath");
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

TEST(BathPlaythrough, TheHostScriptPlaysTheBathroomIntoTheBabyBath) {
  Expect_Script_Plays("bath", {"Bath_View", "Loading_AD", "Baby_Bath_View"});
}

}  // namespace
