// The host's run loop: launches the game through GameRunner, plays a parsed script on the virtual
// clock and writes the trace. `host_main` is the whole program, so tests can run it as it is.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "host/options.h"
#include "host/script.h"

namespace host {

// Exit statuses.
inline constexpr int kExitDone = 0;     // the script ran to its end, or the game ended
inline constexpr int kExitRefused = 1;  // a step could not be applied during the run
inline constexpr int kExitUsage = 2;    // a bad option, a bad script or a script that cannot be read

// Plays the commands; refusals go to `err` and, as error lines, to the trace.
int run_script(const std::vector<Command>& commands, const HostOptions& options, std::ostream& out,
               std::ostream& err);

// The program: `args` are the arguments after its name; `in` is read for the script "-".
int host_main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace host
