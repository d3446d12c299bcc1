// The baby bath's places, voices and step tables: the hint hand, the success bursts and the
// setters.
#pragma once

#include "game/frame/activity_frame.h"

namespace baby_bath {

using platform::Vec2;

// The tub's five layers: the water (3) and its surface (4) stand apart from the tub's own.
inline constexpr Vec2 kTubPlaces[5] = {
    {453.599091f, 409.154968f}, {453.599091f, 409.154968f}, {386.4f, 440.8f}, {378, 441.7f}, {453.599091f, 409.154968f}};

// The baby slid in, and in the tub.
inline constexpr Vec2 kBabyPlace{610.8f, 265};
inline constexpr Vec2 kBabyInTub{379.2f, 379.5f};
inline constexpr Vec2 kDropZones{380.4f, 500.3f};

// The side buttons once slid in (x 85.2), top to bottom: toys, soap, shampoo, sponge; and their ticks.
inline constexpr float kButtonsX = 85.2f;
inline constexpr float kButtonRows[4] = {640, 510, 380, 250};
inline constexpr Vec2 kTicks[4] = {{105.2f, 620}, {105.2f, 490}, {105.2f, 360}, {105.2f, 230}};

// The toys: where each stands on the slid-in panel, floats in the tub and splashes.
inline constexpr Vec2 kPanelPoints[5] = {{716.4f, 640.9f},
                                         {715.2f, 553.5f},
                                         {714, 467.8f},
                                         {712.8f, 388.5f},
                                         {721.2f, 283.9f}};
inline constexpr Vec2 kFloatPoints[5] = {{187.2f, 530},
                                         {272.4f, 512.2f},
                                         {589.2f, 504.8f},
                                         {385.2f, 494.7f},
                                         {476.4f, 513.1f}};
inline constexpr Vec2 kSplashPoints[5] = {{187.2f, 510},
                                          {272.4f, 472.2f},
                                          {589.2f, 484.8f},
                                          {385.2f, 474.7f},
                                          {476.4f, 473.1f}};
inline constexpr Vec2 kToyPanelPlace{687.6f, 456.9f};
inline constexpr Vec2 kDonePlace{669.6f, 182.1f};
inline constexpr Vec2 kBabySplash{382.8f, 494.9f};

// The tools' homes: the soap, the shampoo bottle at its button and at the head, and the sponge,
// made at one point and sent home to another.
inline constexpr Vec2 kSoapHome{88.8f, 506.6f};
inline constexpr Vec2 kBottleHome{91.2f, 375.9f};
inline constexpr Vec2 kBottleAtHead{451.2f, 785.1f};
inline constexpr Vec2 kSpongeMade{85.2f, 251.5f};
inline constexpr Vec2 kSpongeHome{86.4f, 248.8f};
inline constexpr Vec2 kProbePark{3509.3f, 553.2f};

inline constexpr Vec2 kSoapBubbles[27] = {
    {333.6f, 731.9f}, {373.2f, 755.4f}, {421.2f, 745.5f}, {453.6f, 722.9f},
    {462, 687.8f}, {466.8f, 643.6f}, {472.8f, 600.3f}, {442.8f, 567.9f},
    {399.6f, 555.3f}, {350.4f, 561.6f}, {312, 582.3f}, {385.2f, 598.5f},
    {381.6f, 646.3f}, {416.4f, 680.6f}, {390, 714.8f}, {314.4f, 704},
    {357.6f, 683.3f}, {314.4f, 683.3f}, {284.4f, 663.4f}, {284.4f, 631},
    {282, 599.4f}, {414, 573.3f}, {348, 576}, {346.8f, 534.5f},
    {387.6f, 530.9f}, {415.2f, 530.9f}, {483.6f, 638.2f},
};
inline constexpr Vec2 kShampooBubbles[12] = {
    {318, 719.3f}, {333.6f, 751.8f}, {378, 766.2f}, {424.8f, 754.5f},
    {450, 726.5f}, {471.6f, 683.3f}, {429.6f, 696.8f}, {392.4f, 729.2f},
    {360, 714.8f}, {298.8f, 695}, {349.2f, 695}, {398.4f, 694.1f},
};

// The voices that the layer's timelines play.
inline constexpr const char* Into_Tub_Laugh = "laughs2.mp3";
inline constexpr const char* Toys_Done_Laugh = "laughs2.mp3";
inline constexpr const char* Soap_Cry = "crying1.mp3";
inline constexpr const char* Rinse_Laugh = "laughs-50.mp3";
inline constexpr const char* Shampoo_Cry = "crying1.mp3";
inline constexpr const char* Sponge_Done_Laugh = "laughs-50.mp3";
inline constexpr const char* Final_Rinse_Laugh = "laughs-08.mp3";

using enum HintCase::Kind;

// `GenRightPointer_Method`; no hint while the toys are placed (5, 6).
inline constexpr HintCase kHints[] = {
    {0, drag, {716.4f, 185.7f}, {685.2f, 478.6f}},
    {2, drag, {628.8f, 371.4f}, {392.4f, 499.4f}},
    {4, blink, {127.2f, 621.1f}},
    {7, drag, {122.4f, 476.8f}, {416.4f, 610.3f}},
    {10, blink, {734.4f, 684.2f}},
    {12, drag, {127.2f, 339.8f}, {397.2f, 742.8f}},
    {15, drag, {121.2f, 217.2f}, {416.4f, 705.8f}},
    {18, blink, {734.4f, 684.2f}},
};

// `Etc_Method`: the pipe and the baby are tool rows; the soap, the shampoo and the sponge not.
inline constexpr BurstCase kBursts[] = {
    {2, {405.6f, 511.1f}, 0.5f, 1, 2},
    {4, {405.6f, 511.1f}, 0.5f, 1, 2},
    {10, {382.8f, 641.8f}},
    {15, {382.8f, 727.4f}},
    {18, {382.8f, 727.4f}},
};

// `GenVar_N` after the value before it; `GenVar_8` comes from the done tap (1.1 s) or the last
// toy's landing (3.1 s), both at 7, so each arms its own.
inline constexpr SetterCase kSetters[] = {
    {6, 5, 1.1f}, {11, 10, 3.1f}, {13, 12, 3.6f}, {16, 15, 4.1f}, {19, 18, 3.1f},
};

}  // namespace baby_bath
