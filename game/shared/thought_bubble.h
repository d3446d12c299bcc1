// The thought bubble: a bubble picture with wish pictures drawn over it, one wish shown at a
// time. A wish is one picture or several shown and hidden together. The bubble never takes a
// touch.
#pragma once

#include <span>
#include <vector>

#include "platform/node.h"

struct Bubble_Look {
  const char* picture = "thinking_popup.png";
  platform::Vec2 bubble_at;
  platform::Vec2 wish_at{};  // every wish picture's place when each wish is one picture
  float bubble_scale = 1;
  float wish_scale = 1;
  bool per_axis = false;  // scales of Design_ScaleX and Design_ScaleY, else of Design_Scale
  int z = 0;
};

// One picture of a wish, at its own place and scale.
struct Wish_Picture {
  int wish;  // the pictures of one wish show and hide together
  const char* picture;
  platform::Vec2 at;
  float scale = 1;
  bool per_axis = false;
};

class Thought_Bubble {
 public:
  // The bubble, then one picture per wish in order, each at the look's wish place and scale, all
  // hidden, added to `layer`.
  void Make(platform::Node* layer, const Bubble_Look& look, std::span<const char* const> wishes);
  // The bubble, then the pictures in order, each at its own place and scale, all hidden, added to
  // `layer`. The look gives the bubble only (its `per_axis` is the bubble's).
  void Make(platform::Node* layer, const Bubble_Look& look, std::span<const Wish_Picture> pictures);

  // The bubble and the pictures of wish `i` are shown at once.
  void Show_Wish(int i);
  // The bubble and the pictures of wish `i` each run: wait `after` seconds, show.
  void Show_Wish(int i, float after);
  // The bubble and the pictures of wish `i` are hidden at once.
  void Take_Away(int i);
  // From wish `from` to wish `to`: the bubble and `from` hide after `hide_after` seconds, the
  // bubble shows again with `to` after `show_after` seconds (both counted from now).
  void Pass(int from, int to, float hide_after, float show_after);

  platform::Sprite* Picture = nullptr;
  std::vector<platform::Sprite*> Wishes;  // the wish pictures in the order made

 private:
  // The pictures of wish `i`.
  std::vector<platform::Sprite*> Of(int i) const;
  std::vector<int> wish_of_;  // the wish of each picture
};
