// The teeth activity's step rows, in the order of the values they serve, and its rubbing tasks.
#include <vector>

#include "game/activities/teeth/teeth_tables.h"
#include "game/activities/teeth/teeth_view.h"

using namespace platform;
using namespace teeth;

// Pairs each rub bar with the sprites that rubbing works on; the rub rows refer to these tasks by
// address. The bars, sprites and zones are read here as they stand, so they must have been made
// before this runs. Brushing and the stains also name the zone to be rubbed, while the three wipes
// give the sprite alone.
void Teeth_View::Make_Tasks() {
  Brushing_Task = {Brushing_Bar, -0.98, {{Big_Foam, {}, true, Mouth_Zone}}};
  Foam_Task = {Foam_Wipe_Bar, -0.98, {{Small_Foam, {}}}};
  Spit_Task = {Spit_Wipe_Bar, -0.98, {{Spit_Water[0], {}}}};
  // Two stains share this one bar, each rubbed in its own zone. Stain_Tests deals with a stain as
  // it finishes, and Stains_Done with the task as a whole.
  Stain_Task = {Stain_Bar, -1.96, {{Stains[0], {}, false, Stain_Zones[0]}, {Stains[1], {}, false, Stain_Zones[1]}}};
  Rinse_Task = {Rinse_Wipe_Bar, -0.98, {{Spit_Water[1], {}}}};
}

