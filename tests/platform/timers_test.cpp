// Timers keyed by (node, method) on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/harness.h"

using namespace platform;

namespace {

// A running scene with one plain node, and a log of which timer ran at which clock.
struct TimerScene {
  Harness h;
  Scene* scene = Scene::make();
  Node* a = Node::make();
  Node* b = Node::make();
  std::vector<std::pair<std::string, double>> runs;

  TimerScene() {
    scene->add_child(a);
    scene->add_child(b);
    h.run(scene);
  }
  std::function<void(float)> note(const std::string& what) {
    return [this, what](float) { runs.emplace_back(what, Engine::get().clock()); };
  }
  int count(const std::string& what) const {
    int n = 0;
    for (const auto& r : runs) n += r.first == what;
    return n;
  }
  std::vector<std::string> order() const {
    std::vector<std::string> v;
    for (const auto& r : runs) v.push_back(r.first);
    return v;
  }
};

constexpr double kFrame = 1.0f / 60;

TEST(Timers, RepeatCountGivesOneMoreRunThanItSays) {
  struct Case {
    unsigned repeat;
    float interval;
    float delay;
    int expected_runs;
  } cases[] = {
      {0, 0.1f, 0, 1},  {1, 0.1f, 0, 2},      {5, 0.1f, 0, 6},
      {3, 0.1f, 0.5f, 4}, {kForever, 0.25f, 0, 20},  // 5 s of a forever timer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "repeat " << c.repeat << " delay " << c.delay);
    TimerScene t;
    t.a->schedule("tick", t.note("tick"), c.interval, c.repeat, c.delay);
    t.h.seconds(5.01);
    EXPECT_EQ(t.count("tick"), c.expected_runs);
  }
}

TEST(Timers, FirstRunComesAfterTheDelayOrAfterTheIntervalWhenTheDelayIsZero) {
  struct Case {
    float interval, delay;
    double first;
  } cases[] = {{0.5f, 0, 0.5f}, {0.5f, 1.0f, 1.0f}, {0.2f, 0.05f, 0.05f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << " delay " << c.delay);
    TimerScene t;
    t.a->schedule("tick", t.note("tick"), c.interval, 3, c.delay);
    t.h.seconds(2);
    ASSERT_FALSE(t.runs.empty());
    // It runs in the first frame whose clock reaches the due time.
    EXPECT_GE(t.runs[0].second, c.first);
    EXPECT_LT(t.runs[0].second, c.first + kFrame);
  }
}

TEST(Timers, LeftoverTimeCarriesSoTicksDoNotDrift) {
  TimerScene t;
  t.a->schedule("tick", t.note("tick"), 0.065f, 61, 0);
  t.h.seconds(5);
  ASSERT_EQ(t.count("tick"), 62);
  // The 62nd tick is due at 62 x 0.065 = 4.03 s and runs in the first frame past it.
  const double last = t.runs.back().second;
  EXPECT_GE(last, 62 * static_cast<double>(0.065f));
  EXPECT_LT(last, 4.03 + kFrame);
}

TEST(Timers, AnIntervalShorterThanAFrameRunsOnceOrTwiceAFrame) {
  TimerScene t;
  t.a->schedule("fast", t.note("fast"), 0.015f);
  std::vector<int> per_frame;
  for (int f = 0; f < 120; ++f) {
    const int before = t.count("fast");
    t.h.frames(1);
    per_frame.push_back(t.count("fast") - before);
  }
  int twice = 0;
  for (int n : per_frame) {
    EXPECT_TRUE(n == 1 || n == 2) << n;
    twice += n == 2;
  }
  EXPECT_GT(twice, 0);
  // 2 s at 0.015 s a run: 133 runs, no more, no fewer.
  EXPECT_EQ(t.count("fast"), static_cast<int>(2.0000001 / static_cast<double>(0.015f)));
}

TEST(Timers, IntervalZeroRunsExactlyOnceEveryFrame) {
  TimerScene t;
  t.a->schedule("frame", t.note("frame"), 0);
  for (int f = 1; f <= 10; ++f) {
    t.h.frames(1);
    EXPECT_EQ(t.count("frame"), f);
  }
}

TEST(Timers, TimersDueInOneFrameRunByDueTimeThenByArmingOrder) {
  TimerScene t;
  t.b->schedule_once("b", t.note("b"), 0.5f);
  t.a->schedule_once("a", t.note("a"), 0.5f);
  t.a->schedule_once("early", t.note("early"), 0.49f);  // armed last, due first
  t.h.seconds(0.5);
  ASSERT_EQ(t.runs.size(), 3u);
  EXPECT_EQ(t.runs[0].second, t.runs[2].second);  // all in one frame
  EXPECT_EQ(t.order(), (std::vector<std::string>{"early", "b", "a"}));
}

// With quarter-second frames every clock is exact, so due times from different delays, armed at
// different clocks, can tie exactly. Each case arms from a clock of 0, may step frames while it
// arms, and the log of (timer, clock) is checked up to 1.5 s.
TEST(Timers, OrderHoldsAcrossDelaysReArmsAndLateRuns) {
  struct Case {
    const char* what;
    std::function<void(TimerScene&)> arm;
    std::vector<std::pair<std::string, double>> runs;
  } cases[] = {
      {"a tie between delays goes to the timer armed first, re-armed or not",
       [](TimerScene& t) {
         t.a->schedule_once("k", t.note("k"), 1.0f);
         t.b->schedule_once("m", t.note("m"), 0.5f);  // due 0.5
         t.h.frames(1);
         t.a->schedule_once("k", t.note("k"), 0.25f);  // due 0.5 too, armed first
       },
       {{"k", 0.5}, {"m", 0.5}}},
      {"a tie within one delay goes to the timer armed first, re-armed later",
       [](TimerScene& t) {
         t.a->schedule_once("k", t.note("k"), 1.0f);
         t.h.frames(1);
         t.b->schedule_once("m", t.note("m"), 0.25f);
         t.a->schedule_once("k", t.note("k"), 0.25f);
       },
       {{"k", 0.5}, {"m", 0.5}}},
      {"a late run is due again before a timer armed earlier in the pass with its interval",
       [](TimerScene& t) {
         t.a->schedule_once("x", [&t](float) {
           t.runs.emplace_back("x", Engine::get().clock());
           t.b->schedule_once("f", t.note("f"), 0.3f);  // due 0.8
         }, 0.3f);
         t.a->schedule("r", t.note("r"), 0.3f, 2, 0);  // due 0.3, 0.6, 0.9
       },
       {{"x", 0.5}, {"r", 0.5}, {"r", 0.75}, {"f", 1.0}, {"r", 1.0}}},
      {"a repeating timer re-armed from its own run as a one-shot",
       [](TimerScene& t) {
         t.a->schedule("r", [&t](float) {
           t.runs.emplace_back("r", Engine::get().clock());
           t.a->schedule_once("r", t.note("r"), 0.25f);
         }, 0.5f);
       },
       {{"r", 0.5}, {"r", 0.75}}},
      {"a run puts back a timer that was due later in the same pass",
       [](TimerScene& t) {
         t.a->schedule_once("y", [&t](float) {
           t.runs.emplace_back("y", Engine::get().clock());
           t.b->schedule_once("z", t.note("z"), 0.5f);
         }, 0.5f);
         t.h.frames(1);
         t.b->schedule_once("z", t.note("z"), 0.25f);  // due 0.5 with y
       },
       {{"y", 0.5}, {"z", 1.0}}},
      {"a timer re-armed many times runs once, in its first-arming place",
       [](TimerScene& t) {
         t.a->schedule_once("k", t.note("k"), 1.0f);
         t.b->schedule_once("m", t.note("m"), 0.5f);
         for (int i = 0; i < 100; ++i) t.a->schedule_once("k", t.note("k"), 0.5f);
       },
       {{"k", 0.5}, {"m", 0.5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TimerScene t;
    Engine::get().set_frame_interval(0.25f);
    c.arm(t);
    t.h.frames(static_cast<int>(std::lround((1.5 - Engine::get().clock()) / 0.25)));
    EXPECT_EQ(Engine::get().clock(), 1.5);
    EXPECT_EQ(t.runs, c.runs);
  }
}

TEST(Timers, ReArmingAPendingTimerReplacesItsRun) {
  struct Case {
    const char* what;
    bool once_again;  // re-arm as a one-shot (else as a repeat)
  } cases[] = {{"one-shot re-armed as one-shot", true}, {"one-shot re-armed as repeat", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TimerScene t;
    t.a->schedule_once("k", t.note("old"), 1.0f);
    t.h.seconds(0.5);
    const double rearmed_at = Engine::get().clock();
    if (c.once_again)
      t.a->schedule_once("k", t.note("new"), 1.0f);
    else
      t.a->schedule("k", t.note("new"), 1.0f, 1, 0);
    t.h.seconds(3);
    EXPECT_EQ(t.count("old"), 0);
    ASSERT_EQ(t.count("new"), c.once_again ? 1 : 2);
    EXPECT_GE(t.runs[0].second, rearmed_at + 1.0);
    EXPECT_LT(t.runs[0].second, rearmed_at + 1.0 + kFrame);
  }
}

TEST(Timers, ArmingAOneShotAfterItRanMakesANewTimer) {
  TimerScene t;
  t.a->schedule_once("k", t.note("k"), 0.1f);
  t.h.seconds(0.2);
  EXPECT_FALSE(t.a->is_scheduled("k"));
  t.a->schedule_once("k", t.note("k"), 0.1f);
  EXPECT_TRUE(t.a->is_scheduled("k"));
  t.h.seconds(0.2);
  EXPECT_EQ(t.count("k"), 2);
}

TEST(Timers, UnschedulingTakesEffectAtOnce) {
  struct Case {
    const char* what;
    std::function<void(TimerScene&)> arm;
    int runs_of_self, runs_of_other;
  } cases[] = {
      {"a forever timer drops itself on its third run",
       [](TimerScene& t) {
         t.a->schedule("self", [&t](float) {
           t.runs.emplace_back("self", 0);
           if (t.count("self") == 3) t.a->unschedule("self");
         }, 0.1f);
       },
       3, 0},
      {"a timer drops another that is due later in the same pass",
       [](TimerScene& t) {
         t.a->schedule_once("self", [&t](float) {
           t.runs.emplace_back("self", 0);
           t.b->unschedule("other");
         }, 0.3f);
         t.b->schedule_once("other", t.note("other"), 0.3f);
       },
       1, 0},
      {"unscheduling what is not scheduled does nothing",
       [](TimerScene& t) {
         t.a->unschedule("nothing");
         t.b->schedule_once("other", t.note("other"), 0.3f);
         t.b->unschedule("nothing");
       },
       0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TimerScene t;
    c.arm(t);
    t.h.seconds(2);
    EXPECT_EQ(t.count("self"), c.runs_of_self);
    EXPECT_EQ(t.count("other"), c.runs_of_other);
  }
}

TEST(Timers, ATimerArmedDuringThePassRunsInThisFrameOnlyIfAlreadyDue) {
  struct Case {
    float delay;
    bool same_frame;
  } cases[] = {{0, true}, {0.01f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay);
    TimerScene t;
    t.a->schedule_once("first", [&t, c](float) {
      t.runs.emplace_back("first", Engine::get().clock());
      t.b->schedule_once("second", t.note("second"), c.delay);
    }, 0.2f);
    t.h.seconds(0.5);
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[0].second == t.runs[1].second, c.same_frame);
  }
}

TEST(Timers, InputBetweenFramesCountsFromTheLastFrame) {
  TimerScene t;
  t.h.frames(10);
  const double armed = Engine::get().clock();
  t.a->schedule_once("k", t.note("k"), 0.1f);
  t.h.seconds(0.2);
  ASSERT_EQ(t.count("k"), 1);
  EXPECT_GE(t.runs[0].second, armed + static_cast<double>(0.1f));
  EXPECT_LT(t.runs[0].second, armed + static_cast<double>(0.1f) + kFrame);
}

TEST(Timers, TimersOfANodeOutsideTheRunningSceneWaitForItsScene) {
  Harness h;
  Scene* first = Scene::make();
  h.run(first);
  Scene* next = Scene::make();
  Node* n = Node::make();
  next->add_child(n);
  int runs = 0;
  n->schedule_once("k", [&](float) { ++runs; }, 0.5f);
  h.engine().replace(next);  // applied in the next frame; the node counts from there
  h.seconds(0.45);
  EXPECT_EQ(runs, 0);
  h.seconds(0.1);
  EXPECT_EQ(runs, 1);

  // A node added to a running parent runs at once.
  Node* late = Node::make();
  Ref<Node> keep(late);  // outside the tree only this reference keeps it
  late->schedule_once("k", [&](float) { ++runs; }, 0.1f);
  h.seconds(1);
  EXPECT_EQ(runs, 1);  // not in a scene yet
  next->add_child(late);
  h.seconds(0.11);
  EXPECT_EQ(runs, 2);
}

// Node a's timer, every 0.0625 s at 0.1 s frames, is due twice in the second frame; its node
// leaves after the first of those runs, when the second is already overdue, and comes back
// after `away` frames. A twin on node b that never leaves, armed `away` frames later, has run
// as often as a's timer at the end of every frame once a is back: no run is lost or gained.
TEST(Timers, ATimerOverdueWhenItsNodeLeavesKeepsTheRunsItWasOwed) {
  struct Case {
    const char* what;
    bool by_its_own_run;  // else by a one-shot of another node due between the two runs
    int away;             // frames; 0: back within the run that took it away
  } cases[] = {
      {"taken away and put back by its own run", true, 0},
      {"taken away by its own run, back two frames later", true, 2},
      {"taken away and put back by another node's run", false, 0},
      {"taken away by another node's run, back three frames later", false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TimerScene t;
    Engine::get().set_frame_interval(0.1f);
    Node* other = Node::make();
    t.scene->add_child(other);
    Ref<Node> keep(t.a);
    const auto leave = [&t, &c] {
      t.scene->remove_child(t.a);
      if (c.away == 0) t.scene->add_child(t.a);
    };
    int runs = 0;
    t.a->schedule("tick", [&](float) {
      if (++runs == 2 && c.by_its_own_run) leave();
    }, 0.0625f, kForever, 0);
    if (!c.by_its_own_run) other->schedule_once("leave", [&](float) { leave(); }, 0.15f);
    const auto twin = [&t] { t.b->schedule("tick", t.note("twin"), 0.0625f, kForever, 0); };
    if (c.away == 0) twin();
    const int back = c.away == 0 ? 0 : 2 + c.away;  // the frame after which a is back
    for (int f = 1; f <= 30; ++f) {
      t.h.frames(1);
      if (f == c.away) twin();
      if (f == back) t.scene->add_child(t.a);
      if (f > back) {
        EXPECT_EQ(runs, t.count("twin")) << "after frame " << f;
      }
    }
    EXPECT_GT(runs, 40);
  }
}

TEST(Timers, PausedEngineRunsNoTimersAndResumesWithoutCatchUp) {
  TimerScene t;
  t.a->schedule("tick", t.note("tick"), 0.1f);
  t.h.seconds(1);
  const int before = t.count("tick");
  const double clock = Engine::get().clock();
  Engine::get().pause();
  t.h.seconds(5);
  EXPECT_EQ(t.count("tick"), before);
  EXPECT_EQ(Engine::get().clock(), clock);
  Engine::get().resume();
  t.h.frames(1);  // the first frame after a resume advances the clock by 0
  EXPECT_EQ(Engine::get().clock(), clock);
  t.h.seconds(1);
  EXPECT_NEAR(t.count("tick"), before + 10, 1);
}

TEST(Timers, ReleasingANodeDropsItsTimers) {
  TimerScene t;
  Node* n = Node::make();
  t.scene->add_child(n);
  int runs = 0;
  n->schedule("k", [&](float) { ++runs; }, 0.1f);
  t.scene->remove_child(n);  // the last reference goes with it
  t.h.seconds(1);
  EXPECT_EQ(runs, 0);
}

}  // namespace
