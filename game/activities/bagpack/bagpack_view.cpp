/*
 * Runs the activity as one numbered sequence: GenVar decides which step may answer a touch, and
 * the tables below tie hints, bursts and delayed GenVar changes to its values. init builds the
 * nodes, then the steps, and starts at 5000. A step that fires puts GenVar on a busy or landed
 * number and starts timed moves; where the setter table has an entry, it opens the next step just
 * after those moves end. Slides are relative, so each slide out needs its slide back. The purse
 * and the key count in flags of their own, because they may be packed in either order.
 */
#include "game/activities/bagpack/bagpack_view.h"


#include "game/shared/sprite_rows.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/app/mood.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;

namespace {

// Each home serves both the node's layout and its drag's return, so an item that is let go settles
// exactly where it was first shown. The two cards are laid out 500 to the right of theirs and
// slide in.
constexpr Vec2 kPurseHome{280.799255f, 593.12677f};
constexpr Vec2 kKeyHome{353.999176f, 619.267578f};
constexpr Vec2 kMatHome{419.999146f, 696.788635f};
constexpr Vec2 kPhoneHome{277.199219f, 682.36615f};
constexpr Vec2 kDressCardHome{699.598999f, 594.028137f};
constexpr Vec2 kShoesCardHome{693.59906f, 429.070496f};
constexpr Vec2 kBottleHome{368.39917f, 746.366089f};

// Keyed by the GenVar in force when the hint falls due, which is mostly the busy number and not
// the next ready one. Tapping the wardrobe at 0 sets 1 and asks for a hint after 2 s; the setter
// makes it 2 only at 2.1 s, so the hint for the dress stands under 1. Changing either delay can
// make the lookup miss its row.
const HintCase kHints[] = {
    // GenVar, gesture, P or A, B
    {0, HintCase::blink, {697.198975f, 686.873169f}},
    {1, HintCase::blink, {309.599213f, 613.859131f}},
    {3, HintCase::blink, {535.199097f, 284.845215f}},
    {5, HintCase::drag, {711.598999f, 550.760559f}, {105.599327f, 606.647888f}},
    {7, HintCase::drag, {713.998962f, 418.253601f}, {152.399323f, 18.028479f}},
    {10, HintCase::blink, {697.198975f, 686.873169f}},
    {12, HintCase::blink, {323.999207f, 334.422638f}},
    {14, HintCase::blink, {352.799194f, 543.549316f}},
    {16, HintCase::drag, {321.599243f, 574.197144f}, {523.199158f, 211.831146f}},
    {22, HintCase::blink, {697.198975f, 686.873169f}},
    {24, HintCase::drag, {395.999176f, 674.253479f}, {519.599121f, 216.338165f}},
    {27, HintCase::drag, {339.599213f, 667.042236f}, {533.999084f, 209.126938f}},
    {30, HintCase::blink, {394.799194f, 711.211243f}},
    {34, HintCase::drag, {169.19928f, 54.986134f}, {412.799164f, 192.901611f}},
    {37, HintCase::blink, {410.39917f, 33.352371f}},
    {39, HintCase::drag, {425.999146f, 205.521286f}, {169.19928f, 36.958027f}},
    {42, HintCase::drag, {425.999146f, 118.084747f}, {646.799011f, 90.14109f}},
    {45, HintCase::drag, {406.799164f, 713.915466f}, {533.999084f, 209.126938f}},
};

// Keyed by landed numbers. The last row sits on the glass bottle once it has risen: -393.63 + 500
// = 106.37.
const BurstCase kBursts[] = {
    // GenVar, burst at, scale factor, ToolBack_Sound after, ToolCome_Sound after
    {7, {118.799332f, 668.845032f}},
    {10, {107.999313f, 40.563572f}, 0.5f, 1, 2},
    {39, {389.999146f, 151.436829f}},
    {45, {610.799011f, 106.366425f}},
};

// Each delay outlasts the moves its step starts by about 0.1 s, which keeps touches out until
// things stand still. After 27 the mother starts back at 2.5 s and moves for 1 s, ending at 3.5 s,
// so 28 comes at 3.6 s. Lengthen a move and its delay, and the matching hint, must grow too.
const SetterCase kSetters[] = {
    // setter, scheduled when GenVar was set to, after
    {0, 5000, 5},  // the set-up
    {0, 0, 1},     // Skip
    {2, 1, 2.1f},    {4, 3, 1.1f},    {8, 7, 2.1f},    {11, 10, 3.1f},  {13, 12, 1.1f},
    {15, 14, 2.1f},  {21, 16, 1.1f},  {23, 22, 2.1f},  {25, 24, 2.1f},  {28, 27, 3.6f},
    {31, 30, 2.1f},  {33, 32, 2.1f},  {35, 34, 1.1f},  {38, 37, 1.1f},  {40, 39, 5.1f},
    {43, 42, 1.1f},  {46, 45, 8.1f},
};

// The order gives the wish numbers used with Bubble: 0 for the mat, 1 for the phone, 2 for the
// drink.
const char* const kWishes[] = {"think_popup_item_02.png", "think_popup_item_04.png", "think_popup_item_07.png"};

}  // namespace

