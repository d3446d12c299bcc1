// The mother's thought bubble: a bubble picture with wish pictures drawn over it, one wish shown
// at a time. The bubble never takes a touch.
#pragma once

#include <span>
#include <vector>

#include "platform/node.h"

struct Bubble_Look {
  const char* picture = "thinking_popup.png";
  platform::Vec2 bubble_at;
  platform::Vec2 wish_at;
  float bubble_scale = 1;
  float wish_scale = 1;
  bool per_axis = false;  // scales of Design_ScaleX and Design_ScaleY, else of Design_Scale
  int z = 0;
};

class Thought_Bubble {
 public:
  // The bubble, then the wishes in order, all hidden, added to `layer`.
  void Make(platform::Node* layer, const Bubble_Look& look, std::span<const char* const> wishes);

  // The bubble and wish `i` each run: wait `after` seconds, show.
  void Show_Wish(int i, float after);
  // The bubble and wish `i` are hidden at once.
  void Take_Away(int i);
  // From wish `from` to wish `to`: the bubble and `from` hide after `hide_after` seconds, the
  // bubble shows again with `to` after `show_after` seconds (both counted from now).
  void Pass(int from, int to, float hide_after, float show_after);

  platform::Sprite* Picture = nullptr;
  std::vector<platform::Sprite*> Wishes;
};
