/*
 * Turns line-based text into one map or set per kind of asset and answers lookups by name.
 * load_file() reads a bounded amount of bytes and hands them to parse(), which splits each line
 * into tokens, picks a branch by kind and token count, checks the values and then stores the
 * entry. Bad lines are counted and described but do not stop the reading. Neither function clears
 * what is already held, so entries build up over several calls until clear().
 */
#include "platform/catalogue.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/quote.h"

#ifndef GAME_ASSET_CATALOGUE
// Used when the build defines no path of its own; being relative, it is resolved against the
// working directory.
#define GAME_ASSET_CATALOGUE "assets/catalogue.txt"
#endif

namespace platform {

namespace {

// The quoted flag outlives the quotes because it decides validity: a kind must be bare, a name
// quoted, and a quoted "12" is no number.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into bare words and double-quoted names; false on an unterminated quote.
bool tokenize(const std::string& line, std::vector<Token>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '"') {
      // There are no escapes: the name ends at the very next quote. No blank is needed after it,
      // so "a"12 gives the name a and the word 12.
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      out.push_back({line.substr(i + 1, close - i - 1), true});
      i = close + 1;
    } else {
      // A bare word runs to the next blank, so a quote in the middle of it is an ordinary
      // character.
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      out.push_back({line.substr(i, j - i), false});
      i = j;
    }
  }
  return true;
}

bool number(const Token& t, double& out) {
  if (t.quoted || t.text.empty()) return false;
  const char* end = t.text.data() + t.text.size();
  auto [p, ec] = std::from_chars(t.text.data(), end, out);
  // The whole token must be used up, which refuses 12px, and from_chars also accepts inf and nan,
  // which isfinite turns away.
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool numbers(const std::vector<Token>& toks, std::size_t from, std::size_t count, double* out) {
  // Demands the exact token count, so extra words make the line bad too: a picture has a kind, a
  // name and two numbers, hence 2 + 2 tokens.
  if (toks.size() != from + count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!number(toks[from + i], out[i])) return false;
  return true;
}

// Four whole numbers from 0 to 255.
bool colour_channels(const double* v) {
  // The values are cast to int when stored, so a fraction such as 127.5 is refused here instead of
  // being cut to 127.
  for (int i = 0; i < 4; ++i)
    if (v[i] < 0 || v[i] > 255 || v[i] != std::floor(v[i])) return false;
  return true;
}

// A width or height: above 0 and still finite once stored as a float.
bool size_side(double v) { return v > 0 && v <= std::numeric_limits<float>::max(); }
// An offset: anything a float holds.
bool offset(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

constexpr const char* kBadSize = "a size must be a number above 0 and within float range";
constexpr const char* kBadOffset = "an offset must be a number within float range";
constexpr const char* kBadDuration = "a duration must not be negative";
constexpr const char* kBadParticle = "a particle's duration must not be negative, or -1 for an endless one";

}  // namespace

std::string Catalogue::default_path() {
  const char* env = std::getenv("GAME_ASSET_CATALOGUE");
  // A variable that is set but empty counts as unset.
  return env && *env ? env : GAME_ASSET_CATALOGUE;
}

// Duplicates are judged within one call, since first_line is local. An entry from an earlier call
// is overwritten, except that a skeleton listed again gets a new size and offset and keeps its
// animations and slots.
std::vector<std::string> Catalogue::parse(const std::string& text) {
  std::vector<std::string> errors;
  bad_lines_ = 0;
  // The line of each entry so far, by kind and name (and animation or slot name).
  std::map<std::string, int> first_line;
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    const std::size_t first = line.find_first_not_of(" \t\r");
    // Blank lines and comments are skipped after line_no has moved on, so messages give the line's
    // true place in the text.
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<Token> toks;
    const auto bad = [&](const std::string& why) {
      // Counting goes on past the limit while the messages stop: the tenth bad line is still
      // listed, the eleventh only counted.
      if (++bad_lines_ > kListedBadLines) return;
      const std::size_t end = line.find_last_not_of(" \t\r");
      errors.push_back("catalogue line " + std::to_string(line_no) + ": " + why + ": " +
                       quoted(std::string_view(line).substr(first, end + 1 - first)));
    };
    // True for the first entry of its key; a later one is reported with the line of the first.
    const auto new_entry = [&](const std::string& key) {
      // emplace leaves an existing key alone, so at->second is the line of the first entry.
      const auto [at, fresh] = first_line.emplace(key, line_no);
      if (!fresh) bad("already listed on line " + std::to_string(at->second));
      return fresh;
    };
    if (!tokenize(line, toks)) {
      bad("unterminated quote");
      continue;
    }
    if (toks.size() < 2 || toks[0].quoted || !toks[1].quoted) {
      bad("expected a kind and a quoted name");
      continue;
    }
    const std::string& kind = toks[0].text;
    const std::string& name = toks[1].text;
    // A line from getline holds no newline, so this separator keeps kind and name from running
    // together into another entry's key.
    const std::string key = kind + '\n' + name;
    double v[4] = {};
    if (kind == "picture" && numbers(toks, 2, 2, v)) {
      // Values are checked before new_entry() claims the key, so a line refused for its size does
      // not block a good line for the same name further down.
      if (!size_side(v[0]) || !size_side(v[1])) bad(kBadSize);
      else if (new_entry(key)) pictures_[name] = Size{static_cast<float>(v[0]), static_cast<float>(v[1])};
    } else if (kind == "sound" && numbers(toks, 2, 1, v)) {
      if (v[0] < 0) bad(kBadDuration);
      else if (new_entry(key)) sounds_[name] = v[0];
    } else if (kind == "particle" && numbers(toks, 2, 1, v)) {
      // Exactly -1 is let through and stored as it is; other negative values are refused.
      if (v[0] < 0 && v[0] != -1) bad(kBadParticle);
      else if (new_entry(key)) particles_[name] = v[0];
    } else if (kind == "font" && toks.size() == 2) {
      if (new_entry(key)) fonts_.insert(name);
    } else if (kind == "atlas" && toks.size() == 2) {
      if (new_entry(key)) atlases_.insert(name);
    } else if (kind == "skeleton" && numbers(toks, 2, 4, v)) {
      if (!size_side(v[0]) || !size_side(v[1])) {
        bad(kBadSize);
      } else if (!offset(v[2]) || !offset(v[3])) {
        bad(kBadOffset);
      } else if (new_entry(key)) {
        SkeletonInfo& k = skeletons_[name];
        k.size = {static_cast<float>(v[0]), static_cast<float>(v[1])};
        k.offset = {static_cast<float>(v[2]), static_cast<float>(v[3])};
      }
    } else if ((kind == "animation" || kind == "slot") && !skeletons_.count(name)) {
      // Coming before the two branches below, this also ensures that skeletons_[name] there finds
      // an existing skeleton and does not create an empty one.
      bad("names a skeleton not listed above it");
    } else if (kind == "animation" && toks.size() == 4 && toks[2].quoted && number(toks[3], v[0])) {
      // The animation's own name joins the key, so one skeleton may have many animations but each
      // name once.
      if (v[0] < 0) bad(kBadDuration);
      else if (new_entry(key + '\n' + toks[2].text)) skeletons_[name].animations[toks[2].text] = v[0];
    } else if (kind == "slot" && toks.size() == 7 && toks[2].quoted && numbers(toks, 3, 4, v) &&
               colour_channels(v)) {
      if (new_entry(key + '\n' + toks[2].text))
        skeletons_[name].slots[toks[2].text] = {static_cast<int>(v[0]), static_cast<int>(v[1]),
                                                static_cast<int>(v[2]), static_cast<int>(v[3])};
    } else {
      bad("not a catalogue entry");
    }
  }
  // With 13 bad lines the result holds ten messages and an eleventh that says 3 more.
  if (bad_lines_ > kListedBadLines)
    errors.push_back("catalogue: " + std::to_string(bad_lines_ - kListedBadLines) + " more bad lines after these");
  return errors;
}

