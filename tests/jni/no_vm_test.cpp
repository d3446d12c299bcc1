// Without a running Java VM, and across the VM's one life in this process.
#include <gtest/gtest.h>

#include <string>

#include "platform/jni/java_bridge.h"
#include "platform/jni/java_half.h"

namespace {

namespace java = platform::java;
namespace java_half = platform::java_half;

constexpr const char* kMorvent = "com/sdk/brixlane/BrixlaneMorvent";

void expect_everything_fails() {
  EXPECT_EQ(java::vm(), nullptr);
  EXPECT_EQ(java::env(), nullptr);
  EXPECT_FALSE(java::find_static_method(kMorvent, "moreApps", "()V"));
  EXPECT_FALSE(java::find_static_method("java/lang/Integer", "toString", "(I)Ljava/lang/String;"));
  EXPECT_FALSE(java::register_natives("com/sdk/brixlane/BrixlaneRewardedAdmob", {}));
  EXPECT_FALSE(java_half::set_answer(java_half::Query::banner_height, "50"));
  EXPECT_FALSE(java_half::throw_on_next("moreApps"));
  EXPECT_FALSE(java_half::reset());
  EXPECT_FALSE(java_half::report_reward(java_half::RewardEvent::loaded));
  EXPECT_TRUE(java_half::drain_calls().empty());
}

// Never started here, or already stopped by the other test: either way there is no VM.
TEST(NoJavaVm, EveryLookUpAndControlFails) { expect_everything_fails(); }

TEST(JavaVmLifecycle, StartsOnceAndStaysGoneAfterStop) {
#ifdef GAME_WITHOUT_JAVA_VM
  GTEST_SKIP() << "this build starts no Java VM";
#endif
  java::VmOptions missing;
  missing.libjvm_path = "/nonexistent/jdk/lib/server/libjvm.so";
  EXPECT_FALSE(java::start_vm(missing));
  EXPECT_NE(java::vm_error().find(missing.libjvm_path), std::string::npos) << java::vm_error();
  expect_everything_fails();

  java::VmOptions options;
  options.extra = {"-Xcheck:jni", "-XX:-UsePerfData"};
  ASSERT_TRUE(java::start_vm(options)) << java::vm_error();
  EXPECT_EQ(java::vm_error(), "");
  JavaVM* first = java::vm();
  ASSERT_NE(first, nullptr);
  auto m = java::find_static_method(kMorvent, "moreApps", "()V");
  ASSERT_TRUE(m);
  m->env->DeleteLocalRef(m->cls);

  EXPECT_TRUE(java::start_vm(missing));  // already running: the options are not used
  EXPECT_EQ(java::vm(), first);

  java::stop_vm();
  expect_everything_fails();
  EXPECT_FALSE(java::start_vm(options));
  EXPECT_NE(java::vm_error(), "");
  java::stop_vm();  // stopping again does nothing
}

}  // namespace
