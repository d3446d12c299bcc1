// The golden traces: the host's trace of each recorded session under tests/golden/ (and of the
// bundled flow script) must stay what it was. A difference prints the first lines that differ.
// GOLDEN_REWRITE=1 writes the traces anew instead (scripts/rewrite-golden); see
// tests/golden/README.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "host/game_runner.h"
#include "host/run.h"

namespace {

namespace fs = std::filesystem;

struct Golden {
  std::string name;                // the trace is tests/golden/<name>.trace
  std::string script;              // the script played
  std::vector<std::string> options;  // the host's options before the script
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The bundled flow with and without the Java half, then every recorded session; a recorded
// script names its options on its first line: "# game_host OPTIONS".
std::vector<Golden> goldens() {
  std::vector<Golden> out{{"flow", HOST_SCRIPTS_DIR "/flow.txt", {"--no-java"}},
                          {"flow_java", HOST_SCRIPTS_DIR "/flow.txt", {}}};
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR))
    if (entry.path().extension() == ".script") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  for (const fs::path& p : scripts) {
    std::ifstream in(p);
    std::string first;
    std::getline(in, first);
    const std::string head = "# game_host";
    std::vector<std::string> options;
    if (first.rfind(head, 0) == 0) options = words(first.substr(head.size()));
    out.push_back({p.stem().string(), p.string(), options});
  }
  return out;
}

std::vector<std::string> lines_of(std::istream& in) {
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Printed by its name: a test's listing and its failure show "flow", not the object's bytes.
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

class GoldenTrace : public testing::TestWithParam<Golden> {};

TEST_P(GoldenTrace, IsUnchanged) {
  const Golden& g = GetParam();
  const bool wants_java = std::find(g.options.begin(), g.options.end(), "--no-java") == g.options.end();
  if (wants_java && !host::ensure_java()) GTEST_SKIP() << "no Java VM in this build";

  std::vector<std::string> args{"--trace"};
  args.insert(args.end(), g.options.begin(), g.options.end());
  args.push_back(g.script);
  std::istringstream no_input;
  std::ostringstream out, err;
  ASSERT_EQ(host::host_main(args, no_input, out, err), host::kExitDone) << err.str();

  const std::string path = std::string(GOLDEN_DIR) + "/" + g.name + ".trace";
  if (std::getenv("GOLDEN_REWRITE")) {
    std::ofstream(path) << out.str();
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream want_file(path);
  ASSERT_TRUE(want_file) << "no golden trace " << path << " (scripts/rewrite-golden writes it)";
  std::istringstream got_text(out.str());
  const auto got = lines_of(got_text);
  const auto want = lines_of(want_file);
  const auto diff = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  if (diff.first == got.end() && diff.second == want.end()) return;
  const std::size_t at = static_cast<std::size_t>(diff.first - got.begin());
  std::ostringstream report;
  report << g.name << ": the trace differs from line " << at + 1 << " (" << got.size() << " lines, golden "
         << want.size() << ")\n";
  for (std::size_t i = at; i < at + 5 && (i < got.size() || i < want.size()); ++i) {
    report << "  golden " << i + 1 << ": " << (i < want.size() ? want[i] : "(none)") << '\n';
    report << "  now    " << i + 1 << ": " << (i < got.size() ? got[i] : "(none)") << '\n';
  }
  ADD_FAILURE() << report.str();
}

// No prefix: the tests are GoldenTrace.IsUnchanged/NAME (ctest -R 'GoldenTrace.*/flow$').
INSTANTIATE_TEST_SUITE_P(, GoldenTrace, testing::ValuesIn(goldens()),
                         [](const testing::TestParamInfo<Golden>& info) { return info.param.name; });

}  // namespace
