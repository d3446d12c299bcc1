// The typewriter story label: a text under a story panel, revealed one letter per tick.
//
// The owner keeps a `Story_Text`, makes its label with `Make_Story_Label` and starts the reveal
// with `Start_Label_text`. Each tick (`Label_text`, every 0.065 s) reveals the next character;
// the tick after the last one ends the reveal, and the owner's end callback runs 0.5 s later as a
// call-function step on the owner. Hiding the label does not stop the ticks.
#pragma once

#include <functional>
#include <string>

#include "platform/label.h"
#include "platform/node.h"

struct Story_Text {
  platform::Label* Story_Label = nullptr;
  platform::Letter* Story_Letter = nullptr;  // the letter revealed last
  int Letter_Index = 0;                      // the next character to reveal
};

inline constexpr float kLabelTextPeriod = 0.065f;

// The label: "fonts/DK Frozen Memory.otf" at size 30, left and top aligned, a 600 by 100 box
// centred on (391.199188, 48.676319), black and fully transparent, added to `layer` at `z`.
platform::Label* Make_Story_Label(platform::Node* layer, Story_Text& story, const std::string& text, int z);

// Schedules the tick "Label_text" on `owner`, repeating every 0.065 s from now.
void Start_Label_text(platform::Node* owner, Story_Text& story, std::function<void()> end);

// One tick.
void Label_text(platform::Node* owner, Story_Text& story, const std::function<void()>& end);
