// Steps 11 to 25: seven picnic things come in one by one and are put in their places; then the
// arrow brings the mother in.
#include "game/activities/garden/garden_tables.h"
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace garden;


// Item n hops onto its faint copy; the next comes in, or the arrow after the last.
void Garden_View::Place_Picnic_Item(std::size_t n) {
  const Picnic_Row& row = kPicnic[n];
  Sprite* ghost = this->*row.ghost;
  (this->*row.item)->run(act::jump_to(1, Design_Point(row.place.x, row.place.y), 150, 1));
  ghost->set_visible(false);
  ghost->set_position(Design_Point(2000, 2000));
  if (n + 1 < std::size(kPicnic)) {
    (this->*kPicnic[n + 1].item)->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(-800, 0))));
  } else {
    Arrow_Button->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(-500, 0))));
  }
}

void Garden_View::Call_The_Mother() {
  Arrow_Button->set_visible(false);
  Arrow_Button->set_position(Design_Point(2000, 2000));
  Mom_Skeleton->run(act::move_by(1, Design_Point(-800, 0)));
  Schedule(Effect_Method::ToolCome_Sound, 0.01f);
  Schedule(Effect_Method::ToolCome_Sound, 1);
  Bubble.Show_Wish(Wish_Water, 1);
  Glass_Frames[0]->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0))));
}
