// Scene replacement, the fade, releasing, and the life of the frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/harness.h"

using namespace platform;

namespace {

// A scene with a few nodes, a touch listener that notes which scene got the touch, and a timer.
Scene* busy_scene(const std::string& name, std::vector<std::string>* touched = nullptr) {
  // Each call builds the same tree of seven nodes, and the live-count sums in the tests below rest
  // on that number. Adding a node here means changing those sums too.
  Scene* s = Scene::make();
  s->set_name(name);
  Layer* layer = Layer::make();
  s->add_child(layer);
  for (int i = 0; i < 5; ++i) {
    Node* n = Node::make();
    layer->add_child(n);
    // One cycle lasts 1 s and repeats without end, so a busy scene still has running actions and
    // repeating timers on its nodes whenever it is replaced.
    n->run(act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1))));
    n->schedule("tick", [](float) {}, 0.1f);
  }
  if (touched) {
    TouchHandlers t;
    // The name and the pointer are captured by value because the parameters are gone by the time a
    // touch arrives. The vector itself belongs to the test.
    t.began = [touched, name](const Touch&) {
      touched->push_back(name);
      return true;
    };
    layer->listen_touches(t);
  }
  return s;
}

std::vector<std::string> scene_names(Recorder& r) {
  std::vector<std::string> v;
  // Names come out in the order the records were written. A scene that was asked for but never ran
  // does not appear, which the test with three scenes relies on.
  for (const auto& rec : r.of_kind("scene")) v.push_back(rec.name);
  return v;
}

TEST(Scenes, AReplacedSceneIsReleasedWithEveryNode) {
  Harness h;
  // Taken after the harness is up, so nodes that already exist then drop out of the difference.
  const long before = Node::live_count();
  h.run(busy_scene("first"));
  h.frames(2);
  const long with_one = Node::live_count();
  EXPECT_EQ(with_one - before, 7);  // scene, layer, five nodes
  Engine::get().replace(busy_scene("second"));
  h.frames(1);
  // An equal count means seven nodes came and seven went. Had the first scene stayed alive, the
  // count would be seven higher.
  EXPECT_EQ(Node::live_count(), with_one);
  EXPECT_EQ(Engine::get().running_scene()->name(), "second");
}

