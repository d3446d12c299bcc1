// The feeding activity as the player meets it: playthroughs from the menu through the chair, the
// mixer, two rounds of the requests (the fruit game played afresh) to the loading screen and tile
// 8; the step setters and hints on the way; the mixer's cover and wires; the screwdriver and the
// ring over screw A; things let go short of their place and taken again on their way home; and the
// fruit game's counters.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "eating_player.h"
#include "game/app/globals.h"
#include "host/run.h"
#include "platform/particles.h"

using namespace game_test;
using namespace eating_test;
using platform::Engine;
using platform::Sprite;
using platform::Vec2;

namespace {

struct Playthrough {
  std::vector<Step_Change> changes;
  std::vector<std::string> scenes;  // after the set-up, after the first radio, after next, later
  std::vector<std::string> missing, errors;  // errors and warnings, the frame's misuse lines among them
  int fruit_taps[2] = {};
  std::vector<std::string> labels_at_second_game;
  int action_var_after_radio = 0;
  int level_count_after_next = 0;
  bool next_in_after_first_radio = false;
};

void Reset_Globals() {
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

Playthrough Play_Through(std::uint64_t seed) {
  Playthrough out;
  Feeding p({.java = false, .seed = seed}, false);
  open_tile(p.game, 7);
  out.scenes.push_back(running_scene());
  if (running_scene() != "Eating_View") return out;
  p.Take_Over();
  Eating_View* v = p.v;
  int last = p.step();
  Engine::get().running_scene()->schedule(
      "watch",
      [&out, &last, v, &p](float) {
        if (v->GenVar != last) {
          out.changes.push_back({p.now(), last, v->GenVar});
          last = v->GenVar;
        }
      },
      0);
  p.Play_To(Stage::fruits);
  out.fruit_taps[0] = p.last_fruit_taps;
  p.Play_Radio();
  out.action_var_after_radio = Action_Var;
  p.wait(7.1);  // the chickoo shake again; the next button is in
  out.next_in_after_first_radio = p.h.find_one("next0.png")->bounding_box().contains({303.6f, 959.9f});
  out.scenes.push_back(running_scene());
  p.Serve_Chickoo();
  p.Make_Milk();
  for (platform::Label* l : {v->Apple_Label, v->Berry_Label, v->Grape_Label, v->Orange_Label})
    out.labels_at_second_game.push_back(l->text());
  p.Play_Fruits();
  out.fruit_taps[1] = p.last_fruit_taps;
  p.Play_Radio();
  p.wait(1);
  Engine::get().running_scene()->unschedule("watch");
  tap_picture(p.game, "next0.png");
  out.level_count_after_next = level_count;
  p.wait(0.9);
  out.scenes.push_back(running_scene());
  p.wait(9);
  out.scenes.push_back(running_scene());
  for (const auto& r : Engine::get().records().of_kind("missing_asset")) out.missing.push_back(r.name);
  for (const auto& e : events({"log"}))
    if (!e.args.empty() && (e.args[0] == "error" || e.args[0] == "warn"))
      out.errors.push_back(e.name + ": " + e.args.back());
  Reset_Globals();
  return out;
}

const Playthrough& Played(std::uint64_t seed) {
  static std::map<std::uint64_t, Playthrough> played;
  if (!played.count(seed)) played[seed] = Play_Through(seed);
  return played.at(seed);
}

class EatingPlaythrough : public testing::TestWithParam<std::uint64_t> {};

TEST_P(EatingPlaythrough, FromTheMenuTwiceRoundTheRequestsToTheTeeth) {
  const Playthrough& played = Played(GetParam());
  EXPECT_EQ(played.scenes, (std::vector<std::string>{"Eating_View", "Eating_View", "Loading_AD", "Teeth_View"}));
  ASSERT_FALSE(played.changes.empty());
  EXPECT_EQ(played.changes.back().to, 25);
  // Each fruit game takes at least ten taps of each kind, and the second starts afresh.
  EXPECT_GE(played.fruit_taps[0], 40);
  EXPECT_GE(played.fruit_taps[1], 40);
  EXPECT_EQ(played.labels_at_second_game, (std::vector<std::string>{"10", "10", "10", "10"}));
  EXPECT_EQ(played.action_var_after_radio, 8);
  EXPECT_TRUE(played.next_in_after_first_radio);
  EXPECT_EQ(played.level_count_after_next, 8);
  EXPECT_TRUE(played.missing.empty()) << testing::PrintToString(played.missing);
  EXPECT_TRUE(played.errors.empty()) << testing::PrintToString(played.errors);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EatingPlaythrough, testing::Values(1u, 2u, 3u, 7u));

TEST(EatingTables, EachSetterComesItsDelayAfterTheValueBeforeIt) {
  const struct Row {
    int n, when;
    double after;
  } rows[] = {{2, 1, 1.1}, {5, 4, 1.1}, {8, 7, 1.1}, {11, 10, 4.1}, {17, 16, 8.1}, {19, 18, 1.1}, {21, 20, 2.1},
              {25, 24, 8.1}};
  ASSERT_NO_FATAL_FAILURE(expect_setter_delays(Played(1).changes, std::data(rows), std::size(rows), Repeats::first));
}

// Played round the requests, waiting for each request's hint, every hint of the table shows over a
// node the next accepted touch goes to, and every setter row of GenVar, MilkVar and TapeVar is armed
// and takes its variable on after its own delay.
TEST(EatingTables, EveryHintShowsOverTheNextTouchAndEverySetterIsArmed) {
  Feeding p;
  p.Watch();
  p.patience = 1.1;
  p.Play_To(Stage::radio);
  const char* const names[] = {"GenVar", "FruitVar", "ChickooVar", "MilkVar", "TapeVar"};
  ASSERT_EQ(p.watches.size(), std::size(names));
  for (const auto& w : p.watches) {
    SCOPED_TRACE(names[w->var.id]);
    ASSERT_NO_FATAL_FAILURE(expect_tables_played(*w, *p.v));
  }
}

// With GOLDEN_RECORD_DIR set, plays the feeding activity from the menu, twice round the requests,
// into the teeth cleaning and writes the session as a host script.
TEST(EatingPlaythrough, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  Feeding p({.java = false, .seed = 1}, false);
  open_tile(p.game, 7);
  ASSERT_EQ(running_scene(), "Eating_View");
  p.Take_Over();
  p.Play_To(Stage::radio);
  p.wait(7.1);
  p.Serve_Chickoo();
  p.Make_Milk();
  p.Play_Fruits();
  p.Play_Radio();
  p.wait(1);
  tap_picture(p.game, "next0.png");
  p.wait(9.9);
  ASSERT_EQ(running_scene(), "Teeth_View");
  p.wait(1);
  script.save("feeding", 1, "The feeding activity from the menu, twice round the requests, into the teeth cleaning");
  Reset_Globals();
}

TEST(EatingPlaythrough, TheHostScriptPlaysTheFeedingIntoTheTeeth) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = host::host_main({"--no-java", "--seed", "1", "--trace", HOST_SCRIPTS_DIR "/feeding.txt"}, in, out, err);
  ASSERT_EQ(code, host::kExitDone) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string trace = out.str();
  EXPECT_EQ(trace.find("\"kind\":\"missing_asset\""), std::string::npos);
  EXPECT_EQ(trace.find("\"error\""), std::string::npos);
  const std::size_t eating = trace.find("\"name\":\"Eating_View\"");
  const std::size_t loading = trace.find("\"name\":\"Loading_AD\"", eating);
  const std::size_t teeth = trace.find("\"name\":\"Teeth_View\"", loading);
  ASSERT_NE(eating, std::string::npos);
  ASSERT_NE(loading, std::string::npos);
  EXPECT_NE(teeth, std::string::npos);
  Reset_Globals();
}

// The scene made with its requests at 5 starts with all of them at 0, so no request answers; the
// baby and the mixer wait outside the window; the first hint blinks on the chair after 1 s.
TEST(EatingOpening, NoRequestAnswersTheBabyWaitsOutsideAndTheFirstHintIsTheChair) {
  Feeding p;
  Eating_View* v = p.v;
  for (Step_Var var : {Eating_View::FruitVar, Eating_View::ChickooVar, Eating_View::MilkVar, Eating_View::TapeVar})
    EXPECT_EQ(p.var(var), 0);
  EXPECT_EQ(v->ChocolateVar, 0);
  EXPECT_GT(v->Baby->bounding_box().min_x(), 768);
  EXPECT_GT(v->Mixer_Set[0]->bounding_box().min_x(), 768);
  EXPECT_EQ(v->Broken_Chair->opacity(), 100);
  p.at(0.9);
  EXPECT_FALSE(v->Hint_Hand->visible());
  p.at(1.1);
  EXPECT_TRUE(v->Hint_Hand->visible());
  EXPECT_TRUE(v->Chair_Zone->bounding_box().contains(v->Hint_Hand->position()));
}

// ---- the mixer ----

// The cover, 500 left of its place at step 21, takes the tap where the hint blinks.
TEST(EatingMixer, TheCoverAtTheLeftEdgeTakesTheTapAtItsHint) {
  Feeding p;
  p.Play_To(Stage::wired);
  ASSERT_EQ(p.step(), 21);
  p.game.tap({55.2f, 438.1f});
  EXPECT_EQ(p.step(), 22);
}

// Each wire's tap hides the ring at that wire's loose end and no other.
TEST(EatingMixer, EachWireHidesItsOwnRing) {
  for (int w : {Eating_View::blue, Eating_View::green, Eating_View::red}) {
    SCOPED_TRACE(w);
    Feeding p;
    p.Play_To(Stage::unscrewed);
    p.tap(p.v->Back_Cover);
    p.wait(1.2);
    ASSERT_EQ(p.step(), 19);
    const Vec2 end = centre(p.v->Wire_Zones[w]);
    p.tap(p.v->Wire_Zones[w]);
    for (Sprite* ring : p.v->Wire_Rings)
      EXPECT_EQ(ring->visible(), !ring->bounding_box().contains(end)) << ring->position().x << ", " << ring->position().y;
  }
}

// The screwdriver still sliding in does not answer, so the ring over screw A, shown as the slide
// ends, is hidden by the screw-in and stays hidden over the requests.
TEST(EatingMixer, TheScrewdriverAnswersOnlyOnceInSoTheRingDoesNotOutliveTheScrewIn) {
  Feeding p;
  p.Play_To(Stage::wired);
  p.tap(p.v->Back_Cover);
  p.wait(1.9);  // the screwdriver reaches into the window
  ASSERT_LT(p.v->Driver_Tool->bounding_box().min_x(), 768);
  p.drag(p.v->Driver_Tool, p.driver_to_screw(160));
  EXPECT_EQ(p.step(), 22);
  p.wait(0.2);
  EXPECT_TRUE(p.v->Screw_Ring->visible());
  p.drag(p.v->Driver_Tool, p.driver_to_screw(160));
  EXPECT_EQ(p.step(), 24);
  for (double t = 0; t < 30; t += 1) {
    p.wait(1);
    ASSERT_FALSE(p.v->Screw_Ring->visible()) << t;
  }
}

// ---- things let go short of their place, and taken again on their way home ----

// Each item the player carries: where it is taken, what goes with it, where it goes home when let
// go short of its place, and where the finger puts it in place.
struct Carried {
  const char* name;
  Stage before;
  std::function<void(Feeding&)> ready;  // brings the item's step
  std::function<Sprite*(Eating_View*)> grip;
  std::function<std::vector<platform::Node*>(Eating_View*)> in_hand;
  struct Home {
    std::function<platform::Node*(Eating_View*)> node;
    Vec2 at;
    bool shown;
  };
  std::vector<Home> homes;                     // 0.5 s after a let-go
  std::function<bool(Feeding&)> ready_again;   // the step the let-go goes back to
  bool hint_again = false;                     // the hint armed at the pick shows after the let-go
  std::function<Vec2(Feeding&)> target;        // where the finger puts it in place
  std::function<bool(Feeding&)> placed;
  // Plays to the item's step; returns where it is taken.
  Sprite* Bring(Feeding& p) const {
    p.Play_To(before);
    ready(p);
    return grip(p.v);
  }
};

std::vector<Carried> Carried_Items() {
  using V = Eating_View;
  const auto milk_at = [](int value) { return [value](Feeding& p) { return p.var(V::MilkVar) == value; }; };
  const auto milk_to = [](int stop_at) { return [stop_at](Feeding& p) { p.Make_Milk(stop_at); }; };
  const auto to_bottle = [](Feeding& p) { return centre(p.v->Bottle_Mouth_Zone); };
  const auto full_spoon = [&](const char* name, int ready) {
    return Carried{name, Stage::chickoo, milk_to(ready), [](V* v) { return v->Powder_Spoon; },
                   [](V* v) { return std::vector<platform::Node*>{v->Powder_Spoon, v->Spoon_Powder}; },
                   {{[](V* v) { return v->Powder_Spoon; }, {456.0f, 480.5f}, true},
                    {[](V* v) { return v->Spoon_Powder; }, {409.2f, 492.2f}, true}},
                   milk_at(ready), false, [](Feeding& p) { return p.spoon_to_bottle(); }, milk_at(ready + 2)};
  };
  return {
      {"chair part", Stage::start, [](Feeding& p) { p.at(1.1); p.tap(p.v->Chair_Zone); p.wait(1.2); },
       [](V* v) { return v->Part_Buttons[0]; }, [](V* v) { return std::vector<platform::Node*>{v->Chair_Parts[0]}; },
       {{[](V* v) { return v->Chair_Parts[0]; }, {685.2f, 648.1f}, false}},
       [](Feeding& p) { return p.step() == 2; }, false,
       [](Feeding& p) { return centre(p.v->Part_Zones[0]); }, [](Feeding& p) { return p.step() == 4; }},
      {"screwdriver", Stage::seated, [](Feeding& p) { p.tap(p.v->Mixer_Set[2]); p.wait(2.1); },
       [](V* v) { return v->Driver_Tool; }, [](V* v) { return std::vector<platform::Node*>{v->Held_Driver[0]}; },
       {{[](V* v) { return v->Held_Driver[0]; }, {695.5f, 340.8f}, false},
        {[](V* v) { return v->Driver_Tool; }, {695.5f, 340.8f}, true}},
       [](Feeding& p) { return p.step() == 14; }, false,
       [](Feeding& p) { return p.driver_to_screw(140); }, [](Feeding& p) { return p.step() == 16; }},
      {"chickoo glass", Stage::screwed, [](Feeding&) {},
       [](V* v) { return v->Request_Buttons[V::chickoo]; },
       [](V* v) { return std::vector<platform::Node*>{v->Drink_Glass[0], v->Drink_Glass[1], v->Drink_Glass[2]}; },
       {{[](V* v) { return v->Drink_Glass[0]; }, {699.6f, 587.0f}, false},
        {[](V* v) { return v->Drink_Glass[1]; }, {673.2f, 487.7f}, false},
        {[](V* v) { return v->Drink_Glass[2]; }, {699.6f, 587.0f}, false}},
       [](Feeding& p) { return p.var(V::ChickooVar) == 5; }, true,
       [](Feeding& p) { return centre(p.v->Mouth_Zone); }, [](Feeding& p) { return p.var(V::ChickooVar) == 7; }},
      {"kettle", Stage::chickoo, milk_to(7), [](V* v) { return v->Pour_Kettle; },
       [](V* v) { return std::vector<platform::Node*>{v->Pour_Kettle}; },
       {{[](V* v) { return v->Pour_Kettle; }, {541.2f, 430.0f}, true}}, milk_at(7), false, to_bottle, milk_at(9)},
      {"empty spoon", Stage::chickoo, milk_to(10), [](V* v) { return v->Powder_Spoon; },
       [](V* v) { return std::vector<platform::Node*>{v->Powder_Spoon}; },
       {{[](V* v) { return v->Powder_Spoon; }, {391.2f, 329.0f}, true}}, milk_at(10), false,
       [](Feeding& p) { return centre(p.v->Tin_Zone); }, milk_at(12)},
      full_spoon("first full spoon", 13),
      full_spoon("second full spoon", 16),
      {"cap", Stage::chickoo, milk_to(19), [](V* v) { return v->Popup_Cap; },
       [](V* v) { return std::vector<platform::Node*>{v->Popup_Cap}; },
       {{[](V* v) { return v->Popup_Cap; }, {160.8f, 378.6f}, true}}, milk_at(19), false, to_bottle, milk_at(21)},
      {"feeding bottle", Stage::chickoo, milk_to(22), [](V* v) { return v->Feeding_Bottle[1]; },
       [](V* v) { return std::vector<platform::Node*>(v->Feeding_Bottle.begin(), v->Feeding_Bottle.end()); },
       {{[](V* v) { return v->Feeding_Bottle[0]; }, {305.6f, 136.1f}, true},
        {[](V* v) { return v->Feeding_Bottle[1]; }, {305.6f, 136.1f}, true},
        {[](V* v) { return v->Feeding_Bottle[2]; }, {305.6f, 136.1f}, true}},
       milk_at(22), false, [](Feeding& p) { return centre(p.v->Mouth_Zone); }, milk_at(24)},
  };
}

// Each item let go short of its place goes back to its ready step with the put-back sound alone,
// and it and what goes with it each go home their own way in 0.5 s; the let-go brings no hint.
TEST(EatingDrops, EachItemLetGoShortGoesHomeItsOwnWay) {
  for (const Carried& c : Carried_Items()) {
    SCOPED_TRACE(c.name);
    Feeding p;
    Sprite* grip = c.Bring(p);
    const Vec2 short_of = p.touch_point(grip) + Vec2{0, -120};
    p.take_to(grip, short_of);
    const auto from = mark();
    p.h.up(short_of);
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"general_tools_back_to_place.mp3"});
    EXPECT_TRUE(c.ready_again(p));
    p.wait(0.55);
    for (const Carried::Home& home : c.homes) {
      platform::Node* n = home.node(p.v);
      EXPECT_NEAR(n->position().x, home.at.x, 1e-3) << n->picture();
      EXPECT_NEAR(n->position().y, home.at.y, 1e-3) << n->picture();
      EXPECT_EQ(n->visible(), home.shown) << n->picture();
    }
    bool hinted = false;
    for (int k = 0; k < 5 && !hinted; ++k) {
      p.wait(1);
      hinted = p.v->Hint_Hand->visible();
    }
    EXPECT_EQ(hinted, c.hint_again);
  }
}

