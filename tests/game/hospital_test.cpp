// The hospital activity played through the touch path: the playthrough from the menu to tile 4,
// the check-up's tools, the birth and its story, the weighing machine, the picker and the
// certificate, and the faults mended on the way.
#include <gtest/gtest.h>

#include <span>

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
  using Change = game_test::Step_Change;
  std::vector<Change> changes;
  std::vector<std::string> scenes;  // the running scene after each stage
  std::vector<std::string> missing;
  std::vector<std::string> errors;  // log lines of error priority
  int level_count_after_next = 0;
  int action_var_at_done = 0;
  std::map<int, Vec2> hints;  // where the hand first showed at each step value
};

void Reach_The_Hospital(Hospital& p) { open_tile(p.game, 3, true); }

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
        [&out, &last, s, &p, shown = false](float) mutable {
          if (s->Hint_Hand->visible() && !shown) out.hints.emplace(s->GenVar, s->Hint_Hand->position());
          shown = s->Hint_Hand->visible();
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

// Each timed pause ends by its setter, its delay after the value was set; the picker's done
// button arms a setter of its own.
TEST(HospitalPlaythrough, EachPauseEndsItsDelayAfterItBegan) {
  std::vector<SetterCase> setters(std::begin(surgery::kSetters), std::end(surgery::kSetters));
  setters.push_back({39, 38, 2.1f});
  setters.erase(std::remove_if(setters.begin(), setters.end(), [](const SetterCase& c) { return c.when == 25; }),
                setters.end());  // the Skip's, which this playthrough does not take
  const Playthrough& played = Played();
  expect_setter_delays(played.changes, std::data(setters), std::size(setters), Repeats::last);
}

// Every hint of the table shows at its first point (the Skip's only after a Skip).
TEST(HospitalPlaythrough, EveryHintShowsAtItsFirstPoint) {
  const Playthrough& played = Played();
  for (const HintCase& c : surgery::kHints) {
    if (c.value == 25) continue;
    SCOPED_TRACE(c.value);
    EXPECT_TRUE(played.hints.count(c.value));
    if (!played.hints.count(c.value)) continue;
    const Vec2 at = played.hints.at(c.value);
    EXPECT_NEAR(at.x, c.a.x, 15);
    EXPECT_NEAR(at.y, c.a.y, 15);
  }
}

}  // namespace

namespace {

// The times since `start` at which `file` began as the music, from record `from` on.
std::vector<double> Music_Plays(const char* file, std::size_t from, double start) {
  std::vector<double> out;
  const auto& all = Engine::get().records().all();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].kind == "audio" && all[i].name == "music_play" && all[i].args.at(0) == file)
      out.push_back(all[i].clock - start);
  return out;
}

// The hospital opened on its own and played up to a stage; `t0` is the clock at that stage.
struct At_Stage {
  Hospital p;
  Hospital::Mark t0;
  explicit At_Stage(Stage stage) {
    p.Play_To(stage);
    t0 = p.mark();
  }
  double since() const { return Engine::get().clock() - t0.clock; }
  void until(double t) { run_until(p.game, t0.clock, t); }
};

TEST(HospitalSkip, ATouchOnTheHiddenButtonDoesNothing) {
  for (double at : {1.0, 5.0}) {
    SCOPED_TRACE(at);
    At_Stage a(Stage::injection);
    Surgery_View* s = a.p.s;
    const std::size_t bursts = a.p.h.find("Gen_Par.plist").size();
    a.until(at);
    ASSERT_FALSE(s->Skip_Button->visible());
    a.p.tap(s->Skip_Button);
    a.p.game.frames(1);
    EXPECT_EQ(s->GenVar, 24);
    a.until(4);
    // The injection's burst and praise come as they would without the touch.
    const auto now = a.p.h.find("Gen_Par.plist");
    ASSERT_EQ(now.size(), bursts + 1);
    EXPECT_EQ(now.back()->position(), (Vec2{537.60199f, 513.348083f}));
    const auto heard = a.p.heard_since(a.t0);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return h.file == "praise"; }), 1);
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const Heard& h) { return h.file == "button_touch_Wood.mp3"; }));
    a.until(15);
    EXPECT_LT(s->Machine_Dust->position().x, 0) << "the machine waits for its slide at 16 s";
  }
}

