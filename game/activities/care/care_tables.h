// The newborn-care step-keyed tables and the places its steps use.
#pragma once

#include <cstdint>
#include <span>

#include "game/activities/care/care_view.h"

namespace care {

using platform::Vec2;

std::span<const HintCase> Hints();
std::span<const BurstCase> Bursts();
std::span<const SetterCase> Setters();

// A diaper design on the panel: the skeleton slot it shows ("Daiper_<slot>") and the laugh.
struct Design_Row {
  int slot;
  const char* laugh;
};
extern const Design_Row kDesigns[5];
// The designs' rows on the panel, top to bottom, and the check marks' rows beside the tool
// column (powder, diaper, tissue, oil, then the plane button).
extern const float kDesignRows[5];
extern const float kToolCheckRows[5];

// A dust spot on the feet: the picture, its small pointer and its finishing burst.
struct Dust_Row {
  Vec2 place, pointer, burst;
};
extern const Dust_Row kDust[3];

extern const Vec2 kPlaneParks[3];

// Where the tools in use rest, and where the oil is poured.
inline constexpr Vec2 kShakerHome{71.999344f, 694.084473f};
inline constexpr Vec2 kNoseTissueHome{71.999344f, 412.281616f};
inline constexpr Vec2 kOilBottleHome{71.999344f, 272.281616f};
inline constexpr Vec2 kOilyHandHome{607.199036f, 270.422668f};
inline constexpr Vec2 kPourPlace{549.599121f, 374.084595f};
inline constexpr Vec2 kDustTissueHome{189.599274f, 48.676319f};
inline constexpr Vec2 kFeetBottleHome{391.199188f, 45.972054f};
inline constexpr Vec2 kFeatherHome{585.59906f, 45.070667f};

}  // namespace care
