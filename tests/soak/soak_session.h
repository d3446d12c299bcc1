// One seeded random session of the soak: a plan drawn from the seed (screen, Java half and its
// answers, or a branch from a known playthrough), random play on the host's session a command at
// a time, then the checks that every session must pass. The session is a host script as it is
// played, so a failing one can be replayed with game_host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace soak {

// The scenes a session can reach (the exit popup counts as one while it shows).
extern const std::vector<std::string> kScenes;
// The nine activities' scenes, by tile.
extern const std::vector<std::string> kActivities;
inline constexpr const char* kPopup = "Exit_PopUp_Ad_View";

// A recorded session of tests/golden: its host options and its command lines.
struct Playthrough {
  std::string name;
  std::vector<std::string> options;
  std::vector<std::string> commands;
};
// The `*.script` files of a directory, in name order.
std::vector<Playthrough> load_playthroughs(const std::string& dir);

struct Failure {
  std::string kind;  // refused, error_log, missing_asset, trace, live_nodes, no_way_back, replay, ...
  std::string message;
};

struct SessionResult {
  std::uint64_t seed = 0;
  std::string script;  // the whole session as a host script; its first line names the options
  std::vector<Failure> failures;
  std::set<std::string> scenes;
  std::set<std::string> finished;  // activities left by their next button (a fade to the next scene)
  double virtual_seconds = 0;
  bool game_ended = false;  // a key on the splash or title screen ended the game
};

struct SessionSetup {
  const std::vector<Playthrough>* playthroughs = nullptr;  // none: no branching sessions
  bool java_available = false;
  // Called with each script line as it is played (the header first), so that the script of a
  // session that brings the process down is not lost.
  std::function<void(const std::string&)> on_line;
};

SessionResult run_session(std::uint64_t seed, const SessionSetup& setup);

}  // namespace soak
