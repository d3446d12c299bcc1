// game_soak: runs seeded random sessions of the game in parallel worker processes and prints a
// summary: sessions, failures by kind, scenes reached, virtual seconds per wall second. A failing
// session leaves a host script that replays it (docs/soak.md).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/game_runner.h"
#include "platform/quote.h"
#include "tests/soak/soak_session.h"

#ifdef GAME_SANITIZE_BUILD
// A sanitizer report ends the worker with a status of its own, told apart from a plain crash.
extern "C" const char* __asan_default_options() { return "exitcode=86:halt_on_error=1:detect_leaks=1"; }
extern "C" const char* __ubsan_default_options() { return "exitcode=86:halt_on_error=1:print_stacktrace=1"; }
#endif

namespace {

// Must equal the exitcode in both sanitizer option strings above, because finish() tells a
// sanitizer report from a crash by this status alone.
constexpr int kSanitizerExit = 86;
using Clock = std::chrono::steady_clock;

// parse() fills this in and main() completes it. A jobs value of 0 means that none was given,
// which works because job_count() refuses 0.
struct Options {
  std::uint64_t first = 1;
  std::uint64_t sessions = 100;
  int jobs = 0;
  std::string out = "soak-failures";
  std::string playthroughs = GOLDEN_DIR;
  // Wall time allowed for one session, counted from when the parent reads its start line, not for
  // a worker's whole list of seeds.
  double hang_seconds = 120;
  bool one = false;  // --seed: one session here, its script on standard output
};

const char* kUsage =
    "usage: game_soak [--first-seed S] [--sessions N] [--jobs J] [--out DIR] [--hang-seconds H]\n"
    "                 [--playthroughs DIR]\n"
    "       game_soak --seed S\n"
    "Runs the sessions of seeds S to S+N-1 (default 1 to 100) in J worker processes (default:\n"
    "$GAME_JOBS, else one a core) and prints a summary. A failing session writes DIR/seed-S.script\n"
    "(default DIR: soak-failures), a host script that replays it. --seed runs one session and\n"
    "prints its script.\n"
    "Exit status: 0 when every session passed, 1 when one failed, 2 for bad arguments.\n";

// Leaves `out` untouched on failure. strtoull reports overflow only through errno, so errno is
// cleared first. It also turns "-1" into the largest value instead of failing, hence the check for
// a leading minus. "12x" fails because `end` stops at the x.
bool whole(const char* text, std::uint64_t& out) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (!*text || *end || errno || text[0] == '-') return false;
  out = v;
  return true;
}

// A job count from 1 to 512, from --jobs or GAME_JOBS (`what`); false with `error` naming it.
bool job_count(const std::string& what, const char* text, int& out, std::string& error) {
  std::uint64_t n = 0;
  if (!whole(text, n) || n < 1 || n > 512) {
    error = what + ": expects a whole number from 1 to 512, got " + platform::quoted(text);
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

// Reads the arguments; false with `error` naming the first bad one.
bool parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Checked before the value is looked for, so a misspelt last argument is reported as unknown
    // and not as lacking a value.
    static const std::set<std::string> kKnown = {"--first-seed", "--sessions", "--jobs", "--out",
                                                 "--hang-seconds", "--playthroughs", "--seed"};
    if (!kKnown.count(a)) {
      error = "unknown argument " + platform::quoted(a);
      return false;
    }
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return false;
    }
    const char* v = argv[++i];
    // Filled by the whole() call in the condition below. The branches after that condition rely on
    // n already holding a valid number, so options that take text, and --jobs with its own range,
    // must be handled before it.
    std::uint64_t n = 0;
    if (a == "--out") {
      o.out = v;
    } else if (a == "--playthroughs") {
      o.playthroughs = v;
    } else if (a == "--jobs") {
      if (!job_count(a, v, o.jobs, error)) return false;
    } else if (!whole(v, n) || (a == "--hang-seconds" && n < 1)) {
      error = a + ": expects a whole number" + (a == "--hang-seconds" ? " from 1" : "") + ", got " +
              platform::quoted(v);
      return false;
    } else if (a == "--first-seed") {
      o.first = n;
    } else if (a == "--sessions") {
      o.sessions = n;
    } else if (a == "--hang-seconds") {
      o.hang_seconds = static_cast<double>(n);
    } else {  // --seed
      o.first = n, o.sessions = 1, o.one = true;
    }
  }
  // The environment is read only when --jobs was absent. An empty GAME_JOBS counts as unset, but a
  // malformed one is an error. If jobs is still 0 afterwards, main() uses the number of cores.
  if (o.jobs == 0)
    if (const char* env = std::getenv("GAME_JOBS"); env && *env && !job_count("GAME_JOBS", env, o.jobs, error))
      return false;
  return true;
}

