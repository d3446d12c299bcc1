// The blinking spray as its activities run it: the two frames take turns every half second
// from shortly after the pick-up, and a can let go before its blink began never blinks.
#include <gtest/gtest.h>

#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/shared/spray_blink.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

// A can on the left: the touch picks it up, the release puts it down.
class Spray_Host : public platform::Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    for (platform::Sprite*& f : Frames) {
      f = Add_Sprite(this, "sprey_1.png", {200, 500}, 25);
      f->set_visible(false);
    }
    Blink = Spray_Blink(this, Frames[0], Frames[1]);
    platform::TouchHandlers h;
    h.began = [this](const platform::Touch&) {
      Blink.Start_After(0.01f);
      return true;
    };
    h.ended = [this](const platform::Touch&) { Blink.Stop(); };
    listen_touches(std::move(h));
    return true;
  }
  platform::Sprite* Frames[2] = {};
  Spray_Blink Blink;
};

std::vector<bool> seen(const Spray_Host& s) { return {s.Frames[0]->visible(), s.Frames[1]->visible()}; }

TEST(SprayBlink, TheFramesTakeTurnsEveryHalfSecondWhileHeldAndStopAtTheRelease) {
  host::GameRunner game({.java = false});
  open(game, Make_Scene<Spray_Host>("Spray_Host"));
  auto* s = running_layer<Spray_Host>();
  game.harness().down({200, 500});
  const double picked = Engine::get().clock();
  for (double at : {0.25, 1.25, 2.25}) {
    run_until(game, picked, at);
    EXPECT_EQ(seen(*s), (std::vector<bool>{true, false})) << at;
    run_until(game, picked, at + 0.5);
    EXPECT_EQ(seen(*s), (std::vector<bool>{false, true})) << at + 0.5;
  }
  game.harness().up({200, 500});
  const auto still = seen(*s);
  game.seconds(2);
  EXPECT_EQ(seen(*s), still);
  EXPECT_EQ(s->Frames[0]->running_actions() + s->Frames[1]->running_actions(), 0);
}

TEST(SprayBlink, ACanLetGoBeforeItsBlinkBeganNeverBlinks) {
  host::GameRunner game({.java = false});
  open(game, Make_Scene<Spray_Host>("Spray_Host"));
  auto* s = running_layer<Spray_Host>();
  game.tap({200, 500});  // down and up in one frame, before the 0.01 s start
  EXPECT_FALSE(s->is_scheduled("SprayShowHide_Method"));
  for (int tenth = 0; tenth < 20; ++tenth) {
    game.seconds(0.1);
    EXPECT_EQ(seen(*s), (std::vector<bool>{false, false})) << tenth;
  }
}

}  // namespace
