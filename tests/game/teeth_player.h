// Plays the teeth activity the way a player would: touches at the nodes' current boxes, waits on
// the virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <string>
#include <vector>

#include "game/activities/teeth/teeth_view.h"
#include "garden_player.h"

namespace teeth_test {

using game_test::centre;
using platform::Node;
using platform::Vec2;

enum class Stage { start, intro, sprayed, bowl, brushed, foam, spat, wiped, germs, plucked, stains, rinsed, wiped_again };

struct Teeth : game_test::Activity_Player {
  Teeth_View* t = nullptr;

  explicit Teeth(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) t = Open<Teeth_View>();
  }
  // Plays the teeth cleaning that is running now in `running`, counting from now.
  explicit Teeth(host::GameRunner& running) : Activity_Player(running) { t = Take<Teeth_View>(); }
  void Take_Over() {
    t = Take<Teeth_View>();
    touches.clear();
  }

  int step() const { return t->GenVar; }
  void tap(Node* n) {
    note(n);
    game.tap(n);
    game.frames(1);
  }
  void take(Node* n) {
    note(n);
    h.down(centre(n));
  }
  // Takes a node and moves the finger to `to` in two moves, then lifts it there.
  void drag(Node* n, Vec2 to, bool lift = true) {
    const Vec2 from = centre(n);
    take(n);
    for (Vec2 p : {from + (to - from) * 0.5f, to}) {
      game.frames(1);
      h.move(p);
    }
    if (lift) {
      h.up(to);
      game.frames(1);
    }
  }
  // `moves` moves of the finger, a frame apart, wiggling by a unit at `at`.
  void rub_at(Vec2 at, int moves) {
    for (int k = 0; k < moves; ++k) {
      game.frames(1);
      h.move({at.x + static_cast<float>(k % 2), at.y});
    }
  }
  void lift(Vec2 at) {
    h.up(at);
    game.frames(1);
  }
  // A touch somewhere empty, moved once: the tests made on every move run.
  void nudge() {
    h.down({700, 650});
    game.frames(1);
    h.move({701, 650});
    lift({701, 650});
  }

  // Where the finger puts a probe on a point: the brush's 130 left of and 20 below it, the
  // plucker's 60 left of and 120 above it.
  static Vec2 brush_over(Vec2 p) { return p + Vec2{130, 20}; }
  static Vec2 plucker_over(Vec2 p) { return p + Vec2{60, -120}; }

  void Wait_Intro() { at(9.1); }
  void Spray() {
    tap(t->Brush_Germ_Zone);
    wait(1.1);  // GenVar_2
    for (int c = 0; c < 3; ++c) {
      drag(t->Spray_Panel, centre(t->Spray_Zone));
      wait(5.1);  // the germ has jumped out
      tap(t->Live_Germs[c]);
      wait(c < 2 ? 1.6 : 3.1);
    }
  }
  void Bowl() {
    tap(t->Tube);
    wait(2.1);
    for (int k = 0; k < 6; ++k) {
      drag(t->Bubbles[k], centre(t->Bowl_Zone));
      wait(k < 5 ? 2.1 : 4.1);
    }
  }
  void Brush() {
    drag(t->Cup_Brush, centre(t->Brush_Drop_Zone));
    wait(1.1);
    drag(t->Tube, centre(t->Tube_Drop_Zone));
    wait(3.1);
    const Vec2 at = brush_over(centre(t->Mouth_Zone));
    take(t->Paste_Brush);
    rub_at(at, 245);
    lift(at);
    wait(3.1);
  }
  void Wipe(Node* what, int moves = 245) {
    const Vec2 at = what->position();
    take(t->Towel);
    rub_at(at, moves);
    lift(at);
  }
  void Give_Glass(int k) {
    drag(t->Rest_Glass[0], centre(t->Glass_Zones[k]));
    wait(7.6);
  }
  void Open_Inside_And_Kill_Germs() {
    tap(t->Inside_Zone);
    wait(2.1);
    tap(t->Inside_Germs[0]);
    tap(t->Inside_Germs[1]);
    wait(2.6);
  }
  // Plucks a dot and lifts the finger where it plucked.
  void Pluck(int k) {
    drag(t->Plucker, plucker_over(t->Dot_Rings[k]->position()));
  }
  void Pluck_All() {
    for (int k : {2, 0, 3, 1}) {
      Pluck(k);
      wait(2.8);
    }
    nudge();  // the move after the last dot finds all four plucked
    wait(5.1);
  }
  void Brush_Stains() {
    const Vec2 upper = brush_over(t->Stain_Zones[0]->position());
    const Vec2 lower = brush_over(t->Stain_Zones[1]->position());
    take(t->Paste_Brush);
    rub_at(upper, 123);
    rub_at(lower, 122);
    lift(lower);
    wait(3.1);
  }

  void Play_To(Stage s) {
    if (s >= Stage::intro) Wait_Intro();
    if (s >= Stage::sprayed) Spray();
    if (s >= Stage::bowl) Bowl();
    if (s >= Stage::brushed) Brush();
    if (s >= Stage::foam) {
      Wipe(t->Small_Foam);
      wait(3.1);
    }
    if (s >= Stage::spat) Give_Glass(0);
    if (s >= Stage::wiped) {
      Wipe(t->Spit_Water[0]);
      wait(2.1);
    }
    if (s >= Stage::germs) Open_Inside_And_Kill_Germs();
    if (s >= Stage::plucked) Pluck_All();
    if (s >= Stage::stains) Brush_Stains();
    if (s >= Stage::rinsed) Give_Glass(1);
    if (s >= Stage::wiped_again) Wipe(t->Spit_Water[1]);
  }
};

}  // namespace teeth_test
