// The loading screen between activities: its banners and icon advert, the rising bar frame, the
// filling bar with its counter, the blinking dots, the end with its advert and the next activity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/globals.h"
#include "game/screens/loading_screen.h"
#include "game_support.h"
#include "platform/action.h"
#include "platform/label.h"
#include "platform/progress_bar.h"

using namespace game_test;
using platform::Engine;

namespace {

// Drives the loading screen by the engine's clock and compares its pictures, counter, advert
// requests and next scene with what is due at each moment. The Loading fixture sets the globals,
// marks the records and opens the screen; the tests then step to a time counted from that opening
// and look the nodes up by picture. Advert records are flattened here to one string each, the
// method name followed by its arguments, so that whole sequences can be compared in order. A mark
// taken later in a test limits such a sequence to the calls made after it.
std::vector<std::string> advert_lines(std::size_t from) {
  std::vector<std::string> out;
  for (const auto& e : adverts(from)) {
    std::string line = e.name;
    for (const auto& a : e.args) line += " " + a;
    out.push_back(line);
  }
  return out;
}

// The set-up sends this request before it asks whether an icon is loaded, and again afterwards
// when none is.
const char* const kHideIcon = "showIconAd 0 1920 0 0";

// The bar's base height: the frame starts 220 below it, and both the frame and the filling bar
// belong 30 above it.
constexpr float kBarY = 170.366409f;
// Tick n comes at 3.5 + 0.1 * n seconds and adds 2 percent: the first at 3.6 s, the 50th fills the
// bar at 8.5 s, and the 51st at 8.6 s ends the loading.
constexpr double kEnd = 8.65;  // just after the 51st tick

// Opens the screen with a chosen next activity. The member initialiser saves level_count before
// the constructor's body overwrites it, and the destructor puts it back, since the globals outlive
// the runner and would leak into the next test.
struct Loading {
  host::GameRunner game;
  int saved_level_count = level_count;
  std::size_t before = 0;  // the records from just before the screen's set-up
  double start = 0;

  explicit Loading(int next, host::RunOptions o = {.java = false}) : game(o) {
    which_level = 4;  // left over from the activity before; the screen sets it to 0
    level_count = next;
    // The mark has to come before open, or the adverts of the set-up would be missing from the
    // records read from it.
    before = mark();
    start = open(game, Loading_AD::make_scene());
  }
  ~Loading() {
    which_level = 0;
    level_count = saved_level_count;
  }

  void at(double s) { run_until(game, start, s); }
  double since_start() const { return Engine::get().clock() - start; }
  platform::Node* find(const char* picture) { return game.harness().find_one(picture); }
  // Null when the node found is not a progress bar, so a wrong node type cannot pass as the bar.
  platform::ProgressBar* bar() { return dynamic_cast<platform::ProgressBar*>(find("loading_bar_top5.png")); }
  // Takes the first label among all nodes, which the tests rely on being the counter; null when
  // there is none.
  platform::Label* label() {
    for (platform::Node* n : game.harness().all_nodes())
      if (auto* l = dynamic_cast<platform::Label*>(n)) return l;
    return nullptr;
  }
  std::vector<platform::Node*> dots() { return game.harness().find("loading_ani.png"); }
};

TEST(Loading, SetUpSwapsTheBannersAndPlacesTheIconAdvertWhenOneIsLoaded) {
  REQUIRE_JAVA();
  struct Case {
    const char* icon_loaded;
    const char* last_call;
    bool frame;
  } cases[] = {{"YES", "showIconAd 56 1207 140 187", true}, {"NO", kHideIcon, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.icon_loaded);
    // A loaded icon ends the set-up with a placing request and a Frame.png; without one the hiding
    // request is sent again and no frame appears.
    Loading l(2, {.banner_height = "150", .icon_loaded = c.icon_loaded});
    EXPECT_EQ(advert_lines(l.before), (std::vector<std::string>{"hideBanner", "showRectangleBanner 1", kHideIcon,
                                                                "isIconLoaded", c.last_call}));
    platform::Node* frame = l.find("Frame.png");
    EXPECT_EQ(frame != nullptr, c.frame);
    if (frame) {
      EXPECT_EQ(frame->position(), (platform::Vec2{90, 330}));
      EXPECT_EQ(frame->z(), 1000);
    }
  }
}

TEST(Loading, NeverAsksForTheBannerHeightNorMakesRoomForIt) {
  REQUIRE_JAVA();
  Loading l(0, {.banner_height = "150"});
  // With level_count 0 no activity follows, so 12 s covers the screen's whole run, its end
  // included, and every advert call found is its own.
  l.at(12);
  for (const auto& e : adverts(l.before)) EXPECT_NE(e.name, "bannerHeight");
  EXPECT_EQ(running_layer()->scale_y(), 1.0f);
}

TEST(Loading, ShowsItsPicturesWhereTheyBelong) {
  Loading l(2);
  struct Place {
    const char* picture;
    platform::Vec2 at;
    bool shown;
  } places[] = {
      {"loading_screen_bg5.png", {384, 512}, true},
      {"moregame_button0.png", {683.998962f, 74.817123f}, true},
      {"loading_bar_top5.png", {384, kBarY + 30}, true},
      {"Loading5.png", {384 - 50, 170.400192f + 130}, true},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.picture);
    platform::Node* n = l.find(p.picture);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->position(), p.at);
    EXPECT_EQ(n->visible(), p.shown);
  }
  EXPECT_EQ(l.find("moregame_button0.png")->global_z(), 1);

  const std::vector<platform::Node*> dots = l.dots();
  ASSERT_EQ(dots.size(), 3u);
  const float dot_x[] = {481.408508f, 501, 521};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dots[i]->position(), (platform::Vec2{dot_x[i], 279.400192f})) << "dot " << i + 1;

  platform::ProgressBar* bar = l.bar();
  EXPECT_EQ(bar->percentage(), 0);
  EXPECT_EQ(bar->midpoint(), (platform::Vec2{0, 1}));  // fills from the left at full height
  EXPECT_EQ(bar->change_rate(), (platform::Vec2{1, 0}));

  platform::Label* label = l.label();
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->visible());
  EXPECT_EQ(label->position(), (platform::Vec2{569.746521f, 300.000229f}));
  EXPECT_EQ(label->font(), "fonts/DK Frozen Memory.otf");
  EXPECT_EQ(label->font_size(), 40);
  EXPECT_EQ(label->color(), (platform::Color3{0, 0, 255}));
}

