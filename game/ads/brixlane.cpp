/*
 * Turns the calls of the advertising facade into JNI calls on one Java class, and passes Java's
 * reward callbacks on to a C++ listener. Outgoing calls go through call_void or call_query, which
 * look the method up anew, clear an exception and drop the local class reference. Query replies
 * come back as text, read as YES or as a whole number. The callbacks share one global listener
 * pointer and do nothing while it is null.
 */
#include "game/ads/brixlane.h"

#include <jni.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/jni/java_bridge.h"

BrixlaneRewardListener* brixlaneRewardListener = nullptr;

namespace {

constexpr const char* kBridgeClass = "com/sdk/brixlane/BrixlaneMorvent";

// Calls a void static method; a Java exception it throws is cleared and the call counts as skipped.
template <class... Args>
void call_void(const char* method, const char* signature, Args... args) {
  auto m = platform::java::find_static_method(kBridgeClass, method, signature);
  if (!m) return;
  // The signature string must fit the arguments handed over, because this JNI call is variadic and
  // the compiler checks neither their number nor their types.
  m->env->CallStaticVoidMethod(m->cls, m->id, args...);
  platform::java::clear_pending_exception(m->env);
  // A game thread may run long without returning to Java, so local references left here would pile
  // up until the table is full.
  m->env->DeleteLocalRef(m->cls);
}

// Calls a query; nothing when the method is missing or throws.
std::optional<std::string> call_query(const char* method) {
  auto m = platform::java::find_static_method(kBridgeClass, method, "()Ljava/lang/String;");
  if (!m) return std::nullopt;
  jobject reply = m->env->CallStaticObjectMethod(m->cls, m->id);
  // Tested before the reply is read, since after a throw the returned object has no meaning.
  const bool threw = platform::java::clear_pending_exception(m->env);
  std::optional<std::string> text;
  if (!threw) text = platform::java::to_utf8(m->env, static_cast<jstring>(reply));
  if (reply) m->env->DeleteLocalRef(reply);
  m->env->DeleteLocalRef(m->cls);
  return text;
}

bool answers_yes(const char* method) {
  const auto reply = call_query(method);
  // The match is exact: a lower-case yes, an empty reply and a failed query all give false.
  return reply && *reply == "YES";
}

// The screen rectangle of a design-space box centred on (x, y): left, top (from the top edge),
// width and height in whole pixels.
void call_show_icon(float x, float y, float w, float h) {
  const platform::Engine& e = platform::Engine::get();
  const platform::Size frame = e.frame_size();
  const platform::Size win = e.window_size();
  const float sx = e.view_scale_x(), sy = e.view_scale_y();
  // Offsets are taken from the window's centre, scaled, then added to the frame's centre. With a
  // 768 x 1024 window, a 1536 x 2048 frame and scale 2, a 100 x 100 box at (690, 940) gives left
  // 768 + 256 * 2 = 1280, top 1024 - 478 * 2 = 68, and sides of 200.
  const float left = frame.width / 2 + ((x - w / 2) - win.width / 2) * sx;
  const float top = frame.height / 2 - ((y + h / 2) - win.height / 2) * sy;
  const float width = ((x + w / 2) - (x - w / 2)) * sx;
  const float height = ((y + h / 2) - (y - h / 2)) * sy;
  call_void("showIconAd", "(IIII)V", static_cast<jint>(left), static_cast<jint>(top), static_cast<jint>(width),
            static_cast<jint>(height));
}

}  // namespace

int Brixlane::parse_height(const char* reply) {
  if (!reply) return 0;
  const char* p = reply;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // The digit must follow the sign directly, so "-" and "+ 5" both give 0.
  if (*p < '0' || *p > '9') return 0;
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // One above INT_MAX may pass, as it is the size of INT_MIN; stopping beyond that keeps a long
    // run of digits from overflowing value.
    if (value > static_cast<long long>(INT_MAX) + 1) break;  // past either limit already
  }
  if (negative) value = -value;
  // For example, 2147483648 becomes 2147483647, while -2147483648 comes through unchanged.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool Brixlane::isIconADLoaded() { return answers_yes("isIconLoaded"); }
void Brixlane::ShowOverlayAD() { call_void("ShowAlertAD", "()V"); }
bool Brixlane::isOverlayADLoaded() { return answers_yes("isAlertLoaded"); }
void Brixlane::showMoreApps() { call_void("moreApps", "()V"); }
void Brixlane::showRewardAds() { call_void("RewardVideoAD", "()V"); }
void Brixlane::showBannerAdsTop() { call_void("bannerAdTop", "()V"); }

int Brixlane::getBannerHeight() {
  const auto reply = call_query("bannerHeight");
  return reply ? parse_height(reply->c_str()) : 0;
}

void Brixlane::showBannerAdsBottom() { call_void("bannerAdBottom", "()V"); }
void Brixlane::hideBannerAds() { call_void("hideBanner", "()V"); }
void Brixlane::showInterstitialAds() { call_void("interstitialAd", "()V"); }

void Brixlane::showRectangleBanner(rectangleBannerPostion position) {
  // The enum's number crosses to Java as it stands, so renumbering the enum changes what Java
  // receives.
  call_void("showRectangleBanner", "(I)V", static_cast<jint>(position));
}

void Brixlane::hideRectangleBanner() { call_void("rectangleBannerHide", "()V"); }
void Brixlane::showIconAd(float x, float y, float w, float h) { call_show_icon(x, y, w, h); }
// Hiding is a show request with a box of zero width and height.
void Brixlane::hideIconAd() { call_show_icon(0, 0, 0, 0); }

// The last listener set replaces the one before without telling it. The pointer is borrowed, so a
// listener has to be removed before it is destroyed.
void Brixlane::setBrixlaneRewardListener(BrixlaneRewardListener* listener) {
  if (brixlaneRewardListener) brixlaneRewardListener = nullptr;
  brixlaneRewardListener = listener;
}

void Brixlane::removeBrixlaneRewardListener() {
  if (brixlaneRewardListener) brixlaneRewardListener = nullptr;
}

extern "C" {

// Java finds these functions by their names, which spell out the package, class and method, so
// both sides must be renamed together. The listener runs on the thread Java calls from.
JNIEXPORT void JNICALL Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardADLoaded(JNIEnv*, jobject) {
  if (!brixlaneRewardListener) return;
  brixlaneRewardListener->onRewardADLoaded();
}

JNIEXPORT void JNICALL Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardAdFailedToLoad(JNIEnv*, jobject) {
  if (!brixlaneRewardListener) return;
  brixlaneRewardListener->onRewardAdFailedToLoad();
}

JNIEXPORT void JNICALL Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnUserEarnedReward(JNIEnv*, jobject) {
  if (!brixlaneRewardListener) return;
  brixlaneRewardListener->onUserEarnedReward();
}

}  // extern "C"
