// The step variable, hint hand, bursts and setters, and the toolkit for held tools and items, on
// a small activity built on the frame.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game_support.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"
#include "platform/skeleton.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;
using platform::Harness;

namespace {

// Steps: 0 tap the tool -> busy 1 -> 2; at 2 a tap on A sets 3 at once and a tap on B at 3 sets
// 4; at 4 the tool is picked (held 5) and dropped on the zone (6) or taken home (back to 4).
// At 10 the panel is gripped and the piece it stands for is held (11) onto the zone (12), or goes
// home hidden with the panel shown again. At 20 two overlapping items, keyed on their own flags,
// are dragged onto the zone in any order. At 30 a tap on the tool ends the touch at 31, though the
// tool at 31 would take a tap to 32. At 40 a tap on A or on B leads to 41 and on with a setter of
// its own row. At 50 the tool is dragged with a probe 200 below the finger, which is what must meet
// the zone; its landing ends the move.. An own row records the step value each touch finds there.
class Toolkit_Activity : public Activity_Frame {
 public:
  static platform::Scene* make_scene() { return Make_Scene<Toolkit_Activity>("Toolkit_Activity"); }
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Make_Hint_Hand();
    Tool = add("test_tool.png", {200, 500});
    A = add("test_tool.png", {400, 300});
    B = add("test_tool.png", {430, 300});
    Zone = Make_Hit_Zone(this, {600, 200}, 2, 2);
    Panel = add("test_tool.png", {100, 800});
    Piece = add("test_tool.png", {100, 800});
    Piece->set_visible(false);
    Items[0] = add("test_tool.png", {500, 700});
    Items[1] = add("test_tool.png", {520, 700});
    Probe = Make_Hit_Zone(this, {0, 0}, 0.2f, 0.2f);
    Add_Steps({
        Tap_Step{.ready = 0, .target = &Tool, .busy = 1, .sound = nullptr, .success = {.hint = 1},
                 .then = [this] {
                   accepted.push_back(0);
                   Schedule(&Activity_Frame::Etc_Method, 1);
                 }},
        Tap_Step{.ready = 2, .target = &A, .busy = 3, .sound = nullptr, .then = [this] { accepted.push_back(2); }},
        Tap_Step{.ready = 3, .target = &B, .busy = 4, .sound = nullptr, .success = {.hint = 0.1f},
                 .then = [this] { accepted.push_back(3); }},
        Drag_Step{.ready = 4, .grip = &Tool, .holding = 5, .target = &Zone, .landed = 6, .home = {{200, 500}},
                  .pick_sound = nullptr, .land_sound = nullptr,
                  .landed_then = [this] { Schedule(&Activity_Frame::Etc_Method, 0.5f); }},
        Drag_Step{.ready = 10, .grip = &Panel, .holding = 11, .target = &Zone, .landed = 12,
                  .home = {{100, 800}, false, true, &Panel}, .held = &Piece},
        Drag_Step{.ready = 0, .grip = &Items[0], .holding = 1, .target = &Zone, .landed = 2, .home = {{500, 700}},
                  .key = {&Item_Flags[0], 20}, .ends_touch = true},
        Drag_Step{.ready = 0, .grip = &Items[1], .holding = 1, .target = &Zone, .landed = 2, .home = {{520, 700}},
                  .key = {&Item_Flags[1], 20}, .ends_touch = true},
        Tap_Step{.ready = 30, .target = &Tool, .busy = 31, .ends_touch = true},
        Tap_Step{.ready = 31, .target = &Tool, .busy = 32},
        Tap_Step{.ready = 40, .target = &A, .busy = 41, .setter = {42, 0.5f}},
        Tap_Step{.ready = 40, .target = &B, .busy = 41, .setter = {43, 1}},
        Drag_Step{.ready = 50, .grip = &Tool, .holding = 51, .target = &Zone, .landed = 52, .home = {{200, 500}},
                  .ends_move = true, .probe = &Probe, .probe_offset = {0, -200}},
        Own_Step{.began = [this](Vec2) { walked.push_back(GenVar); },
                 .moved = [this](Vec2) { moves_walked.push_back(GenVar); }},
    });
    Hint_After(1);
    Listen_Frame();
    return true;
  }

  platform::Sprite* Tool = nullptr;
  platform::Sprite* A = nullptr;
  platform::Sprite* B = nullptr;
  platform::Sprite* Zone = nullptr;
  platform::Sprite* Panel = nullptr;
  platform::Sprite* Piece = nullptr;
  platform::Sprite* Items[2] = {};
  platform::Sprite* Probe = nullptr;
  int Flags[4] = {};
  int Item_Flags[2] = {};
  int Mode = 0;
  std::vector<int> accepted;
  std::vector<int> walked;
  std::vector<int> moves_walked;

 protected:
  const Activity_Info& info() const override { return Activity_Table(4); }
  std::span<const HintCase> hint_cases() const override {
    static const HintCase cases[] = {
        {0, HintCase::blink, {200, 560}},
        {1, HintCase::blink, {300, 300}},
        {4, HintCase::drag, {200, 500}, {600, 200}},
        {2, HintCase::blink, {700, 700}, {}, [](const Activity_Frame& a) { return As(a).Mode; }},
        {1, HintCase::blink, {710, 710}, {}, [](const Activity_Frame& a) { return As(a).Item_Flags[0] == 2 ? 1 : 0; }},
    };
    return cases;
  }
  std::span<const BurstCase> burst_cases() const override {
    static const BurstCase cases[] = {{1, {300, 400}, 0.5f, 1, 2},
                                      {6, {600, 200}, 1.0f},
                                      {7, {100, 100}, 0.25f, -1, -1, BurstCase::sounds_only},
                                      {8, {100, 100}, 0.5f, -1, -1, BurstCase::praise_only},
                                      {9, {150, 150}, 0.9f, -1, -1, BurstCase::burst, "View_End.plist"}};
    return cases;
  }
  std::span<const SetterCase> setter_cases() const override {
    static const SetterCase cases[] = {{2, 1, 1.1f}};
    return cases;
  }
  std::span<int> locked_by(int n) override { return n == 2 ? std::span<int>(Flags) : std::span<int>(); }

 private:
  static const Toolkit_Activity& As(const Activity_Frame& a) { return static_cast<const Toolkit_Activity&>(a); }
  platform::Sprite* add(const char* picture, Vec2 at) {
    platform::Sprite* s = platform::Sprite::make(picture);
    s->set_position(at);
    add_child(s, 10);
    return s;
  }
};

struct Play {
  host::GameRunner game{host::RunOptions{.java = false}};
  double start = 0;
  Toolkit_Activity* a = nullptr;
  Play() {
    Engine::get().catalogue().add_picture("test_tool.png", {60, 60});
    start = open(game, Toolkit_Activity::make_scene());
    a = running_layer<Toolkit_Activity>();
  }
  platform::Sprite* hand() { return a->Hint_Hand; }
};

