// The frame every activity shares: the prologue, the frame buttons, keys, praise and the end.
#include <gtest/gtest.h>

#include <functional>

#include "game/activities/activity_scenes.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/app/mood.h"
#include "game/app/sounds.h"
#include "game/screens/exit_popup.h"
#include "game_support.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/skeleton.h"

using namespace game_test;
using platform::Engine;

namespace {

// Declared before the game in each test that uses it, so it is destroyed after the game and resets
// the globals even when an ASSERT returns early. It acts once per test, not per row, so values
// carry over between the rows of a loop.
struct Globals {
  ~Globals() { which_level = level_count = open_check = Action_Var = 0; }
};

// Returns the running layer as the shared base, so one test can reach the frame's buttons and
// methods whatever the tile. The pointer is borrowed from the running scene.
Activity_Frame* open_activity(host::GameRunner& game, int tile) {
  open(game, Activity_Scene(tile));
  return running_layer<Activity_Frame>();
}

TEST(Frame, ThePrologueOfEveryActivity) {
  REQUIRE_JAVA();
  Globals g;
  // One row for each tile, with what its set-up must leave behind. Only tiles 2 and 3 write
  // which_level themselves, and only tile 1 asks for the icon twice.
  struct Row {
    int tile;
    const char* scene;
    int tag;
    int which_level;  // -1: left as the menu set it
    std::vector<std::string> icon_calls;  // the showIconAd arguments, in order
    bool frame;
    platform::Vec2 frame_at;
  } rows[] = {
      {1, "BagPack_View", 500, -1, {"0 1920 0 0", "900 201 140 187"}, true, {690, 930}},
      {2, "Garden_View", 600, 2, {"0 1920 0 0"}, false, {}},
      {3, "Surgery_View", 300, 3, {"56 391 140 187"}, true, {90, 820}},
      {4, "Care_View", 800, -1, {"900 201 140 187"}, true, {690, 930}},
      {5, "Bath_View", 400, -1, {"900 201 140 187"}, true, {690, 930}},
      {6, "Baby_Bath_View", 1100, -1, {"900 201 140 187"}, true, {690, 930}},
      {7, "Eating_View", 700, -1, {"900 201 140 187"}, true, {690, 930}},
      {8, "Teeth_View", 900, -1, {"900 201 140 187"}, true, {690, 930}},
      {9, "School_Bagpack_View", 1000, -1, {"900 201 140 187"}, true, {690, 930}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.scene);
    host::GameRunner game({.banner_height = "150", .icon_loaded = "YES"});
    // 77 is no tile's number, so a prologue that writes which_level can be told from one that
    // leaves it alone.
    which_level = 77;
    // Has to come before the opening, because the advert and preload calls checked below are made
    // during it.
    const auto from = mark();
    Activity_Frame* a = open_activity(game, r.tile);
    EXPECT_EQ(running_scene(), r.scene);
    EXPECT_EQ(a->tag(), r.tag);
    EXPECT_EQ(which_level, r.which_level < 0 ? 77 : r.which_level);
    EXPECT_EQ(Action_Var, r.tile);
    // For the banner height of 150 this is 1 - 0.078125 = 0.921875. Both numbers are exact in a
    // float, so plain equality works.
    EXPECT_EQ(a->scale_y(), 1.0f - 150.0f / 1920);
    // Each showIconAd call becomes one string, its arguments joined by spaces, such as "900 201
    // 140 187". Comparing the lists then checks the number of calls and their order too.
    std::vector<std::string> icons;
    for (const auto& e : adverts(from)) {
      if (e.name != "showIconAd") continue;
      std::string joined;
      for (const auto& arg : e.args) joined += (joined.empty() ? "" : " ") + arg;
      icons.push_back(joined);
    }
    EXPECT_EQ(icons, r.icon_calls);
    // The search gives null when there is no such picture, which is what the Garden_View row
    // expects.
    platform::Node* frame = game.harness().find_one("Frame.png");
    ASSERT_EQ(frame != nullptr, r.frame);
    if (frame) {
      EXPECT_EQ(frame->position(), r.frame_at);
    }
    std::vector<std::string> preloads;
    for (const auto& e : events({"audio"}, from))
      if (e.name == "effect_preload") preloads.push_back(e.args.at(0));
    // Equality of the whole lists means each shared effect is preloaded in list order and no other
    // effect is preloaded during the opening.
    EXPECT_EQ(preloads, std::vector<std::string>(Shared_Effect_List.begin(), Shared_Effect_List.end()));
    // The frame buttons and the hint hand.
    EXPECT_EQ(a->Home_Button->position(), (platform::Vec2{63.098427f, 959.915344f}));
    EXPECT_EQ(a->More_Button->position(), (platform::Vec2{175, 959.915344f}));
    // The button waits 500 to the left of its final place: -196.39444 + 500 = 303.60556, the x
    // checked once it has come in.
    EXPECT_EQ(a->Next_Button->position(), (platform::Vec2{-196.39444f, 959.915344f}));
    EXPECT_EQ(a->Next_Button->global_z(), 1);
    EXPECT_LT(a->Next_Button->bounding_box().max_x(), 0);  // parked wholly outside
    EXPECT_FALSE(a->Hint_Hand->visible());
    EXPECT_EQ(a->Hint_Hand->rotation(), -45);
    EXPECT_EQ(a->Hint_Hand->z(), 100);
    game.frames(1);
  }
}

TEST(Frame, HomeOpensThePopupOnlyWhileNoneIsOpen) {
  Globals g;
  host::GameRunner game({.java = false});
  Activity_Frame* a = open_activity(game, 4);
  auto from = mark();
  game.tap(a->Home_Button);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  EXPECT_EQ(open_check, 1);
  EXPECT_TRUE(Engine::get().paused());
  // With the popup open the home button only clicks. Its own backdrop covers the window, so
  // reach the home button through the activity's handler as a touch beneath the widgets would.
  from = mark();
  // A hand-made touch goes straight to the handler, past the popup's widgets that would otherwise
  // take it.
  platform::Touch t;
  t.location = platform::Harness::centre_of(a->Home_Button);
  a->onTouchBegan(t);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  int popups = 0;
  // Each comparison adds 1 for a popup and 0 for any other child.
  for (const auto& c : a->children()) popups += dynamic_cast<Exit_PopUp_Ad_View*>(c.get()) != nullptr;
  EXPECT_EQ(popups, 1);
}

TEST(Frame, KeysOpenThePopupSilentlyOnlyWhileNoneIsOpen) {
  Globals g;
  host::GameRunner game({.java = false});
  Activity_Frame* a = open_activity(game, 6);
  const auto from = mark();
  game.harness().key(4);
  // A key opens the popup without the click that the home button plays.
  EXPECT_TRUE(effects_played(from).empty());
  EXPECT_EQ(open_check, 1);
  // open_check is already 1 here, so this second key must add no popup.
  game.harness().key(4);
  int popups = 0;
  for (const auto& c : a->children()) popups += dynamic_cast<Exit_PopUp_Ad_View*>(c.get()) != nullptr;
  EXPECT_EQ(popups, 1);
}

TEST(Frame, MoreGamesAndAPointInsideTwoButtonsRunsBothHomeFirst) {
  REQUIRE_JAVA();
  Globals g;
  host::GameRunner game;
  Activity_Frame* a = open_activity(game, 5);
  // Stopped first, so that no action still running can move the button away from the place it is
  // given next.
  a->More_Button->stop_all_actions();
  a->More_Button->set_position(a->Home_Button->position());
  const auto from = mark();
  game.tap(a->Home_Button);
  EXPECT_EQ(open_check, 1);
  // Two clicks from one tap show that the handler goes on to the second button after home has
  // opened the popup.
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"button_touch123.mp3", "button_touch123.mp3"}));
  const auto ads = adverts(from);
  ASSERT_FALSE(ads.empty());
  // The order of the adverts gives the order of the branches: the popup's calls come first and
  // moreApps last.
  EXPECT_EQ(ads.front().name, "hideBanner");  // the popup's set-up, from the home branch
  EXPECT_EQ(ads.back(), (Event{"advert", "moreApps", {}}));
}

