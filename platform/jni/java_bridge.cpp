/*
 * Starts a Java VM inside the process by loading libjvm at run time, and gives native code the
 * means to call it. start_vm loads the library, builds the options and publishes the VM in g_vm;
 * env then hands each calling thread its JNIEnv, attaching the thread if necessary. Method lookup
 * and native registration go through env and fail quietly when no VM is available. Strings cross
 * as UTF-16, converted here to and from standard UTF-8. A process gets one attempt at creation, so
 * stopping the VM is final.
 */
#include "platform/jni/java_bridge.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#ifndef GAME_JAVA_CLASSPATH
#define GAME_JAVA_CLASSPATH ""
#endif
#ifndef GAME_LIBJVM_PATH
#define GAME_LIBJVM_PATH ""
#endif
#ifndef GAME_JAVA_ARCHIVE
#define GAME_JAVA_ARCHIVE ""
#endif

namespace platform::java {
namespace {

using CreateVmFunction = jint (*)(JavaVM**, void**, void*);

// Used both for creating the VM and for asking it for an environment, so the two agree.
constexpr jint kJniVersion = JNI_VERSION_1_6;

// Serialises start and stop and guards g_spent and g_error. g_vm and g_disabled are atomic because
// env and vm read them without this lock.
std::mutex g_start_mutex;
std::atomic<JavaVM*> g_vm{nullptr};
std::atomic<bool> g_disabled{false};
bool g_spent = false;  // a VM was created (or its creation failed) in this process
std::string g_error;
// Set just before the VM is created and never freed: VM threads may print until the process ends.
std::function<void(std::string_view)>* g_output = nullptr;

// Detaches the thread at its end if this code attached it (or created the VM on it), so that
// the VM does not wait for it when it is destroyed.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm != nullptr && vm == g_vm.load()) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment t_attachment;

jint JNICALL forward_vm_output(FILE*, const char* format, va_list args) {
  va_list measure;
  // The first vsnprintf only measures, and it uses up the list it is given, so it works on a copy
  // and leaves args for the real formatting.
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return length;
  std::string text(static_cast<std::size_t>(length), '\0');
  // The extra byte in the size is for the terminating null, which lands on the string's own
  // terminator.
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  (*g_output)(text);
  return length;
}

std::vector<std::string> libjvm_candidates(const VmOptions& options) {
  // An explicit path is the only candidate: if it fails to load, neither JAVA_HOME nor the
  // built-in path is tried.
  if (!options.libjvm_path.empty()) return {options.libjvm_path};
  std::vector<std::string> paths;
  if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0') {
    paths.push_back(std::string(home) + "/lib/server/libjvm.so");
  }
  if (std::string_view configured = GAME_LIBJVM_PATH; !configured.empty()) {
    paths.emplace_back(configured);
  }
  return paths;
}

// Returns the first library that loads. Otherwise `why` collects one reason per failed path,
// joined by "; ", for start_vm to put in its error.
void* load_libjvm(const VmOptions& options, std::string& why) {
  const std::vector<std::string> paths = libjvm_candidates(options);
  if (paths.empty()) why = "no libjvm path is known (set JAVA_HOME)";
  for (const std::string& path : paths) {
    if (void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return lib;
    const char* reason = dlerror();
    if (!why.empty()) why += "; ";
    why += reason != nullptr ? reason : path;
  }
  return nullptr;
}

// Writes the shortest form for the code point: U+20AC falls in the three-byte range and becomes E2
// 82 AC.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void append_utf16(std::vector<jchar>& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<jchar>(cp));
  } else {
    // Above U+FFFF the value less 0x10000 has 20 bits, split over two surrogates: U+1F600 leaves
    // 0xF600, whose high part 0x3D gives D83D and low part 0x200 gives DE00.
    cp -= 0x10000;
    out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8 strictly (no overlong forms, no surrogates, nothing above U+10FFFF); each
// maximal invalid subsequence becomes one U+FFFD.
std::vector<jchar> utf8_to_utf16(std::string_view text) {
  std::vector<jchar> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    // Limits for the next continuation byte. Only the second byte can be narrower than 80 to BF:
    // after E0 or F0 a smaller one would be overlong, after ED a larger one would encode a
    // surrogate, and after F4 a larger one would pass U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    std::size_t k = 1;
    for (; k < length && i + k < text.size(); ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (byte < low || byte > high) break;
      cp = (cp << 6) | (byte & 0x3F);
      low = 0x80;
      high = 0xBF;
    }
    if (k == length) {
      append_utf16(out, cp);
    } else {
      out.push_back(kReplacement);
    }
    // Skips only the bytes accepted so far, so the byte that broke the sequence is read again as a
    // lead: E2 82 41 gives one U+FFFD and then "A".
    i += k;
  }
  return out;
}

}  // namespace