Scene* BagPack_View::make_scene() { return Make_Scene<BagPack_View>("BagPack_View"); }

std::span<const HintCase> BagPack_View::hint_cases() const { return kHints; }
std::span<const BurstCase> BagPack_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> BagPack_View::setter_cases() const { return kSetters; }

bool BagPack_View::init() {
  if (!Prologue()) return false;
  Mixer.Attach({this}, {});

  Make_Room();
  Make_Wardrobe_Popup();
  Make_Skeleton(this,
                {&Mom_Skeleton, "Mom.json", "Mom.atlas", {105.599327f, 14.422825f}, {1, 1}, 0.2f, "Normal_animation"});
  Make_Story();

  Bubble.Make(this, {.bubble_at = {283.199249f, 950.985718f}, .wish_at = {283.199249f, 950.985718f}, .per_axis = true},
              kWishes);
  Mixer.Make_Nodes([this] { Make_Bottle(); });
  // Must follow Make_Nodes: Glass_Bottle is null until Make_Bottle has run.
  Mixer.Pour_Target = Glass_Bottle;
  Mixer.On_Pour = [this] { Pour_Into_Bottle(); };

  Make_Frame_Buttons();
  Make_Dressing_Panel();
  Mixer.Make_Button_Zone();
  const Probe_Row zones[] = {
      {&Body_Zone, {94.799332f, 630.084473f}, {1, 5}},
      {&Feet_Zone, {116.399345f, 39.662239f}, {3, 1}},
      {&Bag_Zone, {560.399109f, 283.943787f}, {6, 1}},
  };
  Make_Probes(this, zones);
  Bag_Zone->set_rotation(-35);
  Mixer.Make_Jar_Zones();

  Make_Hint_Hand();
  Make_Steps();
  // Half a second after the story's setter has turned 5000 into 0, so the hint found is the one
  // for the wardrobe.
  Hint_After(5.5f);
  Step_To(5000);
  Listen_Frame();
  return true;
}

void BagPack_View::Make_Room() {
  const Sprite_Row rows[] = {
      // member, picture, position, scale, per axis, shown
      {&Room_Background, "BG.png", {384, 512}},
      {&Wardrobe, "furniture_01.png", {644.399048f, 689.577393f}},
      {&Decor_Ball, "ball.png", {465.599121f, 546.25354f}},
      {&Cabinet, "furniture_02.png", {236.399277f, 560.676086f}},
      {&Cabinet_Doors[0], "furniture_02_door.png", {286.799225f, 575.999939f}, 1, true},
      {&Cabinet_Doors[1], "furniture_02_door.png", {281.999237f, 462.422577f}, 1, true},
      {&Cabinet_Open, "furniture_02_door_open.png", {311.999207f, 543.549316f}, 1, false, false},
      {&Decor_Pain, "pain.png", {196.799271f, 762.591431f}},
      {&Mobile, "mobile.png", kPhoneHome},
      {&Empty_Bottle, "bottle.png", kBottleHome},
      {&Juice_Bottle, "Bottle_withJuice.png", kBottleHome, 1, false, false},
      {&Key, "key.png", kKeyHome, 1, false, false},
      {&Purse, "purse.png", kPurseHome, 1, false, false},
  };
  Make_Sprites(this, rows);
}

