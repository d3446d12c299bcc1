#include "game/activities/garden/garden_view.h"

#include <cstdio>

#include "game/activities/garden/garden_tables.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/frame/mood.h"
#include "game/frame/sounds.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace garden;

namespace {

// A picture of a one-based series such as "garbage_0%d.png".
std::string Series(const char* format, int k) {
  char name[64];
  std::snprintf(name, sizeof name, format, k);
  return name;
}

Sprite* Uniform(Node* parent, const std::string& picture, Vec2 at, float s = 1, int z = 0) {
  Sprite* sprite = Add_Sprite(parent, picture.c_str(), Design_Point(at.x, at.y), z);
  sprite->set_scale(Design_Scale() * s);
  return sprite;
}

Sprite* Per_Axis(Node* parent, const std::string& picture, Vec2 at, float sx, float sy, int z = 0) {
  Sprite* sprite = Add_Sprite(parent, picture.c_str(), Design_Point(at.x, at.y), z);
  sprite->set_scale(Design_ScaleX() * sx, Design_ScaleY() * sy);
  return sprite;
}

Sprite* Hidden(Sprite* sprite) {
  sprite->set_visible(false);
  return sprite;
}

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
  Garden_Back = Uniform(this, "garden_bg_02.png", {384, 512});
  Ambulance = Uniform(this, "ambulance.png", {149.999298f, 818.47876f});
  Ambulance->set_position(Ambulance->position() - Vec2{500, 0});
  Garden_Front = Uniform(this, "garden_bg_01.png", {384, 512});
  Make_Frame_Buttons();
  Arrow_Button = Uniform(this, "next0.png", {1200.79895f, 959.915344f});
  Arrow_Button->set_global_z(1);
  Arrow_Button->run(Pulse(0.9f, 1));
  Make_Clean_Up();
  Make_Picnic_Ghosts_And_First_Items();
  Make_Mother();
  for (int k = 1; k <= 5; ++k)
    Eating_Frames[k - 1] =
        Hidden(Per_Axis(this, Series("sandwaitch_eating_0%d.png", k), {392.39917f, 687.774597f}, 1, 1));
  for (int n : {5, 6}) {
    const Picnic_Row& row = kPicnic[n];
    this->*row.item = Uniform(this, row.picture, kPicnicParked, row.scale);
  }
  Headphones_On = Hidden(Uniform(this, "headphone_use.png", {643.199036f, 187.493149f}));
  Make_Wishes();
  Dim_Back = Hidden(Uniform(this, "deckey_clean_bg.png", {384, 512}, 1, 10));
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
    Dust_Patches[i] = Per_Axis(this, Series("dust_0%d.png", i + 1), kPatches[i].picture, 1, 1);
  for (int i = 0; i < 3; ++i) Sweep_Areas[i] = Make_Hit_Zone(this, kPatches[i].area, kPatches[i].sx, kPatches[i].sy);
  for (int i = 0; i < 3; ++i) {
    Sprite* hand = Hidden(Per_Axis(this, "Hand_Indicator.png", kPatches[i].area, 0.5f, 0.5f));
    hand->set_rotation(-135);
    hand->run(act::repeat_forever(
        act::sequence(act::move_by(0.5f, Design_Point(20, 20)), act::move_by(0.5f, Design_Point(-20, -20)))));
    Sweep_Hands[i] = hand;
  }
  Dustbin_Back = Uniform(this, "dustbin_back.png", {1184, -20}, 0.65f, 1);
  Dustbin_Back->set_anchor({0.5f, 0.1f});
  std::vector<Pulse_Item> items;
  for (int k = 1; k <= 8; ++k) {
    Sprite* bit = Uniform(this, Series("garbage_0%d.png", k), kTrashHomes[k - 1], 1, 1);
    bit->set_anchor({1, 0.5f});
    Garbage[k - 1] = bit;
    items.push_back({bit, kTrashHomes[k - 1], 1.1f, 1.0f, k == 4});
  }
  Dustbin_Top = Uniform(this, "dustbin_top.png", {1184, -20}, 0.65f, 6);
  Dustbin_Top->set_anchor({0.5f, 0.1f});
  Trash = std::make_unique<Trash_Pulse>(
      this, std::move(items), std::span<int>(Trash_Flags),
      Pulse_Container{Container::dustbin, Dustbin_Back, Dustbin_Top, {391.199188f, 324.507141f}, true});

