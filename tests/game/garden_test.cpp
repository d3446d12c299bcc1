// The garden activity as the player meets it: the opening, its step tables, the clean-up
// (trash, sweeping, the mat), things taken again just after they were let go, and a playthrough
// from the menu through the loading screen to the hospital.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>

#include "game/app/globals.h"
#include "garden_player.h"
#include "play_watch.h"
#include "platform/audio.h"
#include "platform/particles.h"

using namespace game_test;
using namespace garden_test;
using platform::Engine;
using platform::Vec2;

namespace {

TEST(GardenOpening, TheBinComesInTheTrashPulsesAndTheFirstHintDrags) {
  Garden p;
  Garden_View* g = p.g;
  EXPECT_EQ(p.step(), 0);
  // Out of sight at first: the bin on the right, the mother 800 right of her place already in
  // her idle loop, the ambulance on the left.
  EXPECT_GT(g->Dustbin_Top->bounding_box().min_x(), 768);
  EXPECT_GT(g->Mom_Skeleton->bounding_box().min_x(), 768);
  expect_at(g->Mom_Skeleton->position(), {385.199188f + 800, 302.873352f});
  ASSERT_NE(g->Mom_Skeleton->track(0), nullptr);
  EXPECT_EQ(g->Mom_Skeleton->track(0)->animation, "Normal_animation");
  EXPECT_LT(g->Ambulance->bounding_box().max_x(), 0);
  EXPECT_FALSE(g->Hint_Hand->visible());

  p.at(0.5);
  expect_heard(heard(p.from, p.start), {{0.01, "tool_aayu.mp3"}});
  EXPECT_EQ(g->Garbage[0]->scale(), 1);  // no pulse yet

  p.at(1.25);
  expect_at(g->Dustbin_Top->position(), {384, -20});
  expect_at(g->Dustbin_Back->position(), {384, -20});
  // All eight pulse together, towards 1.1.
  for (platform::Sprite* bit : g->Garbage) EXPECT_NEAR(bit->scale(), 1.05f, 0.01f);
  // The hint drags from a bit of trash towards the bin.
  EXPECT_TRUE(g->Hint_Hand->visible());
  expect_at(g->Hint_Hand->position(), {221.999283f + (436.799133f - 221.999283f) / 4,
                                       507.492981f + (302.873352f - 507.492981f) / 4}, 1);
  p.at(1.75);
  for (platform::Sprite* bit : g->Garbage) EXPECT_NEAR(bit->scale(), 1.05f, 0.01f);
}

// ---- the step tables, through what the player sees and hears ----

// Played to its end, every hint of the table shows, the hand covers part of a node that the
// next accepted touch goes to, and every setter row is armed and takes the step on after its own
// delay: a row that something else does the work of fails.
TEST(GardenTables, EveryHintShowsOverTheNextTouchAndEverySetterIsArmed) {
  Garden p;
  p.Watch();
  p.Play_To(Stage::called);
  expect_tables_played(*p.watch, *p.g);
}

TEST(GardenTables, EachSuccessBurstsWhereItHappenedWithItsSounds) {
  struct Row {
    int value;
    Vec2 at;
    float scale;
    std::vector<Heard> sounds;  // after the burst's own sound
  };
  const std::vector<Heard> praise{{0.25, "praise"}};
  const std::vector<Heard> tool_change{{0.25, "praise"}, {1, "Pachhu_gayu.mp3"}, {2, "tool_aayu.mp3"}};
  const std::vector<Heard> next_item{{0.25, "praise"}, {1, "tool_aayu.mp3"}};
  const Row rows[] = {
      {1, {375.599182f, 558.87323f}, 1, tool_change},
      {10, {394.799194f, 469.63382f}, 1, tool_change},
      {13, {681.598999f, 686.873169f}, 0.25f, next_item},
      {15, {105.599327f, 691.380188f}, 0.25f, next_item},
      {17, {39.599365f, 563.38031f}, 0.25f, next_item},
      {19, {693.59906f, 535.436584f}, 0.25f, next_item},
      {21, {45.59935f, 412.845154f}, 0.25f, next_item},
      {23, {68.399368f, 249.690277f}, 0.25f, next_item},
      {25, {643.199036f, 187.493149f}, 0.25f, next_item},
      {29, {320.3992f, 217.239609f}, 0.25f, praise},
      {32, {393.599152f, 714.816833f}, 0.25f, {{0.25, "praise"}, {1, "Pachhu_gayu.mp3"}}},
      {34, {101.999329f, 686.873169f}, 0.5f, praise},
      {37, {397.199188f, 431.774719f}, 0.5f, praise},
      {41, {327.599213f, 482.253571f}, 0.5f, praise},
      {44, {327.599213f, 482.253571f}, 0.5f, praise},
      {47, {327.599213f, 482.253571f}, 0.5f, praise},
      {50, {327.599213f, 482.253571f}, 0.5f, praise},
      {53, {327.599213f, 482.253571f}, 0.5f, praise},
      {62, {389.999146f, 151.436829f}, 0.5f, praise},
      {68, {610.799011f, 106.366425f}, 0.5f, praise},
  };
  Garden p;
  p.at(2.5);  // past the opening's own sounds
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    const auto m = p.mark();
    p.g->Step_To(r.value);
    p.g->Etc_Method(0);
    platform::Node* burst = p.g->Last_Burst;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), r.at);
    EXPECT_EQ(burst->scale(), r.scale);
    EXPECT_TRUE(burst->visible());
    EXPECT_EQ(burst->z(), 5000);
    p.wait(2.1);
    std::vector<Heard> want{{0, "particles_sound.mp3"}};
    want.insert(want.end(), r.sounds.begin(), r.sounds.end());
    expect_heard(p.heard_since(m), want);
  }
  // The handlers also call it at values without a case: nothing shows, nothing is heard.
  const auto before = bursts(p.h).size();
  for (int value : {4, 26, 39, 71, 73, 75, 77, 79}) {
    SCOPED_TRACE(value);
    const auto m = p.mark();
    p.g->Step_To(value);
    p.g->Etc_Method(0);
    p.wait(2.1);
    EXPECT_TRUE(p.heard_since(m).empty());
  }
  EXPECT_EQ(bursts(p.h).size(), before);
}

