// The sandwich on a small activity of its own: the opening tap, each topping's copy onto the
// bread with the activity's setters taking it to the next one, and the top bread.
#include <gtest/gtest.h>

#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game/shared/sandwich_stack.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Harness;
using platform::Vec2;

namespace {

// Runs Sandwich_Stack from step 38. The opening tap leads to 39, and topping i is taken at 39 + 3i
// and placed at 41 + 3i. The stack does not go on from there by itself: the activity's setter
// cases move it to 42 + 3i, the next topping's turn, or the top bread's at 51.
class Sandwich_Activity : public Activity_Frame {
 public:
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Opener = Add_Sprite(this, "basket_use.png", {650, 150}, 0);
    Sandwich.Make(Opener, "sandwitch_popup_bg.png");
    Sandwich.hooks.opened = [this] { ++opened; };
    // Keeps the step as it is when the hook runs, since the test looks only after the whole drag
    // has ended.
    Sandwich.hooks.served = [this] { served_at = GenVar; };
    Sandwich.Make_Zone();
    Make_Hint_Hand();
    Add_Steps(Sandwich.Steps());
    Step_To(38);
    Listen_Frame();
    return true;
  }
  platform::Sprite* Opener = nullptr;
  Sandwich_Stack Sandwich{this};
  int opened = 0;
  int served_at = 0;

 protected:
  const Activity_Info& info() const override { return Activity_Table(9); }
  std::span<const SetterCase> setter_cases() const override {
    // Each case gives the step to set, the step it waits on and the delay in seconds: 1.1 s after
    // 41 comes 42. Without these the stack would stay at 41 and the second topping would never
    // answer.
    static const SetterCase cases[] = {{42, 41, 1.1f}, {45, 44, 1.1f}, {48, 47, 1.1f}, {51, 50, 1.1f}};
    return cases;
  }
};

struct Sandwich_Play {
  host::GameRunner game{host::RunOptions{.java = false}};
  Sandwich_Activity* a = nullptr;
  Sandwich_Stack* s = nullptr;
  Sandwich_Play() {
    open(game, Make_Scene<Sandwich_Activity>("Sandwich_Activity"));
    a = running_layer<Sandwich_Activity>();
    s = &a->Sandwich;
  }
  // The toppings in the order they are asked for. copy() uses the same order, so one index names a
  // topping and its copy; it must be 0 to 3, as the array access is unchecked.
  platform::Sprite* topping(int i) const {
    return std::array{s->Butter, s->Cucumber_Slice, s->Salad_Slice, s->Tomato_Slice}[i];
  }
  platform::Sprite* copy(int i) const {
    return std::array{s->Butter_Layer, s->Cucumber_Layer, s->Salad_Layer, s->Tomato_Layer}[i];
  }
  // The wait lets the popup reach full size before a test aims at the pictures in it.
  void open_popup() {
    game.tap(a->Opener);
    game.seconds(1.1);
  }
};

TEST(SandwichStack, EachToppingInTurnThenTheTopBread) {
  Sandwich_Play p;
  auto from = mark();
  p.open_popup();
  EXPECT_EQ(p.a->GenVar, 39);
  EXPECT_EQ(p.a->opened, 1);
  EXPECT_EQ(effects_played(from), (std::vector<std::string>{"button_touch123.mp3", "tool_aayu.mp3"}));
  EXPECT_EQ(p.s->Sandwich_Popup->scale(), 1);
  // For i = 1 the drop gives step 44 and the setter 45. The 1.05 s wait ends just short of the
  // setter's 1.1 s, so the check mark and the copy's place are tested first, and 0.1 s more takes
  // the step on.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // A later topping answers no touch before its turn.
    if (i < 3) {
      p.game.tap(p.topping(i + 1));
      EXPECT_FALSE(p.copy(i + 1)->visible());
    }
    p.game.harness().drag(p.topping(i), Harness::centre_of(p.s->Stack_Zone), 8);
    EXPECT_EQ(p.a->GenVar, 41 + 3 * i);
    p.game.seconds(1.05);
    EXPECT_TRUE(p.s->Check_Marks[i]->visible());
    EXPECT_EQ(p.copy(i)->position(), Sandwich_Stack::kStackPoint);
    p.game.seconds(0.1);  // the activity's setter: the next topping's turn
    EXPECT_EQ(p.a->GenVar, 42 + 3 * i);
  }
  p.game.harness().drag(p.s->Bread_Top, Harness::centre_of(p.s->Stack_Zone), 8);
  EXPECT_EQ(p.a->served_at, 53);
  p.game.seconds(3.1);
  EXPECT_EQ(p.s->Sandwich_Popup->scale(), 0);
}

TEST(SandwichStack, ACopyLetGoShortGoesHomeHiddenAndTakenAgainOnTheWayStaysInTheHand) {
  Sandwich_Play p;
  p.open_popup();
  Harness& h = p.game.harness();
  const auto from = mark();
  // Released away from the stack zone, so the step stays at 39 and the same topping can be tried
  // again.
  h.drag(p.topping(0), {300, 900}, 4);
  EXPECT_EQ(p.a->GenVar, 39);
  EXPECT_EQ(effects_played(from).back(), "general_tools_back_to_place.mp3");
  EXPECT_TRUE(p.topping(0)->visible());  // the topping itself never leaves the panel
  p.game.seconds(0.55);
  EXPECT_FALSE(p.copy(0)->visible());
  // Again, and taken again 0.25 s into its way home.
  h.drag(p.topping(0), {300, 900}, 4);
  p.game.seconds(0.25);
  // The press goes to the topping on the panel, not to the copy, which is still travelling.
  h.down(Harness::centre_of(p.topping(0)));
  // Taken after the press, with no move following. If the old way home were still running, the
  // copy would drift from this point and be hidden within the next second.
  const Vec2 at = p.copy(0)->position();
  p.game.seconds(1);
  EXPECT_TRUE(p.copy(0)->visible());
  EXPECT_EQ(p.copy(0)->position(), at);
  EXPECT_EQ(p.copy(0)->z(), 15);
  // A move alone places the copy; no release is needed for the step to reach 41.
  h.move(Harness::centre_of(p.s->Stack_Zone));
  EXPECT_EQ(p.a->GenVar, 41);
}

}  // namespace
