/*
 * Builds the shower picture with its water frames and, on a tap, gives every frame its own delayed
 * show and hide, so no timer or counter has to step the flipbook.
 */
#include "game/shared/shower_flipbook.h"

#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;

void Shower_Flipbook::Make(Node* parent) {
  Make_Sprite(parent, {&Shower, "shower_button.png", {694.79895f, 900.506897f}});
  for (std::size_t k = 0; k < Frames.size(); ++k)
    Make_Sprite(parent, {&Frames[k], Series("water_0%d.png", static_cast<int>(k) + 1).c_str(), {384, 512}, 1, true,
                         false, 49});
}

void Shower_Flipbook::Run(Press press) {
  const TimedAct down = act::move_by(0.5f, Design_Point(0, -50));
  if (press == Press::comes_back) {
    Shower->run(act::sequence(down, act::delay(1), act::move_by(0.5f, Design_Point(0, 50))));
  } else {
    Shower->run(down);
  }
  for (std::size_t k = 0; k < Frames.size(); ++k) {
    // Frame 0 shows at 0.5 s, just as the press ends, and frame 9 from 0.5 + 0.2 * 9 = 2.3 s to
    // 2.5 s; each frame hides when the next one is due.
    const float wait = 0.5f + 0.2f * static_cast<float>(k);
    Frames[k]->run(act::sequence(act::delay(wait), act::show(), act::delay(0.2f), act::hide()));
  }
  Play_Click();
  Play_Effect("Flush.mp3");
}
