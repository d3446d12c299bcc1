/*
 * Makes two frames blink in turn through two endless one-second action loops, started by a delayed
 * call on the owner.
 */
#include "game/shared/spray_blink.h"

#include "platform/action.h"

using namespace platform;

namespace {
constexpr const char* kStartKey = "SprayShowHide_Method";
}  // namespace

void Spray_Blink::Start_After(float delay) {
  // The scheduled call holds `this`, so the object must stay at its address until the start has
  // fired or `Stop` has dropped it.
  owner_->schedule_once(kStartKey, [this](float) { SprayShowHide_Method(); }, delay);
}

void Spray_Blink::SprayShowHide_Method() {
  first_->run(act::repeat_forever(act::sequence(act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f))));
  second_->run(act::repeat_forever(act::sequence(act::delay(0.5f), act::show(), act::delay(0.5f), act::hide())));
}

void Spray_Blink::Stop() {
  owner_->unschedule(kStartKey);
  first_->stop_all_actions();
  second_->stop_all_actions();
}