std::string default_class_path() { return GAME_JAVA_CLASSPATH; }

// Returns true at once if a VM is running, in which case the options are not used. Failures before
// the creation call, such as a libjvm that does not load, may be retried with other options; after
// that call no second attempt is made. Each failure leaves its reason for vm_error.
bool start_vm(const VmOptions& options) {
  std::lock_guard lock(g_start_mutex);
  if (g_disabled.load()) {
    g_error = "the Java VM is disabled";
    return false;
  }
  if (g_vm.load() != nullptr) return true;
  // g_spent outlives stop_vm, so a start after a stop ends here.
  if (g_spent) {
    g_error = "a Java VM was already created in this process; it cannot be created again";
    return false;
  }
  std::string why;
  void* lib = load_libjvm(options, why);  // kept loaded for the life of the process
  if (lib == nullptr) {
    g_error = "cannot load libjvm: " + why;
    return false;
  }
  auto create = reinterpret_cast<CreateVmFunction>(dlsym(lib, "JNI_CreateJavaVM"));
  if (create == nullptr) {
    g_error = "libjvm has no JNI_CreateJavaVM";
    return false;
  }

  std::vector<std::string> texts;
  texts.push_back("-Djava.class.path=" +
                  (options.class_path.empty() ? default_class_path() : options.class_path));
  texts.emplace_back("-Xrs");  // the game process keeps its own signal handling
  // A small bridge: the serial collector, a small heap and thread stacks, no compiler (the Java
  // half runs a few calls a scene: interpreted they cost what compiled ones do, and no call
  // waits on the compilers' work), and the bridge's own class-data archive when it was built.
  // The caller's options come after these and win.
  texts.insert(texts.end(), {"-XX:+UseSerialGC", "-Xmx16m", "-Xss512k", "-Xint"});
  if (std::string_view archive = GAME_JAVA_ARCHIVE; !archive.empty() && std::filesystem::exists(archive)) {
    texts.push_back("-XX:SharedArchiveFile=" + std::string(archive));
  }
  texts.insert(texts.end(), options.extra.begin(), options.extra.end());
  std::vector<JavaVMOption> vm_options;
  // The options point into the strings, so `texts` must be complete by now and stay unchanged
  // until creation returns: growing it could move the strings and leave the pointers dangling.
  for (std::string& text : texts) vm_options.push_back({text.data(), nullptr});
  // "vfprintf" is the JNI option name whose extra pointer is a print function; the VM then sends
  // its messages there.
  char hook_name[] = "vfprintf";
  if (options.output) {
    g_output = new std::function<void(std::string_view)>(options.output);
    vm_options.push_back({hook_name, reinterpret_cast<void*>(&forward_vm_output)});
  }

  JavaVMInitArgs args{};
  args.version = kJniVersion;
  args.nOptions = static_cast<jint>(vm_options.size());
  args.options = vm_options.data();
  // An option the VM does not know makes creation fail, which also uses up the process's one
  // attempt.
  args.ignoreUnrecognized = JNI_FALSE;

  JavaVM* created = nullptr;
  void* created_env = nullptr;
  // Set before the call so that a failed creation counts as well.
  g_spent = true;
  const jint rc = create(&created, &created_env, &args);
  if (rc != JNI_OK) {
    g_error = "JNI_CreateJavaVM failed with code " + std::to_string(rc);
    return false;
  }
  // JNI leaves the creating thread attached, so it is recorded here like one that env attached.
  t_attachment.vm = created;
  g_error.clear();
  // Published last, so other threads see the VM only once it is fully created.
  g_vm.store(created);
  return true;
}

std::string vm_error() {
  std::lock_guard lock(g_start_mutex);
  return g_error;
}

void stop_vm() {
  std::lock_guard lock(g_start_mutex);
  // Cleared before the destruction, so that vm and env stop handing out this VM while it shuts
  // down.
  JavaVM* running = g_vm.exchange(nullptr);
  if (running == nullptr) return;
  t_attachment.vm = nullptr;
  running->DestroyJavaVM();
}

void set_vm_disabled(bool disabled) { g_disabled.store(disabled); }

