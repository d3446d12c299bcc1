/*
 * Supplies the constant data that Care_View looks up by the value of GenVar, together with places
 * it picks by index. The tables of hints, bursts and setters stay private to this file and leave
 * it as spans, so a row can be added without touching a caller. The arrays are read directly by
 * position, so their order has to match the sprites they place.
 */
#include "game/activities/care/care_tables.h"

namespace care {

namespace {

using enum HintCase::Kind;

// `GenRightPointer_Method`: a blink at a point, or a drag from A to B, by `GenVar`.
const HintCase kHints[] = {
    {0, blink, {430.799164f, 185.690292f}},
    {1, drag, {110.39933f, 671.549255f}, {431.999146f, 310.084656f}},
    {4, blink, {107.999313f, 521.915466f}},
    {6, blink, {733.198975f, 633.690125f}},
    {9, drag, {106.799332f, 382.197296f}, {439.199158f, 457.915527f}},
    {12, drag, {113.999329f, 237.070587f}, {637.199097f, 243.380463f}},
    {15, drag, {651.59906f, 254.197342f}, {422.39917f, 434.478943f}},
    {18, blink, {111.599312f, 475.042267f}},
    {20, blink, {358.799225f, 84.732643f}},
    {22, blink, {489.59906f, 84.732643f}},
    {24, drag, {233.999252f, 26.141119f}, {241.199249f, 301.070557f}},
    {27, drag, {431.999146f, 33.352371f}, {644.399048f, 243.380463f}},
    {30, drag, {631.199036f, 231.66214f}, {248.399246f, 393.01416f}},
    {33, drag, {628.799011f, 19.831251f}, {215.999268f, 326.309998f}},
};

// `Etc_Method`: value, point, scale factor, then ToolBack_Sound and ToolCome_Sound delays (none
// when negative); every case praises 0.25 s after its burst.
const BurstCase kBursts[] = {
    {4, {401.999146f, 297.464905f}, 1},
    {12, {398.39917f, 482.253571f}, 0.25f},
    {18, {391.199188f, 425.464844f}, 1, 1, 2},
};

// `GenVar_N` after so many seconds once GenVar became `when`.
const SetterCase kSetters[] = {
    {2, 1, 2.1f},   {5, 4, 7.1f},    {7, 6, 1.1f},    {7, 8, 1},       {10, 9, 2.1f},
    {13, 12, 3.1f}, {16, 15, 4.35f}, {19, 18, 4.1f},  {21, 20, 16.1f}, {23, 22, 1.1f},
    {25, 24, 3.1f}, {28, 27, 2.1f},  {31, 30, 4.35f}, {34, 33, 1.1f},  {34, 36, 4.1f},
};

}  // namespace

// Apart from the opening 0, the keys are values that a finished step leaves, not those the next
// one waits for. A hint armed at 4 runs after 7 s, just before GenVar_5 at 7.1 s, so it still
// finds 4.
std::span<const HintCase> Hints() { return kHints; }
std::span<const BurstCase> Bursts() { return kBursts; }
// Two rows can lead to one value: 7 follows both 6 and 8, so another diaper can be picked.
std::span<const SetterCase> Setters() { return kSetters; }

const Design_Row kDesigns[5] = {
    {5, "laughs-50.mp3"}, {2, "laughs-08.mp3"}, {3, "laughs2.mp3"}, {4, "laughs-50.mp3"}, {1, "laughs-08.mp3"},
};
const float kDesignRows[5] = {634.591492f, 554.366211f, 477.74646f, 397.521179f, 320.000122f};
// Each mark sits 20 below its button: 692.28 gives 672.28, and the plane button's 512 gives 492.
const float kToolCheckRows[5] = {672.281616f, 532.281616f, 392.281616f, 252.281616f, 492};

const Dust_Row kDust[3] = {
    {{193.199295f, 324.507141f}, {254.399261f, 393.01416f}, {189.599274f, 317.295898f}},
    {{575.999084f, 495.774689f}, {603.59906f, 548.957703f}, {599.999023f, 493.070465f}},
    {{623.999023f, 338.929657f}, {675.598999f, 374.985992f}, {634.799011f, 336.225464f}},
};

const Vec2 kPlaneParks[3] = {{-74.400658f, 767.09845f}, {-95.200603f, 858.084412f}, {-128.400623f, -135.577175f}};

}  // namespace care
