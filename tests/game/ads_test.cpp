// The advertising facade against the Java half, with a Java VM and without one.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "game/ads/brixlane.h"
#include "game_support.h"
#include "platform/jni/java_bridge.h"
#include "platform/jni/java_half.h"

using namespace game_test;
namespace jh = platform::java_half;

namespace {

struct FacadeCall {
  const char* what;
  std::function<void()> call;
  Event expected;
};

// Rows for functions that return a value drop it, so a caller checking replies has to ask again.
// The two icon rows hold for a 1080x1920 screen only: hideIconAd passes 0, 1920, 0, 0, which is
// what an empty box at the origin becomes there.
std::vector<FacadeCall> every_void_call() {
  return {
      {"ShowOverlayAD", [] { Brixlane::ShowOverlayAD(); }, {"advert", "ShowAlertAD", {}}},
      {"showMoreApps", [] { Brixlane::showMoreApps(); }, {"advert", "moreApps", {}}},
      {"showRewardAds", [] { Brixlane::showRewardAds(); }, {"advert", "RewardVideoAD", {}}},
      {"showBannerAdsTop", [] { Brixlane::showBannerAdsTop(); }, {"advert", "bannerAdTop", {}}},
      {"showBannerAdsBottom", [] { Brixlane::showBannerAdsBottom(); }, {"advert", "bannerAdBottom", {}}},
      {"hideBannerAds", [] { Brixlane::hideBannerAds(); }, {"advert", "hideBanner", {}}},
      {"showInterstitialAds", [] { Brixlane::showInterstitialAds(); }, {"advert", "interstitialAd", {}}},
      {"showRectangleBanner", [] { Brixlane::showRectangleBanner(Brixlane::rectangleBannerCenter); },
       {"advert", "showRectangleBanner", {"1"}}},
      {"hideRectangleBanner", [] { Brixlane::hideRectangleBanner(); }, {"advert", "rectangleBannerHide", {}}},
      {"showIconAd", [] { Brixlane::showIconAd(690, 940, 100, 100); },
       {"advert", "showIconAd", {"900", "63", "140", "187"}}},
      {"hideIconAd", [] { Brixlane::hideIconAd(); }, {"advert", "showIconAd", {"0", "1920", "0", "0"}}},
      {"isIconADLoaded", [] { Brixlane::isIconADLoaded(); }, {"advert", "isIconLoaded", {}}},
      {"isOverlayADLoaded", [] { Brixlane::isOverlayADLoaded(); }, {"advert", "isAlertLoaded", {}}},
      {"getBannerHeight", [] { Brixlane::getBannerHeight(); }, {"advert", "bannerHeight", {}}},
  };
}

// Starting the game already makes advert calls, so the mark is taken afresh before each row and
// the events after it must be exactly one. The screen size is fixed because the icon rows' pixel
// values depend on it.
TEST(Facade, EveryFunctionCallsItsJavaMethodWithItsArguments) {
  REQUIRE_JAVA();
  host::GameRunner game({.screen = {1080, 1920}});
  for (const auto& c : every_void_call()) {
    SCOPED_TRACE(c.what);
    const auto from = mark();
    c.call();
    EXPECT_EQ(adverts(from), std::vector<Event>{c.expected});
    // An exception left pending would make later JNI calls on this thread invalid, so each row has
    // to end without one.
    EXPECT_FALSE(platform::java::env()->ExceptionCheck());
  }
}

// The comparison is exact: case, a leading or trailing blank and an extra letter all turn the
// answer into false, and so does a null reply.
TEST(Facade, LoadedRepliesMustBeExactlyYes) {
  REQUIRE_JAVA();
  host::GameRunner game;
  struct Case {
    std::optional<std::string> reply;
    bool loaded;
  } cases[] = {{"YES", true}, {"yes", false}, {"YES ", false}, {" YES", false}, {"", false},
               {std::nullopt, false}, {"YESS", false}, {"NO", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply ? "\"" + *c.reply + "\"" : "null");
    // Both queries get the same reply, so the two getters are held to one rule.
    jh::set_answer(jh::Query::icon_loaded, c.reply);
    jh::set_answer(jh::Query::alert_loaded, c.reply);
    EXPECT_EQ(Brixlane::isIconADLoaded(), c.loaded);
    EXPECT_EQ(Brixlane::isOverlayADLoaded(), c.loaded);
  }
}

struct HeightCase {
  std::optional<std::string> reply;
  int height;
};

// Leading white space is skipped, one sign is allowed and reading stops at the first character
// that is not a digit, so "150px" gives 150 but "- 5" gives 0. A leading zero does not mean octal,
// and a value too large for int stops at INT_MAX or INT_MIN.
const HeightCase kHeights[] = {
    {"150", 150},        {" 150", 150},       {"\t\n150", 150},  {"150px", 150},
    {"+150", 150},       {"-5", -5},          {"abc", 0},        {"", 0},
    {"   ", 0},          {std::nullopt, 0},   {"+", 0},          {"- 5", 0},
    {"2147483647", INT_MAX}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"0150", 150},
};

