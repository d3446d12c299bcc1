/*
 * Boots the game inside a host process and passes inputs and time on to the harness. The
 * constructor does the whole start: it settles the Java half, sets the seed and the shared
 * globals, then calls the native entry and launches the application. The Java VM belongs to the
 * process and is shared by its runners, so each constructor sets the VM's switch anew, and the
 * answers too when it runs with Java.
 */
#include "host/game_runner.h"

#include "game/ads/brixlane.h"
#include "game/entry/native_entry.h"
#include "game/app/globals.h"
#include "platform/app.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/jni/java_bridge.h"
#include "platform/jni/java_half.h"
#include "platform/random.h"

namespace host {

namespace {
// There is one attempt per process: `g_tried` keeps a failed start from being repeated, and
// `g_started` holds the result for later calls.
bool g_tried = false;
bool g_started = false;

extern "C" {
// Declared here so that `ensure_java` can take their addresses.
JNIEXPORT void JNICALL Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardADLoaded(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardAdFailedToLoad(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnUserEarnedReward(JNIEnv*, jobject);
}

void record_call(const platform::java_half::JavaCall& call) {
  platform::Engine::get().records().add("advert", call.method, call.args);
}
}  // namespace

bool ensure_java() {
#ifdef GAME_WITHOUT_JAVA_VM
  return false;  // the sanitizer build: the VM's signal handling clashes with AddressSanitizer
#endif
  if (!g_tried) {
    g_tried = true;
    // An earlier run without Java leaves the VM switched off, so the switch is cleared before the
    // start.
    platform::java::set_vm_disabled(false);
    g_started = platform::java::start_vm();
    if (g_started) {
      // Java finds no natives inside an executable by itself: bind the game's callbacks.
      platform::java::register_natives(
          "com/sdk/brixlane/BrixlaneRewardedAdmob",
          {{"BrixlaneOnRewardADLoaded", "()V",
            reinterpret_cast<void*>(&Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardADLoaded)},
           {"BrixlaneOnRewardAdFailedToLoad", "()V",
            reinterpret_cast<void*>(&Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnRewardAdFailedToLoad)},
           {"BrixlaneOnUserEarnedReward", "()V",
            reinterpret_cast<void*>(&Java_com_sdk_brixlane_BrixlaneRewardedAdmob_BrixlaneOnUserEarnedReward)}});
      platform::java_half::forward_calls(record_call);
    }
  }
  return g_started;
}

std::string java_error() { return platform::java::vm_error(); }

GameRunner::GameRunner(const RunOptions& options) : harness_(options.screen, false) {
  java_ = options.java && ensure_java();
  // Also switches off, for this run, a VM that an earlier run has started; `ensure_java` alone
  // would not, as it is skipped when `java` is false.
  platform::java::set_vm_disabled(!java_);
  if (java_) {
    namespace jh = platform::java_half;
    // Reset first, then this run's answers: the Java half is shared by all runs of the process.
    jh::reset();
    jh::set_answer(jh::Query::banner_height, options.banner_height);
    jh::set_answer(jh::Query::icon_loaded, options.icon_loaded);
    jh::set_answer(jh::Query::alert_loaded, options.overlay_loaded);
  }
  // Seeded before the native entry, so that random numbers drawn during the launch already follow
  // the seed.
  platform::random_seed(options.seed);
  // A phone starts every run in a new process: the game's shared globals at their first values,
  // whatever an earlier run in this process left in them.
  which_level = level_count = open_check = Action_Var = 0;
  ResolutionSize = {};
  Device_Resosultion_Height = 0;
  game_native_entry(java_ ? reinterpret_cast<_JNIEnv*>(platform::java::env()) : nullptr);
  platform::Application* app = platform::Application::current();
  app->init_gl_context_attributes();
  app->launched();
}

GameRunner::~GameRunner() = default;

void GameRunner::frames(int n) { harness_.frames(n); }
void GameRunner::seconds(double s) { harness_.seconds(s); }
void GameRunner::tap(platform::Vec2 design) { harness_.tap(design); }
void GameRunner::tap(platform::Node* node) { harness_.tap(node); }
void GameRunner::background() {
  // Noted before the application is told, so the note comes ahead of whatever the game does in
  // answer.
  platform::Harness::note("background");
  platform::Application::current()->entered_background();
}
void GameRunner::foreground() {
  platform::Harness::note("foreground");
  platform::Application::current()->entering_foreground();
}

}  // namespace host
