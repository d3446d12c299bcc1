/*
 * Turns the handling of tools and items into node actions, opacities and bar percentages. In a
 * rubbing task, Rub_Progress takes the tool's box on each move, changes the opacity of the
 * counters it meets and fills the bar; Rub_Finish_Tests then retires worn counters and
 * Rub_Complete reads the bar. Drags keep their state on the nodes themselves, as named timers that
 * mark an item on its way home or into place. A pick-up must therefore go through Pick_Up or
 * Stop_Way_Home, or the old return goes on running.
 */
#include "game/frame/toolkit.h"

#include <algorithm>
#include <cmath>

#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/activity_frame.h"
#include "game/app/sounds.h"

using namespace platform;

Act After(float delay, Act then) { return act::sequence(act::delay(delay), std::move(then)); }

Act Slide_After(float delay, Vec2 by) { return After(delay, act::move_by(1, Design_Point(by.x, by.y))); }

Act Put_Away(Vec2 home) { return act::sequence(act::move_to(1, Design_Point(home.x, home.y)), act::hide()); }

ProgressBar* Make_Rub_Bar(Layer* layer, Vec2 at) {
  ProgressBar* bar = ProgressBar::make("progress_bar_top.png");
  bar->set_midpoint({0.5f, 0});
  bar->set_change_rate({0, 1});
  bar->set_percentage(0);
  bar->set_position(Design_Point(at.x, at.y));
  bar->set_scale(Design_Scale());
  layer->add_child(bar, 200);
  return bar;
}

Sprite* Make_Progress_Back(Layer* layer, Vec2 at) {
  return Add_Sprite(layer, "progress_bar_back.png", Design_Point(at.x, at.y), 200);
}

void Bar_Slide_In(Sprite* back, float delay, float dx) {
  back->run(act::sequence(act::delay(delay), act::move_by(1, Design_Point(dx, 0))));
}

// Frame and bar run the same timeline, so they stay aligned while they leave.
void Bar_Slide_Out(Sprite* back, ProgressBar* bar, float delay, float dx) {
  const Act out = act::sequence(act::delay(delay), act::move_by(1, Design_Point(dx, 0)));
  back->run(out);
  bar->run(out);
}

Sprite* Make_Hit_Zone(Node* parent, Vec2 at, float a, float b, int z) {
  Sprite* zone = Sprite::make("Gen_efault.png");
  // Rub_Progress reads only the bounding box, so a hidden zone still works as a target.
  zone->set_visible(false);
  zone->set_position(Design_Point(at.x, at.y));
  zone->set_scale(Design_ScaleX() * a, Design_ScaleY() * b);
  parent->add_child(zone, z);
  return zone;
}

Sprite* Make_Target_Ring(Layer* layer, const char* picture, Vec2 at, int z, bool shown) {
  Sprite* ring = Add_Sprite(layer, picture, Design_Point(at.x, at.y), z);
  ring->set_visible(shown);
  ring->run(act::repeat_forever(act::rotate_by(5, 360)));
  return ring;
}

namespace {
// The fraction is cut off on each hit, so the counter falls by whole steps: with k = -0.98, 255
// becomes 254.02 and is stored as 254; with -2.94 it becomes 252. Callers pass 11 or more, so the
// sum stays above zero.
std::uint8_t fallen(std::uint8_t opacity, double k) {
  return static_cast<std::uint8_t>(std::trunc(static_cast<double>(opacity) + k));
}
}  // namespace

namespace {
void Move_Twin(const Rub_Twin& twin, double counter_change) {
  const double d = twin.delta != 0 ? twin.delta : counter_change;
  if (twin.bar) {
    twin.bar->set_percentage(static_cast<float>(static_cast<double>(twin.bar->percentage()) + d));
    return;
  }
  // A twin may start at another opacity than its counter or use a larger step, so it can leave the
  // byte's range; the clamp keeps the cast from wrapping round.
  const double o = std::trunc(static_cast<double>(twin.node->opacity()) + d);
  twin.node->set_opacity(static_cast<std::uint8_t>(std::clamp(o, 0.0, 255.0)));
}
}  // namespace

int Rub_Progress(Rub_Task& task, const Box& tool_box) {
  int hits = 0;
  for (Rub_Target& t : task.targets) {
    if (!tool_box.meets((t.zone ? t.zone : t.counter)->bounding_box())) continue;
    const std::uint8_t o = t.counter->opacity();
    if (t.rising) {
      // A counter rising from 0 takes hits at 0 to 244, which makes 245 of them, the number that
      // fills the bar.
      if (o > 244) continue;
      t.counter->set_opacity(static_cast<std::uint8_t>(o + 1));
    } else {
      // With k = -0.98 a counter falling from 255 takes 245 hits and stops at 10, just where
      // Rub_Finish_Tests picks it up.
      if (o < 11) continue;
      t.counter->set_opacity(fallen(o, task.k));
    }
    for (const Rub_Twin& twin : t.twins) Move_Twin(twin, t.rising ? 1 : task.k);
    ++hits;
    // The bar moves once per target met, so a tool across two targets in range adds about 0.82 in
    // one move.
    task.bar->set_percentage(static_cast<float>(static_cast<double>(task.bar->percentage()) + kRubStep));
    if (task.loop_effect) Audio::get().effect_resume(*task.loop_effect);
  }
  return hits;
}

void Rub_Finish_Tests(Activity_Frame* activity, std::span<const Rub_Finish> finishes, float factor) {
  for (const Rub_Finish& f : finishes) {
    if (f.counter->opacity() > 10) continue;
    activity->Sparkle_Burst(f.burst_at, factor, 0.01f);
    const Vec2 park = Design_Point(2000, 2000);
    // 11 is just above the limit tested at the top of the loop, so the next move passes this
    // counter over and the burst isn't repeated.
    f.counter->set_opacity(11);
    f.counter->set_position(park);
    for (Sprite* twin : f.twins) {
      twin->set_opacity(11);
      twin->set_position(park);
    }
    if (f.then) f.then();
  }
}

