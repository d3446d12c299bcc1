/*
 * Makes each letter of a label transparent, then lets a repeating tick turn them opaque in order,
 * with the position kept in the caller's Story_Text.
 */
#include "game/shared/label_text.h"

#include "game/app/globals.h"
#include "platform/action.h"

using namespace platform;

namespace {
constexpr Color3 kBlack{0, 0, 0};
}

Label* Make_Story_Label(Node* layer, Story_Text& story, const std::string& text, int z) {
  Label* label = Label::make(text, "fonts/DK Frozen Memory.otf", 30, {}, HAlign::left, VAlign::top);
  label->set_dimensions({600, 100});
  label->set_position(Design_Point(391.199188f, 48.676319f));
  label->set_color(kBlack);
  label->set_opacity(0);
  // The label's opacity does not reach its letters on this platform: hide them one by one.
  for (int i = 0; i < label->length(); ++i)
    if (Letter* letter = label->letter(i)) letter->set_opacity(0);
  layer->add_child(label, z);
  story = Story_Text{label, nullptr, 0};
  return label;
}

// The tick holds story by reference, so the Story_Text must outlive the schedule.
void Start_Label_text(Node* owner, Story_Text& story, std::function<void()> end) {
  owner->schedule(
      "Label_text", [owner, &story, end = std::move(end)](float) { Label_text(owner, story, end); },
      kLabelTextPeriod);
}

void Label_text(Node* owner, Story_Text& story, const std::function<void()>& end) {
  if (story.Letter_Index < story.Story_Label->length()) {
    // A character without a letter object is skipped but still uses up a tick.
    if (Letter* letter = story.Story_Label->letter(story.Letter_Index)) {
      story.Story_Letter = letter;
      letter->set_opacity(255);
      letter->set_z(100);
      letter->set_color(kBlack);
    }
    ++story.Letter_Index;
    return;
  }
  story.Letter_Index = 0;
  // end belongs to the scheduled closure, so it is handed on before unschedule takes that closure
  // away. For 20 characters the 21st tick gets here, after about 1.4 s.
  owner->run(act::sequence(act::delay(0.5f), act::call(end)));
  owner->unschedule("Label_text");
}