TEST(Hint, BlinksAtItsPointAndDragsFromAToB) {
  Play p;
  run_until(p.game, p.start, 1.25);  // the first hint: a blink over the tool
  EXPECT_TRUE(p.hand()->visible());
  EXPECT_EQ(p.hand()->position(), (Vec2{200, 560}));
  run_until(p.game, p.start, 1.75);
  EXPECT_FALSE(p.hand()->visible());
  EXPECT_EQ(p.hand()->rotation(), -45);

  p.a->Step_To(4);
  p.a->GenRightPointer_Method(0);
  p.game.seconds(0.5);
  EXPECT_TRUE(p.hand()->visible());
  EXPECT_NEAR(p.hand()->position().x, 400, 1);
  EXPECT_NEAR(p.hand()->position().y, 350, 1);
  p.game.seconds(0.75);  // 1.25 s: on the way back, hidden
  EXPECT_FALSE(p.hand()->visible());
  EXPECT_LT(p.hand()->position().x, 600);
  p.game.seconds(0.26);  // 1.51 s: shown again at A
  EXPECT_TRUE(p.hand()->visible());
  EXPECT_NEAR(p.hand()->position().x, 200, 10);
}

TEST(Hint, AValueWithoutACaseLeavesTheHandAsItWas) {
  Play p;
  run_until(p.game, p.start, 1.25);
  p.a->Step_To(99);
  p.a->GenRightPointer_Method(0);
  p.game.seconds(0.5);
  EXPECT_FALSE(p.hand()->visible());  // still blinking where it was
  p.game.seconds(0.5);
  EXPECT_TRUE(p.hand()->visible());
  EXPECT_EQ(p.hand()->position(), (Vec2{200, 560}));
}

TEST(Steps, TablesAreKeyedOnTheBusyValueAndTheSetterComesLast) {
  Play p;
  run_until(p.game, p.start, 1.25);
  const auto from = mark();
  p.game.tap(p.a->Tool);
  EXPECT_EQ(p.a->GenVar, 1);
  EXPECT_FALSE(p.hand()->visible());
  EXPECT_EQ(p.hand()->running_actions(), 0);
  p.game.tap(p.a->Tool);  // busy: ignored
  EXPECT_EQ(p.a->accepted, std::vector<int>{0});
  p.game.seconds(1.02);
  // The burst and the hint of the busy value 1; the setter follows 0.1 s later.
  const auto bursts = p.game.harness().find("Gen_Par.plist");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->position(), (Vec2{300, 400}));
  EXPECT_EQ(bursts[0]->scale(), 0.5f);
  EXPECT_EQ(p.a->Last_Burst, bursts[0]);
  EXPECT_EQ(p.hand()->position(), (Vec2{300, 300}));
  EXPECT_EQ(p.a->GenVar, 1);
  for (int f : p.a->Flags) EXPECT_EQ(f, 0);
  p.game.seconds(0.1);
  EXPECT_EQ(p.a->GenVar, 2);
  for (int f : p.a->Flags) EXPECT_EQ(f, 5);  // the setter locks its flags
  p.game.seconds(2);
  // The praise 0.25 s after the burst, the tool's sounds after 1 s and 2 s.
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"particles_sound.mp3", effects_played(from)[1],
                                                             "Pachhu_gayu.mp3", "tool_aayu.mp3"}));
}

TEST(Steps, ABranchThatSetsTheNextValueAtOnceLetsALaterBranchActOnTheSameTouch) {
  Play p;
  p.a->Step_To(2);
  // A point inside both A and B: A's branch sets 3, B's then sees 3 and sets 4.
  p.game.tap(Vec2{415, 300});
  EXPECT_EQ(p.a->accepted, (std::vector<int>{2, 3}));
  EXPECT_EQ(p.a->GenVar, 4);
  // A point inside A only stops at 3.
  Play q;
  q.a->Step_To(2);
  q.game.tap(Vec2{375, 300});
  EXPECT_EQ(q.a->GenVar, 3);
}

TEST(Steps, AFailedDragGoesHomeAndShowsNoHint) {
  Play p;
  run_until(p.game, p.start, 1.25);  // the first hint shows
  p.a->Step_To(4);
  const auto from = mark();
  p.game.harness().drag(p.a->Tool, {300, 700}, 5);  // the pick stops and hides the hint
  EXPECT_EQ(p.a->GenVar, 4);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"general_tools_back_to_place.mp3"});
  p.game.seconds(0.1);
  EXPECT_GT(p.a->Tool->position().y, 500);  // on its way home
  p.game.seconds(0.45);
  EXPECT_EQ(p.a->Tool->position(), (Vec2{200, 500}));
  EXPECT_FALSE(p.hand()->visible());
  p.game.seconds(2);
  EXPECT_FALSE(p.hand()->visible());

  // Dropped on the zone, the step goes on and its burst comes at scale 1.
  p.game.harness().drag(p.a->Tool, {600, 200}, 5);
  EXPECT_EQ(p.a->GenVar, 6);
  p.game.seconds(0.6);
  EXPECT_EQ(p.a->Last_Burst->scale(), 1.0f);
}

TEST(Steps, BurstsAndTheirPraise) {
  struct Case {
    const char* what;
    float factor, praise;
    bool praised;
  } cases[] = {{"a step's burst", 0.5f, 0.25f, true},
               {"a finished rub target", 0.5f, 0.01f, true},
               {"a container burst", 0.5f, -1, false},
               {"a large burst", 1.0f, 0.25f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play p;
    const auto from = mark();
    platform::Particles* burst = p.a->Sparkle_Burst({123, 456}, c.factor, c.praise);
    EXPECT_EQ(burst->scale(), c.factor);
    EXPECT_EQ(burst->z(), 5000);
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"particles_sound.mp3"});
    p.game.seconds(0.3);
    EXPECT_EQ(effects_played(from).size(), c.praised ? 2u : 1u);
  }
  // A case that plays sounds only makes no burst.
  Play p;
  p.a->Step_To(7);
  p.a->Etc_Method(0);
  EXPECT_TRUE(p.game.harness().find("Gen_Par.plist").empty());
}

TEST(Steps, ATapThatEndsTheTouchKeepsLaterRowsFromIt) {
  Play p;
  p.a->Step_To(30);
  const auto from = mark();
  p.game.tap(p.a->Tool);
  EXPECT_EQ(p.a->GenVar, 31);  // the tap row at 31 would have taken the same touch
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  EXPECT_TRUE(p.a->walked.empty());  // the own row after it did not run either
  p.game.tap(p.a->Tool);
  EXPECT_EQ(p.a->GenVar, 32);
  EXPECT_EQ(p.a->walked, std::vector<int>{32});  // an own row sees the value the rows before it left
}

