// The shower flip-book as its activities run it: one water frame at a time for 2 s after a
// half-second press, the click and the flush at the tap, and a press that stays down or comes
// back up.
#include <gtest/gtest.h>

#include "game/app/scene_factory.h"
#include "game/shared/shower_flipbook.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

using platform::TouchHandlers;

class Shower_Host : public platform::Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    Shower.Make(this);
    TouchHandlers h;
    h.began = [this](const platform::Touch& t) {
      if (Shower.Shower->bounding_box().contains(to_node_space(t.location))) Shower.Run(press);
      return true;
    };
    listen_touches(std::move(h));
    return true;
  }
  static inline Shower_Flipbook::Press press = Shower_Flipbook::Press::stays_down;
  Shower_Flipbook Shower;
};

// The frames shown now, by number from 1.
std::vector<int> shown(const Shower_Flipbook& s) {
  std::vector<int> out;
  for (std::size_t k = 0; k < s.Frames.size(); ++k)
    if (s.Frames[k]->visible()) out.push_back(static_cast<int>(k) + 1);
  return out;
}

TEST(ShowerFlipbook, TheFramesShowOneAtATimeFromHalfASecondForTwoSeconds) {
  host::GameRunner game({.java = false});
  open(game, Make_Scene<Shower_Host>("Shower_Host"));
  auto* host = running_layer<Shower_Host>();
  Shower_Flipbook& s = host->Shower;
  EXPECT_EQ(s.Frames[9]->picture(), "water_010.png");
  EXPECT_EQ(s.Frames[0]->picture(), "water_01.png");
  for (platform::Sprite* f : s.Frames) {
    EXPECT_EQ(f->z(), 49);
    EXPECT_EQ(f->position(), (Vec2{384, 512}));
  }
  EXPECT_EQ(s.Shower->position(), (Vec2{694.79895f, 900.506897f}));

  const auto from = mark();
  game.tap(s.Shower);
  const double tapped = Engine::get().clock();
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"button_touch123.mp3", "Flush.mp3"}));
  // Sampled in the middle of each tenth of a second: frame k covers 0.5 + 0.2 (k - 1) to 0.2 more.
  for (int tenth = 0; tenth < 30; ++tenth) {
    run_until(game, tapped, tenth * 0.1 + 0.05);
    SCOPED_TRACE(tenth);
    if (tenth < 5 || tenth >= 25) {
      EXPECT_TRUE(shown(s).empty());
    } else {
      EXPECT_EQ(shown(s), (std::vector<int>{(tenth - 5) / 2 + 1}));
    }
  }
}

TEST(ShowerFlipbook, ThePressStaysDownOrComesBackAndTheFramesRunAgainOnALaterTap) {
  struct Row {
    Shower_Flipbook::Press press;
    float y_after;  // the shower's y 2.5 s after the tap
  } rows[] = {
      {Shower_Flipbook::Press::stays_down, 900.506897f - 50},
      {Shower_Flipbook::Press::comes_back, 900.506897f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.press));
    host::GameRunner game({.java = false});
    Shower_Host::press = r.press;
    open(game, Make_Scene<Shower_Host>("Shower_Host"));
    Shower_Flipbook& s = running_layer<Shower_Host>()->Shower;
    game.tap(s.Shower);
    const double tapped = Engine::get().clock();
    run_until(game, tapped, 0.55);
    EXPECT_NEAR(s.Shower->position().y, 900.506897f - 50, 0.01f);
    run_until(game, tapped, 2.6);
    EXPECT_NEAR(s.Shower->position().y, r.y_after, 0.01f);
    // The same frames play again.
    game.tap(s.Shower);
    run_until(game, Engine::get().clock(), 0.55);
    EXPECT_EQ(shown(s), (std::vector<int>{1}));
  }
  Shower_Host::press = Shower_Flipbook::Press::stays_down;
}

}  // namespace
