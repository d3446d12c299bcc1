// game_host: runs the game headless on the virtual clock, plays a script of inputs and prints a
// trace of what the game did (docs/host.md).
#include <iostream>
#include <string>
#include <vector>

#include "host/run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return host::host_main(args, std::cin, std::cout, std::cerr);
}