void BagPack_View::Make_Wardrobe_Popup() {
  const Sprite_Row dim{&Wardrobe_Dim, "deckey_clean_bg.png", {384, 512}, 1, false, false};
  Make_Sprites(this, {&dim, 1});
  Make_Layer(this, {&Wardrobe_Popup, 0});
  const Sprite_Row inside[] = {
      {&Popup_Cupboard, "popup_cupbord.png", {413.999146f, 540.845093f}},
      {&Yoga_Mat, "mat.png", kMatHome},
      {&Popup_Dress, "dress.png", {272.399231f, 661.633728f}},
      {&Lens_Case, "Lens_case.png", {491.999084f, 620.169006f}},
      {&Popup_Bag, "bag_01.png", {284.399231f, 340.732513f}},
      {&Popup_Shoes, "shoes.png", {490.799103f, 310.986023f}},
  };
  // Children of the popup, so they grow and shrink with it, and their z values order them only
  // among themselves.
  Make_Sprites(Wardrobe_Popup, inside);
}

void BagPack_View::Make_Story() {
  const Sprite_Row rows[] = {
      {&Story_Panel, "story_panel.png", {383.999176f, 91.042458f}, 1, true},
      {&Skip_Button, "Skip.png", {384, 173.070618f}, 1, true},
  };
  Make_Sprites(this, rows);
  Make_Story_Label(this, Story, "Hey, My name is Nelda. I am pregnant and getting ready for a Yoga class.", 0);

  // The 5 s here, on the skip button and on the label match the setter that opens step 0, so the
  // story clears as play begins.
  Story_Panel->run(act::sequence(act::show(), act::delay(5), act::hide()));
  Skip_Button->run(act::sequence(act::show(), act::delay(5), act::hide(),
                                 act::move_to(0.5f, DP(1440.999817f, 66.499603f))));
  Story.Story_Label->run(After(5, act::hide()));
  run(After(0.01f, act::call([this] { Story_Music(); })));
  Start_Label_text(this, Story, [this] { AfterStory_Music(); });
}

void BagPack_View::Make_Bottle() {
  const Sprite_Row rows[] = {
      {&Juice_Level, "juice.png", {610.799011f, 40.563572f}, 0},
      {&Glass_Bottle, "bottle2.png", {610.799011f, -393.633575f}},
      {&Bottle_Cap, "bottle_cap.png", {531.599121f, -444.112427f}},
  };
  Make_Sprites(this, rows);
  // Anchored at its bottom edge, so scaling from 0 to 1 makes the juice rise from the bottom of
  // the bottle instead of swelling around its middle.
  Juice_Level->set_anchor({0.5f, 0});
}

void BagPack_View::Make_Dressing_Panel() {
  const Sprite_Row rows[] = {
      // each 500 right of the place it slides in to
      {&Side_Panel, "side_panel.png", {663.59906f + 500, 520.112671f}},
      {&Dress_Card, "panel_dress.png", {kDressCardHome.x + 500, kDressCardHome.y}},
      {&Shoes_Card, "panel_shose.png", {kShoesCardHome.x + 500, kShoesCardHome.y}},
      {&Hand_Bag, "bag_hand.png", {1077.199036f, 301.070557f}},
  };
  // The bag too waits 500 off its place: 1077.2 - 500 = 577.2, close to Bag_Zone at 560.4.
  Make_Sprites(this, rows);
}

// Steps and scheduled methods.

// After a Skip the step may already have moved on when the story's own GenVar_0 falls due.
void BagPack_View::GenVar_N(int n) {
  // For example, Skip at 4 s sets 0 and a tap on the wardrobe at 4.5 s sets 1; a GenVar_0 due at 5
  // s would put the player back at 0 with the popup already opening.
  if (n == 0 && GenVar != 5000) return;
  Activity_Frame::GenVar_N(n);
}

void BagPack_View::Cloths_Animation(float) { Skeleton_Mood(Mom_Skeleton, "02_White_Happy_animation"); }
void BagPack_View::Shoes_Animation(float) { Skeleton_Mood(Mom_Skeleton, "white_normal_animation"); }

