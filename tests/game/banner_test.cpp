// Making room for the top banner and placing the icon advert.
#include <gtest/gtest.h>

#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/screens/title_screen.h"
#include "game_support.h"
#include "platform/audio.h"
#include "platform/jni/java_half.h"

using namespace game_test;
namespace jh = platform::java_half;

namespace {

// Returns the first child of the running scene, where the title's content sits. The frame is run
// before the scene is read, so the replacement has had its turn. The pointer is borrowed from the
// scene's child list, and the cast is unchecked, so the first child must stay a Layer.
platform::Layer* open_title(host::GameRunner& game) {
  platform::Engine::get().replace(Main_Screen::make_scene());
  game.frames(1);
  return static_cast<platform::Layer*>(platform::Engine::get().running_scene()->children().front().get());
}

// Keeps only the showIconAd events recorded since the given mark, in order. An empty result
// therefore means no such call was made, whatever other advert events there were.
std::vector<Event> icon_calls(std::size_t from) {
  std::vector<Event> out;
  for (const auto& e : adverts(from))
    if (e.name == "showIconAd") out.push_back(e);
  return out;
}

TEST(Banner, TheTitleMakesRoomAndPlacesTheIconByTheBannerHeight) {
  REQUIRE_JAVA();
  // The rows pin two limits. A height of 20 squeezes the layer but shows no icon, while 21 shows
  // both. A height of 1920 equals the screen, which would leave a scale of 0, so it counts as no
  // banner.
  struct Case {
    const char* reply;
    float scale_y;
    bool frame;
    std::vector<std::string> icon;  // the showIconAd arguments, empty when not shown
  } cases[] = {
      {"0", 1.0f, false, {}},
      {"20", 1.0f - 20.0f / 1920, false, {}},
      {"21", 1.0f - 21.0f / 1920, true, {"900", "83", "140", "187"}},
      {"150", 1.0f - 150.0f / 1920, true, {"900", "201", "140", "187"}},
      // Replies the screen cannot have count as no banner.
      {"-5", 1.0f, false, {}},
      {"1920", 1.0f, false, {}},
      {"99999999999", 1.0f, false, {}},
      {"abc", 1.0f, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    host::GameRunner game({.screen = {1080, 1920}, .banner_height = c.reply, .icon_loaded = "YES"});
    // Marked before the title opens, because the calls under test are made while it opens.
    const auto from = mark();
    platform::Layer* layer = open_title(game);
    // This is an exact float comparison, so the expected values are written as the same kind of
    // expression, such as 1 - 150/1920 = 0.921875.
    EXPECT_EQ(layer->scale_y(), c.scale_y);
    // Anchoring at y 0 keeps the bottom edge fixed, so the squeeze frees space only at the top.
    EXPECT_EQ(layer->anchor(), (platform::Vec2{0.5f, 0}));
    platform::Node* frame = game.harness().find_one("Frame.png");
    EXPECT_EQ(frame != nullptr, c.frame);
    if (frame) {
      EXPECT_EQ(frame->position(), (platform::Vec2{690, 930}));
      EXPECT_EQ(frame->z(), 1000);
    }
    const auto icons = icon_calls(from);
    if (c.icon.empty()) {
      EXPECT_TRUE(icons.empty());
    } else {
      EXPECT_EQ(icons, (std::vector<Event>{{"advert", "showIconAd", c.icon}}));
    }
  }
}

TEST(Banner, NoIconAdvertWhenNoneIsLoaded) {
  REQUIRE_JAVA();
  host::GameRunner game({.banner_height = "150", .icon_loaded = "NO"});
  const auto from = mark();
  open_title(game);
  EXPECT_EQ(game.harness().find_one("Frame.png"), nullptr);
  EXPECT_TRUE(icon_calls(from).empty());
}

// Calls Icon_Ad_Slot directly. The loading row gets its icon even with a height of 0, unlike the
// title, which needs more than 20. In the overflow row the product is 2,820,000,000, above the
// 32-bit signed limit of 2,147,483,647.
TEST(Banner, TheSlotsPlaceTheIconBelowTheBanner) {
  REQUIRE_JAVA();
  struct Case {
    const char* what;
    platform::Size screen;
    const char* reply;
    IconSlot slot;
    platform::Vec2 frame_at;
    std::vector<std::string> icon;
  } cases[] = {
      {"hospital slot", {1080, 1920}, "150", IconSlot::hospital, {90, 820}, {"56", "391", "140", "187"}},
      {"loading slot: no banner test", {1080, 1920}, "0", IconSlot::loading, {90, 330}, {"56", "1207", "140", "187"}},
      // 3,000,000 x 940 does not fit in 32 bits; the icon still lands below the banner.
      {"a banner height whose product overflows an int", {1080, 4000000}, "3000000", IconSlot::usual,
       {690, 930}, {"900", "2886718", "140", "390625"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::GameRunner game({.screen = c.screen, .banner_height = c.reply, .icon_loaded = "YES"});
    platform::Layer* layer = open_title(game);
    // Marked after the title opens, since with a tall banner the title places an icon of its own,
    // which would otherwise be counted here.
    const auto from = mark();
    platform::Sprite* frame = Icon_Ad_Slot(layer, c.slot);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->position(), c.frame_at);
    EXPECT_EQ(icon_calls(from), (std::vector<Event>{{"advert", "showIconAd", c.icon}}));
  }
  // The loading slot hides the icon advert when none is loaded.
  host::GameRunner game({.icon_loaded = "NO"});
  platform::Layer* layer = open_title(game);
  const auto from = mark();
  EXPECT_EQ(Icon_Ad_Slot(layer, IconSlot::loading), nullptr);
  // Hiding is itself a showIconAd call, with zero width and height, so one event is expected here
  // rather than none.
  EXPECT_EQ(icon_calls(from), (std::vector<Event>{{"advert", "showIconAd", {"0", "1920", "0", "0"}}}));
}

TEST(Banner, ThePollSqueezesOnceWhenTheHeightIsFirstKnown) {
  REQUIRE_JAVA();
  host::GameRunner game({.banner_height = "0"});
  platform::Layer* layer = open_title(game);
  game.seconds(2.5);
  EXPECT_EQ(layer->scale_y(), 1.0f);
  jh::set_answer(jh::Query::banner_height, "150");
  game.seconds(1);
  EXPECT_EQ(layer->scale_y(), 1.0f - 150.0f / 1920);
  // A second, different height shows that the first known one sticks: the scale must stay at the
  // value for 150.
  jh::set_answer(jh::Query::banner_height, "300");
  const auto from = mark();
  game.seconds(3);
  EXPECT_EQ(layer->scale_y(), 1.0f - 150.0f / 1920);
  for (const auto& e : adverts(from)) EXPECT_NE(e.name, "bannerHeight");  // no longer asked
}

// Runs with the Java half turned off, so the music restart must not depend on it.
TEST(Banner, ThePollRestartsStoppedMusicWithinASecond) {
  host::GameRunner game({.java = false});
  open_title(game);
  game.seconds(0.3);
  platform::Audio::get().music_stop();
  const auto from = mark();
  game.seconds(1);
  EXPECT_TRUE(platform::Audio::get().music_is_playing());
  EXPECT_TRUE(in_order(events({"audio"}, from), {{"audio", "music_play", {"BGM_game3_brisk.mp3", "true"}}}));
}

TEST(Banner, ATouchOnTheSqueezedLayerHitsWhatIsDrawnThere) {
  REQUIRE_JAVA();
  host::GameRunner game({.banner_height = "150"});
  open_title(game);
  game.seconds(2.2);  // the play button has slid in
  platform::Node* play = game.harness().find_one("play_button.png");
  ASSERT_NE(play, nullptr);
  const float s = 1.0f - 150.0f / 1920;
  // Read in the layer's own coordinates, which the squeeze leaves alone; multiplying y by the
  // scale gives the drawn place.
  const platform::Vec2 at = play->position();
  // Where the button would be unsqueezed, above its squeezed place: nothing happens.
  game.tap({at.x, at.y + 58});
  game.frames(1);
  EXPECT_EQ(running_scene(), "Main_Screen");
  game.tap({at.x, at.y * s});
  game.frames(1);
  EXPECT_EQ(running_scene(), "Level_Screen");
}

}  // namespace
