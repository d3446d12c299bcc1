// The activity menu: nine tiles that pop in one after another, home and more games.
#pragma once

#include <array>

#include "platform/node.h"

class Level_Screen : public platform::Layer {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);

 private:
  // While the background runs an action, tile taps are ignored.
  platform::Sprite* Background = nullptr;
  platform::Sprite* Home_Button = nullptr;
  platform::Sprite* More_Button = nullptr;
  std::array<platform::Sprite*, 9> Tiles{};  // index 0 is tile 1
  platform::Sprite* Icon_Frame = nullptr;
};
