// The feeding activity's step rows, in the order the three handlers walk them.
#include "game/activities/eating/eating_tables.h"
#include "game/activities/eating/eating_view.h"
#include "game/app/globals.h"
#include "game/frame/toolkit.h"

using namespace platform;
using namespace eating;

void Eating_View::Add_Eating_Steps() {
  const auto part = [this](int k) {
    return Drag_Step{.ready = 2 + 3 * k, .grip = &Part_Buttons[k], .holding = 3 + 3 * k, .target = &Part_Zones[k],
                     .landed = 4 + 3 * k, .home = {.to = kPartHomes[k], .eased = false, .hides = true},
                     .held = &Chair_Parts[k], .success = {.etc = 1, .hint = k < 2 ? 1.0f : 4.0f},
                     .landed_then = [this, k] { Part_Fitted(k); }};
  };
  // The held screwdriver's second frame goes with the finger, hidden. The screwdriver answers only
  // once it has slid in, after the ring over screw A has shown.
  const auto driver = [this](int ready, Sprite* const* probe, Vec2 offset, Hook landed, Success success) {
    return Drag_Step{.ready = ready, .grip = &Driver_Tool, .holding = ready + 1, .target = &Screw_Frames[0][0],
                     .landed = ready + 2,
                     .home = {.to = kDriverOnTable, .eased = false, .hides = true, .partner = &Driver_Tool},
                     .held = &Held_Driver[0], .success = success,
                     .moving = [this] { Held_Driver[1]->set_position(Held_Driver[0]->position()); },
                     .landed_then = std::move(landed), .probe = probe, .probe_offset = offset};
  };
  const auto wire = [this](Wire w) {
    return Tap_Step{.ready = 0, .target = &Wire_Zones[w], .busy = 1, .sound = "Electric.mp3",
                    .then = [this, w] { Wire_Connected(w); }, .key = {.flag = &Wire_Flags[w], .during = 19}};
  };
  // The full spoon to the bottle: the powder on it goes 45 left of and 13 above the finger and is
  // what meets the bottle's mouth; let go, the spoon goes back to the tin, the powder to its place.
  const auto spoonful = [this](int ready, bool first) {
    return Drag_Step{.ready = ready, .grip = &Powder_Spoon, .holding = ready + 1, .target = &Bottle_Mouth_Zone,
                     .landed = ready + 2, .home = {.to = kSpoonAtTin}, .success = {.etc = 2, .hint = 3},
                     .landed_then = [this, first] { Spoonful_In(first); }, .key = {.var = MilkVar},
                     .probe = &Spoon_Powder, .probe_offset = kPowderOnSpoon,
                     .followers = {{.node = &Spoon_Powder, .offset = kPowderOnSpoon, .home = kPowderHome,
                                    .eased = true, .hides = false}}};
  };
  const auto fruit = [this](Kind k) {
    return Tap_Step{.ready = 6, .target = &Flying_Fruits[k], .busy = 6, .then = [this, k] { Fruit_Taken(k); },
                    .key = {.var = FruitVar}, .ends_touch = true};
  };
  Add_Steps({
      Own_Step{.ended = [this](Vec2) { ++TouchEnd_Count; }},
      // The chair and the baby.
      Tap_Step{.ready = 0, .target = &Chair_Zone, .busy = 1, .success = {.hint = 1},
               .then = Own(&Eating_View::Open_Chair_Popup)},
      part(0),
      part(1),
      part(2),
      Drag_Step{.ready = 11, .grip = &Baby, .holding = 12, .target = &Part_Zones[2], .landed = 13,
                .home = {.to = kBabyWaits}, .success = {.etc = 1, .hint = 2},
                .landed_then = Own(&Eating_View::Baby_Seated)},
      // The mixer.
      Tap_Step{.ready = 13, .target = &Mixer_Set[2], .busy = 14, .success = {.etc = 0.5f, .hint = 2, .tool_come = 1},
               .then = Own(&Eating_View::Open_Mixer)},
      driver(14, &Driver_Probe, {20, -140}, Own(&Eating_View::Unscrew), {.hint = 8, .tool_back = 7}),
      Tap_Step{.ready = 17, .target = &Back_Cover, .busy = 18, .sound = kWoodClick,
               .success = {.hint = 1, .tool_back = 0.01f}, .then = Own(&Eating_View::Cover_Off)},
      // The wires, in the order blue, green, red: one touch may connect several; then the test of
      // all three, whatever the step, and on every touch end the zones of those tapped come back.
      wire(blue),
      wire(green),
      wire(red),
      Own_Step{.began = [this](Vec2) { Wires_Test(); }, .ended = [this](Vec2) { Wires_Release(); }},
      Tap_Step{.ready = 21, .target = &Back_Cover, .busy = 22, .sound = kWoodClick,
               .success = {.hint = 2}, .then = Own(&Eating_View::Cover_On)},
      driver(22, &Screw_Probe, {20, -160}, Own(&Eating_View::Screw_In), {.etc = 8, .tool_back = 7, .tool_come = 8}),
      // The chickoo shake: the press on the lit button takes the glass, its back and its drink.
      Drag_Step{.ready = 5, .grip = &Request_Buttons[chickoo], .holding = 6, .target = &Mouth_Zone, .landed = 7,
                .home = {.to = kGlassHome, .eased = false, .hides = true}, .held = &Drink_Glass[2],
                .success = {.etc = 4, .hint = 4}, .picked = Own(&Eating_View::Glass_Taken),
                .landed_then = Own(&Eating_View::Chickoo_Drunk), .key = {.var = ChickooVar},
                .followers = {{.node = &Drink_Glass[0], .home = kGlassHome},
                              {.node = &Drink_Glass[1], .offset = kDrinkInGlass, .home = kDrinkHome}}},
      // The milk bottle.
      Tap_Step{.ready = 5, .target = &Request_Buttons[milk], .busy = 6, .success = {.hint = 1},
               .then = Own(&Eating_View::Open_Milk_Popup), .key = {.var = MilkVar}},
      Drag_Step{.ready = 7, .grip = &Pour_Kettle, .holding = 8, .target = &Bottle_Mouth_Zone, .landed = 9,
                .home = {.to = kKettleHome}, .success = {.etc = 3.5f, .hint = 4.4f},
                .landed_then = Own(&Eating_View::Kettle_Poured), .key = {.var = MilkVar}},
      Drag_Step{.ready = 10, .grip = &Powder_Spoon, .holding = 11, .target = &Tin_Zone, .landed = 12,
                .home = {.to = kSpoonHome}, .success = {.hint = 1},
                .picked =
                    [this] {
                      Powder_Spoon->set_z(2);
                      Spoon_Powder->set_z(3);
                    },
                .landed_then = Own(&Eating_View::Spoon_Filled), .key = {.var = MilkVar}},
      spoonful(13, true),
      spoonful(16, false),
      Drag_Step{.ready = 19, .grip = &Popup_Cap, .holding = 20, .target = &Bottle_Mouth_Zone, .landed = 21,
                .home = {.to = kCapHome}, .success = {.etc = 5, .hint = 7}, .picked = [this] { Popup_Cap->set_z(5); },
                .landed_then = Own(&Eating_View::Cap_On), .key = {.var = MilkVar}, .probe = &Cap_Probe},
      // The feeding bottle: taken by its back, carried by its top, its milk and back with it.
      Drag_Step{.ready = 22, .grip = &Feeding_Bottle[1], .holding = 23, .target = &Mouth_Zone, .landed = 24,
                .home = {.to = kBottleIn}, .held = &Feeding_Bottle[2], .success = {.hint = 3},
                .landed_then = Own(&Eating_View::Milk_Drunk), .key = {.var = MilkVar},
                .followers = {{.node = &Feeding_Bottle[0], .home = kBottleIn, .eased = true, .hides = false},
                              {.node = &Feeding_Bottle[1], .home = kBottleIn, .eased = true, .hides = false}}},
      // The radio.
      Tap_Step{.ready = 5, .target = &Request_Buttons[radio], .busy = 6, .success = {.hint = 1, .tool_come = 0.01f},
               .then = Own(&Eating_View::Radio_In), .key = {.var = TapeVar}},
      Tap_Step{.ready = 7, .target = &Radio_Set, .busy = 8, .success = {.hint = 1},
               .then = Own(&Eating_View::Radio_Played), .key = {.var = TapeVar}},
      // The fruit game: the start, then on the same touch too one fruit at most, the orange over
      // the apple, the apple over the berry, the berry over the grape.
      Tap_Step{.ready = 5, .target = &Request_Buttons[fruits], .busy = 6,
               .success = {.hint = 1, .tool_back = 0.01f, .tool_come = 1},
               .then = Own(&Eating_View::Start_Fruit_Game), .key = {.var = FruitVar}},
      fruit(orange),
      fruit(apple),
      fruit(berry),
      fruit(grape),
  });
}
