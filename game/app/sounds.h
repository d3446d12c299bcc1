// Playing the game's effects: once, with pitch 1, pan 0 and gain 1.
#pragma once

#include <string>

#include "platform/audio.h"

inline platform::EffectId Play_Effect(const std::string& file) {
  return platform::Audio::get().effect_play(file, false, 1, 0, 1);
}

// The button click.
inline platform::EffectId Play_Click() { return Play_Effect("button_touch123.mp3"); }

// The story music switch: the music stops, `file` starts (looping or not) and is resumed.
inline void Music_To(const char* file, bool loop) {
  platform::Audio& audio = platform::Audio::get();
  audio.music_stop();
  audio.music_play(file, loop);
  audio.music_resume();
}
