// The activity menu: its set-up, the tiles popping in, tile taps with their guard, home, more
// games and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/globals.h"
#include "game/screens/menu_screen.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;

namespace {

// What the player would hear and what the bridge was asked since `from`: "advert <method> <args>",
// "play <file>" and the other audio calls by name (the banner check's music query left out).
std::vector<std::string> trace(std::size_t from) {
  std::vector<std::string> out;
  // Both kinds are fetched in one call, so the order between an advert and a sound is kept and can
  // be tested.
  for (const auto& e : events({"advert", "audio"}, from)) {
    if (e.name == "music_is_playing") continue;
    std::string line;
    if (e.kind == "advert") {
      line = "advert " + e.name;
      for (const auto& a : e.args) line += " " + a;
    } else if (e.name == "effect_play") {
      line = "play " + e.args.at(0);
    } else {
      line = e.name;
      // A preload also carries its file; other calls, such as effects_stop_all, stand by name
      // alone.
      if (e.name == "effect_preload") line += " " + e.args.at(0);
    }
    out.push_back(line);
  }
  return out;
}

// Written in the form trace gives. effects_played returns the bare file name instead, so this
// constant does not fit comparisons with it.
const char* const kClick = "play button_touch123.mp3";

// Opens the menu with a stale which_level, so a test can tell a real reset to 0 from a value that
// merely happened to be 0. The destructor clears the global again, because a tile tap changes it
// and it outlives the runner.
struct Menu {
  host::GameRunner game;
  std::size_t before = 0;  // the records from just before the menu's set-up
  double start = 0;

  explicit Menu(host::RunOptions o = {.java = false}) : game(o) {
    which_level = 7;  // left over from an earlier tile; the menu puts it back to 0
    // Taken before open so that the records of the set-up can be read from here.
    before = mark();
    start = open(game, Level_Screen::make_scene());
  }
  ~Menu() { which_level = 0; }

