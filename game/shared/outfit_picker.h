// Dressing a character from a side panel: two tabs of five choices each. A tab brings its own
// icons into view and parks the other tab's; an icon puts its piece on (hiding the other pieces of
// its tab) with a small burst; the done button closes the panel and hands over to the activity.
// It keeps no state of its own: which tab shows is where its icons stand, and which piece is
// worn is which worn sprite is visible.
// The hospital's newborn and the school bag's child use it, each with its own nodes and values.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/frame/steps.h"
#include "platform/node.h"

class Activity_Frame;

struct Outfit_Tab {
  platform::Sprite* button = nullptr;
  std::array<platform::Sprite*, 5> icons{};
  std::array<platform::Sprite*, 5> worn{};  // all at one point on the character
  std::array<const char*, 5> extra_sounds{};  // played right after the click, or none
  // Schedules the activity's burst method for a chosen piece after the given delay.
  std::function<void(float delay)> schedule_burst;
};

struct Outfit_Setup {
  int ready = 0;  // the step value at which the picker takes taps
  int busy = 0;   // set by every accepted tap
  int rearm = 0;  // the setter that brings the ready value back after a tab or icon tap ...
  float rearm_after = 1;
  int done = 0;  // ... and the one the done button schedules
  float done_after = 2.1f;
  float shown_x = 700, parked_x = 1200;
  float first_row_y = 0, row_step = 70;  // icon k (from 1) stands at first_row_y - (k - 1) x row_step
  platform::Sprite* side_panel = nullptr;
  platform::Sprite* done_button = nullptr;
  std::array<Outfit_Tab, 2> tabs;
};

class Outfit_Picker {
 public:
  Outfit_Picker(Activity_Frame* owner, Outfit_Setup setup) : owner_(owner), setup_(std::move(setup)) {}
  Outfit_Picker(const Outfit_Picker&) = delete;
  Outfit_Picker& operator=(const Outfit_Picker&) = delete;

  // The picker's tap rows, for the activity to add at their place in its walk: the done button,
  // tab A, its icons, tab B, its icons, in that order, each at the ready value; the first whose
  // box holds the point acts. A tab plays no click; an icon plays the click and its piece's
  // extra sound.
  std::vector<Step_Row> Rows();

  // What the done button brings in besides closing the picker (run right after its own moves).
  std::function<void()> continuation;

  // Where icon k (from 1) of a tab stands, in view or parked.
  platform::Vec2 Row(int k, bool shown) const;
  const Outfit_Setup& setup() const { return setup_; }

 private:
  void Show_Tab(int tab);
  void Choose(int tab, int k);
  void Done();
  void Tool_Sounds();

  Activity_Frame* owner_;
  Outfit_Setup setup_;
};