// ---- the clean-up ----

// Picks bit k of trash up and throws it into the bin in one move.
void Throw(Garden& p, int k) {
  p.h.down(centre(p.g->Garbage[k]));
  p.h.move(centre(p.g->Dustbin_Top));
  p.h.up(centre(p.g->Dustbin_Top));
}

std::vector<Node*> bin_bursts(Garden& p) {
  std::vector<Node*> out;
  for (Node* b : bursts(p.h))
    if (b->position() == Vec2{391.199188f, 324.507141f}) out.push_back(b);
  return out;
}

TEST(GardenCleanUp, ThrowsCloseTogetherShareTheirThrowSoundPraiseAndBinBurst) {
  // Each of these is re-armed by a throw while still pending: the throw sound after 0.5 s, the
  // praise and the bin's burst after 1 s, all counted from the later throw.
  struct Case {
    double gap;
    std::vector<Heard> after_the_clicks;
  } cases[] = {
      {0.3, {{0.8, "general_tools_back_to_place.mp3"}, {1.3, "praise"}, {1.3, "particles_sound.mp3"}}},
      {0.7,
       {{0.5, "general_tools_back_to_place.mp3"}, {1.2, "general_tools_back_to_place.mp3"}, {1.7, "praise"},
        {1.7, "particles_sound.mp3"}}},
      {1.2,
       {{0.5, "general_tools_back_to_place.mp3"}, {1, "praise"}, {1, "particles_sound.mp3"},
        {1.7, "general_tools_back_to_place.mp3"}, {2.2, "praise"}, {2.2, "particles_sound.mp3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Garden p;
    p.at(1.1);
    const auto m = p.mark();
    Throw(p, 0);
    p.wait(c.gap);
    Throw(p, 1);
    p.wait(2.5);
    std::vector<Heard> want{{0, "button_touch123.mp3"}, {c.gap, "button_touch123.mp3"}};
    want.insert(want.end(), c.after_the_clicks.begin(), c.after_the_clicks.end());
    expect_heard(p.heard_since(m), want);
    EXPECT_EQ(bin_bursts(p).size(), c.gap < 1 ? 1u : 2u);
    // Both landed turning a full circle.
    for (int k : {0, 1}) {
      expect_at(p.g->Garbage[k]->position(), {403.912323f, 50.052589f});
      EXPECT_EQ(p.g->Garbage[k]->rotation(), 360);
    }
  }
}

TEST(GardenCleanUp, TheLastThrowEndsTheTrashAndTheBroomComesIn) {
  Garden p;
  p.at(1.1);
  for (int k = 0; k < 7; ++k) Throw(p, k);
  EXPECT_EQ(p.step(), 0);
  Throw(p, 7);
  EXPECT_EQ(p.step(), 1);
  p.wait(1.05);
  EXPECT_EQ(p.g->Garbage[3]->scale(), 0.8f);
  // The praise of the throw, the bin's burst and the success burst all come 1 s later.
  EXPECT_EQ(bin_bursts(p).size(), 1u);
  EXPECT_EQ(p.g->Last_Burst->position(), (Vec2{375.599182f, 558.87323f}));
  p.wait(0.95);
  EXPECT_EQ(p.step(), 1);
  p.tap(p.g->Broom_Lying);  // still on its way in
  EXPECT_EQ(p.step(), 1);
  p.wait(1.15);
  EXPECT_GT(p.g->Dustbin_Top->bounding_box().min_x(), 768);
  expect_at(p.g->Broom_Lying->position(), {389.999146f, 292.957886f});
  for (platform::Sprite* hand : p.g->Sweep_Hands) EXPECT_TRUE(hand->visible());
  for (int f : p.g->Trash_Flags) EXPECT_EQ(f, 5);  // none can be picked again
  EXPECT_EQ(p.step(), 2);
}

TEST(GardenCleanUp, EachPatchTakes82HitsAndTheBarIsFullAtThe245th) {
  const Vec2 areas[3] = {{362.39917f, 163.15509f}, {514.799072f, 481.352112f}, {115.199341f, 429.070496f}};
  Garden p;
  Garden_View* g = p.g;
  p.Bin_Trash();
  p.Take_Broom();
  ASSERT_EQ(p.step(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    p.Sweep_Over(i, i < 2 ? 81 : 80);
    EXPECT_EQ(g->Dust_Patches[i]->opacity(), i < 2 ? 12 : 15);
    EXPECT_TRUE(g->Sweep_Hands[i]->visible());
    if (i == 2) break;
    const auto m = p.mark();
    p.Sweep_Over(i, 1);  // the 82nd
    EXPECT_EQ(g->Last_Burst->position(), areas[i]);
    EXPECT_EQ(g->Last_Burst->scale(), 0.5f);
    EXPECT_EQ(g->Dust_Patches[i]->position(), (Vec2{2000, 2000}));
    EXPECT_EQ(g->Dust_Patches[i]->opacity(), 11);
    EXPECT_FALSE(g->Sweep_Hands[i]->visible());
    p.wait(0.05);
    const double moved = 1.0 / 60;
    expect_heard(p.heard_since(m), {{moved, "particles_sound.mp3"}, {moved + 0.01, "praise"}});
  }
  // 244 hits leave the bar short of full; the 245th completes the sweep, one hit short of the
  // third patch's finish.
  EXPECT_LT(g->Progress_Bar->percentage(), 100);
  EXPECT_EQ(p.step(), 3);
  const auto m = p.mark();
  p.Sweep_Over(2, 1);
  EXPECT_EQ(p.step(), 4);
  EXPECT_EQ(g->Progress_Bar->percentage(), 99);
  EXPECT_EQ(g->Dust_Patches[2]->position(), (Vec2{304.799225f, 534.535217f}));  // not yet parked
  EXPECT_TRUE(g->Sweep_Hands[2]->visible());
  for (platform::Sprite* patch : g->Dust_Patches) EXPECT_EQ(patch->opacity(), 0);
  // The first move after it, anywhere, bursts all three patches again, with one praise.
  const auto before = bursts(p.h).size();
  p.game.frames(1);
  p.h.move({600, 900});
  const auto now = bursts(p.h);
  ASSERT_EQ(now.size(), before + 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(now[before + i]->position(), areas[i]);
    EXPECT_EQ(g->Dust_Patches[i]->position(), (Vec2{2000, 2000}));
    EXPECT_EQ(g->Dust_Patches[i]->opacity(), 11);
    EXPECT_FALSE(g->Sweep_Hands[i]->visible());
  }
  p.game.frames(1);
  p.h.move({610, 900});
  EXPECT_EQ(bursts(p.h).size(), before + 3);
  p.h.up({610, 900});
  p.wait(0.1);
  const double moved = 2.0 / 60;
  expect_heard(p.heard_since(m), {{moved, "particles_sound.mp3"},
                                  {moved, "particles_sound.mp3"},
                                  {moved, "particles_sound.mp3"},
                                  {moved + 0.01, "praise"}});
}

std::vector<platform::EffectId> ids_of(const std::string& file, std::size_t from) {
  std::vector<platform::EffectId> out;
  for (const auto& e : events({"audio"}, from))
    if (e.name == "effect_play" && e.args.at(0) == file)
      out.push_back(static_cast<platform::EffectId>(std::stoul(e.args.at(1))));
  return out;
}

TEST(GardenCleanUp, LettingTheBroomGoKeepsTheSweepAndTakingItAgainStartsANewSound) {
  Garden p;
  Garden_View* g = p.g;
  p.Bin_Trash();
  const auto m = p.mark();
  p.Take_Broom();
  p.wait(2.5);
  EXPECT_EQ(p.h.find("broomDust15.plist").size(), 2u);  // a puff every second, the finger still
  p.Sweep_Over(0, 40);
  p.h.up(Garden::broom_over(g->Sweep_Areas[0]->position()));
  EXPECT_EQ(p.step(), 2);
  const auto first = ids_of("clean_floor.mp3", m.records);
  ASSERT_EQ(first.size(), 1u);
  std::vector<std::string> calls{"play", "pause"};
  calls.insert(calls.end(), 40, "resume");
  calls.push_back("stop");
  EXPECT_EQ(calls_on(first[0], m.records), calls);
  p.wait(0.55);
  EXPECT_FALSE(g->Broom_Held->visible());
  EXPECT_TRUE(g->Broom_Lying->visible());
  expect_at(g->Broom_Held->position(), {389.999146f, 292.957886f});
  const auto puffs = p.h.find("broomDust15.plist").size();
  p.wait(2);
  EXPECT_EQ(p.h.find("broomDust15.plist").size(), puffs);

  const auto again = p.mark();
  p.Take_Broom();
  const auto second = ids_of("clean_floor.mp3", again.records);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(second[0], first[0]);
  EXPECT_EQ(calls_on(second[0], again.records), (std::vector<std::string>{"play", "pause"}));
  p.Sweep_Over(0, 1);
  EXPECT_EQ(calls_on(second[0], again.records), (std::vector<std::string>{"play", "pause", "resume"}));
  EXPECT_EQ(g->Dust_Patches[0]->opacity(), 255 - 41 * 3);
  EXPECT_NEAR(g->Progress_Bar->percentage(), 41 * kRubStep, 1e-3);
}

TEST(GardenCleanUp, TheMatUnrollsInThreeTaps) {
  Garden p;
  Garden_View* g = p.g;
  p.Bin_Trash();
  p.Sweep({82, 82, 81});
  p.wait(3.2);
  ASSERT_EQ(p.step(), 5);
  // Each tap: the frame tapped, then which frames show 0.25 s and 0.75 s later.
  struct Tap {
    int frame;
    int busy;
    std::vector<int> at_quarter, at_three_quarters;
  } taps[] = {{0, 6, {1}, {1}}, {1, 8, {2}, {3}}, {3, 10, {4}, {5}}};
  for (const Tap& t : taps) {
    SCOPED_TRACE(t.frame);
    p.tap(g->Mat_Frames[t.frame]);
    EXPECT_EQ(p.step(), t.busy);
    auto shown = [g] {
      std::vector<int> out;
      for (int k = 0; k < 6; ++k)
        if (g->Mat_Frames[k]->visible()) out.push_back(k);
      return out;
    };
    p.wait(0.25);
    EXPECT_EQ(shown(), t.at_quarter);
    p.tap(g->Mat_Frames[t.at_three_quarters.back()]);  // too soon: nothing
    EXPECT_EQ(p.step(), t.busy);
    p.wait(0.5);
    EXPECT_EQ(shown(), t.at_three_quarters);
    p.wait(t.busy == 10 ? 1.4 : 0.4);
  }
  EXPECT_EQ(p.step(), 11);
  expect_at(g->Basket->position(), {384, 116.281898f});
}

// ---- things taken again just after they were let go ----

TEST(GardenRepick, WhatIsTakenAgainOnItsWayBackStaysInTheHand) {
  struct Case {
    const char* what;
    void (*reach)(Garden&);
    Node* (*grip)(Garden&);  // where the finger goes down
    Node* (*held)(Garden&);  // what follows the finger
    Node* (*twin)(Garden&);  // what stays hidden while it is held, if anything
    Vec2 away;               // where it is let go, short of its target
  } cases[] = {
      {"a bit of trash", [](Garden& p) { p.at(1.1); }, [](Garden& p) -> Node* { return p.g->Garbage[0]; },
       [](Garden& p) -> Node* { return p.g->Garbage[0]; }, nullptr, {384, 500}},
      {"the broom", [](Garden& p) { p.Bin_Trash(); }, [](Garden& p) -> Node* { return p.g->Broom_Lying; },
       [](Garden& p) -> Node* { return p.g->Broom_Held; }, [](Garden& p) -> Node* { return p.g->Broom_Lying; },
       {384, 900}},
      {"the headphones",
       [](Garden& p) {
         p.Clean_Up();
         p.Pack_Picnic();
         p.Serve_Water();
         p.Play_Radio();
       },
       [](Garden& p) -> Node* { return p.g->Headphones; }, [](Garden& p) -> Node* { return p.g->Headphones_On; },
       [](Garden& p) -> Node* { return p.g->Headphones; }, {600, 600}},
      {"a topping's copy",
       [](Garden& p) {
         p.Clean_Up();
         p.Pack_Picnic();
         p.Serve_Wishes();
         p.Open_Sandwich();
       },
       [](Garden& p) -> Node* { return p.g->Sandwich.Butter; },
       [](Garden& p) -> Node* { return p.g->Sandwich.Butter_Layer; }, nullptr, {500, 800}},
      {"a picnic item", [](Garden& p) { p.Clean_Up(); }, [](Garden& p) -> Node* { return p.g->Basket; },
       [](Garden& p) -> Node* { return p.g->Basket; }, nullptr, {384, 400}},
      {"the water bottle",
       [](Garden& p) {
         p.Clean_Up();
         p.Pack_Picnic();
       },
       [](Garden& p) -> Node* { return p.g->Water_Bottle; }, [](Garden& p) -> Node* { return p.g->Water_Bottle; },
       nullptr, {100, 800}},
      {"the full glass",
       [](Garden& p) {
         p.Clean_Up();
         p.Pack_Picnic();
         p.drag(p.g->Water_Bottle, p.g->Glass_Frames[0]);
         p.wait(4.5);
       },
       [](Garden& p) -> Node* { return p.g->Glass_Frames[7]; },
       [](Garden& p) -> Node* { return p.g->Glass_Frames[7]; }, nullptr, {650, 350}},
      {"the top bread",
       [](Garden& p) {
         p.Clean_Up();
         p.Pack_Picnic();
         p.Serve_Wishes();
         p.Fill_Sandwich();
       },
       [](Garden& p) -> Node* { return p.g->Sandwich.Bread_Top; },
       [](Garden& p) -> Node* { return p.g->Sandwich.Bread_Top; }, nullptr, {650, 850}},
      {"the juice bottle",
       [](Garden& p) {
         p.Play_To(Stage::sandwich_eaten);
         p.Make_Juice();
       },
       [](Garden& p) -> Node* { return p.g->Juice_Bottle; }, [](Garden& p) -> Node* { return p.g->Juice_Bottle; },
       nullptr, {650, 300}},
  };
  // When the item is taken again after its release, and how long it is then held still.
  struct Timing {
    double again, still;
  } timings[] = {{0.25, 1}, {0.2, 0.5}};
  for (const Case& c : cases) {
    for (const Timing& t : timings) {
      SCOPED_TRACE(testing::Message() << c.what << ", taken again " << std::lround(t.again * 1000) << " ms after");
      Garden p;
      c.reach(p);
      const int ready = p.step();
      Node* held = c.held(p);
      p.h.down(centre(c.grip(p)));
      p.game.frames(1);
      p.h.move(c.away);
      p.h.up(c.away);
      EXPECT_EQ(p.step(), ready);
      p.wait(t.again);  // on its way home
      p.h.down(centre(c.grip(p)));
      const Vec2 picked_at = held->position();
      const float scale = held->scale();
      p.wait(t.still);
      EXPECT_TRUE(held->visible());
      EXPECT_EQ(held->position(), picked_at);
      EXPECT_EQ(held->scale(), scale);
      if (c.twin) {
        EXPECT_FALSE(c.twin(p)->visible());
      }
      p.h.move({300, 600});
      EXPECT_EQ(held->position(), (Vec2{300, 600}));
      p.h.up({300, 600});
    }
  }
}

// A playthrough from the game's start: the menu's tile 2, the garden to its end, the next
// button, the loading screen and the hospital; with every change of GenVar and its time.
struct Playthrough {
  using Change = game_test::Step_Change;
  std::vector<Change> changes;
  std::vector<std::string> scenes;  // the running scene after each stage
  std::vector<std::string> missing;
  int action_var_at_call = 0;
  int level_count_after_next = 0;
};

const Playthrough& Played() {
  static const Playthrough played = [] {
    Playthrough out;
    Garden p({.java = false}, false);
    open_tile(p.game, 2, /*frame_after_each_tap=*/true);
    out.scenes.push_back(running_scene());
    if (running_scene() != "Garden_View") return out;
    p.Take_Over();
    int last = p.step();
    Garden_View* g = p.g;
    Engine::get().running_scene()->schedule(
        "watch GenVar",
        [&out, &last, g, &p](float) {
          if (g->GenVar == last) return;
          out.changes.push_back({p.now(), last, g->GenVar});
          last = g->GenVar;
        },
        0);
    // Values stored by a touch are seen at the end of the frame after it, like the watch's own.
    p.Play_To(Stage::called);
    out.action_var_at_call = Action_Var;
    p.wait(17.2);
    out.scenes.push_back(running_scene());
    tap_picture(p.game, "next0.png");
    out.level_count_after_next = level_count;
    Engine::get().running_scene()->unschedule("watch GenVar");
    p.wait(0.9);
    out.scenes.push_back(running_scene());
    p.wait(9);
    out.scenes.push_back(running_scene());
    for (const auto& r : Engine::get().records().of_kind("missing_asset")) out.missing.push_back(r.name);
    level_count = 0;
    which_level = 0;
    return out;
  }();
  return played;
}

TEST(GardenTables, EachSetterComesItsDelayAfterTheValueBeforeIt) {
  struct Row {
    int n, when;
    double after;
  } rows[] = {
      {2, 1, 3.1},   {5, 4, 3.1},   {7, 6, 1.1},   {9, 8, 1.1},   {11, 10, 2.1}, {27, 26, 2.1},  {30, 29, 4.4},
      {33, 32, 9.1}, {35, 34, 6.1}, {38, 37, 6.1}, {42, 41, 1.1}, {45, 44, 1.1}, {48, 47, 1.1},  {51, 50, 1.1},
      {54, 53, 10.6}, {56, 55, 2.1}, {58, 57, 1.1}, {61, 60, 1.1}, {63, 62, 5.1}, {66, 65, 1.1}, {69, 68, 7.1},
      {72, 71, 8.1}, {74, 73, 1.1}, {76, 75, 1.1}, {78, 77, 1.1}, {80, 79, 1.1},
  };
  const Playthrough& played = Played();
  ASSERT_FALSE(played.changes.empty());
  expect_setter_delays(played.changes, std::data(rows), std::size(rows), Repeats::first);
}

TEST(GardenPlaythrough, FromTheMenuThroughTheAmbulanceToTheHospital) {
  const Playthrough& played = Played();
  EXPECT_EQ(played.scenes, (std::vector<std::string>{"Garden_View", "Garden_View", "Loading_AD", "Surgery_View"}));
  ASSERT_FALSE(played.changes.empty());
  EXPECT_EQ(played.changes.back().to, 81);
  EXPECT_EQ(played.action_var_at_call, 3);
  EXPECT_EQ(played.level_count_after_next, 3);
  EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
}

// With GOLDEN_RECORD_DIR set, plays the garden from the menu into the hospital once for each juice
// recipe, each with the first seed that draws it, and writes the sessions as host scripts.
TEST(GardenPlaythrough, RecordsAGoldenPlaythroughForEachRecipe) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  std::vector<std::vector<int>> done;
  for (std::uint64_t seed = 1; seed < 400 && done.size() < 6; ++seed) {
    Golden_Script script;
    Garden p({.java = false, .seed = seed}, false);
    script.section("Splash, title, menu, tile 2.");
    open_tile(p.game, 2);
    ASSERT_EQ(running_scene(), "Garden_View");
    p.Take_Over();
    // The stages to the juice drunk, one by one.
    const std::pair<const char*, void (Garden::*)()> stages[] = {
        {"The trash into the dustbin, the broom over the three patches, the mat unrolled.", &Garden::Clean_Up},
        {"Each picnic item onto its faint copy, then the arrow.", &Garden::Pack_Picnic},
        {"Her wishes: the water, the radio, the headphones.", &Garden::Serve_Wishes},
        {"The sandwich: the basket, the four toppings, the top bread.", &Garden::Make_Sandwich},
        {"The juice: the recipe's fruits into the mixer, the cap, the button, the pour.", &Garden::Make_Juice},
        {"The juice to her mouth.", &Garden::Drink_Juice},
    };
    for (const auto& [what, stage] : stages) {
      script.section(what);
      (p.*stage)();
    }
    if (std::find(done.begin(), done.end(), p.juice_recipe) != done.end()) continue;
    done.push_back(p.juice_recipe);
    script.section("The phone: its ninth key three times, then the call key; the ambulance comes.");
    p.Call_Ambulance();
    script.section("The next button; the loading screen, 9.6 s, into the hospital.");
    ASSERT_NO_FATAL_FAILURE(Leave_Recorded(p, 17.2, "Surgery_View"));
    std::string fruits;
    for (int k : p.juice_recipe) fruits += std::to_string(k);
    script.save("garden_recipe" + std::to_string(done.size() - 1), seed,
                "The garden from the menu with the juice of fruits " + fruits + ", into the hospital");
  }
  EXPECT_EQ(done.size(), 6u);
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

TEST(GardenPlaythrough, TheHostScriptPlaysTheGardenIntoTheHospital) {
  Expect_Script_Plays("garden", {"Garden_View", "Loading_AD", "Surgery_View"});
}

}  // namespace