TEST(Loading, TheBarFrameRisesWithAnElasticMove) {
  Loading l(2);
  platform::Node* frame = l.find("loading_bar_back5.png");
  // From about -49.6 up to about 200.4, so the frame starts below the window's lower edge.
  const float from = kBarY - 220, to = kBarY + 30;
  for (double at : {0.3, 0.55, 1.0, 2.0, 3.0}) {
    SCOPED_TRACE(at);
    l.at(at);
    // Progress is taken from the real clock and not from `at`, because the run stops on a frame
    // that may lie slightly off the time asked for. The whole move lasts 3.5 s.
    const double t = l.since_start() / 3.5;
    EXPECT_NEAR(frame->position().y, from + (to - from) * platform::ease::elastic_out(t, 0.3), 0.5);
    EXPECT_EQ(frame->position().x, 384);
  }
  l.at(3.5);
  EXPECT_EQ(frame->position(), (platform::Vec2{384, to}));
  // Well after the move's end the frame must still rest at its goal.
  l.at(6);
  EXPECT_EQ(frame->position(), (platform::Vec2{384, to}));
}

TEST(Loading, TheCounterShowsTwoToAHundredAsTheBarFills) {
  Loading l(0);
  std::vector<std::string> shown;
  double first_shown = -1;
  // Goes frame by frame so that no value of the counter can slip by between two looks.
  while (l.since_start() < kEnd) {
    l.game.frames(1);
    platform::Label* label = l.label();
    if (!label->visible()) continue;
    if (first_shown < 0) first_shown = l.since_start();
    // The label's starting text must never be seen; it is to become visible with "2" already in
    // place.
    ASSERT_NE(label->text(), "0%");
    EXPECT_EQ(std::to_string(static_cast<int>(l.bar()->percentage())), label->text()) << "at " << l.since_start();
    // A value stays for several frames, so it is stored only when it differs from the last one. A
    // skipped or repeated step would then show up in the list.
    if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
  }
  std::vector<std::string> expected;
  for (int p = 2; p <= 100; p += 2) expected.push_back(std::to_string(p));
  EXPECT_EQ(shown, expected);
  // One and a half frames of tolerance around the first tick.
  EXPECT_NEAR(first_shown, 3.6, 1.5 / 60);

  struct Moment {
    double at;
    bool label_shown;
    float bar;
  } moments[] = {{3.55, false, 0}, {3.65, true, 2}, {4.55, true, 20}, {8.55, true, 100}, {kEnd, false, 100}};
  // Opened while the first fixture still lives. They are destroyed in reverse order, so this one
  // restores the value the first had set, and the first then restores the original.
  Loading again(0);
  for (const auto& m : moments) {
    SCOPED_TRACE(m.at);
    again.at(m.at);
    EXPECT_EQ(again.label()->visible(), m.label_shown);
    EXPECT_EQ(again.bar()->percentage(), m.bar);
    EXPECT_EQ(which_level, 0);
  }
}

