// The bathroom's places and step tables: the hint hand, the success bursts and the setters.
#pragma once

#include "game/frame/activity_frame.h"

namespace bath {

using platform::Vec2;

// The tool column, top to bottom: tube, stickers (later the spray), broom (later the green
// sponge), mop.
inline constexpr Vec2 kColumn[4] = {
    {87.599342f, 656.225281f}, {87.599342f, 506.225281f}, {87.599342f, 356.225281f}, {87.599342f, 206.225281f}};
inline constexpr Vec2 kCrackPlaces[2] = {{239.999268f, 379.493073f}, {512.399109f, 356.957855f}};
inline constexpr Vec2 kWallSpots[3] = {{170.399307f, 649.915405f}, {374.39917f, 797.746399f}, {601.199036f, 649.915405f}};
inline constexpr Vec2 kFloorPlace{418.799164f, 181.183289f};
// Where the panel stickers stand once the panel has slid in.
inline constexpr Vec2 kPanelStickers[5] = {{718.79895f, 719.323853f},
                                           {711.598999f, 641.802795f},
                                           {716.398987f, 555.267578f},
                                           {722.398987f, 471.436707f},
                                           {728.398926f, 394.816986f}};
inline constexpr Vec2 kStickerZone{393.599152f, 377.690186f};
inline constexpr Vec2 kToyHomes[5] = {{685.199036f, 300.169128f},
                                      {499.199127f, 214.53537f},
                                      {518.399109f, 87.436882f},
                                      {338.199188f, 277.633942f},
                                      {305.999207f, 125.295975f}};
// The basket once it has slid in.
inline constexpr Vec2 kBasketPlace{687.59906f, 22.535465f};
// The soap bottle and the tub sponge on the popup's tool panel.
inline constexpr Vec2 kBottlePlace{307.199219f, 90};
inline constexpr Vec2 kTubSpongePlace{475.199127f, 65};
// The blink at the sticker button once both cracks are mended.
inline constexpr Vec2 kStickerBlink{139.19928f, 479.549347f};

// `Etc_Method`: value, point, scale factor, ToolBack_Sound and ToolCome_Sound delays (none when
// negative); each praises 0.25 s after its burst.
inline constexpr BurstCase kBursts[] = {
    {20, {386.39917f, 375.887421f}, 0.5f, 1, 2},
    {22, {400.799164f, 173.971985f}, 1, 1, 2},
    {25, {400.799164f, 173.971985f}, 1, 1},
    {30, {400.799164f, 173.971985f}, 1, 1, 2},
    {39, {393.599152f, 498.478882f}, 0.5f},
    {42, {392.39917f, 457.01416f}, 1, 2, 3},
};

// `GenVar_N` after the value before it; `GenVar_3` comes from the test that finds both cracks
// mended, at whatever value the step then has.
inline constexpr SetterCase kSetters[] = {
    {0, 2, 3},    {21, 20, 1.6f}, {23, 22, 2.1f}, {26, 25, 2.1f}, {28, 27, 3.6f},
    {33, 32, 1.1f}, {36, 35, 2.1f}, {40, 39, 3.6f},
};

}  // namespace bath