// Reports to the parent are one record a line, so a line break inside a failure message would be
// read as the start of another record.
std::string one_line(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

// Continues after short writes and interrupted calls. Any other error drops the rest of the text
// without telling the caller.
void write_all(int fd, const std::string& s) {
  std::size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string script_path(const std::string& dir, std::uint64_t seed) {
  return dir + "/seed-" + std::to_string(seed) + ".script";
}
// Named by worker, not by seed: the worker rewrites it for each session, and the parent finds it
// by the same index after the worker has died.
std::string progress_path(const std::string& dir, int worker) {
  return dir + "/.worker-" + std::to_string(worker) + ".script";
}

// The setup keeps a pointer to `known`, so that vector must outlive it.
soak::SessionSetup setup_for(const std::vector<soak::Playthrough>& known) {
  soak::SessionSetup setup;
  setup.playthroughs = &known;
  setup.java_available = host::ensure_java();
  return setup;
}

// A worker: runs its seeds one after another and reports each on `fd`:
//   start SEED / fail SEED KIND MESSAGE / done SEED VIRTUAL_SECONDS ENDED SCENE,SCENE,...
[[noreturn]] void work(int worker, const std::deque<std::uint64_t>& seeds, int fd, const Options& o,
                       const std::vector<soak::Playthrough>& known) {
  soak::SessionSetup setup = setup_for(known);
  const int progress = ::open(progress_path(o.out, worker).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Each line goes straight to write() with no buffer in the process, so lines already written
  // survive a crash or SIGKILL and finish() can still copy them.
  setup.on_line = [progress](const std::string& line) {
    if (progress >= 0) write_all(progress, line + "\n");
  };
  for (const std::uint64_t seed : seeds) {
    // Empties the file so that it holds only the current session. ftruncate does not move the file
    // offset: without the lseek, after a 300-byte script the next line would land at byte 300,
    // behind a run of zero bytes.
    if (progress >= 0) {
      (void)::ftruncate(progress, 0);
      (void)::lseek(progress, 0, SEEK_SET);
    }
    // Sent before the session begins, so the parent can time it and knows which seed to blame if
    // the process dies.
    write_all(fd, "start " + std::to_string(seed) + "\n");
    const soak::SessionResult r = soak::run_session(seed, setup);
    std::string report;
    for (const soak::Failure& f : r.failures)
      report += "fail " + std::to_string(seed) + " " + f.kind + " " + one_line(f.message) + "\n";
    // Written before the report is sent, so the script exists by the time the parent hears of the
    // failure. The temporary stream closes at the end of the statement.
    if (!r.failures.empty()) std::ofstream(script_path(o.out, seed)) << r.script;
    std::string scenes;
    for (const std::string& s : r.scenes) scenes += (scenes.empty() ? "" : ",") + s;
    std::string finished;
    for (const std::string& s : r.finished) finished += (finished.empty() ? "" : ",") + s;
    char vs[32];
    std::snprintf(vs, sizeof vs, "%.3f", r.virtual_seconds);
    // Fields are separated by spaces, so an empty list of finished activities is sent as "-" and
    // turned back into an empty one by handle_line(). The done line follows the fail lines because
    // it makes the parent move on to the next seed.
    report += "done " + std::to_string(seed) + " " + vs + " " + (r.game_ended ? "1" : "0") + " " + scenes + " " +
              (finished.empty() ? "-" : finished) + "\n";
    write_all(fd, report);
  }
  if (progress >= 0) ::close(progress);
  ::close(fd);
  std::exit(0);  // through exit, so that the leak check runs
}

// The parent's view of one job slot. Several processes may fill the slot in turn, since a
// replacement takes over the remaining seeds after a death. An fd of -1 means that no process is
// attached.
struct Worker {
  int index = 0;
  pid_t pid = -1;
  int fd = -1;
  std::deque<std::uint64_t> seeds;  // not yet done, the current one first
  bool running = false;             // a session is under way (seeds.front())
  Clock::time_point since;
  // Bytes read from the pipe that do not yet form a whole line.
  std::string buffer;
  // Set when the parent kills the worker for a hang, so that finish() reports a hang instead of a
  // crash and the signal is not sent again.
  bool killed = false;
};

struct Summary {
  std::uint64_t sessions = 0, ended = 0;
  double virtual_seconds = 0;
  std::map<std::string, std::uint64_t> failures;  // by kind
  std::map<std::string, std::uint64_t> scenes;    // sessions that reached each
  std::map<std::string, std::uint64_t> finished;  // sessions that left each activity by its next button
  std::vector<std::string> messages;              // the first few
  std::vector<std::uint64_t> failed;              // seeds
};

// Counts each failure under its kind but lists a seed once for failures that arrive in a row: two
// from seed 7 add 2 to the kinds and one entry to `failed`.
void note_failure(Summary& s, std::uint64_t seed, const std::string& kind, const std::string& message) {
  ++s.failures[kind];
  if (s.failed.empty() || s.failed.back() != seed) s.failed.push_back(seed);
  if (s.messages.size() < 20) s.messages.push_back("seed " + std::to_string(seed) + ": " + kind + ": " + message);
}

// The parent closes its copy of the write end after the fork. If it stayed open, read() would not
// return 0 when the worker exits, and main() would wait forever.
void spawn(Worker& w, const Options& o, const std::vector<soak::Playthrough>& known) {
  int fds[2];
  if (::pipe(fds) != 0) {
    std::perror("game_soak: pipe");
    std::exit(2);
  }
  // Text still buffered at the fork would be copied into the child and printed a second time when
  // the child exits.
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = ::fork();
  if (pid < 0) {
    std::perror("game_soak: fork");
    std::exit(2);
  }
  if (pid == 0) {
    ::close(fds[0]);
    // Does not return, so the child cannot fall through into the parent's bookkeeping below.
    work(w.index, w.seeds, fds[1], o, known);
  }
  ::close(fds[1]);
  w.pid = pid;
  w.fd = fds[0];
  w.running = false;
  w.killed = false;
  // A dead worker may have left half a line here, which would be joined to the first line of its
  // replacement.
  w.buffer.clear();
}

void handle_line(Worker& w, const std::string& line, Summary& s) {
  std::istringstream in(line);
  std::string what;
  std::uint64_t seed = 0;
  in >> what >> seed;
  if (what == "start") {
    w.running = true;
    w.since = Clock::now();
  } else if (what == "fail") {
    std::string kind, message;
    in >> kind;
    // The rest of the line still starts with the space after the kind, which substr(1) removes.
    std::getline(in, message);
    note_failure(s, seed, kind, message.empty() ? "" : message.substr(1));
  } else if (what == "done") {
    double vs = 0;
    int ended = 0;
    std::string scenes, finished;
    in >> vs >> ended >> scenes >> finished;
    // A session that ends normally is counted here, and one that dies is counted in finish(), so
    // neither is counted twice.
    ++s.sessions;
    s.ended += ended;
    s.virtual_seconds += vs;
    std::istringstream list(scenes);
    for (std::string sc; std::getline(list, sc, ',');) ++s.scenes[sc];
    std::istringstream left(finished == "-" ? "" : finished);
    for (std::string sc; std::getline(left, sc, ',');) ++s.finished[sc];
    w.running = false;
    // Keeps the front of the list equal to the session that the worker starts next.
    if (!w.seeds.empty()) w.seeds.pop_front();
  }
}

// The worker's pipe closed: it finished, or it died in a session.
bool finish(Worker& w, const Options& o, Summary& s) {
  int status = 0;
  ::waitpid(w.pid, &status, 0);
  ::close(w.fd);
  // Takes the worker out of the set that main() polls, unless spawn() gives it a new pipe.
  w.fd = -1;
  const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                        : "exit status " + std::to_string(WEXITSTATUS(status));
  // The kill is tested first because a worker stopped by SIGKILL would otherwise look like a
  // crash. An exit status of 86 gives "sanitizer", and signal 11 gives "crash".
  const std::string kind = w.killed ? "hang"
                           : WIFEXITED(status) && WEXITSTATUS(status) == kSanitizerExit ? "sanitizer"
                                                                                         : "crash";
  if (w.running && !w.seeds.empty()) {
    const std::uint64_t seed = w.seeds.front();
    std::error_code ec;
    // Must happen before a replacement starts, because the new worker truncates this same progress
    // file. A failed copy is ignored and the failure is still noted.
    std::filesystem::copy_file(progress_path(o.out, w.index), script_path(o.out, seed),
                               std::filesystem::copy_options::overwrite_existing, ec);
    note_failure(s, seed, kind,
                 (w.killed ? "no end after " + std::to_string(static_cast<int>(o.hang_seconds)) + " s of wall time"
                           : "the worker ended with " + how) +
                     "; the script so far is " + script_path(o.out, seed));
    // The dead session sent no done line, so it is counted and removed from the list here. Its
    // virtual time and scenes are not added to the totals.
    ++s.sessions;
    w.seeds.pop_front();
    w.running = false;
    return !w.seeds.empty();  // carry on with the rest in a new worker
  }
  // Seed 0 stands for no particular session. A leak found at exit arrives here: all sessions are
  // done, yet the status is 86.
  if (!clean) note_failure(s, 0, kind, "a worker ended with " + how + " between sessions (a leak report?)");
  return false;
}

// Runs in this process, without a fork or hang limit. The script goes to standard output and
// failures to standard error, so the script can be redirected to a file by itself.
int run_one(const Options& o, const std::vector<soak::Playthrough>& known) {
  const soak::SessionResult r = soak::run_session(o.first, setup_for(known));
  std::cout << r.script;
  for (const soak::Failure& f : r.failures) std::cerr << "game_soak: seed " << o.first << ": " << f.kind << ": " << f.message << '\n';
  return r.failures.empty() ? 0 : 1;
}

void print_summary(const Summary& s, const Options& o, double wall) {
  std::printf("soak: %llu sessions (seeds %llu to %llu), %d jobs, %.1f s of wall time\n",
              static_cast<unsigned long long>(s.sessions), static_cast<unsigned long long>(o.first),
              static_cast<unsigned long long>(o.first + o.sessions - 1), o.jobs, wall);
  if (s.failures.empty()) {
    std::printf("failures: none\n");
  } else {
    std::printf("failures: %zu sessions;", s.failed.size());
    for (const auto& [kind, n] : s.failures) std::printf(" %s %llu", kind.c_str(), static_cast<unsigned long long>(n));
    std::printf("\n");
    for (const auto& m : s.messages) std::printf("  %s\n", m.c_str());
    std::printf("replay one with: game_host --trace OPTIONS %s/seed-S.script (OPTIONS: its first line)\n", o.out.c_str());
  }
  std::size_t reached = 0;
  std::printf("scenes reached (sessions):");
  // Walks the full list of scenes instead of those seen, so a scene that no session reached is
  // printed with 0.
  for (const std::string& sc : soak::kScenes) {
    const auto it = s.scenes.find(sc);
    const std::uint64_t n = it == s.scenes.end() ? 0 : it->second;
    reached += n > 0;
    std::printf(" %s %llu", sc.c_str(), static_cast<unsigned long long>(n));
  }
  std::printf("\n  %zu of %zu reached; %llu sessions ended the game with a key\n", reached, soak::kScenes.size(),
              static_cast<unsigned long long>(s.ended));
  std::printf("activities finished (sessions that left each by its next button):");
  for (const std::string& a : soak::kActivities) {
    const auto it = s.finished.find(a);
    std::printf(" %s %llu", a.c_str(), static_cast<unsigned long long>(it == s.finished.end() ? 0 : it->second));
  }
  std::printf("\n");
  // Virtual time is summed over all workers, so the rate includes the gain from running in
  // parallel: 36000 virtual seconds in 60 s of wall time give 600.
  std::printf("virtual time: %.0f s, %.0f virtual seconds per wall second\n", s.virtual_seconds,
              wall > 0 ? s.virtual_seconds / wall : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (std::string error; !parse(argc, argv, o, error)) {
    std::cerr << "game_soak: " << error << '\n' << kUsage;
    return 2;
  }
  // Loaded once before any fork, so the workers inherit the data and need not read it again.
  const auto known = soak::load_playthroughs(o.playthroughs);
  if (known.empty()) std::cerr << "game_soak: no playthroughs in " << o.playthroughs << "; no branching sessions\n";
  if (o.one) return run_one(o, known);
  // sysconf returns -1 when it cannot tell, which becomes one job.
  if (o.jobs == 0) o.jobs = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
  std::error_code ec;
  // Must come before the first spawn, since workers open their progress files in this directory.
  std::filesystem::create_directories(o.out, ec);

  const auto start = Clock::now();
  std::vector<Worker> workers(static_cast<std::size_t>(o.jobs));
  // Deals the seeds out in turn: with 4 jobs and seeds 1 to 10, the first worker gets 1, 5 and 9.
  // With more jobs than sessions, some workers get none and are not started.
  for (std::uint64_t i = 0; i < o.sessions; ++i) workers[i % workers.size()].seeds.push_back(o.first + i);
  for (std::size_t k = 0; k < workers.size(); ++k) {
    workers[k].index = static_cast<int>(k);
    if (!workers[k].seeds.empty()) spawn(workers[k], o, known);
  }
  Summary summary;
  while (true) {
    // Rebuilt on each pass because finish() and spawn() change the descriptors. fds[i] and of[i]
    // describe the same worker. The one-second poll timeout lets the hang check run even when
    // every worker is silent.
    std::vector<pollfd> fds;
    std::vector<Worker*> of;
    for (Worker& w : workers)
      if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0}), of.push_back(&w);
    if (fds.empty()) break;
    ::poll(fds.data(), fds.size(), 1000);
    for (std::size_t i = 0; i < fds.size(); ++i) {
      Worker& w = *of[i];
      if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buf[4096];
        const ssize_t n = ::read(w.fd, buf, sizeof buf);
        if (n > 0) {
          w.buffer.append(buf, static_cast<std::size_t>(n));
          // One read may bring several lines or end inside one, so complete lines are handled and
          // the remainder waits for the next read.
          for (std::size_t nl; (nl = w.buffer.find('\n')) != std::string::npos;) {
            handle_line(w, w.buffer.substr(0, nl), summary);
            w.buffer.erase(0, nl + 1);
          }
        } else if (n == 0 || errno != EINTR) {
          // End of file or a read error ends this process. A replacement is started only if it
          // died during a session and seeds remain.
          if (finish(w, o, summary)) spawn(w, o, known);
          continue;
        }
      }
      if (w.running && !w.killed &&
          std::chrono::duration<double>(Clock::now() - w.since).count() > o.hang_seconds) {
        ::kill(w.pid, SIGKILL);
        // The worker is not reaped here. Its death closes the pipe, and a later pass then reaches
        // finish().
        w.killed = true;
      }
    }
  }
  // These leftovers must go first, or the directory would not be empty for the check below.
  for (std::size_t k = 0; k < workers.size(); ++k) std::filesystem::remove(progress_path(o.out, static_cast<int>(k)), ec);
  if (std::filesystem::is_empty(o.out, ec)) std::filesystem::remove(o.out, ec);  // no failures
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  print_summary(summary, o, wall);
  return summary.failures.empty() ? 0 : 1;
}
