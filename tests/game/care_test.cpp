// The newborn-care activity as the player meets it: the opening, view A (the diaper, the powder,
// the designs, the nose and the pan), view B (oil, massage, planes, socks, dust, feet and the
// feather), what is taken again on its way home, and a playthrough from the menu through the
// loading screen to the bathroom.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "care_player.h"
#include "game/app/globals.h"
#include "platform/audio.h"
#include "platform/particles.h"

using namespace game_test;
using namespace care_test;
using platform::Engine;
using platform::Vec2;

namespace {

bool inside_window(Node* n) {
  const platform::Box b = n->bounding_box();
  return b.max_x() > 0 && b.min_x() < 768 && b.max_y() > 0 && b.min_y() < 1024;
}

std::uint8_t alpha(Care_View* v, int slot) {
  return v->Baby_Skeleton->find_slot("Daiper_" + std::to_string(slot))->color().a;
}
std::vector<int> slots_shown(Care_View* v) {
  std::vector<int> out;
  for (int k = 1; k <= 5; ++k)
    if (alpha(v, k) != 0) out.push_back(k);
  return out;
}

void reset_globals() {
  level_count = 0;
  Action_Var = 0;
  which_level = 0;
}

// ---- the whole activity ----

TEST(CarePlay, FromTheMenuThroughBothViewsToTheNextButtonAndTheBathroom) {
  Care p({.java = false}, false);
  p.Open_From_Menu();
  ASSERT_EQ(running_scene(), "Care_View");
  EXPECT_EQ(Action_Var, 4);
  Care_View* v = p.v;

  p.Play_To(Stage::nose_wiped);
  ASSERT_EQ(p.step(), 13);
  // View B stands in the window now, lined up with what waited at its final place.
  expect_at(v->Massage_Body->position(), {384, 512});
  expect_at(v->Oil_Hands[0]->position(), v->Oil_Hands[1]->position());
  EXPECT_FALSE(inside_window(v->Care_Back));

  p.Oil_Hand();
  p.Massage();
  p.Fly_Planes();
  ASSERT_EQ(p.step(), 21);
  p.Socks_Off();
  ASSERT_EQ(p.step(), 25);
  p.Dust();
  ASSERT_EQ(p.step(), 28);
  p.Oil_Feet();
  ASSERT_EQ(p.step(), 31);
  p.Rub_Feet();
  p.wait(1.2);
  ASSERT_EQ(p.step(), 34);
  p.Tickle(0);
  EXPECT_EQ(p.step(), 36);
  p.wait(4.2);
  ASSERT_EQ(p.step(), 34);
  const auto end = mark();
  p.Tickle(1);
  EXPECT_EQ(Action_Var, 5);
  p.wait(5.05);
  EXPECT_EQ(p.step(), 37);
  p.wait(1);
  EXPECT_NE(p.h.find_one("View_End.plist"), nullptr);
  EXPECT_EQ(count_of(heard(end), "cheer.mp3"), 1);
  expect_at(v->Next_Button->position(), {303.60556f, 959.915344f});
  EXPECT_EQ(v->Leg_Popup->opacity(), 0);

  Leave_By_Next(p, v->Next_Button, 5, "Bath_View");
  EXPECT_TRUE(Engine::get().records().of_kind("missing_asset").empty());
  EXPECT_TRUE(logs({"warn", "error"}).empty()) << testing::PrintToString(logs({"warn", "error"}));
  reset_globals();
}

// With GOLDEN_RECORD_DIR set, plays the activity from the menu into the bathroom and writes the
// session as a host script.
TEST(CarePlay, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  Care p({.java = false, .seed = 1}, false);
  p.Open_From_Menu();
  p.Play_To(Stage::done);
  p.wait(6.05);
  Leave_By_Next(p, p.v->Next_Button, 5, "Bath_View");
  p.game.seconds(1);
  script.save("care", 1, "Newborn care from the menu, both views, into the bathroom");
  reset_globals();
}

// ---- the step tables, through what the player sees ----

// Played to its end, every hint of the table shows, the hand covers part of a node that the
// next accepted touch goes to, and every setter row is armed and takes the step on after its own
// delay.
TEST(CareTables, EveryHintShowsOverTheNextTouchAndEverySetterIsArmed) {
  Care p;
  p.Watch();
  p.at(1.1);  // the opening's own hint
  p.Play_To(Stage::done);
  p.wait(5.1);
  ASSERT_EQ(p.step(), 37);
  const Table_Watch& w = *p.watch;
  ASSERT_NO_FATAL_FAILURE(expect_tables_played(w, *p.v));
  // The end of the feet has no row: 5 s after the second foot.
  EXPECT_NEAR(w.setter_waits.at({37, 36}), 5, 1.5 / 60);
}

TEST(CareTables, EachSuccessBurstsWhereItHappenedAndPraises) {
  struct Row {
    const char* success;
    Stage before;
    std::function<void(Care&)> succeed;
    double burst_after;  // from the success
    Vec2 at;
    float scale;
    std::vector<std::string> then;  // what follows the burst's sound within 2.1 s
  } rows[] = {
      {"powder",
       Stage::start,
       [](Care& p) {
         p.Take_Off_Diaper();
         p.down(p.v->Powder_Button);
         p.h.move(centre(p.v->Tool_Ring));
         p.h.up(centre(p.v->Tool_Ring));
       },
       6,
       {401.999146f, 297.464905f},
       1,
       {"praise"}},
      {"nose", Stage::diaper_on, [](Care& p) { p.Wipe_Nose(); }, 1, {398.39917f, 482.253571f}, 0.25f, {"praise"}},
      {"body",
       Stage::nose_wiped,
       [](Care& p) {
         p.Oil_Hand();
         p.Massage();
       },
       1,
       {391.199188f, 425.464844f},
       1,
       {"praise", "Pachhu_gayu.mp3", "tool_aayu.mp3"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.success);
    Care p;
    p.Play_To(r.before);
    r.succeed(p);
    const std::size_t before = p.h.find("Gen_Par.plist").size();
    p.wait(r.burst_after - 0.02);
    EXPECT_EQ(p.h.find("Gen_Par.plist").size(), before);
    const auto m = mark();
    p.wait(0.05);
    const auto made = p.h.find("Gen_Par.plist");
    ASSERT_EQ(made.size(), before + 1);
    expect_at(made.back()->position(), r.at);
    EXPECT_FLOAT_EQ(made.back()->scale(), r.scale);
    p.wait(2.1);
    std::vector<std::string> then = heard(m);
    ASSERT_FALSE(then.empty());
    EXPECT_EQ(then.front(), "particles_sound.mp3");
    then.erase(then.begin());
    for (const std::string& file : r.then) EXPECT_EQ(count_of(then, file), 1) << file;
  }
}

// ---- the opening ----

TEST(CareOpening, TheBabyLaughsInItsDirtyDiaperAndTheHintBlinksAtItAfterASecond) {
  Care p;
  Care_View* v = p.v;
  EXPECT_EQ(p.step(), 0);
  EXPECT_EQ(heard(p.from), std::vector<std::string>{"laughs2.mp3"});
  ASSERT_NE(v->Baby_Skeleton->track(0), nullptr);
  EXPECT_EQ(v->Baby_Skeleton->track(0)->animation, "Normal_animation");
  EXPECT_FLOAT_EQ(v->Baby_Skeleton->time_scale(), 0.2f);
  // No clean diaper on the skeleton, only the dirty one, with its smell.
  EXPECT_EQ(slots_shown(v), std::vector<int>{});
  EXPECT_TRUE(v->Dirty_Diaper->visible());
  // View B, the tools, the panel and the planes wait outside; the feet popup inside, unseen.
  for (Node* n : std::initializer_list<Node*>{v->Massage_Body, v->Socks[0], v->Oil_Hands[0], v->Powder_Button,
                                              v->Plane_Button, v->Diaper_Choices[0], v->Done_Button, v->Planes[0],
                                              v->Planes[2], v->Feather_Panel, v->Progress_Back})
    EXPECT_FALSE(inside_window(n)) << n->picture();
  EXPECT_EQ(v->Leg_Popup->opacity(), 0);
  EXPECT_EQ(v->Left_Foot_Skeleton->opacity(), 0);
  EXPECT_EQ(v->Feet_Dust[1]->opacity(), 11);
  EXPECT_FALSE(v->Hint_Hand->visible());
  p.at(1.1);
  EXPECT_TRUE(v->Hint_Hand->visible());
  EXPECT_TRUE(v->Dirty_Diaper->bounding_box().contains(v->Hint_Hand->position()));
}

TEST(CareOpening, ADiaperTappedInTheFirstSecondNeverShowsTheFirstHint) {
  Care p;
  p.at(0.5);
  p.tap(p.v->Dirty_Diaper);
  p.at(1.5);
  EXPECT_FALSE(p.v->Hint_Hand->visible());
  p.at(2.55);  // the powder hint instead, from the powder button
  EXPECT_TRUE(p.v->Hint_Hand->visible());
}

// ---- view A ----

TEST(CareDiaper, EachDesignShowsOneSlotWithItsLaughAndTheLastOneStays) {
  Care p;
  Care_View* v = p.v;
  p.Take_Off_Diaper();
  // The dirty diaper's mood, from the setup pose.
  ASSERT_NE(v->Baby_Skeleton->track(1), nullptr);
  EXPECT_EQ(v->Baby_Skeleton->track(1)->animation, "daiper_sed_animation");
  p.Powder();
  p.Open_Panel();
  const struct {
    int design;
    int slot;
    const char* laugh;
  } taps[] = {{0, 5, "laughs-50.mp3"}, {4, 1, "laughs-08.mp3"}, {1, 2, "laughs-08.mp3"}, {2, 3, "laughs2.mp3"}};
  for (const auto& t : taps) {
    SCOPED_TRACE(t.design + 1);
    const auto m = mark();
    p.tap(v->Diaper_Choices[t.design]);
    EXPECT_EQ(slots_shown(v), std::vector<int>{t.slot});
    EXPECT_EQ(heard(m).front(), t.laugh);
    p.game.frames(1);  // the mood changes on the next frame
    ASSERT_NE(v->Baby_Skeleton->track(1), nullptr);
    EXPECT_EQ(v->Baby_Skeleton->track(1)->animation, "Normal_animation");
    // A second tap within the second is not taken.
    p.wait(0.5);
    p.tap(v->Diaper_Choices[3]);
    EXPECT_EQ(slots_shown(v), std::vector<int>{t.slot});
    p.wait(0.6);
    EXPECT_NE(p.h.find("Gen_Par.plist").size(), 0u);
  }
  p.Done();
  EXPECT_EQ(slots_shown(v), std::vector<int>{3});
  EXPECT_EQ(p.step(), 10);
}

TEST(CareDiaper, DoneBeforeAnyDesignLeavesNoDiaperDrawn) {
  Care p;
  p.Take_Off_Diaper();
  p.Powder();
  p.Open_Panel();
  const auto m = mark();
  p.Done();
  EXPECT_EQ(slots_shown(p.v), std::vector<int>{});
  EXPECT_EQ(p.step(), 10);
  // Its success effect finds no row: no burst, no praise; the nose blows and cries.
  EXPECT_EQ(heard(m), (std::vector<std::string>{"button_touch123.mp3", "tissue_blow_nose.mp3", "crying1.mp3"}));
  // The nose has run out of its top edge.
  EXPECT_FLOAT_EQ(p.v->Runny_Nose->scale_y(), 1);
}

// The diaper slots are found by name: a skeleton without one of them is logged, and the others
// still work.
TEST(CareDiaper, ASlotTheSkeletonLacksIsLoggedAndSkipped) {
  auto& catalogue = Engine::get().catalogue();
  const platform::SkeletonInfo kept = *catalogue.skeleton("Baby_care_animation.json");
  platform::SkeletonInfo lacking = kept;
  lacking.slots.erase("Daiper_3");
  catalogue.add_skeleton("Baby_care_animation.json", lacking);
  {
    Care p;
    EXPECT_EQ(logs({"warn"}, p.from).size(), 1u);
    p.Take_Off_Diaper();
    p.Powder();
    p.Open_Panel();
    const auto m = mark();
    p.tap(p.v->Diaper_Choices[2]);  // design 3 shows slot 3, which is not there
    EXPECT_EQ(logs({"warn"}, m).size(), 1u);
    EXPECT_EQ(heard(m).front(), "laughs2.mp3");
    p.wait(1.1);
    p.tap(p.v->Diaper_Choices[1]);
    EXPECT_EQ(alpha(p.v, 2), 255);
  }
  catalogue.add_skeleton("Baby_care_animation.json", kept);
}

TEST(CarePowder, TheShakerLetGoShortOfTheRingGoesHomeAndTheButtonWorksAgain) {
  Care p;
  Care_View* v = p.v;
  p.Take_Off_Diaper();
  p.h.down(centre(v->Powder_Button));
  EXPECT_TRUE(v->Powder_Shaker->visible());
  p.h.move({300, 600});
  const auto m = mark();
  p.h.up({300, 600});
  EXPECT_EQ(heard(m), std::vector<std::string>{"general_tools_back_to_place.mp3"});
  p.wait(0.55);
  EXPECT_FALSE(v->Powder_Shaker->visible());
  expect_at(v->Powder_Shaker->position(), {71.999344f, 694.084473f});
  EXPECT_TRUE(v->Tool_Ring->visible());
  EXPECT_EQ(p.step(), 2);
  p.Powder();
  EXPECT_EQ(p.step(), 5);
  EXPECT_TRUE(v->Tool_Checks[0]->visible());
}

TEST(CareNose, LettingGoStopsTheLoopAndTheWipeGoesOnWhereItStopped) {
  Care p;
  Care_View* v = p.v;
  p.Change_Diaper();
  // A move beside the nose neither starts the towel sound nor counts.
  const auto m = mark();
  p.h.down(centre(v->Tissue_Button));
  p.h.move({600, 800});
  const platform::EffectId loop = v->Nose_Wipe_Sound_Id;
  EXPECT_EQ(count_of(heard(m), "towel.mp3"), 1);
  EXPECT_EQ(v->Nose_Bar->percentage(), 0);
  p.Rub_Over(centre(v->Runny_Nose), 100);
  EXPECT_EQ(v->Runny_Nose->opacity(), 155);
  p.h.up(centre(v->Runny_Nose));
  EXPECT_EQ(p.step(), 10);
  EXPECT_TRUE(in_order(events({"audio"}, m), {{"audio", "effect_pause", {std::to_string(loop)}},
                                              {"audio", "effect_resume", {std::to_string(loop)}},
                                              {"audio", "effect_stop", {std::to_string(loop)}}}));
  const float kept = v->Nose_Bar->percentage();
  p.Wipe_Nose(145);
  EXPECT_EQ(p.step(), 12);
  EXPECT_GT(kept, 40);
  // The pan follows.
  p.wait(3.2);
  EXPECT_EQ(p.step(), 13);
}

// ---- view B ----

TEST(CareMassage, TheOilyHandLetGoStaysShownAtItsPlaceAndItsLoopStops) {
  Care p;
  Care_View* v = p.v;
  p.Play_To(Stage::nose_wiped);
  p.Oil_Hand();
  EXPECT_TRUE(v->Oil_Hands[1]->visible());
  EXPECT_FALSE(v->Oil_Hands[0]->visible());
  p.Massage(100);
  const platform::EffectId loop = v->Body_Rub_Sound_Id;
  p.wait(0.6);
  EXPECT_TRUE(v->Oil_Hands[1]->visible());
  expect_at(v->Oil_Hands[1]->position(), {607.199036f, 270.422668f}, 0.5f);
  EXPECT_EQ(calls_on(loop).back(), "stop");
  p.Massage(145);
  EXPECT_EQ(p.step(), 18);
}

TEST(CareDust, OneMoveOverTwoSpotsCountsTwiceAndTheMoveAfterTheEndBurstsAllThree) {
  Care p;
  Care_View* v = p.v;
  p.Play_To(Stage::socks_off);
  ASSERT_EQ(p.step(), 25);
  const std::size_t before = p.h.find("Gen_Par.plist").size();
  p.h.down(centre(v->Tissue_Box));
  const Vec2 between{600, (centre(v->Feet_Dust[1]).y + centre(v->Feet_Dust[2]).y) / 2};
  p.h.move(between);
  EXPECT_EQ(v->Feet_Dust[1]->opacity(), 252);
  EXPECT_EQ(v->Feet_Dust[2]->opacity(), 252);
  EXPECT_NEAR(v->Dust_Bar->percentage(), 2 * 0.408163f, 1e-4);
  p.h.up(between);
  p.Wipe_Dust({82, 82, 80});
  EXPECT_EQ(p.step(), 27);
  // Spots 1 and 2 burst as they were finished; the move after the end bursts all three.
  EXPECT_EQ(p.h.find("Gen_Par.plist").size(), before + 2);
  const auto m = mark();
  p.h.down({300, 700});
  p.h.move({300, 710});
  EXPECT_EQ(p.h.find("Gen_Par.plist").size(), before + 5);
  p.wait(0.1);
  EXPECT_EQ(count_of(heard(m), "praise"), 1);
  EXPECT_EQ(count_of(heard(m), "particles_sound.mp3"), 3);
}

TEST(CareFeet, TheLeftFootCriesAtItsEndAndAgainOnTheMoveAfterTheRub) {
  Care p;
  Care_View* v = p.v;
  p.Play_To(Stage::feet_oiled);
  ASSERT_EQ(p.step(), 31);
  p.h.down(centre(v->Feet_Oil_Hands[1]));
  auto m = mark();
  p.Rub_Over(centre(v->Foot_Zones[0]), 123);
  EXPECT_EQ(count_of(heard(m), "crying1.mp3"), 1);
  EXPECT_FALSE(v->Foot_Pointers[0]->visible());
  p.Rub_Over(centre(v->Foot_Zones[1]), 122);
  EXPECT_EQ(p.step(), 33);
  m = mark();
  p.h.move({300, 700});
  EXPECT_EQ(count_of(heard(m), "crying1.mp3"), 1);
  EXPECT_EQ(count_of(heard(m), "particles_sound.mp3"), 2);
  p.h.up({300, 700});
  p.wait(1.2);
  EXPECT_EQ(p.step(), 34);
  EXPECT_TRUE(v->Foot_Rings[0]->visible());
  EXPECT_TRUE(v->Foot_Rings[1]->visible());
}

TEST(CareFeather, EitherFootFirstAndATickledFootIgnoresTheFeather) {
  Care p;
  Care_View* v = p.v;
  p.Play_To(Stage::feet_rubbed);
  p.Tickle(1);
  EXPECT_EQ(v->Right_Foot_Flag, 1);
  EXPECT_EQ(v->Left_Foot_Flag, 0);
  EXPECT_FALSE(v->Foot_Rings[1]->visible());
  p.wait(2.05);
  ASSERT_NE(v->Right_Foot_Skeleton->track(1), nullptr);
  EXPECT_EQ(v->Right_Foot_Skeleton->track(1)->animation, "father_animation");
  p.wait(2.1);  // 4.15 s: the feather panel is open again; no hint shows for the second foot
  EXPECT_EQ(p.step(), 34);
  EXPECT_FALSE(v->Hint_Hand->visible());
  p.wait(1);  // the right foot rests again
  EXPECT_EQ(v->Right_Foot_Skeleton->track(1), nullptr);
  // Over the right foot's old place nothing happens; a release takes the feather home.
  const auto m = mark();
  p.h.down(centre(v->Feather_Panel));
  p.h.move({740, 351.5f});
  EXPECT_EQ(p.step(), 35);
  p.h.up({740, 351.5f});
  EXPECT_EQ(heard(m), (std::vector<std::string>{"button_touch123.mp3", "general_tools_back_to_place.mp3"}));
  p.wait(0.6);
  EXPECT_FALSE(v->Feather->visible());
  EXPECT_EQ(p.step(), 34);
  p.Tickle(0);
  EXPECT_EQ(v->Left_Foot_Flag, 2);
  EXPECT_EQ(v->Right_Foot_Flag, 2);
}

// After both feet the feather panel stays shut: the second foot's return to the panel is
// cancelled, so no feather can be taken and held past the end.
TEST(CareFeather, AfterBothFeetThePanelStaysShutAndNoFeatherIsLeftInTheHand) {
  Care p;
  Care_View* v = p.v;
  p.Play_To(Stage::done);
  EXPECT_EQ(p.step(), 36);
  p.wait(4.2);
  p.h.down(centre(v->Feather_Panel));
  p.h.move({400, 500});
  EXPECT_EQ(p.step(), 36);
  p.wait(1);
  EXPECT_EQ(p.step(), 37);
  p.h.up({400, 500});
  p.wait(0.6);
  EXPECT_FALSE(v->Feather->visible());
}

// Let go short of its target and taken again within the half second of its way home, every
// tool stays in the hand, in sight, and still lands.
TEST(CareTakenAgain, EveryToolTakenOnItsWayHomeStaysInTheHandAndStillLands) {
  struct Tool {
    Node* grip;
    Node* held;
  };
  struct Row {
    const char* name;
    std::function<void(Care&)> reach;
    Tool (*tool)(Care_View&);
    std::function<void(Care&)> land;
    int landed;
  };
  const Row rows[] = {
      {"shaker", [](Care& p) { p.Take_Off_Diaper(); },
       [](Care_View& v) {
         return Tool{v.Powder_Button, v.Powder_Shaker};
       },
       [](Care& p) { p.h.move(centre(p.v->Tool_Ring)); }, 4},
      {"nose tissue", [](Care& p) { p.Change_Diaper(); },
       [](Care_View& v) {
         return Tool{v.Tissue_Button, v.Nose_Tissue};
       },
       [](Care& p) { p.Rub_Over(centre(p.v->Runny_Nose), 245); }, 12},
      {"oil bottle", [](Care& p) { p.Play_To(Stage::nose_wiped); },
       [](Care_View& v) {
         return Tool{v.Oil_Button, v.Oil_Frames[0]};
       },
       [](Care& p) { p.h.move(centre(p.v->Oil_Hands[0])); }, 15},
      {"dust tissue", [](Care& p) { p.Play_To(Stage::socks_off); },
       [](Care_View& v) {
         return Tool{v.Tissue_Box, v.Dust_Tissue};
       },
       [](Care& p) {
         for (int k = 0; k < 3; ++k) p.Rub_Over(centre(p.v->Feet_Dust[k]), 82);
       },
       27},
      {"feet bottle", [](Care& p) { p.Play_To(Stage::dusted); },
       [](Care_View& v) {
         return Tool{v.Oil_Bottle_Panel, v.Feet_Oil_Frames[0]};
       },
       [](Care& p) { p.h.move(centre(p.v->Hand_Zone)); }, 30},
      {"feather", [](Care& p) { p.Play_To(Stage::feet_rubbed); },
       [](Care_View& v) {
         return Tool{v.Feather_Panel, v.Feather};
       },
       [](Care& p) { p.h.move(feather_over(centre(p.v->Foot_Rings[0]))); }, 36},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Care p;
    r.reach(p);
    const Tool t = r.tool(*p.v);
    Node* grip = t.grip;
    Node* held = t.held;
    p.h.down(centre(grip));
    p.h.move({384, 900});
    p.h.up({384, 900});
    p.wait(0.2);
    p.h.down(centre(grip));
    p.wait(0.6);
    EXPECT_TRUE(held->visible());
    p.h.move({380, 880});
    p.game.frames(1);
    expect_at(held->position(), {380, 880});
    r.land(p);
    EXPECT_EQ(p.step(), r.landed);
    p.h.up({380, 880});
  }
}

}  // namespace
