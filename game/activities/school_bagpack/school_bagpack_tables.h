// The school bag's places shared by its set-up and its steps.
#pragma once

#include "platform/geometry.h"

namespace school_bag {

using platform::Vec2;

// The catching game: the bag's rest once risen (where a release sends it), the catch area's,
// and the three columns things fall in.
inline constexpr Vec2 kBagHome{384, 84.732643f};
inline constexpr Vec2 kProbeHome{384, 155};
inline constexpr float kColumns[3] = {137.999298f, 395.999176f, 669.598999f};

// The lunch box on the floor, where it goes into the bag, and where the fillings are dragged.
inline constexpr Vec2 kLunchBoxHome{658.8f, 265.9f};
inline constexpr Vec2 kBoxInBag{207.6f, 326.3f};
inline constexpr Vec2 kOnTheBread{345.6f, 465.1f};

// The child waits 800 right of its place; the worn pieces' places on the child.
inline constexpr Vec2 kChildWaits{1184, 412};
inline constexpr Vec2 kJeansPlace{389.999146f, 244.281815f};
inline constexpr Vec2 kTopPlace{369.599182f, 477.74646f};

// The shoes' tools once slid in; they wait 500 to the right.
inline constexpr Vec2 kOffRight{500, 0};
inline constexpr Vec2 kToolPanelIn{664.8f, 504.8f};
inline constexpr Vec2 kSprayPanelIn{706.8f, 672.5f};
inline constexpr Vec2 kFirstBrushIn{710.4f, 512};
inline constexpr Vec2 kBrushButtonIn{709.2f, 354.3f};
inline constexpr Vec2 kBarPlace{45.6f, 603.0f};

// The outfit picker, slid in; its choices on five rows 110 apart.
inline constexpr Vec2 kOutfitPanelIn{667.2f, 539.9f};
inline constexpr Vec2 kDoneIn{638.4f, 190.2f};
inline constexpr float kPanelShownX = 700, kPanelParkedX = 1200;
inline constexpr float kRows[5] = {766.25f, 656.25f, 546.25f, 436.25f, 326.25f};

}  // namespace school_bag
