#include "game/activities/garden/garden_view.h"

#include "game/activities/garden/garden_tables.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/frame/mood.h"
#include "game/frame/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace garden;

namespace {

Act Pulse(float grown, float rest) {
  return act::repeat_forever(act::sequence(act::scale_to(0.5f, grown), act::scale_to(0.5f, rest)));
}

using Own_Method = void (Garden_View::*)(float);
struct Own_Row {
  const char* name;
  Own_Method method;
};
const Own_Row kOwnMethods[] = {
    {"Normal_Animation", &Garden_View::Normal_Animation},
    {"Yoga_Animation", &Garden_View::Yoga_Animation},
    {"Pain_Animation", &Garden_View::Pain_Animation},
    {"BroomParticle_Method", &Garden_View::BroomParticle_Method},
    {"SleepingMusic_Var_Method", &Garden_View::SleepingMusic_Var_Method},
    {"STOP_SleepingMusic_Var_Method", &Garden_View::STOP_SleepingMusic_Var_Method},
};

// The six wishes, in the order of `Garden_View::Wish`.
const char* const kWishes[] = {"water_bottle_panel.png",   "radio.png",
                               "headphone_panel.png",      "sandwaitch_eating_01.png",
                               "apple_juice_panel.png",    "think_popup_item_04.png"};
const Bubble_Look kBubbleLook{"thinking_popup.png", {517.199097f, 898.704041f}, {508.799103f, 914.027954f}, 1, 0.7f};

}  // namespace

Scene* Garden_View::make_scene() { return Make_Scene<Garden_View>("Garden_View"); }

bool Garden_View::init() {
  if (!Prologue()) return false;
  const Sprite_Row scenery[] = {
      {&Garden_Back, "garden_bg_02.png", {384, 512}},
      {&Ambulance, "ambulance.png", {149.999298f, 818.47876f}},
      {&Garden_Front, "garden_bg_01.png", {384, 512}},
  };
  Make_Sprites(this, scenery);
  Ambulance->set_position(Ambulance->position() - Vec2{500, 0});
  Make_Frame_Buttons();
  Make_Sprite(this, {&Arrow_Button, "next0.png", {1200.79895f, 959.915344f}});
  Arrow_Button->set_global_z(1);
  Arrow_Button->run(Pulse(0.9f, 1));
  Make_Clean_Up();
  Make_Picnic_Ghosts_And_First_Items();
  Make_Mother();
  for (int k = 1; k <= 5; ++k)
    Make_Sprite(this, {&Eating_Frames[k - 1], Series("sandwaitch_eating_0%d.png", k).c_str(),
                       {392.39917f, 687.774597f}, 1, true, false});
  for (int n : {5, 6}) Make_Picnic_Item(n);
  Make_Sprite(this, {&Headphones_On, "headphone_use.png", {643.199036f, 187.493149f}, 1, false, false});
  Make_Wishes();
  Make_Sprite(this, {&Dim_Back, "deckey_clean_bg.png", {384, 512}, 1, false, false, 10});
  Sandwich.Make(Basket, "sandwitch_popup_bg.png");
  Sandwich.hooks.opened = [this] { Sandwich_Opened(); };
  Sandwich.hooks.served = [this] { Sandwich_Served(); };
  Mixer.Attach({this},
               Mixer_Setup{23, 10, {{265.199249f, 946.47876f}, {500.399109f, 940.168762f}}, {134, 384, 634}});
  Mixer.Make_Nodes([this] { Make_Bottle_Parts(); });
  Mixer.Pour_Target = Glass_Top;
  Mixer.On_Pour = [this] { Juice_Poured(); };
  Make_Phone();
  Make_Zones();
  Progress_Back = Make_Progress_Back(this);
  Progress_Bar = Make_Rub_Bar(this);
  Make_Hint_Hand();

  Sweep_Task.bar = Progress_Bar;
  Sweep_Task.k = -2.94;
  Sweep_Task.loop_effect = &Sweep_Sound_Id;
  for (int i = 0; i < 3; ++i) {
    Sweep_Task.targets.push_back({Sweep_Areas[i], {Dust_Patches[i]}, false});
    Patch_Finish.push_back({Sweep_Areas[i], kPatches[i].area, {Dust_Patches[i]}});
  }

  Dustbin_Top->run(act::move_by(1, Design_Point(-800, 0)));
  Dustbin_Back->run(act::move_by(1, Design_Point(-800, 0)));
  Trash->Schedule_Pulses(1);
  Schedule("GenRightPointer_Method", 1);
  Schedule("ToolCome_Sound", 0.01f);
  Listen_Frame();
  return true;
}

