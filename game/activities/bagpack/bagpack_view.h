// The bag-packing activity (menu tile 1): a story panel introduces the mother; the player
// dresses her for a yoga class, packs purse, key, yoga mat and phone into her bag, and makes a
// fruit drink in the mixer that goes into the bag too.
//
// Steps (GenVar): 5000 while the story shows; 0 to 29 dressing and packing; 30 to 47 the drink;
// 48 once the drink is in the bag.
#pragma once

#include <span>

#include "game/shared/label_text.h"
#include "game/shared/recipe_mixer.h"
#include "game/shared/thought_bubble.h"
#include "game/frame/activity_frame.h"
#include "platform/skeleton.h"

class BagPack_View : public Activity_Frame {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  // Stores 0 only while the story's inert value is still set; the other setters as the frame's.
  void GenVar_N(int n) override;
  // Scheduled methods of the activity.
  void Cloths_Animation(float dt);
  void Shoes_Animation(float dt);
  void TrashScale_1(float dt);
  void TrashScale_2(float dt);
  void TrashZorder_Decrease(float dt);
  void YogamatZorder_Decrease(float dt);
  void Dustbin_Particle(float dt);

  // Call-function steps run on the layer: the story's music and the music after it.
  void Story_Music();
  void AfterStory_Music();

  // The story.
  platform::Sprite* Story_Panel = nullptr;
  platform::Sprite* Skip_Button = nullptr;
  Story_Text Story;
  platform::Skeleton* Mom_Skeleton = nullptr;

  // The room.
  platform::Sprite* Room_Background = nullptr;
  platform::Sprite* Wardrobe = nullptr;
  platform::Sprite* Decor_Ball = nullptr;
  platform::Sprite* Cabinet = nullptr;
  platform::Sprite* Cabinet_Doors[2] = {};
  platform::Sprite* Cabinet_Open = nullptr;
  platform::Sprite* Decor_Pain = nullptr;
  platform::Sprite* Mobile = nullptr;
  platform::Sprite* Empty_Bottle = nullptr;
  platform::Sprite* Juice_Bottle = nullptr;
  platform::Sprite* Key = nullptr;
  platform::Sprite* Purse = nullptr;

  // The wardrobe popup.
  platform::Sprite* Wardrobe_Dim = nullptr;
  platform::Layer* Wardrobe_Popup = nullptr;
  platform::Sprite* Popup_Cupboard = nullptr;
  platform::Sprite* Yoga_Mat = nullptr;
  platform::Sprite* Popup_Dress = nullptr;
  platform::Sprite* Lens_Case = nullptr;
  platform::Sprite* Popup_Bag = nullptr;
  platform::Sprite* Popup_Shoes = nullptr;

  // The mother's wishes: the yoga mat, the phone, the drink.
  Thought_Bubble Bubble;

  // The drink: the mixer and the bottle it pours into.
  Recipe_Mixer Mixer;
  platform::Sprite* Juice_Level = nullptr;
  platform::Sprite* Glass_Bottle = nullptr;
  platform::Sprite* Bottle_Cap = nullptr;

  // The dressing panel and the bag.
  platform::Sprite* Side_Panel = nullptr;
  platform::Sprite* Dress_Card = nullptr;
  platform::Sprite* Shoes_Card = nullptr;
  platform::Sprite* Hand_Bag = nullptr;

  platform::Sprite* Body_Zone = nullptr;
  platform::Sprite* Feet_Zone = nullptr;
  platform::Sprite* Bag_Zone = nullptr;

  // 0 idle (hopping), 1 held, 2 in the bag, 3 both packed.
  int Purse_Flag = 0;
  int Key_Flag = 0;

 protected:
  const Activity_Info& info() const override { return Activity_Table(1); }
  std::span<const HintCase> hint_cases() const override;
  std::span<const BurstCase> burst_cases() const override;
  std::span<const SetterCase> setter_cases() const override;
 private:
  void Make_Room();
  void Make_Story();
  void Make_Wardrobe_Popup();
  void Make_Bottle();
  void Make_Dressing_Panel();
  void Make_Steps();

  // The steps' own parts.
  void Skip_Story();
  void Open_Wardrobe();
  void Take_Dress();
  void Take_Shoes();
  void Dress_On();
  void Shoes_On();
  void Reopen_Wardrobe();
  void Take_Bag();
  void Open_Cabinet();
  void Hold_Hopping(void (BagPack_View::*hop)(float), platform::Sprite* item, platform::Sprite* other);
  void Hop_Again(void (BagPack_View::*hop)(float));
  void Both_In_The_Bag();
  void Open_For_The_Mat();
  void Mat_Packed();
  void Phone_Packed();
  void Open_Mixer();
  void Drink_Packed();
  void Throw_In_Bag(platform::Node* item);
  void Pour_Into_Bottle();
};
