// Plays the feeding activity the way a player would: touches at the nodes' current boxes, waits
// on the virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/activities/eating/eating_view.h"
#include "game_support.h"

namespace eating_test {

using game_test::centre;
using platform::Box;
using platform::Node;
using platform::Vec2;

enum class Stage { start, chair, seated, unscrewed, wired, screwed, chickoo, milk, fruits, radio };

struct Feeding : game_test::Activity_Player {
  Eating_View* v = nullptr;

  // Opens the activity on its own; or, with `open_now` false, leaves the game at its start for
  // the caller to reach it from the menu.
  explicit Feeding(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) v = Open<Eating_View>();
  }
  // Plays the feeding that is running now in `running`, counting from now.
  explicit Feeding(host::GameRunner& running) : Activity_Player(running) { v = Take<Eating_View>(); }
  void Take_Over() { v = Take<Eating_View>(); }

  int step() const { return v->GenVar; }

  // The centre of the part of a node's box inside the window: where a finger can touch it.
  static Vec2 touch_point(Node* n) {
    const Box b = n->bounding_box();
    const float x0 = std::max(b.min_x(), 0.0f), x1 = std::min(b.max_x(), 768.0f);
    const float y0 = std::max(b.min_y(), 0.0f), y1 = std::min(b.max_y(), 1024.0f);
    return {(x0 + x1) / 2, (y0 + y1) / 2};
  }
  void tap(Node* n) { game.tap(touch_point(n)); }
  // The finger goes down on `n` and moves to `to` in two moves, a frame apart.
  void take_to(Node* n, Vec2 to) {
    const Vec2 from = touch_point(n);
    h.down(from);
    for (Vec2 p : {from + (to - from) * 0.5f, to}) {
      game.frames(1);
      h.move(p);
    }
  }
  // Takes `n` to `to` and lets go there.
  void drag(Node* n, Vec2 to) {
    take_to(n, to);
    h.up(to);
    game.frames(1);
  }

  void Mend_Chair() {
    if (now() < 1.1) at(1.1);  // the first hint
    tap(v->Chair_Zone);
    wait(1.2);  // GenVar_2
    for (int k = 0; k < 3; ++k) {
      drag(v->Part_Buttons[k], centre(v->Part_Zones[k]));
      wait(k < 2 ? 1.2 : 4.2);  // GenVar_5, GenVar_8, GenVar_11
    }
  }
  void Seat_Baby() {
    drag(v->Baby, centre(v->Part_Zones[2]));
    wait(2.1);  // the mixer is in
  }
  // The screwdriver's probe, 20 right of and `below` under the finger, onto screw A.
  Vec2 driver_to_screw(float below) const { return centre(v->Screw_Frames[0][0]) + Vec2{-20, below}; }
  void Unscrew() {
    tap(v->Mixer_Set[2]);
    wait(2.1);  // the screwdriver is on the table
    drag(v->Driver_Tool, driver_to_screw(140));
    wait(8.2);  // GenVar_17
  }
  void Connect_Wires() {
    tap(v->Back_Cover);
    wait(1.2);  // GenVar_19
    for (int w : {Eating_View::blue, Eating_View::green, Eating_View::red}) {
      tap(v->Wire_Zones[w]);
      game.frames(1);
    }
    wait(2.2);  // GenVar_21
  }
  void Screw_In() {
    tap(v->Back_Cover);
    wait(2.1);
    drag(v->Driver_Tool, driver_to_screw(160));
    wait(11.1);  // the first request
  }
  void Serve_Chickoo() {
    drag(v->Request_Buttons[Eating_View::chickoo], centre(v->Mouth_Zone));
    wait(5.1);  // the milk request
  }
  // With `feed` false it stops when the feeding bottle is ready.
  void Make_Milk(bool feed = true) {
    tap(v->Request_Buttons[Eating_View::milk]);
    wait(1.2);
    drag(v->Pour_Kettle, centre(v->Bottle_Mouth_Zone));
    wait(4.6);
    drag(v->Powder_Spoon, centre(v->Tin_Zone));
    wait(1.2);
    // The powder goes 45 left of and 13 above the finger.
    for (int spoonful = 0; spoonful < 2; ++spoonful) {
      drag(v->Powder_Spoon, centre(v->Bottle_Mouth_Zone) + Vec2{45, -13});
      wait(3.2);
    }
    drag(v->Popup_Cap, centre(v->Bottle_Mouth_Zone));
    wait(7.2);
    if (!feed) return;
    drag(v->Feeding_Bottle[1], centre(v->Mouth_Zone));
    wait(5.6);  // the fruit request
  }
  // The fruit game: each fruit tapped at its box as its throw turns at the top, until the game
  // ends and the radio is asked for. Returns the taps made, also kept in `last_fruit_taps`.
  int last_fruit_taps = 0;
  int Play_Fruits(double limit = 120) {
    tap(v->Request_Buttons[Eating_View::fruits]);
    std::array<float, 4> last{};
    std::array<bool, 4> rising{};
    int taps = 0;
    const double until = now() + limit;
    while (v->FruitVar == 6 && now() < until) {
      game.frames(1);
      for (int k = 0; k < 4; ++k) {
        platform::Sprite* f = v->Flying_Fruits[k];
        const float y = f->position().y;
        const bool up = y > last[k];
        if (f->visible() && rising[k] && !up && y > 0 && y < 1024) {
          game.tap(centre(f));
          ++taps;
        }
        rising[k] = up;
        last[k] = y;
      }
    }
    last_fruit_taps = taps;
    return taps;
  }
  void Play_Radio() {
    game.frames(1);  // the radio request came as the fruit game's turn ended
    tap(v->Request_Buttons[Eating_View::radio]);
    wait(1.2);
    tap(v->Radio_Set);
  }

  void Play_To(Stage s) {
    if (s >= Stage::chair) Mend_Chair();
    if (s >= Stage::seated) Seat_Baby();
    if (s >= Stage::unscrewed) Unscrew();
    if (s >= Stage::wired) Connect_Wires();
    if (s >= Stage::screwed) Screw_In();
    if (s >= Stage::chickoo) Serve_Chickoo();
    if (s >= Stage::milk) Make_Milk();
    if (s >= Stage::fruits) Play_Fruits();
    if (s >= Stage::radio) Play_Radio();
  }
};

}  // namespace eating_test
