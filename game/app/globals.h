// The globals the screens share for one run, and the design-space helpers every placement uses.
#pragma once

#include "platform/geometry.h"

extern int which_level;   // the tile chosen last; read by the exit popup's no button
extern int level_count;   // the activity the loading screen opens next, 1 to 9
extern int open_check;    // 1 while an exit popup is shown
extern int Action_Var;    // written by the activities; nothing reads it
extern platform::Size ResolutionSize;    // the screen in device pixels, taken at launch
extern float Device_Resosultion_Height;  // its height

// Layout factors from the window size at the moment of use (both 1 with the fixed design space).
float Design_ScaleX();
float Design_ScaleY();
float Design_Scale();
platform::Vec2 Design_Point(float x, float y);
// The same with each factor widened to double and multiplied by a double constant.
platform::Vec2 Design_Point_Double(double x, double y);
// Design_Point, short, for the points and vectors of set-ups and timelines.
platform::Vec2 DP(platform::Vec2 p);
platform::Vec2 DP(float x, float y);
