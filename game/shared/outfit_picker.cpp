#include "game/shared/outfit_picker.h"

#include "game/app/globals.h"
#include "game/frame/activity_frame.h"
#include "game/frame/sounds.h"
#include "platform/action.h"

using namespace platform;

Vec2 Outfit_Picker::Row(int k, bool shown) const {
  return Design_Point(shown ? setup_.shown_x : setup_.parked_x, setup_.first_row_y - setup_.row_step * (k - 1));
}

bool Outfit_Picker::Began(Vec2 point) {
  if (owner_->GenVar != setup_.ready) return false;
  if (setup_.done_button->bounding_box().contains(point)) {
    Done();
    return true;
  }
  for (int tab = 0; tab < 2; ++tab) {
    if (setup_.tabs[tab].button->bounding_box().contains(point)) {
      Show_Tab(tab);
      return true;
    }
    for (int k = 1; k <= 5; ++k) {
      if (setup_.tabs[tab].icons[k - 1]->bounding_box().contains(point)) {
        Choose(tab, k);
        return true;
      }
    }
  }
  return false;
}

void Outfit_Picker::Tool_Sounds() {
  owner_->Schedule("ToolBack_Sound", 0.01f);
  owner_->Schedule("ToolCome_Sound", 0.6f);
}

void Outfit_Picker::Show_Tab(int tab) {
  owner_->Step_To(setup_.busy);
  for (int k = 1; k <= 5; ++k) {
    setup_.tabs[tab].icons[k - 1]->run(act::move_to(1, Row(k, true)));
    setup_.tabs[1 - tab].icons[k - 1]->set_position(Row(k, false));
  }
  Tool_Sounds();
  owner_->Schedule_Setter(setup_.rearm, setup_.rearm_after);
  owner_->Stop_Hint();
}

void Outfit_Picker::Choose(int tab, int k) {
  const Outfit_Tab& t = setup_.tabs[tab];
  owner_->Step_To(setup_.busy);
  Play_Click();
  for (int i = 1; i <= 5; ++i) t.worn[i - 1]->set_visible(i == k);
  if (const char* extra = t.extra_sounds[k - 1]) Play_Effect(extra);
  const Vec2 at = t.burst_at;
  owner_->schedule_once(t.burst_method, [owner = owner_, at](float) { owner->Sparkle_Burst(at, 0.5f, 0.25f); }, 0.1f);
  owner_->Schedule_Setter(setup_.rearm, setup_.rearm_after);
  owner_->Stop_Hint();
}

void Outfit_Picker::Done() {
  owner_->Step_To(setup_.busy);
  setup_.done_button->run(act::move_by(1, Design_Point(500, 0)));
  for (const Outfit_Tab& t : setup_.tabs) {
    for (int k = 1; k <= 5; ++k) t.icons[k - 1]->run(act::move_to(1, Row(k, false)));
    t.button->run(act::move_by(1, Design_Point(-500, 0)));
  }
  setup_.side_panel->run(act::move_by(1, Design_Point(500, 0)));
  if (continuation) continuation();
  Tool_Sounds();
  owner_->Schedule_Setter(setup_.done, setup_.done_after);
  owner_->Stop_Hint();
}
