// The feeding activity (menu tile 7): the feeding chair mended from three parts, the baby seated,
// the mixer repaired in a popup (screws, cover, wires); then the baby's requests in an endless
// cycle: a chickoo shake, a milk bottle made in a popup, the fruit-tapping game and the radio.
//
// Steps of `GenVar`: 0 to 13 the chair and the seating, 13 to 25 the mixer (eating_repair.cpp);
// from 25 on the request variables, step variables of their own, drive the requests
// (eating_requests.cpp), the milk bottle (eating_milk.cpp) and the fruit game (eating_fruits.cpp).
// The rows of every step are in eating_steps.cpp, the tables in eating_view.cpp.
#pragma once

#include <array>

#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/shared/thought_bubble.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/skeleton.h"

class Eating_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The request buttons, top to bottom; the chocolate button never lights.
  enum Request { fruits, chickoo, chocolate, milk, radio };
  // The fruit kinds: the order of the fruits, sparkles, counters and labels.
  enum Kind { apple, berry, grape, orange };
  // The wires by colour: the order of the zones, the flags and the rings.
  enum Wire { blue, green, red };

  // The room.
  platform::Skeleton* Baby = nullptr;
  platform::Sprite* Background = nullptr;
  platform::Sprite* Table = nullptr;
  std::array<platform::Sprite*, 4> Mixer_Set{};  // body, back, top, cap
  platform::Sprite* Dim_Backdrop = nullptr;

  // The chair.
  platform::Sprite* Broken_Chair = nullptr;
  platform::Sprite* Chair_Popup = nullptr;
  std::array<platform::Sprite*, 3> Part_Buttons{};
  std::array<platform::Sprite*, 3> Part_Ticks{};
  std::array<platform::Sprite*, 3> Part_Outlines{};
  std::array<platform::Sprite*, 3> Chair_Parts{};
  std::array<platform::Sprite*, 3> Part_Zones{};  // the third is the baby's seat too
  platform::Sprite* Chair_Zone = nullptr;

  // The mixer's repair popup.
  platform::Sprite* Popup_Back = nullptr;
  platform::Sprite* Popup_Frame = nullptr;
  platform::Sprite* Mixer_Back = nullptr;
  platform::Sprite* Mixer_Inside = nullptr;
  platform::Sprite* Battery = nullptr;
  std::array<platform::Sprite*, 3> Wire_Rings{};  // by colour
  std::array<platform::Sprite*, 3> Wires{};       // by colour
  platform::Sprite* Mixer_Part = nullptr;
  platform::Sprite* Back_Cover = nullptr;
  platform::Layer* Screw_Layer = nullptr;
  std::array<std::array<platform::Sprite*, 3>, 4> Screw_Frames{};  // screws A to D, frames 1 to 3
  platform::Sprite* Screw_Ring = nullptr;
  platform::Sprite* Driver_Tool = nullptr;
  platform::Sprite* Screw_Probe = nullptr;
  std::array<platform::Sprite*, 2> Held_Driver{};
  std::array<platform::Sprite*, 3> Wire_Zones{};  // by colour
  platform::Sprite* Driver_Probe = nullptr;

  // The requests.
  std::array<platform::Sprite*, 5> Request_Buttons{};
  Thought_Bubble Bubble;  // its wishes are the requests
  std::array<platform::Sprite*, 3> Drink_Glass{};  // back, drink, top
  platform::Sprite* Mouth_Zone = nullptr;
  platform::Sprite* Radio_Set = nullptr;
  platform::Particles* Music_Notes = nullptr;

  // The fruit game, by kind.
  std::array<platform::Sprite*, 4> Flying_Fruits{};
  std::array<platform::Particles*, 4> Fruit_Sparkles{};
  std::array<platform::Sprite*, 4> Fruit_Buttons{};
  platform::Label* Apple_Label = nullptr;
  platform::Label* Berry_Label = nullptr;
  platform::Label* Grape_Label = nullptr;
  platform::Label* Orange_Label = nullptr;
  int Orange_Count = 0;
  int Apple_Count = 0;
  int Grape_Count = 0;
  int Berry_Count = 0;
  platform::Label*& Label_Of(Kind k);
  int& Count_Of(Kind k);

  // The milk popup and the feeding bottle.
  platform::Layer* Milk_Popup = nullptr;
  platform::Sprite* Popup_Backdrop = nullptr;
  platform::Sprite* Popup_Milk = nullptr;
  platform::Sprite* Popup_Bottle = nullptr;
  platform::Sprite* Popup_Cap = nullptr;
  platform::Sprite* Powder_Tin = nullptr;
  platform::Sprite* Powder_Spoon = nullptr;
  platform::Sprite* Pour_Kettle = nullptr;
  Flip_Book Pour_Frames{std::vector<platform::Sprite*>(14)};  // the pour, in the kettle's place
  platform::Sprite* Spoon_Powder = nullptr;
  platform::Sprite* Bottle_Mouth_Zone = nullptr;
  platform::Sprite* Tin_Zone = nullptr;
  platform::Sprite* Cap_Probe = nullptr;
  std::array<platform::Sprite*, 3> Feeding_Bottle{};  // milk, back, top

  // The step state.
  int TouchEnd_Count = 0;
  std::array<int, 3> Wire_Flags{};  // by colour
  // The baby's requests, step variables besides GenVar: 0 idle, 5 asked for, then their steps.
  // The factory sets them to 5 and the set-up clears them. The chocolate is never asked for, so
  // its variable is a plain member that stays 0.
  static constexpr Step_Var FruitVar{1};
  static constexpr Step_Var ChickooVar{2};
  static constexpr Step_Var MilkVar{3};
  static constexpr Step_Var TapeVar{4};
  int ChocolateVar = 0;

  // The baby's moods.
  void Drinking_Animation(float dt);
  void Happy_Animation(float dt);
  void Normal_Animation(float dt);

  // The request starters.
  void Rendom_Button_Call_ChickooShake(float dt);
  void Rendom_Button_Call_Milk(float dt);
  void Rendom_Button_Call_Fruits(float dt);
  void Rendom_Button_Call_Tape(float dt);

 protected:
  const Activity_Info& info() const override { return Activity_Table(7); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;
  std::span<const char* const> step_var_names() const override;

 private:
  // The set-up (eating_view.cpp).
  void Make_Room();
  void Make_Bubble();
  void Make_Fruits();
  void Make_Request_Column();
  void Make_Chair_Popup();
  void Make_Repair_Popup();
  void Make_Milk_Popup();
  void Make_Zones();
  void Add_Eating_Steps();

  // The chair and the seating (eating_repair.cpp).
  void Open_Chair_Popup();
  void Part_Fitted(int k);
  void Chair_Mended();
  void Chair_Particle(float dt);
  void Baby_Seated();
  // The mixer.
  void Open_Mixer();
  void Unscrew();
  void Screw_In();
  void Driver_Round(float drop);
  void Cover_Off();
  void Wire_Connected(Wire w);
  void Wires_Test();
  void Wires_Release();
  void Cover_On();
  void ScrewDriver_ShowHide(float dt);
  void Bolt_ETC(int k);

  // The requests (eating_requests.cpp).
  void Start_Request(Request r, Step_Var var);
  void Dim_Button(Request r, float after);
  void Glass_Taken();
  void Chickoo_Drunk();
  void Radio_In();
  void Radio_Played();
  void Laugh_After(float delay, const char* file);

  // The milk bottle (eating_milk.cpp).
  void Open_Milk_Popup();
  void Kettle_Poured();
  void Spoon_Filled();
  void Spoonful_In(bool first);
  void Cap_On();
  void Milk_Drunk();

  // The fruit game (eating_fruits.cpp).
  void Start_Fruit_Game();
  void Fruit_Taken(Kind k);
  void Launch(Kind k);
  void rendomApple(float dt);
  void rendomBerry(float dt);
  void rendomGrape(float dt);
  void rendomOrange(float dt);
  void Label_Method(int k);
  void FruitsEnd_Method(float dt);
  void Reset_FruitGame(float dt);
};
