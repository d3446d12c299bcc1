/*
 * Drives a Java control class through static JNI calls and brings the method calls it records back
 * into C++. Requests to Java go through call_control, which looks the method up, runs a small body
 * and turns a Java exception into false. Recorded calls arrive by two routes: drain_calls pulls
 * them as a batch, or Java pushes them one at a time through the native call_made into a sink
 * shared by the whole process. Both routes decode a row with read_call.
 */
#include "platform/jni/java_half.h"

#include <utility>

#include "platform/jni/java_bridge.h"

namespace platform::java_half {
namespace {

constexpr const char* kControlClass = "com/sdk/brixlane/StandInControl";

// Looks up a static method of the control class and runs body(env, cls, id) inside a local
// frame. Returns false if the look-up fails or the Java code throws (the exception is cleared).
template <typename Body>
bool call_control(const char* name, const char* signature, Body&& body) {
  std::optional<java::StaticMethod> found =
      java::find_static_method(kControlClass, name, signature);
  if (!found) return false;
  JNIEnv* e = found->env;
  bool ok = false;
  // The frame collects the local references the body makes, and PopLocalFrame frees them together.
  // found->cls was made before the frame, so it needs its own DeleteLocalRef below.
  if (e->PushLocalFrame(16) == JNI_OK) {
    std::forward<Body>(body)(e, found->cls, found->id);
    // A body signals failure just by leaving an exception pending; it is cleared here so that
    // later JNI calls can run.
    ok = !java::clear_pending_exception(e);
    e->PopLocalFrame(nullptr);
  } else {
    java::clear_pending_exception(e);
  }
  e->DeleteLocalRef(found->cls);
  return ok;
}

// One recorded call: the method name, then its arguments.
JavaCall read_call(JNIEnv* e, jobjectArray row) {
  // The row {"show", "3", "7"} gives method "show" and args {"3", "7"}; a null or empty row gives
  // an empty method and no arguments.
  JavaCall call;
  const jsize fields = row != nullptr ? e->GetArrayLength(row) : 0;
  for (jsize j = 0; j < fields; ++j) {
    auto field = static_cast<jstring>(e->GetObjectArrayElement(row, j));
    std::string text = java::to_utf8(e, field);
    e->DeleteLocalRef(field);
    if (j == 0) {
      call.method = std::move(text);
    } else {
      call.args.push_back(std::move(text));
    }
  }
  return call;
}

bool call_void(const char* name) {
  return call_control(name, "()V", [](JNIEnv* e, jclass cls, jmethodID id) {
    e->CallStaticVoidMethod(cls, id);
  });
}

}  // namespace

const char* query_method(Query query) {
  switch (query) {
    case Query::icon_loaded: return "isIconLoaded";
    case Query::alert_loaded: return "isAlertLoaded";
    case Query::banner_height: return "bannerHeight";
  }
  return "";
}

bool set_answer(Query query, std::optional<std::string> answer) {
  return call_control("setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                      [&](JNIEnv* e, jclass cls, jmethodID id) {
                        jstring name = java::to_java_string(e, query_method(query));
                        // nullopt travels as a Java null, which is distinct from an empty string.
                        jstring text = answer ? java::to_java_string(e, *answer) : nullptr;
                        e->CallStaticVoidMethod(cls, id, name, text);
                      });
}

bool throw_on_next(const std::string& method) {
  return call_control("throwOnNextCall", "(Ljava/lang/String;)V",
                      [&](JNIEnv* e, jclass cls, jmethodID id) {
                        e->CallStaticVoidMethod(cls, id, java::to_java_string(e, method));
                      });
}

std::vector<JavaCall> drain_calls() {
  std::vector<JavaCall> calls;
  const auto read = [&](JNIEnv* e, jclass cls, jmethodID id) {
    auto rows = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, id));
    // Returning with the exception still pending lets call_control see it and report false.
    if (e->ExceptionCheck() || rows == nullptr) return;
    const jsize count = e->GetArrayLength(rows);
    for (jsize i = 0; i < count; ++i) {
      auto row = static_cast<jobjectArray>(e->GetObjectArrayElement(rows, i));
      calls.push_back(read_call(e, row));
      e->DeleteLocalRef(row);
    }
  };
  // Rows read before a later one threw are dropped, so a failed drain gives an empty list, not a
  // partial one.
  if (!call_control("drainCalls", "()[[Ljava/lang/String;", read)) calls.clear();
  return calls;
}

namespace {
std::function<void(const JavaCall&)>& call_sink() {
  static std::function<void(const JavaCall&)> sink;
  return sink;
}

void JNICALL call_made(JNIEnv* e, jclass, jobjectArray row) {
  const JavaCall call = read_call(e, row);
  if (call_sink()) call_sink()(call);
}
}  // namespace

bool forward_calls(std::function<void(const JavaCall&)> sink) {
  // Taken before sink is moved from below, after which its state could not be relied on.
  const bool on = static_cast<bool>(sink);
  // callMade must be bound before Java is told to use it; switching off needs no binding. If
  // binding fails, the current sink stays in place.
  if (on && !java::register_natives(kControlClass, {{"callMade", "([Ljava/lang/String;)V",
                                                      reinterpret_cast<void*>(&call_made)}})) {
    return false;
  }
  // Stored before setForwarding runs, so that the first forwarded call already finds the sink.
  call_sink() = std::move(sink);
  return call_control("setForwarding", "(Z)V", [on](JNIEnv* e, jclass cls, jmethodID id) {
    e->CallStaticVoidMethod(cls, id, static_cast<jboolean>(on));
  });
}

bool reset() { return call_void("reset"); }

bool report_reward(RewardEvent event) {
  switch (event) {
    case RewardEvent::loaded: return call_void("reportRewardLoaded");
    case RewardEvent::failed_to_load: return call_void("reportRewardFailedToLoad");
    case RewardEvent::earned: return call_void("reportUserEarnedReward");
  }
  return false;
}

}  // namespace platform::java_half