void Garden_View::Make_Clean_Up() {
  for (int i = 0; i < 3; ++i)
    Make_Sprite(this, {&Dust_Patches[i], Series("dust_0%d.png", i + 1).c_str(), kPatches[i].picture, 1, true});
  for (int i = 0; i < 3; ++i) Sweep_Areas[i] = Make_Hit_Zone(this, kPatches[i].area, kPatches[i].sx, kPatches[i].sy);
  for (int i = 0; i < 3; ++i) {
    Sprite* hand = Make_Sprite(this, {&Sweep_Hands[i], "Hand_Indicator.png", kPatches[i].area, 0.5f, true, false});
    hand->set_rotation(-135);
    hand->run(act::repeat_forever(
        act::sequence(act::move_by(0.5f, Design_Point(20, 20)), act::move_by(0.5f, Design_Point(-20, -20)))));
  }
  Make_Sprite(this, {&Dustbin_Back, "dustbin_back.png", {1184, -20}, 0.65f, false, true, 1, 255, {0.5f, 0.1f}});
  std::vector<Pulse_Item> items;
  for (int k = 1; k <= 8; ++k) {
    Make_Sprite(this, {&Garbage[k - 1], Series("garbage_0%d.png", k).c_str(), kTrashHomes[k - 1], 1, false, true, 1,
                       255, {1, 0.5f}});
    items.push_back({Garbage[k - 1], kTrashHomes[k - 1], 1.1f, 1.0f, k == 4});
  }
  Make_Sprite(this, {&Dustbin_Top, "dustbin_top.png", {1184, -20}, 0.65f, false, true, 6, 255, {0.5f, 0.1f}});
  Trash = std::make_unique<Pulse_Items>(
      this, std::move(items), std::span<int>(Trash_Flags),
      Pulse_Container{Container::dustbin, Dustbin_Back, Dustbin_Top, {391.199188f, 324.507141f}, true});

  const Sprite_Row brooms[] = {
      {&Broom_Lying, "jadu.png", {1189.999146f, 292.957886f}, 1, false, true, 0, 255, {0.5f, 0.8f}},
      {&Broom_Held, "jadu.png", {389.999146f, 292.957886f}, 1, false, false, 0, 255, {0.5f, 0.8f}},
      {&Mat_Frames[0], "mat_ani_01.png", {1184, 384.000061f}},
  };
  Make_Sprites(this, brooms);
  for (int k = 2; k <= 6; ++k)
    Make_Sprite(this, {&Mat_Frames[k - 1], Series("mat_ani_0%d.png", k).c_str(), {384, 384.000061f}, 1, false, false});
}

void Garden_View::Make_Picnic_Item(int n) {
  const Picnic_Row& row = kPicnic[n];
  Make_Sprite(this, {&(this->*row.item), row.picture, kPicnicParked, row.scale});
}

void Garden_View::Make_Picnic_Ghosts_And_First_Items() {
  for (const Picnic_Row& row : kPicnic)
    Make_Sprite(this, {&(this->*row.ghost), row.picture, row.place, row.scale, false, false, 0, 100});
  for (int n : {0, 1, 2, 3}) Make_Picnic_Item(n);
  Make_Sprite(this, {&Juice_Bottle, "apple_juice_panel.png", {693.59906f, 535.436584f}, 1, false, false});
  Make_Picnic_Item(4);
}

