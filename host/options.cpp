/*
 * Reads the command line into `HostOptions` in one pass from left to right. An option with a value
 * consumes the next argument, seeds and screen sizes go through strict converters, and the one
 * argument that is no option becomes the script. The first mistake ends the pass with false and a
 * message in `error`; `out` may then be partly filled, so it counts only after true. When an
 * option with a value is repeated, the last value wins.
 */
#include "host/options.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "platform/quote.h"

namespace host {

namespace {

using platform::quoted;

constexpr long kMaxScreenSide = 16384;

bool to_side(std::string_view text, float& out) {
  long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be one number: "1080p" stops before the end, "-5" parses but is below 1,
  // and a number too large for `long` comes back as an error code. Sides up to the limit are exact
  // in a float.
  if (text.empty() || ec != std::errc() || ptr != end || v < 1 || v > kMaxScreenSide) return false;
  out = static_cast<float>(v);
  return true;
}

bool to_screen(const std::string& text, platform::Size& out) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const std::string_view s(text);
  // The split is at the first x: "1080x1920" gives 1080 and 1920, while "1x2x3" leaves "2x3" as
  // the height, which `to_side` refuses.
  return to_side(s.substr(0, x), out.width) && to_side(s.substr(x + 1), out.height);
}

bool to_seed(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  // Parsing into an unsigned type takes no minus sign, so "-1" is refused instead of wrapping
  // round to the largest seed; a number beyond 64 bits gives an error code.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

bool parse_options(const std::vector<std::string>& args, HostOptions& out, std::string& error) {
  // A flag of its own, since an empty argument also counts as a script and could not be told from
  // none by looking at `out.script`.
  bool have_script = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Stepping `i` keeps the value from being read again as an argument, so "--seed --trace"
      // takes "--trace" as the seed and fails. `a` still refers to the option itself afterwards.
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a wrong option after the help flag is still an error; only a missing
      // script is forgiven.
      out.help = true;
    } else if (a == "--trace") {
      out.json = true;
    } else if (a == "--allow-bad-catalogue") {
      out.allow_bad_catalogue = true;
    } else if (a == "--no-java") {
      out.run.java = false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!to_seed(v, out.run.seed)) {
        error = "--seed: expects a whole number from 0 to 18446744073709551615, got " + quoted(v);
        return false;
      }
    } else if (a == "--screen") {
      if (!value(v)) return false;
      if (!to_screen(v, out.run.screen)) {
        error = "--screen: expects WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxScreenSide) +
                " (e.g. 1080x1920), got " + quoted(v);
        return false;
      }
    } else if (a == "--banner-height") {
      if (!value(v)) return false;
      out.run.banner_height = v;
      // Keeps the option's name, not its value, once for each time it is given.
      out.java_answers.push_back(a);
    } else if (a == "--icon-loaded") {
      if (!value(v)) return false;
      out.run.icon_loaded = v;
      out.java_answers.push_back(a);
    } else if (a == "--overlay-loaded") {
      if (!value(v)) return false;
      out.run.overlay_loaded = v;
      out.java_answers.push_back(a);
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short for this branch and becomes the script, which stands for standard
      // input.
      error = "unknown option " + quoted(a);
      return false;
    } else {
      if (have_script) {
        error = "more than one script given (" + quoted(out.script) + " and " + quoted(a) + ")";
        return false;
      }
      out.script = a;
      have_script = true;
    }
  }
  if (!have_script && !out.help) {
    error = "no script given";
    return false;
  }
  return true;
}

std::string usage() {
  // The defaults quoted in this text repeat the initial values in `RunOptions` and have to change
  // together with them.
  return "usage: game_host [OPTIONS] SCRIPT\n"
         "Runs the game headless on the virtual clock, plays SCRIPT (a file, or - for standard\n"
         "input) and prints what the game did.\n"
         "\n"
         "  --trace                 print the raw trace, one JSON object per line\n"
         "  --seed N                seed of the random source (default 1)\n"
         "  --screen WxH            screen size in device pixels (default 1080x1920)\n"
         "  --banner-height TEXT    the Java half's answer for the banner height (default 0)\n"
         "  --icon-loaded TEXT      the Java half's answer for the icon advert (default NO)\n"
         "  --overlay-loaded TEXT   the Java half's answer for the overlay advert (default NO);\n"
         "                          the game never asks it, so it changes nothing\n"
         "  --no-java               run without a Java VM: every bridge call is skipped\n"
         "  --allow-bad-catalogue   run even when the asset catalogue has bad lines\n"
         "  --help                  this text\n"
         "\n"
         "Script commands, one a line (# comments): wait SECONDS, frames N, down X Y, move X Y,\n"
         "up X Y, tap X Y, drag X1 Y1 X2 Y2 [STEPS], tap-picture NAME [INDEX], key [CODE],\n"
         "background, foreground, dump. Points are design points (768 by 1024, origin bottom left).\n"
         "A script may be 4 MiB long, a line 4096 bytes.\n"
         "\n"
         "Exit status: 0 when the script or the game ends, 1 when a step is refused during the run,\n"
         "2 for a bad option or script, 3 for a bad asset catalogue (the game does not start).\n";
}

}  // namespace host