// Hops for 1 s and then rests for 1 s, while TrashScale_2 rests first. Started together, the purse
// and the key therefore hop in turn. jump_to ends at the home point, so repeated hops don't drift.
void BagPack_View::TrashScale_1(float) {
  Purse->run(act::repeat_forever(act::sequence(act::jump_to(1, DP(kPurseHome), 100, 1), act::delay(1))));
}

void BagPack_View::TrashScale_2(float) {
  Key->run(act::repeat_forever(act::sequence(act::delay(1), act::jump_to(1, DP(kKeyHome), 100, 1))));
}

// Restores the resting order, the purse over the key, whichever of the two was let go.
void BagPack_View::TrashZorder_Decrease(float) {
  Key->set_z(0);
  Purse->set_z(1);
}

// Puts a returned mat back behind the lens case. The delay before this call keeps it in front
// during its way back.
void BagPack_View::YogamatZorder_Decrease(float) {
  Lens_Case->set_z(5);
  Yoga_Mat->set_z(4);
}

void BagPack_View::Dustbin_Particle(float) { Sparkle_Burst({560.399109f, 283.943787f}, 0.5f, -1); }

void BagPack_View::Story_Music() { Music_To("Bagpack.mp3", false); }
void BagPack_View::AfterStory_Music() { Music_To("chupbc.mp3", true); }

// Shared by everything packed; the sparkle comes 1 s later, at the centre of Bag_Zone.
void BagPack_View::Throw_In_Bag(Node* item) {
  Bin_Throw(this, item, Container::bag);
  Schedule(&Activity_Frame::rendomsound, 0.25f);
  Schedule(&BagPack_View::Dustbin_Particle, 1);
}

