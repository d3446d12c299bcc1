// Plays the newborn-care activity the way a player would: touches at the nodes' current boxes,
// waits on the virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/activities/care/care_view.h"
#include "game/frame/activity_frame.h"
#include "game_support.h"
#include "table_watch.h"

namespace care_test {

using platform::Node;
using platform::Vec2;

using game_test::centre;
using game_test::is_praise;

// The effects played since record `from`, praise clips as "praise".
inline std::vector<std::string> heard(std::size_t from) {
  std::vector<std::string> out;
  for (const std::string& file : game_test::effects_played(from)) out.push_back(is_praise(file) ? "praise" : file);
  return out;
}

// The log lines of these priorities since `from`.
inline std::vector<game_test::Event> logs(std::initializer_list<const char*> priorities, std::size_t from = 0) {
  std::vector<game_test::Event> out;
  for (const auto& e : game_test::events({"log"}, from))
    for (const char* p : priorities)
      if (!e.args.empty() && e.args[0] == p) out.push_back(e);
  return out;
}

// The finger that puts the feather's tip (200 left of it) on a point.
inline Vec2 feather_over(Vec2 p) { return {p.x + 200, p.y}; }

enum class Stage {
  start, diaper_on, nose_wiped, massaged, planes_flown, socks_off, dusted, feet_oiled, feet_rubbed, left_tickled,
  done
};

struct Care : game_test::Activity_Player {
  Care_View* v = nullptr;

  // Opens the activity on its own, as a switch without a transition would; or, with `open_now`
  // false, leaves the game at its start for the caller to reach it from the menu.
  explicit Care(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) v = Open<Care_View>();
  }
  // Plays the activity that is running now in `running`, counting from now.
  explicit Care(host::GameRunner& running) : Activity_Player(running) { v = Take<Care_View>(); }
  // From the splash screen through the title and the menu's tile 4.
  void Open_From_Menu() {
    const std::size_t tile_tap = game_test::open_tile(game, 4);
    v = Take<Care_View>();
    from = tile_tap;
  }

  // Watches the hint and setter tables from now on (game_test::Table_Watch).
  std::unique_ptr<game_test::Table_Watch> watch;
  void Watch() { watch = std::make_unique<game_test::Table_Watch>(v); }
  // The next accepted touch goes to one of these nodes.
  void Needs(const std::vector<Node*>& nodes) {
    if (watch) watch->Needs(nodes);
  }

  void tap(Node* n) {
    Needs({n});
    game.tap(n);
  }
  void drag(Node* n, Node* onto, int steps = 10) {
    Needs({n});
    h.drag(n, centre(onto), steps);
  }
  // The finger goes down on a node.
  void down(Node* n) {
    Needs({n});
    h.down(centre(n));
  }
  int step() const { return v->GenVar; }

  // `moves` moves of the held finger, a frame apart, around a point (a pixel to and fro).
  void Rub_Over(Vec2 over, int moves) {
    for (int k = 0; k < moves; ++k) {
      game.frames(1);
      h.move({over.x + static_cast<float>(k % 2), over.y});
    }
  }

  // ---- view A ----
  void Take_Off_Diaper() {
    tap(v->Dirty_Diaper);
    wait(2.2);  // the column is in; GenVar_2
  }
  void Powder() {
    drag(v->Powder_Button, v->Tool_Ring);
    wait(7.2);  // GenVar_5
  }
  void Open_Panel() {
    tap(v->Diaper_Button);
    wait(1.2);  // GenVar_7
  }
  void Choose(int k) {
    Needs({v->Diaper_Choices.begin(), v->Diaper_Choices.end()});  // any design will do
    game.tap(v->Diaper_Choices[k]);
    wait(1.1);  // GenVar_7 again
  }
  void Done() {
    tap(v->Done_Button);
    wait(2.2);  // the nose runs; GenVar_10
  }
  void Change_Diaper(int design = 2) {
    Take_Off_Diaper();
    Powder();
    Open_Panel();
    Choose(design);
    Done();
  }
  // Takes the tissue, wipes the nose `moves` times and lets go (245 clean it).
  void Wipe_Nose(int moves = 245) {
    down(v->Tissue_Button);
    Rub_Over(centre(v->Runny_Nose), moves);
    h.up(centre(v->Runny_Nose));
  }
  void Clean_Nose() {
    Wipe_Nose();
    wait(3.2);  // the pan; GenVar_13
  }

  // ---- view B ----
  void Oil_Hand() {
    drag(v->Oil_Button, v->Oil_Hands[0]);
    wait(4.5);  // GenVar_16
  }
  void Massage(int moves = 245) {
    down(v->Oil_Hands[1]);
    Rub_Over(centre(v->Body_Zone), moves);
    h.up(centre(v->Body_Zone));
  }
  void Fly_Planes() {
    wait(4.2);  // the plane button is in; GenVar_19
    tap(v->Plane_Button);
    wait(16.2);  // GenVar_21
  }
  void Socks_Off() {
    tap(v->Socks[0]);
    wait(1.2);
    tap(v->Socks[1]);
    wait(3.2);  // the feet popup is open; GenVar_25
  }
  // Wipes spot k `hits[k]` moves each (82 finish a spot; 245 in all fill the bar).
  void Wipe_Dust(const std::vector<int>& hits) {
    down(v->Tissue_Box);
    for (std::size_t k = 0; k < hits.size(); ++k) Rub_Over(centre(v->Feet_Dust[k]), hits[k]);
    h.up(centre(v->Tissue_Box));
  }
  void Dust() {
    Wipe_Dust({82, 82, 81});
    wait(2.2);  // GenVar_28
  }
  void Oil_Feet() {
    drag(v->Oil_Bottle_Panel, v->Hand_Zone);
    wait(4.5);  // GenVar_31
  }
  void Rub_Feet(int left = 123, int right = 122) {
    down(v->Feet_Oil_Hands[1]);
    Rub_Over(centre(v->Foot_Zones[0]), left);
    Rub_Over(centre(v->Foot_Zones[1]), right);
    h.up(centre(v->Feet_Oil_Hands[1]));
  }
  // The feather from its panel until its tip lies on foot i's ring (0 left, 1 right); the right
  // ring is reached with the finger near the window's right edge.
  void Tickle(int i) {
    const Vec2 ring = centre(v->Foot_Rings[i]);
    const Vec2 finger = i == 0 ? feather_over(ring) : Vec2{740, ring.y};
    Needs({v->Feather_Panel});
    h.drag(centre(v->Feather_Panel), finger, 10);
  }

  void Play_To(Stage s) {
    if (s >= Stage::diaper_on) Change_Diaper();
    if (s >= Stage::nose_wiped) Clean_Nose();
    if (s >= Stage::massaged) {
      Oil_Hand();
      Massage();
    }
    if (s >= Stage::planes_flown) Fly_Planes();
    if (s >= Stage::socks_off) Socks_Off();
    if (s >= Stage::dusted) Dust();
    if (s >= Stage::feet_oiled) Oil_Feet();
    if (s >= Stage::feet_rubbed) {
      Rub_Feet();
      wait(1.2);  // the rings are on the feet; GenVar_34
    }
    if (s >= Stage::left_tickled) {
      Tickle(0);
      wait(4.2);  // GenVar_34
    }
    if (s >= Stage::done) Tickle(1);
  }
};

}  // namespace care_test
