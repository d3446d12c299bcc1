// Steps 11 to 25: seven picnic things come in one by one and are put in their places; then the
// arrow brings the mother in.
#include "game/activities/garden/garden_tables.h"
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/frame/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace garden;


void Garden_View::Picnic_Began(Vec2 p) {
  for (const Picnic_Row& row : kPicnic) {
    if (GenVar != row.tap || !(this->*row.item)->bounding_box().contains(p)) continue;
    GenVar = row.tap + 1;
    Sprite* item = this->*row.item;
    Pick_Up(item);  // only on its way home: one taken while still coming in keeps coming in
    (this->*row.ghost)->set_visible(true);
    Play_Click();
    Stop_Hint();
  }
  if (GenVar == 25 && Arrow_Button->bounding_box().contains(p)) Call_The_Mother();
}

void Garden_View::Picnic_Moved(Vec2 p) {
  for (std::size_t n = 0; n < std::size(kPicnic); ++n) {
    const Picnic_Row& row = kPicnic[n];
    if (GenVar != row.tap + 1) continue;
    Sprite* item = this->*row.item;
    Sprite* ghost = this->*row.ghost;
    item->set_position(p);
    if (!item->bounding_box().meets(ghost->bounding_box())) continue;
    GenVar = row.tap + 2;
    Play_Effect("open_the_popup.mp3");
    item->run(act::jump_to(1, Design_Point(row.place.x, row.place.y), 150, 1));
    ghost->set_visible(false);
    ghost->set_position(Design_Point(2000, 2000));
    if (n + 1 < std::size(kPicnic)) {
      (this->*kPicnic[n + 1].item)->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(-800, 0))));
    } else {
      Arrow_Button->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(-500, 0))));
    }
    Schedule("Etc_Method", 1);
    Stop_Hint();
    Schedule("GenRightPointer_Method", 2);
  }
}

void Garden_View::Picnic_Ended() {
  for (const Picnic_Row& row : kPicnic) {
    if (GenVar != row.tap + 1) continue;
    GenVar = row.tap;
    Return_Home(this->*row.item, kPicnicSpot);
    (this->*row.ghost)->set_visible(false);
  }
}

void Garden_View::Call_The_Mother() {
  GenVar = 26;
  Arrow_Button->set_visible(false);
  Arrow_Button->set_position(Design_Point(2000, 2000));
  Play_Click();
  Mom_Skeleton->run(act::move_by(1, Design_Point(-800, 0)));
  Schedule("ToolCome_Sound", 0.01f);
  Schedule("ToolCome_Sound", 1);
  Bubble.Show_Wish(Wish_Water, 1);
  Glass_Frames[0]->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0))));
  Arm_Setters(GenVar);
  Schedule("Etc_Method", 0.5f);
  Stop_Hint();
  Schedule("GenRightPointer_Method", 2);
}
