#include "game/shared/shower_flipbook.h"

#include <string>

#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/sounds.h"
#include "platform/action.h"

using namespace platform;

void Shower_Flipbook::Make(Node* parent) {
  Shower = Add_Sprite(parent, "shower_button.png", Design_Point(694.79895f, 900.506897f), 0);
  for (std::size_t k = 0; k < Frames.size(); ++k) {
    Sprite* frame = Sprite::make("water_0" + std::to_string(k + 1) + ".png");
    frame->set_position(Design_Point(384, 512));
    frame->set_scale(Design_ScaleX(), Design_ScaleY());
    frame->set_visible(false);
    parent->add_child(frame, 49);
    Frames[k] = frame;
  }
}

void Shower_Flipbook::Run(Press press) {
  const TimedAct down = act::move_by(0.5f, Design_Point(0, -50));
  if (press == Press::comes_back) {
    Shower->run(act::sequence(down, act::delay(1), act::move_by(0.5f, Design_Point(0, 50))));
  } else {
    Shower->run(down);
  }
  for (std::size_t k = 0; k < Frames.size(); ++k) {
    const float wait = 0.5f + 0.2f * static_cast<float>(k);
    Frames[k]->run(act::sequence(act::delay(wait), act::show(), act::delay(0.2f), act::hide()));
  }
  Play_Click();
  Play_Effect("Flush.mp3");
}
