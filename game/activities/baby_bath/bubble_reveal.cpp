/*
 * Tests the probe's box against the bubbles on a move, with scale 0 marking those not yet counted,
 * so passing over a shown bubble adds nothing to the bar.
 */
#include "game/activities/baby_bath/bubble_reveal.h"

#include "platform/action.h"

using namespace platform;

int Bubble_Reveal::Rub() const {
  Sprite* p = *probe;
  const Box tool = p->bounding_box();
  int revealed = 0;
  for (Sprite* bubble : bubbles) {
    if (!tool.meets(bubble->bounding_box())) continue;
    if (p->running_actions() == 0) {
      Audio::get().effect_resume(*loop);
      p->run(act::repeat_forever(act::delay(0.1f)));
    }
    if (bubble->scale() != 0) continue;
    bubble->set_scale(bubble->scale() + 1);
    ProgressBar* b = *bar;
    // Summed in double, so a fractional fill is rounded only once per bubble.
    b->set_percentage(static_cast<float>(static_cast<double>(b->percentage()) + fill));
    Audio::get().effect_resume(*loop);
    ++revealed;
  }
  return revealed;
}
