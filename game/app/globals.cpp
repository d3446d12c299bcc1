/*
 * Holds the state the screens share and turns design coordinates into window points, using factors
 * worked out anew on each call.
 */
#include "game/app/globals.h"

#include "platform/engine.h"

int which_level = 0;
int level_count = 0;
int open_check = 0;
int Action_Var = 0;
platform::Size ResolutionSize;
float Device_Resosultion_Height = 0;

float Design_ScaleX() {
  const platform::Size w = platform::Engine::get().window_size();
  // The base size turns with the window: 768 x 1024 and 1024 x 768 both give 1. A square window
  // divides by 1024 on both axes.
  return w.width < w.height ? w.width / 768.0f : w.width / 1024.0f;
}

float Design_ScaleY() {
  const platform::Size w = platform::Engine::get().window_size();
  return w.width > w.height ? w.height / 768.0f : w.height / 1024.0f;
}

float Design_Scale() { return (Design_ScaleX() + Design_ScaleY()) * 0.5f; }

platform::Vec2 Design_Point(float x, float y) { return {Design_ScaleX() * x, Design_ScaleY() * y}; }

platform::Vec2 DP(platform::Vec2 p) { return Design_Point(p.x, p.y); }
platform::Vec2 DP(float x, float y) { return Design_Point(x, y); }

platform::Vec2 Design_Point_Double(double x, double y) {
  return {static_cast<float>(static_cast<double>(Design_ScaleX()) * x),
          static_cast<float>(static_cast<double>(Design_ScaleY()) * y)};
}
