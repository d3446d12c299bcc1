/*
 * Resets the skeleton at once, then plays from an action whose own copy of the name can outlive
 * the caller's string.
 */
#include "game/frame/mood.h"

#include "platform/action.h"

void Skeleton_Mood(platform::Skeleton* skeleton, const std::string& animation) {
  skeleton->reset_bones();
  skeleton->reset_slots();
  skeleton->reset_pose();
  skeleton->run(platform::act::sequence(platform::act::call([skeleton, animation] {
    skeleton->clear_tracks();
    skeleton->play(1, animation, true);
  })));
}
