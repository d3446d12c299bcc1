#include "game/shared/pipe_to_ring.h"

#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/activity_frame.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;

namespace {
Sprite* Pipe(Node* parent, const char* picture) {
  Sprite* pipe = Add_Sprite(parent, picture, Design_Point(kPipePanelPlace.x, kPipePanelPlace.y), 0);
  pipe->set_anchor({0.15f, 0.15f});
  pipe->set_visible(false);
  return pipe;
}

// The panel's show after a release, keyed on the owner so that a pick in between drops it.
constexpr const char* kPanelBack = "Pipe_Panel_Back";
}  // namespace

void Make_Pipe_Panel(Node* parent, Pipe_Nodes& nodes) {
  nodes.Panel = Add_Sprite(parent, "panel_water_paip.png", Design_Point(kPipePanelPlace.x, kPipePanelPlace.y), 0);
  nodes.Panel->set_position(nodes.Panel->position() + Vec2{500, 0});
  nodes.Loose_Pipe = Pipe(parent, "panel_water_paip_01.png");
  nodes.Fitted_Pipe = Pipe(parent, "panel_water_paip_02.png");
  nodes.Fitted_Pipe->set_position(Design_Point(652.79895f, 273.126923f));
}

void Make_Pipe_Ring(Layer* layer, Pipe_Nodes& nodes, int z) {
  nodes.Ring = Make_Target_Ring(layer, "Round.png", {646.799011f, 512.901428f}, z);
}

void Make_Pipe_Probe(Layer* layer, Pipe_Nodes& nodes) {
  nodes.Probe = Make_Hit_Zone(layer, {393.599152f, 377.690186f}, 6, 2);
}

bool Pipe_To_Ring::Began(Vec2 point) {
  if (owner_->GenVar != Ready() || !nodes_.Panel->bounding_box().contains(point)) return false;
  owner_->Step_To(Held());
  Pick_Up(nodes_.Loose_Pipe);
  owner_->unschedule(kPanelBack);
  nodes_.Panel->set_visible(false);
  nodes_.Loose_Pipe->set_visible(true);
  nodes_.Loose_Pipe->set_z(6);
  Play_Click();
  owner_->Stop_Hint();
  return true;
}

bool Pipe_To_Ring::Moved(Vec2 point) {
  if (owner_->GenVar != Held()) return false;
  nodes_.Loose_Pipe->set_position(point);
  nodes_.Probe->set_position(point + Vec2{80, 0});
  if (!nodes_.Probe->bounding_box().meets(nodes_.Ring->bounding_box())) return false;
  owner_->Step_To(Placed());
  nodes_.Ring->set_visible(false);
  nodes_.Ring->set_position(Design_Point(2000, 2000));
  Play_Effect("open_the_popup.mp3");
  nodes_.Loose_Pipe->run(act::sequence(act::jump_to(1, Design_Point(597.59906f, 502.985931f), 100, 1), act::hide()));
  nodes_.Fitted_Pipe->run(act::sequence(act::delay(1), act::show()));
  nodes_.Water->run(act::sequence(act::delay(1), act::scale_to(2, 1)));
  owner_->Schedule("Water_Sound", 1);
  owner_->Stop_Hint();
  return true;
}

void Pipe_To_Ring::Ended() {
  if (owner_->GenVar != Held()) return;
  owner_->Step_To(Ready());
  Return_Home(nodes_.Loose_Pipe, kPipePanelPlace, false);
  nodes_.Loose_Pipe->run(act::sequence(act::delay(0.5f), act::hide()));
  Sprite* panel = nodes_.Panel;
  owner_->schedule_once(kPanelBack, [panel](float) { panel->set_visible(true); }, 0.5f);
}
