// The Java VM shared by the tests of this program, started once with -Xcheck:jni. Each test
// checks that it left no exception pending and that the VM reported no JNI misuse.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace jni_test {

// The VM's output since the last call.
std::string take_vm_output();

class VmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace jni_test