TEST(Frame, TheNextButtonLeadsOnOnceWhileVisible) {
  Globals g;
  // level_count is the value after the tap: one more than the tile, going round to 1 after tile 9,
  // which leads to the menu and not to the loading screen.
  struct Row {
    int tile;
    int level_count;
    const char* opens;
  } rows[] = {{1, 2, "Loading_AD"}, {2, 3, "Loading_AD"}, {3, 4, "Loading_AD"},
              {4, 5, "Loading_AD"}, {5, 6, "Loading_AD"}, {6, 7, "Loading_AD"},
              {7, 8, "Loading_AD"}, {8, 9, "Loading_AD"}, {9, 1, "Level_Screen"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.tile);
    host::GameRunner game({.java = false});
    Activity_Frame* a = open_activity(game, r.tile);
    a->Bring_Next_Button();
    // The activity's own delay passes first, and the remaining 1.05 seconds cover the button's way
    // in.
    game.seconds(Activity_Table(r.tile).next_delay + 1.05);
    // A small tolerance is allowed, because the place is reached by a movement over many frames.
    EXPECT_NEAR(a->Next_Button->position().x, 303.60556f, 1e-3);
    // Action_Var has moved on before the button is tapped: tile 4 gives 5, while tile 9 stays at
    // 9.
    EXPECT_EQ(Action_Var, r.tile == 9 ? 9 : r.tile + 1);
    const auto from = mark();
    game.tap(a->Next_Button);
    EXPECT_EQ(level_count, r.level_count);
    EXPECT_FALSE(a->Next_Button->visible());
    // All effects are stopped before the click plays, so the click is not cut off by the stop.
    EXPECT_EQ(events({"audio"}, from).front().name, "effects_stop_all");
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
    game.frames(1);
    EXPECT_EQ(running_scene(), r.opens);
    const auto rec = Engine::get().records().find("scene", r.opens);
    // The scene change is recorded with its transition and length, here a fade of 0.8 seconds.
    EXPECT_EQ(rec.back().args, (std::vector<std::string>{"fade", "0.8"}));
    // A second tap during the fade reaches nothing.
    const auto later = mark();
    game.tap(platform::Harness::centre_of(a->Next_Button));
    EXPECT_TRUE(effects_played(later).empty());
  }
}

