// The pipe-to-ring step as its activities run it, here at ready value 0 with the ring at z 10:
// taking the pipe from the panel, placing it when its probe meets the ring, letting it go, and
// taking it again on its way back.
#include <gtest/gtest.h>

#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game/shared/pipe_to_ring.h"
#include "game_support.h"
#include "platform/action.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

class Pipe_Host : public Activity_Frame {
 public:
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Pipe.Water = Add_Sprite(this, "tub_shadow3.png", {386.39917f, 440.788818f});
    Pipe.Water->set_scale(0);
    Make_Pipe_Ring(this, Pipe, 10);
    Make_Pipe_Panel(this, Pipe);
    Make_Pipe_Probe(this, Pipe);
    Pipe.Panel->set_position(Pipe.Panel->position() + Vec2{-500, 0});  // slid in
    Pipe.Ring->set_visible(true);
    Make_Hint_Hand();
    Add_Steps({Pipe_To_Ring(this, Pipe, 0, [this] { ++placed_moves; })});
    Listen_Frame();
    return true;
  }
  Pipe_Nodes Pipe;
  int placed_moves = 0;

 protected:
  const Activity_Info& info() const override { return Activity_Table(6); }
};

struct Fixture {
  host::GameRunner game{{.java = false}};
  platform::Harness& h = game.harness();
  Pipe_Host* host = nullptr;
  const Pipe_Nodes* n = nullptr;
  Fixture() {
    open(game, Make_Scene<Pipe_Host>("Pipe_Host"));
    host = running_layer<Pipe_Host>();
    n = &host->Pipe;
  }
  // Takes the pipe from the panel and moves the finger through `points`, a frame apart.
  void take_and_move(std::initializer_list<Vec2> points) {
    h.down(platform::Harness::centre_of(n->Panel));
    for (Vec2 p : points) {
      game.frames(1);
      h.move(p);
    }
  }
};

TEST(PipeToRing, ThePipeIsPlacedWhenItsProbeMeetsTheRingAndTheTubFills) {
  Fixture f;
  const Pipe_Nodes& n = *f.n;
  EXPECT_EQ(n.Ring->z(), 10);
  EXPECT_EQ(n.Panel->position(), (Vec2{650.399048f, 201.014267f}));
  // The finger stops below the ring, 80 left of its centre, where the probe's box cannot meet the
  // turning ring's box whatever its angle (half a diagonal, 106.1, from the centre at most); the
  // next move brings it within the ring's half side, 75.
  const Vec2 ring = n.Ring->position();
  const float probe_half_height = n.Probe->bounding_box().size.height / 2;
  const Vec2 short_of{ring.x - 80, ring.y - 106.1f - probe_half_height - 2};
  const Vec2 over{ring.x - 80, ring.y - 75 - probe_half_height + 2};
  const auto from = mark();
  f.take_and_move({{600, 250}, short_of});
  EXPECT_EQ(f.host->GenVar, 1);
  EXPECT_FALSE(n.Panel->visible());
  EXPECT_TRUE(n.Loose_Pipe->visible());
  EXPECT_EQ(n.Loose_Pipe->z(), 6);
  EXPECT_NEAR(n.Loose_Pipe->position().y, short_of.y, 0.01f);
  EXPECT_EQ(f.host->placed_moves, 0);
  f.game.frames(1);
  f.h.move(over);
  EXPECT_EQ(f.host->placed_moves, 1);
  EXPECT_EQ(f.host->GenVar, 2);
  EXPECT_FALSE(n.Ring->visible());
  EXPECT_EQ(n.Ring->position(), (Vec2{2000, 2000}));
  const double placed = Engine::get().clock();
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"button_touch123.mp3", "open_the_popup.mp3"}));
  // Further moves and the release leave the placed pipe alone.
  f.game.frames(1);
  f.h.move({100, 100});
  f.h.up({100, 100});
  EXPECT_EQ(f.host->GenVar, 2);
  EXPECT_EQ(f.host->placed_moves, 1);

  run_until(f.game, placed, 0.95);
  EXPECT_FALSE(n.Fitted_Pipe->visible());
  EXPECT_EQ(n.Water->scale(), 0);
  run_until(f.game, placed, 1.05);
  EXPECT_FALSE(n.Loose_Pipe->visible());
  EXPECT_NEAR(n.Loose_Pipe->position().x, 597.59906f, 0.01f);
  EXPECT_TRUE(n.Fitted_Pipe->visible());
  EXPECT_EQ(effects_played(from).back(), "Effect_water.mp3");
  run_until(f.game, placed, 2.0);
  EXPECT_NEAR(n.Water->scale(), 0.5f, 0.02f);
  run_until(f.game, placed, 3.05);
  EXPECT_EQ(n.Water->scale(), 1);
}

TEST(PipeToRing, ALetGoPipeGoesHomeHiddenAndThePanelComesBack) {
  Fixture f;
  const Pipe_Nodes& n = *f.n;
  f.take_and_move({{500, 250}, {400, 300}});
  const auto from = mark();
  f.h.up({400, 300});
  const double released = Engine::get().clock();
  EXPECT_EQ(f.host->GenVar, 0);
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"general_tools_back_to_place.mp3"}));
  run_until(f.game, released, 0.45);
  EXPECT_TRUE(n.Loose_Pipe->visible());
  EXPECT_FALSE(n.Panel->visible());
  run_until(f.game, released, 0.55);
  EXPECT_FALSE(n.Loose_Pipe->visible());
  EXPECT_EQ(n.Loose_Pipe->position(), kPipePanelPlace);
  EXPECT_TRUE(n.Panel->visible());
}

TEST(PipeToRing, APipeTakenAgainOnItsWayHomeStaysInTheHandWithThePanelHidden) {
  Fixture f;
  const Pipe_Nodes& n = *f.n;
  f.take_and_move({{500, 250}, {400, 300}});
  f.h.up({400, 300});
  f.game.seconds(0.25);
  // The hidden panel's box still answers.
  f.take_and_move({{420, 320}});
  EXPECT_EQ(f.host->GenVar, 1);
  f.game.seconds(1);
  EXPECT_TRUE(n.Loose_Pipe->visible());
  EXPECT_EQ(n.Loose_Pipe->position(), (Vec2{420, 320}));
  EXPECT_FALSE(n.Panel->visible());
}

}  // namespace
