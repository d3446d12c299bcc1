// The exit popup over an activity: its set-up, yes, no and more games.
#include <gtest/gtest.h>

#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/screens/exit_popup.h"
#include "game_support.h"
#include "platform/audio.h"

using namespace game_test;
using platform::Engine;

namespace {

// The least activity: a key release opens the popup, and it counts the touches it sees.
class Test_Activity : public platform::Layer {
 public:
  static platform::Scene* make_scene() { return Make_Scene<Test_Activity>("Test_Activity"); }
  bool init() override {
    if (!Layer::init()) return false;
    // The guard relies on the popup's set-up raising open_check to 1. A second key release then
    // opens nothing, while an attempt that failed leaves 0 and can be repeated.
    listen_keys([this](int) {
      if (open_check == 0) Open_Exit_Popup(this);
    });
    Listen_Touches(this);
    return true;
  }
  bool onTouchBegan(const platform::Touch&) {
    ++touches;
    return true;
  }
  void onTouchMoved(const platform::Touch&) {}
  void onTouchEnded(const platform::Touch&) {}
  int touches = 0;
};

// Puts a test in the state just after the popup has opened: the constructor runs the activity for
// half a second, marks the records and sends a key. The popup opens inside that key call, so a
// test can look at it without running a frame.
struct PopupScene {
  host::GameRunner game;
  Test_Activity* activity;
  // Records from here on hold what opening the popup caused, without the activity's own opening.
  std::size_t before_open;