TEST(Frame, TheHiddenNextButtonAnswersNoTap) {
  Globals g;
  host::GameRunner game({.java = false});
  Activity_Frame* a = open_activity(game, 3);
  // The button is stopped and put on the screen by hand, so that being hidden is the only reason
  // left for it not to answer.
  a->Next_Button->stop_all_actions();
  a->Next_Button->set_position(300, 900);
  a->Next_Button->set_visible(false);
  // A working next button leaves a value from 1 to 9, so a 0 afterwards proves that it did not
  // act.
  level_count = 0;
  const auto from = mark();
  game.tap(a->Next_Button);
  EXPECT_EQ(level_count, 0);
  EXPECT_TRUE(effects_played(from).empty());
}

TEST(Frame, PraisePicksItsClipByTheLowThreeBits) {
  host::GameRunner game({.java = false});
  Activity_Frame* a = open_activity(game, 4);
  // Indexed by the low three bits of the random value. Values 2 and 4 share a clip, so eight
  // values give seven different ones.
  const char* expected[8] = {"amezing123.mp3", "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                             "fantastic123.mp3", "great123.mp3", "perfect123.mp3", "well_done123.mp3"};
  for (std::uint32_t v = 0; v < 8; ++v) {
    SCOPED_TRACE(v);
    // For v = 5 the value is 5 + 98760 = 98765, whose remainder by 8 is again 5, so great123.mp3
    // must play. The large part shows that higher bits are ignored.
    platform::random_use_sequence({v + 8 * 12345});  // only the low three bits count
    const auto from = mark();
    a->rendomsound(0);
    EXPECT_EQ(effects_played(from), std::vector<std::string>{expected[v]});
  }
}

TEST(Frame, TheEndCelebrationTwiceLeavesTwoBursts) {
  host::GameRunner game({.java = false});
  Activity_Frame* a = open_activity(game, 8);
  const auto from = mark();
  // The first celebration goes through the scheduler and runs at 0.5 seconds. The second is called
  // directly at 0.8, while the first burst is still there.
  a->Schedule(&Activity_Frame::View_End_Method, 0.5f);
  game.seconds(0.8);  // its praise has come
  // Kept before the second call, which points Last_Burst at the new burst.
  platform::Node* first = a->Last_Burst;
  a->View_End_Method(0);
  game.seconds(0.3);
  const auto bursts = game.harness().find("View_End.plist");
  ASSERT_EQ(bursts.size(), 2u);
  // Last_Burst follows the newest burst only. The older one stays in the scene, no longer
  // reachable through this field.
  EXPECT_EQ(a->Last_Burst, bursts[1]);
  EXPECT_NE(a->Last_Burst, first);
  EXPECT_EQ(bursts[0]->position(), (platform::Vec2{384, 512}));
  EXPECT_EQ(bursts[0]->z(), 5000);
  // The end's sounds, the activity's own (the teeth clock's ticks) aside.
  std::vector<std::string> played;
  // Other effects of the activity may fall in the same time, so only the sounds of a celebration
  // are kept before counting.
  for (const std::string& f : effects_played(from))
    if (f == "particles_sound.mp3" || f == "cheer.mp3" || is_praise(f)) played.push_back(f);
  ASSERT_EQ(played.size(), 6u);  // twice: the burst sound, the cheer and a praise
  EXPECT_EQ(played[0], "particles_sound.mp3");
  EXPECT_EQ(played[1], "cheer.mp3");
}

TEST(Frame, OneEffectMethodsPlayTheirFilesOnce) {
  // The file depends on the activity as well as the method: Water_Sound plays one file for tile 5
  // and another for tile 8.
  struct Row {
    int tile;
    Effect_Method method;
    const char* file;
  } rows[] = {{1, Effect_Method::ToolCome_Sound, "tool_aayu.mp3"},
              {2, Effect_Method::ToolBack_Sound, "Pachhu_gayu.mp3"},
              {5, Effect_Method::Water_Sound, "Effect_water.mp3"},
              {8, Effect_Method::Water_Sound, "maker_pouring_water_to_glass.mp3"},
              {2, Effect_Method::SleepingMusic_Method, "Sleeping_Music.mp3"},
              {7, Effect_Method::BoltRotate_Sound, "P043_screw_rotate.mp3"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file);
    host::GameRunner game({.java = false});
    Activity_Frame* a = open_activity(game, r.tile);
    const auto from = mark();
    a->Schedule(r.method, 0.2f);
    // Scheduling the same method again replaces the first delay. Silence at 0.4 seconds shows that
    // the 0.2 one is gone, and a single play by 0.6 shows that only the 0.5 one ran.
    a->Schedule(r.method, 0.5f);  // re-armed: runs once, after the second delay
    game.seconds(0.4);
    EXPECT_TRUE(effects_played(from).empty());
    game.seconds(0.2);
    EXPECT_EQ(effects_played(from), std::vector<std::string>{r.file});
    const auto rec = Engine::get().records().find("audio", "effect_play").back();
    // The second argument is compared with itself, so it may have any value. The file and the last
    // four arguments are fixed.
    EXPECT_EQ(rec.args, (std::vector<std::string>{r.file, rec.args[1], "false", "1", "0", "1"}));
  }
}

}  // namespace

