// The teeth activity's step rows, in the order of the values they serve, and its rubbing tasks.
#include <vector>

#include "game/activities/teeth/teeth_tables.h"
#include "game/activities/teeth/teeth_view.h"

using namespace platform;
using namespace teeth;

void Teeth_View::Make_Tasks() {
  Brushing_Task = {Brushing_Bar, -0.98, {{Big_Foam, {}, true, Mouth_Zone}}, &Brushing_Sound_Id};
  Foam_Task = {Foam_Wipe_Bar, -0.98, {{Small_Foam, {}}}, &Towel_Sound_Id};
  Spit_Task = {Spit_Wipe_Bar, -0.98, {{Spit_Water[0], {}}}, &Spit_Wipe_Sound_Id};
  Stain_Task = {Stain_Bar, -1.96, {{Stains[0], {}, false, Stain_Zones[0]}, {Stains[1], {}, false, Stain_Zones[1]}},
                &Stain_Sound_Id};
  Rinse_Task = {Rinse_Wipe_Bar, -0.98, {{Spit_Water[1], {}}}, &Rinse_Wipe_Sound_Id};
}

void Teeth_View::Add_Teeth_Steps() {
  std::vector<Step_Row> rows;
  rows.push_back(Own_Step{.ended = [this](Vec2) { ++TouchEnd_Count; }});
  // The germ spray: the popup, then three cycles of panel, bottle and germ.
  rows.push_back(Tap_Step{.ready = 0, .target = &Brush_Germ_Zone, .busy = 1, .hint = 1, .then = Own(&Teeth_View::Open_Germ_Popup)});
  for (int c = 0; c < 3; ++c) {
    const int r = 2 + 5 * c;
    rows.push_back(Drag_Step{.ready = r,
                             .grip = &Spray_Panel,
                             .holding = r + 1,
                             .target = &Spray_Zone,
                             .landed = r + 2,
                             .home = {.to = kSprayRest, .eased = false, .hides = true, .partner = &Spray_Panel},
                             .held = &Spray_Bottle,
                             .hint = 5,
                             .landed_then = [this, c] { Spray_Germ(c); }});
    rows.push_back(Tap_Step{.ready = r + 3,
                            .target = &Live_Germs[c],
                            .busy = r + 4,
                            .hint = c < 2 ? 1.5f : 3,
                            .then = [this, c] { Kill_Germ(c); }});
  }
  // The bowl: the tube opens it, then the six ingredients in order.
  rows.push_back(Tap_Step{.ready = 17, .target = &Tube, .busy = 18, .hint = 2, .then = Own(&Teeth_View::Open_Bowl)});
  for (int k = 0; k < 6; ++k) {
    const int r = 19 + 3 * k;
    Sprite** bubble = &Bubbles[k];
    rows.push_back(Drag_Step{.ready = r,
                             .grip = bubble,
                             .holding = r + 1,
                             .target = &Bowl_Zone,
                             .landed = r + 2,
                             .home = {.to = kBubbleHomes[k]},
                             .hint = k < 5 ? 2.0f : 4.0f,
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
                           .hint = 1,
                           .landed_then = Own(&Teeth_View::Brush_Laid)});
  rows.push_back(Drag_Step{.ready = 40,
                           .grip = &Tube,
                           .holding = 41,
                           .target = &Tube_Drop_Zone,
                           .landed = 42,
                           .home = {.to = kTubeHome},
                           .hint = 3,
                           .landed_then = Own(&Teeth_View::Paste_Squeezed)});
  rows.push_back(Drag_Step{.ready = 43,
                           .grip = &Paste_Brush,
                           .holding = 44,
                           .target = nullptr,
                           .landed = 45,
                           .home = {.to = kBrushAtWork},
                           .picked = [this] { Take_Brush(Brushing_Sound_Id); },
                           .moving = [this] { Brush_Rub(Brushing_Task, Brush_Probe); },
                           .returned = [this] { Let_Go_Of_Brush(Brushing_Sound_Id, kBubblesHome); },
                           .probe = &Brush_Probe,
                           .probe_offset = kBrushOffset});
  rows.push_back(Own_Step{.moved = [this](Vec2) {
    if (Rub_Complete(Brushing_Bar)) Brushing_Done();
  }});
  rows.push_back(Drag_Step{.ready = 46,
                           .grip = &Towel,
                           .holding = 47,
                           .target = nullptr,
                           .landed = 48,
                           .home = {.to = kTowelAtWork},
                           .pick_sound = nullptr,
                           .picked = [this] { Take_Towel(Towel_Sound_Id, "towel.mp3"); },
                           .moving = [this] { Rub_Progress(Foam_Task, Towel_Probes[0]->bounding_box()); },
                           .returned = [this] { Audio::get().effect_stop(Towel_Sound_Id); },
                           .probe = &Towel_Probes[0]});
  rows.push_back(Own_Step{.moved = [this](Vec2) {
    if (Rub_Complete(Foam_Wipe_Bar)) Foam_Wiped();
  }});
  for (int k = 0; k < 2; ++k) {
    // The glass, given once after the wiping and once after the inside of the mouth.
    const int r = k == 0 ? 49 : 66;
    rows.push_back(Drag_Step{.ready = r,
                             .grip = &Rest_Glass[0],
                             .holding = r + 1,
                             .target = &Glass_Zones[k],
                             .landed = r + 2,
                             .home = {.to = kGlassRest, .eased = false, .hides = true, .partner = &Rest_Glass[0]},
                             .held = &Carried_Glass,
                             .hint = 7.5f,
                             .picked = Own(&Teeth_View::Take_Glass),
                             .landed_then = [this, k] { Gargle_And_Spit(k); },
                             .returned = Own(&Teeth_View::Glass_Home)});
    if (k == 0) {
      rows.push_back(Drag_Step{.ready = 52,
                               .grip = &Towel,
                               .holding = 53,
                               .target = nullptr,
                               .landed = 54,
                               .home = {.to = kTowelAtWork},
                               .pick_sound = nullptr,
                               .picked = [this] { Take_Towel(Spit_Wipe_Sound_Id, "wipe_window_rub_2.mp3"); },
                               .moving = [this] { Rub_Progress(Spit_Task, Towel_Probes[1]->bounding_box()); },
                               .returned = [this] { Audio::get().effect_stop(Spit_Wipe_Sound_Id); },
                               .probe = &Towel_Probes[1]});
      rows.push_back(Own_Step{.moved = [this](Vec2) {
        if (Rub_Complete(Spit_Wipe_Bar)) Spit_Wiped();
      }});
      // The inside of the mouth: the mouth opens it, then the two germs in either order.
      rows.push_back(Tap_Step{.ready = 55, .target = &Inside_Zone, .busy = 56, .sound = nullptr, .hint = 2,
                              .then = Own(&Teeth_View::Open_Inside)});
      for (int g = 0; g < 2; ++g)
        rows.push_back(Tap_Step{.ready = 0,
                                .target = &Inside_Germs[g],
                                .busy = 1,
                                .then = [this, g] { Kill_Inside_Germ(g); },
                                .key = {.flag = &Germ_Flags[g], .during = 57}});
      rows.push_back(Own_Step{.began = [this](Vec2) { Germs_Test(); }});
      // The plucker and its four dots; a move that plucks one ends there.
      rows.push_back(Drag_Step{.ready = 59,
                               .grip = &Plucker,
                               .holding = 60,
                               .target = nullptr,
                               .landed = 61,
                               .home = {.to = kPluckerHome},
                               .moving = Own(&Teeth_View::Pluck_Tests),
                               .probe = &Plucker_Probe,
                               .probe_offset = kPluckerOffset});
      rows.push_back(Own_Step{.moved = [this](Vec2) {
        if (!Plucked_Now) Dots_Test();
      }});
      // The stains, brushed with the brush of the zoomed mouth.
      rows.push_back(Drag_Step{.ready = 63,
                               .grip = &Paste_Brush,
                               .holding = 64,
                               .target = nullptr,
                               .landed = 65,
                               .home = {.to = kInsideBrush},
                               .picked = [this] { Take_Brush(Stain_Sound_Id); },
                               .moving = [this] { Brush_Rub(Stain_Task, Inside_Brush_Probe); },
                               .returned = [this] { Let_Go_Of_Brush(Stain_Sound_Id, kInsideBubbles); },
                               .probe = &Inside_Brush_Probe,
                               .probe_offset = kBrushOffset});
      rows.push_back(Own_Step{.moved = [this](Vec2) {
        if (Plucked_Now) return;
        Stain_Tests();
        if (Rub_Complete(Stain_Bar)) Stains_Done();
      }});
    }
  }
  // The last wiping ends the activity.
  rows.push_back(Drag_Step{.ready = 69,
                           .grip = &Towel,
                           .holding = 70,
                           .target = nullptr,
                           .landed = 71,
                           .home = {.to = kTowelAtWork},
                           .pick_sound = nullptr,
                           .picked = [this] { Take_Towel(Rinse_Wipe_Sound_Id, "wipe_window_rub_2.mp3"); },
                           .moving = [this] { Rub_Progress(Rinse_Task, Towel_Probes[2]->bounding_box()); },
                           .returned = [this] { Audio::get().effect_stop(Rinse_Wipe_Sound_Id); },
                           .probe = &Towel_Probes[2]});
  rows.push_back(Own_Step{.moved = [this](Vec2) {
    if (!Plucked_Now && Rub_Complete(Rinse_Wipe_Bar)) Rinse_Wiped();
    Plucked_Now = false;
  }});
  Add_Steps(rows);
}
