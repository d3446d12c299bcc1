/*
 * Builds the sprites for carrying a pipe to a ring and returns the drag row that ties them
 * together. The row and its callbacks reach the sprites through the caller's node struct, so the
 * makers have to fill it before the row is used. None of the makers sets Water, which the landing
 * uses: that one the caller supplies.
 */
#include "game/shared/pipe_to_ring.h"

#include "game/app/globals.h"
#include "game/frame/activity_frame.h"
#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;

void Make_Pipe_Panel(Node* parent, Pipe_Nodes& nodes) {
  Make_Sprite(parent, {&nodes.Panel, "panel_water_paip.png", kPipePanelPlace});
  nodes.Panel->set_position(nodes.Panel->position() + Vec2{500, 0});
  const Vec2 anchor{0.15f, 0.15f};
  Make_Sprite(parent, {&nodes.Loose_Pipe, "panel_water_paip_01.png", kPipePanelPlace, 1, false, false, 0, 255, anchor});
  Make_Sprite(parent, {&nodes.Fitted_Pipe, "panel_water_paip_02.png", {652.79895f, 273.126923f}, 1, false, false, 0,
                       255, anchor});
}

void Make_Pipe_Ring(Layer* layer, Pipe_Nodes& nodes, int z) {
  nodes.Ring = Make_Target_Ring(layer, "Round.png", {646.799011f, 512.901428f}, z);
}

void Make_Pipe_Probe(Layer* layer, Pipe_Nodes& nodes) {
  nodes.Probe = Make_Hit_Zone(layer, {393.599152f, 377.690186f}, 6, 2);
}

Drag_Step Pipe_To_Ring(Activity_Frame* owner, Pipe_Nodes& nodes, int ready, Hook placed) {
  // The callbacks run long after this call returns, so they hold the struct's address; it must
  // neither move nor die while the row is in use.
  Pipe_Nodes* n = &nodes;
  return Drag_Step{
      .ready = ready,
      .grip = &nodes.Panel,
      .holding = ready + 1,
      .target = &nodes.Ring,
      .landed = ready + 2,
      .home = {.to = kPipePanelPlace, .eased = false, .hides = true, .partner = &nodes.Panel},
      .held = &nodes.Loose_Pipe,
      .picked = [n] { n->Loose_Pipe->set_z(6); },
      .landed_then =
          [owner, n, placed] {
            n->Ring->set_visible(false);
            n->Ring->set_position(Design_Point(2000, 2000));
            // The swap falls at 1 s, when the jump ends: the loose pipe hides, the fitted one
            // shows, and the water grows from 1 s to 3 s.
            n->Loose_Pipe->run(
                act::sequence(act::jump_to(1, Design_Point(597.59906f, 502.985931f), 100, 1), act::hide()));
            n->Fitted_Pipe->run(After(1, act::show()));
            n->Water->run(After(1, act::scale_to(2, 1)));
            owner->Schedule(Effect_Method::Water_Sound, 1);
            if (placed) placed();
          },
      .probe = &nodes.Probe,
      .probe_offset = {80, 0},
  };
}