// The steps, in the order every touch walks them.
void BagPack_View::Make_Steps() {
  const auto own = [this](void (BagPack_View::*m)()) { return Own(m); };
  // Takes a pointer to the member, so the sprite is looked up when the item lands. `then` may be
  // null: the purse and the key leave their follow-up to Both_In_The_Bag.
  const auto into_bag = [this](Sprite* BagPack_View::*item, void (BagPack_View::*then)()) {
    return [this, item, then] {
      Throw_In_Bag(this->*item);
      if (then) (this->*then)();
    };
  };
  // A step answers only at its `ready` number. The purse and the key apply their 0, 1 and 2 to
  // their own flags while GenVar stays at 21, so neither has to wait for the other.
  Add_Steps({
      // Dressing.
      Tap_Step{.ready = 5000, .target = &Skip_Button, .busy = 0, .sound = kWoodClick, .success = {.hint = 1},
               .then = own(&BagPack_View::Skip_Story), .ends_touch = true},
      Tap_Step{.ready = 0, .target = &Wardrobe, .busy = 1, .success = {.hint = 2, .tool_back = 0.01f, .tool_come = 1},
               .then = own(&BagPack_View::Open_Wardrobe)},
      Tap_Step{.ready = 2, .target = &Popup_Dress, .busy = 3, .sound = kWoodClick, .success = {.hint = 1},
               .then = own(&BagPack_View::Take_Dress)},
      Tap_Step{.ready = 4, .target = &Popup_Shoes, .busy = 5, .sound = kWoodClick,
               .success = {.hint = 3, .tool_back = 0.01f, .tool_come = 2},
               .then = own(&BagPack_View::Take_Shoes)},
      Drag_Step{.ready = 5, .grip = &Dress_Card, .holding = 6, .target = &Body_Zone, .landed = 7,
                .home = {kDressCardHome}, .success = {.etc = 1, .hint = 2}, .landed_then = own(&BagPack_View::Dress_On)},
      Drag_Step{.ready = 8, .grip = &Shoes_Card, .holding = 9, .target = &Feet_Zone, .landed = 10,
                .home = {kShoesCardHome}, .success = {.etc = 1, .hint = 3}, .landed_then = own(&BagPack_View::Shoes_On)},
      // Packing.
      Tap_Step{.ready = 11, .target = &Wardrobe, .busy = 12, .success = {.hint = 1, .tool_come = 0.01f},
               .then = own(&BagPack_View::Reopen_Wardrobe)},
      Tap_Step{.ready = 13, .target = &Popup_Bag, .busy = 14, .success = {.hint = 2, .tool_back = 0.01f, .tool_come = 1},
               .then = own(&BagPack_View::Take_Bag)},
      Tap_Step{.ready = 15, .target = &Cabinet_Doors[0], .busy = 16, .sound = kWoodClick,
               .success = {.hint = 1, .tool_back = 0.01f, .tool_come = 1},
               .then = own(&BagPack_View::Open_Cabinet)},
      Drag_Step{.ready = 0, .grip = &Purse, .holding = 1, .target = &Bag_Zone, .landed = 2, .home = {kPurseHome},
                .land_sound = nullptr, .picked = [this] { Hold_Hopping(&BagPack_View::TrashScale_1, Purse, Key); },
                .landed_then = into_bag(&BagPack_View::Purse, nullptr),
                .returned = [this] { Hop_Again(&BagPack_View::TrashScale_1); },
                .key = {&Purse_Flag, 21}, .ends_touch = true},
      Drag_Step{.ready = 0, .grip = &Key, .holding = 1, .target = &Bag_Zone, .landed = 2, .home = {kKeyHome},
                .land_sound = nullptr, .picked = [this] { Hold_Hopping(&BagPack_View::TrashScale_2, Key, Purse); },
                .landed_then = into_bag(&BagPack_View::Key, nullptr),
                .returned = [this] { Hop_Again(&BagPack_View::TrashScale_2); },
                .key = {&Key_Flag, 21}, .ends_touch = true},
      Own_Step{.moved = [this](Vec2) { Both_In_The_Bag(); }},
      Tap_Step{.ready = 23, .target = &Wardrobe, .busy = 24, .success = {.hint = 2, .tool_back = 0.01f, .tool_come = 1},
               .then = own(&BagPack_View::Open_For_The_Mat)},
      Drag_Step{.ready = 25, .grip = &Yoga_Mat, .holding = 26, .target = &Bag_Zone, .landed = 27, .home = {kMatHome},
                .land_sound = nullptr, .success = {.hint = 3.5f}, .picked = [this] { Yoga_Mat->set_z(5); },
                .landed_then = into_bag(&BagPack_View::Yoga_Mat, &BagPack_View::Mat_Packed),
                .returned = [this] { Schedule(&BagPack_View::YogamatZorder_Decrease, 0.5f); }},
      Drag_Step{.ready = 28, .grip = &Mobile, .holding = 29, .target = &Bag_Zone, .landed = 30, .home = {kPhoneHome},
                .land_sound = nullptr, .success = {.hint = 2}, .picked = [this] { Mobile->set_z(6); },
                .landed_then = into_bag(&BagPack_View::Mobile, &BagPack_View::Phone_Packed)},
      // The drink.
      Tap_Step{.ready = 31, .target = &Empty_Bottle, .busy = 32, .success = {.hint = 2}, .then = own(&BagPack_View::Open_Mixer)},
  });
  // The mixer's steps fill the gap between 33, set after the empty bottle is tapped, and 46, when
  // the filled one can be dragged.
  Add_Steps(Mixer.Steps());
  Add_Steps({
      Drag_Step{.ready = 46, .grip = &Juice_Bottle, .holding = 47, .target = &Bag_Zone, .landed = 48,
                .home = {kBottleHome}, .land_sound = nullptr, .picked = [this] { Juice_Bottle->set_z(6); },
                .landed_then = into_bag(&BagPack_View::Juice_Bottle, &BagPack_View::Drink_Packed)},
  });
}

void BagPack_View::Skip_Story() {
  Story.Story_Label->set_visible(false);
  Story_Panel->set_visible(false);
  // Cancels the pending hide and slide, which would otherwise still run at 5 s and pull the button
  // back from where it is parked below.
  Skip_Button->stop_all_actions();
  Skip_Button->set_visible(false);
  Skip_Button->set_position(DP(2500, 2500));
  Music_To("BGM_game3_brisk.mp3", true);
}

