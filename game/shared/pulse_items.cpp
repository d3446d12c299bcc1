/*
 * Runs a group of pulsing sprites that are dragged into a container, with one state flag per item
 * deciding what each touch does. Pick turns 0 into 1, Drag moves the items at 1 and turns them
 * into 2 on contact, Release puts those still at 1 back to 0, and All_In turns a full set of 2s
 * into 3s. Items and flags share an index from 0, while the pulse keys count from 1.
 */
#include "game/shared/pulse_items.h"

#include <algorithm>

#include "game/frame/activity_frame.h"
#include "game/app/globals.h"
#include "game/frame/activity_frame.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;

// The flags stay in the caller's storage: it must outlive this object and hold an entry for each
// item, as the loops index it by item without a check.
Pulse_Items::Pulse_Items(Activity_Frame* owner, std::vector<Pulse_Item> items, std::span<int> flags,
                         Pulse_Container container)
    : owner_(owner), items_(std::move(items)), flags_(flags), container_(container) {}

void Pulse_Items::TrashScale(int k) {
  const Pulse_Item& item = items_.at(k - 1);
  item.node->run(act::repeat_forever(act::sequence(act::scale_to(0.5f, item.grown), act::scale_to(0.5f, item.rest))));
}

void Pulse_Items::Schedule_Pulses(float delay) {
  for (int k = 1; k <= static_cast<int>(items_.size()); ++k)
    owner_->schedule_once(Pulse_Key(k), [this, k](float) { TrashScale(k); }, delay);
}

void Pulse_Items::TrashZorder_Decrease() {
  for (const Pulse_Item& item : items_) item.node->store_z(0);
}

void Pulse_Items::Dustbin_Particle() { owner_->Sparkle_Burst(container_.burst_at, 0.5f, -1); }

bool Pulse_Items::Pick(Vec2 point) {
  bool picked = false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Sprite* node = items_[i].node;
    if (flags_[i] != 0 || !node->bounding_box().contains(point)) continue;
    flags_[i] = 1;
    node->stop_all_actions();
    // A release just before may still have its pulse restart pending; it must not reach a held item.
    owner_->unschedule(Pulse_Key(static_cast<int>(i) + 1));
    // When boxes overlap, a later item in the list also lowers the one picked just before it to 2,
    // so the last stands alone at 5.
    for (std::size_t j = 0; j < items_.size(); ++j)
      if (j != i) items_[j].node->set_z(2);
    node->set_z(5);
    Play_Click();
    owner_->Stop_Hint();
    picked = true;
  }
  return picked;
}

void Pulse_Items::Drag(Vec2 point) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (flags_[i] != 1) continue;
    Sprite* node = items_[i].node;
    node->set_position(point);
    if (!node->bounding_box().meets(container_.front->bounding_box())) continue;
    // Set before the throw starts, so further moves and the release leave the flying item alone.
    flags_[i] = 2;
    Bin_Throw(owner_, node, container_.kind, items_[i].odd_one);
    Wobble(container_.back);
    Wobble(container_.front);
    if (container_.praise) owner_->Schedule(&Activity_Frame::rendomsound, 1);
    // The key is shared: throws at 0 s and 0.6 s give one burst, at 1.6 s.
    owner_->schedule_once("Dustbin_Particle", [this](float) { Dustbin_Particle(); }, 1);
  }
}

bool Pulse_Items::All_In() {
  if (!std::all_of(flags_.begin(), flags_.end(), [](int f) { return f == 2; })) return false;
  // With the flags at 3 the test above fails on the next call, which keeps the owner from
  // finishing twice.
  std::fill(flags_.begin(), flags_.end(), 3);
  return true;
}

void Pulse_Items::Release() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (flags_[i] != 1) continue;
    // Idle again at once, so the item can be caught on its way home; Pick then cancels the restart
    // scheduled below.
    flags_[i] = 0;
    Return_Home(items_[i].node, items_[i].home, true, container_.return_sound);
    const int k = static_cast<int>(i) + 1;
    owner_->schedule_once(Pulse_Key(k), [this, k](float) { TrashScale(k); }, 0.5f);
    owner_->schedule_once("TrashZorder_Decrease", [this](float) { TrashZorder_Decrease(); }, 0.5f);
  }
}
