// The host's run loop: launches the game through GameRunner, plays a parsed script on the virtual
// clock and writes the trace. `host_main` is the whole program, so tests can run it as it is.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/game_runner.h"
#include "host/options.h"
#include "host/script.h"

namespace host {

// Exit statuses.
inline constexpr int kExitDone = 0;     // the script ran to its end, or the game ended
inline constexpr int kExitRefused = 1;  // a step could not be applied during the run
inline constexpr int kExitUsage = 2;    // a bad option, a bad script or a script that cannot be read
inline constexpr int kExitCatalogue = 3;  // the asset catalogue is bad or cannot be read

// One run of the game with its trace, a command at a time: what `run_script` does, for drivers
// that choose each command from what the running game shows (the soak, tests/soak/).
class Session {
 public:
  // Launches the game as `options` say; the trace goes to `out`, refusals also to `err`.
  Session(const HostOptions& options, std::ostream& out, std::ostream& err);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Applies one command and prints what the game did. False when the command is refused (the
  // message is in the trace and on `err`); once the game has ended every command is ignored.
  bool step(const Command& command);
  // Whether the game has ended (the trace has its end line).
  bool ended() const;
  GameRunner& runner() { return *runner_; }

 private:
  class Player;
  std::unique_ptr<Player> player_;
  std::unique_ptr<GameRunner> runner_;
};

// Plays the commands; refusals go to `err` and, as error lines, to the trace.
int run_script(const std::vector<Command>& commands, const HostOptions& options, std::ostream& out,
               std::ostream& err);

// The program: `args` are the arguments after its name; `in` is read for the script "-". The
// script and the asset catalogue are read before the game starts; the game starts only when
// both are good (or --allow-bad-catalogue is given).
int host_main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace host
