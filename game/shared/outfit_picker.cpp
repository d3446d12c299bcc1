/*
 * Drives a two-tab clothes chooser whose pieces and timings come from setup_. Rows turns the done
 * button, the tabs and their icons into tap steps for the owner's touch handling, and the taps
 * lead to Show_Tab, Choose or Done. Icons travel between a shown and a parked column, both
 * computed by Row.
 */
#include "game/shared/outfit_picker.h"

#include "game/app/globals.h"
#include "game/frame/activity_frame.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;

// k counts from 1 at the top: with first_row_y 800 and row_step 100, row 3 is at 800 - 100 * 2 =
// 600.
Vec2 Outfit_Picker::Row(int k, bool shown) const {
  return Design_Point(shown ? setup_.shown_x : setup_.parked_x, setup_.first_row_y - setup_.row_step * (k - 1));
}

// Gives 13 rows: done, then a tab and its five icons, twice. The callbacks capture this, so the
// picker must outlive the rows.
std::vector<Step_Row> Outfit_Picker::Rows() {
  const Row_Setter rearm{setup_.rearm, setup_.rearm_after};
  std::vector<Step_Row> rows;
  rows.push_back(Tap_Step{.ready = setup_.ready,
                          .target = &setup_.done_button,
                          .busy = setup_.busy,
                          .sound = nullptr,
                          .then = [this] { Done(); },
                          .ends_touch = true,
                          .setter = {setup_.done, setup_.done_after}});
  for (int tab = 0; tab < 2; ++tab) {
    rows.push_back(Tap_Step{.ready = setup_.ready,
                            .target = &setup_.tabs[tab].button,
                            .busy = setup_.busy,
                            .sound = nullptr,
                            .then = [this, tab] { Show_Tab(tab); },
                            .ends_touch = true,
                            .setter = rearm});
    for (int k = 1; k <= 5; ++k)
      rows.push_back(Tap_Step{.ready = setup_.ready,
                              .target = &setup_.tabs[tab].icons[k - 1],
                              .busy = setup_.busy,
                              .then = [this, tab, k] { Choose(tab, k); },
                              .ends_touch = true,
                              .setter = rearm});
  }
  return rows;
}

void Outfit_Picker::Tool_Sounds() {
  owner_->Schedule(Effect_Method::ToolBack_Sound, 0.01f);
  owner_->Schedule(Effect_Method::ToolCome_Sound, 0.6f);
}

void Outfit_Picker::Show_Tab(int tab) {
  for (int k = 1; k <= 5; ++k) {
    setup_.tabs[tab].icons[k - 1]->run(act::move_to(1, Row(k, true)));
    // The other tab's icons jump to their parked places at once, while the chosen ones glide in
    // over 1 s.
    setup_.tabs[1 - tab].icons[k - 1]->set_position(Row(k, false));
  }
  Tool_Sounds();
}

void Outfit_Picker::Choose(int tab, int k) {
  const Outfit_Tab& t = setup_.tabs[tab];
  // Shows the chosen piece and hides the other four, so one piece per tab is worn after a choice.
  for (int i = 1; i <= 5; ++i) t.worn[i - 1]->set_visible(i == k);
  if (const char* extra = t.extra_sounds[k - 1]) Play_Effect(extra);
  if (t.schedule_burst) t.schedule_burst(0.1f);
}

void Outfit_Picker::Done() {
  setup_.done_button->run(act::move_by(1, Design_Point(500, 0)));
  for (const Outfit_Tab& t : setup_.tabs) {
    // Both tabs are parked, as either may be the one on show.
    for (int k = 1; k <= 5; ++k) t.icons[k - 1]->run(act::move_to(1, Row(k, false)));
    t.button->run(act::move_by(1, Design_Point(-500, 0)));
  }
  setup_.side_panel->run(act::move_by(1, Design_Point(500, 0)));
  // An empty continuation is skipped; a set one runs as the pieces start to leave, not after their
  // 1 s moves.
  if (continuation) continuation();
  Tool_Sounds();
}
