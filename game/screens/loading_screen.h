// The loading screen between activities: it swaps the top banner for the rectangle banner, fills
// its bar, then restores the banner, asks for a full-screen advert and opens activity `level_count`.
#pragma once

#include <array>

#include "platform/label.h"
#include "platform/node.h"
#include "platform/progress_bar.h"

class Loading_AD : public platform::Layer {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  void progressbar_fill_start(float dt);
  // One tick of the bar: 2 per cent more, or, once it is full, the end of the screen.
  void progress_done(float dt);

  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);

 private:
  platform::Sprite* Background = nullptr;
  platform::Sprite* More_Button = nullptr;
  platform::Sprite* Bar_Frame = nullptr;
  platform::ProgressBar* Bar = nullptr;
  platform::Sprite* Loading_Picture = nullptr;
  std::array<platform::Sprite*, 3> Dots{};
  platform::Label* Percent_Label = nullptr;
  platform::Sprite* Icon_Frame = nullptr;
  int Shown_Percent = 0;
};
