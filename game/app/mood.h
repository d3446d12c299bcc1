// Switching a skeletal character's mood: the setup pose at once, then on the next frame the
// mood's animation looping on track 1 alone.
#pragma once

#include <string>

#include "platform/skeleton.h"

void Skeleton_Mood(platform::Skeleton* skeleton, const std::string& animation);

// The setup pose at once, then on the next frame every track cleared and nothing played.
void Skeleton_Still(platform::Skeleton* skeleton);
