// Every accepted input first stops and hides the hint hand; the garden's reusable parts do it
// from outside the activity.
#pragma once

#include "game/frame/activity_frame.h"

inline void Hint_Off(Activity_Frame* activity) {
  if (!activity->Hint_Hand) return;
  activity->Hint_Hand->stop_all_actions();
  activity->Hint_Hand->set_visible(false);
}
