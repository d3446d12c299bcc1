#include "game/activities/bagpack/bagpack_view.h"


#include "game/shared/sprite_rows.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/frame/mood.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;

namespace {

constexpr Vec2 kPurseHome{280.799255f, 593.12677f};
constexpr Vec2 kKeyHome{353.999176f, 619.267578f};
constexpr Vec2 kMatHome{419.999146f, 696.788635f};
constexpr Vec2 kPhoneHome{277.199219f, 682.36615f};
constexpr Vec2 kDressCardHome{699.598999f, 594.028137f};
constexpr Vec2 kShoesCardHome{693.59906f, 429.070496f};
constexpr Vec2 kBottleHome{368.39917f, 746.366089f};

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

const BurstCase kBursts[] = {
    // GenVar, burst at, scale factor, ToolBack_Sound after, ToolCome_Sound after
    {7, {118.799332f, 668.845032f}},
    {10, {107.999313f, 40.563572f}, 0.5f, 1, 2},
    {39, {389.999146f, 151.436829f}},
    {45, {610.799011f, 106.366425f}},
};

const SetterCase kSetters[] = {
    // setter, scheduled when GenVar was set to, after
    {0, 5000, 5},  // the set-up
    {0, 0, 1},     // Skip
    {2, 1, 2.1f},    {4, 3, 1.1f},    {8, 7, 2.1f},    {11, 10, 3.1f},  {13, 12, 1.1f},
    {15, 14, 2.1f},  {21, 16, 1.1f},  {23, 22, 2.1f},  {25, 24, 2.1f},  {28, 27, 3.6f},
    {31, 30, 2.1f},  {33, 32, 2.1f},  {35, 34, 1.1f},  {38, 37, 1.1f},  {40, 39, 5.1f},
    {43, 42, 1.1f},  {46, 45, 8.1f},
};

struct Own_Method {
  const char* name;
  void (BagPack_View::*fn)(float);
};

const Own_Method kOwnMethods[] = {
    {"Cloths_Animation", &BagPack_View::Cloths_Animation},
    {"Shoes_Animation", &BagPack_View::Shoes_Animation},
    {"TrashScale_1", &BagPack_View::TrashScale_1},
    {"TrashScale_2", &BagPack_View::TrashScale_2},
    {"TrashZorder_Decrease", &BagPack_View::TrashZorder_Decrease},
    {"YogamatZorder_Decrease", &BagPack_View::YogamatZorder_Decrease},
    {"Dustbin_Particle", &BagPack_View::Dustbin_Particle},
};

const char* const kWishes[] = {"think_popup_item_02.png", "think_popup_item_04.png", "think_popup_item_07.png"};

Vec2 DP(float x, float y) { return Design_Point(x, y); }
Vec2 DP(Vec2 p) { return Design_Point(p.x, p.y); }
bool Hit(Node* n, Vec2 p) { return n->bounding_box().contains(p); }
bool Meet(Node* a, Node* b) { return a->bounding_box().meets(b->bounding_box()); }

void Music_To(const char* file, bool loop) {
  Audio& audio = Audio::get();
  audio.music_stop();
  audio.music_play(file, loop);
  audio.music_resume();
}

}  // namespace

Scene* BagPack_View::make_scene() { return Make_Scene<BagPack_View>("BagPack_View"); }

std::span<const HintCase> BagPack_View::hint_cases() const { return kHints; }
std::span<const BurstCase> BagPack_View::burst_cases() const { return kBursts; }
std::span<const SetterCase> BagPack_View::setter_cases() const { return kSetters; }

std::function<void(float)> BagPack_View::own_method(const std::string& name) {
  for (const Own_Method& m : kOwnMethods)
    if (name == m.name) return [this, fn = m.fn](float dt) { (this->*fn)(dt); };
  return {};
}

