/*
 * Drives the Java side of the bridge from native code and watches both directions. Calls go down
 * through call_bridge(), and the Java side records them, answers queries from settings made here
 * and throws when told to; drain_calls() then hands over the record and empties it. In the other
 * direction report_reward() makes Java call the three native callbacks, which count themselves in
 * g_reward_callbacks. That path needs register_natives() first. Settings, record and counters
 * outlast a single call, so the order of steps within a test matters.
 */
#include "platform/jni/java_half.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <ostream>
#include <string>
#include <vector>

#include "platform/jni/java_bridge.h"
#include "vm_fixture.h"

// The game defines these callbacks in its own code; this program defines them to see that the
// stand-in reaches native code.
namespace {
// Indexed in the order loaded, failed to load, earned, which the expected counts in
// RewardCallbacksReachNativeCode follow.
std::array<std::atomic<int>, 3> g_reward_callbacks{};
}

// The name follows the JNI pattern of Java_, package, class and method, and extern "C" keeps it
// unmangled. The tests also register the addresses themselves, so they don't depend on the VM
// finding these symbols in the executable.
extern "C" JNIEXPORT void JNICALL
Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardADLoaded(JNIEnv*, jclass) {
  ++g_reward_callbacks[0];
}
extern "C" JNIEXPORT void JNICALL
Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardAdFailedToLoad(JNIEnv*, jclass) {
  ++g_reward_callbacks[1];
}
extern "C" JNIEXPORT void JNICALL
Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnUserEarnedReward(JNIEnv*, jclass) {
  ++g_reward_callbacks[2];
}

namespace platform::java_half {
// gtest finds this through the namespace of JavaCall, so it has to stand here and not in the
// anonymous namespace. A failed comparison then prints a call as "showRectangleBanner 1".
void PrintTo(const JavaCall& call, std::ostream* os) {
  *os << call.method;
  for (const std::string& arg : call.args) *os << ' ' << arg;
}
}  // namespace platform::java_half

namespace {

namespace java = platform::java;
namespace java_half = platform::java_half;
using java_half::JavaCall;
using java_half::Query;

constexpr const char* kMorvent = "com/sdk/brixlane/BrixlaneMorvent";
constexpr const char* kRewarded = "com/sdk/brixlane/BrixlaneRewardedAdmob";
constexpr const char* kStringResult = "()Ljava/lang/String;";

using JavaHalf = jni_test::VmTest;

// Calls a static method of BrixlaneMorvent the way the game does; returns the reply of a query
// (nullopt for null), and reports in *threw whether it threw.
std::optional<std::string> call_bridge(const char* name, const char* signature,
                                       const std::vector<jint>& args, bool* threw = nullptr) {
  auto m = java::find_static_method(kMorvent, name, signature);
  // An ASSERT can't be used in a function that returns a value. *threw stays untouched on this
  // path, which is why callers that expect no exception start it at true.
  if (!m) {
    ADD_FAILURE() << "no " << name << signature;
    return std::nullopt;
  }
  std::vector<jvalue> values;
  // The A variants of the JNI calls take an array, so one helper serves any number of int
  // arguments.
  for (jint arg : args) values.push_back(jvalue{.i = arg});
  std::optional<std::string> reply;
  // The kind of JNI call has to match the return type. "(IIII)V" ends in )V and is called as void;
  // "()Ljava/lang/String;" doesn't and is called for an object.
  if (std::string_view(signature).ends_with(")V")) {
    m->env->CallStaticVoidMethodA(m->cls, m->id, values.data());
  } else {
    auto text = static_cast<jstring>(m->env->CallStaticObjectMethodA(m->cls, m->id, values.data()));
    // After a throw the returned reference means nothing, so the exception is checked first. Null
    // is kept as nullopt here, because to_utf8 would turn it into an empty string.
    if (!m->env->ExceptionCheck() && text != nullptr) reply = java::to_utf8(m->env, text);
    m->env->DeleteLocalRef(text);
  }
  // Clears the exception before the next JNI call needs a clean state, and tells whether there was
  // one.
  const bool thrown = java::clear_pending_exception(m->env);
  if (threw != nullptr) *threw = thrown;
  m->env->DeleteLocalRef(m->cls);
  return reply;
}

// A null answer and a thrown exception both come back as nullopt; call_bridge() with threw tells
// them apart.
std::optional<std::string> ask(Query query) {
  return call_bridge(java_half::query_method(query), kStringResult, {});
}

TEST_F(JavaHalf, EveryBridgeMethodIsRecordedWithItsArguments) {
  struct Case {
    const char* name;
    const char* signature;
    std::vector<jint> args;
    std::vector<std::string> recorded_args;
  };
  // Queries are recorded like the other calls. Arguments are kept as decimal text in the order
  // given, without limits on sign or size: the smallest int comes back as -2147483648.
  const Case cases[] = {
      {"isIconLoaded", kStringResult, {}, {}},
      {"ShowAlertAD", "()V", {}, {}},
      {"isAlertLoaded", kStringResult, {}, {}},
      {"moreApps", "()V", {}, {}},
      {"RewardVideoAD", "()V", {}, {}},
      {"bannerAdTop", "()V", {}, {}},
      {"bannerHeight", kStringResult, {}, {}},
      {"bannerAdBottom", "()V", {}, {}},
      {"hideBanner", "()V", {}, {}},
      {"interstitialAd", "()V", {}, {}},
      {"showRectangleBanner", "(I)V", {1}, {"1"}},
      {"rectangleBannerHide", "()V", {}, {}},
      {"showIconAd", "(IIII)V", {900, 63, 140, 187}, {"900", "63", "140", "187"}},
      {"showIconAd", "(IIII)V", {0, 1920, 0, 0}, {"0", "1920", "0", "0"}},
      {"showIconAd", "(IIII)V", {-7, INT32_MIN, INT32_MAX, 0},
       {"-7", "-2147483648", "2147483647", "0"}},
  };
  std::vector<JavaCall> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at true so that a method that isn't found fails this check as well.
    bool threw = true;
    call_bridge(c.name, c.signature, c.args, &threw);
    EXPECT_FALSE(threw);
    expected.push_back({c.name, c.recorded_args});
  }
  EXPECT_EQ(java_half::drain_calls(), expected);
  // The first drain emptied the record, so a second one returns nothing.
  EXPECT_EQ(java_half::drain_calls(), std::vector<JavaCall>{});
}