bool Catalogue::load_file(const std::string& path, std::vector<std::string>* errors) {
  // A file that cannot be read thus leaves a count of 0, not the count of an earlier parse.
  bad_lines_ = 0;
  const auto fail = [&](const std::string& why) {
    if (errors) errors->push_back("cannot read the asset catalogue " + path + ": " + why);
    return false;
  };
  std::error_code ec;
  // Some platforms open a directory as a stream and fail only on reading. An error in this check
  // itself gives false and is left for the open below to report.
  if (std::filesystem::is_directory(path, ec)) return fail("it is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(std::strerror(errno));
  std::string text;
  char chunk[1 << 16];
  // The last chunk is usually short: read() then fails but gcount() is above 0. For 70000 bytes
  // the loop appends 65536, then 4464, and then stops.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Checked while reading, so an endless source is given up after at most one chunk beyond the
    // limit.
    if (text.size() > kMaxFileBytes)
      return fail("it is larger than " + std::to_string(kMaxFileBytes) + " bytes (" +
                  std::to_string(kMaxFileBytes >> 20) + " MiB), the most a catalogue may be");
  }
  // Reaching the end sets only the eof and fail bits; bad means that the reading itself went wrong
  // and the text may be cut short.
  if (in.bad()) return fail("read error");
  auto bad_lines = parse(text);
  if (bad_lines.empty()) return true;
  // The good lines have been stored by now, even though the result is false.
  if (errors) errors->insert(errors->end(), bad_lines.begin(), bad_lines.end());
  return false;
}

// bad_lines_ is left alone, as it describes the last reading and not the contents.
void Catalogue::clear() {
  pictures_.clear();
  sounds_.clear();
  particles_.clear();
  fonts_.clear();
  atlases_.clear();
  skeletons_.clear();
}

bool Catalogue::empty() const {
  return pictures_.empty() && sounds_.empty() && particles_.empty() && fonts_.empty() && atlases_.empty() &&
         skeletons_.empty();
}

template <class M>
static auto lookup(const M& m, const std::string& name) -> std::optional<typename M::mapped_type> {
  auto it = m.find(name);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

std::optional<Size> Catalogue::picture(const std::string& name) const { return lookup(pictures_, name); }
std::optional<double> Catalogue::sound(const std::string& name) const { return lookup(sounds_, name); }
std::optional<double> Catalogue::particle(const std::string& name) const { return lookup(particles_, name); }
bool Catalogue::font(const std::string& name) const { return fonts_.count(name) > 0; }
bool Catalogue::atlas(const std::string& name) const { return atlases_.count(name) > 0; }

// The pointer leads into the map: it survives the adding of other entries but not clear().
const SkeletonInfo* Catalogue::skeleton(const std::string& name) const {
  auto it = skeletons_.find(name);
  return it == skeletons_.end() ? nullptr : &it->second;
}

}  // namespace platform
