// The baby bath's rubbing rule for its soap and its sponge: bubbles that wait at scale 0 over the
// baby and show, one by one, where the tool's probe passes.
//
// On each move, for each bubble in order whose box the probe's box meets: the first contact the
// probe ever makes resumes the tool's looped sound and starts a do-nothing action on the probe
// that runs forever, so that it happens once in the scene's life; a bubble still at scale 0 is
// revealed (scale 1), the bar gains `fill` and the looped sound is resumed. A revealed bubble
// counts no more.
#pragma once

#include <span>

#include "platform/audio.h"
#include "platform/node.h"
#include "platform/progress_bar.h"

struct Bubble_Reveal {
  std::span<platform::Sprite* const> bubbles;
  platform::Sprite* const* probe = nullptr;
  platform::ProgressBar* const* bar = nullptr;
  double fill = 0;                                // the bar's gain per revealed bubble
  const platform::EffectId* loop = nullptr;       // the tool's looped sound, paused at its pick

  // One move: returns the number of bubbles revealed.
  int Rub() const;
};