namespace {

TEST(Frame, TheStoryMusicSwitchStopsStartsAndResumes) {
  host::GameRunner game({.java = false});
  open_activity(game, 4);
  // The second pass asks for the file that was just started, and still the same three calls must
  // come: the switch does not skip a track because it is already current.
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    const auto from = mark();
    Music_To("Bagpack.mp3", loop);
    const auto calls = events({"audio"}, from);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "music_stop");
    EXPECT_EQ(calls[1], (Event{"audio", "music_play", {"Bagpack.mp3", loop ? "true" : "false"}}));
    EXPECT_EQ(calls[2].name, "music_resume");
  }
}

TEST(Frame, ASkeletonStandsStillOnTheNextFrameAndAMoodLoopsOnTrackOne) {
  host::GameRunner game({.java = false});
  Activity_Frame* a = open_activity(game, 4);
  platform::Skeleton* mom = platform::Skeleton::make("Mom.json", "Mom.atlas", 1);
  a->add_child(mom, 0);
  // Gives track 0 something to lose, so that its clearing can be seen below.
  mom->play(0, "Normal_animation", true);
  Skeleton_Mood(mom, "02_White_Happy_animation");
  EXPECT_NE(mom->track(0), nullptr);  // nothing changes before the next frame
  game.frames(1);
  EXPECT_EQ(mom->track(0), nullptr);
  ASSERT_NE(mom->track(1), nullptr);
  EXPECT_EQ(mom->track(1)->animation, "02_White_Happy_animation");
  // Works in two steps: the bones go to their setup pose at once, while the tracks are emptied
  // only on the next frame. Code that looks at the tracks straight after the call still finds the
  // old animation.
  Skeleton_Still(mom);
  EXPECT_TRUE(mom->bones_at_setup());
  EXPECT_NE(mom->track(1), nullptr);
  game.frames(1);
  EXPECT_EQ(mom->track(0), nullptr);
  EXPECT_EQ(mom->track(1), nullptr);
}

}  // namespace