// The parser takes plain text and needs no Java VM, so its cases run ahead of REQUIRE_JAVA. The
// second loop sends the same replies through Java and expects the same heights.
TEST(Facade, BannerHeightRepliesReadLikeAStreamExtraction) {
  for (const auto& c : kHeights) {
    SCOPED_TRACE(c.reply ? "\"" + *c.reply + "\"" : "null");
    EXPECT_EQ(Brixlane::parse_height(c.reply ? c.reply->c_str() : nullptr), c.height);
  }
  REQUIRE_JAVA();
  host::GameRunner game;
  for (const auto& c : kHeights) {
    SCOPED_TRACE(c.reply ? "\"" + *c.reply + "\"" : "null");
    jh::set_answer(jh::Query::banner_height, c.reply);
    EXPECT_EQ(Brixlane::getBannerHeight(), c.height);
  }
}

// The point given is the box's centre in a 768x1024 space with y upwards; Java gets the left and
// top edges with y downwards, then width and height. On 1080x1920 the factors are 1.40625 and
// 1.875, so 690, 940, 100, 100 gives left 970.3 - 70.3 = 900, top 1920 - 1762.5 - 93.75 = 63.75,
// width 140.6 and height 187.5. Fractions are cut off, not rounded: 63, 140, 187.
TEST(Facade, TheIconBoxBecomesWholeScreenPixels) {
  REQUIRE_JAVA();
  struct Case {
    platform::Size screen;
    float x, y, w, h;
    std::vector<std::string> passed;
  } cases[] = {
      {{1080, 1920}, 690, 940, 100, 100, {"900", "63", "140", "187"}},
      {{1080, 1920}, 0, 0, 0, 0, {"0", "1920", "0", "0"}},
      {{768, 1024}, 90, 330, 100, 100, {"40", "644", "100", "100"}},
      {{720, 1280}, 90, 830, 100, 100, {"37", "180", "93", "125"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " at " << c.x << ", " << c.y);
    host::GameRunner game({.screen = c.screen});
    const auto from = mark();
    Brixlane::showIconAd(c.x, c.y, c.w, c.h);
    EXPECT_EQ(adverts(from), (std::vector<Event>{{"advert", "showIconAd", c.passed}}));
  }
}

TEST(Facade, AJavaExceptionIsClearedAndTheCallCountsAsSkipped) {
  REQUIRE_JAVA();
  host::GameRunner game;
  // Both answers differ from what a skipped call returns, so 0 and false below can only come from
  // the exception, and the final checks show the answers still get through afterwards.
  jh::set_answer(jh::Query::banner_height, "150");
  jh::set_answer(jh::Query::icon_loaded, "YES");
  struct Case {
    const char* method;
    std::function<void()> call;
  } cases[] = {
      {"bannerHeight", [] { EXPECT_EQ(Brixlane::getBannerHeight(), 0); }},
      {"isIconLoaded", [] { EXPECT_FALSE(Brixlane::isIconADLoaded()); }},
      {"bannerAdTop", [] { Brixlane::showBannerAdsTop(); }},
      {"showIconAd", [] { Brixlane::showIconAd(690, 940, 100, 100); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // The name is the Java method's, not the facade function's. If the throw cannot be set up the
    // test stops, as the call after it would prove nothing.
    ASSERT_TRUE(jh::throw_on_next(c.method));
    c.call();
    EXPECT_FALSE(platform::java::env()->ExceptionCheck());
  }
  // The next calls work as before.
  EXPECT_EQ(Brixlane::getBannerHeight(), 150);
  EXPECT_TRUE(Brixlane::isIconADLoaded());
}

TEST(Facade, ManyCallsLeaveNoLocalReferencesBehind) {
  REQUIRE_JAVA();
  host::GameRunner game;
  JNIEnv* env = platform::java::env();
  // A local frame with room for a few references: leaking one per call would overflow it and
  // -Xcheck:jni style checks aside, EnsureLocalCapacity would keep failing to find room.
  ASSERT_EQ(env->PushLocalFrame(4), JNI_OK);
  // Each round covers a number reply, a yes or no reply and a call whose result is not used, 60000
  // calls in one local frame.
  for (int i = 0; i < 20000; ++i) {
    Brixlane::getBannerHeight();
    Brixlane::isIconADLoaded();
    Brixlane::showMoreApps();
  }
  // Null means no reference is carried out to the outer frame. The pop pairs with the push above.
  env->PopLocalFrame(nullptr);
  EXPECT_FALSE(env->ExceptionCheck());
}

// No REQUIRE_JAVA here, since this is the case without a VM. The table's calls drop their results,
// so the three getters are asked again for their fallback values: false, false and 0.
TEST(Facade, WithoutAJavaVmEveryCallIsSkipped) {
  host::GameRunner game({.java = false});
  const auto from = mark();
  for (const auto& c : every_void_call()) c.call();
  EXPECT_FALSE(Brixlane::isIconADLoaded());
  EXPECT_FALSE(Brixlane::isOverlayADLoaded());
  EXPECT_EQ(Brixlane::getBannerHeight(), 0);
  EXPECT_TRUE(adverts(from).empty());
}

struct CountingListener : BrixlaneRewardListener {
  int loaded = 0, failed = 0, earned = 0;
  void onRewardADLoaded() override { ++loaded; }
  void onRewardAdFailedToLoad() override { ++failed; }
  void onUserEarnedReward() override { ++earned; }
};

// Reporting an event succeeds with or without a listener; the counts show whether it was
// delivered. The second earned event tells a counter from a flag.
TEST(Facade, RewardCallbacksReachOnlyARegisteredListener) {
  REQUIRE_JAVA();
  host::GameRunner game;
  EXPECT_EQ(brixlaneRewardListener, nullptr);
  EXPECT_TRUE(jh::report_reward(jh::RewardEvent::loaded));  // no listener: nothing happens
  CountingListener listener;
  Brixlane::setBrixlaneRewardListener(&listener);
  EXPECT_TRUE(jh::report_reward(jh::RewardEvent::loaded));
  EXPECT_TRUE(jh::report_reward(jh::RewardEvent::failed_to_load));
  EXPECT_TRUE(jh::report_reward(jh::RewardEvent::earned));
  EXPECT_TRUE(jh::report_reward(jh::RewardEvent::earned));
  EXPECT_EQ((std::vector<int>{listener.loaded, listener.failed, listener.earned}), (std::vector<int>{1, 1, 2}));
  // The facade was given the address of a local object, so it has to be removed before that object
  // goes out of scope. The checks in between are EXPECTs, which let the test run on to this point.
  Brixlane::removeBrixlaneRewardListener();
  EXPECT_EQ(brixlaneRewardListener, nullptr);
  EXPECT_TRUE(jh::report_reward(jh::RewardEvent::earned));
  EXPECT_EQ(listener.earned, 2);
}

}  // namespace
