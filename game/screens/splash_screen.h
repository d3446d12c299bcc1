// The splash loading screen: the first scene of every run.
#pragma once

#include "platform/label.h"
#include "platform/node.h"
#include "platform/progress_bar.h"

// The screen has two stages, the title animation and the progress, and the first starts the
// second; progress_done is not scheduled until the title's sequence has finished.
class Loding_Screen_velmoraGames : public platform::Layer {
 public:
  static platform::Scene* make_scene();
  bool init() override;

  void progress_done(float dt);
  bool onTouchBegan(const platform::Touch& touch);
  void onTouchMoved(const platform::Touch& touch);
  void onTouchEnded(const platform::Touch& touch);
  void onKeyReleased(int key);

 private:
  platform::Size Win_Size;
  platform::Sprite* Background = nullptr;
  platform::Sprite* Title = nullptr;
  platform::Sprite* Bar_Frame = nullptr;
  platform::Sprite* Play_Button = nullptr;
  platform::Sprite* More_Button = nullptr;
  platform::ProgressBar* Bar = nullptr;
  platform::Label* Percent_Label = nullptr;
  // Counts beside Bar and in step with it; this count, not the bar, decides when the progress
  // ends.
  int Shown_Percent = 0;
  platform::Sprite* Loading_Anim = nullptr;
};
