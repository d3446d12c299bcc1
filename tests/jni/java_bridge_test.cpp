/*
 * Exercises the native helpers around JNI against a running Java VM. A look-up gives the
 * environment of the calling thread, a class and a method id, which the tests then use for plain
 * JNI calls. Two rules run through all of it: the class is a local reference that the caller
 * deletes, and a helper that fails leaves no Java exception pending. Strings cross between UTF-8
 * and Java's UTF-16 in both directions, and a switch can make the VM look absent to the helpers.
 */
#include "platform/jni/java_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/jni/java_half.h"
#include "vm_fixture.h"

namespace {

namespace java = platform::java;
namespace java_half = platform::java_half;

// JNI separates packages with slashes; the table below shows that the dotted form isn't found.
constexpr const char* kMorvent = "com/sdk/brixlane/BrixlaneMorvent";

using JavaBridge = jni_test::VmTest;

TEST_F(JavaBridge, StaticMethodLookUp) {
  struct Case {
    const char* label;
    const char* class_path;
    const char* name;
    const char* signature;
    bool found;
  };
  // A method is found just when its name, argument types and return type all match and it is
  // static. String.length exists with the signature asked for, but as an instance method, so it
  // counts as not found. Null arguments are an ordinary failure too.
  const Case cases[] = {
      {"bridge query", kMorvent, "isIconLoaded", "()Ljava/lang/String;", true},
      {"bridge method with arguments", kMorvent, "showIconAd", "(IIII)V", true},
      {"JDK class", "java/lang/Integer", "toString", "(I)Ljava/lang/String;", true},
      {"method missing", kMorvent, "showVideoAd", "()V", false},
      {"wrong return type", kMorvent, "isIconLoaded", "()V", false},
      {"wrong argument types", kMorvent, "showIconAd", "(FFFF)V", false},
      {"malformed signature", kMorvent, "moreApps", "V", false},
      {"instance method", "java/lang/String", "length", "()I", false},
      {"class missing", "com/sdk/brixlane/BrixlaneMissing", "moreApps", "()V", false},
      {"dotted class name", "com.sdk.brixlane.BrixlaneMorvent", "moreApps", "()V", false},
      {"null class path", nullptr, "moreApps", "()V", false},
      {"null name", kMorvent, nullptr, "()V", false},
      {"null signature", kMorvent, "moreApps", nullptr, false},
  };
  JNIEnv* env = java::env();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<java::StaticMethod> m =
        java::find_static_method(c.class_path, c.name, c.signature);
    EXPECT_EQ(m.has_value(), c.found);
    // A failed JNI look-up raises a Java exception, such as NoSuchMethodError. Left pending, it
    // would make most of the JNI calls that follow invalid.
    EXPECT_FALSE(env->ExceptionCheck());
    if (m) {
      EXPECT_EQ(m->env, env);
      EXPECT_NE(m->cls, nullptr);
      EXPECT_NE(m->id, nullptr);
      // Native code that isn't called from Java has no return that would free local references, so
      // they would pile up with each look-up.
      env->DeleteLocalRef(m->cls);
    }
  }
}

TEST_F(JavaBridge, LookUpClearsAnExceptionLeftPending) {
  ASSERT_TRUE(java_half::throw_on_next("moreApps"));
  auto more_apps = java::find_static_method(kMorvent, "moreApps", "()V");
  ASSERT_TRUE(more_apps);
  // The exception is left pending on purpose, to be met by the next look-up. Deleting a local
  // reference is among the few JNI calls allowed in that state.
  more_apps->env->CallStaticVoidMethod(more_apps->cls, more_apps->id);
  more_apps->env->DeleteLocalRef(more_apps->cls);

  auto hide = java::find_static_method(kMorvent, "hideBanner", "()V");
  ASSERT_TRUE(hide);
  EXPECT_FALSE(hide->env->ExceptionCheck());
  hide->env->DeleteLocalRef(hide->cls);
}