// Each item let go short of its target and taken again within its 0.5 s way home stays in the
// hand with the pictures that go with it, and can then be put in place.
TEST(EatingRepick, AnItemTakenAgainOnItsWayHomeStaysInTheHandWithItsFollowers) {
  for (const Carried& c : Carried_Items()) {
    SCOPED_TRACE(c.name);
    Feeding p;
    Sprite* grip = c.Bring(p);
    const Vec2 at = p.touch_point(grip);
    p.drag(grip, at + Vec2{0, -120});
    p.wait(0.2);  // on its way home
    std::vector<Vec2> stopped;
    for (platform::Node* n : c.in_hand(p.v)) stopped.push_back(n->position());
    p.h.down(p.touch_point(grip));
    p.wait(0.5);
    // Each stays where it was taken, not home.
    for (std::size_t i = 0; i < stopped.size(); ++i) {
      platform::Node* n = c.in_hand(p.v)[i];
      EXPECT_TRUE(n->visible()) << n->picture();
      EXPECT_EQ(n->position(), stopped[i]) << n->picture();
    }
    const Vec2 to = c.target(p);
    p.h.move(to);
    p.game.frames(1);
    p.h.up(to);
    EXPECT_TRUE(c.placed(p));
  }
}

// The baby, taken again on its spring back, stays in the hand and can be seated.
TEST(EatingRepick, TheBabyTakenAgainOnItsWayBackIsSeated) {
  Feeding p;
  p.Play_To(Stage::chair);
  const Vec2 at = p.touch_point(p.v->Baby);
  p.drag(p.v->Baby, at + Vec2{0, 200});
  p.wait(0.2);
  const Vec2 stopped = p.v->Baby->position();
  p.h.down(p.touch_point(p.v->Baby));
  p.wait(0.5);
  EXPECT_EQ(p.v->Baby->position(), stopped);
  EXPECT_EQ(p.step(), 12);
  p.h.move(centre(p.v->Part_Zones[2]));
  p.h.up(centre(p.v->Part_Zones[2]));
  EXPECT_EQ(p.step(), 13);
}

