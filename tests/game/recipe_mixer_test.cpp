// The fruit-recipe mixer run the way a later activity runs it: its steps shifted by 23 and its
// z-orders by 10.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shared/recipe_mixer.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game_support.h"
#include "platform/random.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

// The mixer as the garden runs it: steps 56 and up, z-orders 10 higher, its own slot places.
class Shifted_Mixer : public Activity_Frame {
 public:
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Make_Hint_Hand();
    Mixer.Attach({this},
                 {.step_shift = 23,
                  .z_shift = 10,
                  .plus_at = {{265.199249f, 946.47876f}, {500.399109f, 940.168762f}},
                  .row_x = {134, 384, 634}});
    Mixer.Make_Nodes([this] { Bottle = Add_Sprite(this, "bottle2.png", {610.799011f, -393.633575f}, 10); });
    Mixer.Make_Button_Zone();
    Mixer.Make_Jar_Zones();
    Mixer.Pour_Target = Bottle;
    Mixer.Open();
    Add_Steps(Mixer.Steps());
    Step_To(56);
    Listen_Frame();
    return true;
  }
  Recipe_Mixer Mixer;
  platform::Sprite* Bottle = nullptr;

 protected:
  const Activity_Info& info() const override { return Activity_Table(2); }
};

TEST(RecipeMixer, AShiftedMixerTakesARecipeFruitOnlyOnceItsPictureHasFadedIn) {
  host::GameRunner game({.java = false});
  platform::random_use_sequence({2});  // recipe 2: fruits 2, 0 and 5
  const double start = open(game, Make_Scene<Shifted_Mixer>("Shifted_Mixer"));
  auto* m = running_layer<Shifted_Mixer>();
  Recipe_Mixer& mixer = m->Mixer;
  EXPECT_EQ(mixer.Mixer_Top_Part->z(), 16);
  EXPECT_EQ(mixer.Recipe_Row_C[5]->position(), (Vec2{634, 948.281433f}));
  platform::Harness& h = game.harness();
  const auto drop = [&](platform::Node* fruit) {
    h.drag(platform::Harness::centre_of(fruit), platform::Harness::centre_of(mixer.Mixer_Mouth_Zone), 8);
  };

  // Half-way through the fade-in the fruit springs back.
  run_until(game, start, 1.5);
  EXPECT_GT(mixer.Recipe_Row_A[2]->opacity(), 0);
  EXPECT_LT(mixer.Recipe_Row_A[2]->opacity(), 255);
  auto from = mark();
  h.down(platform::Harness::centre_of(mixer.Mixer_Fruits[2]));
  EXPECT_EQ(mixer.Mixer_Fruits[2]->z(), 15);
  EXPECT_EQ(mixer.Mixer_Fruits[0]->z(), 12);
  h.up(platform::Harness::centre_of(mixer.Mixer_Fruits[2]));
  drop(mixer.Mixer_Fruits[2]);
  const auto heard = effects_played(from);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "no.mp3"), 1);
  EXPECT_EQ(mixer.Mixer_Fruits[2]->opacity(), 255);

  // Faded in, the same fruit goes into the jar; the three complete the recipe at 57.
  run_until(game, start, 2.6);
  from = mark();
  for (int k : {2, 0, 5}) drop(mixer.Mixer_Fruits[k]);
  for (const auto& e : effects_played(from)) EXPECT_NE(e, "no.mp3");
  EXPECT_EQ(m->GenVar, 57);
  for (int k : {2, 0, 5}) EXPECT_EQ(mixer.Mixer_Fruits[k]->opacity(), 250);
  run_until(game, start, 3.2);
  for (int k : {1, 3, 4}) EXPECT_EQ(mixer.Mixer_Fruits[k]->z(), 12);
}

}  // namespace