bool BagPack_View::init() {
  if (!Prologue()) return false;
  GenVar = 5000;
  Mixer.Attach({this}, {});

  Make_Room();
  Make_Wardrobe_Popup();
  Mom_Skeleton = Skeleton::make("Mom.json", "Mom.atlas", Design_Scale());
  Mom_Skeleton->set_position(DP(105.599327f, 14.422825f));
  Mom_Skeleton->set_scale(Design_ScaleX(), Design_ScaleY());
  add_child(Mom_Skeleton, 0);
  Mom_Skeleton->play(0, "Normal_animation", true);
  Mom_Skeleton->set_time_scale(0.2f);
  Make_Story();

  Bubble.Make(this, {.bubble_at = {283.199249f, 950.985718f}, .wish_at = {283.199249f, 950.985718f}, .per_axis = true},
              kWishes);
  Mixer.Make_Nodes([this] { Make_Bottle(); });
  Mixer.Pour_Target = Glass_Bottle;
  Mixer.On_Pour = [this] { Pour_Into_Bottle(); };

  Make_Frame_Buttons();
  Make_Dressing_Panel();
  Mixer.Make_Button_Zone();
  Body_Zone = Make_Hit_Zone(this, {94.799332f, 630.084473f}, 1, 5);
  Feet_Zone = Make_Hit_Zone(this, {116.399345f, 39.662239f}, 3, 1);
  Bag_Zone = Make_Hit_Zone(this, {560.399109f, 283.943787f}, 6, 1);
  Bag_Zone->set_rotation(-35);
  Mixer.Make_Jar_Zones();

  Make_Hint_Hand();
  Hint_After(5.5f);
  Arm_Setters(5000);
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
  Wardrobe_Popup = Layer::make();
  Wardrobe_Popup->set_scale(Design_Scale() * 0);
  add_child(Wardrobe_Popup, 0);
  const Sprite_Row inside[] = {
      {&Popup_Cupboard, "popup_cupbord.png", {413.999146f, 540.845093f}},
      {&Yoga_Mat, "mat.png", kMatHome},
      {&Popup_Dress, "dress.png", {272.399231f, 661.633728f}},
      {&Lens_Case, "Lens_case.png", {491.999084f, 620.169006f}},
      {&Popup_Bag, "bag_01.png", {284.399231f, 340.732513f}},
      {&Popup_Shoes, "shoes.png", {490.799103f, 310.986023f}},
  };
  Make_Sprites(Wardrobe_Popup, inside);
}

void BagPack_View::Make_Story() {
  const Sprite_Row rows[] = {
      {&Story_Panel, "story_panel.png", {383.999176f, 91.042458f}, 1, true},
      {&Skip_Button, "Skip.png", {384, 173.070618f}, 1, true},
  };
  Make_Sprites(this, rows);
  Make_Story_Label(this, Story, "Hey, My name is Nelda. I am pregnant and getting ready for a Yoga class.", 0);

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
  Make_Sprites(this, rows);
}

// Steps and scheduled methods.

// After a Skip the step may already have moved on when the story's own GenVar_0 falls due.
void BagPack_View::GenVar_N(int n) {
  if (n == 0 && GenVar != 5000) return;
  Activity_Frame::GenVar_N(n);
}

void BagPack_View::Cloths_Animation(float) { Skeleton_Mood(Mom_Skeleton, "02_White_Happy_animation"); }
void BagPack_View::Shoes_Animation(float) { Skeleton_Mood(Mom_Skeleton, "white_normal_animation"); }

void BagPack_View::TrashScale_1(float) {
  Purse->run(act::repeat_forever(act::sequence(act::jump_to(1, DP(kPurseHome), 100, 1), act::delay(1))));
}

void BagPack_View::TrashScale_2(float) {
  Key->run(act::repeat_forever(act::sequence(act::delay(1), act::jump_to(1, DP(kKeyHome), 100, 1))));
}

void BagPack_View::TrashZorder_Decrease(float) {
  Key->set_z(0);
  Purse->set_z(1);
}

void BagPack_View::YogamatZorder_Decrease(float) {
  Lens_Case->set_z(5);
  Yoga_Mat->set_z(4);
}

void BagPack_View::Dustbin_Particle(float) { Sparkle_Burst({560.399109f, 283.943787f}, 0.5f, -1); }

void BagPack_View::Story_Music() { Music_To("Bagpack.mp3", false); }
void BagPack_View::AfterStory_Music() { Music_To("chupbc.mp3", true); }

void BagPack_View::Throw_In_Bag(Node* item) {
  Bin_Throw(this, item, Container::bag);
  Schedule("rendomsound", 0.25f);
  Schedule("Dustbin_Particle", 1);
}

// Touch began.

void BagPack_View::Step_Began(Vec2 p) {
  if (Skip(p)) return;
  Dressing_Began(p);
  if (Packing_Began(p)) return;
  Drink_Began(p);
}

