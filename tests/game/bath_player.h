// Plays the bathroom the way a player would: touches at the nodes' current boxes, waits on the
// virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <string>
#include <vector>

#include "game/activities/bath/bath_view.h"
#include "garden_player.h"

namespace bath_test {

using game_test::centre;
using platform::Node;
using platform::Vec2;

enum class Stage { start, cracks, stickers, toys, swept, showered, mopped, sprayed, sponged, soaped, scrubbed, piped };

struct Bath : game_test::Activity_Player {
  Bath_View* b = nullptr;

  // Opens the bathroom on its own; or, with `open_now` false, leaves the game at its start for
  // the caller to reach the bathroom from the menu.
  explicit Bath(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) b = Open<Bath_View>();
  }
  // Plays the bathroom that is running now in `running`, counting from now.
  explicit Bath(host::GameRunner& running) : Activity_Player(running) { b = Take<Bath_View>(); }
  void Take_Over() {
    b = Take<Bath_View>();
    touches.clear();
  }

  void tap(Node* n) {
    note(n);
    game.tap(n);
  }
  // The finger goes down on a node.
  void take(Node* n) {
    note(n);
    h.down(centre(n));
  }
  int step() const { return b->GenVar; }
  // What was heard since record `since`, timed from the moment of that call.
  struct Mark {
    std::size_t records;
    double clock;
  };
  Mark mark() const { return {game_test::mark(), platform::Engine::get().clock()}; }
  std::vector<garden_test::Heard> heard_since(Mark m) const { return garden_test::heard(m.records, m.clock); }

  // The finger goes down at `from` and then moves through `points`, a frame apart.
  void down_and_move(Vec2 from, std::initializer_list<Vec2> points) {
    h.down(from);
    for (Vec2 p : points) {
      game.frames(1);
      h.move(p);
    }
  }
  // `moves` moves of the finger, a frame apart, wiggling by a unit at `at`.
  void rub_at(Vec2 at, int moves) {
    for (int k = 0; k < moves; ++k) {
      game.frames(1);
      h.move({at.x + static_cast<float>(k % 2), at.y});
    }
  }

  // The finger that puts the tube's probe (80 left of and 40 above the finger) on a crack ring.
  static Vec2 tube_over(Node* ring) { return centre(ring) + Vec2{80, -40}; }
  // The finger that puts a probe 300 below it on a point.
  static Vec2 from_above(Vec2 p) { return p + Vec2{0, 300}; }
  // The finger that puts the spray's probe (80 left, 130 below) on a point.
  static Vec2 spray_over(Vec2 p) { return p + Vec2{80, 130}; }

  // Takes a node and moves the finger to `to` in two moves.
  void drag(Node* n, Vec2 to) {
    const Vec2 from = centre(n);
    take(n);
    for (Vec2 p : {from + (to - from) * 0.5f, to}) {
      game.frames(1);
      h.move(p);
    }
  }

  void Mend_Cracks() {
    if (now() < 1.1) at(1.1);  // the first hint
    for (int k = 0; k < 2; ++k) {
      const Vec2 over = tube_over(b->Crack_Rings[k]);
      drag(b->Tube_Button, over);
      h.up(over);
      wait(3.1);  // the tube comes home; GenVar_0
    }
    // The cracks-done test runs on the next move.
    down_and_move({400, 900}, {{402, 900}});
    h.up({402, 900});
    wait(3.2);  // GenVar_3
  }
  void Place_Sticker(int n) {
    const Vec2 to = centre(b->Sticker_Zone);
    drag(b->Panel_Stickers[n - 1], to);
    h.up(to);
    game.frames(1);
  }
  void Decorate() {
    tap(b->Sticker_Button);
    wait(1.1);
    Place_Sticker(1);
    Place_Sticker(3);
    tap(b->Done_Button);
    wait(1.7);  // GenVar_21
  }
  void Throw_Toys() {
    // The hint shows the third toy.
    for (int k : {2, 0, 1, 3, 4}) {
      const Vec2 to = centre(b->Basket_Top);
      drag(b->Toys[k], to);
      h.up(to);
      game.frames(1);
    }
    wait(2.2);  // GenVar_23
  }
  void Sweep() {
    take(b->Broom_Button);
    rub_at(from_above(b->Floor_Dirt->position()), 245);
    h.up(from_above(b->Floor_Dirt->position()));
    wait(2.2);  // GenVar_26
  }
  void Shower() {
    tap(b->Shower.Shower);
    wait(3.7);  // GenVar_28
  }
  void Mop() {
    take(b->Mop);
    rub_at(from_above(b->Floor_Water->position()), 245);
    h.up(from_above(b->Floor_Water->position()));
    wait(3.1);  // the spray comes in
  }
  void Spray() {
    take(b->Spray_Button);
    const int hits[3] = {82, 82, 81};
    for (int i = 0; i < 3; ++i) rub_at(spray_over(b->Wall_Spots[i]->position()), hits[i]);
    h.up({400, 500});
    wait(1.2);  // GenVar_33
  }
  void Sponge() {
    take(b->Sponge_Button);
    // The first move bursts the spots the spray left; then 82, 82 and 81 hits.
    const int hits[3] = {82, 82, 81};
    for (int i = 0; i < 3; ++i) rub_at(b->Wall_Liquids[i]->position(), hits[i]);
    h.up({400, 500});
    wait(2.2);  // GenVar_36
  }
  void Soap() {
    tap(b->Tub_Shadows[0]);
    wait(2.1);
    const Vec2 to = centre(b->Tub_Dirt);
    drag(b->Soap_Bottle, to);
    h.up(to);
    wait(3.7);  // GenVar_40
  }
  void Scrub() {
    take(b->Tub_Sponge);
    rub_at(b->Tub_Dirt->position(), 245);
    h.up(b->Tub_Dirt->position());
    wait(4.1);  // the pipe panel and its ring are in
  }
  void Place_Pipe() {
    const Vec2 to = centre(b->Pipe_Parts.Ring) - Vec2{80, 0};
    drag(b->Pipe_Parts.Panel, to);
    h.up(to);
  }

  void Play_To(Stage s) {
    if (s >= Stage::cracks) Mend_Cracks();
    if (s >= Stage::stickers) Decorate();
    if (s >= Stage::toys) Throw_Toys();
    if (s >= Stage::swept) Sweep();
    if (s >= Stage::showered) Shower();
    if (s >= Stage::mopped) Mop();
    if (s >= Stage::sprayed) Spray();
    if (s >= Stage::sponged) Sponge();
    if (s >= Stage::soaped) Soap();
    if (s >= Stage::scrubbed) Scrub();
    if (s >= Stage::piped) Place_Pipe();
  }
};

}  // namespace bath_test