  void at(double s) { run_until(game, start, s); }
  platform::Node* find(const std::string& picture) { return game.harness().find_one(picture); }
  // Puts the number after a fixed "level_0", so it fits only the one-digit tiles 1 to 9.
  platform::Node* tile(int n) { return find("level_0" + std::to_string(n) + ".png"); }
};

TEST(Menu, SetUpChecksTheBannerPlacesTheIconAndPreloadsTheEffects) {
  REQUIRE_JAVA();
  Menu m({.banner_height = "150", .icon_loaded = "YES"});
  EXPECT_EQ(which_level, 0);
  EXPECT_EQ(trace(m.before),
            (std::vector<std::string>{"advert bannerHeight", "advert isIconLoaded", "advert bannerHeight",
                                      "advert bannerHeight", "advert showIconAd 900 201 140 187", "effects_stop_all",
                                      "effect_preload cheer.mp3", "effect_preload Claping.mp3",
                                      "effect_preload BabyBirth.mp3", "effect_preload Page_Flip.mp3",
                                      "effect_preload Page_Flip230.mp3", "effect_preload Page_Flip2.mp3",
                                      "effect_preload Page_Flip170.mp3"}));
  // The layer shrinks to make room for the banner: 150 of 1920 leaves a vertical scale of
  // 0.921875.
  EXPECT_EQ(running_layer()->scale_y(), 1.0f - 150.0f / 1920);
  platform::Node* frame = m.find("Frame.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->position(), (platform::Vec2{690, 930}));
  EXPECT_EQ(frame->z(), 1000);
}

TEST(Menu, ShowsItsPicturesWhereTheyBelong) {
  Menu m;
  // The last tile starts at 9 * 0.3 = 2.7 s and, being half grown 0.15 s after its start, has its
  // full size by now.
  m.at(3.1);
  struct Place {
    const char* picture;
    platform::Vec2 at;
    int z;
  } places[] = {
      {"Level_screen_bg.png", {384, 512}, 0},       {"home0.png", {63.098427f, 959.915344f}, 100},
      {"moregame_button0.png", {175, 959.915344f}, 100},
      {"level_01.png", {122, 731.99f}, 0},          {"level_02.png", {384, 731.99f}, 0},
      {"level_03.png", {640, 731.99f}, 0},          {"level_04.png", {122, 455.85f}, 0},
      {"level_05.png", {384, 455.85f}, 0},          {"level_06.png", {640, 455.85f}, 0},
      {"level_07.png", {122, 183.26f}, 0},          {"level_08.png", {384, 183.26f}, 0},
      {"level_09.png", {640, 183.26f}, 0},
  };
  const auto& drawn = running_layer()->children();
  for (const auto& p : places) {
    SCOPED_TRACE(p.picture);
    platform::Node* n = m.find(p.picture);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->position(), p.at);
    EXPECT_EQ(n->z(), p.z);
    EXPECT_TRUE(n->visible());
  }
  // The tiles are drawn above the background although they share its z-order.
  EXPECT_EQ(drawn.front()->picture(), "Level_screen_bg.png");
  EXPECT_EQ(m.tile(1)->scale(), 1);
  EXPECT_EQ(m.tile(9)->scale(), 1);
}

TEST(Menu, MoreGamesPulses) {
  Menu m;
  struct Moment {
    // One pulse lasts a second, down to 0.9 at its middle and back to 1. The sample at 10.5 s is
    // the middle of the eleventh pulse and shows that the motion repeats.
    double at;
    float scale;
  } moments[] = {{0.25, 0.95f}, {0.5, 0.9f}, {0.75, 0.95f}, {1.0, 1.0f}, {10.5, 0.9f}};
  for (const auto& mo : moments) {
    SCOPED_TRACE(mo.at);
    m.at(mo.at);
    EXPECT_NEAR(m.find("moregame_button0.png")->scale(), mo.scale, 0.01);
  }
}

TEST(Menu, EachTileAnswersOnlyOnceItHasStartedToGrow) {
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(testing::Message() << "tile " << n);
    // A fresh menu for each tile, since an accepted tap leaves the menu for an activity.
    Menu m;
    // Tile n starts to grow at n * 0.3 s. For tile 4 that is 1.2 s, so it is tapped at 1.15 s,
    // still at scale 0, and again at 1.35 s.
    m.at(n * 0.3 - 0.05);
    EXPECT_EQ(m.tile(n)->scale(), 0);
    auto from = mark();
    m.game.tap(m.tile(n));
    // A switch would come with the next frame, so one frame has to pass before the menu can be
    // said to have stayed.
    m.game.frames(1);
    ASSERT_EQ(running_scene(), "Level_Screen");
    EXPECT_TRUE(effects_played(from).empty());
    EXPECT_EQ(which_level, 0);

    m.at(n * 0.3 + 0.15);  // half grown
    EXPECT_GT(m.tile(n)->scale(), 0.2f);
    EXPECT_LT(m.tile(n)->scale(), 0.8f);
    // Marked anew so that only the second tap's sounds are looked at.
    from = mark();
    m.game.tap(m.tile(n));
    const auto heard = effects_played(from);
    // front() on an empty list is undefined, so the test has to stop here if nothing was heard.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "button_touch123.mp3");
    EXPECT_EQ(which_level, n);
  }
}

TEST(Menu, EntrySoundPlaysAsEachTileStartsToGrow) {
  Menu m;
  // Long enough after the last tile's start at 2.7 s for a surplus tenth sound to show up in the
  // count.
  m.at(4);
  std::vector<double> when;
  for (const auto& r : Engine::get().records().find("audio", "effect_play"))
    if (r.args.at(0) == "Entry_SFX.mp3" && r.clock >= m.start) when.push_back(r.clock - m.start);
  // Stops before the loop below could index past the end when a sound is missing.
  ASSERT_EQ(when.size(), 9u);
  // The tolerance of one and a half frames, 0.025 s, is far below the 0.3 s between tiles, so a
  // sound cannot be taken for its neighbour's.
  for (int n = 1; n <= 9; ++n) EXPECT_NEAR(when[n - 1], n * 0.3, 1.5 / 60) << "tile " << n;
}

TEST(Menu, EachTileOpensItsActivity) {
  const char* const activities[] = {"BagPack_View", "Garden_View",  "Surgery_View", "Care_View",          "Bath_View",
                                    "Baby_Bath_View", "Eating_View", "Teeth_View", "School_Bagpack_View"};
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(activities[n - 1]);
    Menu m;
    m.at(3.1);
    const auto from = mark();
    m.game.tap(m.tile(n));
    const auto heard = effects_played(from);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "button_touch123.mp3");  // then the activity's own set-up
    EXPECT_EQ(which_level, n);
    EXPECT_EQ(running_scene(), "Level_Screen");  // the switch comes with the next frame
    m.game.frames(1);
    EXPECT_EQ(running_scene(), activities[n - 1]);
  }
}

