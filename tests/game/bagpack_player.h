// Plays the bag-packing activity the way a player would: touches at the nodes' current boxes,
// waits on the virtual clock, and what the player saw of the hint hand, the bursts and the step
// values on the way.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/activities/bagpack/bagpack_view.h"
#include "game_support.h"
#include "platform/random.h"
#include "table_watch.h"

namespace bagpack_test {

using game_test::centre;
using game_test::mark;
using game_test::running_scene;
using game_test::Table_Watch;
using platform::Engine;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

constexpr double kFrame = 1.0 / 60;

// What the player saw of the hint hand and the bursts, and the step values the game went through.
struct Seen_Hint {
  int value;
  Vec2 shown_at;
  std::optional<Vec2> hidden_at;  // where it hid by itself
};
struct Seen_Burst {
  int value;
  Vec2 at;
  float scale;
  double clock;
};
struct Seen_Step {
  int value;
  double clock;
};

// One visit to the activity, driven through the touch path and the virtual clock.
class Bag_Play {
 public:
  // Opens the activity directly; every draw of arc4random gives `recipe`.
  explicit Bag_Play(int recipe = 0) : Bag_Play(host::RunOptions{.java = false}) {
    platform::random_use_sequence({static_cast<std::uint32_t>(recipe)});
    opened = mark();
    start = game_test::open(game, BagPack_View::make_scene());
    attach();
  }

  struct From_Menu {};
  // Starts the game and opens tile 1 from the menu.
  Bag_Play(int recipe, From_Menu) : Bag_Play(host::RunOptions{.java = false}) {
    platform::random_use_sequence({static_cast<std::uint32_t>(recipe)});
    open_from_menu();
  }
  // The same with the random source seeded as the host seeds it.
  struct Seeded {
    std::uint64_t seed;
  };
  explicit Bag_Play(Seeded s) : Bag_Play(host::RunOptions{.java = false, .seed = s.seed}) { open_from_menu(); }
  // Plays on in a game whose tile 1 came up in the frame just run.
  explicit Bag_Play(host::GameRunner& running) : game(running) {
    opened = mark();
    start = Engine::get().clock() - kFrame;
    attach();
  }

  void open_from_menu() {
    opened = game_test::open_tile(game, 1);
    start = Engine::get().clock() - kFrame;
    attach();
  }

  std::unique_ptr<host::GameRunner> own_game;  // null when the game was handed over
  host::GameRunner& game;
  // The hints seen over the next accepted touch and the setters armed, with their waits.
  std::unique_ptr<Table_Watch> watch;
  double start = 0;
  std::size_t opened = 0;  // the records before the activity
  BagPack_View* view = nullptr;
  std::vector<Seen_Step> steps;
  std::vector<Seen_Hint> hints;
  std::vector<Seen_Burst> bursts;

  double clock() const { return Engine::get().clock(); }
  double now() const { return clock() - start; }
  int step() const { return view->GenVar; }

  void frame() {
    game.frames(1);
    note();
  }
  void wait(double s) {
    const double until = clock() + s;
    while (clock() < until - 1e-9) frame();
  }
  void wait_until(double since_start) {
    while (now() < since_start - 1e-9) frame();
  }
  void wait_for(int value, double limit = 12) {
    const double until = clock() + limit;
    while (step() != value && clock() < until) frame();
    ASSERT_EQ(step(), value) << "at " << now() << " s";
  }

  void down(Vec2 p) { game.harness().down(p), note(); }
  void move(Vec2 p) { game.harness().move(p), note(); }
  void up(Vec2 p) { game.harness().up(p), note(); }
  void tap(Vec2 p) { down(p), up(p); }
  void tap(Node* n) {
    needs(n);
    tap(centre(n));
  }
  // Down at `from`, `moves` moves one frame apart ending at `to`, up at `to`; `each` runs after
  // every move.
  void drag(Vec2 from, Vec2 to, int moves = 12, const std::function<void()>& each = {}) {
    down(from);
    for (int i = 1; i <= moves; ++i) {
      frame();
      const float f = static_cast<float>(i) / static_cast<float>(moves);
      move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
      if (each) each();
    }
    up(to);
  }
  void drag(Node* item, Node* target, int moves = 12) {
    needs(item);
    drag(centre(item), centre(target), moves);
  }