void Garden_View::Make_Mother() {
  Mom_Skeleton = Skeleton::make("Mom_animation.json", "Mom_animation.atlas", Design_Scale());
  Mom_Skeleton->set_scale(Design_ScaleX(), Design_ScaleY());
  Mom_Skeleton->set_position(385.199188f * Design_ScaleX() + 800, 302.873352f * Design_ScaleY());
  Mom_Skeleton->set_time_scale(0.2f);
  Mom_Skeleton->play(0, "Normal_animation", true);
  add_child(Mom_Skeleton, 0);
}

void Garden_View::Make_Wishes() {
  Music_Notes = Particles::make("music_node_white.plist");
  Music_Notes->set_position(Design_Point(164.399307f, 714.816833f));
  Music_Notes->set_scale(Design_Scale());
  Music_Notes->set_visible(false);
  add_child(Music_Notes, 9);

  Bubble.Make(this, kBubbleLook, kWishes);

  for (int k = 1; k <= 9; ++k)
    Make_Sprite(this, {&Bottle_Pour_Frames[k - 1], Series("water_bottle_ani_0%d.png", k).c_str(),
                       {403.199188f, 338.929657f}, 1, true, false});
  Make_Sprite(this, {&Glass_Frames[0], "glass_water_ani_01.png", {-183.200775f, 214.53537f}, 1, true});
  for (int k = 2; k <= 8; ++k)
    Make_Sprite(this, {&Glass_Frames[k - 1], Series("glass_water_ani_0%d.png", k).c_str(), {316.799225f, 214.53537f},
                       1, true, false});
  for (int k = 1; k <= 8; ++k)
    Make_Sprite(this, {&Drink_Frames[k - 1], Series("drink_water_ani_0%d.png", k).c_str(), {392.39917f, 703.999939f},
                       1, true, false});
}

void Garden_View::Make_Bottle_Parts() {
  // Made by the mixer among its own nodes, between its panel and its base.
  const Sprite_Row parts[] = {
      {&Glass_Back, "glass_back.png", {610.799011f, -393.633575f}, 1, false, true, 10},
      {&Juice_Back, "apple_juice_back.png", {610.799011f, 40.563572f}, 0, false, true, 10, 255, {0.5f, 0}},
      {&Glass_Top, "glass_top.png", {610.799011f, -393.633575f}, 1, false, true, 10},
      {&Juice_Cap, "juice_cap.png", {531.599121f, -444.112427f}, 1, false, true, 10},
      {&Orange_Stick, "orange_stick.png", {531.599121f, -444.112427f}, 1, false, true, 10},
  };
  Make_Sprites(this, parts);
}

void Garden_View::Make_Phone() {
  Make_Sprite(this, {&Phone_Screen, "mobile00.png", {384, 512}, 1, false, false, 10});
  for (int k = 1; k <= 12; ++k) {
    const Vec2 at{kKeyColumns[(k - 1) % 3], kKeyRows[(k - 1) / 3]};
    Make_Sprite(this, {&Phone_Keys[k - 1], Series("mobile_number_0%d.png", k).c_str(), at, 0, true, true, 10});
  }
  for (int d = 0; d < 3; ++d)
    Make_Sprite(this, {&Number_Shadows[d], "number_shadow.png", kDigitPlaces[d], 0, true, true, 10});
  for (int d = 0; d < 3; ++d)
    Make_Sprite(this, {&Shadow_Numbers[d], "shadow_number.png", kDigitPlaces[d], 1, true, false, 10});
}

void Garden_View::Make_Zones() {
  Broom_Probe = Make_Hit_Zone(this, {383.999176f, 54.084747f}, 0.5f, 0.5f);
  Head_Zone = Make_Hit_Zone(this, {392.39917f, 429.070496f}, 1, 1);
  Sandwich.Make_Zone();
  Mouth_Zone = Make_Hit_Zone(this, {391.199188f, 713.013977f}, 1, 1);
  Mixer.Make_Button_Zone();
  Mixer.Make_Jar_Zones();
}