// The cycle has four steps of half a second: one dot, two, three, none. Each sample lies in the
// middle of a step; 6.75 s, for example, is 0.75 s into the fourth cycle and shows two dots.
TEST(Loading, TheDotsBlinkInTurnEveryTwoSeconds) {
  Loading l(0);
  struct Moment {
    double at;
    bool dot1, dot2, dot3;
  } moments[] = {{0.25, true, false, false}, {0.75, true, true, false}, {1.25, true, true, true},
                 {1.75, false, false, false}, {2.25, true, false, false}, {6.75, true, true, false},
                 {7.25, true, true, true}, {7.75, false, false, false}};
  for (const auto& m : moments) {
    SCOPED_TRACE(m.at);
    l.at(m.at);
    const auto dots = l.dots();
    EXPECT_EQ(dots[0]->visible(), m.dot1);
    EXPECT_EQ(dots[1]->visible(), m.dot2);
    EXPECT_EQ(dots[2]->visible(), m.dot3);
  }
}

TEST(Loading, AFullBarRestoresTheBannerAndAsksForTheAdvertOnce) {
  REQUIRE_JAVA();
  for (int next : {2, 0}) {
    SCOPED_TRACE(next);
    // Passes its own options because the fixture's default switches the Java half off, and the
    // advert calls need it.
    Loading l(next, host::RunOptions{});
    l.at(8.55);
    // Marked between the 50th and the 51st tick, so only the calls made by the end are collected.
    const auto from = mark();
    l.at(12);
    auto calls = advert_lines(from);
    // If fewer than three calls were made, resize would add empty strings and the comparison below
    // would still fail. For 0 the list is left whole, which shows that nothing else is asked for.
    if (next == 2) calls.resize(3);  // the activity's own set-up follows
    EXPECT_EQ(calls, (std::vector<std::string>{"rectangleBannerHide", "bannerAdTop", "interstitialAd"}));
    const auto& all = Engine::get().records().all();
    std::size_t first = from;
    while (first < all.size() && all[first].kind != "advert") ++first;
    // Guards the index below in case no advert was recorded.
    ASSERT_LT(first, all.size());
    EXPECT_NEAR(all[first].clock - l.start, 8.6, 1.5 / 60);  // the 51st tick
  }
}

TEST(Loading, AFullBarOpensActivityLevelCount) {
  const char* const activities[] = {"BagPack_View", "Garden_View",  "Surgery_View", "Care_View",          "Bath_View",
                                    "Baby_Bath_View", "Eating_View", "Teeth_View", "School_Bagpack_View"};
  // Activities count from 1 and the name table from 0, hence next - 1.
  for (int next = 1; next <= 9; ++next) {
    SCOPED_TRACE(activities[next - 1]);
    Loading l(next);
    l.at(8.55);
    EXPECT_EQ(running_scene(), "Loading_AD");
    l.at(8.7);
    EXPECT_EQ(running_scene(), activities[next - 1]);
  }
}

TEST(Loading, ANumberOutsideTheActivitiesLeavesTheFullScreenShown) {
  // The two numbers just beside the valid range 1 to 9.
  for (int next : {0, 10}) {
    SCOPED_TRACE(next);
    Loading l(next);
    l.at(12);
    EXPECT_EQ(running_scene(), "Loading_AD");
    EXPECT_FALSE(l.label()->visible());
    EXPECT_EQ(l.label()->text(), "100");
    EXPECT_FALSE(l.find("Loading5.png")->visible());
    for (platform::Node* dot : l.dots()) EXPECT_FALSE(dot->visible());
    EXPECT_EQ(l.bar()->percentage(), 100);

    // The finished screen still has to answer its button.
    const auto from = mark();
    l.game.tap(l.find("moregame_button0.png"));
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
  }
}

TEST(Loading, MoreGamesWorksAtAnyTimeAndTheLoadingGoesOn) {
  REQUIRE_JAVA();
  Loading l(2, host::RunOptions{});
  // While the frame rises, while the bar fills, and about when it becomes full.
  for (double at : {0.1, 2.0, 5.0, 8.5}) {
    SCOPED_TRACE(at);
    l.at(at);
    const auto from = mark();
    l.game.tap(l.find("moregame_button0.png"));
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
    EXPECT_EQ(advert_lines(from), std::vector<std::string>{"moreApps"});
  }
  // The taps must not have delayed the switch, which is due at 8.6 s.
  l.at(8.7);
  EXPECT_EQ(running_scene(), "Garden_View");
}

// With the Java half present this also shows that no advert is asked for.
TEST(Loading, KeysAndOtherTapsDoNothing) {
  Loading l(2, host::RunOptions{});
  l.at(4);
  const auto from = mark();
  l.game.harness().key();
  l.game.tap(l.bar());
  l.game.tap(platform::Vec2{384, 700});
  l.game.frames(1);
  EXPECT_FALSE(Engine::get().ended());
  EXPECT_TRUE(effects_played(from).empty());
  EXPECT_TRUE(adverts(from).empty());
  l.at(8.7);
  EXPECT_EQ(running_scene(), "Garden_View");
}

}  // namespace