TEST(Steps, RowsThatShareABusyValueLeadOnByTheirOwnSetters) {
  struct Case {
    const char* what;
    platform::Sprite* Toolkit_Activity::*target;
    double after;
    int next;
  } cases[] = {{"A", &Toolkit_Activity::A, 0.5, 42}, {"B", &Toolkit_Activity::B, 1, 43}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play p;
    p.a->Step_To(40);
    p.game.tap(Vec2{(p.a->*c.target)->position().x + (c.next == 42 ? -20.0f : 20.0f), 300});
    EXPECT_EQ(p.a->GenVar, 41);
    p.game.seconds(c.after - 0.05);
    EXPECT_EQ(p.a->GenVar, 41);
    p.game.seconds(0.1);
    EXPECT_EQ(p.a->GenVar, c.next);
  }
}

TEST(Steps, AProbeMeetsTheTargetForTheHeldToolAndALandingEndsTheMove) {
  Play p;
  p.a->Step_To(50);
  platform::Harness& h = p.game.harness();
  const Vec2 zone = Harness::centre_of(p.a->Zone);
  h.down(Harness::centre_of(p.a->Tool));
  p.game.frames(1);
  h.move(zone);  // the tool is over the zone, its probe 200 below it is not
  EXPECT_EQ(p.a->GenVar, 51);
  EXPECT_EQ(p.a->Probe->position(), (zone + Design_Point(0, -200)));
  p.a->moves_walked.clear();
  h.move({zone.x, zone.y + 200});
  EXPECT_EQ(p.a->GenVar, 52);
  EXPECT_TRUE(p.a->moves_walked.empty());  // the own row after the landing did not see that move
  h.move({zone.x, zone.y + 210});
  EXPECT_EQ(p.a->moves_walked, std::vector<int>{52});
  h.up({zone.x, zone.y + 210});
}

TEST(Steps, AHeldPieceGoesHomeHiddenAndItsPanelShowsAgain) {
  Play p;
  p.a->Step_To(10);
  platform::Harness& h = p.game.harness();
  h.down(Harness::centre_of(p.a->Panel));
  EXPECT_EQ(p.a->GenVar, 11);
  EXPECT_TRUE(p.a->Piece->visible());
  EXPECT_FALSE(p.a->Panel->visible());
  p.game.frames(1);
  h.move({300, 700});
  EXPECT_EQ(p.a->Piece->position(), (Vec2{300, 700}));
  const auto from = mark();
  h.up({300, 700});
  EXPECT_EQ(p.a->GenVar, 10);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"general_tools_back_to_place.mp3"});
  p.game.seconds(0.55);
  EXPECT_EQ(p.a->Piece->position(), (Vec2{100, 800}));  // not eased: no overshoot on the way
  EXPECT_FALSE(p.a->Piece->visible());
  EXPECT_TRUE(p.a->Panel->visible());
  // Dropped on the zone it lands, and the panel stays hidden.
  h.drag(p.a->Panel, Harness::centre_of(p.a->Zone), 5);
  EXPECT_EQ(p.a->GenVar, 12);
  p.game.seconds(1);
  EXPECT_FALSE(p.a->Panel->visible());
}

// The re-pick rule: taken again on its way home, the piece stays in the hand, visible, and the
// panel's pending re-show is cancelled.
TEST(Steps, APieceTakenAgainOnItsWayHomeStaysInTheHandAndItsPanelStaysHidden) {
  for (double again : {0.1, 0.45}) {
    SCOPED_TRACE(again);
    Play p;
    p.a->Step_To(10);
    platform::Harness& h = p.game.harness();
    h.down(Harness::centre_of(p.a->Panel));
    p.game.frames(1);
    h.move({300, 700});
    h.up({300, 700});
    p.game.seconds(again);
    // The panel is hidden while the piece is on its way: the finger takes the panel's place.
    h.down({100, 800});
    EXPECT_EQ(p.a->GenVar, 11);
    const Vec2 taken_at = p.a->Piece->position();
    p.game.seconds(1);
    EXPECT_TRUE(p.a->Piece->visible());
    EXPECT_EQ(p.a->Piece->position(), taken_at);
    EXPECT_FALSE(p.a->Panel->visible());
    h.move({320, 650});
    EXPECT_EQ(p.a->Piece->position(), (Vec2{320, 650}));
    h.up({320, 650});
  }
}

// A tool still on its way into its place takes no pick; once there it does.
TEST(Steps, AToolOnItsWayInIsTakenOnlyOnceItIsThere) {
  Play p;
  p.a->Step_To(4);
  Coming_In(p.a->Tool, 1);
  platform::Harness& h = p.game.harness();
  const Vec2 at = Harness::centre_of(p.a->Tool);
  h.down(at);
  EXPECT_EQ(p.a->GenVar, 4);
  h.up(at);
  p.game.seconds(0.9);
  h.down(at);
  EXPECT_EQ(p.a->GenVar, 4);
  h.up(at);
  p.game.seconds(0.15);
  h.down(at);
  EXPECT_EQ(p.a->GenVar, 5);
  h.up(at);
}

TEST(Steps, FlaggedItemsAreTakenByTheirFlagsOnlyWhileTheStepIsTheirs) {
  Play p;
  platform::Harness& h = p.game.harness();
  const Vec2 both{510, 700};  // inside both items
  h.tap(both);
  EXPECT_EQ(p.a->Item_Flags[0], 0);  // not at step 20 yet
  p.a->Step_To(20);
  h.down(both);
  EXPECT_EQ(p.a->Item_Flags[0], 1);  // the first takes the touch alone
  EXPECT_EQ(p.a->Item_Flags[1], 0);
  EXPECT_EQ(p.a->GenVar, 20);
  p.game.frames(1);
  h.move(Harness::centre_of(p.a->Zone));
  EXPECT_EQ(p.a->Item_Flags[0], 2);
  h.up(Harness::centre_of(p.a->Zone));
  EXPECT_EQ(p.a->Item_Flags[0], 2);  // landed: the release leaves it
  // The other one let go short goes home with its flag back at 0.
  h.drag(p.a->Items[1], {300, 900}, 4);
  EXPECT_EQ(p.a->Item_Flags[1], 0);
  p.game.seconds(0.6);
  EXPECT_EQ(p.a->Items[1]->position(), (Vec2{520, 700}));
  EXPECT_EQ(p.a->GenVar, 20);
}

TEST(Hint, ACaseKeyedOnAnotherVariableOrAPredicateRunsWhenItMatchesAndTheLastMatchWins) {
  Play p;
  run_until(p.game, p.start, 1.25);
  EXPECT_EQ(p.hand()->position(), (Vec2{200, 560}));  // the step's own case at 0
  p.a->Mode = 2;
  p.a->GenRightPointer_Method(0);
  EXPECT_EQ(p.hand()->position(), (Vec2{700, 700}));  // a later match wins
  p.a->Mode = 0;
  p.a->Item_Flags[0] = 2;
  p.a->GenRightPointer_Method(0);
  EXPECT_EQ(p.hand()->position(), (Vec2{710, 710}));
  p.a->Item_Flags[0] = 0;
  p.a->GenRightPointer_Method(0);
  EXPECT_EQ(p.hand()->position(), (Vec2{200, 560}));
}

