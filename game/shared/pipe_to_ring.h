// The water pipe taken from its side panel and dragged onto a ring above the tub, which then
// fills: three step values, ready (the panel answers a tap, shown or not), held (the pipe follows
// the finger, the panel hidden) and placed. The pipe counts as placed when its probe, 80 right of
// the finger, meets the ring's box. Let go short of the ring, the pipe goes home in 0.5 s and
// hides, and the panel shows again then; taken again on its way, it stays in the hand.
// The bathroom and the baby bath use it, each with its own nodes and ready value.
//
// The owner makes the nodes where its set-up wants them (the makers below), keeps them in a
// `Pipe_Nodes` member and adds the step row; `placed` is the owner's continuation, which may add
// its own actions to the two pipes after the ones the placement starts.
#pragma once

#include "game/frame/steps.h"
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

// The step row, at the ready value `ready` (held ready + 1, placed ready + 2), on nodes that
// live as long as the owner.
Drag_Step Pipe_To_Ring(Activity_Frame* owner, Pipe_Nodes& nodes, int ready, Hook placed);
