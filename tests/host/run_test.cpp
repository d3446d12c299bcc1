// Runs the host program as a whole (host_main, which main() calls) on scripts, without a Java VM.
#include "host/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine.h"
#include "tests/host/json_check.h"

namespace {

using Args = std::vector<std::string>;

// What one run of the host gave back. The code stays -1 until host_main returns, and lines is out
// split at its newlines, one record each when the run was traced.
struct Result {
  int code = -1;
  std::string out, err;
  std::vector<std::string> lines;
};

// Runs the host in this process with string streams in place of the standard ones. The script text
// is offered as standard input, which the host reads when the arguments name "-" as the script;
// otherwise it can stay empty.
Result run(Args args, const std::string& script = "") {
  args.insert(args.begin(), "--no-java");
  std::istringstream in(script);
  std::ostringstream out, err;
  Result r;
  r.code = host::host_main(args, in, out, err);
  r.out = out.str();
  r.err = err.str();
  std::istringstream lines(r.out);
  for (std::string l; std::getline(lines, l);) r.lines.push_back(l);
  return r;
}

// The trace of a script read from standard input.
Result trace(const std::string& script, Args more = {}) {
  // The caller's options come first and the script name "-" last; more is a copy, so the caller's
  // list is not changed.
  more.push_back("--trace");
  more.push_back("-");
  return run(more, script);
}

// The value of a field of a trace line, as written, up to the next comma or brace. The line's own
// fields come before a dump's nodes, so the first match is the line's.
std::string field(const std::string& line, const std::string& name) {
  const std::size_t at = line.find("\"" + name + "\":");
  if (at == std::string::npos) return "";
  // The 3 skips the two quotes and the colon: for "line":6 the start is at + 4 + 3, the place of
  // the 6. A string value keeps its quotes, which is why the expected names below are written with
  // them.
  const std::size_t from = at + name.size() + 3;
  return line.substr(from, line.find_first_of(",}", from) - from);
}

// The field's value in every line of a kind, in order.
std::vector<std::string> field_values(const std::vector<std::string>& lines, const std::string& kind,
                                      const std::string& name) {
  std::vector<std::string> out;
  // A line of the kind that lacks the field adds an empty string, so the result has one entry for
  // each such line and a missing field shows up in the comparison.
  for (const auto& l : lines)
    if (field(l, "kind") == "\"" + kind + "\"") out.push_back(field(l, name));
  return out;
}

TEST(HostRun, BundledScriptPlaysSplashTitleAndMenu) {
  // The script is played twice, first as a JSON trace and then, further down, as the plain text
  // that is printed without --trace.
  const Result r = run({"--trace", HOST_SCRIPTS_DIR "/play.txt"});
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_FALSE(r.lines.empty());
  for (const auto& l : r.lines) {
    // Each line must be a complete JSON value by itself, so that a reader can take the trace line
    // by line.
    EXPECT_TRUE(host_test::JsonCheck::valid(l)) << l;
    EXPECT_EQ(l.find("\"kind\":\"missing_asset\""), std::string::npos) << l;
  }
  EXPECT_EQ(field_values(r.lines, "scene", "name"),
            (std::vector<std::string>{"\"Loding_Screen_velmoraGames\"", "\"Main_Screen\"", "\"Level_Screen\""}));
  EXPECT_EQ(field_values(r.lines, "dump", "scene"), (std::vector<std::string>{"\"Main_Screen\"", "\"Level_Screen\""}));
  EXPECT_EQ(field_values(r.lines, "input", "name"),
            (std::vector<std::string>{"\"wait\"", "\"tap-picture\"", "\"frames\"", "\"wait\"", "\"tap-picture\"",
                                      "\"frames\"", "\"key\""}));
  // Records are printed with the step that made them: the title arrives in the frame after the
  // tap, before the dump that follows.
  auto first = [&](const std::string& part) {
    // Gives the index of the first line holding the part, or the number of lines if there is none.
    // A record that is absent therefore sorts behind all the others.
    for (std::size_t i = 0; i < r.lines.size(); ++i)
      if (r.lines[i].find(part) != std::string::npos) return i;
    return r.lines.size();
  };
  // The numbers 6 and 7 are line numbers in play.txt, so adding or removing a line above them
  // there means changing them here.
  const std::size_t frame = first(R"("kind":"input","line":6,"name":"frames")");
  const std::size_t title = first(R"("kind":"scene","name":"Main_Screen")");
  const std::size_t dump = first(R"("kind":"dump","line":7)");
  EXPECT_LT(frame, title);
  EXPECT_LT(title, dump);
  // The dump must really be present; with the two checks above, this also proves that the frames
  // step and the title were found, since their indexes are smaller still.
  EXPECT_LT(dump, r.lines.size());

  const Result text = run({HOST_SCRIPTS_DIR "/play.txt"});
  ASSERT_EQ(text.code, host::kExitDone) << text.err;
  // The time before this record is left out of the match, so only the unit, the column layout and
  // the text are fixed here.
  EXPECT_NE(text.out.find(" s  scene   -> Main_Screen (replace)\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("   0.00 s  audio   music_play BGM_game3_brisk.mp3 loop\n"), std::string::npos);
}

// The bundled newborn-care script plays tile 4 from the menu into tile 5 with nothing missing
// and nothing logged beyond the entry's line.
TEST(HostRun, CareScriptPlaysNewbornCareIntoTheBathroom) {
  // run() puts --no-java in front as well, so the option is given twice here and the parser has to
  // accept the repeat.
  const Result r = run({"--trace", "--no-java", HOST_SCRIPTS_DIR "/care.txt"});
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  EXPECT_EQ(r.err, "");
  for (const auto& l : r.lines) EXPECT_EQ(l.find("\"kind\":\"missing_asset\""), std::string::npos) << l;
  EXPECT_EQ(field_values(r.lines, "log", "name"), std::vector<std::string>{"\"main\""});
  EXPECT_EQ(field_values(r.lines, "scene", "name"),
            (std::vector<std::string>{"\"Loding_Screen_velmoraGames\"", "\"Main_Screen\"", "\"Level_Screen\"",
                                      "\"Care_View\"", "\"Loading_AD\"", "\"Bath_View\""}));
}

TEST(HostRun, TapsGoThroughThePointConversionOfAnyScreen) {
  // The screens are two of 9:16, one of 3:4 and one in landscape. The tap is given in design
  // points, so the same 367, 118 has to hit the play button on each of them, whatever its size in
  // pixels.
  for (const char* screen : {"1080x1920", "720x1280", "768x1024", "2048x1536"}) {
    // The 9 seconds let the button arrive, as at the start it is still outside the view; the one
    // frame after the tap lets the title come up.
    const Result r = trace("wait 9\ntap 367 118\nframes 1\n", {"--screen", screen});
    ASSERT_EQ(r.code, host::kExitDone) << screen << r.err;
    EXPECT_EQ(field_values(r.lines, "scene", "name"),
              (std::vector<std::string>{"\"Loding_Screen_velmoraGames\"", "\"Main_Screen\""}))
        << screen;
  }
}

TEST(HostRun, StepsAdvanceTheVirtualClock) {
  // Each record holds the frame count at which its step began: the drag shows 63, and its own 5
  // frames first show in the 68 of the step after it. The eight steps give eight entries, of which
  // the last is the dump's.
  const Result r = trace("wait 1\nframes 3\ndrag 10 10 100 100 5\nbackground\nwait 1\nforeground\nwait 0\ndump\n");
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  std::vector<std::string> frames;
  for (const auto& l : r.lines)
    if (field(l, "kind") == "\"input\"" || field(l, "kind") == "\"dump\"") frames.push_back(field(l, "frame"));
  // wait 1 = 60 frames, then 3, then 5 drag steps; the background runs no frames.
  EXPECT_EQ(frames, (std::vector<std::string>{"0", "60", "63", "68", "68", "68", "68", "68"}));
}

TEST(HostRun, GameEndingStopsTheRun) {
  const Result r = trace("wait 1\nkey\ntap 5000 5000\n");
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  ASSERT_FALSE(r.lines.empty());
  // The end record names the script line that ended the game, with the clock at 60 frames, which
  // is 1 second.
  EXPECT_EQ(r.lines.back(), R"({"t":1,"frame":60,"kind":"end","line":2})");
}

TEST(HostRun, RefusesStepsItCannotApply) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap 800 10", "game_host: <stdin>, line 1: tap: the design point (800, 10) is outside the view (1080x1920 pixels)\n"},
      {"wait 1\ndown 10 -0.5",
       "game_host: <stdin>, line 2: down: the design point (10, -0.5) is outside the view (1080x1920 pixels)\n"},
      {"drag 10 10 10 1025",
       "game_host: <stdin>, line 1: drag: the design point (10, 1025) is outside the view (1080x1920 pixels)\n"},
      {"tap-picture nothing.png", "game_host: <stdin>, line 1: tap-picture: no node of the running scene shows 'nothing.png'\n"},
      {"tap-picture velmora_play.png 1",
       "game_host: <stdin>, line 1: tap-picture: 1 node(s) show 'velmora_play.png', so there is no index 1\n"},
      // At the start the splash's play button waits below the window.
      {"tap-picture velmora_play.png",
       "game_host: <stdin>, line 1: tap-picture: the design point (367, -200) is outside the view (1080x1920 pixels)\n"},
      {"wait 9\ntap-picture velmora_play.png\nframes 1\ntap-picture eyeclose9.png",
       "game_host: <stdin>, line 4: tap-picture: the node showing 'eyeclose9.png' is hidden\n"},
      {"background\nwait 1\ntap 10 10", "game_host: <stdin>, line 3: tap: the application is in the background, where a phone sends no touches or keys (send foreground first)\n"},
      {"background\nwait 1\ndown 10 10", "game_host: <stdin>, line 3: down: the application is in the background, where a phone sends no touches or keys (send foreground first)\n"},
      {"background\nwait 1\ndrag 10 10 20 20", "game_host: <stdin>, line 3: drag: the application is in the background, where a phone sends no touches or keys (send foreground first)\n"},
      {"background\nwait 1\nkey", "game_host: <stdin>, line 3: key: the application is in the background, where a phone sends no touches or keys (send foreground first)\n"},
      {"background\nwait 1\ntap-picture velmorabg_2.png", "game_host: <stdin>, line 3: tap-picture: the application is in the background, where a phone sends no touches or keys (send foreground first)\n"},
  };
  for (const auto& [script, message] : cases) {
    const Result r = trace(script);
    // A refused step has its own exit code, different from the one for scripts and options that
    // are turned down before the start.
    EXPECT_EQ(r.code, host::kExitRefused) << script;
    EXPECT_EQ(r.err, message);
    // The game had already started, so the trace is not empty; its last line must be the error, in
    // valid JSON even where the message quotes the script.
    ASSERT_FALSE(r.lines.empty());
    const std::string& last = r.lines.back();
    EXPECT_NE(last.find("\"kind\":\"error\""), std::string::npos) << last;
    EXPECT_TRUE(host_test::JsonCheck::valid(last)) << last;
  }
}

TEST(HostRun, RefusesBadInputBeforeTheGameStarts) {
  // All the runs are made while this table is built, and the loop below only compares them. In the
  // first script both bad lines, 2 and 4, are reported in one go, so a script is checked to its
  // end before anything is played. The hint about --help follows errors in the options, not errors
  // in the script.
  const std::pair<Result, std::string> cases[] = {
      {trace("wait 1\ntap 1 2 3\nwait 1\nflap\n"),
       "game_host: <stdin>, line 2: tap: wrong number of arguments (3); usage: tap X Y\n"
       "game_host: <stdin>, line 4: unknown command 'flap'\n"},
      {run({"/nonexistent/script.txt"}), "game_host: cannot read the script '/nonexistent/script.txt': No such file or directory\n"},
      {run({HOST_SCRIPTS_DIR}), "game_host: cannot read the script '" HOST_SCRIPTS_DIR "': it is a directory\n"},
      {run({"--screen", "0x0", "-"}),
       "game_host: --screen: expects WIDTHxHEIGHT in pixels, each from 1 to 16384 (e.g. 1080x1920), got '0x0'\n"
       "(game_host --help lists the options)\n"},
      {run({"--frobnicate", "-"}), "game_host: unknown option '--frobnicate'\n(game_host --help lists the options)\n"},
  };
  for (const auto& [r, message] : cases) {
    EXPECT_EQ(r.code, host::kExitUsage);
    EXPECT_EQ(r.err, message);
    EXPECT_EQ(r.out, "") << "the game must not start";
  }
}

TEST(HostRun, RefusesUnboundedAndBinaryScriptsInAFewLines) {
  std::string many_bad, first_ten;
  for (int i = 1; i <= 30; ++i) {
    // The length 2 keeps the zero byte in the string; without it the literal would end after \x01.
    // Of the 30 bad lines the first ten are printed and the other 20 are only counted.
    many_bad += std::string("\x01\0", 2) + "\n";
    if (i <= 10) first_ten += "game_host: <stdin>, line " + std::to_string(i) + ": unknown command '\\x01\\x00'\n";
  }
  // /dev/zero has neither a newline nor an end, so this run can only finish because reading stops
  // at the limit for one line.
  const std::pair<Result, std::string> cases[] = {
      {run({"/dev/zero"}), "game_host: /dev/zero: line 1 is longer than 4096 bytes, the most a script line may be\n"},
      {trace(many_bad), first_ten + "game_host: <stdin>: 20 more bad lines after these\n"},
      {run({std::string("bad\x1b]0;name\x07.txt")}),
       "game_host: cannot read the script 'bad\\x1b]0;name\\x07.txt': No such file or directory\n"},
  };
  for (const auto& [r, message] : cases) {
    EXPECT_EQ(r.code, host::kExitUsage);
    EXPECT_EQ(r.err, message);
    EXPECT_EQ(r.out, "") << "the game must not start";
  }
}

// Points the host and the engine at another asset catalogue while it lives. The engine reads its
// catalogue once per process, so it reads the project's first: a game started here does not keep
// the fixture for the tests that follow.
class CatalogueFixture {
 public:
  // One file per test process: ctest runs the tests of this file side by side.
  explicit CatalogueFixture(const std::string& text)
      : path_(testing::TempDir() + "host_test_catalogue_" + std::to_string(::getpid()) + ".txt") {
    // This has to come before the variable is changed, or the engine's single read would take the
    // fixture's file.
    platform::Engine::get().catalogue();
    // The old value is copied into a string, because the pointer from getenv may no longer hold
    // after the setenv below.
    if (const char* old = std::getenv("GAME_ASSET_CATALOGUE")) old_ = old;
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before a host run opens the file.
    std::ofstream(path_) << text;
    ::setenv("GAME_ASSET_CATALOGUE", path_.c_str(), 1);
  }
  ~CatalogueFixture() {
    // The result is not checked, since a test may have removed the file already to play the case
    // of a missing catalogue.
    std::remove(path_.c_str());
    if (old_) ::setenv("GAME_ASSET_CATALOGUE", old_->c_str(), 1);
    else ::unsetenv("GAME_ASSET_CATALOGUE");
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  // Empty when the variable was not set at all, in which case it is unset again and not set to an
  // empty text.
  std::optional<std::string> old_;
};

TEST(HostRun, ABadCatalogueIsReportedAndTheGameIsNotStarted) {
  const std::string size = "a size must be a number above 0 and within float range";
  const std::string stop = "game_host: the game was not started (--allow-bad-catalogue starts it all the same)\n";
  {
    CatalogueFixture catalogue("# one bad line\npicture \"a.png\" 1 1\npicture \"b.png\" 0 0\n");
    const Result r = trace("wait 1\n");
    EXPECT_EQ(r.code, host::kExitCatalogue);
    EXPECT_EQ(r.err, "game_host: the asset catalogue " + catalogue.path() + " has 1 bad line:\n" +
                         "game_host:   catalogue line 3: " + size + ": 'picture \"b.png\" 0 0'\n" + stop);
    EXPECT_EQ(r.out, "");
  }
  {
    CatalogueFixture catalogue("");
    // The variable still names the path, so the host is sent to a file that does not exist.
    std::remove(catalogue.path().c_str());
    const Result r = trace("wait 1\n");
    EXPECT_EQ(r.code, host::kExitCatalogue);
    EXPECT_EQ(r.err, "game_host: cannot read the asset catalogue " + catalogue.path() +
                         ": No such file or directory\n" + stop);
    EXPECT_EQ(r.out, "");
  }
  {
    std::string text;
    // The length 2 again keeps the zero byte, and the report must show both bytes as \x00\xff.
    for (int i = 0; i < 500; ++i) text += std::string("\0\xff", 2) + "\n";
    CatalogueFixture catalogue(text);
    const Result r = trace("wait 1\n");
    EXPECT_EQ(r.code, host::kExitCatalogue);
    std::istringstream err(r.err);
    std::vector<std::string> lines;
    for (std::string l; std::getline(err, l);) lines.push_back(l);
    // The 13 lines are one heading, ten bad lines, one line counting the other 490, and the
    // closing line that says the game was not started.
    ASSERT_EQ(lines.size(), 13u) << r.err;
    EXPECT_EQ(lines[0], "game_host: the asset catalogue " + catalogue.path() + " has 500 bad lines:");
    EXPECT_EQ(lines[1], "game_host:   catalogue line 1: expected a kind and a quoted name: '\\x00\\xff'");
    EXPECT_EQ(lines[11], "game_host:   catalogue: 490 more bad lines after these");
    // getline took the newline off, so it is put back for the comparison with stop.
    EXPECT_EQ(lines[12] + "\n", stop);
  }
}

TEST(HostRun, ABadCatalogueIsReportedAndTheGameStartedWhenAsked) {
  CatalogueFixture catalogue("font \"a.ttf\"\nfont \"a.ttf\"\n");
  const Result r = trace("wait 1\n", {"--allow-bad-catalogue"});
  EXPECT_EQ(r.code, host::kExitDone);
  EXPECT_EQ(r.err, "game_host: the asset catalogue " + catalogue.path() + " has 1 bad line:\n" +
                       "game_host:   catalogue line 2: already listed on line 1: 'font \"a.ttf\"'\n" +
                       "game_host: starting the game all the same (--allow-bad-catalogue)\n");
  // The input record shows that the script was really played after the warning.
  EXPECT_EQ(field_values(r.lines, "input", "name"), std::vector<std::string>{"\"wait\""});
}

TEST(HostRun, ForegroundLetsTouchesThroughAgain) {
  // Without the foreground step the tap would be refused, as in the background cases above; here
  // it must reach the play button and open the title.
  const Result r = trace("background\nforeground\nwait 9\ntap 367 118\nframes 1\n");
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  EXPECT_EQ(field_values(r.lines, "scene", "name"),
            (std::vector<std::string>{"\"Loding_Screen_velmoraGames\"", "\"Main_Screen\""}));
}

TEST(HostRun, RunTimeRefusalsNameTheScriptFile) {
  const std::string path = testing::TempDir() + "host_refusal_script.txt";
  // The second line is well formed, so it passes the check before the start and is refused only
  // while playing. The message then has to name this path where a script from standard input gives
  // <stdin>.
  std::ofstream(path) << "wait 1\ntap 800 10\n";
  const Result r = run({path});
  std::remove(path.c_str());
  EXPECT_EQ(r.code, host::kExitRefused);
  EXPECT_EQ(r.err, "game_host: " + path +
                       ", line 2: tap: the design point (800, 10) is outside the view (1080x1920 pixels)\n");
}

TEST(HostRun, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
  // The w after \xBF is no hexadecimal digit, so the escape ends there and the word wait stays
  // whole.
  const Result r = trace("\xEF\xBB\xBFwait 9\ntap 367 118\nframes 1\n");
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  EXPECT_EQ(field_values(r.lines, "input", "name"), (std::vector<std::string>{"\"wait\"", "\"tap\"", "\"frames\""}));
  // Only at the very start: anywhere else the mark is part of a word.
  EXPECT_EQ(trace("wait 1\n\xEF\xBB\xBFwait 1\n").code, host::kExitUsage);
}

TEST(HostRun, WithoutTheJavaHalfItsAnswersAreNoted) {
  // The options are accepted and the run still ends normally; each one that cannot take effect
  // gets its own note on the error stream.
  const Result r = trace("wait 0\n", {"--banner-height", "150", "--overlay-loaded", "YES"});
  ASSERT_EQ(r.code, host::kExitDone) << r.err;
  EXPECT_EQ(r.err,
            "game_host: --banner-height has no effect with --no-java (only the Java half answers it)\n"
            "game_host: --overlay-loaded has no effect with --no-java (only the Java half answers it)\n");
  // The seed works without the Java half too, so it must bring no note.
  EXPECT_EQ(trace("wait 0\n", {"--seed", "3"}).err, "");
}

TEST(HostRun, HelpListsTheOptions) {
  // No script is named, and the help still counts as a finished run, with its text on the output
  // stream and not the error stream.
  const Result r = run({"--help"});
  EXPECT_EQ(r.code, host::kExitDone);
  for (const char* option : {"--trace", "--seed", "--screen", "--banner-height", "--icon-loaded", "--overlay-loaded",
                             "--no-java", "--allow-bad-catalogue"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

}  // namespace