TEST(Steps, APraiseWithoutABurstAndABurstOfAnotherFile) {
  Play p;
  p.a->Step_To(8);
  auto from = mark();
  p.a->Etc_Method(0);
  EXPECT_TRUE(p.game.harness().find("Gen_Par.plist").empty());
  EXPECT_TRUE(effects_played(from).empty());
  p.game.seconds(0.3);
  ASSERT_EQ(effects_played(from).size(), 1u);  // the praise alone, 0.25 s on
  EXPECT_NE(effects_played(from)[0], "particles_sound.mp3");

  p.a->Step_To(9);
  from = mark();
  p.a->Etc_Method(0);
  ASSERT_EQ(p.game.harness().find("View_End.plist").size(), 1u);
  EXPECT_EQ(p.a->Last_Burst->position(), (Vec2{150, 150}));
  EXPECT_FLOAT_EQ(p.a->Last_Burst->scale(), 0.9f);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"particles_sound.mp3"});
}

// Rubbing on the test activity's layer.
struct Rub {
  Play p;
  platform::ProgressBar* bar = Make_Rub_Bar(p.a);
  platform::Sprite* back = Make_Progress_Back(p.a);
  platform::Sprite* dirt(Vec2 at, std::uint8_t opacity = 255) {
    platform::Sprite* s = Make_Hit_Zone(p.a, at, 1, 1);
    s->set_opacity(opacity);
    return s;
  }
  platform::Box tool_at(Vec2 at) { return platform::Box{{at.x - 10, at.y - 10}, {20, 20}}; }
  static Rub_Target target(platform::Sprite* counter, bool rising = false) { return {counter, {}, rising}; }
  Rub_Task task(double k, std::vector<Rub_Target> targets) { return {bar, k, std::move(targets), nullptr}; }
};

TEST(Rubbing, The245thQualifyingHitFillsTheBar) {
  Rub r;
  Rub_Task task = r.task(-0.98, {Rub::target(r.dirt({300, 300}, 255))});
  for (int i = 0; i < 244; ++i) {
    task.targets[0].counter->set_opacity(255);  // keep it in range
    ASSERT_EQ(Rub_Progress(task, r.tool_at({300, 300})), 1);
  }
  EXPECT_LT(r.bar->percentage(), 100);
  EXPECT_FALSE(Rub_Complete(r.bar));
  Rub_Progress(task, r.tool_at({300, 300}));
  EXPECT_EQ(r.bar->percentage(), 100);
  EXPECT_TRUE(Rub_Complete(r.bar));
  EXPECT_EQ(r.bar->percentage(), 99);
  EXPECT_FALSE(Rub_Complete(r.bar));  // latched
}

TEST(Rubbing, FallingCountersDropByTheirStep) {
  struct Case {
    double k;
    std::uint8_t after_one, after_ten;
  } cases[] = {{-0.98, 254, 245}, {-1.96, 253, 235}, {-2.94, 252, 225}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    Rub r;
    platform::Sprite* twin = r.dirt({900, 900});
    Rub_Task task = r.task(c.k, {Rub_Target{r.dirt({300, 300}), {twin}, false}});
    Rub_Progress(task, r.tool_at({300, 300}));
    EXPECT_EQ(task.targets[0].counter->opacity(), c.after_one);
    EXPECT_EQ(twin->opacity(), c.after_one);
    for (int i = 1; i < 10; ++i) Rub_Progress(task, r.tool_at({300, 300}));
    EXPECT_EQ(task.targets[0].counter->opacity(), c.after_ten);
  }
}

TEST(Rubbing, AMoveOverTwoTargetsCountsTwiceAndMissesCountNothing) {
  Rub r;
  Rub_Task task = r.task(-0.98, {Rub::target(r.dirt({300, 300})), Rub::target(r.dirt({320, 300})),
                                 Rub::target(r.dirt({700, 700}))});
  EXPECT_EQ(Rub_Progress(task, r.tool_at({310, 300})), 2);
  EXPECT_EQ(r.bar->percentage(), static_cast<float>(static_cast<float>(kRubStep) + kRubStep));
  EXPECT_EQ(task.targets[2].counter->opacity(), 255);
  EXPECT_EQ(Rub_Progress(task, r.tool_at({100, 900})), 0);
}

TEST(Rubbing, ACounterAt11QualifiesAndIsFinishedInTheSameMove) {
  Rub r;
  platform::Sprite* counter = r.dirt({300, 300}, 11);
  Rub_Task task = r.task(-1.96, {Rub::target(counter)});
  const Rub_Finish finishes[] = {{counter, {300, 300}, {}}};
  const auto from = mark();
  EXPECT_EQ(Rub_Progress(task, r.tool_at({300, 300})), 1);
  EXPECT_EQ(counter->opacity(), 9);
  Rub_Finish_Tests(r.p.a, finishes);
  EXPECT_EQ(counter->opacity(), 11);
  EXPECT_EQ(counter->position(), (Vec2{2000, 2000}));
  ASSERT_EQ(r.p.game.harness().find("Gen_Par.plist").size(), 1u);
  EXPECT_EQ(r.p.a->Last_Burst->position(), (Vec2{300, 300}));
  r.p.game.seconds(0.02);
  EXPECT_EQ(effects_played(from).size(), 2u);  // the burst sound and the praise 0.01 s later
  // Parked away from the tool at 11, its finish test stays quiet.
  EXPECT_EQ(Rub_Progress(task, r.tool_at({300, 300})), 0);
  Rub_Finish_Tests(r.p.a, finishes);
  EXPECT_EQ(r.p.game.harness().find("Gen_Par.plist").size(), 1u);
}

TEST(Rubbing, ACompletionThatZeroesFinishedCountersBurstsThemAgainOnTheNextMove) {
  Rub r;
  std::vector<platform::Sprite*> counters{r.dirt({100, 100}, 11), r.dirt({200, 100}, 11), r.dirt({300, 100}, 11)};
  std::vector<Rub_Finish> finishes;
  for (auto* c : counters) {
    c->set_position(2000, 2000);
    finishes.push_back({c, c->position(), {}});
  }
  for (auto* c : counters) c->set_opacity(0);  // what such a completion does
  const auto from = mark();
  Rub_Finish_Tests(r.p.a, finishes);
  EXPECT_EQ(r.p.game.harness().find("Gen_Par.plist").size(), 3u);
  for (auto* c : counters) EXPECT_EQ(c->opacity(), 11);
  r.p.game.seconds(0.02);
  EXPECT_EQ(effects_played(from).size(), 4u);  // three burst sounds; the re-armed praise once
  Rub_Finish_Tests(r.p.a, finishes);
  EXPECT_EQ(r.p.game.harness().find("Gen_Par.plist").size(), 3u);
}

