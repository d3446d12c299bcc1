// The pieces of the bag-packing activity that later activities reuse, run the way those
// activities run them: the typewriter with another text, z-order and callback, and the
// fruit-recipe mixer with its steps shifted by 23 and its z-orders by 10.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shared/label_text.h"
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

class Story_Host : public platform::Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    Make_Story_Label(this, Story, text, 100);
    Start_Label_text(this, Story, [this] { ended_at.push_back(Engine::get().clock()); });
    return true;
  }
  static inline std::string text;
  Story_Text Story;
  std::vector<double> ended_at;
};

TEST(BagPackShared, TheStoryLabelTakesItsOwnersTextAndZAndAnEmptyTextEndsAtTheFirstTick) {
  host::GameRunner game({.java = false});
  Story_Host::text = "";
  const double start = open(game, Make_Scene<Story_Host>("Story_Host"));
  auto* host = running_layer<Story_Host>();
  platform::Label* label = host->Story.Story_Label;
  EXPECT_EQ(label->z(), 100);
  EXPECT_EQ(label->font(), "fonts/DK Frozen Memory.otf");
  EXPECT_EQ(label->font_size(), 30);
  EXPECT_EQ(label->dimensions(), (platform::Size{600, 100}));
  EXPECT_EQ(label->h_align(), platform::HAlign::left);
  EXPECT_EQ(label->v_align(), platform::VAlign::top);
  EXPECT_EQ(label->position(), (Vec2{391.199188f, 48.676319f}));
  EXPECT_EQ(label->color(), (platform::Color3{0, 0, 0}));
  EXPECT_EQ(label->opacity(), 0);

  run_until(game, start, 0.065 + 0.5 + 0.05);
  ASSERT_EQ(host->ended_at.size(), 1u);
  EXPECT_NEAR(host->ended_at[0] - start, 0.065 + 0.5, 1.0 / 60 + 1e-6);
  EXPECT_FALSE(host->is_scheduled("Label_text"));
  EXPECT_EQ(host->Story.Letter_Index, 0);
  run_until(game, start, 2);
  EXPECT_EQ(host->ended_at.size(), 1u);
}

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

TEST(BagPackShared, AShiftedMixerTakesARecipeFruitOnlyOnceItsPictureHasFadedIn) {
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
