// The feeding activity's step rows, in the order the three handlers walk them.
#include "game/activities/eating/eating_tables.h"
#include "game/activities/eating/eating_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;
using namespace eating;

namespace {
// A picture that goes with a held item home, eased and left shown.
void Eased_Follower_Home(Node* follower, Vec2 home) {
  follower->run(act::ease_back_out(act::move_to(0.5f, DP(home.x, home.y))));
  follower->schedule_once("Return_Home", [](float) {}, 0.5f);
}
}  // namespace

void Eating_View::Add_Eating_Steps() {
  const auto part = [this](int k) {
    return Drag_Step{.ready = 2 + 3 * k, .grip = &Part_Buttons[k], .holding = 3 + 3 * k, .target = &Part_Zones[k],
                     .landed = 4 + 3 * k, .home = {.to = kPartHomes[k], .eased = false, .hides = true},
                     .held = &Chair_Parts[k], .success = {.hint = k < 2 ? 1.0f : 4.0f},
                     .landed_then = [this, k] { Part_Fitted(k); }};
  };
  // The held screwdriver's second frame goes with the finger. The screwdriver answers only once
  // it has slid in, after the ring over screw A has shown.
  const auto driver = [this](int ready, Sprite* const* probe, Vec2 offset, Hook landed) {
    return Drag_Step{.ready = ready, .grip = &Driver_Tool, .holding = ready + 1, .target = &Screw_Frames[0][0],
                     .landed = ready + 2,
                     .home = {.to = kDriverOnTable, .eased = false, .hides = true, .partner = &Driver_Tool},
                     .held = &Held_Driver[0], .success = {.hint = ready == 14 ? 8.0f : kNoHint},
                     .moving = [this] { Held_Driver[1]->set_position(Held_Driver[0]->position()); },
                     .landed_then = std::move(landed), .probe = probe, .probe_offset = offset};
  };
  const Step_Key chickoo_key{.flag = &ChickooVar, .during = 25};
  const Step_Key milk_key{.flag = &MilkVar, .during = 25};
  const Step_Key tape_key{.flag = &TapeVar, .during = 25};
  const Step_Key fruit_key{.flag = &FruitVar, .during = 25};
  Add_Steps({
      Own_Step{.ended = [this](Vec2) { ++TouchEnd_Count; }},
      // The chair and the baby.
      Tap_Step{.ready = 0, .target = &Chair_Zone, .busy = 1, .success = {.hint = 1}, .then = Own(&Eating_View::Open_Chair_Popup)},
      part(0),
      part(1),
      part(2),
      Drag_Step{.ready = 11, .grip = &Baby, .holding = 12, .target = &Part_Zones[2], .landed = 13,
                .home = {.to = kBabyWaits}, .success = {.hint = 2}, .landed_then = Own(&Eating_View::Baby_Seated)},
      // The mixer.
      Tap_Step{.ready = 13, .target = &Mixer_Set[2], .busy = 14, .success = {.hint = 2}, .then = Own(&Eating_View::Open_Mixer)},
      driver(14, &Driver_Probe, {20, -140}, Own(&Eating_View::Unscrew)),
      Tap_Step{.ready = 17, .target = &Back_Cover, .busy = 18, .sound = kWoodClick, .success = {.hint = 1},
               .then = Own(&Eating_View::Cover_Off)},
      Own_Step{.began =
                   [this](Vec2 p) {
                     for (Wire w : {blue, green, red}) Wire_Tap(w, p);
                     Wires_Test();
                   },
               .ended = [this](Vec2) { Wires_Release(); }},
      Tap_Step{.ready = 21, .target = &Back_Cover, .busy = 22, .sound = kWoodClick, .success = {.hint = 2},
               .then = Own(&Eating_View::Cover_On)},
      driver(22, &Screw_Probe, {20, -160}, Own(&Eating_View::Screw_In)),
      // The chickoo shake: the press on the lit button takes the glass.
      Drag_Step{.ready = 5, .grip = &Request_Buttons[chickoo], .holding = 6, .target = &Mouth_Zone, .landed = 7,
                .home = {.to = kGlassHome, .eased = false, .hides = true}, .held = &Drink_Glass[2], .success = {.hint = 4},
                .picked =
                    [this] {
                      Pick_Up(Drink_Glass[0]);
                      Pick_Up(Drink_Glass[1]);
                      Glass_Taken();
                    },
                .moving =
                    [this] {
                      Drink_Glass[0]->set_position(Drink_Glass[2]->position());
                      Drink_Glass[1]->set_position(Drink_Glass[2]->position() + DP(-25, -100));
                    },
                .landed_then = Own(&Eating_View::Chickoo_Drunk),
                .returned =
                    [this] {
                      Go_Home(Drink_Glass[0], kGlassHome, false, true);
                      Go_Home(Drink_Glass[1], kDrinkHome, false, true);
                    },
                .key = chickoo_key},
      // The milk bottle.
      Tap_Step{.ready = 5, .target = &Request_Buttons[milk], .busy = 6, .success = {.hint = 1},
               .then = Own(&Eating_View::Open_Milk_Popup), .key = milk_key},
      Drag_Step{.ready = 7, .grip = &Pour_Kettle, .holding = 8, .target = &Bottle_Mouth_Zone, .landed = 9,
                .home = {.to = kKettleHome}, .success = {.hint = 4.4f}, .landed_then = Own(&Eating_View::Kettle_Poured), .key = milk_key},
      Drag_Step{.ready = 10, .grip = &Powder_Spoon, .holding = 11, .target = &Tin_Zone, .landed = 12,
                .home = {.to = kSpoonHome}, .success = {.hint = 1},
                .picked =
                    [this] {
                      Powder_Spoon->set_z(2);
                      Spoon_Powder->set_z(3);
                    },
                .landed_then = Own(&Eating_View::Spoon_Filled), .key = milk_key},
      Drag_Step{.ready = 13, .grip = &Powder_Spoon, .holding = 14, .target = &Bottle_Mouth_Zone, .landed = 15,
                .home = {.to = kSpoonAtTin}, .success = {.hint = 3}, .picked = [this] { Pick_Up(Spoon_Powder); },
                .landed_then = [this] { Spoonful_In(true); },
                .returned = [this] { Eased_Follower_Home(Spoon_Powder, kPowderHome); },
                .key = milk_key, .probe = &Spoon_Powder, .probe_offset = {-45, 13}},
      Drag_Step{.ready = 16, .grip = &Powder_Spoon, .holding = 17, .target = &Bottle_Mouth_Zone, .landed = 18,
                .home = {.to = kSpoonAtTin}, .success = {.hint = 3}, .picked = [this] { Pick_Up(Spoon_Powder); },
                .landed_then = [this] { Spoonful_In(false); },
                .returned = [this] { Eased_Follower_Home(Spoon_Powder, kPowderHome); },
                .key = milk_key, .probe = &Spoon_Powder, .probe_offset = {-45, 13}},
      Drag_Step{.ready = 19, .grip = &Popup_Cap, .holding = 20, .target = &Bottle_Mouth_Zone, .landed = 21,
                .home = {.to = kCapHome}, .success = {.hint = 7}, .picked = [this] { Popup_Cap->set_z(5); },
                .landed_then = Own(&Eating_View::Cap_On), .key = milk_key, .probe = &Cap_Probe},
      Drag_Step{.ready = 22, .grip = &Feeding_Bottle[1], .holding = 23, .target = &Mouth_Zone, .landed = 24,
                .home = {.to = kBottleIn}, .held = &Feeding_Bottle[2], .success = {.hint = 3},
                .picked =
                    [this] {
                      Pick_Up(Feeding_Bottle[0]);
                      Pick_Up(Feeding_Bottle[1]);
                    },
                .moving =
                    [this] {
                      for (Sprite* s : {Feeding_Bottle[0], Feeding_Bottle[1]}) s->set_position(Feeding_Bottle[2]->position());
                    },
                .landed_then = Own(&Eating_View::Milk_Drunk),
                .returned =
                    [this] {
                      for (Sprite* s : {Feeding_Bottle[0], Feeding_Bottle[1]})
                        Eased_Follower_Home(s, kBottleIn);
                    },
                .key = milk_key},
      // The radio.
      Tap_Step{.ready = 5, .target = &Request_Buttons[radio], .busy = 6, .success = {.hint = 1}, .then = Own(&Eating_View::Radio_In),
               .key = tape_key},
      Tap_Step{.ready = 7, .target = &Radio_Set, .busy = 8, .success = {.hint = 1}, .then = Own(&Eating_View::Radio_Played),
               .key = tape_key},
      // The fruit game: the start, then the fruits, on the same touch too.
      Tap_Step{.ready = 5, .target = &Request_Buttons[fruits], .busy = 6, .success = {.hint = 1},
               .then = Own(&Eating_View::Start_Fruit_Game), .key = fruit_key},
      Own_Step{.began = [this](Vec2 p) { if (FruitVar == 6) Fruit_Tap(p); }},
  });
}
