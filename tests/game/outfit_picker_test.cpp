// The outfit picker on a small activity: two tabs of five icons, the worn pieces, the done button.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game/shared/outfit_picker.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

namespace {

// Puts the outfit picker into a small activity built from made-up pictures and checks its states,
// moves, sounds and bursts. These three values are the steps that GenVar passes through: a tap
// that hits something moves it from ready to busy, tabs and icons bring it back to ready within
// about a second, and the done button leads to done after about two. Dress opens the activity and
// taps in it, and the helpers compare the sounds heard since a tap by file and time. Each test
// waits for ready before a tap that is meant to work, since a busy picker takes none.
constexpr int kReady = 37, kBusy = 38, kDone = 39;

class Dress_Activity : public Activity_Frame {
 public:
  static platform::Scene* make_scene() { return Make_Scene<Dress_Activity>("Dress_Activity"); }
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Make_Hint_Hand();
    Outfit_Setup s;
    s.ready = kReady;
    s.busy = kBusy;
    // Equal to ready, so the picker can be used again after each choice.
    s.rearm = kReady;
    s.done = kDone;
    // The height of icon 1 in both tabs; the icons below are placed from the same value, 70 apart,
    // so icon 5 stands at about 406.3.
    s.first_row_y = 686.25354f;
    s.side_panel = add("test_panel.png", {676.8f, 555.3f});
    s.done_button = add("test_done.png", {704.4f, 960});
    // Null stands for a piece without an extra sound: piece 2 of the first tab, for example, is
    // heard with the click alone before its burst.
    const char* const extras[2][5] = {{"laughs2.mp3", nullptr, "laughs2.mp3", nullptr, "laughs2.mp3"},
                                      {"laughs-08.mp3", nullptr, "laughs-50.mp3", nullptr, "laughs2.mp3"}};
    for (int tab = 0; tab < 2; ++tab) {
      Outfit_Tab& t = s.tabs[tab];
      t.button = add("test_tab.png", {84, tab == 0 ? 647.2f : 474.1f});
      for (int k = 1; k <= 5; ++k) {
        // The first tab starts in view at x 700 and the second waits at 1200, beyond the 768 wide
        // window.
        t.icons[k - 1] = add("test_icon.png", {tab == 0 ? 700.f : 1200.f, 686.25354f - 70 * (k - 1)});
        t.worn[k - 1] = add("test_worn.png", {388, 270});
        // Piece 4 of the first tab and piece 5 of the second are worn at the start, which worn()
        // gives as "00010" and "00001".
        t.worn[k - 1]->set_visible(k == (tab == 0 ? 4 : 5));
        t.extra_sounds[k - 1] = extras[tab][k - 1];
      }
      if (tab == 0) {
        // The picker hands over only a delay and the activity schedules its own method, so each
        // tab gets a burst at its own place.
        t.schedule_burst = [this](float delay) { Schedule(&Dress_Activity::Hair_ETC_Method, delay); };
      } else {
        t.schedule_burst = [this](float delay) { Schedule(&Dress_Activity::Lower_ETC_Method, delay); };
      }
    }
    // The picker can be made only now that the setup is filled in, and Rows() below needs it to
    // exist.
    Picker.emplace(this, s);
    Picker->continuation = [this] { ++continued; };
    Add_Steps(Picker->Rows());
    // Comes after the picker's rows were added, so taps are first accepted with the steps in
    // place.
    Step_To(kReady);
    Listen_Frame();
    return true;
  }

  // Optional because its setup needs the sprites, which exist only once init has made them.
  std::optional<Outfit_Picker> Picker;
  // Counts the calls of the continuation, so that a second hand-over would be noticed too.
  int continued = 0;