namespace {

// Misuse of the frame says so in one log line, naming the activity and the row, and does nothing
// else: the row of `Set_Up` 0 names a node the set-up never makes; that of 1 puts a setter on a
// flag-keyed row.
class Misuse_Activity : public Activity_Frame {
 public:
  // Static because init takes no arguments and runs while the scene is being made. It must be set
  // before make_scene.
  static inline int Set_Up = 0;
  static platform::Scene* make_scene() { return Make_Scene<Misuse_Activity>("Misuse_Activity"); }
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Tool = platform::Sprite::make("test_tool.png");
    Tool->set_position(300, 300);
    add_child(Tool, 1);
    // The row takes the address of the pointer, not the node. Never stays null, so the row has
    // nothing to be tapped.
    if (Set_Up == 0) Add_Steps({Tap_Step{.ready = 0, .target = &Never, .busy = 1}});
    // With Flag as its key the row writes its busy value 1 to Flag and leaves GenVar at 0. The
    // setter asks for value 2 after 0.1 seconds, which such a row never starts.
    if (Set_Up == 1) Add_Steps({Tap_Step{.ready = 0, .target = &Tool, .busy = 1, .key = {&Flag}, .setter = {2, 0.1f}}});
    Listen_Frame();
    return true;
  }
  platform::Sprite* Tool = nullptr;
  platform::Sprite* Never = nullptr;
  int Flag = 0;
  // The number is the variable's place in step_var_names, where 0 is GenVar and 1 is ChickooVar.
  // The two have to be kept in step, or log lines would name the wrong variable.
  static constexpr Step_Var ChickooVar{1};

 protected:
  // Borrows the table entry of tile 4, which is why the log lines of this class appear under
  // "Care_View".
  const Activity_Info& info() const override { return Activity_Table(4); }
  std::span<const char* const> step_var_names() const override {
    static const char* const names[] = {"GenVar", "ChickooVar"};
    return names;
  }
};

TEST(Frame, MisuseSaysSoInOneLogLineAndDoesNothingElse) {
  struct Case {
    const char* what;
    int set_up;
    std::function<void(Misuse_Activity&, host::GameRunner&)> act;
    const char* said;
  } cases[] = {
      {"a row whose node was never made", 0,
       [](Misuse_Activity& a, host::GameRunner& g) {
         g.tap(platform::Vec2{300, 300});
         // The same misuse a second time, because the test allows one log line in all.
         g.tap(platform::Vec2{300, 300});
         EXPECT_EQ(a.GenVar, 0);
       },
       "row 0 (tap at 0): its target was never made"},
      {"a setter on a flag-keyed row", 1,
       [](Misuse_Activity& a, host::GameRunner& g) {
         g.tap(a.Tool);
         EXPECT_EQ(a.Flag, 1);
         // Longer than the setter's 0.1 seconds, so a setter that had been armed would have
         // changed GenVar by now.
         g.seconds(0.2);
         EXPECT_EQ(a.GenVar, 0);
       },
       "row 0 (tap at 0): a setter on a flag-keyed row is never armed"},
      {"a one-effect method with no file", 0,
       [](Misuse_Activity& a, host::GameRunner& g) {
         const auto from = mark();
         // 999 stands for no method in the table of files. The cast itself is valid, since a
         // scoped enum can hold any value of its underlying type.
         a.Schedule(static_cast<Effect_Method>(999), 0.1f);
         g.seconds(0.2);
         EXPECT_TRUE(effects_played(from).empty());
       },
       "one-effect method 999 has no file"},
      {"a step value that nothing names", 0,
       [](Misuse_Activity& a, host::GameRunner&) {
         a.Step_To(77);
         a.Step_To(77);
         EXPECT_EQ(a.GenVar, 77);
       },
       "GenVar 77 is named by no row, setter, hint or burst case"},
      {"a variable's stray value, and its way back to 0, where every variable rests", 0,
       [](Misuse_Activity& a, host::GameRunner&) {
         a.Step_To(Misuse_Activity::ChickooVar, 77);
         a.Step_To(Misuse_Activity::ChickooVar, 0);  // no row names 0 either: it says nothing
         EXPECT_EQ(a.Var(Misuse_Activity::ChickooVar), 0);
       },
       "ChickooVar 77 is named by no row, setter, hint or burst case"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::GameRunner game({.java = false});
    // The size must be known before the scene opens, because init makes its sprite from this
    // picture.
    Engine::get().catalogue().add_picture("test_tool.png", {60, 60});
    Misuse_Activity::Set_Up = c.set_up;
    // Marked before the opening, so that a complaint made during set-up is counted as well as one
    // made by the act.
    const auto from = mark();
    open(game, Misuse_Activity::make_scene());
    c.act(*running_layer<Misuse_Activity>(), game);
    std::vector<std::string> said;
    for (const Event& e : events({"log"}, from))
      if (e.name == "Care_View") said.push_back(e.args.at(1));
    // Exactly one line per case, even where the act repeats the misuse or returns a variable to 0.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
  }
}

}  // namespace