// A row waits at its ready value, and a success leaves the step at the busy, landed or done value.
// From there the setter table brings the next ready value after a delay. The hint is looked up
// under the value still standing, so its delay must be shorter than the setter's: the tap at 0
// leaves 1, its hint comes after 1 s, and 2 is set after 1.1 s.
void Teeth_View::Add_Teeth_Steps() {
  std::vector<Step_Row> rows;
  // Counts ended touches and names no step value.
  rows.push_back(Own_Step{.ended = [this](Vec2) { ++TouchEnd_Count; }});
  // The germ spray: the popup, then three cycles of panel, bottle and germ.
  rows.push_back(Tap_Step{.ready = 0, .target = &Brush_Germ_Zone, .busy = 1, .success = {.hint = 1},
                          .then = Own(&Teeth_View::Open_Germ_Popup)});
  // Five values a cycle, so the cycles start at 2, 7 and 12 and the last one ends at 16, just
  // before the tube's 17.
  for (int c = 0; c < 3; ++c) {
    const int r = 2 + 5 * c;
    // The finger takes the panel, but the bottle is what is carried. The landing value r + 2 holds
    // for 5.1 s, since Spray_Germ waits 4 s and then lets the germ jump for 1 s; the germ can be
    // tapped once it has arrived.
    rows.push_back(Drag_Step{.ready = r,
                             .grip = &Spray_Panel,
                             .holding = r + 1,
                             .target = &Spray_Zone,
                             .landed = r + 2,
                             .home = {.to = kSprayRest, .eased = false, .hides = true, .partner = &Spray_Panel},
                             .held = &Spray_Bottle,
                             .success = {.hint = 5},
                             .landed_then = [this, c] { Spray_Germ(c); }});
    // The third germ's hint waits 3 s instead of 1.5 because Kill_Germ then closes the popup, with
    // a 2 s delay and 1 s of shrinking.
    rows.push_back(Tap_Step{.ready = r + 3,
                            .target = &Live_Germs[c],
                            .busy = r + 4,
                            .success = {.etc = 1, .hint = c < 2 ? 1.5f : 3},
                            .then = [this, c] { Kill_Germ(c); }});
  }
  // The bowl: the tube opens it, then the six ingredients in order, each its own row.
  rows.push_back(Tap_Step{.ready = 17, .target = &Tube, .busy = 18, .success = {.hint = 2},
                          .then = Own(&Teeth_View::Open_Bowl)});
  // Three values a drop: 19, 20, 21 for the first and 34, 35, 36 for the sixth. Eight bubbles have
  // homes in the table, but the last two get no row and cannot be dragged.
  for (int k = 0; k < 6; ++k) {
    const int r = 19 + 3 * k;
    // The address of the member slot is copied into the lambda below; capturing this local by
    // reference would leave it dangling after the loop turn.
    Sprite** bubble = &Bubbles[k];
    // The sixth drop's hint waits 4 s, the time Drop_Ingredient needs to close the bowl popup: a 3
    // s delay and 1 s of shrinking.
    rows.push_back(Drag_Step{.ready = r,
                             .grip = bubble,
                             .holding = r + 1,
                             .target = &Bowl_Zone,
                             .landed = r + 2,
                             .home = {.to = kBubbleHomes[k]},
                             .success = {.etc = 2, .hint = k < 5 ? 2.0f : 4.0f},
                             .picked = [bubble] { (*bubble)->set_z(5); },
                             .landed_then = [this, k] { Drop_Ingredient(k); }});
  }
  // Brushing, wiping and spitting.
  rows.push_back(Drag_Step{.ready = 37,
                           .grip = &Cup_Brush,
                           .holding = 38,
                           .target = &Brush_Drop_Zone,
                           .landed = 39,
                           .home = {.to = kCupBrush, .eased = false, .hides = true, .partner = &Cup_Brush},
                           .held = &Bare_Brush,
                           .success = {.hint = 1},
                           .landed_then = Own(&Teeth_View::Brush_Laid)});
  // The tube serves twice: tapped at 17 to open the bowl, dragged here at 40. The step value keeps
  // the two rows apart. No separate held sprite is named, so the tube itself is moved.
  rows.push_back(Drag_Step{.ready = 40,
                           .grip = &Tube,
                           .holding = 41,
                           .target = &Tube_Drop_Zone,
                           .landed = 42,
                           .home = {.to = kTubeHome},
                           .success = {.hint = 3},
                           .landed_then = Own(&Teeth_View::Paste_Squeezed)});
  // The bubbles use the same offset as the brush's probe, so they stay with the point that rubs
  // and not with the finger.
  const Follower bubbles{.node = &Brush_Bubbles, .offset = kBrushOffset, .home = kBubblesHome, .eased = true,
                         .hides = false};
  // What rubs is a probe 130 left of and 20 below the finger: with the finger at (500, 400) it is
  // at (370, 380). Changing one offset without the other would part the bubbles from the spot
  // being brushed.
  rows.push_back(Rub_Step{.ready = 43,
                          .grip = &Paste_Brush,
                          .holding = 44,
                          .task = &Brushing_Task,
                          .done = 45,
                          .home = {.to = kBrushAtWork},
                          .loop = "brushing_teeth.mp3",
                          .loop_id = &Brushing_Sound_Id,
                          .first_sound = kClick,
                          .pick_sound = nullptr,
                          .completed = Own(&Teeth_View::Brushing_Done),
                          .success = {.hint = 3},
                          .probe = &Brush_Probe,
                          .probe_offset = kBrushOffset,
                          .followers = {bubbles}});
  // The towel returns in the rows at 52 and 69; each of its three rows has its own probe, task and
  // loop id, so one wiping shares no progress with another.
  rows.push_back(Rub_Step{.ready = 46,
                          .grip = &Towel,
                          .holding = 47,
                          .task = &Foam_Task,
                          .done = 48,
                          .home = {.to = kTowelAtWork},
                          .loop = "towel.mp3",
                          .loop_id = &Towel_Sound_Id,
                          .completed = Own(&Teeth_View::Foam_Wiped),
                          .success = {.etc = 1, .hint = 3},
                          .probe = &Towel_Probes[0]});
  // The first turn adds the glass and everything up to the stains, the second adds the glass again
  // and leaves. That keeps the rows in the order of their values, with 66 to 68 after 65.
  for (int k = 0; k < 2; ++k) {
    // The glass, given once after the wiping and once after the inside of the mouth.
    const int r = k == 0 ? 49 : 66;
    // The long hint delay covers the gargling and spitting started on landing; the setter follows
    // at 7.6 s. The same glass is used both times, with a zone of its own for each.
    rows.push_back(Drag_Step{.ready = r,
                             .grip = &Rest_Glass[0],
                             .holding = r + 1,
                             .target = &Glass_Zones[k],
                             .landed = r + 2,
                             .home = {.to = kGlassRest, .eased = false, .hides = true, .partner = &Rest_Glass[0]},
                             .held = &Carried_Glass,
                             .success = {.hint = 7.5f},
                             .picked = Own(&Teeth_View::Take_Glass),
                             .landed_then = [this, k] { Gargle_And_Spit(k); },
                             .returned = Own(&Teeth_View::Glass_Home)});
    // What follows belongs to the first turn; without the break those rows would be added twice.
    if (k == 1) break;
    // Wipes the first puddle, Spit_Water[0]. The second glass leaves its puddle in Spit_Water[1],
    // which the row at 69 wipes.
    rows.push_back(Rub_Step{.ready = 52,
                            .grip = &Towel,
                            .holding = 53,
                            .task = &Spit_Task,
                            .done = 54,
                            .home = {.to = kTowelAtWork},
                            .loop = "wipe_window_rub_2.mp3",
                            .loop_id = &Spit_Wipe_Sound_Id,
                            .completed = Own(&Teeth_View::Spit_Wiped),
                            .success = {.etc = 1, .hint = 2},
                            .probe = &Towel_Probes[1]});
    // The inside of the mouth: the mouth opens it, then the two germs in either order.
    rows.push_back(Tap_Step{.ready = 55, .target = &Inside_Zone, .busy = 56, .sound = nullptr, .success = {.hint = 2},
                            .then = Own(&Teeth_View::Open_Inside)});
    // Here 0 and 1 are values of the germ's own flag, not of the step, which stays at 57
    // meanwhile. That is what allows either order, and why these rows do not clash with the first
    // tap at 0.
    for (int g = 0; g < 2; ++g)
      rows.push_back(Tap_Step{.ready = 0,
                              .target = &Inside_Germs[g],
                              .busy = 1,
                              .then = [this, g] { Kill_Inside_Germ(g); },
                              .key = {.flag = &Germ_Flags[g], .during = 57}});
    // Placed after the two taps whose flags it reads. Germs_Test returns until both are 1, then
    // makes them 2, so later touches do not start the plucker again.
    rows.push_back(Own_Step{.began = [this](Vec2) { Germs_Test(); }});
    // The plucker and its four dots, the first met of those not yet plucked; a pluck ends the move.
    std::vector<Drag_Target> dots;
    // The dots share the landed value 61, so the flags tell which are gone. While some remain,
    // Pluck sets 59 again after 2.75 s, when the plucker is home: 0.5 jump, 1 pull, 0.25 pause, 1
    // return.
    for (int d = 0; d < 4; ++d)
      dots.push_back({.node = &Dot_Rings[d], .landed = 61, .flag = &Dot_Flags[d], .then = [this, d] { Pluck(d); }});
    // The row has no target or landed value of its own; the dots' entries carry them. The probe
    // sits 60 left of and 120 above the finger, at the plucker's tip.
    rows.push_back(Drag_Step{.ready = 59,
                             .grip = &Plucker,
                             .holding = 60,
                             .home = {.to = kPluckerHome},
                             .ends_move = true,
                             .probe = &Plucker_Probe,
                             .probe_offset = kPluckerOffset,
                             .targets = dots});
    // Tested on moves, since a dot is plucked during a drag and not by a tap. Dots_Test acts once:
    // it turns the four flags from 1 to 2 and steps to 62.
    rows.push_back(Own_Step{.moved = [this](Vec2) { Dots_Test(); }});
    // The stains, brushed with the brush of the zoomed mouth; each bursts where it finishes.
    rows.push_back(Rub_Step{.ready = 63,
                            .grip = &Paste_Brush,
                            .holding = 64,
                            .task = &Stain_Task,
                            .done = 65,
                            .home = {.to = kInsideBrush},
                            .loop = "brushing_teeth.mp3",
                            .loop_id = &Stain_Sound_Id,
                            .first_sound = kClick,
                            .pick_sound = nullptr,
                            .finish_tests = Own(&Teeth_View::Stain_Tests),
                            .completed = Own(&Teeth_View::Stains_Done),
                            .success = {.hint = 3, .tool_back = 1},
                            .probe = &Inside_Brush_Probe,
                            .probe_offset = kBrushOffset,
                            .followers = {{.node = &Brush_Bubbles, .offset = kBrushOffset, .home = kInsideBubbles,
                                           .eased = true, .hides = false}}});
  }
  // The last wiping ends the activity.
  rows.push_back(Rub_Step{.ready = 69,
                          .grip = &Towel,
                          .holding = 70,
                          .task = &Rinse_Task,
                          .done = 71,
                          .home = {.to = kTowelAtWork},
                          .loop = "wipe_window_rub_2.mp3",
                          .loop_id = &Rinse_Wipe_Sound_Id,
                          .completed = Own(&Teeth_View::Rinse_Wiped),
                          .probe = &Towel_Probes[2]});
  // The rows hold addresses of this view's members and lambdas over this, so they must not be used
  // after the view is gone.
  Add_Steps(rows);
}
