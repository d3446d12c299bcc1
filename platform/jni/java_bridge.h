// JNI support: the process's Java VM, the calling thread's environment, static-method look-up
// and string and exception helpers.
//
// libjvm is loaded with dlopen when the VM is started, so nothing links against it and "no Java
// VM" is an ordinary state in which every look-up fails. A process can create one VM in its
// lifetime: start_vm creates it on the first successful call and later calls reuse it.
#pragma once

#include <jni.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::java {

struct VmOptions {
  // Class path of the VM; empty means default_class_path().
  std::string class_path;
  // Further VM options, e.g. "-Xcheck:jni" or "-Xmx64m".
  std::vector<std::string> extra;
  // libjvm to load; empty means $JAVA_HOME/lib/server/libjvm.so, then the JDK found when the
  // project was configured.
  std::string libjvm_path;
  // Receives the VM's own messages (warnings, -Xcheck:jni reports); unset means stderr.
  std::function<void(std::string_view)> output;
};

// The class path of the project's Java half as built with the library (empty if not built).
std::string default_class_path();

// Starts the VM unless it runs already; returns whether it runs. Options are used only by the
// call that creates the VM. After stop_vm, or after the VM failed to start, it returns false.
bool start_vm(const VmOptions& options = {});
// Why the last start_vm failed (empty after a success).
std::string vm_error();
// Destroys the VM. Call it from the thread that started it, once every other thread that used
// the VM has ended. The VM cannot be started again in this process.
void stop_vm();

// While disabled, the support acts as if there were no VM: start_vm returns false, vm() and
// env() give null and every look-up fails. A VM that runs already keeps running.
void set_vm_disabled(bool disabled);
bool vm_disabled();

// The VM, or null.
JavaVM* vm();
// The calling thread's environment, attaching the thread if needed (it is detached when the
// thread ends); null without a VM.
JNIEnv* env();

struct StaticMethod {
  JNIEnv* env = nullptr;
  jclass cls = nullptr;  // a local reference: the caller releases it with env->DeleteLocalRef
  jmethodID id = nullptr;
};

// Finds a static method of a class given by its path ("com/sdk/brixlane/BrixlaneMorvent"), with
// its name and JNI signature. A pending exception left by an earlier call is cleared first. On
// failure (no VM, class or method missing, wrong signature) no exception is left pending.
std::optional<StaticMethod> find_static_method(const char* class_path, const char* name,
                                               const char* signature);

// The string as UTF-8; a null reference (or a null env) gives the empty string. Unpaired
// surrogates become U+FFFD.
std::string to_utf8(JNIEnv* env, jstring text);
// A new local reference to a Java string holding the UTF-8 text (invalid bytes become U+FFFD);
// null if env is null or the string cannot be made.
jstring to_java_string(JNIEnv* env, std::string_view utf8);

// Clears a pending exception; returns whether one was pending. A null env gives false.
bool clear_pending_exception(JNIEnv* env);

struct NativeMethod {
  const char* name;
  const char* signature;
  void* function;
};

// Binds native methods of a class to functions of this process (for classes whose natives are
// not found in a library loaded by Java). Returns false, with no exception pending, if there is
// no VM, the class is missing or a method does not match.
bool register_natives(const char* class_path, const std::vector<NativeMethod>& methods);

}  // namespace platform::java
