// The garden activity (menu tile 2): binning the trash, sweeping, unrolling the mat and packing
// the picnic; then the mother's wishes in her thought bubble (water, the radio, the headphones,
// a sandwich, a fruit juice), her labour pains, the phone call and the ambulance.
//
// Steps of `GenVar`: 0 to 10 the clean-up, 11 to 25 the picnic, 26 to 37 water, radio and
// headphones, 38 to 53 the sandwich, 54 to 81 the juice, the pains and the call.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/shared/recipe_mixer.h"
#include "game/shared/thought_bubble.h"
#include "game/shared/sandwich_stack.h"
#include "game/shared/pulse_items.h"
#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"
#include "platform/skeleton.h"

class Garden_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The mother's moods.
  void Normal_Animation(float dt);
  void Yoga_Animation(float dt);
  void Pain_Animation(float dt);
  // A puff of dust at the broom's head while sweeping.
  void BroomParticle_Method(float dt);
  // The lullaby in the headphones, looping until it is stopped by its id.
  void SleepingMusic_Var_Method(float dt);
  void STOP_SleepingMusic_Var_Method(float dt);

  int Trash_Flags[8] = {};
  unsigned int Sweep_Sound_Id = 0;
  unsigned int Lullaby_Sound_Id = 0;

  platform::Sprite* Garden_Back = nullptr;
  platform::Sprite* Ambulance = nullptr;
  platform::Sprite* Garden_Front = nullptr;
  platform::Sprite* Arrow_Button = nullptr;

  // The clean-up.
  std::array<platform::Sprite*, 3> Dust_Patches{};
  std::array<platform::Sprite*, 3> Sweep_Areas{};
  std::array<platform::Sprite*, 3> Sweep_Hands{};
  platform::Sprite* Dustbin_Back = nullptr;
  platform::Sprite* Dustbin_Top = nullptr;
  std::array<platform::Sprite*, 8> Garbage{};
  platform::Sprite* Broom_Lying = nullptr;
  platform::Sprite* Broom_Held = nullptr;
  std::array<platform::Sprite*, 6> Mat_Frames{};
  platform::Sprite* Broom_Probe = nullptr;
  platform::Sprite* Progress_Back = nullptr;
  platform::ProgressBar* Progress_Bar = nullptr;
  platform::Particles* Broom_Puff = nullptr;

  // The picnic: each item with the faint copy that marks its place.
  platform::Sprite* Basket_Ghost = nullptr;
  platform::Sprite* Radio_Ghost = nullptr;
  platform::Sprite* Bag_Ghost = nullptr;
  platform::Sprite* Juice_Box_Ghost = nullptr;
  platform::Sprite* Water_Bottle_Ghost = nullptr;
  platform::Sprite* Mobile_Ghost = nullptr;
  platform::Sprite* Headphones_Ghost = nullptr;
  platform::Sprite* Basket = nullptr;
  platform::Sprite* Radio = nullptr;
  platform::Sprite* Bag = nullptr;
  platform::Sprite* Juice_Box = nullptr;
  platform::Sprite* Water_Bottle = nullptr;
  platform::Sprite* Mobile = nullptr;
  platform::Sprite* Headphones = nullptr;
  platform::Sprite* Juice_Bottle = nullptr;

  platform::Skeleton* Mom_Skeleton = nullptr;

  // The wishes: the bubble shows one of them at a time.
  enum Wish { Wish_Water, Wish_Radio, Wish_Headphones, Wish_Sandwich, Wish_Juice, Wish_Mobile };
  Thought_Bubble Bubble;
  std::array<platform::Sprite*, 5> Eating_Frames{};
  platform::Sprite* Headphones_On = nullptr;
  platform::Particles* Music_Notes = nullptr;
  std::array<platform::Sprite*, 9> Bottle_Pour_Frames{};
  std::array<platform::Sprite*, 8> Glass_Frames{};
  std::array<platform::Sprite*, 8> Drink_Frames{};
  platform::Sprite* Head_Zone = nullptr;
  platform::Sprite* Mouth_Zone = nullptr;

  // The sandwich, with the backdrop it shares with the phone.
  platform::Sprite* Dim_Back = nullptr;
  Sandwich_Stack Sandwich{this};

  // The fruit mixer (its fruits' flags are `Mixer.Fruit_Flags`) and the juice bottle's parts
  // that stand in its popup.
  Recipe_Mixer Mixer;
  platform::Sprite* Glass_Back = nullptr;
  platform::Sprite* Glass_Top = nullptr;
  platform::Sprite* Juice_Back = nullptr;
  platform::Sprite* Juice_Cap = nullptr;
  platform::Sprite* Orange_Stick = nullptr;

  // The phone.
  platform::Sprite* Phone_Screen = nullptr;
  std::array<platform::Sprite*, 12> Phone_Keys{};
  std::array<platform::Sprite*, 3> Number_Shadows{};
  std::array<platform::Sprite*, 3> Shadow_Numbers{};

 protected:
  const Activity_Info& info() const override { return Activity_Table(2); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<int> locked_by(int n) override;
  std::span<const SetterCase> setter_cases() const override;
 private:
  void Make_Steps();

  void Make_Clean_Up();
  void Make_Picnic_Ghosts_And_First_Items();
  void Make_Picnic_Item(int n);
  void Make_Mother();
  void Make_Wishes();
  void Make_Bottle_Parts();
  void Make_Phone();
  void Make_Zones();

  // The steps' own parts. The clean-up, steps 0 to 10.
  void Trash_Done();
  void Take_Broom();
  void Sweep_Complete();
  void Let_Go_Of_Broom();
  void Unroll_Mat(int tap);
  // The picnic, steps 11 to 25.
  void Place_Picnic_Item(std::size_t n);
  void Call_The_Mother();
  // Water, radio and headphones, steps 26 to 37.
  void Pour_Water();
  void Drink_Water();
  void Play_Radio();
  void Headphones_On_Head();
  // The sandwich's garden parts.
  void Sandwich_Opened();
  void Sandwich_Served();
  // The juice, the pains and the call, steps 54 to 81.
  void Open_Mixer();
  void Juice_Poured();
  void Drink_Juice();
  void Open_Phone();
  void Dial(int digit);
  void Call_The_Ambulance();

  std::unique_ptr<Pulse_Items> Trash;
  Rub_Task Sweep_Task;
  std::vector<Rub_Finish> Patch_Finish;
};