TEST(Menu, ATileTapAsksForTheFullScreenAdvertBeforeTheClick) {
  REQUIRE_JAVA();
  // Default options replace the fixture's, which would run without the Java half and record no
  // advert.
  Menu m(host::RunOptions{});
  m.at(3.1);
  const auto from = mark();
  m.game.tap(m.tile(4));
  auto heard = trace(from);
  // Checked before the resize, which would otherwise fill a short list with empty strings.
  ASSERT_GE(heard.size(), 2u);
  heard.resize(2);  // the activity's own set-up follows
  EXPECT_EQ(heard, (std::vector<std::string>{"advert interstitialAd", kClick}));
}

// With the Java half present this also shows that no second advert is asked for.
TEST(Menu, ASecondTileTapBeforeTheSwitchDoesNothing) {
  // The same tile again and a different one: the guard has to cover the whole menu, not just the
  // tile that was tapped.
  for (int second : {1, 5}) {
    SCOPED_TRACE(testing::Message() << "second tap on tile " << second);
    Menu m(host::RunOptions{});
    m.at(3.1);
    m.game.tap(m.tile(1));
    // Marked after the first tap, so its own click and advert do not count.
    const auto from = mark();
    m.game.tap(m.tile(second));
    EXPECT_TRUE(trace(from).empty());
    // A second tap that got through on tile 5 would have changed this to 5, and a wrong activity
    // would open.
    EXPECT_EQ(which_level, 1);
    m.game.frames(1);
    EXPECT_EQ(running_scene(), "BagPack_View");
  }
}

TEST(Menu, HomeOpensTheTitleAlsoWhileTheTilesPopIn) {
  // Before the first tile starts, while the third is growing, and after all have popped in.
  for (double at : {0.1, 1.0, 3.5}) {
    SCOPED_TRACE(at);
    Menu m;
    m.at(at);
    const auto from = mark();
    m.game.tap(m.find("home0.png"));
    // The title's set-up has run (its banner check asks about the music) before the click plays.
    const auto audio = events({"audio"}, from);
    ASSERT_FALSE(audio.empty());
    EXPECT_EQ(audio.front().name, "music_is_playing");
    EXPECT_EQ(effects_played(from), std::vector<std::string>{"button_touch123.mp3"});
    // Front and back together fix the order: the title's set-up comes first and the click is the
    // last sound call.
    EXPECT_EQ(audio.back().name, "effect_play");
    m.game.frames(1);
    EXPECT_EQ(running_scene(), "Main_Screen");
    EXPECT_EQ(which_level, 0);
  }
}

TEST(Menu, MoreGamesAsksForThePageAndTheMenuStays) {
  REQUIRE_JAVA();
  Menu m(host::RunOptions{});
  // The same menu is used throughout, so the times count on from one opening and the taps add up.
  for (double at : {0.1, 1.0, 5.0}) {
    SCOPED_TRACE(at);
    m.at(at);
    const auto from = mark();
    m.game.tap(m.find("moregame_button0.png"));
    // Here the click comes before the advert request, the reverse of a tile tap.
    EXPECT_EQ(trace(from), (std::vector<std::string>{kClick, "advert moreApps"}));
    m.game.frames(1);
    EXPECT_EQ(running_scene(), "Level_Screen");
  }
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(m.tile(n)->scale(), 1) << "tile " << n;  // popped in meanwhile
}

TEST(Menu, KeysAndTapsBesideTheButtonsDoNothing) {
  Menu m;
  m.at(3.1);
  const auto from = mark();
  m.game.harness().key();
  m.game.harness().key(4);
  m.game.tap(platform::Vec2{250, 600});  // between the tiles
  // Time enough for a switch to show, as it would come with the next frame.
  m.game.frames(2);
  EXPECT_FALSE(Engine::get().ended());
  EXPECT_EQ(running_scene(), "Level_Screen");
  EXPECT_TRUE(effects_played(from).empty());
  EXPECT_EQ(which_level, 0);
}

}  // namespace
