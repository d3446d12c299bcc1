// Plays the baby bath the way a player would: touches at the nodes' current boxes, waits on the
// virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <string>
#include <vector>

#include "game/activities/baby_bath/baby_bath_view.h"
#include "garden_player.h"

namespace baby_bath_test {

using game_test::centre;
using platform::Node;
using platform::Vec2;

enum class Stage { start, piped, baby_in, toys, soaped, showered, shampooed, sponged, rinsed };

struct Baby_Bath : game_test::Activity_Player {
  Baby_Bath_View* b = nullptr;

  // Opens the baby bath on its own; or, with `open_now` false, leaves the game at its start for
  // the caller to reach it from the menu.
  explicit Baby_Bath(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) b = Open<Baby_Bath_View>();
  }
  // Plays the baby bath that is running now in `running`, counting from now.
  explicit Baby_Bath(host::GameRunner& running) : Activity_Player(running) { b = Take<Baby_Bath_View>(); }
  void Take_Over() {
    b = Take<Baby_Bath_View>();
  }


  void tap(Node* n) {
    note(n);
    game.tap(n);
    game.frames(1);
  }
  void move(Vec2 p) {
    game.frames(1);
    h.move(p);
  }
  void up(Vec2 p) {
    game.frames(1);
    h.up(p);
    game.frames(1);
  }
  int step() const { return b->GenVar; }

  // Takes a node and moves the finger to `to` in two moves.
  void drag(Node* n, Vec2 to) {
    const Vec2 from = centre(n);
    take(n);
    move(from + (to - from) * 0.5f);
    move(to);
  }
  // The finger over each of the first `count` bubbles of a series, one move each.
  template <std::size_t N>
  void rub_over(const std::array<platform::Sprite*, N>& bubbles, std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count; ++i) move(bubbles[i]->position());
  }

  // The finger that puts the pipe's probe (80 right of the finger) on the ring.
  Vec2 pipe_over_ring() const { return centre(b->Pipe_Parts.Ring) - Vec2{80, 0}; }

  void Place_Pipe() {
    if (now() < 1.1) at(1.1);  // the panel is in and the ring shown
    const Vec2 to = pipe_over_ring();
    drag(b->Pipe_Parts.Panel, to);
    up(to);
    wait(5.1);  // the baby slides in
  }
  void Baby_Into_Tub() {
    const Vec2 to = centre(b->Baby_Drop_Zone);
    drag(b->Baby, to);
    up(to);
    wait(2.1);  // the side buttons are in
  }
  void Float_Toys() {
    tap(b->Toy_Button);
    wait(1.2);  // GenVar_6
    for (int k = 0; k < 5; ++k) {
      const Vec2 to = centre(b->Toy_Drop_Zone);
      drag(b->Panel_Toys[k], to);
      up(to);
      wait(0.6);  // each toy praised on its own
    }
    wait(3.2);  // GenVar_8
  }
  void Soap_Baby() {
    take(b->Soap_Button);
    rub_over(b->Soap_Bubbles, 0, 24);
    up(b->Soap_Bubbles[23]->position());
    wait(3.2);  // GenVar_11
  }
  void Shower_Baby() {
    tap(b->Shower.Shower);
    wait(3.7);  // GenVar_13
  }
  void Shampoo() {
    const Vec2 to = centre(b->Head_Ring);
    drag(b->Shampoo_Button, to);
    up(to);
    wait(4.2);  // GenVar_16
  }
  void Sponge_Head() {
    take(b->Sponge_Button);
    rub_over(b->Shampoo_Bubbles, 0, 10);
    up(b->Shampoo_Bubbles[9]->position());
    wait(3.2);  // GenVar_19
  }

  void Play_To(Stage s) {
    if (s >= Stage::piped) Place_Pipe();
    if (s >= Stage::baby_in) Baby_Into_Tub();
    if (s >= Stage::toys) Float_Toys();
    if (s >= Stage::soaped) Soap_Baby();
    if (s >= Stage::showered) Shower_Baby();
    if (s >= Stage::shampooed) Shampoo();
    if (s >= Stage::sponged) Sponge_Head();
    if (s >= Stage::rinsed) tap(b->Shower.Shower);
  }
};

}  // namespace baby_bath_test