TEST(HospitalSkip, TheShownButtonSkipsAndTheTypewriterRunsOnUnseen) {
  At_Stage a(Stage::injection);
  Surgery_View* s = a.p.s;
  a.until(12);
  ASSERT_TRUE(s->Skip_Button->visible());
  const Hospital::Mark skipped = a.p.mark();
  a.p.tap(s->Skip_Button);
  a.p.game.frames(1);
  EXPECT_EQ(s->GenVar, 25);
  EXPECT_FALSE(s->Story.Story_Label->visible());
  EXPECT_FALSE(s->Story_Panel->visible());
  EXPECT_EQ(s->Skip_Button->position(), (Vec2{2500, 2500}));
  a.until(13.2);
  EXPECT_EQ(s->Machine_Dust->position(), (Vec2{384, 480}));
  EXPECT_EQ(s->Weight_Machine[1]->position(), (Vec2{645.59906f, 371.380371f}));
  a.until(13.7);
  EXPECT_EQ(s->GenVar, 24);
  EXPECT_TRUE(s->Hint_Hand->visible() || s->Hint_Hand->position() == (Vec2{415.199158f, 431.774719f}));
  a.until(17);
  // The birth clip at 11 s, the tune at the Skip, and again when the unseen typewriter ends.
  const auto birth = Music_Plays("BabyBirth10.mp3", a.t0.records, a.t0.clock);
  ASSERT_EQ(birth.size(), 1u);
  EXPECT_NEAR(birth[0], 11.01, 1.5 / 60);
  const auto tune = Music_Plays("BGM_game3_brisk.mp3", skipped.records, a.t0.clock);
  ASSERT_GE(tune.size(), 2u);
  EXPECT_NEAR(tune[0], 12, 1.5 / 60);
  EXPECT_NEAR(tune[1], 11 + 4.53, 2.5 / 60);
  // Skip's own tool sound replaced the one due at 16 s.
  EXPECT_EQ(a.p.times_of("tool_aayu.mp3", skipped).size(), 1u);
}

TEST(HospitalBirth, TheToolSoundDueAt16sIsReArmedTo4sAndTheHintBlinksWhereTheMachineWillBe) {
  At_Stage a(Stage::injection);
  Surgery_View* s = a.p.s;
  a.until(14.3);
  EXPECT_EQ(s->Hint_Hand->position(), (Vec2{415.199158f, 431.774719f}));
  EXPECT_TRUE(s->Hint_Hand->visible());
  EXPECT_LT(s->Machine_Dust->bounding_box().max_x(), 0) << "nothing to tap there yet";
  a.until(18);
  const auto come = a.p.times_of("tool_aayu.mp3", a.t0);
  ASSERT_EQ(come.size(), 1u);
  EXPECT_NEAR(come[0], 4, 1.5 / 60);
  EXPECT_EQ(s->Machine_Dust->position(), (Vec2{384, 480}));
}

TEST(HospitalWeighing, ThePopupSoundRepeatsEvery5sToTheEndOfTheScene) {
  At_Stage a(Stage::towel);
  a.p.Play_To(Stage::certificate);
  a.until(41);
  const auto times = a.p.times_of("open_the_popup.mp3", a.t0);
  ASSERT_EQ(times.size(), 8u);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 5.0 * (i + 1), 1.5 / 60);
}

// A tool of the check-up or the weighing machine, `wait` seconds after a stage (its panel then
// in place), and the step value its test looks for.
struct Tool_At {
  const char* tool;
  Stage before;
  double wait;
  platform::Sprite* Surgery_View::*panel;
  platform::Sprite* Surgery_View::*use;
  int value;
};