// ---- the fruit game ----

TEST(EatingFruits, CountersCountDownStayAtZeroAndTheGameEndsAfterTheLastKindsTenth) {
  Feeding p;
  p.Play_To(Stage::milk);
  Eating_View* v = p.v;
  const auto to = [&p, v](platform::Sprite* fruit) {
    fruit->stop_all_actions();
    fruit->set_position({384, 600});
    fruit->set_visible(true);
    p.game.tap({384, 600});
    p.game.frames(1);  // its label method
  };
  p.tap(v->Request_Buttons[Eating_View::fruits]);
  ASSERT_EQ(p.var(Eating_View::FruitVar), 6);
  p.wait(0.1);
  // Two fruits under one finger: the orange over the apple, the apple over the berry, the berry
  // over the grape.
  v->Flying_Fruits[Eating_View::apple]->set_position({384, 600});
  v->Flying_Fruits[Eating_View::apple]->stop_all_actions();
  to(v->Flying_Fruits[Eating_View::orange]);
  EXPECT_EQ(v->Orange_Count, 1);
  EXPECT_EQ(v->Apple_Count, 0);
  p.wait(0.1);
  EXPECT_EQ(v->Orange_Label->text(), "9");
  for (int k = 0; k < 11; ++k) to(v->Flying_Fruits[Eating_View::apple]);
  p.wait(0.1);
  EXPECT_EQ(v->Apple_Count, 11);
  EXPECT_EQ(v->Apple_Label->text(), "0");  // it stays at "0" past ten
  for (int k = 0; k < 10; ++k) to(v->Flying_Fruits[Eating_View::berry]);
  for (int k = 0; k < 10; ++k) to(v->Flying_Fruits[Eating_View::grape]);
  for (int k = 0; k < 8; ++k) to(v->Flying_Fruits[Eating_View::orange]);
  p.wait(0.1);
  EXPECT_FALSE(v->Is_Scheduled(&Eating_View::Rendom_Button_Call_Tape));
  to(v->Flying_Fruits[Eating_View::orange]);  // the tenth orange, and a frame
  p.game.frames(1);                            // 0.033 s: not yet
  EXPECT_FALSE(v->Is_Scheduled(&Eating_View::Rendom_Button_Call_Tape));
  p.game.frames(2);  // 0.067 s: the end
  EXPECT_TRUE(v->Is_Scheduled(&Eating_View::Rendom_Button_Call_Tape));
  p.wait(1.1);
  EXPECT_EQ(v->Apple_Count, 0);
  EXPECT_EQ(v->Orange_Label->text(), "10");
}

}  // namespace