  Broom_Lying = Uniform(this, "jadu.png", {1189.999146f, 292.957886f});
  Broom_Lying->set_anchor({0.5f, 0.8f});
  Broom_Held = Hidden(Uniform(this, "jadu.png", {389.999146f, 292.957886f}));
  Broom_Held->set_anchor({0.5f, 0.8f});
  Mat_Frames[0] = Uniform(this, "mat_ani_01.png", {1184, 384.000061f});
  for (int k = 2; k <= 6; ++k)
    Mat_Frames[k - 1] = Hidden(Uniform(this, Series("mat_ani_0%d.png", k), {384, 384.000061f}));
}

void Garden_View::Make_Picnic_Ghosts_And_First_Items() {
  for (const Picnic_Row& row : kPicnic) {
    Sprite* ghost = Hidden(Uniform(this, row.picture, row.place, row.scale));
    ghost->set_opacity(100);
    this->*row.ghost = ghost;
  }
  for (int n : {0, 1, 2, 3})
    this->*kPicnic[n].item = Uniform(this, kPicnic[n].picture, kPicnicParked, kPicnic[n].scale);
  Juice_Bottle = Hidden(Uniform(this, "apple_juice_panel.png", {693.59906f, 535.436584f}));
  this->*kPicnic[4].item = Uniform(this, kPicnic[4].picture, kPicnicParked, kPicnic[4].scale);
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
    Bottle_Pour_Frames[k - 1] =
        Hidden(Per_Axis(this, Series("water_bottle_ani_0%d.png", k), {403.199188f, 338.929657f}, 1, 1));
  Glass_Frames[0] = Per_Axis(this, "glass_water_ani_01.png", {-183.200775f, 214.53537f}, 1, 1);
  for (int k = 2; k <= 8; ++k)
    Glass_Frames[k - 1] = Hidden(Per_Axis(this, Series("glass_water_ani_0%d.png", k), {316.799225f, 214.53537f}, 1, 1));
  for (int k = 1; k <= 8; ++k)
    Drink_Frames[k - 1] = Hidden(Per_Axis(this, Series("drink_water_ani_0%d.png", k), {392.39917f, 703.999939f}, 1, 1));
}

void Garden_View::Make_Bottle_Parts() {
  // Made by the mixer among its own nodes, between its panel and its base.
  Glass_Back = Uniform(this, "glass_back.png", {610.799011f, -393.633575f}, 1, 10);
  Juice_Back = Uniform(this, "apple_juice_back.png", {610.799011f, 40.563572f}, 0, 10);
  Juice_Back->set_anchor({0.5f, 0});
  Glass_Top = Uniform(this, "glass_top.png", {610.799011f, -393.633575f}, 1, 10);
  Juice_Cap = Uniform(this, "juice_cap.png", {531.599121f, -444.112427f}, 1, 10);
  Orange_Stick = Uniform(this, "orange_stick.png", {531.599121f, -444.112427f}, 1, 10);
}

void Garden_View::Make_Phone() {
  Phone_Screen = Hidden(Uniform(this, "mobile00.png", {384, 512}, 1, 10));
  for (int k = 1; k <= 12; ++k) {
    const Vec2 at{kKeyColumns[(k - 1) % 3], kKeyRows[(k - 1) / 3]};
    Phone_Keys[k - 1] = Per_Axis(this, Series("mobile_number_0%d.png", k), at, 0, 0, 10);
  }
  for (int d = 0; d < 3; ++d) Number_Shadows[d] = Per_Axis(this, "number_shadow.png", kDigitPlaces[d], 0, 0, 10);
  for (int d = 0; d < 3; ++d)
    Shadow_Numbers[d] = Hidden(Per_Axis(this, "shadow_number.png", kDigitPlaces[d], 1, 1, 10));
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