  explicit PopupScene(host::RunOptions o = {}) : game(o) {
    open(game, Test_Activity::make_scene());
    activity = running_layer<Test_Activity>();
    game.seconds(0.5);
    before_open = mark();
    game.harness().key();
  }
  // Both globals outlive the game. With open_check left at 1, the key sent by the next PopupScene
  // would open nothing and its popup list would be empty.
  ~PopupScene() { which_level = open_check = 0; }
  // Looks only at the activity's direct children and keeps their order. A popup closed by no
  // remains a child, so it is still counted here.
  std::vector<Exit_PopUp_Ad_View*> popups() const {
    std::vector<Exit_PopUp_Ad_View*> out;
    for (const auto& c : activity->children())
      if (auto* p = dynamic_cast<Exit_PopUp_Ad_View*>(c.get())) out.push_back(p);
    return out;
  }
  // Takes the last match, so the picture must be in the scene: back() on an empty list is
  // undefined.
  platform::Node* widget(const char* picture) { return game.harness().find(picture).back(); }
};

// Audio and advert calls together, in the order made.
std::vector<std::string> calls(std::size_t from) {
  // Asking for both kinds in one go keeps their relative order, which two separate lists would
  // lose. The music_is_playing query changes nothing, so it is left out.
  std::vector<std::string> out;
  for (const auto& e : events({"audio", "advert"}, from))
    if (e.name != "music_is_playing") out.push_back(e.name);
  return out;
}

// A played effect becomes "play " and its file name, the first argument of the record; other calls
// keep their bare name.
std::vector<std::string> audio_names(std::size_t from) {
  std::vector<std::string> out;
  for (const auto& e : events({"audio"}, from))
    if (e.name != "music_is_playing") out.push_back(e.name == "effect_play" ? "play " + e.args.at(0) : e.name);
  return out;
}

TEST(ExitPopup, SetUpSwapsTheBannersAndPausesEverything) {
  REQUIRE_JAVA();
  PopupScene s;
  EXPECT_EQ(adverts(s.before_open), (std::vector<Event>{{"advert", "hideBanner", {}},
                                                       {"advert", "showRectangleBanner", {"1"}},
                                                       {"advert", "showIconAd", {"0", "1920", "0", "0"}}}));
  // The sounds are paused before the popup's set-up makes its advert calls.
  EXPECT_EQ(calls(s.before_open), (std::vector<std::string>{"effects_pause_all", "music_pause", "hideBanner",
                                                            "showRectangleBanner", "showIconAd"}));
  EXPECT_EQ(open_check, 1);
  EXPECT_TRUE(Engine::get().paused());
  ASSERT_EQ(s.popups().size(), 1u);
  EXPECT_EQ(s.popups()[0]->global_z(), 1000);
  // The three buttons share one height and stand 200 apart around the middle: 184, 384 and 584.
  struct Widget {
    const char* picture;
    platform::Vec2 at;
  } widgets[] = {{"deckey_clean_bg.png", {384, 512}},
                 {"are-you-sure-you-want-to-exit..png", {384, 222.817078f}},
                 {"YEs5.png", {184, 52.817078f}},
                 {"no5.png", {384, 52.817078f}},
                 {"moregame5.png", {584, 52.817078f}}};
  for (const auto& w : widgets) {
    SCOPED_TRACE(w.picture);
    platform::Node* n = s.widget(w.picture);
    EXPECT_EQ(n->position(), w.at);
    EXPECT_EQ(n->global_z(), 50);
    EXPECT_EQ(n->parent(), s.popups()[0]);
  }
}

TEST(ExitPopup, YesLeavesForTheMenu) {
  REQUIRE_JAVA();
  PopupScene s;
  // Marked after the popup is up, so its own pauses and banner calls stay out of the lists below.
  const auto from = mark();
  s.game.harness().down(platform::Harness::centre_of(s.widget("YEs5.png")));  // acts before the lift
  auto ads = adverts(from);
  // The minimum matters because resize would pad a shorter list with empty events: seven records
  // are cut to three, but two stay two and the mismatch shows what was really called.
  ads.resize(std::min<std::size_t>(ads.size(), 3));  // the menu's own set-up follows
  EXPECT_EQ(ads, (std::vector<Event>{{"advert", "rectangleBannerHide", {}},
                                     {"advert", "bannerAdTop", {}},
                                     {"advert", "showIconAd", {"0", "1920", "0", "0"}}}));
  auto sounds = audio_names(from);
  sounds.resize(std::min<std::size_t>(sounds.size(), 4));  // the menu's own set-up follows
  // The stop comes before the click, so it silences earlier effects and not the click itself. The
  // two resumes undo the pauses made when the popup opened.
  EXPECT_EQ(sounds, (std::vector<std::string>{"effects_stop_all", "play button_touch123.mp3", "effects_resume_all",
                                              "music_resume"}));
  EXPECT_EQ(open_check, 0);
  EXPECT_FALSE(Engine::get().paused());
  EXPECT_EQ(s.activity->touches, 0);
  // The scene's name is checked only after one more frame has run.
  s.game.frames(1);
  EXPECT_EQ(running_scene(), "Level_Screen");
}

TEST(ExitPopup, NoResumesTheActivityAndPutsTheIconBackByTheLevel) {
  REQUIRE_JAVA();
  // These are the same places that the activities' own prologues use in frame_test.cpp: no frame
  // for 2, {90, 820} for 3 and {690, 930} for the others, with 0 treated like those others.
  struct Case {
    int level;
    bool frame;
    platform::Vec2 frame_at;
  } cases[] = {{2, false, {}}, {3, true, {90, 820}}, {5, true, {690, 930}}, {0, true, {690, 930}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "which_level " << c.level);
    PopupScene s({.banner_height = "150", .icon_loaded = "YES"});
    // Set after the popup is open and before the tap, since the no button picks the icon's place
    // by the value it finds then.
    which_level = c.level;
    const auto from = mark();
    s.game.tap(s.widget("no5.png"));
    const auto ads = adverts(from);
    // Two records are needed before the indexing below. For level 2 the last record must be
    // something other than showIconAd, for the other levels it must be that call.
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[0], (Event{"advert", "rectangleBannerHide", {}}));
    EXPECT_EQ(ads[1], (Event{"advert", "bannerAdTop", {}}));
    EXPECT_EQ(ads.back().name == "showIconAd", c.frame);
    // Unlike yes, no stops nothing: it resumes the paused sounds first and clicks afterwards.
    EXPECT_EQ(audio_names(from),
              (std::vector<std::string>{"effects_resume_all", "music_resume", "play button_touch123.mp3"}));
    EXPECT_EQ(open_check, 0);
    EXPECT_FALSE(Engine::get().paused());
    Exit_PopUp_Ad_View* popup = s.popups().at(0);
    platform::Node* frame = nullptr;
    // The frame is searched among the popup's children, so one made by the activity would not
    // count.
    for (const auto& child : popup->children())
      if (child->picture() == "Frame.png") frame = child.get();
    ASSERT_EQ(frame != nullptr, c.frame);
    if (frame) {
      EXPECT_EQ(frame->position(), c.frame_at);
    }
    for (const char* w : {"deckey_clean_bg.png", "YEs5.png", "no5.png", "moregame5.png",
                          "are-you-sure-you-want-to-exit..png"})
      EXPECT_EQ(s.widget(w)->position(), (platform::Vec2{10000, 10000})) << w;
    // The activity hears touches again, and a new popup can be opened beside the emptied one.
    s.game.tap({384, 512});
    // Exactly 1 also shows that the earlier tap on no never got through to the activity.
    EXPECT_EQ(s.activity->touches, 1);
    s.game.harness().key();
    EXPECT_EQ(s.popups().size(), 2u);
    EXPECT_EQ(open_check, 1);
  }
}

