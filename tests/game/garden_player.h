// Plays the garden activity the way a player would: touches at the nodes' current boxes, waits
// on the virtual clock. Each stage starts where the one before it left the activity.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/activities/garden/garden_view.h"
#include "game_support.h"
#include "table_watch.h"

namespace garden_test {

using platform::Node;
using platform::Vec2;

using game_test::centre;
using game_test::is_praise;

// An effect played: its time from a start, its file ("praise" for any praise clip) and whether
// it loops.
struct Heard {
  double at;
  std::string file;
  bool loop = false;
};

inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << h.file << " at " << h.at << (h.loop ? " looping" : "");
}

// The effects played since record `from`, with their times from `start`.
inline std::vector<Heard> heard(std::size_t from, double start) {
  std::vector<Heard> out;
  const auto& all = platform::Engine::get().records().all();
  for (std::size_t i = from; i < all.size(); ++i) {
    const platform::Record& r = all[i];
    if (r.kind != "audio" || r.name != "effect_play") continue;
    const std::string& file = r.args.at(0);
    out.push_back({r.clock - start, is_praise(file) ? "praise" : file, r.args.at(2) == "true"});
  }
  return out;
}

// The frame in which something due `at` seconds after a frame boundary comes: the first one
// whose clock has reached it.
inline long due_frame(double at) { return static_cast<long>(std::ceil(at * 60 - 1e-6)); }
inline long heard_frame(double at) { return std::lround(at * 60); }

// The files heard, each in the frame it fell due in; those of one frame in any order.
inline void expect_heard(std::vector<Heard> got, std::vector<Heard> want) {
  auto by_frame = [](long (*frame)(double)) {
    return [frame](const Heard& a, const Heard& b) {
      return frame(a.at) != frame(b.at) ? frame(a.at) < frame(b.at) : a.file < b.file;
    };
  };
  std::stable_sort(got.begin(), got.end(), by_frame(heard_frame));
  std::stable_sort(want.begin(), want.end(), by_frame(due_frame));
  ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(got);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].file, want[i].file) << testing::PrintToString(got);
    EXPECT_EQ(heard_frame(got[i].at), due_frame(want[i].at)) << got[i] << ", due at " << want[i].at;
    EXPECT_EQ(got[i].loop, want[i].loop) << got[i];
  }
}

// The times at which one file began to play since `from`.
inline std::vector<double> times_of(const std::string& file, std::size_t from, double start) {
  std::vector<double> out;
  for (const Heard& h : heard(from, start))
    if (h.file == file) out.push_back(h.at);
  return out;
}

// The success bursts made since the activity started, newest last.
inline std::vector<Node*> bursts(platform::Harness& h) { return h.find("Gen_Par.plist"); }

enum class Stage { start, cleaned, packed, wishes_served, sandwich_eaten, juice_drunk, called };

struct Garden : game_test::Activity_Player {
  Garden_View* g = nullptr;

  // Opens the garden on its own, as a switch without a transition would; or, with `open_now`
  // false, leaves the game at its start for the caller to reach the garden from the menu.
  explicit Garden(host::RunOptions o = {.java = false}, bool open_now = true) : Activity_Player(o) {
    if (open_now) g = Open<Garden_View>();
  }
  // Plays the garden that is running now in `running`, counting from now.
  explicit Garden(host::GameRunner& running) : Activity_Player(running) { g = Take<Garden_View>(); }
  // Watches the hint and setter tables from now on (game_test::Table_Watch).
  std::unique_ptr<game_test::Table_Watch> watch;
  void Watch() { watch = std::make_unique<game_test::Table_Watch>(g); }
  // The player's next accepted touch goes to one of these nodes.
  void Needs(const std::vector<Node*>& nodes) {
    if (watch) watch->Needs(nodes);
  }

  // Plays the garden that is running now, counting time from now.
  void Take_Over() { g = Take<Garden_View>(); }

  void tap(Node* n) {
    Needs({n});
    game.tap(n);
  }
  void drag(Node* n, Vec2 to, int steps = 10) {
    Needs({n});
    h.drag(n, to, steps);
  }
  void drag(Node* n, Node* onto, int steps = 10) { drag(n, centre(onto), steps); }
  void drag(Vec2 from, Vec2 to, int steps = 10) { h.drag(from, to, steps); }
  int step() const { return g->GenVar; }
  // What was heard since record `since`, timed from the moment of that call.
  struct Mark {
    std::size_t records;
    double clock;
  };
  Mark mark() const { return {game_test::mark(), platform::Engine::get().clock()}; }
  std::vector<Heard> heard_since(Mark m) const { return heard(m.records, m.clock); }

  // The finger that puts the broom's head (250 below it) on a point.
  static Vec2 broom_over(Vec2 p) { return {p.x, p.y + 250}; }