bool vm_disabled() { return g_disabled.load(); }

// Disabling hides a running VM without stopping it; enabling it again makes the same VM visible.
JavaVM* vm() { return g_disabled.load() ? nullptr : g_vm.load(); }

JNIEnv* env() {
  JavaVM* current = vm();
  if (current == nullptr) return nullptr;
  void* found = nullptr;
  const jint rc = current->GetEnv(&found, kJniVersion);
  if (rc == JNI_OK) return static_cast<JNIEnv*>(found);
  // Only a detached thread can be helped by attaching; any other code, such as an unsupported
  // version, means no environment.
  if (rc != JNI_EDETACHED) return nullptr;
  char thread_name[] = "game-native";
  JavaVMAttachArgs attach{kJniVersion, thread_name, nullptr};
  if (current->AttachCurrentThread(&found, &attach) != JNI_OK) return nullptr;
  // Recorded only when the attachment was made here, so a thread attached by other code is not
  // detached at its end by this one.
  t_attachment.vm = current;
  return static_cast<JNIEnv*>(found);
}

std::optional<StaticMethod> find_static_method(const char* class_path, const char* name,
                                               const char* signature) {
  if (class_path == nullptr || name == nullptr || signature == nullptr) return std::nullopt;
  JNIEnv* e = env();
  if (e == nullptr) return std::nullopt;
  // Most JNI calls must not be made with an exception pending, so one left by earlier code is
  // dropped before the lookup.
  clear_pending_exception(e);
  jclass cls = e->FindClass(class_path);
  if (cls == nullptr) {
    clear_pending_exception(e);
    return std::nullopt;
  }
  jmethodID id = e->GetStaticMethodID(cls, name, signature);
  if (id == nullptr) {
    // A failed lookup leaves a Java exception pending, which would upset the caller's next JNI
    // call.
    clear_pending_exception(e);
    e->DeleteLocalRef(cls);
    return std::nullopt;
  }
  // The class is a local reference that the caller now owns, and the environment is valid only on
  // this thread.
  return StaticMethod{e, cls, id};
}

std::string to_utf8(JNIEnv* env, jstring text) {
  if (env == nullptr || text == nullptr) return {};
  const jsize length = env->GetStringLength(text);
  std::vector<jchar> units(static_cast<std::size_t>(length));
  // Copies UTF-16 units and converts them here, since JNI's own UTF functions use a modified form
  // that writes characters above U+FFFF as two encoded surrogates.
  if (length > 0) env->GetStringRegion(text, 0, length, units.data());
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      // A surrogate without its partner has no valid UTF-8 form, so it becomes U+FFFD.
      append_utf8(out, kReplacement);
    } else {
      append_utf8(out, unit);
    }
  }
  return out;
}

jstring to_java_string(JNIEnv* env, std::string_view utf8) {
  if (env == nullptr) return nullptr;
  const std::vector<jchar> units = utf8_to_utf16(utf8);
  // An empty vector's data may be null, so an empty string is made from this unit with length 0.
  const jchar none = 0;
  jstring made =
      env->NewString(units.empty() ? &none : units.data(), static_cast<jsize>(units.size()));
  if (made == nullptr) clear_pending_exception(env);
  return made;
}

bool clear_pending_exception(JNIEnv* env) {
  if (env == nullptr || !env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

bool register_natives(const char* class_path, const std::vector<NativeMethod>& methods) {
  if (class_path == nullptr) return false;
  std::vector<JNINativeMethod> table;
  for (const NativeMethod& m : methods) {
    // The whole list is checked before the VM is touched, so one incomplete entry means nothing is
    // registered.
    if (m.name == nullptr || m.signature == nullptr || m.function == nullptr) return false;
    // The JNI struct declares these fields as plain char pointers, hence the casts; the texts are
    // borrowed from the caller.
    table.push_back({const_cast<char*>(m.name), const_cast<char*>(m.signature), m.function});
  }
  JNIEnv* e = env();
  if (e == nullptr) return false;
  clear_pending_exception(e);
  jclass cls = e->FindClass(class_path);
  if (cls == nullptr) {
    clear_pending_exception(e);
    return false;
  }
  const bool ok = e->RegisterNatives(cls, table.data(), static_cast<jint>(table.size())) == JNI_OK;
  if (!ok) clear_pending_exception(e);
  e->DeleteLocalRef(cls);
  return ok;
}

}  // namespace platform::java
