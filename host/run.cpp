#include "host/run.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/game_runner.h"
#include "host/trace.h"
#include "platform/engine.h"

namespace host {

namespace {

std::string num(float v) { return json_number(v); }

std::string point(platform::Vec2 p) { return std::string("(").append(num(p.x)).append(", ").append(num(p.y)).append(")"); }

// Whether a node and every node above it are visible.
bool shown(platform::Node* n) {
  for (; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

class Player {
 public:
  Player(const HostOptions& options, std::ostream& out, std::ostream& err)
      : trace_(out, options.json), err_(err), screen_(options.run.screen) {}

  int play(GameRunner& runner, const std::vector<Command>& commands) {
    runner_ = &runner;
    flush();
    if (ended(0)) return kExitDone;
    for (const Command& c : commands) {
      if (!step(c)) return kExitRefused;
      flush();
      if (ended(c.line)) return kExitDone;
    }
    return kExitDone;
  }

 private:
  platform::Engine& engine() { return platform::Engine::get(); }
  void flush() { trace_.flush(engine().records()); }

  bool ended(int line) {
    if (!engine().ended()) return false;
    trace_.end(line);
    return true;
  }

  bool refuse(const Command& c, const std::string& message) {
    flush();
    trace_.error(c.line, message);
    err_ << "game_host: line " << c.line << ": " << message << '\n';
    return false;
  }

  // The view pixel of a design point, or a refusal when it lies outside the view.
  bool view_of(const Command& c, platform::Vec2 design, platform::Vec2& view) {
    if (runner_->harness().to_view(design, view)) return true;
    return refuse(c, std::string(verb_name(c.verb)) + ": the design point " + point(design) +
                         " is outside the view (" + num(screen_.width) + "x" + num(screen_.height) + " pixels)");
  }

  // Runs frames one by one; stops early when the game ends.
  void run_frames(long n) {
    for (long i = 0; i < n && !engine().ended(); ++i) {
      runner_->frames(1);
      flush();
    }
  }

  bool touch(const Command& c, void (platform::Engine::*fn)(platform::Vec2), platform::Vec2 design) {
    platform::Vec2 view;
    if (!view_of(c, design, view)) return false;
    (engine().*fn)(view);
    return true;
  }

  bool tap_at(const Command& c, platform::Vec2 design) {
    return touch(c, &platform::Engine::touch_began, design) && touch(c, &platform::Engine::touch_ended, design);
  }

  bool step(const Command& c) {
    const std::string name = verb_name(c.verb);
    auto input = [&](std::vector<std::string> args) { trace_.input(c.line, name, args); };
    platform::Vec2 view;
    switch (c.verb) {
      case Verb::wait: {
        input({json_number(c.seconds)});
        const double frame = engine().frame_interval();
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
        for (int i = 1; i <= c.steps; ++i) {
          run_frames(1);
          if (engine().ended()) return true;
          const float f = static_cast<float>(i) / static_cast<float>(c.steps);
          platform::Vec2 p = c.to;
          if (i < c.steps) {
            p = {c.at.x + (c.to.x - c.at.x) * f, c.at.y + (c.to.y - c.at.y) * f};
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
        const std::string what = "'" + c.picture + "'";
        if (nodes.empty()) return refuse(c, "tap-picture: no node of the running scene shows " + what);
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
        trace_.dump(c.line, engine().running_scene());
        return true;
    }
    return true;
  }

  Trace trace_;
  std::ostream& err_;
  platform::Size screen_;
  GameRunner* runner_ = nullptr;
};

}  // namespace

int run_script(const std::vector<Command>& commands, const HostOptions& options, std::ostream& out,
               std::ostream& err) {
  if (options.run.java && !ensure_java())
  {
    const std::string why = java_error();
    err << "game_host: no Java VM (" << (why.empty() ? "not in this build" : why)
        << "); running without the Java half\n";
  }
  Player player(options, out, err);
  GameRunner runner(options.run);
  return player.play(runner, commands);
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
  Script script;
  if (options.script == "-") {
    script = parse_script(in);
  } else {
    std::error_code ec;
    if (std::filesystem::is_directory(options.script, ec)) {
      err << "game_host: cannot read the script '" << options.script << "': it is a directory\n";
      return kExitUsage;
    }
    std::ifstream file(options.script);
    if (!file) {
      err << "game_host: cannot read the script '" << options.script << "': " << std::strerror(errno) << '\n';
      return kExitUsage;
    }
    script = parse_script(file);
  }
  if (!script.errors.empty()) {
    const std::string where = options.script == "-" ? "<stdin>" : options.script;
    for (const ScriptError& e : script.errors) err << "game_host: " << where << ", line " << e.line << ": " << e.message << '\n';
    return kExitUsage;
  }
  return run_script(script.commands, options, out, err);
}

}  // namespace host