bool BagPack_View::Skip(Vec2 p) {
  if (GenVar != 5000 || !Hit(Skip_Button, p)) return false;
  GenVar = 0;
  Play_Effect("button_touch_Wood.mp3");
  Story.Story_Label->set_visible(false);
  Story_Panel->set_visible(false);
  Skip_Button->stop_all_actions();
  Skip_Button->set_visible(false);
  Skip_Button->set_position(DP(2500, 2500));
  Music_To("BGM_game3_brisk.mp3", true);
  Arm_Setters(0);
  Stop_Hint();
  Hint_After(1);
  return true;
}

void BagPack_View::Dressing_Began(Vec2 p) {
  if (GenVar == 0 && Hit(Wardrobe, p)) {
    Step_To(1);
    Play_Click();
    Wardrobe_Dim->run(After(1, act::show()));
    Wardrobe_Popup->run(After(1, act::scale_to(1, 1)));
    Mom_Skeleton->run(act::move_by(1, DP(-500, 0)));
    Schedule("ToolBack_Sound", 0.01f);
    Schedule("ToolCome_Sound", 1);
    Stop_Hint();
    Hint_After(2);
  }
  if (GenVar == 2 && Hit(Popup_Dress, p)) {
    Step_To(3);
    Play_Effect("button_touch_Wood.mp3");
    Popup_Dress->run(act::ease_back_in(act::scale_to(1, 0)));
    Schedule("rendomsound", 0.01f);
    Stop_Hint();
    Hint_After(1);
  }
  if (GenVar == 4 && Hit(Popup_Shoes, p)) {
    Step_To(5);
    Play_Effect("button_touch_Wood.mp3");
    Popup_Shoes->run(act::ease_back_in(act::scale_to(1, 0)));
    Wardrobe_Popup->run(After(1, act::scale_to(1, 0)));
    Wardrobe_Dim->run(After(2, act::hide()));
    Mom_Skeleton->run(After(2, act::move_by(1, DP(500, 0))));
    for (Sprite* s : {Side_Panel, Dress_Card, Shoes_Card}) s->run(After(2, act::move_by(1, DP(-500, 0))));
    Schedule("rendomsound", 0.01f);
    Schedule("ToolBack_Sound", 0.01f);
    Schedule("ToolCome_Sound", 2);
    Stop_Hint();
    Hint_After(3);
  }
  if (GenVar == 5 && Hit(Dress_Card, p)) {
    Step_To(6);
    Pick_Up(Dress_Card);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 8 && Hit(Shoes_Card, p)) {
    Step_To(9);
    Pick_Up(Shoes_Card);
    Play_Click();
    Stop_Hint();
  }
}

bool BagPack_View::Packing_Began(Vec2 p) {
  if (GenVar == 11 && Hit(Wardrobe, p)) {
    Step_To(12);
    Play_Click();
    Wardrobe_Dim->set_visible(true);
    Wardrobe_Popup->run(act::scale_to(1, 1));
    Schedule("ToolCome_Sound", 0.01f);
    Stop_Hint();
    Hint_After(1);
  }
  if (GenVar == 13 && Hit(Popup_Bag, p)) {
    Step_To(14);
    Play_Click();
    Popup_Bag->set_visible(false);
    Wardrobe_Popup->run(act::scale_to(1, 0));
    Wardrobe_Dim->run(After(1, act::hide()));
    Hand_Bag->run(After(1, act::move_by(1, DP(-500, 0))));
    Schedule("rendomsound", 0.01f);
    Schedule("ToolBack_Sound", 0.01f);
    Schedule("ToolCome_Sound", 1);
    Stop_Hint();
    Hint_After(2);
  }
  if (GenVar == 15 && Hit(Cabinet_Doors[0], p)) {
    Step_To(16);
    Play_Effect("button_touch_Wood.mp3");
    Cabinet_Doors[0]->set_visible(false);
    for (Sprite* s : {Cabinet_Open, Purse, Key}) s->set_visible(true);
    TrashScale_1(0);
    TrashScale_2(0);
    Schedule("ToolBack_Sound", 0.01f);
    Schedule("ToolCome_Sound", 1);
    Stop_Hint();
    Hint_After(1);
  }
  if (GenVar == 21) {
    struct Item {
      int& flag;
      Sprite* node;
      Sprite* other;
      const char* hop;
    };
    for (Item item : {Item{Purse_Flag, Purse, Key, "TrashScale_1"}, Item{Key_Flag, Key, Purse, "TrashScale_2"}}) {
      if (item.flag != 0 || !Hit(item.node, p)) continue;
      item.flag = 1;
      unschedule(item.hop);  // a hop due after a let-go would start in the hand
      item.node->stop_all_actions();
      item.node->set_z(5);
      item.other->set_z(2);
      Play_Click();
      Stop_Hint();
      return true;  // the touch does nothing more
    }
  }
  if (GenVar == 23 && Hit(Wardrobe, p)) {
    Step_To(24);
    Play_Click();
    Wardrobe_Dim->run(After(1, act::show()));
    Wardrobe_Popup->run(After(1, act::scale_to(1, 1)));
    Mom_Skeleton->run(act::move_by(1, DP(-500, 0)));
    Bubble.Take_Away(0);
    Hand_Bag->set_z(2);
    Schedule("ToolBack_Sound", 0.01f);
    Schedule("ToolCome_Sound", 1);
    Stop_Hint();
    Hint_After(2);
  }
  if (GenVar == 25 && Hit(Yoga_Mat, p)) {
    Step_To(26);
    Pick_Up(Yoga_Mat);
    Play_Click();
    Yoga_Mat->set_z(5);
    Stop_Hint();
  }
  if (GenVar == 28 && Hit(Mobile, p)) {
    Step_To(29);
    Pick_Up(Mobile);
    Play_Click();
    Mobile->set_z(6);
    Stop_Hint();
  }
  return false;
}