  // The bursts of a chosen top and bottom, scheduled by the picker.
  static constexpr Vec2 kBurstAt[2] = {{385.2f, 336.2f}, {388.8f, 267.7f}};
  void Hair_ETC_Method(float) { Sparkle_Burst(kBurstAt[0], 0.5f, 0.25f); }
  void Lower_ETC_Method(float) { Sparkle_Burst(kBurstAt[1], 0.5f, 0.25f); }

  const Outfit_Tab& tab(int t) const { return Picker->setup().tabs[t]; }
  // Which of a tab's pieces are worn, as a string of 0s and 1s.
  std::string worn(int t) const {
    std::string out;
    for (Sprite* w : tab(t).worn) out += w->visible() ? '1' : '0';
    return out;
  }

 protected:
  const Activity_Info& info() const override { return Activity_Table(9); }

 private:
  Sprite* add(const char* picture, Vec2 at) {
    Sprite* s = Sprite::make(picture);
    s->set_position(at);
    add_child(s, 10);
    return s;
  }
};

// An effect heard: its file and its time after the tap.
struct Heard {
  std::string file;
  double at;
};

// The pictures have to be in the catalogue before the scene opens, because init makes sprites from
// them. The pointer `a` is only borrowed from the running scene and is good while that scene runs.
struct Dress {
  host::GameRunner game{host::RunOptions{.java = false}};
  Dress_Activity* a = nullptr;
  Dress() {
    auto& c = Engine::get().catalogue();
    c.add_picture("test_panel.png", {170, 520});
    c.add_picture("test_done.png", {126, 90});
    c.add_picture("test_tab.png", {120, 120});
    c.add_picture("test_icon.png", {100, 60});
    c.add_picture("test_worn.png", {300, 200});
    open(game, Dress_Activity::make_scene());
    a = running_layer<Dress_Activity>();
    game.seconds(1.5);  // past the frame's own start-up sounds
  }
  // Taps a node or a point and returns the record mark and clock of the tap.
  std::pair<std::size_t, double> tap(Node* n) { return tap(platform::Harness::centre_of(n)); }
  // Mark and clock are read before the tap, so sounds played by the tap itself are included, at
  // time 0.
  std::pair<std::size_t, double> tap(Vec2 p) {
    const auto m = mark();
    const double t = Engine::get().clock();
    game.tap(p);
    return {m, t};
  }
  std::vector<Heard> heard(std::pair<std::size_t, double> since) const {
    std::vector<Heard> out;
    const auto& all = Engine::get().records().all();
    for (std::size_t i = since.first; i < all.size(); ++i)
      if (all[i].kind == "audio" && all[i].name == "effect_play")
        out.push_back({all[i].args.at(0), std::round((all[i].clock - since.second) * 100) / 100});
    return out;
  }
};

// Order counts as well as file and time. The tolerance of 0.035 s is a little over two frames at
// 60 a second.
bool Same(const std::vector<Heard>& got, const std::vector<Heard>& want) {
  if (got.size() != want.size()) return false;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i].file != want[i].file || std::abs(got[i].at - want[i].at) > 0.035) return false;
  return true;
}

std::string Print(const std::vector<Heard>& h) {
  std::string out;
  for (const Heard& x : h) out += x.file + "@" + std::to_string(x.at) + " ";
  return out;
}

// Lets a test accept whichever praise was played, since the table holds several.
bool Is_Praise(const std::string& f) {
  for (const char* p : Praise_Table)
    if (f == p) return true;
  return false;
}

TEST(OutfitPicker, ATabBringsItsIconsInAndParksTheOthersAtOnce) {
  Dress d;
  const auto tapped = d.tap(d.a->tab(1).button);
  // Busy at once, before any frame has run, so a second tap could not slip in.
  EXPECT_EQ(d.a->GenVar, kBusy);
  // The first tab's icons must already be at their parked places here, while the second tab's are
  // checked only after their move.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.a->tab(0).icons[k - 1]->position(), d.a->Picker->Row(k, false));
  d.game.seconds(1.05);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.a->tab(1).icons[k - 1]->position(), d.a->Picker->Row(k, true));
  EXPECT_EQ(d.a->GenVar, kReady);
  // No click: only the two tool sounds.
  const std::vector<Heard> want{{"Pachhu_gayu.mp3", 0.02}, {"tool_aayu.mp3", 0.6}};
  EXPECT_TRUE(Same(d.heard(tapped), want)) << Print(d.heard(tapped));
  EXPECT_EQ(d.a->worn(0), "00010");
  EXPECT_EQ(d.a->worn(1), "00001");
}

