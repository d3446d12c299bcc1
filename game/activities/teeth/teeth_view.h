// The teeth-cleaning activity (menu tile 8): a clock intro, then the germ spray, the herbal paste
// bowl, brushing, wiping and spitting, and the inside of the mouth with the rinse.
//
// Steps of `GenVar`: 5000 during the intro; 0 to 16 the germ spray and 17 to 36 the bowl
// (teeth_spray_bowl.cpp); 37 to 54 brushing, wiping and spitting (teeth_brush.cpp); 55 to 71 the
// inside of the mouth and the rinse (teeth_inside.cpp).
#pragma once

#include <array>

#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"
#include "platform/skeleton.h"

class Teeth_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The scene and the child.
  platform::Sprite* Room = nullptr;
  platform::Skeleton* Kid_Skeleton = nullptr;
  std::array<platform::Sprite*, 5> Face{};  // eye whites, lenses, body, eyebrows, lips
  platform::Sprite* Room_Front = nullptr;
  platform::Sprite* Tube = nullptr;
  platform::Sprite* Dim_Backdrop = nullptr;
  platform::Sprite* Tool_Panel = nullptr;

  // The clock intro.
  platform::Layer* Clock_Layer = nullptr;
  platform::Sprite* Clock_Back = nullptr;
  platform::Sprite* Clock_Glow = nullptr;
  platform::Sprite* Watch = nullptr;
  platform::Sprite* Long_Hand = nullptr;   // "clock_point_001.png", a full turn
  platform::Sprite* Short_Hand = nullptr;  // "clock_point_002.png", 35 degrees

  // The germ spray.
  platform::Particles* Small_Germs = nullptr;
  platform::Layer* Germ_Popup = nullptr;
  platform::Particles* Big_Germs = nullptr;
  platform::Sprite* Spray_Panel = nullptr;
  platform::Particles* Spray_Mist = nullptr;
  platform::Sprite* Spray_Bottle = nullptr;    // "use_germssprey_01.png"
  platform::Sprite* Spray_Pressed = nullptr;   // "use_germssprey_02.png"
  std::array<platform::Sprite*, 3> Live_Germs{};
  std::array<platform::Sprite*, 3> Dead_Germs{};
  platform::Sprite* Brush_Germ_Zone = nullptr;
  platform::Sprite* Spray_Zone = nullptr;

  // The bowl.
  platform::Layer* Bowl_Popup = nullptr;
  std::array<platform::Sprite*, 5> Bowl_Layers{};
  std::array<platform::Sprite*, 8> Bubbles{};
  std::array<platform::Sprite*, 6> Strip{};
  std::array<platform::Particles*, 5> Ingredient_Particles{};  // honey, leaf, lavender, amla, flower
  platform::Sprite* Bowl_Zone = nullptr;
  platform::Particles* Bubble_Burst = nullptr;

  // Brushing, wiping and spitting.
  platform::Sprite* Small_Foam = nullptr;
  std::array<platform::Sprite*, 2> Spit_Water{};
  std::array<platform::Sprite*, 9> Zoom_Mouth{};  // white, two yellow teeth, six green spots
  platform::Sprite* Big_Foam = nullptr;
  platform::Sprite* Cup_Under = nullptr;
  platform::Sprite* Cup_Brush = nullptr;
  platform::Sprite* Cup_Over = nullptr;
  platform::Particles* Brush_Bubbles = nullptr;
  platform::Sprite* Bare_Brush = nullptr;
  platform::Sprite* Paste_Brush = nullptr;
  platform::Sprite* Toothpaste_Strip = nullptr;
  std::array<platform::Sprite*, 2> Rest_Glass{};
  platform::Sprite* Carried_Glass = nullptr;
  platform::Sprite* Mouth_Glass = nullptr;
  platform::Sprite* Towel = nullptr;
  platform::Sprite* Mouth_Zone = nullptr;
  platform::Sprite* Brush_Probe = nullptr;
  platform::Sprite* Brush_Drop_Zone = nullptr;
  platform::Sprite* Tube_Drop_Zone = nullptr;
  std::array<platform::Sprite*, 3> Towel_Probes{};
  std::array<platform::Sprite*, 2> Glass_Zones{};

  // The inside of the mouth.
  platform::Layer* Inside_View = nullptr;
  std::array<platform::Sprite*, 2> Stains{};
  std::array<platform::Sprite*, 4> Green_Dots{};
  std::array<platform::Sprite*, 2> Inside_Germs{};       // live A and B
  std::array<platform::Sprite*, 2> Inside_Dead_Germs{};  // dead A and B
  std::array<platform::Sprite*, 2> Germ_Rings{};
  std::array<platform::Sprite*, 2> Stain_Pointers{};
  std::array<platform::Sprite*, 4> Dot_Rings{};
  platform::Sprite* Plucker = nullptr;
  std::array<platform::Sprite*, 2> Stain_Zones{};
  platform::Sprite* Inside_Brush_Probe = nullptr;
  platform::Sprite* Inside_Zone = nullptr;
  platform::Sprite* Plucker_Probe = nullptr;

  // The bars of the five rubbing tasks and their frame.
  platform::Sprite* Progress_Back = nullptr;
  platform::ProgressBar* Brushing_Bar = nullptr;
  platform::ProgressBar* Foam_Wipe_Bar = nullptr;
  platform::ProgressBar* Spit_Wipe_Bar = nullptr;
  platform::ProgressBar* Stain_Bar = nullptr;
  platform::ProgressBar* Rinse_Wipe_Bar = nullptr;

  // The step state.
  int TouchEnd_Count = 0;
  int Germ_Flags[2] = {};
  int Dot_Flags[4] = {};
  platform::EffectId Brushing_Sound_Id = 0;
  platform::EffectId Towel_Sound_Id = 0;
  platform::EffectId Spit_Wipe_Sound_Id = 0;
  platform::EffectId Stain_Sound_Id = 0;
  platform::EffectId Rinse_Wipe_Sound_Id = 0;

  // Scheduled methods.
  void Years_Sound();
  void BrushSmallGerms_EtcMethod(float dt);
  void BubbleParticle_Method(float dt);
  void SplitAnimation_Method(float dt);
  void Play_Spit_Animation();
  void Green1_ETC(float dt);
  void Green2_ETC(float dt);
  void Green3_ETC(float dt);
  void Green4_ETC(float dt);
  void Brush_Indicator_Method(float dt);

 protected:
  const Activity_Info& info() const override { return Activity_Table(8); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;
  std::span<int> locked_by(int n) override;

 private:
  void Make_Scene_Front();
  void Make_Tools();
  void Make_Germ_Popup();
  void Make_Bowl_Popup();
  void Make_Inside_View();
  void Make_Clock();
  void Make_Zones_And_Bars();
  void Start_Intro();
  void Make_Tasks();
  void Add_Teeth_Steps();

  // The germ spray and the bowl (teeth_spray_bowl.cpp).
  void Open_Germ_Popup();
  void Spray_Germ(int cycle);
  void Kill_Germ(int cycle);
  void Open_Bowl();
  void Drop_Ingredient(int k);

  // Brushing, wiping and spitting (teeth_brush.cpp).
  void Brush_Laid();
  void Paste_Squeezed();
  void Brushing_Done();
  void Foam_Wiped();
  void Towel_Out(platform::ProgressBar* bar);
  void Take_Glass();
  void Glass_Home();
  void Gargle_And_Spit(int k);
  void Spit_Wiped();

  // The inside of the mouth and the rinse (teeth_inside.cpp).
  void Open_Inside();
  void Kill_Inside_Germ(int k);
  void Germs_Test();
  void Pluck(int k);
  void Dots_Test();
  void Stain_Tests();
  void Stains_Done();
  void Rinse_Wiped();

  Rub_Task Brushing_Task, Foam_Task, Spit_Task, Stain_Task, Rinse_Task;
};
