/*
 * Makes a bubble picture and its wish pictures, all hidden, and from then on changes only their
 * visibility, at once or through delayed actions. `Wishes` and `wish_of_` run in parallel: entry k
 * of one is a sprite, entry k of the other the wish it belongs to. `Make` fills both and has to
 * come first, since the showing and hiding calls find their sprites through `Of`.
 */
#include "game/shared/thought_bubble.h"

#include <string>

#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/log.h"

using namespace platform;

void Thought_Bubble::Make(Node* layer, const Bubble_Look& look, std::span<const char* const> wishes) {
  std::vector<Wish_Picture> pictures;
  for (std::size_t i = 0; i < wishes.size(); ++i)
    pictures.push_back({static_cast<int>(i), wishes[i], look.wish_at, look.wish_scale, look.per_axis});
  Make(layer, look, pictures);
}

void Thought_Bubble::Make(Node* layer, const Bubble_Look& look, std::span<const Wish_Picture> pictures) {
  Make_Sprite(layer, {&Picture, look.picture, look.bubble_at, look.bubble_scale, look.per_axis, false, look.z});
  // Sized before the loop, because each row is given the address of an existing slot to write to.
  Wishes.assign(pictures.size(), nullptr);
  wish_of_.clear();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Wish_Picture& p = pictures[i];
    Make_Sprite(layer, {&Wishes[i], p.picture, p.at, p.scale, p.per_axis, false, look.z});
    wish_of_.push_back(p.wish);
  }
}

std::vector<Sprite*> Thought_Bubble::Of(int i) const {
  std::vector<Sprite*> out;
  for (std::size_t k = 0; k < Wishes.size(); ++k)
    if (wish_of_[k] == i) out.push_back(Wishes[k]);
  // An unknown wish is only logged: the callers then loop over nothing and the bubble alone
  // changes.
  if (out.empty()) log_write(LogPriority::warn, "Thought_Bubble", "no picture shows wish " + std::to_string(i));
  return out;
}

void Thought_Bubble::Show_Wish(int i) {
  Picture->set_visible(true);
  for (Sprite* s : Of(i)) s->set_visible(true);
}

void Thought_Bubble::Show_Wish(int i, float after) {
  Picture->run(After(after, act::show()));
  for (Sprite* s : Of(i)) s->run(After(after, act::show()));
}

void Thought_Bubble::Take_Away(int i) {
  Picture->set_visible(false);
  for (Sprite* s : Of(i)) s->set_visible(false);
}

void Thought_Bubble::Pass(int from, int to, float hide_after, float show_after) {
  // Delays in a sequence add up: to hide at 1 s and show at 1.5 s it waits 1 s, then 0.5 s. So
  // `show_after` must not be less than `hide_after`.
  Picture->run(act::sequence(act::delay(hide_after), act::hide(), act::delay(show_after - hide_after), act::show()));
  for (Sprite* s : Of(from)) s->run(After(hide_after, act::hide()));
  for (Sprite* s : Of(to)) s->run(After(show_after, act::show()));
}
