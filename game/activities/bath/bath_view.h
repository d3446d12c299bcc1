// The bathroom-cleaning activity (menu tile 5): mending two cracks in the tub, stickers on the
// tub, five toys into a basket; then sweeping the floor, the shower, mopping, spraying and
// sponging three spots on the wall, soaping and scrubbing the tub in a popup, and the water pipe.
//
// Steps of `GenVar`: 0 to 4 and 20 to 22 the cracks, stickers and toys (bath_first.cpp); 23 to
// 44 the floor, the wall, the tub and the pipe (bath_second.cpp).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/shared/pipe_to_ring.h"
#include "game/shared/shower_flipbook.h"
#include "game/shared/spray_blink.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"

class Pulse_Items;

class Bath_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;
  ~Bath_View() override;

  void GenVar_N(int n) override;

  // The sticker button's blink holds once both cracks are found mended.
  static int Cracks_Mended(const Activity_Frame& activity);

  // Room and frame.
  platform::Sprite* Room = nullptr;
  platform::Sprite* Progress_Back = nullptr;
  platform::Sprite* Sunlight = nullptr;

  // The tub, its cracks and the repair tube.
  std::array<platform::Sprite*, 5> Tub_Shadows{};
  std::array<platform::Sprite*, 2> Cracks{};
  std::array<platform::Sprite*, 2> Crack_Patches{};
  platform::Sprite* Tube_Button = nullptr;
  platform::Sprite* Tube = nullptr;
  std::array<platform::Sprite*, 2> Crack_Rings{};
  platform::Sprite* Tube_Probe = nullptr;

  // The tool column, the stickers and the toys.
  platform::Sprite* Sticker_Button = nullptr;
  platform::Sprite* Broom_Button = nullptr;
  platform::Sprite* Mop_Button = nullptr;
  platform::Sprite* Sticker_Panel = nullptr;
  std::array<platform::Sprite*, 5> Panel_Stickers{};
  platform::Sprite* Sticker_Copy = nullptr;
  platform::Sprite* Sticker_Zone = nullptr;
  platform::Sprite* Basket_Back = nullptr;
  std::array<platform::Sprite*, 5> Toys{};
  platform::Sprite* Basket_Top = nullptr;

  // The floor and the shower.
  platform::Sprite* Broom = nullptr;
  platform::Sprite* Floor_Dirt = nullptr;
  platform::Sprite* Broom_Probe = nullptr;
  Shower_Flipbook Shower;
  platform::Sprite* Mop = nullptr;
  platform::Sprite* Floor_Water = nullptr;
  platform::Sprite* Mop_Probe = nullptr;

  // The wall: element i of each array stands at wall spot i.
  platform::Sprite* Spray_Button = nullptr;
  std::array<platform::Sprite*, 2> Spray_Frames{};
  platform::Sprite* Wall_Dirt = nullptr;
  std::array<platform::Sprite*, 3> Wall_Liquids{};
  std::array<platform::Sprite*, 3> Spray_Rings{};
  platform::Sprite* Spray_Probe = nullptr;
  std::array<platform::Sprite*, 3> Wall_Spots{};
  platform::Sprite* Sponge_Button = nullptr;
  platform::Sprite* Sponge = nullptr;
  std::array<platform::Sprite*, 3> Sponge_Rings{};
  platform::Sprite* Sponge_Probe = nullptr;

  // The tub popup and the pipe.
  platform::Sprite* Popup_Back = nullptr;
  platform::Sprite* Tool_Panel = nullptr;
  platform::Sprite* Popup_Tub = nullptr;
  platform::Sprite* Tub_Dirt = nullptr;
  platform::Sprite* Soap_Bottle = nullptr;
  platform::Sprite* Tub_Sponge = nullptr;
  platform::Sprite* Tub_Sponge_Probe = nullptr;
  Pipe_Nodes Pipe_Parts;
  platform::Sprite* Done_Button = nullptr;

  // The ticks beside the tools whose task is done.
  std::array<platform::Sprite*, 4> Done_Ticks{};
  std::array<platform::Sprite*, 2> Wall_Ticks{};
  std::array<platform::Sprite*, 2> Tub_Ticks{};

  // The step state.
  int Selected_Sticker = 0;  // the panel sticker (1 to 5) picked last; 0: none held
  int Crack_Flags[2] = {};
  int Sticker_Flags[5] = {};  // by sticker number - 1
  int Toy_Flags[5] = {};
  int Sticker_Tag = 0;

  platform::EffectId Scrub_Sound_Id = 0;
  platform::EffectId Sponge_Sound_Id = 0;
  platform::EffectId Spray_Sound_Id = 0;
  platform::EffectId Mop_Sound_Id = 0;
  platform::EffectId Sweep_Sound_Id = 0;

  platform::Particles* Broom_Dust = nullptr;
  platform::Particles* Foam = nullptr;
  platform::ProgressBar* Broom_Bar = nullptr;
  platform::ProgressBar* Mop_Bar = nullptr;
  platform::ProgressBar* Spray_Bar = nullptr;
  platform::ProgressBar* Sponge_Bar = nullptr;
  platform::ProgressBar* Soap_Layer = nullptr;
  platform::ProgressBar* Tub_Bar = nullptr;

 protected:
  const Activity_Info& info() const override { return Activity_Table(5); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;
  std::span<int> locked_by(int n) override;

 private:
  void Make_Room_And_Wall();
  void Make_Floor_And_Tub();
  void Make_Sticker_Panel();
  void Make_Column();
  void Make_Tools();
  void Make_Pipe_And_Toys();
  void Make_Tub_Popup();
  void Make_Probes_And_Bars();
  void Make_Tasks();
  void Add_Bath_Steps();

  // Cracks, stickers and toys (bath_first.cpp).
  void Crack_Tests();
  void Crack_Hit(int k);
  void Cracks_Done();
  void Tube_Home();
  void Cream1_ETC(float dt);
  void Cream2_ETC(float dt);
  void Open_Sticker_Panel();
  void Pick_Sticker(platform::Vec2 point);
  void Stickers_Done();
  bool Sticker_Held() const;
  platform::Node* Current_Copy() const;
  void Drag_Sticker(platform::Vec2 point);
  void Drop_Sticker(platform::Vec2 point);
  void Clear_Sticker_Pick(int n);
  void Toys_Done();

  // Floor, wall, tub and pipe (bath_second.cpp).
  void Take_Broom();
  void Let_Go_Of_Broom();
  void BroomParticle_Method(float dt);
  void Broom_Complete();
  void Run_Shower();
  void Mop_Complete();
  void Take_Spray();
  void Spot_Tests();
  void Spray_Complete();
  void Liquid_Tests();
  void Sponge_Complete();
  void Open_Tub();
  void Take_Bottle();
  void Pour_Soap();
  void Bottle_Turns_Back();
  void LeftZoomLiquid_MethodStart(float dt);
  void LeftZoomLiquid_Method(float dt);
  void Take_Tub_Sponge();
  void Scrub_Complete();
  void Pipe_Placed();

  // A crack was hit on this move, which ends its handling: the mended cracks are found on a
  // later move.
  bool Crack_Hit_Now = false;
  std::unique_ptr<Pulse_Items> Toy_Pulse;
  Spray_Blink Spray;
  Rub_Task Broom_Task, Mop_Task, Spray_Task, Sponge_Task, Tub_Task;
};