// Plays each case to its stage and waits, then hands the stage, the case, the tool's panel and
// its held picture to `check`, inside the case's trace.
template <class Check>
void For_Each_Tool(std::span<const Tool_At> cases, Check check) {
  for (const Tool_At& c : cases) {
    SCOPED_TRACE(c.tool);
    At_Stage a(c.before);
    a.p.wait(c.wait);
    check(a, c, a.p.s->*c.panel, a.p.s->*c.use);
  }
}

// Picks a tool from its panel, lets it go at `away` and takes it again 0.2 s later, on its way
// home (the finger stays down).
void Release_And_Take_Again(Hospital& p, platform::Sprite* panel, Vec2 away) {
  const Vec2 grip = centre(panel);
  p.h.down(grip);
  p.game.frames(1);
  p.h.move(away);
  p.game.frames(1);
  p.h.up(away);
  p.wait(0.2);
  p.h.down(grip);
}

// A tool taken again on its way home stays in the hand, and its panel stays hidden.
TEST(HospitalRepick, AToolTakenAgainOnItsWayHomeStaysInTheHand) {
  const Tool_At cases[] = {
      {"stethoscope", Stage::thermometer, 7.6, &Surgery_View::Steth_Panel, &Surgery_View::Steth_Use, 3},
      {"blower", Stage::dust, 1.1, &Surgery_View::Blower_Panel, &Surgery_View::Blower_Use, 31},
      {"towel", Stage::liquid, 3.7, &Surgery_View::Towel_Panel, &Surgery_View::Towel_Use, 35},
  };
  For_Each_Tool(cases, [](At_Stage& a, const Tool_At& c, platform::Sprite* panel, platform::Sprite* use) {
    Surgery_View* s = a.p.s;
    Release_And_Take_Again(a.p, panel, {600, 300});
    ASSERT_EQ(s->GenVar, c.value);
    a.p.wait(0.6);
    EXPECT_TRUE(use->visible());
    EXPECT_FALSE(panel->visible());
    a.p.h.move({500, 250});
    a.p.game.frames(1);
    EXPECT_EQ(use->position(), (Vec2{500, 250}));
    if (c.value == 31) {
      EXPECT_TRUE(s->Dryer_Particle->visible());
    }
    a.p.h.up({500, 250});
  });
}

TEST(HospitalRepick, TheBottleTakenAgainOnItsWayHomeStaysInTheHand) {
  At_Stage a(Stage::blower);
  Surgery_View* s = a.p.s;
  a.p.wait(1.2);
  Release_And_Take_Again(a.p, s->Liquid_Panel, {650, 200});
  a.p.wait(0.6);
  EXPECT_TRUE(s->Liquid_Frames[0]->visible());
  EXPECT_FALSE(s->Liquid_Panel->visible());
  a.p.h.move(centre(s->Liquid_Zone));
  a.p.game.frames(1);
  EXPECT_EQ(s->GenVar, 5001) << "the bottle in the hand still pours";
}

TEST(HospitalCertificate, ColourAndPatternCountsWrapSoEveryTapChangesTheCard) {
  At_Stage a(Stage::certificate);
  Surgery_View* s = a.p.s;
  auto shown = [](const std::array<platform::Sprite*, 5>& cards) {
    int n = 0;
    for (int k = 0; k < 5; ++k)
      if (cards[k]->visible()) n = n * 10 + k + 1;
    return n;
  };
  struct Case {
    platform::Sprite* button;
    const std::array<platform::Sprite*, 5>* cards;
    int before;
  } cases[] = {{s->Cert_Buttons[0], &s->Card_Colors, 3}, {s->Cert_Buttons[1], &s->Card_Patterns, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(shown(*c.cards), c.before);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
      a.p.tap(c.button);
      a.p.wait(0.05);
      seen.push_back(shown(*c.cards));
    }
    // Two taps before the change runs: the count passes 5.
    a.p.tap(c.button);
    a.p.tap(c.button);
    a.p.wait(0.05);
    seen.push_back(shown(*c.cards));
    for (int i = 0; i < 2; ++i) {
      a.p.tap(c.button);
      a.p.wait(0.05);
      seen.push_back(shown(*c.cards));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1, 2, 3}));
  }
}

