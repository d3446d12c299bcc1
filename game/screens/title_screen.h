// The title screen: the mother on the sofa, the clock and the baby, play and more games.
#pragma once

#include "platform/node.h"
#include "platform/skeleton.h"

// init starts everything; the methods that take a dt are timer callbacks scheduled there under
// their own names, and the touch and key handlers are the ways out of the screen.
class Main_Screen : public platform::Layer {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  void Normal_Animation(float dt);
  void Sad_Animation(float dt);
  void Cry_Animation(float dt);
  // Meant to run after the entry jump of NewBorn has ended, since it adds an endless movement to
  // the same sprite.
  void Title_Anim(float dt);
  void Play_Anim(float dt);
  void ToolBack_Sound(float dt);
  // Registers the key listener; until it has run, onKeyReleased cannot be reached.
  void EnabledKeyBack();

  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);
  void onKeyReleased(int key);

 private:
  platform::Sprite* Background = nullptr;
  platform::Sprite* Sofa = nullptr;
  platform::Sprite* Mom_Body = nullptr;
  platform::Sprite* Mom_Leg = nullptr;
  platform::Sprite* Mom_Shoes = nullptr;
  // The closed eyes, hidden except during a blink, and moved with the body.
  platform::Sprite* Mom_Eyes = nullptr;
  platform::Sprite* Mom_Lips = nullptr;
  platform::Sprite* Mom_Lower = nullptr;
  platform::Sprite* Mom_Upper = nullptr;
  platform::Sprite* NewBorn = nullptr;
  platform::Sprite* Play_Button = nullptr;
  platform::Sprite* More_Button = nullptr;
  platform::Skeleton* Clock_Skeleton = nullptr;
  platform::Skeleton* Baby_Skeleton = nullptr;
  platform::Sprite* Icon_Frame = nullptr;
};
