#include "game/shared/thought_bubble.h"

#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;

void Thought_Bubble::Make(Node* layer, const Bubble_Look& look, std::span<const char* const> wishes) {
  const Sprite_Row bubble{&Picture, look.picture, look.bubble_at, look.bubble_scale, look.per_axis, false, look.z};
  Make_Sprites(layer, {&bubble, 1});
  Wishes.assign(wishes.size(), nullptr);
  for (std::size_t i = 0; i < wishes.size(); ++i) {
    const Sprite_Row wish{&Wishes[i], wishes[i], look.wish_at, look.wish_scale, look.per_axis, false, look.z};
    Make_Sprites(layer, {&wish, 1});
  }
}

void Thought_Bubble::Show_Wish(int i, float after) {
  Picture->run(After(after, act::show()));
  Wishes[static_cast<std::size_t>(i)]->run(After(after, act::show()));
}

void Thought_Bubble::Take_Away(int i) {
  Picture->set_visible(false);
  Wishes[static_cast<std::size_t>(i)]->set_visible(false);
}

void Thought_Bubble::Pass(int from, int to, float hide_after, float show_after) {
  Picture->run(act::sequence(act::delay(hide_after), act::hide(), act::delay(show_after - hide_after), act::show()));
  Wishes[static_cast<std::size_t>(from)]->run(After(hide_after, act::hide()));
  Wishes[static_cast<std::size_t>(to)]->run(After(show_after, act::show()));
}
