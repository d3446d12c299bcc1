/*
 * Plays a parsed script against the running game and reports what happened, from the program's
 * arguments to its exit status. host_main settles the options, the script and the asset catalogue
 * first, and only then does run_script build a Session and feed it commands one at a time. The
 * Session hands each command to its Player, which checks it, writes it to the trace, drives the
 * engine and then prints the records the engine gathered meanwhile. The engine is one shared
 * instance, so the Player must be attached to a launched GameRunner before it applies anything. A
 * refusal stops the script, while the end of the game counts as success.
 */
#include "host/run.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/game_runner.h"
#include "host/trace.h"
#include "platform/catalogue.h"
#include "platform/engine.h"
#include "platform/quote.h"

namespace host {

namespace {

std::string num(float v) { return json_number(v); }

std::string point(platform::Vec2 p) { return std::string("(").append(num(p.x)).append(", ").append(num(p.y)).append(")"); }

// Whether a node and every node above it are visible.
bool shown(platform::Node* n) {
  // The walk ends at the root, whose parent is null. A visible node under a hidden ancestor
  // therefore counts as hidden.
  for (; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

// The script as messages name it.
std::string script_name(const std::string& script) { return script == "-" ? "<stdin>" : script; }

// Where a refusal happened, as parse errors name it: "FILE, line N".
std::string where(const std::string& script, int line) {
  const std::string file = script_name(script);
  return (file.empty() ? "" : file + ", ") + "line " + std::to_string(line);
}

// Reads the script the options name; false, with the messages on `err`, when it cannot be read or
// is bad.
bool read_script(const HostOptions& options, std::istream& in, std::ostream& err, Script& script) {
  if (options.script == "-") {
    script = parse_script(in);
  } else {
    std::error_code ec;
    // Some platforms let a stream open a directory and fail only on reading, which would look like
    // an empty script. The error_code overload does not throw: a path that cannot be examined
    // yields false here and is reported by the open below.
    if (std::filesystem::is_directory(options.script, ec)) {
      err << "game_host: cannot read the script " << platform::quoted(options.script) << ": it is a directory\n";
      return false;
    }
    std::ifstream file(options.script, std::ios::binary);
    if (!file) {
      err << "game_host: cannot read the script " << platform::quoted(options.script) << ": " << std::strerror(errno)
          << '\n';
      return false;
    }
    script = parse_script(file);
  }
  const std::string name = script_name(options.script);
  // A script refused whole carries no line errors, so this message stands alone.
  if (!script.refused.empty()) {
    err << "game_host: " << name << ": " << script.refused << '\n';
    return false;
  }
  for (const ScriptError& e : script.errors)
    err << "game_host: " << where(options.script, e.line) << ": " << e.message << '\n';
  // bad_lines counts every bad line, but only the first kListedBadLines have messages. With 13 bad
  // lines, ten are listed and this adds "3 more".
  if (script.bad_lines > script.errors.size())
    err << "game_host: " << name << ": " << script.bad_lines - script.errors.size() << " more bad lines after these\n";
  return script.bad_lines == 0;
}

// Reads the asset catalogue the engine will read. False, with a report on `err`, when it cannot
// be read or has bad lines: how many, the first of them, and what happens next.
bool catalogue_is_good(bool go_on, std::ostream& err) {
  const std::string path = platform::Catalogue::default_path();
  platform::Catalogue catalogue;
  std::vector<std::string> errors;
  if (catalogue.load_file(path, &errors)) return true;
  // A failed load with no bad lines counted means the file could not be used at all, so the
  // messages are printed without the heading and count.
  if (catalogue.bad_lines() > 0) {
    const std::size_t n = catalogue.bad_lines();
    err << "game_host: the asset catalogue " << path << " has " << n << (n == 1 ? " bad line" : " bad lines") << ":\n";
    for (const std::string& e : errors) err << "game_host:   " << e << '\n';
  } else {
    for (const std::string& e : errors) err << "game_host: " << e << '\n';
  }
  if (go_on)
    err << "game_host: starting the game all the same (--allow-bad-catalogue)\n";
  else
    err << "game_host: the game was not started (--allow-bad-catalogue starts it all the same)\n";
  return go_on;
}

}  // namespace

// Carries out commands for a Session and keeps the trace in step with the game. Each command that
// is applied ends with the engine's new records written out and a check for the end of the game.
class Session::Player {
 public:
  Player(const HostOptions& options, std::ostream& out, std::ostream& err)
      : trace_(out, options.json), err_(err), screen_(options.run.screen), script_(options.script) {}

  void start(GameRunner& runner) {
    runner_ = &runner;
    flush();
    ended(0);
  }

  // Applies a command unless the game has ended; false when it is refused.
  bool apply(const Command& c) {
    // Commands after the end are ignored rather than refused, so the caller sees success.
    if (over_) return true;
    // Every false from step has gone through refuse, which has already flushed the records and
    // written the error.
    if (!step(c)) return false;
    flush();
    ended(c.line);
    return true;
  }

  bool over() const { return over_; }

 private:
  platform::Engine& engine() { return platform::Engine::get(); }
  void flush() { trace_.flush(engine().records()); }

  // Called after flush, so the end line follows the last record of the game. over_ makes sure it
  // is written once.
  void ended(int line) {
    if (over_ || !engine().ended()) return;
    over_ = true;
    trace_.end(line);
  }

  // Flushes first, so that whatever the game did before the refusal stands ahead of the error
  // line. It returns false so that callers can return its result directly.
  bool refuse(const Command& c, const std::string& message) {
    flush();
    trace_.error(c.line, message);
    err_ << "game_host: " << where(script_, c.line) << ": " << message << '\n';
    return false;
  }

  // A phone sends no touch or key while the application is in the background (its frame loop
  // stopped), so the host refuses to. False when the command is refused.
  bool in_foreground(const Command& c) {
    if (engine().loop_running()) return true;
    return refuse(c, std::string(verb_name(c.verb)) +
                         ": the application is in the background, where a phone sends no touches or keys "
                         "(send foreground first)");
  }

  // The view pixel of a design point, or a refusal when it lies outside the view.
  bool view_of(const Command& c, platform::Vec2 design, platform::Vec2& view) {
    if (runner_->harness().to_view(design, view)) return true;
    return refuse(c, std::string(verb_name(c.verb)) + ": the design point " + point(design) +
                         " is outside the view (" + num(screen_.width) + "x" + num(screen_.height) + " pixels)");
  }

  // Runs frames one by one; stops early when the game ends.
  void run_frames(long n) {
    // Flushing after each frame puts records into the trace as the frames produce them, and the
    // check before each frame keeps an ended game from being run further. Zero frames run nothing.
    for (long i = 0; i < n && !engine().ended(); ++i) {
      runner_->frames(1);
      flush();
    }
  }

  // Turns the design point into a view pixel and passes it to the given engine method. A point
  // outside the view is refused before the engine sees it.
  bool touch(const Command& c, void (platform::Engine::*fn)(platform::Vec2), platform::Vec2 design) {
    platform::Vec2 view;
    if (!view_of(c, design, view)) return false;
    (engine().*fn)(view);
    return true;
  }

  bool tap_at(const Command& c, platform::Vec2 design) {
    // Both touches come at the same point with no frame run between them.
    return touch(c, &platform::Engine::touch_began, design) && touch(c, &platform::Engine::touch_ended, design);
  }

  bool step(const Command& c) {
    const std::string name = verb_name(c.verb);
    // Called after a command's opening checks, so a command refused by them leaves an error line
    // but no input line.
    auto input = [&](std::vector<std::string> args) { trace_.input(c.line, name, args); };
    platform::Vec2 view;
    // Only touches and keys need the foreground. Waiting, running frames, dumping and switching
    // state stay allowed in the background, or a script could never return from it.
    switch (c.verb) {
      case Verb::down:
      case Verb::move:
      case Verb::up:
      case Verb::tap:
      case Verb::drag:
      case Verb::tap_picture:
      case Verb::key:
        if (!in_foreground(c)) return false;
        break;
      default:
        break;
    }
    switch (c.verb) {
      case Verb::wait: {
        input({json_number(c.seconds)});
        const double frame = engine().frame_interval();
        // Rounds up to whole frames: at 1/60 s per frame, 0.11 s is 6.6 frames and runs 7. The
        // small subtraction stops a floating-point excess, such as 6.0000000001 for 0.1 s, from
        // costing an extra frame.
        run_frames(c.seconds <= 0 ? 0 : static_cast<long>(std::ceil(c.seconds / frame - 1e-6)));
        return true;
      }
      case Verb::frames:
        input({std::to_string(c.frames)});
        run_frames(c.frames);
        return true;
      case Verb::down:
      case Verb::move:
      case Verb::up:
      case Verb::tap: {
        if (!view_of(c, c.at, view)) return false;
        input({num(c.at.x), num(c.at.y)});
        if (c.verb == Verb::down) return touch(c, &platform::Engine::touch_began, c.at);
        if (c.verb == Verb::move) return touch(c, &platform::Engine::touch_moved, c.at);
        if (c.verb == Verb::up) return touch(c, &platform::Engine::touch_ended, c.at);
        return tap_at(c, c.at);
      }
      case Verb::drag: {
        // The view is a rectangle: with both ends inside it, so is every point between them.
        if (!view_of(c, c.at, view) || !view_of(c, c.to, view)) return false;
        input({num(c.at.x), num(c.at.y), num(c.to.x), num(c.to.y), std::to_string(c.steps)});
        if (!touch(c, &platform::Engine::touch_began, c.at)) return false;
        // One frame runs before each move. With 4 steps from x 100 to 200 the moves land on 125,
        // 150, 175 and exactly 200, because the last step takes the end point itself rather than a
        // computed one.
        for (int i = 1; i <= c.steps; ++i) {
          run_frames(1);
          // If the game ends during the drag, the remaining moves and the release are dropped and
          // the command still counts as applied.
          if (engine().ended()) return true;
          const float f = static_cast<float>(i) / static_cast<float>(c.steps);
          platform::Vec2 p = c.to;
          if (i < c.steps) {
            p = {c.at.x + (c.to.x - c.at.x) * f, c.at.y + (c.to.y - c.at.y) * f};
            // Rounding can push an interpolated value slightly past an end. On a drag along the
            // view's edge that could fall outside and be refused halfway, so the point is held
            // between the two ends.
            p.x = std::clamp(p.x, std::min(c.at.x, c.to.x), std::max(c.at.x, c.to.x));
            p.y = std::clamp(p.y, std::min(c.at.y, c.to.y), std::max(c.at.y, c.to.y));
          }
          if (!touch(c, &platform::Engine::touch_moved, p)) return false;
          flush();
        }
        return touch(c, &platform::Engine::touch_ended, c.to);
      }
      case Verb::tap_picture: {
        const auto nodes = runner_->harness().find(c.picture);
        const std::string what = platform::quoted(c.picture);
        if (nodes.empty()) return refuse(c, "tap-picture: no node of the running scene shows " + what);
        // Indexes start at 0, so with 2 matching nodes index 2 is refused.
        if (c.index >= static_cast<int>(nodes.size()))
          return refuse(c, "tap-picture: " + std::to_string(nodes.size()) + " node(s) show " + what +
                               ", so there is no index " + std::to_string(c.index));
        platform::Node* node = nodes[static_cast<std::size_t>(c.index)];
        if (!shown(node)) return refuse(c, "tap-picture: the node showing " + what + " is hidden");
        const platform::Vec2 at = platform::Harness::centre_of(node);
        if (!view_of(c, at, view)) return false;
        input({c.picture, std::to_string(c.index), num(at.x), num(at.y)});
        return tap_at(c, at);
      }
      case Verb::key:
        input({std::to_string(c.key)});
        runner_->harness().key(c.key);
        return true;
      case Verb::background:
        input({});
        runner_->background();
        return true;
      case Verb::foreground:
        input({});
        runner_->foreground();
        return true;
      case Verb::dump:
        // No input line is written, since the dump itself carries the script line.
        trace_.dump(c.line, engine().running_scene());
        return true;
    }
    return true;
  }

  Trace trace_;
  std::ostream& err_;
  platform::Size screen_;
  std::string script_;
  // Borrowed from the Session, which owns the runner; null until start.
  GameRunner* runner_ = nullptr;
  bool over_ = false;
};

// A Java VM that cannot be had is reported but does not stop the launch. The Player exists before
// the runner and is attached only once the runner has been built.
Session::Session(const HostOptions& options, std::ostream& out, std::ostream& err) {
  if (options.run.java && !ensure_java())
  {
    const std::string why = java_error();
    err << "game_host: no Java VM (" << (why.empty() ? "not in this build" : why)
        << "); running without the Java half\n";
  }
  player_ = std::make_unique<Player>(options, out, err);
  runner_ = std::make_unique<GameRunner>(options.run);
  player_->start(*runner_);
}

// Defined here because unique_ptr needs the complete Player type to destroy it, and the header
// only declares it.
Session::~Session() = default;

bool Session::step(const Command& command) { return player_->apply(command); }
bool Session::ended() const { return player_->over(); }

int run_script(const std::vector<Command>& commands, const HostOptions& options, std::ostream& out,
               std::ostream& err) {
  Session session(options, out, err);
  for (const Command& c : commands) {
    // Commands left over when the game ends are skipped, and the status is still kExitDone.
    if (session.ended()) break;
    if (!session.step(c)) return kExitRefused;
  }
  return kExitDone;
}

int host_main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  HostOptions options;
  std::string error;
  if (!parse_options(args, options, error)) {
    err << "game_host: " << error << "\n(game_host --help lists the options)\n";
    return kExitUsage;
  }
  if (options.help) {
    out << usage();
    return kExitDone;
  }
  // Only a warning: the options are accepted and the run goes on.
  if (!options.run.java)
    for (const std::string& o : options.java_answers)
      err << "game_host: " << o << " has no effect with --no-java (only the Java half answers it)\n";
  Script script;
  // The script is judged before the catalogue, so when both are bad the status is kExitUsage.
  if (!read_script(options, in, err, script)) return kExitUsage;
  if (!catalogue_is_good(options.allow_bad_catalogue, err)) return kExitCatalogue;
  return run_script(script.commands, options, out, err);
}

}  // namespace host
