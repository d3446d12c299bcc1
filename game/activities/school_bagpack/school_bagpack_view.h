// The school-bag activity (menu tile 9): a catching game against a 30-second countdown, a
// sandwich for the lunch box, which then goes into the school bag, cleaning a pair of shoes and
// choosing the child's clothes. Its next button leads back to the menu.
//
// Steps of `GenVar`: 0 to 10 the catching game (school_bagpack_catch.cpp); 38 to 56 the lunch box
// (the shared sandwich stack and the box into the bag); 57 to 69 the shoes and the outfit
// (school_bagpack_shoes.cpp).
#pragma once

#include <array>
#include <optional>

#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/shared/outfit_picker.h"
#include "game/shared/sandwich_stack.h"
#include "game/shared/spray_blink.h"
#include "platform/audio.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"

class School_Bagpack_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The scheduled methods of the catching game.
  void Timer_Start(float dt);
  void CounterStart(float dt);
  void rendomObjects(float dt);
  void Retry_Method(float dt);
  // The outfit picker's bursts at the worn t-shirt and trousers.
  void Hair_ETC_Method(float dt);
  void Lower_ETC_Method(float dt);

  int TouchEnd_Count = 0;

  // The room and the child.
  platform::Sprite* Background = nullptr;
  platform::Sprite* School_Bag = nullptr;
  platform::Sprite* Shoes = nullptr;
  std::array<platform::Sprite*, 5> Child_Parts{};
  std::array<platform::Sprite*, 5> Worn_Jeans{};
  std::array<platform::Sprite*, 5> Worn_Tops{};

  // The catching game.
  int Countdown_Seconds = 0;
  int Countdown_Minutes = 0;
  int Bomb_Count = 0;
  platform::Sprite* Game_Backdrop = nullptr;
  platform::Sprite* Timer_Frame = nullptr;
  platform::Label* Minutes_Label = nullptr;
  platform::Label* Colon_Label = nullptr;
  platform::Label* Seconds_Label = nullptr;
  platform::Sprite* Catcher_Bag = nullptr;
  platform::Sprite* Catch_Probe = nullptr;
  std::array<platform::Sprite*, 10> School_Items{};
  platform::Sprite* Bomb_Sprite = nullptr;
  platform::Particles* Bomb_Blast = nullptr;
  platform::Sprite* Retry_Dimmer = nullptr;
  platform::Sprite* Retry_Popup = nullptr;
  platform::Sprite* Retry_Button = nullptr;

  // The lunch box and its sandwich.
  platform::Sprite* Lunch_Box = nullptr;
  Sandwich_Stack Sandwich{this};

  // The shoes.
  platform::Layer* Shoes_Layer = nullptr;
  platform::Sprite* Shoes_Popup = nullptr;
  platform::Sprite* Tool_Panel = nullptr;
  platform::Sprite* Shoe = nullptr;
  std::array<platform::Sprite*, 2> Dust_Spots{};
  platform::Sprite* Spray_Liquid = nullptr;
  platform::Sprite* Spray_Panel = nullptr;
  platform::Sprite* First_Brush = nullptr;
  platform::Sprite* Brush_Button = nullptr;
  std::array<platform::Sprite*, 3> Shoe_Ticks{};
  std::array<platform::Sprite*, 2> Spray_Frames{};
  platform::Sprite* Second_Brush = nullptr;
  platform::Sprite* Shoe_Zone = nullptr;
  platform::Sprite* Spray_Probe = nullptr;
  platform::Sprite* Brush_Probe = nullptr;
  platform::Sprite* Dust_Probe = nullptr;
  platform::Sprite* Progress_Back = nullptr;
  platform::ProgressBar* Spray_Bar = nullptr;
  platform::ProgressBar* Brush_Bar = nullptr;
  platform::ProgressBar* Dust_Bar = nullptr;
  platform::EffectId Spray_Sound_Id = 0;
  platform::EffectId Brush_Sound_Id = 0;
  platform::EffectId Dust_Sound_Id = 0;

  // The outfit picker.
  platform::Sprite* Outfit_Panel = nullptr;
  platform::Sprite* Tshirt_Tab = nullptr;
  platform::Sprite* Jeans_Tab = nullptr;
  std::array<platform::Sprite*, 5> Jeans_Panels{};
  std::array<platform::Sprite*, 5> Top_Panels{};
  platform::Sprite* Done_Button = nullptr;

 protected:
  const Activity_Info& info() const override { return Activity_Table(9); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;

 private:
  void Make_Room();
  void Make_Game();
  void Make_Shoes();
  void Make_Outfit();
  void Make_Zones_And_Bars();
  void Add_School_Steps();

  // The catching game (school_bagpack_catch.cpp).
  void Open_Game();
  void Catch_Move();
  void Catch_Tests();
  void Retry();
  void Game_Over();
  void Stop_Falling();

  // The lunch box.
  void Box_In_Bag();

  // The shoes and the outfit (school_bagpack_shoes.cpp).
  void Open_Shoes();
  void Take_Spray();
  void Spray_Done();
  void Brush_Done();
  void Shoes_Done();
  void Make_Picker();

  Spray_Blink Spray;
  Rub_Task Spray_Task, Brush_Task, Dust_Task;
  std::optional<Outfit_Picker> Picker;
};