TEST(Scenes, ReplacementTakesEffectInTheNextFrameAndTheLastRequestWins) {
  Harness h;
  std::vector<std::string> touched;
  h.run(busy_scene("first", &touched));
  h.frames(1);
  // Counted with just the first scene alive. Two more scenes of seven nodes each are built below,
  // so the equal count at the end proves that both the first and the unused second were released.
  const long live = Node::live_count();
  Engine::get().replace(busy_scene("second", &touched));
  Engine::get().replace(busy_scene("third", &touched));  // the second is released unused
  EXPECT_EQ(Engine::get().running_scene()->name(), "first");
  h.tap({100, 100});  // input before the switch goes to the old scene
  h.frames(1);
  h.tap({100, 100});
  EXPECT_EQ(touched, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(scene_names(h.records()), (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(Node::live_count(), live);
}

TEST(Scenes, TheHandlerThatAskedForASwitchRunsToItsEnd) {
  Harness h;
  Scene* s = Scene::make();
  Layer* layer = Layer::make();
  s->add_child(layer);
  bool after = false;
  TouchHandlers t;
  t.began = [&](const Touch&) {
    Engine::get().replace(busy_scene("next"));
    // The request is only noted here: the running scene stays the same until a frame begins.
    after = true;  // still running, the old scene still alive
    EXPECT_EQ(Engine::get().running_scene(), s);
    return true;
  };
  layer->listen_touches(t);
  h.run(s);
  // The tap calls the handler before it returns, so the flag can be checked without running a
  // frame.
  h.tap({10, 10});
  EXPECT_TRUE(after);
  h.frames(1);
  EXPECT_EQ(Engine::get().running_scene()->name(), "next");
}

TEST(Scenes, AReplacementAskedWhilePausedWaitsForTheResume) {
  Harness h;
  h.run(busy_scene("first"));
  Engine::get().pause();
  Engine::get().replace(busy_scene("second"));
  // These frames pass with the request pending. It is neither carried out nor dropped, and the
  // first frame after the resume performs it.
  h.frames(10);
  EXPECT_EQ(Engine::get().running_scene()->name(), "first");
  Engine::get().resume();
  h.frames(1);
  EXPECT_EQ(Engine::get().running_scene()->name(), "second");
}

TEST(Scenes, TheFadeRunsBothScenesAndBlocksInput) {
  Harness h;
  std::vector<std::string> touched;
  Scene* old_scene = busy_scene("old", &touched);
  h.run(old_scene);
  int old_ticks = 0, new_ticks = 0;
  // An interval of 0 fires once per frame, so the two counters count the frames in which each
  // scene ran.
  old_scene->schedule("count", [&](float) { ++old_ticks; }, 0);
  Scene* new_scene = busy_scene("new", &touched);
  new_scene->schedule("count", [&](float) { ++new_ticks; }, 0);
  // Both scenes exist by now, so this includes fourteen nodes of theirs. When the fade ends, seven
  // of them must be gone.
  const long live_before = Node::live_count();
  Engine::get().replace_with_fade(0.8f, new_scene);
  h.frames(1);
  EXPECT_TRUE(Engine::get().in_fade());
  // The new scene counts as the running one from the first frame of the fade, although the old one
  // is still alive and ticking.
  EXPECT_EQ(Engine::get().running_scene(), new_scene);
  h.tap({100, 100});
  Engine::get().key_released(6);
  EXPECT_TRUE(touched.empty());
  h.seconds(0.5);
  EXPECT_GT(old_ticks, 0);
  EXPECT_EQ(old_ticks, new_ticks);  // both run from the start of the fade
  // One frame, 0.5 s and 0.4 s make a little over 0.9 s, which is past the 0.8 s fade.
  h.seconds(0.4);
  EXPECT_FALSE(Engine::get().in_fade());
  EXPECT_EQ(Node::live_count(), live_before - 7);  // the old scene went when the fade ended
  const int new_at_end = new_ticks;
  h.frames(3);
  EXPECT_EQ(new_ticks, new_at_end + 3);
  h.tap({100, 100});
  EXPECT_EQ(touched, (std::vector<std::string>{"new"}));
  const auto rec = h.records().find("scene", "new");
  ASSERT_EQ(rec.size(), 1u);
  // A fade still leaves a single scene record, with the transition and its length as text in the
  // arguments.
  EXPECT_EQ(rec[0].args, (std::vector<std::string>{"fade", "0.8"}));
}

TEST(Scenes, NoCallbackOfAReleasedSceneRuns) {
  Harness h;
  Scene* s = Scene::make();
  Node* n = Node::make();
  s->add_child(n);
  int calls = 0;
  // The action and the timer are both due at 0.5 s, and the scene is replaced after 0.1 s. The 2 s
  // that follow go well past the due time, so a callback that outlived its node would raise the
  // count.
  n->run(act::sequence(act::delay(0.5f), act::call([&] { ++calls; })));
  n->schedule_once("later", [&](float) { ++calls; }, 0.5f);
  h.run(s);
  h.seconds(0.1);
  Engine::get().replace(Scene::make());
  h.seconds(2);
  EXPECT_EQ(calls, 0);
}

TEST(Scenes, TheLoopCanStopStartAndEnd) {
  struct Case {
    const char* what;
    void (*interrupt)(Engine&);
    void (*back)(Engine&);
  } cases[] = {
      {"background", [](Engine& e) { e.stop_loop(); }, [](Engine& e) { e.start_loop(); }},
      {"pause", [](Engine& e) { e.pause(); }, [](Engine& e) { e.resume(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case starts the engine afresh, so a stopped or paused loop cannot
    // leak into the next case.
    Harness h;
    h.run(busy_scene("s"));
    h.seconds(1);
    Engine& e = Engine::get();
    const double clock = e.clock();
    c.interrupt(e);
    h.seconds(3);
    EXPECT_EQ(e.clock(), clock);
    c.back(e);
    // The first frame after the return adds nothing to the clock, and the second adds the usual
    // 1/60 s. The 3 s spent away are never made up.
    h.frames(1);
    EXPECT_EQ(e.clock(), clock);  // no catch-up
    h.frames(1);
    EXPECT_NEAR(e.clock(), clock + 1.0 / 60, 1e-6);
  }
  Harness h;
  h.run(busy_scene("s"));
  Engine::get().end();
  const auto frames = Engine::get().frames();
  h.frames(5);
  EXPECT_EQ(Engine::get().frames(), frames);
  EXPECT_TRUE(Engine::get().ended());
}

// A node that notes its per-frame updates.
class Ticker : public Node {
 public:
  static Ticker* make(std::vector<std::string>* log) {
    // The constructor is private, so each Ticker comes through here and has asked for updates
    // before anyone can use it. The log is borrowed and must outlive the node.
    auto* t = new Ticker(log);
    t->autorelease();
    t->want_updates();
    return t;
  }
  void update(double) override { log_->push_back("update"); }

 private:
  explicit Ticker(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

TEST(Scenes, AFrameRunsTheSwitchThenActionsThenNodeUpdatesThenTimers) {
  Harness h;
  std::vector<std::string> log;
  Scene* s = Scene::make();
  h.run(s);
  Scene* next = Scene::make();
  Ticker* ticker = Ticker::make(&log);
  next->add_child(ticker);
  // Armed in the order timer, action: the frame still runs the action first.
  ticker->schedule("tick", [&](float) { log.push_back("timer"); }, 0, kForever, 0);
  // This action is over in its first step, so it gives one entry even if more frames ran. The
  // timer has interval 0 and would fire in each of them.
  ticker->run(act::call([&] { log.push_back("action"); }));
  Engine::get().replace(next);
  EXPECT_TRUE(log.empty());
  h.frames(1);  // the switch comes first, so the new scene's nodes run in this very frame
  EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer"}));
  Engine::get().pause();
  h.frames(3);
  EXPECT_EQ(log.size(), 3u);  // paused: no updates either
}

TEST(Scenes, TheFrameIntervalIsTheOneSet) {
  Harness h;
  h.run(Scene::make());
  Engine::get().set_frame_interval(1.0f / 30);
  // Thirty frames of 1/30 s add up to 1 s. At 1/60 s the clock would show 0.5.
  h.frames(30);
  EXPECT_NEAR(Engine::get().clock(), 1.0, 1e-6);
}

}  // namespace

namespace {

// Each misuse logs one plain line and leaves everything as it was.
TEST(Misuse, EachMisuseLogsOneLineAndChangesNothingElse) {
  struct World {
    // Members are built in the order they are declared, so the harness must stay first: the nodes
    // below are made with its engine already up.
    Harness h;
    Scene* scene = Scene::make();
    Layer* layer = Layer::make();
    Node* node = Node::make();
    Node* other = Node::make();
    Scene* next = Scene::make();
    int runs = 0;
    World() {
      scene->set_name("first");
      next->set_name("next");
      scene->add_child(layer);
      layer->add_child(node);
      scene->add_child(other);
      h.run(scene);
    }
  };
  struct Case {
    const char* what;
    const char* tag;
    std::function<void(World&)> misuse;
    std::function<void(World&)> check;
  } cases[] = {
      {"adding a child that has a parent", "nodes", [](World& w) { w.other->add_child(w.node); },
       [](World& w) {
         EXPECT_EQ(w.node->parent(), w.layer);
         EXPECT_TRUE(w.other->children().empty());
         EXPECT_EQ(w.layer->children().size(), 1u);
       }},
      {"adding a node to itself", "nodes", [](World& w) { w.node->add_child(w.node); },
       [](World& w) {
         EXPECT_EQ(w.node->parent(), w.layer);
         EXPECT_TRUE(w.node->children().empty());
       }},
      {"replacing with no scene", "scenes",
       [](World& w) {
         // A valid request goes first, so the check can tell a refused null from one that cancels
         // what was pending.
         Engine::get().replace(w.next);
         Engine::get().replace(nullptr);
       },
       [](World& w) {
         w.h.frames(1);
         EXPECT_EQ(Engine::get().running_scene(), w.next);  // the request made before still holds
       }},
      {"replacing with a fade and no scene", "scenes",
       [](World& w) {
         Engine::get().replace(w.next);
         Engine::get().replace_with_fade(0.5f, nullptr);
       },
       [](World& w) {
         w.h.frames(1);
         EXPECT_EQ(Engine::get().running_scene(), w.next);
         EXPECT_FALSE(Engine::get().in_fade());
       }},
      {"a timer that re-arms itself with no delay within the pass", "timers",
       [](World& w) {
         // Without a limit this timer would keep the pass going for ever, because each run makes a
         // new one that is due at once. The limit ends the pass after 100 runs.
         Engine::get().set_timer_run_limit(100);
         std::function<void(float)> again = [&w, &again](float) {
           ++w.runs;
           w.node->schedule_once("again", again, 0);
         };
         w.node->schedule_once("again", again, 0);
         // The frame has to run before this function returns, since the callback refers to the
         // local function object by reference.
         w.h.frames(1);
       },
       [](World& w) {
         EXPECT_EQ(w.runs, 100);
         EXPECT_TRUE(w.node->is_scheduled("again"));  // what was still due waits for the next frame
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    // Records written while the world was set up are skipped by starting from this index, so just
    // those of the misuse are counted.
    const std::size_t before = w.h.records().all().size();
    c.misuse(w);
    const auto& all = w.h.records().all();
    std::vector<Record> logs;
    for (std::size_t i = before; i < all.size(); ++i)
      if (all[i].kind == "log") logs.push_back(all[i]);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].name, c.tag);
    EXPECT_EQ(logs[0].args.at(0), "error");
    // The check comes after the logs are gathered because two of the checks run a frame of their
    // own, which may write further records.
    c.check(w);
  }
}

}  // namespace
