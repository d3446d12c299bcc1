// Steps 26 to 37: the mother's first wishes, a glass of water, the radio and her headphones.
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;

namespace {

const Vec2 kBottlePlace{45.59935f, 412.845154f};
const Vec2 kFullGlass{316.799225f, 214.53537f};
const Vec2 kHeadphonesPlace{643.199036f, 187.493149f};




}  // namespace

void Garden_View::Wishes_Began(Vec2 p) {
  if (GenVar == 27 && Water_Bottle->bounding_box().contains(p)) {
    GenVar = 28;
    Water_Bottle->stop_all_actions();  // a release just before may still be taking it home
    Water_Bottle->set_z(6);
    for (Sprite* f : Bottle_Pour_Frames) f->set_z(6);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 30 && Glass_Frames[7]->bounding_box().contains(p)) {
    GenVar = 31;
    Glass_Frames[7]->stop_all_actions();  // a release just before may still be taking it home
    Glass_Frames[7]->set_z(7);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 33 && Radio->bounding_box().contains(p)) Play_Radio();
  if (GenVar == 35 && Headphones->bounding_box().contains(p)) {
    GenVar = 36;
    // A release just before may still be taking these home and bringing the others back.
    Headphones_On->stop_all_actions();
    Headphones->stop_all_actions();
    Headphones->set_visible(false);
    Headphones_On->set_visible(true);
    Headphones_On->set_z(8);
    Play_Click();
    Stop_Hint();
  }
}

void Garden_View::Wishes_Moved(Vec2 p) {
  if (GenVar == 28) {
    Water_Bottle->set_position(p);
    if (Water_Bottle->bounding_box().meets(Glass_Frames[0]->bounding_box())) Pour_Water();
  }
  if (GenVar == 31) {
    Glass_Frames[7]->set_position(p);
    if (Glass_Frames[7]->bounding_box().meets(Drink_Frames[0]->bounding_box())) Drink_Water();
  }
  if (GenVar == 36) {
    Headphones_On->set_position(p);
    if (Headphones_On->bounding_box().meets(Head_Zone->bounding_box())) Headphones_On_Head();
  }
}

void Garden_View::Wishes_Ended() {
  if (GenVar == 28) {
    GenVar = 27;
    Return_Home(Water_Bottle, kBottlePlace);
  }
  if (GenVar == 31) {
    GenVar = 30;
    Return_Home(Glass_Frames[7], kFullGlass);
  }
  if (GenVar == 36) {
    GenVar = 35;
    Play_Effect("general_tools_back_to_place.mp3");
    Headphones_On->run(
        act::sequence(act::move_to(0.5f, Design_Point(kHeadphonesPlace.x, kHeadphonesPlace.y)), act::hide()));
    Headphones->run(After(0.5f, act::show()));
  }
}

void Garden_View::Pour_Water() {
  GenVar = 29;
  Play_Effect("open_the_popup.mp3");
  Water_Bottle->run(act::sequence(act::jump_to(1, Design_Point(425.999146f, 334.422638f), 150, 1), act::hide(),
                                  act::delay(1.8f), act::show(), act::delay(0.5f),
                                  act::move_to(1, Design_Point(kBottlePlace.x, kBottlePlace.y))));
  for (int k = 1; k <= 9; ++k) Bottle_Pour_Frames[k - 1]->run(Flash(1 + 0.2f * (k - 1), 0.2f));
  for (int k = 1; k <= 7; ++k) Glass_Frames[k - 1]->run(Flash(1 + 0.2f * (k - 1), 0.2f));
  Glass_Frames[7]->run(act::sequence(act::delay(2.4f), act::show(), act::delay(0.2f)));
  Schedule("WaterPouring_Sound", 1);
  Schedule("Etc_Method", 2.8f);
  Arm_Setters(GenVar);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 4.3f);
}

void Garden_View::Drink_Water() {
  GenVar = 32;
  Play_Effect("open_the_popup.mp3");
  Bubble.Pass(Wish_Water, Wish_Radio, 0, 9);
  Glass_Frames[7]->run(act::sequence(act::jump_to(1, Design_Point(394.799194f, 679.661865f), 150, 1), act::hide()));
  for (int k = 1; k <= 7; ++k) Drink_Frames[k - 1]->run(Flash(1 + 0.2f * (k - 1), 0.2f));
  Drink_Frames[7]->run(act::sequence(act::delay(2.4f), act::show(), act::delay(0.5f),
                                     act::move_by(1, Design_Point(-500, 0))));
  Schedule("Drinking_Sound", 1);
  Schedule("ToolBack_Sound", 3.5f);
  Schedule("Yoga_Animation", 4);
  Schedule_Repeat("Breath_Sound", 2.5f, 1, 4);
  Schedule("Normal_Animation", 9);
  Schedule("Etc_Method", 2.5f);
  Arm_Setters(GenVar);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 9);
}

void Garden_View::Play_Radio() {
  GenVar = 34;
  Schedule_Repeat("SleepingMusic_Method", 3, 1, 0.01f);
  Bubble.Pass(Wish_Radio, Wish_Headphones, 0, 6);
  auto to = [](float seconds, float sx, float sy) {
    return act::scale_to(seconds, Design_ScaleX() * sx, Design_ScaleY() * sy);
  };
  auto bounce = [&to](float sx, float sy) { return act::ease_back_in(to(1, sx, sy)); };
  Radio->run(act::sequence(bounce(0.9f, 1.1f), bounce(1.1f, 0.9f), bounce(0.9f, 1.1f), to(0.01f, 1, 1),
                           bounce(0.9f, 1.1f), bounce(1.1f, 0.9f), bounce(0.9f, 1.1f), to(0.01f, 1, 1)));
  Music_Notes->run(act::sequence(act::show(), act::delay(6), act::hide()));
  Play_Click();
  Arm_Setters(GenVar);
  Schedule("Etc_Method", 6);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 6);
}

void Garden_View::Headphones_On_Head() {
  GenVar = 37;
  Play_Effect("open_the_popup.mp3");
  Bubble.Pass(Wish_Headphones, Wish_Sandwich, 0, 6);
  Headphones_On->run(act::jump_to(1, Design_Point(389.999146f, 467.831055f), 150, 1));
  Music_Notes->set_position(Design_Point(466.799164f, 447.098633f));
  Music_Notes->run(After(1, act::show()));
  Schedule("Yoga_Animation", 1);
  Schedule_Repeat("Breath_Sound", 2.5f, 1, 1);
  Schedule("SleepingMusic_Var_Method", 1);
  Schedule("Normal_Animation", 6);
  Schedule("Etc_Method", 1.5f);
  Arm_Setters(GenVar);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 6);
}
