/*
 * Writes the account of a run, either as one JSON object per line or as aligned readable text.
 * Engine records are kept by the engine and copied out by flush, which remembers how far it got,
 * while input, dump, error and end lines are written directly with the engine's current clock.
 * Callers must therefore flush pending records before writing such a line if the order is to match
 * what happened.
 */
#include "host/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/label.h"
#include "platform/quote.h"

namespace host {

namespace {

template <class T>
std::string shortest(T value) {
  if (!std::isfinite(value)) return "null";
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "null";
  return std::string(buf, ptr);
}

std::string join(const std::vector<std::string>& words, std::size_t from = 0) {
  std::string s;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (!s.empty()) s += ' ';
    s += words[i];
  }
  return s;
}

std::string text_of(platform::Node* n) {
  if (auto* label = dynamic_cast<platform::Label*>(n)) return label->text();
  if (auto* letter = dynamic_cast<platform::Letter*>(n)) return letter->text();
  return {};
}

// Separate from text_of because an empty string is ambiguous there: a label with empty text still
// gets its text field in a dump, while other nodes get none.
bool has_text(platform::Node* n) {
  return dynamic_cast<platform::Label*>(n) || dynamic_cast<platform::Letter*>(n);
}

// Puts a parent ahead of its children and a whole subtree ahead of the next sibling, so depth
// alone is enough to rebuild the tree.
void collect(platform::Node* n, int depth, std::vector<NodeLine>& out) {
  out.push_back({depth, n});
  for (const auto& c : n->children()) collect(c.get(), depth + 1, out);
}

// The start of a readable line: the clock, then the kind in a column of its own.
std::string stamp(double clock, std::string_view kind) {
  char time[32];
  std::snprintf(time, sizeof time, "%7.2f s  ", clock);
  std::string s = time;
  s += kind;
  // Pads the kind to 8 columns: "log" gets 5 blanks and "missing" gets 1. A longer kind still gets
  // one blank, so it never runs into the text.
  s.append(kind.size() < 7 ? 8 - kind.size() : 1, ' ');
  return s;
}

// The readable form of an engine record, after its kind.
std::string readable(const platform::Record& r) {
  const auto& a = r.args;
  if (r.kind == "scene") {
    std::string how = join(a);
    return "-> " + r.name + (how.empty() ? "" : " (" + how + ")");
  }
  if (r.kind == "log" && a.size() == 2) return "[" + a[0] + "] " + r.name + ": " + a[1];
  if (r.kind == "missing_asset") return a.empty() ? r.name : join(a) + " " + r.name;
  if (r.kind == "audio" && (r.name == "music_play" || r.name == "effect_play")) {
    // The loop flag (second argument of music_play, third of effect_play) as a word.
    std::vector<std::string> words = a;
    // The flag is replaced only when it is present and reads true or false. Arguments a, 7, false
    // of effect_play come out as "effect_play a #7 once".
    const std::size_t flag = r.name == "music_play" ? 1 : 2;
    if (words.size() > flag && (words[flag] == "true" || words[flag] == "false"))
      words[flag] = words[flag] == "true" ? "loop" : "once";
    if (r.name == "effect_play" && words.size() > 1) words[1] = "#" + words[1];
    return r.name + " " + join(words);
  }
  return a.empty() ? r.name : r.name + " " + join(a);
}

}  // namespace

std::string json_string(std::string_view text) {
  static const char* kHex = "0123456789abcdef";
  std::string s = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = platform::utf8_sequence(text, i);
      // A byte that starts no valid sequence becomes one replacement character, and scanning
      // resumes at the next byte. The output stays valid UTF-8 whatever the input holds.
      if (n == 0) {
        s += "\\ufffd";
        ++i;
      } else {
        s.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"': s += "\\\""; break;
      case '\\': s += "\\\\"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      case '\t': s += "\\t"; break;
      case '\b': s += "\\b"; break;
      case '\f': s += "\\f"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          s += "\\u00";
          s += kHex[c >> 4];
          s += kHex[c & 15];
        } else {
          s += static_cast<char>(c);
        }
    }
  }
  s += '"';
  return s;
}

std::string json_number(double value) { return shortest(value); }
std::string json_number(float value) { return shortest(value); }

// Rounding to microseconds hides the error of adding up frame times, so 0.30000000000000004 is
// written as 0.3.
std::string json_time(double seconds) {
  if (!std::isfinite(seconds)) return "null";
  return shortest(std::round(seconds * 1e6) / 1e6);
}

// A null root gives an empty list. The lines hold plain pointers into the tree, so they must be
// used before it changes.
std::vector<NodeLine> tree_of(platform::Node* root) {
  std::vector<NodeLine> out;
  if (root) collect(root, 0, out);
  return out;
}

// Leaves the object open: the caller adds its own fields and must write the closing brace and
// newline.
void Trace::head(const char* kind) {
  const auto& e = platform::Engine::get();
  out_ << "{\"t\":" << json_time(e.clock()) << ",\"frame\":" << e.frames() << ",\"kind\":" << json_string(kind);
}

void Trace::say(const char* kind, const std::string& text) {
  out_ << stamp(platform::Engine::get().clock(), kind) << text << '\n';
}