TEST(HospitalCertificate, StickersShowOneByOneAndTheSeventhTapDoesNothing) {
  At_Stage a(Stage::certificate);
  Surgery_View* s = a.p.s;
  for (int n = 1; n <= 7; ++n) {
    const std::size_t bursts = a.p.h.find("Gen_Par.plist").size();
    const Hospital::Mark m = a.p.mark();
    a.p.tap(s->Cert_Buttons[2]);
    a.p.wait(0.1);
    int showing = 0;
    for (platform::Sprite* sticker : s->Card_Stickers) showing += sticker->visible();
    EXPECT_EQ(showing, std::min(n, 6));
    EXPECT_EQ(a.p.h.find("Gen_Par.plist").size(), bursts + (n <= 6 ? 1 : 0));
    EXPECT_EQ(a.p.heard_since(m).size(), n <= 6 ? 2u : 0u) << "the burst's sound and the praise";
  }
}

TEST(HospitalCuff, BulbTapsCountOnlyWhenReadyAndFillTheBar) {
  At_Stage a(Stage::cuff);
  Surgery_View* s = a.p.s;
  std::vector<float> bar;
  for (double t : {1.0, 2.2, 2.7, 3.3, 3.8, 4.4}) {  // 10, 11, 12, 13, 14, 15
    a.until(t);
    a.p.tap(s->Cuff_Frames[1]);
    a.p.game.frames(1);
    bar.push_back(s->Cuff_Bar->percentage());
  }
  EXPECT_EQ(bar, (std::vector<float>{0, 30, 30, 60, 60, 100}));
  EXPECT_EQ(s->GenVar, 16);
}

TEST(HospitalCuff, TheCuffsSuccessPraisesWithoutABurstAndBothToolSoundsTogether) {
  At_Stage a(Stage::glucose);
  Surgery_View* s = a.p.s;
  a.p.wait(12.1);
  const std::size_t bursts = a.p.h.find("Gen_Par.plist").size();
  const Hospital::Mark dropped = a.p.mark();
  a.p.drop(s->Cuff_Panel, a.p.cuff_finger());
  ASSERT_EQ(s->GenVar, 10);
  a.p.wait(2.1);
  EXPECT_EQ(a.p.h.find("Gen_Par.plist").size(), bursts);
  const auto heard = a.p.heard_since(dropped);
  std::map<std::string, std::vector<double>> at;
  for (const Heard& h : heard) at[h.file].push_back(h.at);
  const double drop = at.at("open_the_popup.mp3").at(0);
  ASSERT_EQ(at["praise"].size(), 1u);
  EXPECT_NEAR(at["praise"][0] - drop, 1.25, 1.5 / 60);
  EXPECT_NEAR(at.at("Pachhu_gayu.mp3").at(0) - drop, 2, 1.5 / 60);
  EXPECT_NEAR(at.at("tool_aayu.mp3").at(0) - drop, 2, 1.5 / 60);
}

TEST(HospitalRubs, TheSonographyNeeds245MovesAndAReleaseKeepsTheProgress) {
  At_Stage a(Stage::tube);
  Surgery_View* s = a.p.s;
  a.p.wait(5.1);
  const Vec2 area = centre(s->Sono_Area);
  const std::size_t before = mark();
  a.p.rub(s->Sono_Panel, area, 100);  // lifted: the tool goes home
  EXPECT_EQ(s->GenVar, 18);
  // The loop starts paused, sounds from the first qualifying move and stops at the release.
  std::vector<std::string> calls;
  const std::string id = std::to_string(s->Sono_Sound_Id);
  for (const auto& e : events({"audio"}, before)) {
    if (e.name == "effect_play" && e.args.at(0) == "rubbing_cream.mp3") calls.push_back("play looping " + e.args.at(2));
    if (e.args.size() == 1 && e.args[0] == id && e.name != "effect_resume") calls.push_back(e.name);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"play looping true", "effect_pause", "effect_stop"}));
  EXPECT_NEAR(s->Sono_Bar->percentage(), 100 * 0.408163265306122, 0.01);
  EXPECT_EQ(s->Sono_Area->opacity(), 155);
  EXPECT_EQ(s->Sono_Screens[1]->opacity(), 100);
  a.p.wait(0.6);
  a.p.rub(s->Sono_Panel, area, 144, false);
  EXPECT_EQ(s->GenVar, 19) << "244 moves do not fill the bar";
  EXPECT_EQ(s->Sono_Area->opacity(), 11);
  a.p.h.move(area);
  a.p.game.frames(1);
  EXPECT_EQ(s->GenVar, 20);
  EXPECT_EQ(s->Sono_Screens[1]->opacity(), 255);
  EXPECT_EQ(s->Sono_Bar->percentage(), 99);
  a.p.h.up(area);
}

