/*
 * Simulates playback by bookkeeping: the calls add records to the engine and change the state of
 * the one track or of an entry in the effects map. Nothing advances a sound from frame to frame;
 * its position is worked out from the host clock when it is needed. settle() compares that
 * position with the catalogue's length and retires what has finished, so pausing, resuming and
 * state queries call it before they look at a sound.
 */
#include "platform/audio.h"

#include <sstream>
#include <vector>

#include "platform/engine.h"

namespace platform {

namespace {

// The stream's default six significant digits hide the widening of a float: 0.6f is about
// 0.60000002 as a double and is still written as 0.6.
std::string text(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string text(bool v) { return v ? "true" : "false"; }

void note(const char* call, std::vector<std::string> args = {}) {
  Engine::get().records().add("audio", call, std::move(args));
}

}  // namespace

Audio& Audio::get() {
  static Audio* audio = [] {
    auto* a = new Audio();
    // Added once, together with the object; the captured pointer stays valid because the object is
    // never deleted.
    Engine::get().add_reset_hook([a] { a->reset(); });
    return a;
  }();
  return *audio;
}

void Audio::reset() { *this = Audio(); }

double Audio::now() { return Engine::get().host_clock(); }

double Audio::length_of(const std::string& file) {
  if (auto seconds = Engine::get().catalogue().sound(file)) return *seconds;
  Engine::get().report_missing("sound", file);
  return 0;
}

// Sound

void Audio::Sound::start(double t) {
  state = Playback::playing;
  played = 0;
  since = t;
  paused_by_all = false;
}

void Audio::Sound::pause(double t) {
  if (state != Playback::playing) return;
  // Banks the stretch since the last start or resume. Started at 10, paused at 12 and resumed at
  // 20, a sound has played 2 with since at 20, so finished() puts it at position 3 at time 21.
  played += t - since;
  state = Playback::paused;
}

void Audio::Sound::resume(double t) {
  if (state != Playback::paused) return;
  since = t;
  state = Playback::playing;
  // Cleared so that a later pause of this sound alone is not undone by effects_resume_all().
  paused_by_all = false;
}

bool Audio::Sound::finished(double t) const {
  if (state == Playback::none) return false;
  // Tested before the loop flag, or a looping sound without a length would stay in the map until
  // stopped.
  if (length <= 0) return true;
  if (loop) return false;
  const double position = played + (state == Playback::playing ? t - since : 0);
  return position >= length;
}

void Audio::settle() {
  const double t = now();
  if (music_.finished(t)) music_.state = Playback::none;
  std::erase_if(effects_, [t](const auto& e) { return e.second.finished(t); });
}

// Music

void Audio::music_play(const std::string& file, bool loop) {
  note("music_play", {file, text(loop)});
  music_.file = file;
  music_.loop = loop;
  music_.length = length_of(file);
  music_.start(now());
  settle();
}

void Audio::music_stop() {
  note("music_stop");
  music_.state = Playback::none;
}

void Audio::music_pause() {
  note("music_pause");
  settle();
  music_.pause(now());
}

void Audio::music_resume() {
  note("music_resume");
  settle();
  music_.resume(now());
}

bool Audio::music_is_playing() {
  settle();
  const bool playing = music_.state == Playback::playing;
  note("music_is_playing", {text(playing)});
  return playing;
}

void Audio::music_set_volume(float volume) {
  note("music_volume", {text(volume)});
  music_volume_ = volume;
}

// Effects

void Audio::effect_preload(const std::string& file) {
  note("effect_preload", {file});
  // The length is thrown away; the lookup is made so that a missing file is reported at preload.
  length_of(file);
}

EffectId Audio::effect_play(const std::string& file, bool loop, float pitch, float pan, float gain) {
  const EffectId id = next_id_++;
  // After 4294967295 the unsigned counter wraps to 0, which is skipped.
  if (next_id_ == 0) next_id_ = 1;
  note("effect_play", {file, std::to_string(id), text(loop), text(pitch), text(pan), text(gain)});
  Sound& s = effects_[id];
  s.file = file;
  s.loop = loop;
  s.length = length_of(file);
  s.start(now());
  // May erase the entry just added when its length is 0, so s must not be used after this.
  settle();
  return id;
}

void Audio::effect_pause(EffectId id) {
  note("effect_pause", {std::to_string(id)});
  settle();
  if (auto it = effects_.find(id); it != effects_.end()) it->second.pause(now());
}

void Audio::effect_resume(EffectId id) {
  note("effect_resume", {std::to_string(id)});
  settle();
  if (auto it = effects_.find(id); it != effects_.end()) it->second.resume(now());
}

void Audio::effect_stop(EffectId id) {
  note("effect_stop", {std::to_string(id)});
  effects_.erase(id);
}

void Audio::effects_pause_all() {
  note("effects_pause_all");
  settle();
  const double t = now();
  for (auto& [id, s] : effects_) {
    // Effects paused one by one keep paused_by_all false, so effects_resume_all() leaves them
    // paused.
    if (s.state != Playback::playing) continue;
    s.pause(t);
    s.paused_by_all = true;
  }
}

void Audio::effects_resume_all() {
  note("effects_resume_all");
  settle();
  const double t = now();
  for (auto& [id, s] : effects_)
    if (s.paused_by_all) s.resume(t);
}

void Audio::effects_stop_all() {
  note("effects_stop_all");
  effects_.clear();
}

void Audio::effects_set_volume(float volume) {
  note("effects_volume", {text(volume)});
  effects_volume_ = volume;
}

Playback Audio::effect_state(EffectId id) {
  settle();
  auto it = effects_.find(id);
  return it == effects_.end() ? Playback::none : it->second.state;
}

}  // namespace platform
