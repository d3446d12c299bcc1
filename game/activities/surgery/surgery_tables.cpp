#include "game/activities/surgery/surgery_tables.h"

namespace surgery {

namespace {
constexpr Vec2 kTray{431.999146f, 36.958027f};
constexpr Vec2 kBulb{105.599327f, 393.915527f};
constexpr Vec2 kDust{415.199158f, 431.774719f};
}  // namespace

const HintCase kHints[17] = {
    {0, HintCase::drag, kTray, {405.599152f, 852.732239f}},     // thermometer to the forehead
    {2, HintCase::drag, kTray, {399.599152f, 429.971863f}},     // stethoscope to the belly
    {4, HintCase::drag, kTray, {398.39917f, 757.182983f}},      // oxygen mask to the face
    {6, HintCase::drag, kTray, {699.598999f, 929.351929f}},     // glucose bottle to the stand
    {8, HintCase::drag, kTray, {245.999222f, 501.183105f}},     // cuff to the arm
    {10, HintCase::blink, kBulb},                               // the pump bulb, three presses
    {12, HintCase::blink, kBulb},
    {14, HintCase::blink, kBulb},
    {16, HintCase::drag, kTray, {391.199188f, 444.394409f}},    // tube to the belly
    {18, HintCase::drag, kTray, {391.199188f, 444.394409f}},    // sonography probe to the belly
    {20, HintCase::drag, kTray, {398.39917f, 441.690186f}},     // tissue to the belly
    {22, HintCase::drag, kTray, {577.199036f, 495.774689f}},    // injection to the arm
    {24, HintCase::blink, kDust},                               // the dust on the machine
    {25, HintCase::blink, kDust},
    {30, HintCase::drag, {236.399277f, 33.352371f}, {437.999115f, 475.042267f}},   // blower
    {32, HintCase::drag, {427.199158f, 27.042505f}, {415.199158f, 497.577454f}},   // cleaning liquid
    {5001, HintCase::drag, {605.158875f, 57.485977f}, {420.268738f, 518.737122f}}, // towel
};

const BurstCase kBursts[9] = {
    {2, {361.199188f, 877.97168f}, 0.25f, 1, 2},   // thermometer
    {4, {371.999176f, 474.14093f}, 0.25f, 1, 2},   // stethoscope
    {6, {369.599182f, 757.182983f}, 0.25f, 1, 2},  // oxygen mask
    {10, {}, 0, 1, 1, BurstCase::praise_only},     // cuff on the arm: praise, no burst
    {16, {208.799255f, 524.619751f}, 0.25f, 1, 2}, // blood-pressure reading
    {18, {370.799194f, 459.718353f}, 0.5f, 1, 2},  // cream on the belly
    {22, {368.39917f, 453.408508f}, 0.5f, 1, 2},   // tissue
    {24, {537.60199f, 513.348083f}, 0.25f, 1, 2},  // injection
    {5001, {393.958069f, 536.702087f}, 0.5f, 1, 2}, // liquid poured into the machine
};

// The timed pauses and the setters that end them.
const SetterCase kSetters[7] = {
    {11, 10, 2.1f}, {13, 12, 1}, {15, 14, 1}, {24, 25, 1.6f}, {33, 32, 1.1f}, {34, 5001, 3.6f}, {37, 36, 13},
};

const Work_Row kWork[4] = {
    {{539.999084f, 830.197021f}, 3.5f, 4.5f, 6.5f, 7.5f, {.etc = 5.5f, .hint = 7.5f}},  // thermometer
    {{398.39917f, 475.943695f}, 2, 3, 5, 6, {.etc = 4, .hint = 6}},                     // stethoscope
    {{355.199188f, 738.253418f}, 4, 5, 7, 8, {.etc = 5, .hint = 8}},                    // oxygen mask
    {{653.999023f, 868.957581f}, 8, 9, 11, 12, {.hint = 12, .tool_back = 10, .tool_come = 11}},  // glucose drip
};

const Sticker_Row kStickers[6] = {
    {{613.199036f, 857.239258f}, {613.199036f, 857.239258f}},
    {{219.599274f, 841.915344f}, {219.599274f, 841.915344f}},
    {{554.399109f, 331.718414f}, {554.399109f, 231.718414f}},
    {{613.199036f, 740.056213f}, {613.199036f, 740.056213f}},
    {{146.399307f, 278.535339f}, {146.399307f, 178.535339f}},
    {{413.999146f, 871.661865f}, {413.999146f, 871.661865f}},
};

}  // namespace surgery