// Uses the clock and frame stored in the record, not the engine's current ones, because it may be
// printed later than it happened. In JSON the arguments are all strings, numbers included.
void Trace::record(const platform::Record& r) {
  if (json_) {
    out_ << "{\"t\":" << json_time(r.clock) << ",\"frame\":" << r.frame << ",\"kind\":" << json_string(r.kind)
         << ",\"name\":" << json_string(r.name) << ",\"args\":[";
    for (std::size_t i = 0; i < r.args.size(); ++i) out_ << (i ? "," : "") << json_string(r.args[i]);
    out_ << "]}\n";
    return;
  }
  // The kind is shortened here to fit its column; the JSON form keeps the full one.
  out_ << stamp(r.clock, r.kind == "missing_asset" ? "missing" : r.kind) << readable(r) << '\n';
}

void Trace::flush(const platform::Recorder& records) {
  const auto& all = records.all();
  if (printed_ > all.size()) printed_ = 0;  // the records were cleared
  // printed_ outlives the call, so repeated flushes write only what was added since the last.
  for (; printed_ < all.size(); ++printed_) record(all[printed_]);
  out_.flush();
}

// Does not flush the stream itself; the next flush, dump, error or end does.
void Trace::input(int line, const std::string& name, const std::vector<std::string>& args) {
  if (json_) {
    head("input");
    out_ << ",\"line\":" << line << ",\"name\":" << json_string(name) << ",\"args\":[";
    for (std::size_t i = 0; i < args.size(); ++i) out_ << (i ? "," : "") << json_string(args[i]);
    out_ << "]}\n";
  } else {
    say("input", (args.empty() ? name : name + " " + join(args)) + "  [line " + std::to_string(line) + "]");
  }
}

// In JSON the whole tree is a single line, with the nodes in an array; the readable form is a
// heading and then a line per node. Without a scene the JSON has a null scene and an empty array,
// and the heading says "no scene, 0 nodes".
void Trace::dump(int line, platform::Scene* scene) {
  const std::vector<NodeLine> nodes = tree_of(scene);
  const std::string scene_name = scene ? scene->name() : "";
  if (!json_) {
    say("dump", (scene ? scene_name : "no scene") + ", " + std::to_string(nodes.size()) + " nodes  [line " +
                    std::to_string(line) + "]");
  } else {
    head("dump");
    out_ << ",\"line\":" << line << ",\"scene\":" << (scene ? json_string(scene_name) : "null") << ",\"nodes\":[";
  }
  bool first = true;
  for (const NodeLine& l : nodes) {
    platform::Node* n = l.node;
    const platform::Box b = n->bounding_box();
    const platform::Vec2 p = n->position();
    if (json_) {
      out_ << (first ? "" : ",") << "{\"depth\":" << l.depth << ",\"kind\":" << json_string(n->kind())
           << ",\"name\":" << json_string(n->name()) << ",\"picture\":" << json_string(n->picture());
      if (has_text(n)) out_ << ",\"text\":" << json_string(text_of(n));
      // The cast makes opacity print as a number even if its type is character-sized, which a
      // stream would write as a character.
      out_ << ",\"x\":" << json_number(p.x) << ",\"y\":" << json_number(p.y)
           << ",\"scale_x\":" << json_number(n->scale_x()) << ",\"scale_y\":" << json_number(n->scale_y())
           << ",\"rotation\":" << json_number(n->rotation()) << ",\"opacity\":" << int(n->opacity())
           << ",\"visible\":" << (n->visible() ? "true" : "false") << ",\"z\":" << n->z()
           << ",\"global_z\":" << json_number(n->global_z()) << ",\"tag\":" << n->tag() << ",\"box\":["
           << json_number(b.origin.x) << ',' << json_number(b.origin.y) << ',' << json_number(b.size.width)
           << ',' << json_number(b.size.height) << "]}";
    } else {
      // Nodes start under the text of the heading: 11 columns of time and 8 of kind make 19, and
      // each level adds two more.
      std::string s(19 + 2 * static_cast<std::size_t>(l.depth), ' ');
      s += n->kind();
      if (!n->picture().empty()) s += " " + n->picture();
      if (!n->name().empty()) s += " \"" + n->name() + "\"";
      if (has_text(n)) s += " text \"" + text_of(n) + "\"";
      s += "  pos " + shortest(p.x) + "," + shortest(p.y) + "  scale " + shortest(n->scale_x()) + "," +
           shortest(n->scale_y()) + "  rot " + shortest(n->rotation()) + "  opacity " +
           std::to_string(n->opacity()) + (n->visible() ? "" : "  hidden") + "  z " + std::to_string(n->z()) +
           "  gz " + shortest(n->global_z()) + "  tag " + std::to_string(n->tag()) + "  box " +
           shortest(b.origin.x) + "," + shortest(b.origin.y) + " " + shortest(b.size.width) + "x" +
           shortest(b.size.height);
      out_ << s << '\n';
    }
    first = false;
  }
  if (json_) out_ << "]}\n";
  out_.flush();
}

void Trace::error(int line, const std::string& message) {
  if (json_) {
    head("error");
    out_ << ",\"line\":" << line << ",\"message\":" << json_string(message) << "}\n";
  } else {
    say("error", "line " + std::to_string(line) + ": " + message);
  }
  out_.flush();
}

// A line of 0 means that the game ended during its launch, before any command.
void Trace::end(int line) {
  if (json_) {
    head("end");
    out_ << ",\"line\":" << line << "}\n";
  } else {
    say("end", "the game ended  [line " + std::to_string(line) + "]");
  }
  out_.flush();
}

}  // namespace host
