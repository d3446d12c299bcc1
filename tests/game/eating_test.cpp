// The feeding activity as the player meets it: a playthrough from the menu through the chair,
// the mixer, the requests, the fruit game and the milk to the loading screen and tile 8.
#include <gtest/gtest.h>

#include "eating_player.h"
#include "game/app/globals.h"
#include "host/run.h"

using namespace game_test;
using namespace eating_test;
using platform::Engine;

namespace {

TEST(EatingProbe, PlaysToTheRadio) {
  Feeding p;
  p.Play_To(Stage::chair);
  EXPECT_EQ(p.step(), 11);
  p.Play_To(Stage::start);
  p.Seat_Baby();
  EXPECT_EQ(p.step(), 13);
  p.Unscrew();
  EXPECT_EQ(p.step(), 17);
  p.Connect_Wires();
  EXPECT_EQ(p.step(), 21);
  p.Screw_In();
  EXPECT_EQ(p.step(), 25);
  EXPECT_EQ(p.v->ChickooVar, 5);
  p.Serve_Chickoo();
  EXPECT_EQ(p.v->MilkVar, 5);
  p.Make_Milk();
  EXPECT_EQ(p.v->FruitVar, 5);
  int taps = p.Play_Fruits();
  EXPECT_GT(taps, 39);
  EXPECT_EQ(p.v->TapeVar, 5);
  p.Play_Radio();
  EXPECT_EQ(p.v->TapeVar, 8);
  for (const auto& r : Engine::get().records().of_kind("missing_asset")) ADD_FAILURE() << r.name;
}

}  // namespace