TEST(HospitalTools, APanelOnItsWayTakesNoTapUntilItIsInTheWindow) {
  At_Stage a(Stage::thermometer);
  Surgery_View* s = a.p.s;
  a.p.wait(3);
  EXPECT_LT(s->Steth_Panel->bounding_box().max_y(), 0);
  a.p.tap(s->Steth_Panel);
  a.p.game.frames(1);
  EXPECT_EQ(s->GenVar, 2);
  EXPECT_TRUE(s->Steth_Panel->visible());
  a.p.wait(4.35);  // 7.35 s: sliding, its top edge in the window
  const platform::Box box = s->Steth_Panel->bounding_box();
  ASSERT_GT(box.max_y(), 5);
  a.p.game.tap(Vec2{box.mid_x(), box.max_y() - 5});
  a.p.game.frames(1);
  EXPECT_EQ(s->GenVar, 2) << "a tap ends the touch: picked and released at once";
  EXPECT_FALSE(s->Steth_Panel->visible());
  a.p.wait(0.6);
  EXPECT_TRUE(s->Steth_Panel->visible());
  EXPECT_FALSE(s->Steth_Use->visible());
}

}  // namespace

namespace {

// With GOLDEN_RECORD_DIR set, plays the hospital from the menu into tile 4 and writes the
// session as a host script.
TEST(HospitalPlaythrough, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  Hospital p({.java = false, .seed = 1}, false);
  Reach_The_Hospital(p);
  ASSERT_EQ(running_scene(), "Surgery_View");
  p.Take_Over();
  p.Play_To(Stage::certificate);
  for (platform::Sprite* button : p.s->Cert_Buttons) {
    p.tap(button);
    p.wait(0.2);
  }
  Leave_For_Tile_4(p, nullptr);
  ASSERT_EQ(running_scene(), "Care_View");
  p.wait(1);
  script.save("hospital", 1, "The hospital from the menu through the birth and the certificate, into tile 4");
  level_count = 0;
  which_level = 0;
}

}  // namespace

namespace {

TEST(HospitalCertificate, ButtonsTakeNoTapBeforeTheCertificateIsReady) {
  At_Stage a(Stage::dressed);
  Surgery_View* s = a.p.s;
  a.p.tap(s->Cert_Next);
  a.p.wait(1.9);  // the buttons are in, GenVar_39 comes at 2.1 s
  ASSERT_EQ(s->GenVar, 38);
  const std::size_t bursts = a.p.h.find("View_End.plist").size();
  a.p.tap(s->Cert_Buttons[0]);
  a.p.wait(0.1);
  EXPECT_EQ(s->Color_Count, 0);
  EXPECT_EQ(a.p.h.find("View_End.plist").size(), bursts);
  a.p.wait(0.2);
  a.p.tap(s->Cert_Buttons[1]);
  a.p.wait(0.1);
  const auto big = a.p.h.find("View_End.plist");
  ASSERT_EQ(big.size(), bursts + 1);
  EXPECT_EQ(big.back()->position(), (Vec2{384, 512}));
  EXPECT_FLOAT_EQ(big.back()->scale_x(), 0.7f);
  EXPECT_TRUE(s->Card_Patterns[0]->visible());
}

}  // namespace

