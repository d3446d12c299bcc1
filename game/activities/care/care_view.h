// The newborn-care activity (menu tile 4). The stage is two windows wide: view A (x 0 to 768)
// shows the baby skeleton in a dirty diaper, view B (x 768 to 1536) the baby as layered pictures
// for the massage, and a feet popup waits inside the window, transparent, until late.
//
// Steps of `GenVar`: 0 to 12 view A (the diaper, the powder, a new diaper, the runny nose, the
// pan to view B), 13 to 37 view B (oil and body massage, the planes, the socks, and in the feet
// popup the dust, oil, the feet rub and the feather).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "platform/particles.h"
#include "platform/progress_bar.h"
#include "platform/skeleton.h"

class Care_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // The baby's mood while its diaper is changed.
  void Diaper_Animation(float dt);
  // The burst over the new diaper.
  void Lower_ETC_Method(float dt);
  // Each foot tickled, and back at rest.
  void FeetLeft_Animation(float dt);
  void FeetRight_Animation(float dt);
  void STOP_FeetLeft_Animation(float dt);
  void STOP_FeetRight_Animation(float dt);

  // View A.
  platform::Sprite* Care_Back = nullptr;
  platform::Skeleton* Baby_Skeleton = nullptr;
  platform::Sprite* Runny_Nose = nullptr;  // also the nose wipe's counter
  platform::Sprite* Dirty_Diaper = nullptr;
  platform::Particles* Smell_Particles = nullptr;
  std::array<platform::Sprite*, 5> Diaper_Pictures{};
  platform::Sprite* Tool_Ring = nullptr;
  platform::Sprite* Powder_Button = nullptr;
  platform::Sprite* Diaper_Button = nullptr;
  platform::Sprite* Tissue_Button = nullptr;
  platform::Sprite* Oil_Button = nullptr;
  platform::Sprite* Diaper_Panel = nullptr;
  std::array<platform::Sprite*, 5> Diaper_Choices{};
  platform::Sprite* Done_Button = nullptr;
  platform::Sprite* Plane_Button = nullptr;
  std::array<platform::Sprite*, 5> Tool_Checks{};
  platform::Sprite* Powder_Shaker = nullptr;
  platform::Particles* Powder_Particles = nullptr;
  platform::Sprite* Nose_Tissue = nullptr;

  // View B: the baby in layers, the planes, the oil massage.
  platform::Sprite* Massage_Back = nullptr;
  platform::Sprite* Massage_Body = nullptr;
  platform::Sprite* Massage_White_Part = nullptr;
  platform::Sprite* Massage_Lens = nullptr;
  platform::Sprite* Massage_Face = nullptr;
  platform::Sprite* Massage_Eyebrow = nullptr;
  platform::Sprite* Massage_Black_Line = nullptr;
  platform::Sprite* Massage_Eye_Close = nullptr;
  platform::Sprite* Massage_Nose = nullptr;
  platform::Sprite* Massage_Hair = nullptr;
  std::array<platform::Sprite*, 2> Socks{};
  std::array<platform::Sprite*, 4> Lips{};
  std::array<platform::Sprite*, 3> Planes{};
  std::array<platform::Sprite*, 2> Oil_Hands{};  // the open hand and the oily hand
  platform::Sprite* Oil_Pool = nullptr;
  std::array<platform::Sprite*, 9> Oil_Frames{};  // the bottle, then its pouring pictures
  platform::Sprite* Body_Probe = nullptr;
  platform::Sprite* Body_Zone = nullptr;  // also the body massage's counter

  // The feet popup.
  platform::Sprite* Leg_Popup = nullptr;
  platform::Skeleton* Left_Foot_Skeleton = nullptr;
  platform::Skeleton* Right_Foot_Skeleton = nullptr;
  std::array<platform::Sprite*, 3> Feet_Dust{};  // also the dust wipe's counters
  std::array<platform::Sprite*, 3> Dust_Pointers{};
  std::array<platform::Sprite*, 2> Foot_Pointers{};
  std::array<platform::Sprite*, 2> Foot_Rings{};  // left, right
  platform::Sprite* Feet_Panel = nullptr;
  platform::Sprite* Tissue_Box = nullptr;
  platform::Sprite* Oil_Bottle_Panel = nullptr;
  platform::Sprite* Feather_Panel = nullptr;
  std::array<platform::Sprite*, 3> Panel_Checks{};
  platform::Sprite* Dust_Tissue = nullptr;
  std::array<platform::Sprite*, 2> Feet_Oil_Hands{};
  platform::Sprite* Feet_Oil_Pool = nullptr;
  std::array<platform::Sprite*, 9> Feet_Oil_Frames{};
  platform::Sprite* Feather = nullptr;
  std::array<platform::Sprite*, 2> Foot_Zones{};  // left, right; also the feet rub's counters
  platform::Sprite* Feet_Probe = nullptr;
  platform::Sprite* Hand_Zone = nullptr;
  platform::Sprite* Feather_Probe = nullptr;

  // The four rubbing bars and their one frame.
  platform::Sprite* Progress_Back = nullptr;
  platform::ProgressBar* Nose_Bar = nullptr;
  platform::ProgressBar* Body_Bar = nullptr;
  platform::ProgressBar* Dust_Bar = nullptr;
  platform::ProgressBar* Feet_Bar = nullptr;

  int Left_Foot_Flag = 0;  // 0 waiting for the feather, 1 tickled, 2 both done
  int Right_Foot_Flag = 0;
  platform::EffectId Feet_Rub_Sound_Id = 0;
  platform::EffectId Dust_Wipe_Sound_Id = 0;
  platform::EffectId Nose_Wipe_Sound_Id = 0;
  platform::EffectId Body_Rub_Sound_Id = 0;

 protected:
  const Activity_Info& info() const override { return Activity_Table(4); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;

 private:
  void Make_View_A();
  void Make_View_B();
  void Make_Feet_Popup();
  void Make_Tools();
  void Make_Steps();
  void Make_Rub_Tasks();
  // Sets the five diaper slots of the baby skeleton to these alphas, slot "Daiper_k" to
  // alphas[k - 1]; a slot the skeleton lacks is logged and skipped.
  // A finished rub's counters: emptied (opacity 0) and parked.
  void Empty_Counters(Rub_Task& task);
  void Set_Diaper_Slots(const std::array<std::uint8_t, 5>& alphas);
  // The setters of the end of the feet, outside the tables (the frame's setters come only from
  // its tables and rows).
  void End_Of_Feet();

  // View A, steps 0 to 12.
  void Take_Off_Diaper();
  void Powder();
  void Open_Diaper_Panel();
  void Diaper_Done();
  void Choose_Design(int k);
  void Nose_Done();
  // View B, steps 13 to 37.
  void Pour_Oil();
  void Massage_Done();
  void Fly_Planes();
  void Take_Off_First_Sock();
  void Take_Off_Second_Sock();
  void Dust_Done();
  void Pour_Feet_Oil();
  void Feet_Done();
  void Tickle(int foot);
  void Both_Feet_Done();

  Rub_Task Nose_Task, Body_Task, Dust_Task, Feet_Task;
  std::vector<Rub_Finish> Dust_Finish, Foot_Finish;
};
