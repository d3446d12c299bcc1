// Watches an activity's hint hand and one step variable (GenVar unless given) while a player plays
// it, to check its hint and setter tables through the play: each hint with the variable's value and
// the hand's box as it first showed and the boxes of the nodes the next accepted touch could go to;
// each setter of the variable pending while its value was its own; and how long each value lasted
// before the next. An activity with more variables has one watch for each.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/activity_frame.h"
#include "platform/engine.h"

namespace game_test {

class Table_Watch {
 public:
  struct Hint_Seen {
    int value;
    platform::Box hand;
    std::vector<platform::Box> needed;
    // The hand covers part of a node the next accepted touch could go to.
    bool over_needed() const {
      return std::any_of(needed.begin(), needed.end(), [this](const platform::Box& box) { return box.meets(hand); });
    }
  };
  std::vector<Hint_Seen> hints_seen;
  std::set<std::pair<int, int>> setters_armed;         // (n, when)
  std::map<std::pair<int, int>, double> setter_waits;  // (n, when): from `when` to n
  const Step_Var var;                                  // the variable watched

  // Looks at the activity on every frame of its scene from now on. Given `since`, the value the
  // variable has now counts from that clock (a set-up's schedules count from its start);
  // otherwise each value counts from the frame it is first seen in.
  explicit Table_Watch(const Activity_Frame* activity, std::optional<double> since = std::nullopt,
                       Step_Var watched = kGenVar)
      : var(watched), a_(activity) {
    if (since) {
      last_value_ = a_->Var(var);
      entered_ = *since;
    }
    platform::Engine::get().running_scene()->schedule(
        "watch the tables " + std::to_string(var.id), [this](float) { Look(); }, 0);
  }
  Table_Watch(const Table_Watch&) = delete;
  Table_Watch& operator=(const Table_Watch&) = delete;

  // The player's next accepted touch goes to one of these nodes.
  void Needs(const std::vector<platform::Node*>& nodes) {
    Look();
    if (!pending_hint_) return;
    Hint_Seen seen{*pending_hint_, pending_hand_, {}};
    for (platform::Node* n : nodes) seen.needed.push_back(n->bounding_box());
    hints_seen.push_back(seen);
    pending_hint_.reset();
  }

 private:
  void Look() {
    const platform::Sprite* hand = a_->Hint_Hand;
    if (hand->running_actions() == 0) hand_stopped_ = true;
    if (hand->visible() && !hand_visible_ && hand_stopped_) {
      pending_hint_ = a_->Var(var);
      pending_hand_ = hand->bounding_box();
      hand_stopped_ = false;
    }
    hand_visible_ = hand->visible();
    const double now = platform::Engine::get().clock();
    const int value = a_->Var(var);
    if (value != last_value_) {
      setter_waits[{value, last_value_}] = now - entered_;
      last_value_ = value;
      entered_ = now;
    }
    for (const SetterCase& c : a_->Setter_Table())
      if (c.var == var && value == c.when && a_->Setter_Pending(var, c.n)) setters_armed.insert({c.n, c.when});
  }

  const Activity_Frame* a_;
  std::optional<int> pending_hint_;
  platform::Box pending_hand_;
  int last_value_ = -1;
  double entered_ = 0;
  bool hand_stopped_ = true;
  bool hand_visible_ = false;
};

// What a watch saw of a play to the activity's end: each hint showed over a node the next accepted
// touch could go to, every row of the hint table for its variable showed, and every setter row of
// its variable was armed and took the variable on after its own delay, not another's.
inline void expect_tables_played(const Table_Watch& w, const Activity_Frame& a) {
  std::set<int> shown;
  for (const Table_Watch::Hint_Seen& seen : w.hints_seen) {
    SCOPED_TRACE("hint at " + std::to_string(seen.value));
    shown.insert(seen.value);
    EXPECT_TRUE(seen.over_needed());
  }
  for (const HintCase& c : a.Hint_Table()) {
    if (c.var != w.var) continue;
    EXPECT_TRUE(shown.count(c.value)) << "hint " << c.value << " never showed";
  }
  for (const SetterCase& c : a.Setter_Table()) {
    if (c.var != w.var) continue;
    SCOPED_TRACE("setter " + std::to_string(c.n) + " after " + std::to_string(c.when));
    EXPECT_TRUE(w.setters_armed.count({c.n, c.when}));
    ASSERT_TRUE(w.setter_waits.count({c.n, c.when}));
    EXPECT_NEAR(w.setter_waits.at({c.n, c.when}), c.after, 1.5 / 60);
  }
}

}  // namespace game_test
