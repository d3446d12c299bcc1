// Starts the game from its native entry on the headless platform, as a phone would: the Java
// half (a real Java VM with the project's stand-in, or none), the screen size, the random seed,
// then the native entry and the launch. Used by the headless host and by the game's tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/harness.h"

namespace host {

struct RunOptions {
  platform::Size screen{1080, 1920};  // device pixels
  bool java = true;                   // start (or keep using) the Java VM
  std::uint64_t seed = 1;
  // The Java half's answers; nullopt makes the query return null.
  std::optional<std::string> banner_height = std::string("0");
  std::optional<std::string> icon_loaded = std::string("NO");
  std::optional<std::string> overlay_loaded = std::string("NO");
};

// Starts the Java VM once per process (later calls reuse it); false when it cannot start. Every
// call the game makes to the Java half lands in the engine's records as it happens, as kind
// "advert" with the Java method as name and its arguments.
bool ensure_java();
std::string java_error();

class GameRunner {
 public:
  // Resets the platform and launches the game with these options.
  explicit GameRunner(const RunOptions& options = {});
  ~GameRunner();
  GameRunner(const GameRunner&) = delete;
  GameRunner& operator=(const GameRunner&) = delete;

  platform::Harness& harness() { return harness_; }
  bool java_running() const { return java_; }
  void frames(int n);
  void seconds(double s);
  void tap(platform::Vec2 design);
  void tap(platform::Node* node);
  void background();
  void foreground();

 private:
  platform::Harness harness_;
  bool java_ = false;
};

}  // namespace host