namespace {

// A tool dragged with a hidden probe that goes with it 60 above the finger and home eased: the
// probe stays hidden at the pick, on the moves and on its way home, and taken again on its way it
// stops where it is.
class Probe_Activity : public Activity_Frame {
 public:
  static platform::Scene* make_scene() { return Make_Scene<Probe_Activity>("Probe_Activity"); }
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Tool = platform::Sprite::make("test_tool.png");
    Tool->set_position(200, 200);
    add_child(Tool, 1);
    // The probe starts 60 above the tool's place, at 200 + 60 = 260, which matches both the
    // follower's offset and its home in the row below.
    Probe = Make_Hit_Zone(this, {200, 260}, 1, 1);
    // A pick is possible while GenVar is 0 and sets it to 1. Both hides and shown are off for the
    // follower, so the drag never changes the probe's visibility.
    Add_Steps({Drag_Step{.ready = 0, .grip = &Tool, .holding = 1, .home = {.to = {200, 200}},
                         .followers = {{.node = &Probe, .offset = {0, 60}, .home = {200, 260}, .eased = true,
                                        .hides = false, .shown = false}}}});
    Listen_Frame();
    return true;
  }
  platform::Sprite* Tool = nullptr;
  platform::Sprite* Probe = nullptr;

 protected:
  const Activity_Info& info() const override { return Activity_Table(4); }
};

TEST(Frame, AHiddenProbeFollowerGoesWithTheToolAndHomeUnseen) {
  host::GameRunner game({.java = false});
  Engine::get().catalogue().add_picture("test_tool.png", {60, 60});
  open(game, Probe_Activity::make_scene());
  Probe_Activity& a = *running_layer<Probe_Activity>();
  platform::Harness& h = game.harness();
  h.down(centre(a.Tool));
  EXPECT_EQ(a.GenVar, 1);
  EXPECT_FALSE(a.Probe->visible());
  game.frames(1);
  h.move({400, 500});
  // The finger is at {400, 500}, and the offset {0, 60} puts the probe at {400, 560}.
  EXPECT_EQ(a.Probe->position(), (platform::Vec2{400, 560}));
  h.up({400, 500});
  game.seconds(0.25);
  EXPECT_LT(a.Probe->position().x, 200);  // eased: beyond its home half way, the overshoot
  EXPECT_FALSE(a.Probe->visible());
  // 0.6 seconds after the release the easing is over and the probe rests exactly on its home.
  game.seconds(0.35);
  EXPECT_EQ(a.Probe->position(), (platform::Vec2{200, 260}));
  EXPECT_FALSE(a.Probe->visible());

  // Taken again on its way home, it stops where it is, still hidden.
  h.down(centre(a.Tool));
  game.frames(1);
  h.move({400, 500});
  h.up({400, 500});
  // Short enough to catch the tool and the probe before they reach home.
  game.seconds(0.2);
  const platform::Vec2 there = a.Probe->position();
  h.down(centre(a.Tool));
  // The tool can be taken in mid-flight, so GenVar must have gone back to 0 at the release and not
  // at the arrival.
  EXPECT_EQ(a.GenVar, 1);
  // The pick has to cancel the probe's way home. An action left running would carry it on during
  // the next half second and away from the place noted above.
  EXPECT_EQ(a.Probe->running_actions(), 0);
  game.seconds(0.5);
  EXPECT_EQ(a.Probe->position(), there);
  EXPECT_FALSE(a.Probe->visible());
  // Ends the second drag, so the test does not finish with the touch still held.
  h.up(centre(a.Tool));
}

}  // namespace