TEST(OutfitPicker, AnIconPutsOnItsPieceWithItsSoundsAndABurst) {
  struct Case {
    int tab, k;
    std::string worn;
    const char* extra;
  };
  const Case cases[] = {{0, 1, "10000", "laughs2.mp3"}, {0, 2, "01000", nullptr}, {1, 3, "00100", "laughs-50.mp3"}};
  for (const Case& c : cases) {
    Dress d;
    // The second tab's icons start outside the window, so the tab is opened first and its move
    // waited out until the picker is ready.
    if (c.tab == 1) {
      d.tap(d.a->tab(1).button);
      d.game.seconds(1.05);
    }
    const std::string other = d.a->worn(1 - c.tab);
    // Bursts are counted as a difference, so any already on the screen do not matter.
    const std::size_t bursts_before = d.game.harness().find("Gen_Par.plist").size();
    const auto tapped = d.tap(d.a->tab(c.tab).icons[c.k - 1]);
    EXPECT_EQ(d.a->GenVar, kBusy);
    EXPECT_EQ(d.a->worn(c.tab), c.worn);
    EXPECT_EQ(d.a->worn(1 - c.tab), other) << "the other tab's piece stays on";
    d.game.seconds(1.05);
    EXPECT_EQ(d.a->GenVar, kReady);
    std::vector<Heard> got = d.heard(tapped);
    // Praise files are replaced by one word so that the list can be compared with a fixed one.
    for (Heard& h : got)
      if (Is_Praise(h.file)) h.file = "praise";
    std::vector<Heard> want{{"button_touch123.mp3", 0}};
    if (c.extra) want.push_back({c.extra, 0});
    want.push_back({"particles_sound.mp3", 0.1});
    want.push_back({"praise", 0.35});
    EXPECT_TRUE(Same(got, want)) << Print(got);
    const auto bursts = d.game.harness().find("Gen_Par.plist");
    ASSERT_EQ(bursts.size(), bursts_before + 1);
    // The activity must point to the newest burst and not to an earlier one.
    EXPECT_EQ(d.a->Last_Burst, bursts.back());
    EXPECT_EQ(bursts.back()->position(), Dress_Activity::kBurstAt[c.tab]);
    EXPECT_FLOAT_EQ(bursts.back()->scale_x(), 0.5f);
  }
}

TEST(OutfitPicker, ChoosingTheWornPieceAgainShowsItAgainWithANewBurst) {
  Dress d;
  d.tap(d.a->tab(0).icons[3]);  // piece 4, worn from the start
  d.game.seconds(1.05);
  const auto again = d.tap(d.a->tab(0).icons[3]);
  d.game.seconds(1.05);
  EXPECT_EQ(d.a->worn(0), "00010");
  // The first burst is still among the nodes after the second choice, so both are found.
  EXPECT_EQ(d.game.harness().find("Gen_Par.plist").size(), 2u);
  EXPECT_EQ(d.heard(again).front().file, "button_touch123.mp3");
}

