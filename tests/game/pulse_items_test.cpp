// Items that pulse until they are thrown into a container, on a small activity: picked in any
// order, thrown when they meet the container, home and pulsing again when let go short.
#include <gtest/gtest.h>

#include <memory>

#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/frame/activity_frame.h"
#include "game/shared/pulse_items.h"
#include "game_support.h"

using namespace game_test;
using platform::Engine;
using platform::Harness;
using platform::Vec2;

namespace {

// A small activity with three items and a two-part container, wiring touches straight to a
// Pulse_Items group: a press picks, moves drag, the release lets go. The throw happens inside
// Drag, while the finger is still down, so the step asks All_In after each move and not in the
// release.
class Pulse_Activity : public Activity_Frame {
 public:
  bool init() override {
    if (!Prologue()) return false;
    Make_Frame_Buttons();
    Make_Hint_Hand();
    Back = Add_Sprite(this, "dustbin_back.png", {600, 150}, 1);
    Front = Add_Sprite(this, "dustbin_top.png", {600, 150}, 6);
    std::vector<Pulse_Item> items;
    // The sprites must exist before the group is built, as each Pulse_Item carries its sprite's
    // pointer along with its home.
    for (int i = 0; i < 3; ++i) {
      Items[i] = Add_Sprite(this, "garbage_01.png", kHomes[i], 1);
      items.push_back({Items[i], kHomes[i], 1.1f, 1.0f, false});
    }
    // The group works on this activity's own Flags through the span, so the tests can read an
    // item's state there and also overwrite it. The array has to outlive the group, which it does
    // by being declared before it.
    Group = std::make_unique<Pulse_Items>(this, std::move(items), std::span<int>(Flags),
                                          Pulse_Container{Container::dustbin, Back, Front, {600, 200}, true});
    Add_Steps({Own_Step{.began = [this](Vec2 p) { Group->Pick(p); },
                        .moved = [this](Vec2 p) {
                          Group->Drag(p);
                          if (Group->All_In()) ++all_in;
                        },
                        .ended = [this](Vec2) { Group->Release(); }}});
    Group->Schedule_Pulses(0.5f);
    Listen_Frame();
    return true;
  }
  // Items 1 and 2 stand 30 apart so that their pictures overlap, and a press at x 315, midway,
  // hits both. Item 0 is kept apart for the tests that need one item alone.
  static constexpr Vec2 kHomes[3] = {{150, 700}, {300, 700}, {330, 700}};
  platform::Sprite* Back = nullptr;
  platform::Sprite* Front = nullptr;
  platform::Sprite* Items[3] = {};
  int Flags[3] = {};
  // Counts the moves at which All_In answered true, not the items thrown.
  int all_in = 0;
  std::unique_ptr<Pulse_Items> Group;

 protected:
  const Activity_Info& info() const override { return Activity_Table(5); }
};

struct Pulse_Play {
  host::GameRunner game{host::RunOptions{.java = false}};
  Pulse_Activity* a = nullptr;
  Pulse_Play() {
    open(game, Make_Scene<Pulse_Activity>("Pulse_Activity"));
    a = running_layer<Pulse_Activity>();
  }
  // Ends on the front picture's centre, so the item meets the container during the moves and the
  // release finds it already thrown.
  void drop(int i) { game.harness().drag(a->Items[i], Harness::centre_of(a->Front), 6); }
};

TEST(PulseItems, EachPulsesUntilPickedAndIsThrownWhenItMeetsTheContainer) {
  Pulse_Play p;
  p.game.seconds(0.75);
  for (auto* item : p.a->Items) EXPECT_GT(item->scale(), 1.0f);  // growing towards 1.1
  auto from = mark();
  p.drop(0);
  // The release after the throw must not put the flag back to 0, as it does for an item let go
  // short.
  EXPECT_EQ(p.a->Flags[0], 2);
  EXPECT_EQ(effects_played(from).front(), "button_touch123.mp3");
  p.game.seconds(1.05);
  // The throw sound, the praise and the container burst; the container wobbles.
  const auto heard = effects_played(from);
  EXPECT_NE(std::find(heard.begin(), heard.end(), "general_tools_back_to_place.mp3"), heard.end());
  ASSERT_EQ(p.game.harness().find("Gen_Par.plist").size(), 1u);
  EXPECT_LT(p.a->Front->rotation(), 0);
  EXPECT_EQ(p.a->all_in, 0);
  p.drop(1);
  p.drop(2);
  EXPECT_EQ(p.a->all_in, 1);  // once, when the last is in
  // The first item read 2 after its own throw; with the last one in, all three read 3. The next
  // drag checks that later moves do not report the full container again.
  for (int f : p.a->Flags) EXPECT_EQ(f, 3);
  p.game.harness().drag(Harness::centre_of(p.a->Front), {100, 100}, 3);
  EXPECT_EQ(p.a->all_in, 1);
}

TEST(PulseItems, ALetGoGoesHomeAndPulsesAgainUnlessItIsTakenFirst) {
  Pulse_Play p;
  p.game.seconds(1);
  Harness& h = p.game.harness();
  const auto from = mark();
  // Straight up from home and far from the container, so nothing is thrown. The flag is back at 0
  // at once, before the item has travelled home.
  h.drag(p.a->Items[0], {150, 950}, 4);
  EXPECT_EQ(p.a->Flags[0], 0);
  EXPECT_EQ(effects_played(from).back(), "general_tools_back_to_place.mp3");
  p.game.seconds(0.6);
  EXPECT_EQ(p.a->Items[0]->position(), (Vec2{150, 700}));
  p.game.seconds(0.3);
  EXPECT_NE(p.a->Items[0]->scale(), 1.0f);  // pulsing again
  // Taken again before its pulse restarts, it stays in the hand without pulsing.
  h.drag(p.a->Items[0], {150, 950}, 4);
  p.game.seconds(0.3);
  h.down(Harness::centre_of(p.a->Items[0]));
  // Read after the press, then compared 1 s later, 1.3 s after the release. The part above saw the
  // pulse running again 0.9 s after a release, so a restart that the press failed to cancel would
  // show here.
  const float scale = p.a->Items[0]->scale();
  p.game.seconds(1);
  EXPECT_EQ(p.a->Items[0]->scale(), scale);
  h.up(Harness::centre_of(p.a->Items[0]));
}

TEST(PulseItems, LockedItemsAnswerNoTouchAndOverlappingOnesAreTakenTogether) {
  Pulse_Play p;
  Harness& h = p.game.harness();
  const Vec2 both{315, 700};  // items 1 and 2 overlap here
  h.down(both);
  EXPECT_EQ(p.a->Flags[1], 1);
  EXPECT_EQ(p.a->Flags[2], 1);
  EXPECT_GT(p.a->Items[2]->z(), p.a->Items[1]->z());  // the last one picked is drawn on top
  h.up(both);
  // Lets both items get home, and keeps the sounds of their release ahead of the mark below.
  p.game.seconds(0.6);
  // Any touch on an item with this flag must be ignored: no pick sound, and no movement even when
  // dragged to the container.
  for (int& f : p.a->Flags) f = 5;
  const auto from = mark();
  h.drag(p.a->Items[0], Harness::centre_of(p.a->Front), 4);
  EXPECT_TRUE(effects_played(from).empty());
  EXPECT_EQ(p.a->Items[0]->position(), (Vec2{150, 700}));
}

}  // namespace
