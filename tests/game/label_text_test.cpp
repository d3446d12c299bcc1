// The typewriter story label as another owner runs it: its own text, z-order and end callback.
#include <gtest/gtest.h>

#include "game/app/scene_factory.h"
#include "game/shared/label_text.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Vec2;

namespace {

// Runs the typewriter story label under a bare layer, to show what it takes from its owner and
// when it ends. Each test sets the static text before opening the scene, because init builds the
// label from it and starts the typing at once. The end callback stores the engine's clock in
// ended_at, so its size tells how often the label ended and its entry, less the start time, tells
// when.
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

TEST(LabelText, TheStoryLabelTakesItsOwnersTextAndZAndAnEmptyTextEndsAtTheFirstTick) {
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
  // Running on to 2 s shows that the end callback does not come a second time.
  run_until(game, start, 2);
  EXPECT_EQ(host->ended_at.size(), 1u);
}

TEST(LabelText, EachTickRevealsTheNextCharacterEvenWhileTheLabelIsHidden) {
  host::GameRunner game({.java = false});
  Story_Host::text = "Hi you";
  const double start = open(game, Make_Scene<Story_Host>("Story_Host"));
  auto* host = running_layer<Story_Host>();
  platform::Label* label = host->Story.Story_Label;
  // Gives one mark per letter, '#' once it is fully opaque, and skips positions whose letter is
  // null, so "Hi you" gives five marks.
  const auto shown = [label] {
    std::string out;
    for (int i = 0; i < label->length(); ++i)
      if (platform::Letter* l = label->letter(i)) out += l->opacity() == 255 ? '#' : '.';
    return out;
  };
  EXPECT_EQ(shown(), ".....");  // the blank has no letter
  // 0.16 s lies between the second tick at 0.13 s and the third at 0.195 s.
  run_until(game, start, 2 * 0.065 + 0.03);
  EXPECT_EQ(shown(), "##...");
  label->set_visible(false);
  // 0.42 s is past the sixth tick: the blank uses up a tick too, so five letters need six. The
  // seventh, at 0.455 s, finds no character left and the end follows 0.5 s later.
  run_until(game, start, 6 * 0.065 + 0.03);
  EXPECT_EQ(shown(), "#####");
  EXPECT_TRUE(host->ended_at.empty());
  run_until(game, start, 7 * 0.065 + 0.5 + 0.05);
  ASSERT_EQ(host->ended_at.size(), 1u);
  EXPECT_NEAR(host->ended_at[0] - start, 7 * 0.065 + 0.5, 1.0 / 60 + 1e-6);
}

}  // namespace