// ---- the garden's own scheduled methods ----

std::function<void(float)> Garden_View::own_method(const std::string& name) {
  for (const Own_Row& row : kOwnMethods)
    if (name == row.name) return [this, m = row.method](float dt) { (this->*m)(dt); };
  return {};
}

std::span<const SetterCase> Garden_View::setter_cases() const { return Setters(); }
std::span<const HintCase> Garden_View::hint_cases() const { return Hints(); }
std::span<const BurstCase> Garden_View::burst_cases() const { return Bursts(); }
std::span<int> Garden_View::locked_by(int n) { return n == 2 ? std::span<int>(Trash_Flags) : std::span<int>(); }

void Garden_View::Normal_Animation(float) { Skeleton_Mood(Mom_Skeleton, "Normal_animation"); }
void Garden_View::Yoga_Animation(float) { Skeleton_Mood(Mom_Skeleton, "Yoga_animation"); }
void Garden_View::Pain_Animation(float) {
  Play_Effect("allien_pain_1.mp3");
  Skeleton_Mood(Mom_Skeleton, "Pain_animation");
}

void Garden_View::BroomParticle_Method(float) {
  Particles* puff = Particles::make("broomDust15.plist");
  Broom_Puff = puff;
  puff->set_position(Broom_Held->position() + Vec2{-70, -250});
  puff->set_scale(Design_Scale());
  puff->set_visible(true);
  add_child(puff, 2);
}

void Garden_View::SleepingMusic_Var_Method(float) {
  Lullaby_Sound_Id = Audio::get().effect_play("Sleeping_Music.mp3", true, 1, 0, 1);
  Audio::get().effect_resume(Lullaby_Sound_Id);
}

void Garden_View::STOP_SleepingMusic_Var_Method(float) { Audio::get().effect_stop(Lullaby_Sound_Id); }

// ---- the touch handlers: every test re-reads GenVar, in this order ----

void Garden_View::Step_Began(Vec2 p) {
  if (GenVar == 0) {
    Trash->Pick(p);
  } else if (GenVar == 2 && Broom_Lying->bounding_box().contains(p)) {
    Take_Broom();
  }
  Mat_Tap(p);
  Picnic_Began(p);
  Wishes_Began(p);
  Sandwich.Began(p);
  if (GenVar == 54 && Juice_Box->bounding_box().contains(p)) Open_Mixer();
  Mixer.Began(p);
  if (GenVar == 69 && Juice_Bottle->bounding_box().contains(p)) {
    GenVar = 70;
    Juice_Bottle->stop_all_actions();  // a release just before may still be taking it home
    Play_Click();
    Juice_Bottle->set_z(16);
    Stop_Hint();
  }
  Phone_Began(p);
}

void Garden_View::Step_Moved(Vec2 p) {
  Trash->Drag(p);
  if (Trash->All_In()) Trash_Done();
  if (GenVar == 3) Sweep(p);
  Patch_Finishes();
  if (Rub_Complete(Progress_Bar)) Sweep_Complete();
  Picnic_Moved(p);
  Wishes_Moved(p);
  Sandwich.Moved(p);
  Mixer.Moved(p);
  if (GenVar == 70) {
    Juice_Bottle->set_position(p);
    if (Juice_Bottle->bounding_box().meets(Mouth_Zone->bounding_box())) Drink_Juice();
  }
}

void Garden_View::Step_Ended(Vec2 p) {
  Trash->Release();
  if (GenVar == 3) Let_Go_Of_Broom();
  Picnic_Ended();
  Wishes_Ended();
  Sandwich.Ended();
  Mixer.Ended(p);
  if (GenVar == 70) {
    GenVar = 69;
    Return_Home(Juice_Bottle, {693.59906f, 535.436584f});
  }
}
