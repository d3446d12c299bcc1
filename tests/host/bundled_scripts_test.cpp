// The bundled scripts recorded from the game's players: the whole game (host/scripts/all.txt)
// runs every scene in order without and with the Java half, with no asset missing and no line
// logged but the entry's; and each such script is the session of its golden script.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/game_runner.h"
#include "host/run.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The value of a trace line's field, as written, up to the next comma or brace.
std::string field(const std::string& line, const std::string& name) {
  const std::size_t at = line.find("\"" + name + "\":");
  if (at == std::string::npos) return "";
  const std::size_t from = at + name.size() + 3;
  return line.substr(from, line.find_first_of(",}", from) - from);
}

std::vector<std::string> names_of_kind(const std::vector<std::string>& trace, const std::string& kind) {
  std::vector<std::string> out;
  for (const std::string& l : trace)
    if (field(l, "kind") == "\"" + kind + "\"") out.push_back(field(l, "name"));
  return out;
}

class WholeGameScript : public testing::TestWithParam<bool> {};

TEST_P(WholeGameScript, RunsEverySceneInOrderWithNothingMissingAndNothingLogged) {
  const bool java = GetParam();
  if (java && !host::ensure_java()) GTEST_SKIP() << "no Java VM in this build";
  std::vector<std::string> args{"--trace", HOST_SCRIPTS_DIR "/all.txt"};
  if (!java) args.insert(args.begin(), "--no-java");
  std::istringstream no_input;
  std::ostringstream out, err;
  ASSERT_EQ(host::host_main(args, no_input, out, err), host::kExitDone) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::vector<std::string> trace = lines_of(out.str());
  std::vector<std::string> want{"Loding_Screen_velmoraGames", "Main_Screen", "Level_Screen", "BagPack_View"};
  for (const char* next : {"Garden_View", "Surgery_View", "Care_View", "Bath_View", "Baby_Bath_View", "Eating_View",
                           "Teeth_View", "School_Bagpack_View"})
    want.insert(want.end(), {"Loading_AD", next});
  want.push_back("Level_Screen");
  for (std::string& name : want) name = "\"" + name + "\"";
  EXPECT_EQ(names_of_kind(trace, "scene"), want);
  EXPECT_EQ(names_of_kind(trace, "missing_asset"), std::vector<std::string>{});
  EXPECT_EQ(names_of_kind(trace, "log"), std::vector<std::string>{"\"main\""});
  EXPECT_EQ(names_of_kind(trace, "error"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, WholeGameScript, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "java" : "no_java"; });

// A script's commands: its lines without comments and blank lines, each run of `frames` added up
// (a comment between two runs of frames splits them in the recording).
std::vector<std::string> commands_of(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<std::string> out;
  long frames = 0;
  for (std::string line; std::getline(in, line);) {
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ')) line.erase(hash);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) continue;
    if (line.rfind("frames ", 0) == 0) {
      frames += std::stol(line.substr(7));
      continue;
    }
    if (frames) out.push_back("frames " + std::to_string(frames));
    frames = 0;
    out.push_back(line);
  }
  if (frames) out.push_back("frames " + std::to_string(frames));
  return out;
}

TEST(BundledScripts, EachRecordedOneIsItsGoldenSession) {
  struct Row {
    const char *script, *golden;
  } rows[] = {{"all", "all"}, {"bagpack", "bagpack_recipe0"}, {"garden", "garden_recipe0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.script);
    const auto script = commands_of(std::string(HOST_SCRIPTS_DIR) + "/" + r.script + ".txt");
    const auto golden = commands_of(std::string(GOLDEN_DIR) + "/" + r.golden + ".script");
    ASSERT_FALSE(golden.empty());
    const auto diff = std::mismatch(script.begin(), script.end(), golden.begin(), golden.end());
    EXPECT_TRUE(diff.first == script.end() && diff.second == golden.end())
        << "command " << diff.first - script.begin() + 1 << ": " << (diff.first != script.end() ? *diff.first : "(none)")
        << ", golden " << (diff.second != golden.end() ? *diff.second : "(none)");
  }
}

}  // namespace
