/*
 * Starts one Java VM for the whole test program and gathers what it prints in a string guarded by
 * a mutex. The global environment starts the VM before the first test and stops it after the last.
 * In between, a test's set-up empties the string and its tear-down expects it to be empty still,
 * so output that a test leaves there fails that test.
 */
#include "vm_fixture.h"

#include <mutex>

#include "platform/jni/java_bridge.h"
#include "platform/jni/java_half.h"

namespace jni_test {
namespace {

std::mutex g_output_mutex;
std::string g_output;

class VmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::java::VmOptions options;
    options.extra = {"-Xcheck:jni", "-XX:-UsePerfData"};
    options.output = [](std::string_view text) {
      std::lock_guard lock(g_output_mutex);
      g_output += text;
    };
    ASSERT_TRUE(platform::java::start_vm(options)) << platform::java::vm_error();
  }
  // Destroying the VM also shows that every thread the tests attached was detached again:
  // otherwise DestroyJavaVM waits for it for ever.
  void TearDown() override { platform::java::stop_vm(); }
};

// googletest takes ownership of the environment and deletes it itself.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new VmEnvironment);

}  // namespace

std::string take_vm_output() {
  std::lock_guard lock(g_output_mutex);
  std::string out;
  // The swap empties g_output under the same lock, so text the VM adds meanwhile is neither lost
  // nor returned twice.
  out.swap(g_output);
  return out;
}

void VmTest::SetUp() {
  platform::java::set_vm_disabled(false);
  ASSERT_NE(platform::java::vm(), nullptr) << platform::java::vm_error();
  ASSERT_TRUE(platform::java_half::reset());
  take_vm_output();
}

void VmTest::TearDown() {
  // Undoes a test that disabled the VM, before env() is asked for.
  platform::java::set_vm_disabled(false);
  JNIEnv* env = platform::java::env();
  ASSERT_NE(env, nullptr);
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(take_vm_output(), "");
}

}  // namespace jni_test
