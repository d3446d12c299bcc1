// The exit popup an activity opens over itself: yes leaves for the menu, no resumes the activity.
#pragma once

#include "platform/node.h"

class Exit_PopUp_Ad_View : public platform::Layer {
 public:
  // Null when the popup cannot be set up.
  static Exit_PopUp_Ad_View* create_popup();
  bool init() override;

  void touchEvent(platform::Button* sender, platform::ButtonEvent phase);
  void Yes_touchEvent(platform::Button* sender, platform::ButtonEvent phase);
  void No_touchEvent(platform::Button* sender, platform::ButtonEvent phase);
  void More_touchEvent(platform::Button* sender, platform::ButtonEvent phase);

  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);

 private:
  platform::Button* Add_Widget(const char* picture, platform::Vec2 at);

  platform::Sprite* Icon_Frame = nullptr;
  platform::Button* Backdrop = nullptr;
  platform::Button* Yes_Button = nullptr;
  platform::Button* No_Button = nullptr;
  platform::Button* More_Button = nullptr;
  platform::Button* Question = nullptr;
};

// Opens the exit popup over an activity's layer: pauses the effects, the music and the engine,
// then makes the popup and raises it to global z-order 1000. When the popup cannot be made, the
// three are resumed and nothing is added.
void Open_Exit_Popup(platform::Layer* activity);