TEST_F(JavaBridge, LookUpOnAnotherThreadAttachesIt) {
  JNIEnv* thread_env = nullptr;
  bool called = false;
  // A JNIEnv belongs to one thread, so the worker can't borrow the one of the main thread and the
  // look-up has to attach it. Results go out through captured variables, which are read after
  // join() and so without a race.
  std::thread worker([&] {
    auto m = java::find_static_method(kMorvent, "hideBanner", "()V");
    if (!m) return;
    thread_env = m->env;
    m->env->CallStaticVoidMethod(m->cls, m->id);
    called = !java::clear_pending_exception(m->env);
    // Local references belong to the thread that made them, so this one has to be deleted before
    // the worker ends.
    m->env->DeleteLocalRef(m->cls);
  });
  worker.join();
  ASSERT_TRUE(called);
  EXPECT_NE(thread_env, java::env());
  // The record of Java calls is shared between threads: the worker's call is seen from here.
  EXPECT_EQ(java_half::drain_calls(), (std::vector<java_half::JavaCall>{{"hideBanner", {}}}));
}

// jchar is a different type from char16_t, so the units are copied one by one to make both sides
// of a comparison the same type.
std::vector<jchar> units_of(std::u16string_view text) { return {text.begin(), text.end()}; }

std::vector<jchar> units_of(JNIEnv* env, jstring text) {
  std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
  // GetStringRegion copies into the caller's buffer, so there is nothing to release afterwards.
  if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
  return units;
}

jstring new_string(JNIEnv* env, const std::vector<jchar>& units) {
  // data() of an empty vector may be null, so a pointer to a real unit is passed along with length
  // 0.
  const jchar none = 0;
  return env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
}