TEST(Rubbing, ARisingCounterStopsAt245) {
  Rub r;
  platform::Sprite* foam = r.dirt({300, 300}, 240);
  Rub_Task task = r.task(-0.98, {Rub::target(foam, true)});
  for (int i = 0; i < 10; ++i) Rub_Progress(task, r.tool_at({300, 300}));
  EXPECT_EQ(foam->opacity(), 245);
  EXPECT_NEAR(r.bar->percentage(), 5 * kRubStep, 1e-4);
}

TEST(Rubbing, TwinsMoveByTheirOwnStepAndKind) {
  Rub r;
  platform::Sprite* picture = r.dirt({900, 900}, 0);      // rises by 1 while the counter falls
  platform::Sprite* liquid = r.dirt({900, 800}, 0);       // +2.94: by 2 a hit
  platform::Sprite* follower = r.dirt({900, 700}, 255);   // the counter's own change
  platform::ProgressBar* gauge = Make_Rub_Bar(r.p.a, {100, 100});
  gauge->set_percentage(100);                              // falls by 1 a hit
  Rub_Task task = r.task(-1.96, {Rub_Target{r.dirt({300, 300}),
                                            {{picture, 1}, {liquid, 2.94}, {follower}, {gauge, -1}}}});
  for (int i = 0; i < 3; ++i) Rub_Progress(task, r.tool_at({300, 300}));
  EXPECT_EQ(task.targets[0].counter->opacity(), 249);
  EXPECT_EQ(picture->opacity(), 3);
  EXPECT_EQ(liquid->opacity(), 6);
  EXPECT_EQ(follower->opacity(), 249);
  EXPECT_FLOAT_EQ(gauge->percentage(), 97);
  // A twin at its end stays there while the counter goes on.
  liquid->set_opacity(254);
  Rub_Progress(task, r.tool_at({300, 300}));
  EXPECT_EQ(liquid->opacity(), 255);
}

TEST(Rubbing, ATargetWithItsOwnZoneCountsOnlyWhereTheZoneIs) {
  Rub r;
  platform::Sprite* counter = r.dirt({300, 300});
  platform::Sprite* zone = Make_Hit_Zone(r.p.a, {600, 600}, 1, 1);
  Rub_Task task = r.task(-0.98, {Rub_Target{counter, {}, false, zone}});
  EXPECT_EQ(Rub_Progress(task, r.tool_at({300, 300})), 0);  // over the counter itself: nothing
  EXPECT_EQ(Rub_Progress(task, r.tool_at({600, 600})), 1);
  EXPECT_EQ(counter->opacity(), 254);
}

TEST(Rubbing, AFinishedTargetRunsItsOwnFinishOnce) {
  Rub r;
  platform::Sprite* counter = r.dirt({300, 300}, 10);
  platform::Sprite* pointer = Make_Hit_Zone(r.p.a, {300, 360}, 1, 1);
  pointer->set_visible(true);
  int finished = 0;
  const Rub_Finish finishes[] = {{counter, {300, 300}, {}, [&] {
                                    pointer->set_visible(false);
                                    ++finished;
                                  }}};
  Rub_Finish_Tests(r.p.a, finishes);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(pointer->visible());
  Rub_Finish_Tests(r.p.a, finishes);  // parked at 11: not again
  EXPECT_EQ(finished, 1);
}

TEST(Rubbing, TheBarFrameSlidesInAndBothSlideOut) {
  Rub r;
  Bar_Slide_In(r.back, 1);
  r.p.game.seconds(2.05);
  EXPECT_NEAR(r.back->position().x, 718.79895f, 1e-3);
  Bar_Slide_Out(r.back, r.bar, 1);
  r.p.game.seconds(2.05);
  EXPECT_NEAR(r.back->position().x, 1218.79895f, 1e-3);
  EXPECT_NEAR(r.bar->position().x, 1218.79895f, 1e-3);
  EXPECT_GT(r.bar->bounding_box().min_x(), 768);
}

TEST(Throwing, EachContainerTakesItsItemsItsOwnWay) {
  struct Case {
    const char* what;
    Container container;
    bool odd_one;
    Vec2 lands;
    float rotation, scale;
    std::vector<std::string> at_once;
  } cases[] = {
      {"into the bag", Container::bag, false, {484.799164f, 243.380463f}, 360, 0, {"open_the_popup.mp3"}},
      {"into the dustbin", Container::dustbin, false, {403.912323f, 50.052589f}, 360, 1, {}},
      {"the dustbin's fourth piece", Container::dustbin, true, {403.912323f, 50.052589f}, 360, 0.8f, {}},
      {"into the basket", Container::basket, false, {727.598938f, 91.943893f}, 0, 0.8f, {}},
      {"the basket's fourth toy", Container::basket, true, {697.598938f, 71.943893f}, 90, 0.8f, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play p;
    p.a->Tool->set_position(300, 600);
    const auto from = mark();
    Bin_Throw(p.a, p.a->Tool, c.container, c.odd_one);
    EXPECT_EQ(effects_played(from), c.at_once);
    p.game.seconds(0.55);
    EXPECT_EQ(effects_played(from).back(), "general_tools_back_to_place.mp3");
    const float straight = 600 + (c.lands.y - 600) * 0.55f;
    EXPECT_NEAR(p.a->Tool->position().y - straight, 250 * 4 * 0.55 * 0.45, 1);  // the jump's arc
    p.game.seconds(0.5);
    EXPECT_EQ(p.a->Tool->position(), c.lands);
    EXPECT_EQ(p.a->Tool->rotation(), c.rotation);
    EXPECT_EQ(p.a->Tool->scale(), c.scale);
  }
}

TEST(Throwing, ContainersWobbleAfterASecond) {
  Play p;
  Wobble(p.a->A);
  p.game.seconds(1.05);
  EXPECT_LT(p.a->A->rotation(), 0);
  p.game.seconds(0.3);
  EXPECT_EQ(p.a->A->rotation(), 0);
}

TEST(Toolkit, ZonesAreHiddenTargetsAndRingsTurn) {
  Play p;
  platform::Sprite* zone = Make_Hit_Zone(p.a, {100, 200}, 2, 0.5f);
  EXPECT_FALSE(zone->visible());
  EXPECT_EQ(zone->bounding_box().size, (platform::Size{100, 25}));
  platform::Sprite* ring = Make_Target_Ring(p.a, "Round.png", {384, 512}, 3);
  EXPECT_FALSE(ring->visible());
  p.game.seconds(2.5);
  EXPECT_NEAR(ring->rotation(), 180, 0.5);
}

}  // namespace