bool Rub_Complete(ProgressBar* bar) {
  // The comparison is exact: after 244 hits the bar is at about 99.59 and the task isn't complete.
  // Dropping to 99 makes a repeated test fail while the bar stays untouched.
  if (bar->percentage() != 100) return false;
  bar->set_percentage(99);
  return true;
}

namespace {

struct Throw_Row {
  Container container;
  Vec2 drop;
  Vec2 odd_drop;
  std::function<std::vector<Act>(bool odd_one)> turn;
};

// Each turn lasts 1 s like the jump it is spawned with, so both end together. Only the basket has
// a separate odd drop, 30 less in x and 20 less in y.
const Throw_Row kThrows[] = {
    {Container::bag, {484.799164f, 243.380463f}, {484.799164f, 243.380463f},
     [](bool) { return std::vector<Act>{act::rotate_by(1, 360), act::scale_to(1, 0)}; }},
    {Container::dustbin, {403.912323f, 50.052589f}, {403.912323f, 50.052589f},
     [](bool odd) {
       std::vector<Act> v{act::rotate_by(1, 360)};
       if (odd) v.push_back(act::scale_to(1, 0.8f));
       return v;
     }},
    {Container::basket, {727.598938f, 91.943893f}, {697.598938f, 71.943893f},
     [](bool odd) {
       std::vector<Act> v{act::scale_to(1, 0.8f)};
       if (odd) v.push_back(act::rotate_to(1, 90));
       return v;
     }},
};

}  // namespace

void Bin_Throw(Activity_Frame* activity, Node* item, Container container, bool odd_one) {
  for (const Throw_Row& row : kThrows) {
    if (row.container != container) continue;
    const Vec2 to = odd_one ? row.odd_drop : row.drop;
    std::vector<Act> together{act::jump_to(1, Design_Point(to.x, to.y), 250, 1)};
    for (Act& a : row.turn(odd_one)) together.push_back(std::move(a));
    item->run(act::sequence(act::spawn(std::move(together))));
    activity->Schedule(Effect_Method::ThrowTrash_Sound, 0.5f);
    if (container == Container::bag) Play_Effect("open_the_popup.mp3");
  }
}

void Wobble(Node* picture) {
  picture->run(act::sequence(act::delay(1), act::rotate_to(0.1f, -5), act::rotate_to(0.1f, 5),
                             act::rotate_to(0.1f, 0)));
}

namespace {
constexpr const char* kOnItsWayHome = "Return_Home";
constexpr const char* kShowAfterReturn = "Show_After_Return";
constexpr const char* kOnItsWayIn = "Coming_In";
}  // namespace

// The timer's callback is empty: being scheduled is the whole state, and it clears itself after
// `seconds`.
void Coming_In(Node* item, float seconds) { item->schedule_once(kOnItsWayIn, [](float) {}, seconds); }
bool Is_Coming_In(const Node* item) { return item->is_scheduled(kOnItsWayIn); }

void Go_Home(Node* item, Vec2 home, bool eased, bool hides) {
  const TimedAct move = act::move_to(0.5f, Design_Point(home.x, home.y));
  const Act way = eased ? Act(act::ease_back_out(move)) : Act(move);
  item->run(hides ? act::sequence(way, act::hide()) : way);
  // The marker lasts as long as the move, 0.5 s; change one and the other must follow, or
  // Stop_Way_Home would miss a return or stop later actions.
  item->schedule_once(kOnItsWayHome, [](float) {}, 0.5f);
}

void Return_Home(Node* item, Vec2 home, bool eased, const char* sound, bool hides, Node* partner) {
  if (sound) Play_Effect(sound);
  Go_Home(item, home, eased, hides);
  if (partner) partner->schedule_once(kShowAfterReturn, [partner](float) { partner->set_visible(true); }, 0.5f);
}

void Stop_Way_Home(Node* item) {
  // Without the marker nothing is stopped, so an item at rest keeps the actions it runs.
  if (!item->is_scheduled(kOnItsWayHome)) return;
  item->unschedule(kOnItsWayHome);
  // This also drops a pending hide, which would otherwise make the item vanish in the hand.
  item->stop_all_actions();
}

void Pick_Up(Node* item, Node* partner) {
  Stop_Way_Home(item);
  if (partner) {
    // The re-show is scheduled on the partner, not the item, so it has to be cancelled here, or
    // the partner would appear beside the held item.
    partner->unschedule(kShowAfterReturn);
    partner->set_visible(false);
  }
  item->set_visible(true);
}

void Flip_Book::Run(float start, float each, int rounds, bool hide_last) const {
  const std::size_t n = frames.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<Act> steps{act::delay(start + each * static_cast<float>(i))};
    for (int r = 0; r < rounds; ++r) {
      // Waits while the other frames have their turn. With 3 frames, start 1 and each 0.5, the
      // second frame shows at 1.5, hides at 2, waits 1 s and shows again at 3.
      if (r > 0 && n > 1) steps.push_back(act::delay(each * static_cast<float>(n - 1)));
      steps.push_back(act::show());
      steps.push_back(act::delay(each));
      // The hide is left out only for the last frame in the last round, and only when `hide_last`
      // is false.
      if (hide_last || r + 1 < rounds || i + 1 < n) steps.push_back(act::hide());
    }
    frames[i]->run(act::sequence(std::move(steps)));
  }
}

void Flip_Book::Stop() const {
  for (Sprite* frame : frames) {
    frame->stop_all_actions();
    frame->set_visible(false);
  }
}