  // The recipe the slots show: the fruit whose picture is opaque in slots A, B and C.
  std::vector<int> shown_recipe() const {
    Sprite* const* rows[3] = {view->Mixer.Recipe_Row_A, view->Mixer.Recipe_Row_B, view->Mixer.Recipe_Row_C};
    std::vector<int> out;
    for (auto row : rows)
      for (int k = 0; k < 6; ++k)
        if (row[k]->opacity() == 255) out.push_back(k);
    return out;
  }

  // Plays the steps from the current ready value until `target` is the ready value, waiting at
  // each step until its hint has been shown in full.
  void play_to(int target) {
    if (step() == 5000) {
      wait_for(0);
      wait(1.1);
    }
    while (!::testing::Test::HasFatalFailure() && step() != target && step() != 48) play_step();
  }

  void play_step() {
    BagPack_View& v = *view;
    int next = 0;
    double settle = 1.1;
    switch (step()) {
      case 0: tap(v.Wardrobe), next = 2; break;
      case 2: tap(v.Popup_Dress), next = 4; break;
      case 4: tap(v.Popup_Shoes), next = 5, settle = 4.2; break;  // the card slides in for 3 s
      case 5: drag(v.Dress_Card, v.Body_Zone), next = 8; break;
      case 8: drag(v.Shoes_Card, v.Feet_Zone), next = 11; break;
      case 11: tap(v.Wardrobe), next = 13; break;
      case 13: tap(v.Popup_Bag), next = 15; break;
      case 15: tap(v.Cabinet_Doors[0]), next = 21; break;
      case 21:
        drag(v.Purse, v.Bag_Zone);
        drag(v.Key, v.Bag_Zone);
        next = 23;
        break;
      case 23: tap(v.Wardrobe), next = 25; break;
      case 25: drag(v.Yoga_Mat, v.Bag_Zone), next = 28; break;
      case 28: drag(v.Mobile, v.Bag_Zone), next = 31; break;
      case 31: tap(v.Empty_Bottle), next = 33; break;
      case 33:
        for (int fruit : shown_recipe()) drag(v.Mixer.Mixer_Fruits[fruit], v.Mixer.Mixer_Mouth_Zone);
        next = 35;
        break;
      case 35: drag(v.Mixer.Mixer_Cap, v.Mixer.Mixer_Back_Part), next = 38; break;
      case 38: tap(v.Mixer.Mixer_Button_Zone), next = 40; break;
      case 40: drag(v.Mixer.Mixer_Cap, v.Mixer.Cap_Rest_Zone), next = 43; break;
      case 43: drag(v.Mixer.Pour_Frames[0], v.Glass_Bottle), next = 46; break;
      case 46: drag(v.Juice_Bottle, v.Bag_Zone), next = 48, settle = 0; break;
      default: FAIL() << "no step is ready at " << step();
    }
    wait_for(next);
    wait(settle);
  }

 private:
  explicit Bag_Play(host::RunOptions o) : own_game(std::make_unique<host::GameRunner>(o)), game(*own_game) {}

  void attach() {
    view = game_test::running_layer<BagPack_View>();
    steps.push_back({view->GenVar, start});  // the set-up's schedules count from the start
    // The watch sees a value in the frame after the one that stored it.
    watch = std::make_unique<Table_Watch>(view, start + kFrame);
    note();
  }

  void note() {
    if (!view || running_scene() != "BagPack_View") return;
    if (steps.empty() || steps.back().value != view->GenVar) steps.push_back({view->GenVar, clock()});
    // A hint begins when the hand shows after it was stopped; a blink or drag going on under the
    // next ready value is the same hint.
    Sprite* hand = view->Hint_Hand;
    if (hand->running_actions() == 0) hand_stopped_ = true;
    if (hand->visible() && !hand_visible_ && hand_stopped_) {
      hints.push_back({view->GenVar, hand->position(), std::nullopt});
      hand_stopped_ = false;
    }
    if (!hand->visible() && hand_visible_ && hand->running_actions() > 0 && !hints.empty() &&
        !hints.back().hidden_at)
      hints.back().hidden_at = hand->position();
    hand_visible_ = hand->visible();
    const auto all = game.harness().find("Gen_Par.plist");
    for (std::size_t i = bursts_seen_; i < all.size(); ++i)
      bursts.push_back({view->GenVar, all[i]->position(), all[i]->scale(), clock()});
    bursts_seen_ = all.size();
  }

  void needs(Node* n) {
    note();
    if (watch) watch->Needs({n});
  }

  bool hand_visible_ = false;
  bool hand_stopped_ = true;
  std::size_t bursts_seen_ = 0;
};

}  // namespace bagpack_test