namespace {

// The frame's newer rows on a small activity with a second step variable, `ChickooVar`:
// - ChickooVar 5: the glass is dragged to the mouth (6 held, 7 drunk, `ChickooVar_9` 2.5 s later)
//   with the drink following 100 below the finger (eased home, left shown) and the lid shown but
//   left where it is; letting go at 6 goes back to 5, which arms `ChickooVar_8` after 1 s.
// - GenVar 0: the baby skeleton is dragged over two germs, each met once by its own flag; a germ
//   met sets GenVar 2 and ends the move; germ A's own setter gives GenVar 3 after 0.5 s.
// - GenVar 10: the sponge rubs the dirt (11 held, 12 done) with a paused loop and foam following.
// - GenVar 20: the towel rubs the dirt with a loop that plays from the pick, the first sound
//   before it; its release stops everything the towel runs.
class Rows_Activity : public Activity_Frame {
 public:
  static constexpr Step_Var ChickooVar{1};
  static platform::Scene* make_scene() { return Make_Scene<Rows_Activity>("Rows_Activity"); }
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Make_Hint_Hand();
    Glass = add("test_tool.png", {100, 100});
    Drink = add("test_tool.png", {100, 200});
    Lid = add("test_tool.png", {150, 150});
    Lid->set_visible(false);
    Mouth = Make_Hit_Zone(this, {600, 800}, 1, 1);
    Baby = platform::Skeleton::make("Mom.json", "Mom.atlas", 1);
    Baby->set_position(300, 100);
    add_child(Baby, 10);
    Germs[0] = Make_Hit_Zone(this, {500, 500}, 1, 1);
    Germs[1] = Make_Hit_Zone(this, {520, 500}, 1, 1);
    Sponge = add("test_tool.png", {700, 100});
    Foam = add("test_tool.png", {700, 100});
    Foam->set_visible(false);
    Dirt = Make_Hit_Zone(this, {400, 300}, 1, 1);
    Bar = Make_Rub_Bar(this);
    Task = {Bar, -0.98, {{Dirt, {}}}, nullptr};
    Towel = add("test_tool.png", {700, 300});
    Add_Steps({
        Drag_Step{.ready = 5, .grip = &Glass, .holding = 6, .target = &Mouth, .landed = 7,
                  .home = {.to = {100, 100}, .eased = false, .hides = false},
                  .success = {.etc = 1, .hint = 2}, .key = {.var = ChickooVar},
                  .followers = {{.node = &Drink, .offset = {0, -100}, .home = {100, 200}, .eased = true, .hides = false},
                                {.node = &Lid, .home = {150, 150}, .follows = false}}},
        Drag_Step{.ready = 0, .grip = &Baby, .holding = 1, .home = {.to = {300, 100}}, .ends_move = true,
                  .targets = {{.node = &Germs[0], .landed = 2, .flag = &Germ_Flags[0], .sound = "Germ_kill_4.mp3",
                               .then = [this] { met.push_back(0); }, .setter = {3, 0.5f}},
                              {.node = &Germs[1], .landed = 2, .flag = &Germ_Flags[1], .sound = "Germ_kill_4.mp3",
                               .then = [this] { met.push_back(1); }}}},
        Rub_Step{.ready = 10, .grip = &Sponge, .holding = 11, .task = &Task, .done = 12,
                 .home = {.to = {700, 100}, .eased = false}, .loop = "towel.mp3", .loop_id = &Sponge_Loop,
                 .picked = [this] { order.push_back("picked"); },
                 .finish_tests = [this] { ++finish_tests; },
                 .completed = [this] { order.push_back("completed"); },
                 .returned = [this] { order.push_back("returned"); },
                 .success = {.etc = 0.5f, .hint = 1, .tool_back = 0.5f, .tool_come = 1},
                 .followers = {{.node = &Foam, .offset = {10, 0}, .home = {700, 100}}}},
        Rub_Step{.ready = 20, .grip = &Towel, .holding = 21, .task = &Task, .done = 22,
                 .home = {.to = {700, 300}}, .loop = "towel.mp3", .loop_playing = true,
                 .first_sound = "crying1.mp3", .returned = [this] { Towel->stop_all_actions(); }},
        Own_Step{.moved = [this](Vec2) { moves_walked.push_back(GenVar); }},
    });
    Listen_Frame();
    return true;
  }

  platform::Sprite* Glass = nullptr;
  platform::Sprite* Drink = nullptr;
  platform::Sprite* Lid = nullptr;
  platform::Sprite* Mouth = nullptr;
  platform::Skeleton* Baby = nullptr;
  platform::Sprite* Germs[2] = {};
  platform::Sprite* Sponge = nullptr;
  platform::Sprite* Foam = nullptr;
  platform::Sprite* Dirt = nullptr;
  platform::Sprite* Towel = nullptr;
  platform::ProgressBar* Bar = nullptr;
  Rub_Task Task;
  platform::EffectId Sponge_Loop = 0;
  int Germ_Flags[2] = {};
  std::vector<int> met;
  std::vector<int> moves_walked;
  std::vector<std::string> order;
  int finish_tests = 0;
  std::vector<int> splashed;
  void Splash(int k) { splashed.push_back(k); }

 protected:
  const Activity_Info& info() const override { return Activity_Table(4); }
  std::span<const char* const> step_var_names() const override {
    static const char* const names[] = {"GenVar", "ChickooVar"};
    return names;
  }
  std::span<const HintCase> hint_cases() const override {
    static const HintCase cases[] = {{5, HintCase::blink, {100, 100}, {}, nullptr, ChickooVar},
                                     {7, HintCase::blink, {600, 800}, {}, nullptr, ChickooVar},
                                     {12, HintCase::blink, {400, 300}}};
    return cases;
  }
  std::span<const BurstCase> burst_cases() const override {
    static const BurstCase cases[] = {{7, {600, 800}, 0.5f, -1, -1, BurstCase::burst, "Gen_Par.plist", nullptr, ChickooVar},
                                      {12, {400, 300}, 1}};
    return cases;
  }
  std::span<const SetterCase> setter_cases() const override {
    static const SetterCase cases[] = {{8, 5, 1, ChickooVar}, {9, 7, 2.5f, ChickooVar}};
    return cases;
  }

 private:
  platform::Sprite* add(const char* picture, Vec2 at) {
    platform::Sprite* s = platform::Sprite::make(picture);
    s->set_position(at);
    add_child(s, 10);
    return s;
  }
};

struct Rows {
  host::GameRunner game{host::RunOptions{.java = false}};
  Rows_Activity* a = nullptr;
  Rows() {
    Engine::get().catalogue().add_picture("test_tool.png", {60, 60});
    open(game, Rows_Activity::make_scene());
    a = running_layer<Rows_Activity>();
  }
  platform::Harness& h() { return game.harness(); }
  int chickoo() const { return a->Var(Rows_Activity::ChickooVar); }
};