// The mother slides out during the first second, then the dim shows and the popup grows during the
// next; 2 is set at 2.1 s.
void BagPack_View::Open_Wardrobe() {
  Wardrobe_Dim->run(After(1, act::show()));
  Wardrobe_Popup->run(After(1, act::scale_to(1, 1)));
  Mom_Skeleton->run(act::move_by(1, DP(-500, 0)));
}

void BagPack_View::Take_Dress() {
  Popup_Dress->run(act::ease_back_in(act::scale_to(1, 0)));
  Schedule(&Activity_Frame::rendomsound, 0.01f);
}

// The popup is closed by 2 s; only then does the mother return and the panel with its two cards
// slide in, done at 3 s.
void BagPack_View::Take_Shoes() {
  Popup_Shoes->run(act::ease_back_in(act::scale_to(1, 0)));
  Wardrobe_Popup->run(After(1, act::scale_to(1, 0)));
  Wardrobe_Dim->run(After(2, act::hide()));
  Mom_Skeleton->run(After(2, act::move_by(1, DP(500, 0))));
  for (Sprite* s : {Side_Panel, Dress_Card, Shoes_Card}) s->run(After(2, act::move_by(1, DP(-500, 0))));
  Schedule(&Activity_Frame::rendomsound, 0.01f);
}

// The card's jump onto her takes 1 s, and the dressed animation is scheduled for that moment, so
// the card vanishes as she changes.
void BagPack_View::Dress_On() {
  Dress_Card->run(act::sequence(act::jump_to(1, DP(117.599304f, 635.49292f), 100, 1), act::hide()));
  // The zone has done its work and is parked far away, out of reach of later drags.
  Body_Zone->set_position(DP(2000, 2000));
  Schedule(&BagPack_View::Cloths_Animation, 1);
}

void BagPack_View::Shoes_On() {
  Shoes_Card->run(act::sequence(act::jump_to(1, DP(111.599312f, 39.662239f), 100, 1), act::hide()));
  Feet_Zone->set_position(DP(2000, 2000));
  // Starts after the shoes have landed and her animation has changed. She stays out of view until
  // both small items are packed, which is why reopening the wardrobe doesn't move her.
  Mom_Skeleton->run(After(2, act::move_by(1, DP(-500, 0))));
  Side_Panel->run(After(2, act::move_by(1, DP(500, 0))));
  Schedule(&BagPack_View::Shoes_Animation, 1);
}

void BagPack_View::Reopen_Wardrobe() {
  Wardrobe_Dim->set_visible(true);
  Wardrobe_Popup->run(act::scale_to(1, 1));
}

// The popup takes 1 s to close, then the bag takes 1 s to slide in; 15 follows at 2.1 s, when
// there is a bag in place to fill.
void BagPack_View::Take_Bag() {
  Popup_Bag->set_visible(false);
  Wardrobe_Popup->run(act::scale_to(1, 0));
  Wardrobe_Dim->run(After(1, act::hide()));
  Hand_Bag->run(After(1, act::move_by(1, DP(-500, 0))));
  Schedule(&Activity_Frame::rendomsound, 0.01f);
}

void BagPack_View::Open_Cabinet() {
  Cabinet_Doors[0]->set_visible(false);
  for (Sprite* s : {Cabinet_Open, Purse, Key}) s->set_visible(true);
  // Called directly with a dummy time, so both start in the same frame and keep their alternating
  // rhythm.
  TrashScale_1(0);
  TrashScale_2(0);
}

// The purse and the key hop until one is taken; a hop due after a let-go would start in the hand.
void BagPack_View::Hold_Hopping(void (BagPack_View::*hop)(float), Sprite* item, Sprite* other) {
  Unschedule(hop);
  // The hop repeats forever and would keep moving the item against the finger. The other item is
  // left hopping, one layer lower.
  item->stop_all_actions();
  item->set_z(5);
  other->set_z(2);
}

void BagPack_View::Hop_Again(void (BagPack_View::*hop)(float)) {
  // Waits half a second so the item can travel home before it hops again; Hold_Hopping cancels
  // this if it is picked up sooner.
  Schedule(hop, 0.5f);
  Schedule(&BagPack_View::TrashZorder_Decrease, 0.5f);
}