TEST_F(JavaHalf, QueriesAnswerFromSettings) {
  // The answers before anything has been set; ResetRestoresTheDefaults expects two of them again.
  EXPECT_EQ(ask(Query::icon_loaded), "NO");
  EXPECT_EQ(ask(Query::alert_loaded), "NO");
  EXPECT_EQ(ask(Query::banner_height), "0");

  struct Case {
    Query query;
    std::optional<std::string> answer;
  };
  // Answers must come back exactly as set, with no trimming, change of case or parsing: "YES "
  // keeps its blank, "150px" its unit, and non-ASCII text survives both conversions. An empty
  // string and null stay different answers.
  const Case cases[] = {
      {Query::icon_loaded, "YES"},      {Query::icon_loaded, "yes"},
      {Query::icon_loaded, "YES "},     {Query::icon_loaded, ""},
      {Query::icon_loaded, std::nullopt}, {Query::alert_loaded, "YES"},
      {Query::alert_loaded, std::nullopt}, {Query::banner_height, "150"},
      {Query::banner_height, " 150"},   {Query::banner_height, "150px"},
      {Query::banner_height, "abc"},    {Query::banner_height, "\xd9\xa1\xd9\xa5"},
      {Query::banner_height, std::nullopt},
  };
  for (const Case& c : cases) {
    // The word (null) is just for the trace; the comparison below uses the optional itself.
    SCOPED_TRACE(std::string(java_half::query_method(c.query)) + " = " +
                 c.answer.value_or("(null)"));
    ASSERT_TRUE(java_half::set_answer(c.query, c.answer));
    EXPECT_EQ(ask(c.query), c.answer);
  }

  // Each query keeps its own answer.
  ASSERT_TRUE(java_half::set_answer(Query::icon_loaded, "YES"));
  ASSERT_TRUE(java_half::set_answer(Query::alert_loaded, "NO"));
  ASSERT_TRUE(java_half::set_answer(Query::banner_height, "96"));
  EXPECT_EQ(ask(Query::icon_loaded), "YES");
  EXPECT_EQ(ask(Query::alert_loaded), "NO");
  EXPECT_EQ(ask(Query::banner_height), "96");
}

TEST_F(JavaHalf, ThrowOnNextFailsOnlyTheNextCall) {
  struct Case {
    const char* name;
    const char* signature;
    std::vector<jint> args;
  };
  const Case cases[] = {
      {"bannerAdTop", "()V", {}},
      {"isIconLoaded", kStringResult, {}},
      {"showIconAd", "(IIII)V", {1, 2, 3, 4}},
  };
  JNIEnv* env = java::env();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(java_half::throw_on_next(c.name));
    bool threw = false;
    auto reply = call_bridge(c.name, c.signature, c.args, &threw);
    EXPECT_TRUE(threw);
    // Says most for isIconLoaded, which would otherwise have answered: a call that throws gives no
    // string. The void methods have no reply in either case.
    EXPECT_FALSE(reply);
    EXPECT_FALSE(env->ExceptionCheck());
    // The same call again must go through, since one throw uses up the request. threw is
    // overwritten by each call.
    call_bridge(c.name, c.signature, c.args, &threw);
    EXPECT_FALSE(threw);
    const auto calls = java_half::drain_calls();
    ASSERT_EQ(calls.size(), 2u);
    // Both calls are in the record with the same arguments, so the Java side records a call before
    // it throws.
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_EQ(calls[0].method, c.name);
  }

  // A name that isn't a bridge method is turned down at once with false, and the exception check
  // shows that the refusal leaves nothing pending in the VM.
  for (const char* not_a_bridge_method : {"showVideoAd", "reset", "setAnswer", ""}) {
    SCOPED_TRACE(not_a_bridge_method);
    EXPECT_FALSE(java_half::throw_on_next(not_a_bridge_method));
    EXPECT_FALSE(env->ExceptionCheck());
  }
}

