// The audio stand-in: one background music track and any number of sound effects. Nothing is
// heard; the service keeps what would be playing and records every call the game makes.
//
// Records: kind "audio", the name below, the arguments as text (numbers in the shortest usual
// form, so "1", "0", "0.6"; flags as "true" or "false"), each with the clock and frame count.
//
//   music_play          file, loop
//   music_stop          -
//   music_pause         -
//   music_resume        -
//   music_volume        volume
//   music_is_playing    the answer ("true" or "false")
//   effect_preload      file
//   effect_play         file, id, loop, pitch, pan, gain
//   effect_pause        id
//   effect_resume       id
//   effect_stop         id
//   effects_pause_all   -
//   effects_resume_all  -
//   effects_stop_all    -
//   effects_volume      volume
//
// Time. The engine's pause does not touch audio, so sounds do not follow the engine clock (which
// stands still while paused): they follow the host's time (Engine::host_clock), one frame interval
// for every frame the host runs, paused or not. A loop stopped in the background runs no frames,
// so no time passes.
//
// Lengths come from the asset catalogue. A file the catalogue lacks is reported as a missing
// "sound" and plays for 0 seconds: it has finished at once, looping or not. A track or effect
// played once has finished when it has played for its length; a looping one never finishes.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

using EffectId = std::uint32_t;

enum class Playback { none, playing, paused };

class Audio {
 public:
  // The service; an engine reset returns it to its fresh state (nothing playing, volumes 1,
  // ids from 1 again).
  static Audio& get();

  // Music: one track. Playing starts the file from its beginning, also when it is the file
  // already playing. Pause and resume act only on a track that is playing or paused.
  void music_play(const std::string& file, bool loop);
  void music_stop();
  void music_pause();
  void music_resume();
  // False when stopped, paused or finished.
  bool music_is_playing();
  void music_set_volume(float volume);
  float music_volume() const { return music_volume_; }

  // Effects. Playing returns a fresh id, never 0, also for a file that was not preloaded. Pause,
  // resume and stop act on a playing or paused effect; an unknown or finished id does nothing.
  void effect_preload(const std::string& file);
  EffectId effect_play(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                       float gain = 1);
  void effect_pause(EffectId id);
  void effect_resume(EffectId id);
  void effect_stop(EffectId id);
  // Pauses the playing effects; resuming all resumes only the effects that this paused.
  void effects_pause_all();
  void effects_resume_all();
  void effects_stop_all();
  void effects_set_volume(float volume);
  float effects_volume() const { return effects_volume_; }
  // What an effect is doing now; `none` once it has finished or been stopped.
  Playback effect_state(EffectId id);

 private:
  struct Sound {
    std::string file;
    bool loop = false;
    double length = 0;
    Playback state = Playback::none;
    double played = 0;  // seconds played before `since`
    double since = 0;   // when it last started or resumed
    bool paused_by_all = false;

    void start(double t);
    void pause(double t);
    void resume(double t);
    bool finished(double t) const;
  };

  Audio() = default;
  void reset();
  // The host's time as the audio sees it (seconds).
  double now();
  double length_of(const std::string& file);
  // Drops the effects that have finished and stops a finished track.
  void settle();

  Sound music_;
  float music_volume_ = 1;
  std::map<EffectId, Sound> effects_;
  EffectId next_id_ = 1;
  float effects_volume_ = 1;
};

}  // namespace platform
