// Plays the school bag the way a player would: touches at the nodes' current boxes, waits on the
// virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <cmath>
#include <vector>

#include "game/activities/school_bagpack/school_bagpack_view.h"
#include "game_support.h"

namespace school_bag_test {

using game_test::centre;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

// How the bag plays the catching game: it takes what falls but the bomb, or it takes the bombs
// too until their third one opens the retry popup.
enum class Catching { avoid_bombs, one_retry };

struct School_Bag : game_test::Activity_Player {
  School_Bagpack_View* v = nullptr;
  int retries = 0;

  explicit School_Bag(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) v = Open<School_Bagpack_View>();
  }
  // Plays the school bag that is running now in `running`, counting from now.
  explicit School_Bag(host::GameRunner& running) : Activity_Player(running) { v = Take<School_Bagpack_View>(); }
  void Take_Over() { v = Take<School_Bagpack_View>(); }

  int step() const { return v->GenVar; }

  void tap(Node* n) { game.tap(n); }
  // Takes a node and moves the finger to `to` in two moves, a frame apart.
  void drag(Node* n, Vec2 to) {
    const Vec2 from = centre(n);
    h.down(from);
    for (Vec2 p : {from + (to - from) * 0.5f, to}) {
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

  // ---- the catching game ----

  // The finger's height: the bag stays in its lane at any height; here the catch area is 60
  // above the finger.
  static constexpr float kFingerY = 80;

  // Where the finger goes for the next thing to come down: under it when it is wanted, else to
  // the column farthest from it.
  float Aim(bool want_bombs) const {
    const Sprite* next = nullptr;
    for (const Sprite* s : Falling())
      if (s->position().y > 100 && (!next || s->position().y < next->position().y)) next = s;
    const float x = v->Catch_Probe->position().x;
    if (!next) return x;
    const bool bomb = next == v->Bomb_Sprite;
    if (!bomb || want_bombs) return next->position().x;
    const float columns[3] = {138, 396, 669.6f};
    float best = x, far = -1;
    for (float c : columns)
      if (std::fabs(c - next->position().x) > far) {
        far = std::fabs(c - next->position().x);
        best = c;
      }
    return best;
  }
  std::vector<const Sprite*> Falling() const {
    std::vector<const Sprite*> out;
    for (const Sprite* s : v->School_Items)
      if (s->visible() && s->position().y < 1200 && s->position().x < 1000) out.push_back(s);
    if (v->Bomb_Sprite->visible() && v->Bomb_Sprite->position().y < 1200 && v->Bomb_Sprite->position().x < 1000)
      out.push_back(v->Bomb_Sprite);
    return out;
  }

  // Opens the catching game and waits till the bag is up.
  void Open_Game() {
    if (now() < 0.1) at(0.1);
    tap(v->School_Bag);
    wait(2.05);
  }
  // Plays the catching game, a frame at a time, until `done` holds or the game is over; the
  // finger stays down.
  template <class Done>
  void Catch_Until(Done done, bool want_bombs) {
    while (step() != 10 && !done()) {
      if (step() == 1) h.down(centre(v->Catcher_Bag));
      game.frames(1);
      if (step() == 2) h.move({Aim(want_bombs), kFingerY});
    }
  }

  // From the room to the end of the catching game: the bag tapped, the game played to 00:00,
  // and the lunch box ready.
  void Catch(Catching how = Catching::avoid_bombs) {
    Open_Game();
    bool want_bombs = how == Catching::one_retry;
    while (step() != 10) {
      Catch_Until([this] { return step() == 3; }, want_bombs);
      if (step() != 3) break;
      // The popup: its button grows in 2 s.
      h.up({v->Catch_Probe->position().x, kFingerY});
      wait(2.05);
      tap(v->Retry_Button);
      game.frames(1);
      ++retries;
      want_bombs = false;
    }
    h.up({v->Catch_Probe->position().x, kFingerY});
    wait(3.2);  // GenVar_38
  }

  // ---- the lunch box ----

  void Lunch() {
    tap(v->Lunch_Box);
    wait(1.1);
    const Vec2 bread = centre(v->Sandwich.Stack_Zone);
    for (Sprite* filling : {v->Sandwich.Butter, v->Sandwich.Cucumber_Slice, v->Sandwich.Salad_Slice,
                            v->Sandwich.Tomato_Slice}) {
      drag(filling, bread);
      h.up(bread);
      wait(1.2);
    }
    drag(v->Sandwich.Bread_Top, bread);
    h.up(bread);
    wait(3.2);  // GenVar_54
    const Vec2 bag = centre(v->School_Bag);
    drag(v->Lunch_Box, bag);
    h.up(bag);
    wait(1.2);  // GenVar_57
  }

  // ---- the shoes ----

  // The finger that puts the spray's probe (80 left, 130 below) on the shoe.
  Vec2 spray_over_shoe() const { return centre(v->Shoe_Zone) + Vec2{80, 130}; }

  void Shoes() {
    tap(v->Shoes);
    wait(1.1);
    h.down(centre(v->Spray_Panel));
    rub_at(spray_over_shoe(), 245);
    h.up(spray_over_shoe());
    wait(1.2);  // GenVar_61
    h.down(centre(v->First_Brush));
    rub_at(centre(v->Shoe_Zone), 245);
    h.up(centre(v->Shoe_Zone));
    wait(1.2);  // GenVar_64
    h.down(centre(v->Brush_Button));
    rub_at(centre(v->Shoe_Zone), 245);
    h.up(centre(v->Shoe_Zone));
    wait(5.1);  // the picker is in
  }

  // ---- the outfit ----

  void Dress(int jeans = 3, int top = 4) {
    tap(v->Jeans_Tab);
    wait(1.1);
    tap(v->Jeans_Panels[jeans - 1]);
    wait(1.1);
    tap(v->Tshirt_Tab);
    wait(1.1);
    tap(v->Top_Panels[top - 1]);
    wait(1.1);
    tap(v->Done_Button);
    wait(3.2);  // the next button is in
  }

  void Play(Catching how = Catching::avoid_bombs) {
    Catch(how);
    Lunch();
    Shoes();
    Dress();
  }
};

}  // namespace school_bag_test