  // Each bit of trash into the dustbin, once it has come in.
  void Bin_Trash() {
    at(1.05);
    Needs({g->Garbage.begin(), g->Garbage.end()});  // any bit will do
    for (Node* bit : g->Garbage) drag(bit, g->Dustbin_Top);
    wait(3.2);  // the broom arrives; GenVar_2
  }
  // The finger goes down on the lying broom.
  void Take_Broom() {
    Needs({g->Broom_Lying});
    h.down(centre(g->Broom_Lying));
  }
  // `moves` moves of the finger, a frame apart, with the broom's head over patch i (0 to 2).
  void Sweep_Over(int i, int moves) {
    const Vec2 over = broom_over(g->Sweep_Areas[i]->position());
    for (int k = 0; k < moves; ++k) {
      game.frames(1);
      h.move({over.x + static_cast<float>(k % 2), over.y});
    }
  }
  // Takes the broom, sweeps `hits` moves over each patch in turn (82 finish one) and lets go.
  void Sweep(const std::vector<int>& hits) {
    Take_Broom();
    for (std::size_t i = 0; i < hits.size(); ++i) Sweep_Over(static_cast<int>(i), hits[i]);
    h.up(broom_over(centre(g->Sweep_Areas[0])));
  }
  void Unroll_Mat() {
    wait(3.2);  // the mat arrives; GenVar_5
    tap(g->Mat_Frames[0]);
    wait(1.2);
    tap(g->Mat_Frames[1]);
    wait(1.2);
    tap(g->Mat_Frames[3]);
    wait(2.6);  // the basket comes in; then the tool sound
  }
  void Clean_Up() {
    Bin_Trash();
    Sweep({82, 82, 81});
    Unroll_Mat();
  }
  // Each picnic item onto its faint copy as it comes in, then the arrow.
  void Pack_Picnic() {
    Node* items[] = {g->Basket, g->Radio, g->Bag, g->Juice_Box, g->Water_Bottle, g->Mobile, g->Headphones};
    Node* ghosts[] = {g->Basket_Ghost,       g->Radio_Ghost,  g->Bag_Ghost,       g->Juice_Box_Ghost,
                      g->Water_Bottle_Ghost, g->Mobile_Ghost, g->Headphones_Ghost};
    for (int n = 0; n < 7; ++n) {
      drag(items[n], ghosts[n]);
      wait(2.1);
    }
    tap(g->Arrow_Button);
    wait(2.2);
  }
  void Serve_Water() {
    drag(g->Water_Bottle, g->Glass_Frames[0]);
    wait(4.5);
    drag(g->Glass_Frames[7], g->Drink_Frames[0]);
    wait(9.2);
  }
  void Play_Radio() {
    tap(g->Radio);
    wait(6.2);
  }
  void Put_On_Headphones() {
    drag(g->Headphones, g->Head_Zone);
    wait(6.2);
  }
  void Serve_Wishes() {
    Serve_Water();
    Play_Radio();
    Put_On_Headphones();
  }
  void Open_Sandwich() {
    tap(g->Basket);
    wait(1.1);
  }
  // Opens the sandwich and puts every topping on; the top bread is then ready.
  void Fill_Sandwich() {
    Open_Sandwich();
    Sandwich_Stack& s = g->Sandwich;
    for (Node* topping : {s.Butter, s.Cucumber_Slice, s.Salad_Slice, s.Tomato_Slice}) {
      drag(topping, s.Stack_Zone);
      wait(1.2);
    }
  }
  void Make_Sandwich() {
    Fill_Sandwich();
    drag(g->Sandwich.Bread_Top, g->Sandwich.Stack_Zone);
    wait(10.7);
  }
  std::vector<int> juice_recipe;  // the fruits of the last juice made
  // The recipe's fruits are the ones whose recipe picture shows.
  std::vector<int> Recipe() const {
    std::vector<int> fruits;
    for (int k = 0; k < 6; ++k)
      for (auto* row : {g->Mixer.Recipe_Row_A, g->Mixer.Recipe_Row_B, g->Mixer.Recipe_Row_C})
        if (row[k]->opacity() == 255) fruits.push_back(k);
    return fruits;
  }
  void Make_Juice() {
    tap(g->Juice_Box);
    wait(2.2);
    Recipe_Mixer& m = g->Mixer;
    juice_recipe = Recipe();
    for (int k : juice_recipe) drag(m.Mixer_Fruits[k], m.Mixer_Mouth_Zone);
    wait(1.2);
    drag(m.Mixer_Cap, m.Mixer_Back_Part);
    wait(1.2);
    tap(m.Mixer_Button_Zone);
    wait(5.2);
    drag(m.Mixer_Cap, m.Cap_Rest_Zone);
    wait(1.2);
    drag(m.Pour_Frames[0], g->Glass_Top);
    wait(7.2);
  }
  void Drink_Juice() {
    drag(g->Juice_Bottle, g->Mouth_Zone);
    wait(8.2);
  }
  void Open_Phone() {
    tap(g->Mobile);
    wait(1.2);
  }
  void Call_Ambulance() {
    Open_Phone();
    for (int i = 0; i < 3; ++i) {
      tap(g->Phone_Keys[8]);
      wait(1.2);
    }
    tap(g->Phone_Keys[11]);
  }

  void Play_To(Stage s) {
    if (s >= Stage::cleaned) Clean_Up();
    if (s >= Stage::packed) Pack_Picnic();
    if (s >= Stage::wishes_served) Serve_Wishes();
    if (s >= Stage::sandwich_eaten) Make_Sandwich();
    if (s >= Stage::juice_drunk) {
      Make_Juice();
      Drink_Juice();
    }
    if (s >= Stage::called) Call_Ambulance();
  }
};

}  // namespace garden_test
