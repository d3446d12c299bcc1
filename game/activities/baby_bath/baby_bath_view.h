// The baby-bath activity (menu tile 6): the water pipe onto the tub, the baby into the water and
// five floating toys; soaping and the first shower; shampoo, the sponge and the last shower.
//
// Steps of `GenVar`: 0 to 7 the pipe, the baby and the toys; 8 to 12 the soap and the first
// shower; 13 to 20 the shampoo, the sponge, the last shower and the end (baby_bath_steps.cpp).
#pragma once

#include <array>

#include "game/activities/baby_bath/bubble_reveal.h"
#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/shared/pipe_to_ring.h"
#include "game/shared/shower_flipbook.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"
#include "platform/skeleton.h"

class Baby_Bath_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The room.
  platform::Skeleton* Baby = nullptr;
  platform::Sprite* Room = nullptr;
  platform::Sprite* Progress_Back = nullptr;
  platform::Sprite* Sunlight = nullptr;
  std::array<platform::Sprite*, 5> Tub_Shadows{};
  Shower_Flipbook Shower;
  platform::Sprite* Carpet = nullptr;

  // The pipe, the drop zones, the side buttons and the toys.
  Pipe_Nodes Pipe_Parts;
  platform::Sprite* Baby_Drop_Zone = nullptr;
  platform::Sprite* Toy_Button = nullptr;
  platform::Sprite* Soap_Button = nullptr;
  platform::Sprite* Sponge_Button = nullptr;
  platform::Sprite* Shampoo_Button = nullptr;
  platform::Sprite* Toy_Panel = nullptr;
  std::array<platform::Sprite*, 5> Panel_Toys{};
  std::array<platform::Sprite*, 5> Floating_Toys{};
  platform::Sprite* Done_Button = nullptr;
  platform::Sprite* Toy_Drop_Zone = nullptr;

  // The soap.
  platform::Sprite* Soap = nullptr;
  std::array<platform::Sprite*, 27> Soap_Bubbles{};
  platform::Sprite* Soap_Probe = nullptr;

  // The shampoo and the sponge.
  platform::Sprite* Shampoo_Bottle = nullptr;
  platform::Sprite* Pouring_Bottle = nullptr;
  platform::Sprite* Shampoo_Drop = nullptr;
  platform::Sprite* Shampoo_Foam = nullptr;
  platform::Sprite* Head_Ring = nullptr;
  platform::Sprite* Sponge = nullptr;
  std::array<platform::Sprite*, 12> Shampoo_Bubbles{};
  platform::Sprite* Sponge_Probe = nullptr;

  // The ticks beside the side buttons: toys, soap, shampoo, sponge.
  std::array<platform::Sprite*, 4> Tool_Ticks{};

  // The step state.
  int TouchEnd_Count = 0;
  int Toy_Flags[5] = {};  // by toy number - 1: 0 in the panel, 1 held, 2 floating, 3 closed, 5 locked
  platform::EffectId Soap_Sound_Id = 0;
  platform::EffectId Sponge_Sound_Id = 0;

  platform::Particles* Foam_Trail = nullptr;
  platform::Particles* Last_Splash = nullptr;
  platform::ProgressBar* Soap_Bar = nullptr;
  platform::ProgressBar* Sponge_Bar = nullptr;

  void Baby_Zorder(float dt);
  void Splash_Method(float dt);
  void ToySplash_Method(int k);

 protected:
  const Activity_Info& info() const override { return Activity_Table(6); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;
  std::span<int> locked_by(int n) override;

 private:
  void Make_Room();
  void Make_Side_Buttons();
  void Make_Toy_Panel();
  void Make_Bubbles_And_Rings();
  void Make_Tools();
  void Make_Probes_And_Bars();
  void Add_Bath_Steps();

  // The pipe, the baby and the toys.
  void Start();
  void Pipe_Placed();
  void Baby_In();
  void Open_Toy_Panel();
  void Toys_Done();
  void Pick_Toy(int k);
  void Toy_In(int k);
  void Toy_Tests();
  // The soap, the showers, the shampoo and the sponge.
  void First_Shower();
  void Pour_Shampoo();
  void Sponge_Done();
  void Last_Shower();
  void Rubbed_Clean(const Bubble_Reveal& rub, platform::Sprite* tool, platform::Vec2 home, int tick);
  // A laugh or a cry the layer plays after `delay` s.
  void Voice_After(float delay, const char* file);

  Bubble_Reveal Soap_Reveal, Sponge_Reveal;
  Rub_Task Soap_Task, Sponge_Task;  // their bars, which the bubbles fill
};
