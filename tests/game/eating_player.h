// Plays the feeding activity the way a player would: touches at the nodes' current boxes, waits
// on the virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/activities/eating/eating_view.h"
#include "game_support.h"
#include "table_watch.h"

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
  // A request variable: Eating_View::ChickooVar, MilkVar, TapeVar or FruitVar.
  int var(Step_Var request) const { return v->Var(request); }

  // The centre of the part of a node's box inside the window: where a finger can touch it.
  static Vec2 touch_point(Node* n) {
    const Box b = n->bounding_box();
    const float x0 = std::max(b.min_x(), 0.0f), x1 = std::min(b.max_x(), 768.0f);
    const float y0 = std::max(b.min_y(), 0.0f), y1 = std::min(b.max_y(), 1024.0f);
    return {(x0 + x1) / 2, (y0 + y1) / 2};
  }
  // Watches the hint and setter tables from now on, one watch for GenVar and one for each
  // request variable (game_test::Table_Watch).
  std::vector<std::unique_ptr<game_test::Table_Watch>> watches;
  void Watch() {
    for (Step_Var var : {kGenVar, Eating_View::FruitVar, Eating_View::ChickooVar, Eating_View::MilkVar,
                         Eating_View::TapeVar})
      watches.push_back(std::make_unique<game_test::Table_Watch>(v, std::nullopt, var));
  }
  // The next accepted touch goes to one of these nodes.
  void Needs(const std::vector<Node*>& nodes) {
    for (auto& w : watches) w->Needs(nodes);
  }
  // Seconds the player waits before the first touch of each request, so that its hint shows first.
  double patience = 0;
  void Wait_For_Hint() {
    if (patience > 0) wait(patience);
  }

  void tap(Node* n) {
    Needs({n});
    game.tap(touch_point(n));
  }
  // The finger goes down on `n` and moves to `to` in two moves, a frame apart.
  void take_to(Node* n, Vec2 to) {
    Needs({n});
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
      Needs({v->Wire_Zones.begin(), v->Wire_Zones.end()});  // any wire will do
      game.tap(touch_point(v->Wire_Zones[w]));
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
    Wait_For_Hint();
    drag(v->Request_Buttons[Eating_View::chickoo], centre(v->Mouth_Zone));
    wait(5.1);  // the milk request
  }
  // With `stop_at`, it stops as soon as MilkVar has that ready value: 7 the kettle, 10 the spoon,
  // 13 and 16 the full spoon, 19 the cap, 22 the feeding bottle.
  void Make_Milk(int stop_at = -1) {
    const auto stop = [&] { return var(Eating_View::MilkVar) == stop_at; };
    Wait_For_Hint();
    tap(v->Request_Buttons[Eating_View::milk]);
    wait(1.2);
    if (stop()) return;
    drag(v->Pour_Kettle, centre(v->Bottle_Mouth_Zone));
    wait(4.6);
    if (stop()) return;
    drag(v->Powder_Spoon, centre(v->Tin_Zone));
    wait(1.2);
    for (int spoonful = 0; spoonful < 2; ++spoonful) {
      if (stop()) return;
      drag(v->Powder_Spoon, spoon_to_bottle());
      wait(3.2);
    }
    if (stop()) return;
    drag(v->Popup_Cap, centre(v->Bottle_Mouth_Zone));
    wait(7.2);
    if (stop()) return;
    drag(v->Feeding_Bottle[1], centre(v->Mouth_Zone));
    wait(5.6);  // the fruit request
  }
  // The finger that puts the powder, 45 left of and 13 above it, on the bottle's mouth.
  Vec2 spoon_to_bottle() const { return centre(v->Bottle_Mouth_Zone) + Vec2{45, -13}; }
  // The fruit game: each fruit tapped at its box as its throw turns at the top, until the game
  // ends and the radio is asked for. Returns the taps made, also kept in `last_fruit_taps`.
  int last_fruit_taps = 0;
  int Play_Fruits(double limit = 120) {
    Wait_For_Hint();
    tap(v->Request_Buttons[Eating_View::fruits]);
    std::array<float, 4> last{};
    std::array<bool, 4> rising{};
    int taps = 0;
    const double until = now() + limit;
    while (var(Eating_View::FruitVar) == 6 && now() < until) {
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
    Wait_For_Hint();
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