void BagPack_View::Both_In_The_Bag() {
  // Checked on moves, since either item may land last. Setting both flags to 3 makes this run
  // once, and 22 closes the steps tied to 21.
  if (Purse_Flag != 2 || Key_Flag != 2) return;
  Step_To(22);
  Purse_Flag = Key_Flag = 3;
  Cabinet_Open->set_visible(false);
  Cabinet_Doors[0]->set_visible(true);
  Mom_Skeleton->run(After(1, act::move_by(1, DP(500, 0))));
  Bubble.Show_Wish(0, 2);
  Success_Tail({.hint = 2});
}

void BagPack_View::Open_For_The_Mat() {
  Wardrobe_Dim->run(After(1, act::show()));
  Wardrobe_Popup->run(After(1, act::scale_to(1, 1)));
  Mom_Skeleton->run(act::move_by(1, DP(-500, 0)));
  Bubble.Take_Away(0);
  // Lifts the bag above the layer's nodes at lower z, since the mat is dropped into it while the
  // wardrobe is open.
  Hand_Bag->set_z(2);
}

// The mat is a child of the popup, so closing at once would shrink it in mid-throw. The popup
// waits until 1.5 s, after the sparkle at 1 s; the mother comes back when it is gone.
void BagPack_View::Mat_Packed() {
  Wardrobe_Popup->run(After(1.5f, act::scale_to(1, 0)));
  Wardrobe_Dim->run(After(2.5f, act::hide()));
  Mom_Skeleton->run(After(2.5f, act::move_by(1, DP(500, 0))));
  Bubble.Show_Wish(1, 3.5f);
}

void BagPack_View::Phone_Packed() {
  // The bag leaves for the drink-making; Pour_Into_Bottle brings it back by the same 500.
  Hand_Bag->run(After(1, act::move_by(1, DP(500, 0))));
  Bubble.Pass(1, 2, 1, 2);
}

void BagPack_View::Open_Mixer() {
  Play_Effect("tool_aayu.mp3");
  Bubble.Take_Away(2);
  // Absolute places far to the right, which clear the frame's buttons from the mixer.
  Home_Button->set_position(DP(1063.098427f, 959.915344f));
  More_Button->set_position(DP(1537.599121f, 959.915344f));
  Mixer.Open();
  // The juice is left out: it already stands at its final height, unseen at scale 0. Once filled,
  // it goes down together with the bottle.
  for (Sprite* s : {Glass_Bottle, Bottle_Cap}) s->run(act::move_by(1, DP(0, 500)));
}

void BagPack_View::Drink_Packed() {
  Bring_Next_Button();
  Schedule(&Activity_Frame::View_End_Method, 1);
}

// The juice pours into the glass bottle, which is capped and cleared away with the popup; the
// filled bottle shows on the shelf and the bag comes back for it.
void BagPack_View::Pour_Into_Bottle() {
  // Fills from 1 s to 3.5 s, the moment the cap starts its jump.
  Juice_Level->run(After(1, act::scale_to(2.5f, 1)));
  // The cap lands at 3 + 0.5 + 1 = 4.5 s, rests until 5 s and then drops along with the bottle and
  // the juice, so the three leave as one.
  Bottle_Cap->run(act::sequence(act::delay(3), act::delay(0.5f), act::jump_to(1, DP(609.59906f, 167.66217f), 250, 1),
                                act::delay(0.5f), act::move_by(1, DP(0, -500))));
  for (Sprite* s : {Glass_Bottle, Juice_Level}) s->run(After(5, act::move_by(1, DP(0, -500))));
  // Swapped at 6 s, when the glass bottle is gone; both pictures share kBottleHome, so the shelf
  // bottle simply appears filled.
  Empty_Bottle->run(After(6, act::hide()));
  Juice_Bottle->run(After(6, act::show()));
  // Back in place at 8 s, just before 46 lets the filled bottle be dragged at 8.1 s.
  Hand_Bag->run(After(7, act::move_by(1, DP(-500, 0))));
  Hint_After(8);
}