TEST(StepVariables, ARowKeyedOnAnotherVariableLeavesGenVarAloneAndItsTablesFollowIt) {
  Rows r;
  r.a->Setter(Rows_Activity::ChickooVar, 5);  // as its setter stores it: no table row armed
  r.a->GenRightPointer_Method(0);
  EXPECT_EQ(r.a->Hint_Hand->position(), (Vec2{100, 100}));  // the ChickooVar 5 hint, not GenVar 0's
  r.h().down(centre(r.a->Glass));
  EXPECT_EQ(r.chickoo(), 6);
  EXPECT_EQ(r.a->GenVar, 0);
  r.game.frames(1);
  r.h().move(centre(r.a->Mouth));
  EXPECT_EQ(r.chickoo(), 7);
  EXPECT_EQ(r.a->GenVar, 0);
  r.h().up(centre(r.a->Mouth));
  EXPECT_EQ(r.chickoo(), 7);
  // The success: the burst of ChickooVar 7 after 1 s, its hint after 2 s; its setter after 2.5 s.
  r.game.seconds(1.02);
  ASSERT_NE(r.a->Last_Burst, nullptr);
  EXPECT_EQ(r.a->Last_Burst->position(), (Vec2{600, 800}));
  EXPECT_TRUE(r.a->Setter_Pending(Rows_Activity::ChickooVar, 9));
  EXPECT_FALSE(r.a->Setter_Pending(9));  // GenVar_9 is another timer
  r.game.seconds(1.0);
  EXPECT_EQ(r.a->Hint_Hand->position(), (Vec2{600, 800}));
  r.game.seconds(0.5);
  EXPECT_EQ(r.chickoo(), 9);
  EXPECT_EQ(r.a->GenVar, 0);
}

TEST(StepVariables, ASetterOfAnotherVariableArmedByTheReleaseIsCancelledByTheRePick) {
  Rows r;
  r.a->Step_To(Rows_Activity::ChickooVar, 5);
  r.h().down(centre(r.a->Glass));
  r.game.frames(1);
  r.h().move({300, 500});
  r.h().up({300, 500});  // back to 5, which arms ChickooVar_8 after 1 s
  EXPECT_EQ(r.chickoo(), 5);
  EXPECT_TRUE(r.a->Setter_Pending(Rows_Activity::ChickooVar, 8));
  r.game.seconds(0.2);
  r.h().down(centre(r.a->Glass));  // taken again on its way home
  EXPECT_EQ(r.chickoo(), 6);
  EXPECT_FALSE(r.a->Setter_Pending(Rows_Activity::ChickooVar, 8));
  r.game.seconds(2);
  EXPECT_EQ(r.chickoo(), 6);  // still in the hand
  r.h().up(centre(r.a->Glass));
  EXPECT_EQ(r.chickoo(), 5);
  r.game.seconds(1.05);
  EXPECT_EQ(r.chickoo(), 8);  // not taken again: the setter runs
}

TEST(Followers, GoWithTheFingerAtTheirOffsetAndHomeEachTheirOwnWay) {
  Rows r;
  r.a->Step_To(Rows_Activity::ChickooVar, 5);
  r.h().down(centre(r.a->Glass));
  EXPECT_TRUE(r.a->Drink->visible());
  EXPECT_TRUE(r.a->Lid->visible());  // shown at the pick
  r.game.frames(1);
  r.h().move({300, 500});
  EXPECT_EQ(r.a->Glass->position(), (Vec2{300, 500}));
  EXPECT_EQ(r.a->Drink->position(), (Vec2{300, 400}));
  EXPECT_EQ(r.a->Lid->position(), (Vec2{150, 150}));  // shown, not moved
  const auto from = mark();
  r.h().up({300, 500});
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"general_tools_back_to_place.mp3"});  // one sound
  r.game.seconds(0.25);
  EXPECT_LT(r.a->Drink->position().y, 200);  // eased: beyond its home half way, the overshoot
  r.game.seconds(0.35);
  EXPECT_EQ(r.a->Glass->position(), (Vec2{100, 100}));
  EXPECT_EQ(r.a->Drink->position(), (Vec2{100, 200}));
  EXPECT_TRUE(r.a->Drink->visible());  // left shown
  EXPECT_FALSE(r.a->Lid->visible());   // hidden at the end
}

TEST(Followers, TakenAgainOnTheirWayHomeTheyStayWithTheHand) {
  Rows r;
  r.a->Step_To(Rows_Activity::ChickooVar, 5);
  r.h().down(centre(r.a->Glass));
  r.game.frames(1);
  r.h().move({300, 500});
  r.h().up({300, 500});
  r.game.seconds(0.3);
  const Vec2 drink_at = r.a->Drink->position();
  r.h().down(centre(r.a->Glass));  // taken again before they arrive
  r.game.seconds(1);
  EXPECT_EQ(r.a->Drink->position(), drink_at);  // stopped where it was
  EXPECT_TRUE(r.a->Drink->visible());
  EXPECT_TRUE(r.a->Lid->visible());  // its hide at the end of the way was dropped
  r.h().move({320, 520});
  EXPECT_EQ(r.a->Drink->position(), (Vec2{320, 420}));
  r.h().up({320, 520});
}

TEST(DragTargets, AnyNodeIsHeldAndTheFirstTargetMetEndsTheMove) {
  Rows r;
  r.h().down(centre(r.a->Baby));  // a skeleton is gripped and held
  EXPECT_EQ(r.a->GenVar, 1);
  r.game.frames(1);
  r.a->moves_walked.clear();
  const auto from = mark();
  // Both germs lie under the skeleton at once: only the first is met, and the move ends there.
  r.h().move({510, 500});
  EXPECT_EQ(r.a->met, std::vector<int>{0});
  EXPECT_EQ(r.a->Germ_Flags[0], 1);
  EXPECT_EQ(r.a->Germ_Flags[1], 0);
  EXPECT_EQ(r.a->GenVar, 2);
  EXPECT_EQ(effects_played(from), std::vector<std::string>{"Germ_kill_4.mp3"});
  EXPECT_TRUE(r.a->moves_walked.empty());
  r.h().up({510, 500});
  // Germ A's own setter gives 3; at 0 again the flag keeps germ A from being met twice.
  r.game.seconds(0.55);
  EXPECT_EQ(r.a->GenVar, 3);
  r.a->Step_To(0);
  r.h().down(centre(r.a->Baby));
  r.game.frames(1);
  r.h().move({510, 500});
  EXPECT_EQ(r.a->met, (std::vector<int>{0, 1}));
  EXPECT_EQ(r.a->Germ_Flags[1], 1);
  r.h().up({510, 500});
}