TEST(ExitPopup, MoreGamesKeepsThePopupOpen) {
  REQUIRE_JAVA();
  PopupScene s;
  const auto from = mark();
  // This button only clicks and asks for more apps. There is no resume among the sounds, so the
  // game stays paused under the popup.
  s.game.tap(s.widget("moregame5.png"));
  EXPECT_EQ(adverts(from), (std::vector<Event>{{"advert", "moreApps", {}}}));
  EXPECT_EQ(audio_names(from), std::vector<std::string>{"play button_touch123.mp3"});
  EXPECT_EQ(open_check, 1);
  EXPECT_TRUE(Engine::get().paused());
}

TEST(ExitPopup, TheWidgetsKeepTouchesFromTheActivity) {
  PopupScene s({.java = false});
  const auto from = mark();
  s.game.tap(s.widget("are-you-sure-you-want-to-exit..png"));
  s.game.tap({20, 1000});  // the backdrop covers the whole window
  EXPECT_EQ(s.activity->touches, 0);
  EXPECT_TRUE(audio_names(from).empty());
  // A drag that starts off the buttons and crosses no acts on nothing.
  s.game.harness().drag({384, 700}, platform::Harness::centre_of(s.widget("no5.png")), 5);
  // The drag was let go over no, yet the popup is still open: a button needs the touch to begin on
  // it.
  EXPECT_EQ(open_check, 1);
  EXPECT_TRUE(Engine::get().paused());
  // Keys do not reach the popup, and the activity opens no second one while this one shows.
  s.game.harness().key();
  EXPECT_EQ(s.popups().size(), 1u);
}

TEST(ExitPopup, APopupThatCannotBeMadeChangesNothing) {
  // PopupScene can't serve here, because its constructor sends the key itself and the failure has
  // to be armed between the activity's opening and that key.
  host::GameRunner game({.java = false});
  open(game, Test_Activity::make_scene());
  Test_Activity* activity = running_layer<Test_Activity>();
  const std::size_t children = activity->children().size();
  const auto from = mark();
  // Armed only after the activity is up, otherwise the activity's own init would use up the one
  // failure.
  platform::Layer::fail_next_inits(1);
  game.harness().key();
  EXPECT_EQ(activity->children().size(), children);
  EXPECT_FALSE(Engine::get().paused());
  EXPECT_EQ(open_check, 0);
  // The pauses come before the popup is made, so a failed popup has to undo both, or the activity
  // would stay silent.
  EXPECT_EQ(audio_names(from),
            (std::vector<std::string>{"effects_pause_all", "music_pause", "effects_resume_all", "music_resume"}));
  EXPECT_TRUE(platform::Audio::get().music_is_playing());
  // The activity's clock runs on, after the one frame that a resume always takes without time.
  const double clock = Engine::get().clock();
  // Of these two frames the first adds no time and the second adds one interval, so the clock
  // moves by one interval in all.
  game.frames(2);
  EXPECT_DOUBLE_EQ(Engine::get().clock(), clock + Engine::get().frame_interval());
  // The next attempt works.
  game.harness().key();
  EXPECT_EQ(open_check, 1);
  // No PopupScene cleans up here. The checks above are EXPECTs, which don't return early, so this
  // reset is reached.
  open_check = 0;
}

TEST(ScreenFactory, AScreenWhoseSetUpFailsLeavesAnEmptyScene) {
  host::GameRunner game({.java = false});
  // Counted before the failing set-up, so a layer that outlived its failed init would make the
  // difference 2 instead of 1.
  const long live = platform::Node::live_count();
  platform::Layer::fail_next_inits(1);
  platform::Scene* scene = Test_Activity::make_scene();
  EXPECT_TRUE(scene->children().empty());
  EXPECT_EQ(platform::Node::live_count(), live + 1);  // the scene alone; the instance is gone
}

}  // namespace