void BagPack_View::Drink_Began(Vec2 p) {
  if (GenVar == 31 && Hit(Empty_Bottle, p)) {
    Step_To(32);
    Play_Click();
    Play_Effect("tool_aayu.mp3");
    Bubble.Take_Away(2);
    Home_Button->set_position(DP(1063.098427f, 959.915344f));
    More_Button->set_position(DP(1537.599121f, 959.915344f));
    Mixer.Open();
    for (Sprite* s : {Glass_Bottle, Bottle_Cap}) s->run(act::move_by(1, DP(0, 500)));
    Stop_Hint();
    Hint_After(2);
  }
  Mixer.Began(p);
  if (GenVar == 46 && Hit(Juice_Bottle, p)) {
    Step_To(47);
    Pick_Up(Juice_Bottle);
    Play_Click();
    Juice_Bottle->set_z(6);
    Stop_Hint();
  }
}

// Touch moved.

void BagPack_View::Step_Moved(Vec2 p) {
  Dressing_Moved(p);
  Packing_Moved(p);
  Drink_Moved(p);
}

void BagPack_View::Dressing_Moved(Vec2 p) {
  if (GenVar == 6) {
    Dress_Card->set_position(p);
    if (Meet(Dress_Card, Body_Zone)) {
      Step_To(7);
      Play_Effect("open_the_popup.mp3");
      Dress_Card->run(act::sequence(act::jump_to(1, DP(117.599304f, 635.49292f), 100, 1), act::hide()));
      Body_Zone->set_position(DP(2000, 2000));
      Schedule("Cloths_Animation", 1);
      Schedule("Etc_Method", 1);
      Stop_Hint();
      Hint_After(2);
    }
  }
  if (GenVar == 9) {
    Shoes_Card->set_position(p);
    if (Meet(Shoes_Card, Feet_Zone)) {
      Step_To(10);
      Shoes_Card->run(act::sequence(act::jump_to(1, DP(111.599312f, 39.662239f), 100, 1), act::hide()));
      Feet_Zone->set_position(DP(2000, 2000));
      Play_Effect("open_the_popup.mp3");
      Mom_Skeleton->run(After(2, act::move_by(1, DP(-500, 0))));
      Side_Panel->run(After(2, act::move_by(1, DP(500, 0))));
      Schedule("Shoes_Animation", 1);
      Schedule("Etc_Method", 1);
      Stop_Hint();
      Hint_After(3);
    }
  }
}

