// The water pipe taken from its side panel and dragged onto a ring above the tub, which then
// fills: three step values, ready (the panel answers a tap), held (the pipe follows the finger)
// and placed. The pipe counts as placed when its probe, 80 right of the finger, meets the ring.
//
// The owner makes the nodes where its set-up wants them (the makers below) and runs its own
// continuation when `Moved` reports the placement; it may add its own actions to the two
// pipes after the ones this piece starts.
#pragma once

#include "platform/node.h"

class Activity_Frame;

struct Pipe_Nodes {
  platform::Sprite* Panel = nullptr;        // "panel_water_paip.png", parked 500 right of its place
  platform::Sprite* Loose_Pipe = nullptr;   // "panel_water_paip_01.png", the held pipe, hidden
  platform::Sprite* Fitted_Pipe = nullptr;  // "panel_water_paip_02.png", the pipe in place, hidden
  platform::Sprite* Ring = nullptr;         // the target ring, hidden and turning
  platform::Sprite* Probe = nullptr;        // the pipe's 6 x 2 hit probe
  platform::Sprite* Water = nullptr;        // the owner's water picture, grown from scale 0
};

// The panel, then the two pipes, at z 0.
void Make_Pipe_Panel(platform::Node* parent, Pipe_Nodes& nodes);
void Make_Pipe_Ring(platform::Layer* layer, Pipe_Nodes& nodes, int z);
void Make_Pipe_Probe(platform::Layer* layer, Pipe_Nodes& nodes);

// Where the panel stands once it has slid in; the loose pipe's home.
inline constexpr platform::Vec2 kPipePanelPlace{650.399048f, 201.014267f};

class Pipe_To_Ring {
 public:
  Pipe_To_Ring() = default;
  Pipe_To_Ring(Activity_Frame* owner, Pipe_Nodes nodes, int ready)
      : owner_(owner), nodes_(nodes), ready_(ready) {}

  int Ready() const { return ready_; }
  int Held() const { return ready_ + 1; }
  int Placed() const { return ready_ + 2; }
  const Pipe_Nodes& Nodes() const { return nodes_; }

  // At the ready value, a touch in the panel's box (shown or not) takes the pipe; a pipe still
  // on its way back stops where it is and the panel stays hidden. True when taken.
  bool Began(platform::Vec2 point);
  // While held: the pipe and its probe follow the finger. True on the move that places it.
  bool Moved(platform::Vec2 point);
  // While held: the pipe goes home in 0.5 s and hides; the panel shows again then.
  void Ended();

 private:
  Activity_Frame* owner_ = nullptr;
  Pipe_Nodes nodes_;
  int ready_ = 0;
};
