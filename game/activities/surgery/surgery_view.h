// The hospital activity (menu tile 3): the mother's check-up with nine tools, the birth with its
// typed story, the dusty weighing machine cleaned with a blower, a liquid and a towel, the
// weighing, the newborn dressed from the outfit picker, and the birth certificate.
//
// Steps of `GenVar`: 0 to 24 the check-up (a tool's ready value is even, held is one more; the
// cuff's bulb is tapped at 11, 13 and 15), 24 to 37 the birth and the weighing machine (5000 the
// bottle held, 5001 its pour), 37 the picker (38 busy), 39 the certificate.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/activities/surgery/surgery_tables.h"
#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/shared/label_text.h"
#include "game/shared/outfit_picker.h"
#include "platform/audio.h"
#include "platform/label.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"

class Surgery_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // Scheduled methods of the activity's own.
  void Glucose_Zorder(float dt);
  void Baby_Story(float dt);
  void Color_Change(float dt);
  void Pattern_Change(float dt);
  void Sticker_Change(float dt);

  using Sprite = platform::Sprite;
  template <std::size_t N>
  using Sprites = std::array<Sprite*, N>;

  Sprite* Room_Bg = nullptr;
  Sprite* Progress_Back = nullptr;
  Sprite* Tool_Tray = nullptr;

  // The mother in her bed.
  Sprite* Mother_Body = nullptr;
  Sprite* Pain_Hand = nullptr;
  Sprite* Mother_Shirt = nullptr;
  Sprite* Back_Hair = nullptr;
  Sprite* Hair_Top = nullptr;
  Sprite* Umbilicus = nullptr;
  Sprites<4> Mother_Lips{};
  Sprites<3> Mother_Eyebrows{};

  // The examination tools.
  Sprite* Thermo_Light = nullptr;
  Sprite* Thermo_Panel = nullptr;
  Sprite* Thermo_Use = nullptr;
  Sprite* Thermo_Number = nullptr;
  Sprite* Thermo_Ring = nullptr;
  Sprite* Steth_Panel = nullptr;
  Sprite* Steth_Use = nullptr;
  Sprite* Steth_Ring = nullptr;
  Sprite* Steth_Probe = nullptr;
  Sprite* Oxygen_Panel = nullptr;
  Sprite* Oxygen_Use = nullptr;
  Sprite* Oxygen_Ring = nullptr;
  Sprite* Oxygen_Probe = nullptr;
  Sprite* Glucose_Panel = nullptr;
  Sprite* Glucose_Use = nullptr;
  Sprite* Glucose_Ring = nullptr;
  Sprite* Glucose_Probe = nullptr;
  Sprite* Clock_Bg = nullptr;
  Sprites<2> Clock_Hands{};
  Sprite* Clock_Pin = nullptr;
  Sprite* Blanket = nullptr;
  Sprite* Cuff_Panel = nullptr;
  Sprites<3> Cuff_Frames{};  // the cuff, the pump bulb, the squeezed bulb
  Sprite* Cuff_Probe = nullptr;
  Sprite* Cuff_Ring = nullptr;
  Sprite* Tube_Panel = nullptr;
  Sprite* Tube_Use = nullptr;
  Sprite* Body_Tube = nullptr;
  Sprite* Tube_Probe = nullptr;
  Sprite* Sono_Panel = nullptr;
  Sprite* Sono_Use = nullptr;
  Sprites<2> Sono_Screens{};  // the monitor, the ultrasound picture on it
  Sprite* Sono_Probe = nullptr;
  Sprite* Sono_Area = nullptr;
  Sprite* Tissue_Panel = nullptr;
  Sprite* Tissue_Use = nullptr;
  Sprite* Tissue_Probe = nullptr;
  Sprites<5> Injection_Frames{};
  Sprite* Injection_Panel = nullptr;
  Sprite* Injection_Probe = nullptr;
  Sprite* Injection_Mark = nullptr;

  // The birth and the weighing.
  Sprites<3> Curtains{};
  Sprites<3> Tool_Checks{};
  Sprite* Weight_Room_Bg = nullptr;
  Sprite* Baby_Swaddled = nullptr;
  Sprites<3> Weight_Machine{};
  Sprite* Machine_Popup = nullptr;
  Sprite* Weigh_Tools_Panel = nullptr;
  Sprite* Popup_Dust = nullptr;
  Sprite* Popup_Machine = nullptr;
  Sprite* Machine_Dust = nullptr;
  Sprite* Blower_Panel = nullptr;
  Sprite* Blower_Use = nullptr;
  Sprite* Blower_Probe = nullptr;
  Sprite* Liquid_Panel = nullptr;
  Sprites<2> Liquid_Frames{};
  Sprite* Liquid_Drop = nullptr;
  Sprite* Machine_Liquid = nullptr;
  Sprite* Liquid_Zone = nullptr;
  Sprite* Towel_Panel = nullptr;
  Sprite* Towel_Use = nullptr;
  Sprite* Towel_Probe = nullptr;
  Sprites<2> Weight_Readouts{};
  Sprites<2> Night_Bgs{};

  // The dressable newborn and the outfit picker.
  Sprite* Baby_Body = nullptr;
  Sprites<2> Baby_Legs{};
  Sprites<4> Baby_Left_Hands{};
  Sprites<4> Baby_Right_Hands{};
  Sprite* Baby_Face = nullptr;
  Sprites<2> Baby_Eyes{};
  Sprite* Baby_Eyebrow = nullptr;
  Sprites<4> Baby_Lips{};
  Sprite* Baby_White_Part = nullptr;
  Sprite* Dress_Panel = nullptr;
  Sprite* Top_Tab = nullptr;
  Sprite* Bottom_Tab = nullptr;
  Sprites<5> Worn_Tops{};
  Sprites<5> Worn_Bottoms{};
  Sprites<5> Top_Icons{};
  Sprites<5> Bottom_Icons{};

  // The birth certificate.
  Sprite* Cert_Next = nullptr;
  Sprites<3> Cert_Buttons{};  // colour, pattern, sticker
  Sprite* Cert_Bg = nullptr;
  Sprites<2> Cert_Parts{};
  Sprites<5> Card_Colors{};
  Sprites<5> Card_Patterns{};
  Sprites<6> Card_Stickers{};

  // The story of the birth.
  Sprite* Story_Panel = nullptr;
  Sprite* Skip_Button = nullptr;
  Story_Text Story;

  int Color_Count = 0;
  int Pattern_Count = 0;
  int Sticker_Count = 0;
  platform::EffectId Towel_Sound_Id = 0;
  platform::EffectId Sono_Sound_Id = 0;
  platform::EffectId Blower_Sound_Id = 0;
  platform::EffectId Tissue_Sound_Id = 0;
  platform::Particles* Dryer_Particle = nullptr;
  platform::ProgressBar* Cuff_Bar = nullptr;
  platform::ProgressBar* Tissue_Bar = nullptr;
  platform::ProgressBar* Blower_Bar = nullptr;
  platform::ProgressBar* Towel_Bar = nullptr;
  platform::ProgressBar* Sono_Bar = nullptr;

  std::optional<Outfit_Picker> Picker;

 protected:
  const Activity_Info& info() const override { return Activity_Table(3); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;

 private:
  void Make_Nodes();
  void Make_Picker();
  void Add_Rows();

  // The held tools (one row of `Tools` each): their own parts at the pick, each move, the
  // landing and the way home.
  void Picked(const surgery::Tool& tool);
  void Landed(const surgery::Tool& tool);
  void Dryer_On();
  void Dryer_Follows();
  void Dryer_Off();
  void Pour_Frame_Follows();
  void Face(const surgery::Face_Change& change, float after = 0);
  void Work(const surgery::Tool& tool);
  void Cuff_Landed();
  void Bulb_Press(int press);
  void Tube_Landed();
  void Sono_Complete();
  void Tissue_Complete();
  // The birth, the story, the weighing machine.
  void Birth();
  void Skip(platform::Vec2 point);
  void Dust_Opened();
  void Blower_Complete();
  void Pour();
  void Weighing();
  // The certificate.
  void Card_Tap(int button);

  std::vector<surgery::Tool> Tools;
  Rub_Task Sono_Task, Tissue_Task, Blower_Task, Towel_Task;
};