TEST(RubRows, ThePickTheRubTheCompletionAndTheSuccess) {
  Rows r;
  r.a->Step_To(10);
  auto from = mark();
  r.h().down(centre(r.a->Sponge));
  EXPECT_EQ(r.a->GenVar, 11);
  EXPECT_TRUE(r.a->Foam->visible());
  const platform::EffectId loop = r.a->Sponge_Loop;
  EXPECT_EQ(calls_on(loop, from), (std::vector<std::string>{"play", "pause"}));
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"towel.mp3", "button_touch123.mp3"}));
  r.game.frames(1);
  from = mark();
  r.h().move({100, 900});  // a miss
  EXPECT_EQ(r.a->Foam->position(), (Vec2{110, 900}));
  EXPECT_TRUE(calls_on(loop, from).empty());
  r.h().move(centre(r.a->Dirt));  // a qualifying hit resumes the loop
  EXPECT_EQ(calls_on(loop, from), std::vector<std::string>{"resume"});
  EXPECT_NEAR(r.a->Bar->percentage(), kRubStep, 1e-5);
  EXPECT_EQ(r.a->finish_tests, 2);
  // The bar one hit short of full: the next hit completes the rub.
  r.a->Bar->set_percentage(static_cast<float>(100 - kRubStep));
  r.a->order.clear();
  from = mark();
  r.h().move(centre(r.a->Dirt));
  EXPECT_EQ(r.a->GenVar, 12);
  EXPECT_EQ(r.a->order, (std::vector<std::string>{"completed"}));
  EXPECT_EQ(calls_on(loop, from), (std::vector<std::string>{"resume", "stop"}));
  EXPECT_FALSE(r.a->Hint_Hand->visible());
  r.h().up(centre(r.a->Dirt));  // done: the release leaves the sponge where it is
  EXPECT_EQ(r.a->GenVar, 12);
  // The success: ToolBack_Sound and the burst of 12 at 0.5 s, ToolCome_Sound and the hint at 1 s.
  from = mark();
  r.game.seconds(0.52);
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"Pachhu_gayu.mp3", "particles_sound.mp3"}));
  r.game.seconds(0.5);
  EXPECT_EQ(r.a->Hint_Hand->position(), (Vec2{400, 300}));
  EXPECT_EQ(count_of(effects_played(from), "tool_aayu.mp3"), 1);
  // Completion tests run on every move whatever the step, and complete once.
  const int tests = r.a->finish_tests;
  r.h().down({50, 50});
  r.h().move({60, 60});
  r.h().up({60, 60});
  EXPECT_EQ(r.a->finish_tests, tests + 1);
  EXPECT_EQ(r.a->order, (std::vector<std::string>{"completed"}));
}

TEST(RubRows, ALetGoRunsItsOwnPartFirstThenGoesHomeAndStopsTheLoop) {
  Rows r;
  r.a->Step_To(10);
  r.h().down(centre(r.a->Sponge));
  r.game.frames(1);
  r.h().move({200, 600});
  r.a->order.clear();
  const auto from = mark();
  r.h().up({200, 600});
  EXPECT_EQ(r.a->GenVar, 10);
  EXPECT_EQ(r.a->order, std::vector<std::string>{"returned"});
  const auto audio = events({"audio"}, from);
  ASSERT_EQ(audio.size(), 2u);
  EXPECT_EQ(audio[0].args.at(0), "general_tools_back_to_place.mp3");
  EXPECT_EQ(audio[1], (Event{"audio", "effect_stop", {std::to_string(r.a->Sponge_Loop)}}));
  r.game.seconds(0.55);
  EXPECT_EQ(r.a->Sponge->position(), (Vec2{700, 100}));
  EXPECT_EQ(r.a->Foam->position(), (Vec2{700, 100}));
  EXPECT_FALSE(r.a->Foam->visible());
}

TEST(RubRows, APlayingLoopIsNeitherPausedNorResumedAndTheFirstSoundComesBeforeIt) {
  Rows r;
  r.a->Step_To(20);
  auto from = mark();
  r.h().down(centre(r.a->Towel));
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"crying1.mp3", "towel.mp3", "button_touch123.mp3"}));
  r.game.frames(1);
  r.h().move(centre(r.a->Dirt));
  for (const auto& e : events({"audio"}, from)) {
    EXPECT_NE(e.name, "effect_pause");
    EXPECT_NE(e.name, "effect_resume");
  }
  EXPECT_NEAR(r.a->Bar->percentage(), kRubStep, 1e-5);
  from = mark();
  r.h().up(centre(r.a->Dirt));
  EXPECT_EQ(events({"audio"}, from).back().name, "effect_stop");  // the frame kept the loop's id itself
  // Its own part at the release stops the towel's actions; the way home starts after it.
  r.game.seconds(0.55);
  EXPECT_EQ(r.a->Towel->position(), (Vec2{700, 300}));
}

TEST(Scheduling, AnIndexedMemberKeepsATimerPerIndex) {
  Rows r;
  Rows_Activity* a = r.a;
  a->Schedule(&Rows_Activity::Splash, 2, 0.5f);
  a->Schedule(&Rows_Activity::Splash, 1, 0.3f);
  a->Schedule(&Rows_Activity::Splash, 3, 0.4f);
  a->Schedule(&Rows_Activity::Splash, 1, 0.55f);  // re-armed: only index 1's own timer moves
  a->Unschedule(&Rows_Activity::Splash, 3);
  EXPECT_TRUE(a->Is_Scheduled(&Rows_Activity::Splash, 1));
  EXPECT_FALSE(a->Is_Scheduled(&Rows_Activity::Splash, 3));
  r.game.seconds(0.7);
  EXPECT_EQ(a->splashed, (std::vector<int>{2, 1}));
}

TEST(FlipBook, FramesShowOneAtATimeInRoundsAndTheLastMayStay) {
  Rows r;
  std::vector<platform::Sprite*> frames;
  for (int k = 0; k < 3; ++k) {
    frames.push_back(platform::Sprite::make("test_tool.png"));
    frames.back()->set_visible(false);
    r.a->add_child(frames.back(), 0);
  }
  const Flip_Book book{frames};
  const double start = Engine::get().clock();
  book.Run(0.5f, 0.2f, 2, false);
  const auto shown = [&] {
    std::string s;
    for (auto* f : frames) s += f->visible() ? '1' : '0';
    return s;
  };
  // Sampled in the middle of each 0.2 s slot: frames 1, 2, 3 from 0.5 s, then again from 1.1 s.
  std::vector<std::string> seen;
  for (double t : {0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 2.0}) {
    run_until(r.game, start, t);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"000", "100", "010", "001", "100", "010", "001", "001"}));
  book.Stop();
  EXPECT_EQ(shown(), "000");
  EXPECT_EQ(frames[2]->running_actions(), 0);
}

}  // namespace