TEST(OutfitPicker, TapsWhileBusyReachNothing) {
  Dress d;
  const auto first = d.tap(d.a->tab(0).icons[0]);
  // The taps fall 0.2, 0.4 and 0.6 s after the first, all before it re-arms: another icon, the
  // other tab and the done button.
  for (Node* n : std::vector<Node*>{d.a->tab(0).icons[1], d.a->tab(1).button, d.a->Picker->setup().done_button}) {
    d.game.seconds(0.2);
    d.game.tap(n);
  }
  std::vector<std::string> clicks;
  for (const Heard& h : d.heard(first))
    if (h.file == "button_touch123.mp3") clicks.push_back(h.file);
  EXPECT_EQ(clicks.size(), 1u) << "only the first tap clicked";
  // A tab change that got through would have brought this icon into view.
  EXPECT_EQ(d.a->tab(1).icons[0]->position(), d.a->Picker->Row(1, false));
  EXPECT_EQ(d.a->worn(0), "10000");
  EXPECT_EQ(d.a->continued, 0);
  // 1.1 s after the first tap in all, so the blocked taps have neither cancelled nor put off its
  // re-arm.
  d.game.seconds(0.5);
  EXPECT_EQ(d.a->GenVar, kReady) << "the first tap's re-arm still comes";
}

TEST(OutfitPicker, ARowTapChoosesTheTabInViewAndMissesHitNothing) {
  Dress d;
  d.tap(d.a->tab(1).button);
  d.game.seconds(1.05);
  d.tap(d.a->tab(1).icons[0]);  // where tab A's first icon stood before
  EXPECT_EQ(d.a->worn(1), "10000");
  EXPECT_EQ(d.a->worn(0), "00010");
  d.game.seconds(1.05);
  const auto missed = d.tap(Vec2{400, 800});
  // Waits as long as a real choice takes, so a sound or state change that came late would be
  // caught too.
  d.game.seconds(1.05);
  EXPECT_TRUE(d.heard(missed).empty());
  EXPECT_EQ(d.a->GenVar, kReady);
}

TEST(OutfitPicker, DoneClosesThePickerHandsOverAndSetsItsSetterLater) {
  Dress d;
  const Outfit_Setup& s = d.a->Picker->setup();
  // Copied before the tap, because the setup's sprites themselves move and would no longer tell
  // where they began.
  const Vec2 done_at = s.done_button->position(), panel_at = s.side_panel->position();
  const Vec2 tab_at = d.a->tab(0).button->position();
  // Shown on purpose, so that finding it hidden afterwards proves the done button did it.
  d.a->Hint_Hand->set_visible(true);
  const auto tapped = d.tap(s.done_button);
  EXPECT_EQ(d.a->GenVar, kBusy);
  // Called within the tap itself, before the picker's parts have moved out.
  EXPECT_EQ(d.a->continued, 1);
  EXPECT_FALSE(d.a->Hint_Hand->visible());
  d.game.seconds(1.05);
  // Button and panel leave by 500 to the right and the tabs by 500 to the left, towards their
  // nearer edges.
  EXPECT_EQ(s.done_button->position(), (Vec2{done_at.x + 500, done_at.y}));
  EXPECT_EQ(s.side_panel->position(), (Vec2{panel_at.x + 500, panel_at.y}));
  EXPECT_EQ(d.a->tab(0).button->position(), (Vec2{tab_at.x - 500, tab_at.y}));
  for (int t = 0; t < 2; ++t)
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.a->tab(t).icons[k - 1]->position(), d.a->Picker->Row(k, false));
  EXPECT_EQ(d.a->GenVar, kBusy) << "not re-armed: done schedules its own setter";
  // At 2.05 s the picker is still busy and at 2.15 s it is done, so the setter runs between the
  // two.
  d.game.seconds(1.0);
  EXPECT_EQ(d.a->GenVar, kBusy);
  d.game.seconds(0.1);  // 2.15 s
  EXPECT_EQ(d.a->GenVar, kDone);
  // The same two sounds as for a tab change, and again no click.
  const std::vector<Heard> want{{"Pachhu_gayu.mp3", 0.02}, {"tool_aayu.mp3", 0.6}};
  EXPECT_TRUE(Same(d.heard(tapped), want)) << Print(d.heard(tapped));
}

}  // namespace