namespace {

// A tool let go short of its target goes home in 0.5 s and hides; its panel shows again then
// (the tissue's never hid), and the hint stays hidden.
TEST(HospitalTools, ALetGoToolGoesHomeAndItsPanelShowsAgain) {
  const Tool_At cases[] = {
      {"thermometer", Stage::start, 1.05, &Surgery_View::Thermo_Panel, &Surgery_View::Thermo_Use, 0},
      {"tissue", Stage::sonography, 6.1, &Surgery_View::Tissue_Panel, &Surgery_View::Tissue_Use, 20},
  };
  For_Each_Tool(cases, [](At_Stage& a, const Tool_At& c, platform::Sprite* panel, platform::Sprite* use) {
    Surgery_View* s = a.p.s;
    const Vec2 home = use->position();
    a.p.h.down(centre(panel));
    a.p.game.frames(1);
    EXPECT_EQ(panel->visible(), c.value == 20) << "the tissue's panel stays";
    a.p.h.move({600, 300});
    a.p.game.frames(1);
    const Hospital::Mark let_go = a.p.mark();
    a.p.h.up({600, 300});
    EXPECT_EQ(s->GenVar, c.value);
    a.p.wait(0.55);
    EXPECT_EQ(use->position(), home);
    EXPECT_FALSE(use->visible());
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(a.p.times_of("general_tools_back_to_place.mp3", let_go).size(), 1u);
    a.p.wait(2);
    EXPECT_FALSE(s->Hint_Hand->visible());
  });
}

TEST(HospitalWeighing, TheNeedleTurnsTheMachineLeavesAndTheBabyIsShownAt12s) {
  At_Stage a(Stage::towel);
  Surgery_View* s = a.p.s;
  EXPECT_EQ(s->GenVar, 36);
  a.until(4.05);
  EXPECT_NEAR(s->Weight_Machine[2]->rotation(), 50, 0.01);
  EXPECT_TRUE(s->Weight_Machine[0]->visible());
  EXPECT_FALSE(s->Machine_Dust->visible());
  a.until(8.05);
  EXPECT_LT(s->Weight_Machine[0]->bounding_box().max_x(), 0);
  EXPECT_FALSE(s->Baby_Body->visible());
  a.until(12.05);
  EXPECT_FALSE(s->Baby_Swaddled->visible());
  for (platform::Sprite* part : {s->Baby_Body, s->Baby_Face, s->Baby_Lips[0], s->Worn_Tops[3], s->Worn_Bottoms[4]})
    EXPECT_TRUE(part->visible());
  EXPECT_FALSE(s->Worn_Tops[0]->visible());
  a.until(13.05);
  EXPECT_EQ(s->GenVar, 37);
  for (platform::Sprite* icon : s->Top_Icons) EXPECT_NEAR(icon->position().x, 700, 0.01);
  for (platform::Sprite* icon : s->Bottom_Icons) EXPECT_NEAR(icon->position().x, 1200, 0.01);
  EXPECT_NEAR(s->Top_Tab->position().x, 84, 0.01);
}

}  // namespace

namespace {

TEST(HospitalRepick, TheCuffTakenAgainOnItsWayHomeKeepsItsBulbInTheHand) {
  At_Stage a(Stage::glucose);
  Surgery_View* s = a.p.s;
  a.p.wait(12.1);
  Release_And_Take_Again(a.p, s->Cuff_Panel, {600, 300});
  ASSERT_EQ(s->GenVar, 9);
  a.p.wait(0.6);
  EXPECT_TRUE(s->Cuff_Frames[0]->visible());
  EXPECT_TRUE(s->Cuff_Frames[1]->visible());
  EXPECT_FALSE(s->Cuff_Panel->visible());
  a.p.h.move(a.p.cuff_finger());
  a.p.game.frames(1);
  EXPECT_EQ(s->GenVar, 10);
  a.p.wait(1.1);
  EXPECT_EQ(s->Cuff_Frames[1]->position(), (Vec2{64.799347f, 425.464844f})) << "the bulb on the arm";
  EXPECT_TRUE(s->Cuff_Frames[1]->visible());
}

}  // namespace
