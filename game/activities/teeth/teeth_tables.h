// The teeth activity's places and step tables: the hint hand, the success bursts and the setters.
#pragma once

#include "game/frame/activity_frame.h"

namespace teeth {

using platform::Vec2;

inline constexpr Vec2 kCentre{384, 512};
inline constexpr Vec2 kParked{2000, 2000};
inline constexpr Vec2 kTubeHome{598.8f, 56.8f};
inline constexpr Vec2 kSprayRest{387.6f, 64.0f};
inline constexpr Vec2 kSprayPoint{561.6f, 541.7f};
// The three germs of the spray: where each live one starts and where it jumps to (its dead
// picture's spot).
inline constexpr Vec2 kGermStarts[3] = {{210.0f, 571.5f}, {339.6f, 579.6f}, {315.6f, 483.2f}};
inline constexpr Vec2 kGermSpots[3] = {{434.4f, 738.3f}, {222.0f, 735.5f}, {237.6f, 315.5f}};
inline constexpr Vec2 kBubbleHomes[8] = {{198.0f, 470.5f}, {536.4f, 472.3f}, {368.4f, 740.1f}, {507.6f, 605.7f},
                                         {537.6f, 747.3f}, {374.4f, 508.4f}, {175.2f, 752.7f}, {244.8f, 624.7f}};
inline constexpr Vec2 kBowlPoint{372.0f, 398.4f};
inline constexpr Vec2 kCupBrush{654.0f, 331.7f};
inline constexpr Vec2 kBrushAtWork{339.6f, 368.7f};
inline constexpr Vec2 kBubblesAtWork{218.4f, 346.1f};
inline constexpr Vec2 kBubblesHome{218, 346};
inline constexpr Vec2 kGlassRest{80.4f, 149.6f};
inline constexpr Vec2 kGlassAtMouth{379.2f, 274.9f};
inline constexpr Vec2 kTowelAtWork{390.0f, 138.8f};
inline constexpr Vec2 kTowelWaits{890.0f, 138.8f};
inline constexpr Vec2 kFarProbe{3643.2f, 426.4f};
inline constexpr Vec2 kFarTowelProbe{3158.4f, 369.6f};
inline constexpr Vec2 kDropPlace{158.4f, 369.6f};
inline constexpr Vec2 kGlassZone{379.2f, 405.6f};
// The brush's probe and bubbles, 130 left of and 20 below the finger.
inline constexpr Vec2 kBrushOffset{-130, -20};
// The inside of the mouth.
inline constexpr Vec2 kDotPoints[4] = {{432.0f, 199.2f}, {139.2f, 173.1f}, {586.8f, 823.0f}, {218.4f, 822.1f}};
inline constexpr Vec2 kPluckerHome{658.0f, 439.9f};
inline constexpr Vec2 kPluckerOffset{-60, 120};
inline constexpr Vec2 kInsideBrush{531.6f, 459.7f};
inline constexpr Vec2 kInsideBubbles{410.4f, 440.8f};
inline constexpr Vec2 kStainFinish[2] = {{388.8f, 752.7f}, {379.2f, 256.9f}};

using enum HintCase::Kind;

// `GenRightPointer_Method`, keyed on the busy value it is scheduled at.
inline constexpr Vec2 kSprayHintFrom{418.8f, 26.1f};
inline constexpr Vec2 kSprayHintTo{307.2f, 526.4f};
inline constexpr Vec2 kBowlHintTo{393.6f, 311.9f};
inline constexpr HintCase kHints[] = {
    {0, blink, {679.2f, 398.4f}},
    {1, drag, kSprayHintFrom, kSprayHintTo},
    {4, blink, {474.4f, 698.3f}},
    {6, drag, kSprayHintFrom, kSprayHintTo},
    {9, blink, {262.0f, 695.5f}},
    {11, drag, kSprayHintFrom, kSprayHintTo},
    {14, blink, {277.6f, 275.5f}},
    {16, blink, {555.6f, 75.7f}},
    {18, drag, {228.0f, 450.7f}, kBowlHintTo},
    {21, drag, {567.6f, 440.8f}, kBowlHintTo},
    {24, drag, {404.4f, 714.8f}, kBowlHintTo},
    {27, drag, {541.2f, 585.9f}, kBowlHintTo},
    {30, drag, {568.8f, 726.5f}, kBowlHintTo},
    {33, drag, {405.6f, 493.1f}, kBowlHintTo},
    {36, drag, {681.6f, 335.3f}, {369.6f, 345.2f}},
    {39, drag, {552.0f, 67.6f}, {194.4f, 384.9f}},
    {42, drag, {246.0f, 329.9f}, {408.0f, 413.7f}},
    {45, drag, {404.4f, 135.2f}, {411.6f, 378.6f}},
    {48, drag, {106.8f, 136.1f}, {410.4f, 378.6f}},
    {51, drag, {420.0f, 97.4f}, {398.4f, 512.0f}},
    {54, blink, {405.6f, 390.3f}},
    {56, blink, {225.6f, 75.7f}},
    {58, drag, {654.0f, 510.2f}, {637.2f, 789.6f}},
    // The second brushing's hint: `Brush_Indicator_Method`, 5 s after the last dot, while 62 holds.
    {62, drag, {445.2f, 405.6f}, {432.0f, 718.4f}},
    {65, drag, {105.6f, 146.9f}, {409.2f, 377.7f}},
    {68, drag, {410.4f, 115.4f}, {390.0f, 509.3f}},
};

// `Etc_Method`: the germs' spots, the bowl, the foam and the spat water.
inline constexpr Vec2 kBowlBurst{369.6f, 333.5f};
inline constexpr BurstCase kBursts[] = {
    {6, kGermSpots[0]},  {11, kGermSpots[1]}, {16, kGermSpots[2]}, {21, kBowlBurst},
    {24, kBowlBurst},    {27, kBowlBurst},    {30, kBowlBurst},    {33, kBowlBurst},
    {36, kBowlBurst},    {48, {381.6f, 402.9f}},
    {54, {375.6f, 488.6f}, 1, 1, 2},
};

// `GenVar_N` after the value before it: `GenVar_0` after the intro's 5000, the others after a busy
// value. `GenVar_59` after a pluck comes from the pluck itself.
inline constexpr SetterCase kSetters[] = {
    {0, 5000, 9},
    {2, 1, 1.1f},   {5, 4, 5.1f},   {7, 6, 1.6f},   {10, 9, 5.1f},  {12, 11, 1.6f}, {15, 14, 5.1f},
    {17, 16, 3.1f}, {19, 18, 2.1f}, {22, 21, 2.1f}, {25, 24, 2.1f}, {28, 27, 2.1f}, {31, 30, 2.1f},
    {34, 33, 2.1f}, {37, 36, 4.1f}, {40, 39, 1.1f}, {43, 42, 3.1f}, {46, 45, 3.1f}, {49, 48, 3.1f},
    {52, 51, 7.6f}, {55, 54, 2.1f}, {57, 56, 2.1f}, {59, 58, 2.6f}, {63, 62, 5.1f}, {66, 65, 3.1f},
    {69, 68, 7.6f},
};

}  // namespace teeth