void BagPack_View::Packing_Moved(Vec2 p) {
  if (Purse_Flag == 1) {
    Purse->set_position(p);
    if (Meet(Purse, Bag_Zone)) {
      Purse_Flag = 2;
      Throw_In_Bag(Purse);
    }
  }
  if (Key_Flag == 1) {
    Key->set_position(p);
    if (Meet(Key, Bag_Zone)) {
      Key_Flag = 2;
      Throw_In_Bag(Key);
    }
  }
  if (Purse_Flag == 2 && Key_Flag == 2) {
    Step_To(22);
    Purse_Flag = Key_Flag = 3;
    Cabinet_Open->set_visible(false);
    Cabinet_Doors[0]->set_visible(true);
    Mom_Skeleton->run(After(1, act::move_by(1, DP(500, 0))));
    Bubble.Show_Wish(0, 2);
    Stop_Hint();
    Hint_After(2);
  }
  if (GenVar == 26) {
    Yoga_Mat->set_position(p);
    if (Meet(Yoga_Mat, Bag_Zone)) {
      Step_To(27);
      Throw_In_Bag(Yoga_Mat);
      Wardrobe_Popup->run(After(1.5f, act::scale_to(1, 0)));
      Wardrobe_Dim->run(After(2.5f, act::hide()));
      Mom_Skeleton->run(After(2.5f, act::move_by(1, DP(500, 0))));
      Bubble.Show_Wish(1, 3.5f);
      Stop_Hint();
      Hint_After(3.5f);
    }
  }
  if (GenVar == 29) {
    Mobile->set_position(p);
    if (Meet(Mobile, Bag_Zone)) {
      Step_To(30);
      Throw_In_Bag(Mobile);
      Hand_Bag->run(After(1, act::move_by(1, DP(500, 0))));
      Bubble.Pass(1, 2, 1, 2);
      Stop_Hint();
      Hint_After(2);
    }
  }
}

void BagPack_View::Drink_Moved(Vec2 p) {
  Mixer.Moved(p);
  if (GenVar == 47) {
    Juice_Bottle->set_position(p);
    if (Meet(Juice_Bottle, Bag_Zone)) {
      Step_To(48);
      Throw_In_Bag(Juice_Bottle);
      Bring_Next_Button();
      Schedule("View_End_Method", 1);
      Stop_Hint();
    }
  }
}

// The juice pours into the glass bottle, which is capped and cleared away with the popup; the
// filled bottle shows on the shelf and the bag comes back for it.
void BagPack_View::Pour_Into_Bottle() {
  Juice_Level->run(After(1, act::scale_to(2.5f, 1)));
  Bottle_Cap->run(act::sequence(act::delay(3), act::delay(0.5f), act::jump_to(1, DP(609.59906f, 167.66217f), 250, 1),
                                act::delay(0.5f), act::move_by(1, DP(0, -500))));
  for (Sprite* s : {Glass_Bottle, Juice_Level}) s->run(After(5, act::move_by(1, DP(0, -500))));
  Empty_Bottle->run(After(6, act::hide()));
  Juice_Bottle->run(After(6, act::show()));
  Hand_Bag->run(After(7, act::move_by(1, DP(-500, 0))));
  Hint_After(8);
}

// Touch ended.

void BagPack_View::Step_Ended(Vec2) {
  Dressing_Ended();
  Packing_Ended();
  Drink_Ended();
}

void BagPack_View::Dressing_Ended() {
  if (GenVar == 6) {
    Step_To(5);
    Return_Home(Dress_Card, kDressCardHome);
  }
  if (GenVar == 9) {
    Step_To(8);
    Return_Home(Shoes_Card, kShoesCardHome);
  }
}

void BagPack_View::Packing_Ended() {
  if (Purse_Flag == 1) {
    Purse_Flag = 0;
    Return_Home(Purse, kPurseHome);
    Schedule("TrashScale_1", 0.5f);
    Schedule("TrashZorder_Decrease", 0.5f);
  }
  if (Key_Flag == 1) {
    Key_Flag = 0;
    Return_Home(Key, kKeyHome);
    Schedule("TrashScale_2", 0.5f);
    Schedule("TrashZorder_Decrease", 0.5f);
  }
  if (GenVar == 26) {
    Step_To(25);
    Return_Home(Yoga_Mat, kMatHome);
    Schedule("YogamatZorder_Decrease", 0.5f);
  }
  if (GenVar == 29) {
    Step_To(28);
    Return_Home(Mobile, kPhoneHome);
  }
}

void BagPack_View::Drink_Ended() {
  Mixer.Ended({});
  if (GenVar == 47) {
    Step_To(46);
    Return_Home(Juice_Bottle, kBottleHome);
  }
}
