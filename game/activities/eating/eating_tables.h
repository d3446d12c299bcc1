// The feeding activity's places and step tables.
#pragma once

#include "game/activities/eating/eating_view.h"

namespace eating {

using platform::Vec2;

// The baby: outside the window, its waiting place, its seat and its place raised by the radio.
inline constexpr Vec2 kBabyParked{1210.4f, 113.6f};
inline constexpr Vec2 kBabyWaits{710.4f, 113.6f};
inline constexpr Vec2 kBabySeat{385.2f, 87.4f};
inline constexpr Vec2 kBabyRaised{385.2f, 287.4f};

// The chair: where the part buttons rest (and the parts show), the outlines and the parts' places.
inline constexpr Vec2 kPartHomes[3] = {{685.2f, 648.1f}, {685.2f, 447.1f}, {685.2f, 250.6f}};
inline constexpr Vec2 kPartTicks[3] = {{705.2f, 628.1f}, {705.2f, 427.1f}, {705.2f, 230.6f}};
inline constexpr Vec2 kOutlines[3] = {{330.0f, 233.5f}, {334.8f, 323.6f}, {331.2f, 564.3f}};
inline constexpr Vec2 kPartPlaces[3] = {{326.4f, 203.7f}, {334.8f, 323.6f}, {332.4f, 558.9f}};

// The mixer: screws A to D, the screwdriver's unscrew points (screwing in jumps 20 lower) and
// the screwdriver on the table.
inline constexpr Vec2 kScrews[4] = {{385.2f, 640.9f}, {546.0f, 490.4f}, {385.2f, 338.9f}, {226.8f, 490.4f}};
inline constexpr Vec2 kDriverPoints[4] = {{388.8f, 807.7f}, {549.6f, 656.2f}, {390.0f, 506.6f}, {231.6f, 658.9f}};
inline constexpr Vec2 kDriverOnTable{695.5f, 340.8f};
inline constexpr Vec2 kDriverParked{1195.5f, 340.8f};
// The wires by colour: their zones, rings and loose angles.
inline constexpr Vec2 kWireZones[3] = {{380.4f, 437.2f}, {375.6f, 566.1f}, {330.0f, 494.9f}};
inline constexpr Vec2 kWireRings[3] = {{378.0f, 437.2f}, {375.6f, 563.4f}, {330.0f, 494.9f}};

// The request column once in, and the glass over the chickoo button.
inline constexpr float kColumnX = 699.6f;
inline constexpr float kColumnY[5] = {717.0f, 587.0f, 457.0f, 327.0f, 197.0f};
inline constexpr Vec2 kGlassHome{699.6f, 587.0f};
inline constexpr Vec2 kDrinkHome{673.2f, 487.7f};
inline constexpr Vec2 kDrinkInGlass{-25, -100};  // the drink from the finger that holds the glass
inline constexpr Vec2 kRadioParked{-232.4f, 113.6f};

// The milk popup.
inline constexpr Vec2 kKettleHome{541.2f, 430.0f};
inline constexpr Vec2 kPourPlace{331.2f, 566.1f};
inline constexpr Vec2 kSpoonHome{391.2f, 329.0f};
inline constexpr Vec2 kSpoonAtTin{456.0f, 480.5f};
inline constexpr Vec2 kPowderHome{409.2f, 492.2f};
inline constexpr Vec2 kPowderOnSpoon{-45, 13};  // the powder from the finger that holds the spoon
inline constexpr Vec2 kCapHome{160.8f, 378.6f};
inline constexpr Vec2 kBottleParked{-394.4f, 136.1f};
inline constexpr Vec2 kBottleIn{305.6f, 136.1f};

// The fruit game, by kind (apple, berry, grape, orange).
inline constexpr float kFruitButtonY[4] = {667.2f, 537.2f, 407.2f, 277.2f};
inline constexpr Vec2 kLabelOffset{38.4f, -30.8f};
inline constexpr Vec2 kFruitsParked{1199.6f, 717.0f};

// A launcher's throw: the start and offset of each side, its duration and jump heights.
struct Throw {
  Vec2 start[2];
  Vec2 offset[2];
  float seconds;
  float height[2];
};
inline constexpr Throw kThrows[4] = {
    {{{85, -100}, {660, -100}}, {{300, 0}, {-300, 0}}, 3, {800, 800}},
    {{{200, -100}, {500, -100}}, {{100, 0}, {-150, 0}}, 3, {850, 900}},
    {{{85, -100}, {660, -100}}, {{300, 0}, {-300, 0}}, 5, {950, 950}},
    {{{-100, 212}, {900, 212}}, {{600, -400}, {-800, -400}}, 4, {800, 800}},
};
// Each launcher's period, which is also its first delay.
inline constexpr float kLaunchEvery[4] = {3, 4, 5, 5};

}  // namespace eating