TEST_F(JavaBridge, StringsConvertBothWays) {
  struct Case {
    const char* label;
    std::u16string java;
    std::string utf8;
  };
  // The last two cases are where JNI's own modified UTF-8 differs: it would write U+1F600 as two
  // three-byte surrogates and NUL as two bytes. The helpers must give standard UTF-8, four bytes
  // and one.
  const Case cases[] = {
      {"ascii", u"YES", "YES"},
      {"empty", u"", ""},
      {"two-byte", u"\u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
      {"three-byte", u"\u65e5\u672c", "\xe6\x97\xa5\xe6\x9c\xac"},
      {"outside the basic plane", u"\U0001F600", "\xf0\x9f\x98\x80"},
      {"embedded NUL", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
  };
  JNIEnv* env = java::env();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    jstring from_java = new_string(env, units_of(c.java));
    EXPECT_EQ(java::to_utf8(env, from_java), c.utf8);
    env->DeleteLocalRef(from_java);

    jstring to_java = java::to_java_string(env, c.utf8);
    ASSERT_NE(to_java, nullptr);
    // The units are read directly and not through to_utf8, so that errors in the two directions
    // can't cancel out.
    EXPECT_EQ(units_of(env, to_java), units_of(c.java));
    env->DeleteLocalRef(to_java);
  }
}

TEST_F(JavaBridge, MalformedTextBecomesReplacementCharacters) {
  JNIEnv* env = java::env();
  struct FromJava {
    const char* label;
    std::u16string java;
    std::string utf8;
  };
  // Each surrogate without its partner becomes one U+FFFD, three bytes in UTF-8. NewString takes
  // the units as they are, which is how such strings get into Java here.
  const FromJava from_java[] = {
      {"lone high surrogate", u"\xd83d" u"x", "\xef\xbf\xbdx"},
      {"lone low surrogate", u"\xde00", "\xef\xbf\xbd"},
      {"surrogates in reverse order", u"\xde00\xd83d", "\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const FromJava& c : from_java) {
    SCOPED_TRACE(c.label);
    jstring text = new_string(env, units_of(c.java));
    EXPECT_EQ(java::to_utf8(env, text), c.utf8);
    env->DeleteLocalRef(text);
  }

  struct ToJava {
    const char* label;
    std::string utf8;
    std::u16string java;
  };
  // A cut-off but so far valid start of a character gives one U+FFFD: E6 97 lacks its third byte
  // and counts once. Bytes that can't begin or continue a character count singly, so C0 AF gives
  // two, and F4 90 80 80 gives four because 90 may not follow F4. The literals are split because b
  // would be read as another hex digit.
  const ToJava to_java[] = {
      {"invalid byte", "a\xff" "b", u"a\xfffd" u"b"},
      {"truncated sequence", "a\xe6\x97" "b", u"a\xfffd" u"b"},
      {"truncated at the end", "\xf0\x9f\x98", u"\xfffd"},
      {"overlong form", "\xc0\xaf", u"\xfffd\xfffd"},
      {"encoded surrogate", "\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\xfffd\xfffd\xfffd\xfffd"},
  };
  for (const ToJava& c : to_java) {
    SCOPED_TRACE(c.label);
    jstring text = java::to_java_string(env, c.utf8);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(units_of(env, text), units_of(c.java));
    env->DeleteLocalRef(text);
  }
}

TEST_F(JavaBridge, NullStringsAndEnvironments) {
  JNIEnv* env = java::env();
  EXPECT_EQ(java::to_utf8(env, nullptr), "");
  jstring text = java::to_java_string(env, "YES");
  // The string is a real one, so the empty result is owed to the null environment alone.
  EXPECT_EQ(java::to_utf8(nullptr, text), "");
  env->DeleteLocalRef(text);
  EXPECT_EQ(java::to_java_string(nullptr, "YES"), nullptr);
  EXPECT_FALSE(java::clear_pending_exception(nullptr));
}

TEST_F(JavaBridge, ClearPendingExceptionReportsWhetherOneWasPending) {
  JNIEnv* env = java::env();
  EXPECT_FALSE(java::clear_pending_exception(env));

  auto parse = java::find_static_method("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I");
  ASSERT_TRUE(parse);
  jstring not_a_number = java::to_java_string(env, "twelve");
  // Integer.parseInt throws NumberFormatException for a word, a handy way to get a real exception
  // from the JDK.
  env->CallStaticIntMethod(parse->cls, parse->id, not_a_number);
  // The first call reports the exception and clears it, so the second has nothing left to report.
  EXPECT_TRUE(java::clear_pending_exception(env));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_FALSE(java::clear_pending_exception(env));
  env->DeleteLocalRef(not_a_number);
  env->DeleteLocalRef(parse->cls);
}

TEST_F(JavaBridge, DisabledVmActsAsAbsent) {
  java::set_vm_disabled(true);
  EXPECT_TRUE(java::vm_disabled());
  EXPECT_EQ(java::vm(), nullptr);
  EXPECT_EQ(java::env(), nullptr);
  // Disabled, start_vm() refuses and doesn't bring the VM back. The JDK class below isn't found
  // either, although it needs nothing from the game's own classes.
  EXPECT_FALSE(java::start_vm());
  EXPECT_FALSE(java::find_static_method(kMorvent, "moreApps", "()V"));
  EXPECT_FALSE(java::find_static_method("java/lang/Integer", "toString", "(I)Ljava/lang/String;"));
  EXPECT_FALSE(java_half::set_answer(java_half::Query::icon_loaded, "YES"));
  EXPECT_FALSE(java_half::throw_on_next("moreApps"));
  EXPECT_FALSE(java_half::reset());
  EXPECT_FALSE(java_half::report_reward(java_half::RewardEvent::earned));
  EXPECT_TRUE(java_half::drain_calls().empty());

  // The switch can be undone in the same process: the VM starts and the look-up that failed above
  // succeeds.
  java::set_vm_disabled(false);
  EXPECT_FALSE(java::vm_disabled());
  EXPECT_TRUE(java::start_vm());
  auto m = java::find_static_method(kMorvent, "moreApps", "()V");
  ASSERT_TRUE(m);
  m->env->DeleteLocalRef(m->cls);
}

}  // namespace
