/*
 * Resets a skeleton directly and leaves the track changes to an action; the two entry points
 * differ in the step they hand over.
 */
#include "game/app/mood.h"

#include <functional>

#include "platform/action.h"

namespace {
void To_Setup_Then(platform::Skeleton* skeleton, std::function<void()> then) {
  skeleton->reset_bones();
  skeleton->reset_slots();
  skeleton->reset_pose();
  skeleton->run(platform::act::sequence(platform::act::call(std::move(then))));
}
}  // namespace

void Skeleton_Mood(platform::Skeleton* skeleton, const std::string& animation) {
  // The name is captured by value, because the action runs after this call has returned.
  To_Setup_Then(skeleton, [skeleton, animation] {
    skeleton->clear_tracks();
    skeleton->play(1, animation, true);
  });
}

void Skeleton_Still(platform::Skeleton* skeleton) {
  To_Setup_Then(skeleton, [skeleton] { skeleton->clear_tracks(); });
}