TEST_F(JavaHalf, ResetRestoresTheDefaults) {
  // Changes each kind of state that reset() has to undo: an answer, a null answer, a throw still
  // waiting and a recorded call.
  ASSERT_TRUE(java_half::set_answer(Query::icon_loaded, "YES"));
  ASSERT_TRUE(java_half::set_answer(Query::banner_height, std::nullopt));
  ASSERT_TRUE(java_half::throw_on_next("moreApps"));
  call_bridge("hideBanner", "()V", {});

  ASSERT_TRUE(java_half::reset());
  EXPECT_EQ(java_half::drain_calls(), std::vector<JavaCall>{});
  EXPECT_EQ(ask(Query::icon_loaded), "NO");
  EXPECT_EQ(ask(Query::banner_height), "0");
  bool threw = true;
  // The throw requested above was never used up, so without the reset it would strike here.
  call_bridge("moreApps", "()V", {}, &threw);
  EXPECT_FALSE(threw);
}

// JNI takes native functions as void*, and a function pointer doesn't convert to that without a
// cast. The template accepts any function type.
template <typename Function>
void* address_of(Function* function) {
  return reinterpret_cast<void*>(function);
}

// Names and signatures have to match the native methods declared by the Java class, as the
// rejected cases in the next test show.
const std::vector<java::NativeMethod> kRewardCallbacks = {
    {"BrixlaneOnRewardADLoaded", "()V",
     address_of(&Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardADLoaded)},
    {"BrixlaneOnRewardAdFailedToLoad", "()V",
     address_of(&Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardAdFailedToLoad)},
    {"BrixlaneOnUserEarnedReward", "()V",
     address_of(&Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnUserEarnedReward)},
};

TEST_F(JavaHalf, RegisterNativesRejectsMismatches) {
  // A real function, so that in all but the last case the pointer can't be the reason for the
  // refusal.
  void* callback = kRewardCallbacks[0].function;
  struct Case {
    const char* label;
    const char* class_path;
    std::vector<java::NativeMethod> methods;
  };
  // A single bad entry makes the whole registration fail, even next to a good one. moreApps exists
  // with this signature but isn't declared native, so it can't be bound. A null function is
  // refused although its name and signature are right.
  const Case cases[] = {
      {"unknown method", kRewarded, {{"BrixlaneOnRewardClosed", "()V", callback}}},
      {"wrong signature", kRewarded, {{"BrixlaneOnRewardADLoaded", "(I)V", callback}}},
      {"not a native method", kMorvent, {{"moreApps", "()V", callback}}},
      {"one bad among good", kRewarded,
       {kRewardCallbacks[0], {"BrixlaneOnRewardClosed", "()V", callback}}},
      {"class missing", "com/sdk/brixlane/BrixlaneMissing", kRewardCallbacks},
      {"null function", kRewarded, {{"BrixlaneOnRewardADLoaded", "()V", nullptr}}},
  };
  JNIEnv* env = java::env();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FALSE(java::register_natives(c.class_path, c.methods));
    EXPECT_FALSE(env->ExceptionCheck());
  }
}

TEST_F(JavaHalf, RewardCallbacksReachNativeCode) {
  using java_half::RewardEvent;
  // Unbound natives: Java fails with UnsatisfiedLinkError, which is cleared.
  JNIEnv* env = java::env();
  jclass rewarded = env->FindClass(kRewarded);
  ASSERT_NE(rewarded, nullptr);
  // Natives stay bound to the class across tests, so they are unbound here to make the first
  // report fail whatever ran before.
  env->UnregisterNatives(rewarded);
  env->DeleteLocalRef(rewarded);
  EXPECT_FALSE(java_half::report_reward(RewardEvent::loaded));
  EXPECT_FALSE(env->ExceptionCheck());

  ASSERT_TRUE(java::register_natives(kRewarded, kRewardCallbacks));
  // The counters are global and keep their values from earlier reports, so they start from zero
  // here.
  for (auto& count : g_reward_callbacks) count = 0;
  struct Case {
    RewardEvent event;
    std::array<int, 3> counts_after;
  };
  // The counts are running totals: the second earned event takes the last number from 1 to 2 and
  // leaves the others alone, which shows that an event reaches its own callback and no other.
  const Case cases[] = {
      {RewardEvent::loaded, {1, 0, 0}},
      {RewardEvent::failed_to_load, {1, 1, 0}},
      {RewardEvent::earned, {1, 1, 1}},
      {RewardEvent::earned, {1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    EXPECT_TRUE(java_half::report_reward(c.event));
    // The counts are read straight after the report, so the callback has to run before
    // report_reward() returns. The atomics are copied into plain ints to be compared, and the
    // extra parentheses keep the macro from splitting its argument at the commas.
    EXPECT_EQ((std::array<int, 3>{g_reward_callbacks[0], g_reward_callbacks[1],
                                  g_reward_callbacks[2]}),
              c.counts_after);
  }
}

}  // namespace
