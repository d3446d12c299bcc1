// Timed actions: when steps run, where they land, and how they combine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/harness.h"

using namespace platform;

namespace {

// A running scene with one sprite of 40 by 20. The harness is the first member, so it is
// constructed before Scene::make() runs for the second. The pictures must be in the catalogue
// before the sprite is made, because a sprite takes its size from there and an unlisted name would
// give it a size of 0 by 0.
struct ActionScene {
  Harness h;
  Scene* scene = Scene::make();
  Sprite* node;

  ActionScene() {
    Engine::get().catalogue().add_picture("test_a.png", {40, 20});
    Engine::get().catalogue().add_picture("test_b.png", {80, 60});
    node = Sprite::make("test_a.png");
    scene->add_child(node);
    h.run(scene);
  }
};

TEST(Actions, RunningRegistersAtOnceButTheFirstStepWaitsForTheNextFrame) {
  ActionScene s;
  int calls = 0;
  s.node->set_visible(false);
  s.node->run(act::sequence(act::call([&] { ++calls; }), act::show(), act::delay(1)));
  EXPECT_EQ(s.node->running_actions(), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(s.node->visible());
  s.h.frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(s.node->visible());
  // The delay began in the frame above, so 1.01 s more takes it past its end of 1 s and the
  // finished sequence leaves the node.
  s.h.seconds(1.01);
  EXPECT_EQ(s.node->running_actions(), 0);
}

// The checks compare floats for equality on purpose: an action has to write its end value itself,
// since a sum of many small steps would miss it by a rounding error. For the relative move the end
// is the start plus the offset in one float addition, and a rotation by 725.5 is kept as it is,
// not wrapped to a single turn.
TEST(Actions, FiniteActionsLandExactlyOnTheirEndValues) {
  struct Case {
    const char* what;
    Act action;
    std::function<void(Sprite*)> check;
  } cases[] = {
      {"move to", act::move_to(0.7f, {123.456f, 789.012f}),
       [](Sprite* n) { EXPECT_EQ(n->position(), (Vec2{123.456f, 789.012f})); }},
      {"move by", act::move_by(0.33f, {-0.1f, 1000.3f}),
       [](Sprite* n) { EXPECT_EQ(n->position(), (Vec2{10.1f - 0.1f, 20.2f + 1000.3f})); }},
      {"jump to", act::jump_to(0.9f, {300.3f, 40.7f}, 250, 3),
       [](Sprite* n) { EXPECT_EQ(n->position(), (Vec2{300.3f, 40.7f})); }},
      {"scale to", act::scale_to(0.45f, 0.37f), [](Sprite* n) {
         EXPECT_EQ(n->scale_x(), 0.37f);
         EXPECT_EQ(n->scale_y(), 0.37f);
       }},
      {"scale to per axis", act::scale_to(0.45f, -1.3f, 0.921875f), [](Sprite* n) {
         EXPECT_EQ(n->scale_x(), -1.3f);
         EXPECT_EQ(n->scale_y(), 0.921875f);
       }},
      {"rotate to", act::rotate_to(0.3f, -33.3f), [](Sprite* n) { EXPECT_EQ(n->rotation(), -33.3f); }},
      {"rotate by", act::rotate_by(0.3f, 725.5f), [](Sprite* n) { EXPECT_EQ(n->rotation(), 725.5f); }},
      {"fade to", act::fade_to(0.77f, 13), [](Sprite* n) { EXPECT_EQ(n->opacity(), 13); }},
      {"fade out", act::fade_out(0.77f), [](Sprite* n) { EXPECT_EQ(n->opacity(), 0); }},
      {"tint", act::tint_to(0.5f, {1, 2, 3}), [](Sprite* n) { EXPECT_EQ(n->color(), (Color3{1, 2, 3})); }},
      {"eased move", act::ease_back_out(act::move_to(0.5f, {7.7f, 8.8f})),
       [](Sprite* n) { EXPECT_EQ(n->position(), (Vec2{7.7f, 8.8f})); }},
      {"elastic scale", act::ease_elastic_out(act::scale_to(0.6f, 1.1f)),
       [](Sprite* n) { EXPECT_EQ(n->scale(), 1.1f); }},
  };
  // A new scene for each case, so that one action's end values are not the next one's start. The
  // longest action takes 0.9 s, so all have ended after 1 s.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ActionScene s;
    s.node->set_position(10.1f, 20.2f);
    s.node->run(c.action);
    s.h.seconds(1);
    EXPECT_EQ(s.node->running_actions(), 0);
    c.check(s.node);
  }
}

TEST(Actions, InstantStepsBetweenTimedStepsRunInTheFrameTimeCrossesThem) {
  ActionScene s;
  std::vector<std::uint64_t> frames;
  auto mark = [&] { frames.push_back(Engine::get().frames()); };
  // 0.1 s is 6 frames of 1/60 s; each instant step follows in the same frame.
  s.node->run(act::sequence(act::delay(0.1f), act::call(mark), act::call(mark), act::delay(0.1f), act::call(mark)));
  // Half a second is 30 frames, well past the 12 that the sequence needs.
  s.h.seconds(0.5);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(frames[0], 5u);   // counted before the frame that ran it: the 6th frame
  EXPECT_EQ(frames[2], 11u);  // leftover time carried: the 12th frame
}

TEST(Actions, RepeatRunsItsCountAndRepeatForeverDoesNotDrift) {
  ActionScene s;
  int pulses = 0, threes = 0;
  s.node->run(act::repeat_forever(act::sequence(act::scale_to(0.3f, 0.9f), act::scale_to(0.2f, 1.0f),
                                                act::call([&] { ++pulses; }))));
  s.node->run(act::repeat(act::sequence(act::delay(0.25f), act::call([&] { ++threes; })), 3));
  s.h.seconds(120);
  // 120 s of 0.5 s pulses; a drift of a frame per run would lose several.
  EXPECT_EQ(pulses, 240);
  EXPECT_EQ(threes, 3);
  // The repeat of 3 ended after 0.75 s and was removed; the endless one is still there.
  EXPECT_EQ(s.node->running_actions(), 1);
}

TEST(Actions, ARepeatOfZeroRunsNothingWhereverItStands) {
  // The part of a repeat of 0 is never begun, so its state is never set: nothing may step it,
  // also not a run that skips straight to the timed step it is in.
  const auto fade = [] { return act::repeat(act::fade_to(0.5f, 100), 0); };
  struct Case {
    const char* what;
    Act action;
  } cases[] = {
      {"a fade in a repeat forever", act::repeat_forever(fade())},
      {"a scale in a repeat forever", act::repeat_forever(act::repeat(act::scale_to(1, 2), 0))},
      {"a move in a repeat forever", act::repeat_forever(act::repeat(act::move_by(0.5f, {100, 50}), 0))},
      {"inside a repeat of 1", act::repeat_forever(act::repeat(fade(), 1))},
      {"first in a sequence", act::repeat_forever(act::sequence(fade()))},
      {"in a spawn", act::repeat_forever(act::spawn(fade(), act::delay(0.25f)))},
      {"a forever at the end of a sequence", act::sequence(act::delay(0.2f), act::repeat_forever(fade()))},
      {"at the end of a sequence", act::sequence(act::delay(0.2f), fade())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ActionScene s;
    s.node->set_position(10, 20);
    s.node->run(c.action);
    // Where a repeat forever has a part of no length, the engine must still let the frame end. If
    // it went on to the next run within the same pass, this call would not return.
    s.h.seconds(2);
    // These are the values from before the run. A part that was stepped all the same would show
    // here: the fade pulls the opacity towards 100, the scale goes towards 2 and the move adds up
    // to (100, 50).
    EXPECT_EQ(s.node->opacity(), 255);
    EXPECT_EQ(s.node->scale_x(), 1.0f);
    EXPECT_EQ(s.node->scale_y(), 1.0f);
    EXPECT_EQ(s.node->position(), (Vec2{10, 20}));
  }
}

TEST(Actions, StoppingAllActionsDropsTheStepsNotReached) {
  ActionScene s;
  int late = 0;
  s.node->run(act::sequence(act::move_by(1, {100, 0}), act::call([&] { ++late; })));
  s.node->run(act::sequence(act::delay(2), act::call([&] { ++late; })));
  s.h.seconds(0.5);
  s.node->stop_all_actions();
  EXPECT_EQ(s.node->running_actions(), 0);
  const Vec2 where = s.node->position();
  // Long enough for both calls to have come due, at 1 s and at 2 s, had their actions not been
  // dropped.
  s.h.seconds(3);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(s.node->position(), where);
}

TEST(Actions, AStepMayStopItsOwnActionOrOthers) {
  ActionScene s;
  int after_self = 0, other = 0;
  s.node->run(act::sequence(act::delay(1), act::call([&] { ++other; })));
  // At 0.1 s this step removes all three actions while its own sequence is being stepped. The
  // delays of 1 s and 0.2 s have not ended, so `other` stays 0. The next call of this sequence
  // would be due in the same frame and must not run either.
  s.node->run(act::sequence(act::delay(0.1f), act::call([&] { s.node->stop_all_actions(); }),
                            act::call([&] { ++after_self; })));
  s.node->run(act::sequence(act::delay(0.2f), act::call([&] { ++other; })));  // started after the stop
  s.h.seconds(2);
  EXPECT_EQ(after_self, 0);
  EXPECT_EQ(other, 0);
  // A step may also start a new action on its own node; it takes its first step next frame.
  int fresh = 0;
  s.node->run(act::sequence(act::call([&] { s.node->run(act::call([&] { ++fresh; })); })));
  s.h.frames(1);
  EXPECT_EQ(fresh, 0);
  s.h.frames(1);
  EXPECT_EQ(fresh, 1);
}

// A move adds its progress to wherever the node is, instead of writing a position worked out from
// its start. In the first case half of (100, 50) is still to come when the node is put at (2000,
// 2000), which gives (2050, 2025). In the second, (10, 20) + (100, 0) + (-10, 280) gives (100,
// 300).
TEST(Actions, MovesAreAdditive) {
  struct Case {
    const char* what;
    std::function<void(ActionScene&)> play;
    Vec2 end;
  } cases[] = {
      {"a node parked far away during a move stays far away and keeps drifting",
       [](ActionScene& s) {
         s.node->run(act::move_by(1, {100, 50}));
         s.h.seconds(0.5);
         s.node->set_position(2000, 2000);
         s.h.seconds(1);
       },
       {2050, 2025}},
      {"two moves on one node add up",
       [](ActionScene& s) {
         s.node->run(act::move_by(1, {100, 0}));
         s.node->run(act::move_to(1, {0, 300}));  // its offset is fixed at the start: (-10, 280)
         s.h.seconds(1.5);
       },
       {100, 300}},
      {"a move and a jump add up, the jump's height gone at the end",
       [](ActionScene& s) {
         s.node->run(act::jump_by(0.5f, {50, 0}, 120, 2));
         s.node->run(act::move_by(0.5f, {0, -20}));
         s.h.seconds(1);
       },
       {60, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ActionScene s;
    s.node->set_position(10, 20);
    c.play(s);
    EXPECT_NEAR(s.node->position().x, c.end.x, 0.01);
    EXPECT_NEAR(s.node->position().y, c.end.y, 0.01);
  }
}

TEST(Actions, TheStepsAnActionStartsWithTakeTheirStartValuesAtRun) {
  // Each move fixes its offset of 100 at the run; the node is placed at x 50 before the first
  // pass, and the move drifts on from there.
  const auto move = [] { return act::move_to(1, {100, 0}); };
  struct Case {
    const char* what;
    Act action;
  } cases[] = {
      {"alone", move()},
      {"first in a sequence", act::sequence(move(), act::delay(0.1f))},
      {"first in a sequence in a sequence", act::sequence(act::sequence(move()))},
      {"in a spawn", act::spawn(move(), act::delay(0.5f))},
      {"the first run of a repeat", act::repeat(move(), 1)},
      {"eased", act::ease_back_in_out(move())},
      {"first in a sequence in a repeat forever", act::repeat_forever(act::sequence(move(), act::delay(5)))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ActionScene s;
    s.node->set_position(0, 0);
    s.node->run(c.action);
    s.node->set_position(50, 0);
    // 1.5 s ends the move of 1 s but stays short of the second run of the repeat forever. That one
    // starts at 6 s, and its move to 100 would take the node back from 150.
    s.h.seconds(1.5);
    EXPECT_NEAR(s.node->position().x, 150, 0.01);
  }
}

TEST(Actions, ALaterStepTakesItsStartValuesWhenItStarts) {
  {
    SCOPED_TRACE("the next step of a sequence, in the frame the one before it ends");
    ActionScene s;
    s.node->set_position(0, 0);
    s.node->run(act::sequence(act::delay(0.5f), act::move_to(0.5f, {100, 0})));
    s.h.seconds(0.25);
    // The node is moved while the delay still runs. The move starts at 0.5 s, reads x 50 and fixes
    // an offset of 50, so it ends at 100; with the start value taken at the run, the offset would
    // be 100 and the end 150.
    s.node->set_position(50, 0);
    s.h.seconds(1);
    EXPECT_NEAR(s.node->position().x, 100, 0.01);
  }
  {
    SCOPED_TRACE("the next run of a repeat forever whose part has no length, in the next pass");
    ActionScene s;
    // The part takes no time, so one run is done per pass. The second run reads its start value in
    // the second frame, after the rotation was set to 100, and ends at 110; had it started at the
    // end of the first pass, it would have started from 10 and ended at 20.
    s.node->run(act::repeat_forever(act::rotate_by(0, 10)));
    s.h.frames(1);
    EXPECT_EQ(s.node->rotation(), 10.0f);
    s.node->set_rotation(100);
    s.h.frames(1);
    EXPECT_EQ(s.node->rotation(), 110.0f);
  }
}

TEST(Actions, AJumpRisesToItsHeightHalfwayThroughEachJump) {
  ActionScene s;
  s.node->set_position(0, 0);
  s.node->run(act::jump_by(1.2f, {0, 0}, 100, 2));  // each jump 0.6 s; the top at 0.3 s
  s.h.seconds(0.3);
  EXPECT_NEAR(s.node->position().y, 100, 0.5);
  // Another 0.3 s ends the first jump, so the node is back on the ground between its two jumps.
  s.h.seconds(0.3);
  EXPECT_NEAR(s.node->position().y, 0, 0.5);
}

TEST(Actions, SpawnRunsItsStepsTogetherAndLastsAsLongAsTheLongest) {
  ActionScene s;
  int done = 0;
  s.node->set_position(100, 100);
  s.node->run(act::sequence(act::spawn(act::jump_to(1, {400.25f, 300.75f}, 250, 1), act::rotate_by(0.4f, 360)),
                            act::call([&] { ++done; })));
  // The rotation ended at 0.4 s and stays at 360, not wrapped to 0. The jump goes on until 1 s and
  // holds back the call that follows the spawn.
  s.h.seconds(0.5);
  EXPECT_EQ(s.node->rotation(), 360.0f);
  EXPECT_EQ(done, 0);
  s.h.seconds(0.51);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(s.node->position(), (Vec2{400.25f, 300.75f}));
}

// The turn is brought to at most half a circle before it starts: from 350 to 10 it is +20 and not
// -340, so halfway the node is at 360. From -170 to 170 it is -20, through -180. At the end the
// rotation is the value asked for, so the first case ends at 10 and not at the 370 it turned to.
TEST(Actions, RotateToTakesTheShorterWayRound) {
  struct Case {
    float from, to, halfway;
  } cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {-170, 170, -180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    ActionScene s;
    s.node->set_rotation(c.from);
    s.node->run(act::rotate_to(1.2f, c.to));
    s.h.seconds(0.6);
    EXPECT_NEAR(s.node->rotation(), c.halfway, 0.5);
    s.h.seconds(1);
    EXPECT_EQ(s.node->rotation(), c.to);
  }
}

// The fraction is cut off, not rounded: 127.5 must give 127, where rounding up would give 128.
TEST(Actions, FadesWriteTruncatedOpacities) {
  ActionScene s;
  s.node->run(act::fade_out(1.2f));
  s.h.seconds(0.6);  // 36 frames: 255 * (1 - 0.5) = 127.5
  EXPECT_EQ(s.node->opacity(), 127);
  s.node->stop_all_actions();
  // The fade in starts from the opacity the node has, so it is set to 0 after the fade out has
  // been stopped.
  s.node->set_opacity(0);
  s.node->run(act::fade_in(0.3f));
  s.h.frames(1);  // 1/18 of the way: 14.17
  EXPECT_EQ(s.node->opacity(), 14);
}

// In the first slice the node is hidden until 0.25 s and then shown until 0.5 s, whatever it was
// before. At the end, or when the action is stopped, it gets back the visibility it had at the
// start. The case that starts hidden and is stopped at 0.3 s depends on this: the node is visible
// at that moment and the stop must hide it again.
TEST(Actions, BlinkTogglesAndRestoresVisibility) {
  struct Case {
    bool visible_at_start;
    bool stop_early;
  } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "visible " << c.visible_at_start << " stopped " << c.stop_early);
    ActionScene s;
    s.node->set_visible(c.visible_at_start);
    s.node->run(act::blink(1, 2));  // slices of 0.5 s: hidden for the first half of each
    s.h.seconds(0.2);
    EXPECT_FALSE(s.node->visible());
    s.h.seconds(0.1);  // 0.3 s: past half of the first slice
    EXPECT_TRUE(s.node->visible());
    if (c.stop_early) {
      s.node->stop_all_actions();
    } else {
      s.h.seconds(1);
    }
    EXPECT_EQ(s.node->visible(), c.visible_at_start);
  }
}

TEST(Actions, EasesKeepTheirEndPoints) {
  struct Case {
    const char* what;
    // A plain function pointer takes one argument, while elastic_out also needs its period, so the
    // table wraps it in a lambda without captures, which converts to such a pointer.
    double (*curve)(double);
    bool overshoots_past_one;
  } cases[] = {
      {"back in", ease::back_in, false},
      {"back out", ease::back_out, true},
      {"back in out", ease::back_in_out, true},
      {"elastic out", [](double t) { return ease::elastic_out(t, 0.3); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.curve(0), 0.0);
    EXPECT_EQ(c.curve(1), 1.0);
    double top = 0;
    // Samples from 0.01 to 0.99. The result is compared with the flag both ways, so a curve that
    // is not meant to pass 1 fails if it does.
    for (int i = 1; i < 100; ++i) top = std::max(top, c.curve(i / 100.0));
    EXPECT_EQ(top > 1.0, c.overshoots_past_one);
  }
  EXPECT_LT(ease::back_in(0.2), 0.0);  // back in first pulls back
}

TEST(Actions, EasedValuesOvershootOnTheWayAndLandExactly) {
  ActionScene s;
  s.node->set_scale(0);
  s.node->set_opacity(0);
  s.node->run(act::ease_back_out(act::scale_to(1, 1)));
  s.node->run(act::ease_elastic_out(act::fade_in(1)));  // past 255 on the way: held at 255
  float top = 0;
  // 70 frames, 10 more than the 60 that both actions take, so the checks after the loop see the
  // landed values.
  for (int i = 1; i <= 70; ++i) {
    s.h.frames(1);
    top = std::max(top, s.node->scale());
    if (i == 10) {
      // Without the limit the value would be about 255 * 1.3 = 331, which does not fit in a byte
      // and would come out as 75, a nearly transparent node at its brightest moment.
      EXPECT_EQ(s.node->opacity(), 255);  // the curve is near 1.3 here
    }
  }
  EXPECT_GT(top, 1.05f);
  EXPECT_EQ(s.node->scale(), 1.0f);
  EXPECT_EQ(s.node->opacity(), 255);
}

// The node's size follows the picture shown, so its bounding box changes with the frames of the
// animation.
TEST(Actions, FrameAnimationChangesThePictureAndTheBox) {
  ActionScene s;
  s.node->set_position(100, 100);
  const std::vector<AnimationFrame> frames{{"test_b.png", 0.2f}, {"test_a.png", 0.2f}, {"test_b.png", 0.2f}};
  s.node->run(act::animate(frames));
  s.h.frames(1);
  EXPECT_EQ(s.node->picture(), "test_b.png");
  EXPECT_EQ(s.node->bounding_box().size, (Size{80, 60}));
  // One frame and 0.25 s make about 0.27 s, which is in the second picture's time from 0.2 to 0.4
  // s.
  s.h.seconds(0.25);
  EXPECT_EQ(s.node->picture(), "test_a.png");
  EXPECT_EQ(s.node->bounding_box().size, (Size{40, 20}));
  // The animation ended at 0.6 s. Without the second argument of animate, the node keeps the last
  // picture.
  s.h.seconds(1);
  EXPECT_EQ(s.node->picture(), "test_b.png");

  s.node->run(act::animate(frames, true));
  s.h.seconds(1);
  EXPECT_EQ(s.node->picture(), "test_b.png");  // restored to what it had when it began
}

TEST(Actions, InstantSteps) {
  ActionScene s;
  s.node->run(act::sequence(act::place({5, 6}), act::flip_x(true), act::flip_y(true), act::hide()));
  // None of the four steps takes time, so a single frame runs the whole sequence.
  s.h.frames(1);
  EXPECT_EQ(s.node->position(), (Vec2{5, 6}));
  EXPECT_TRUE(s.node->flip_x());
  EXPECT_TRUE(s.node->flip_y());
  EXPECT_FALSE(s.node->visible());
}

TEST(Actions, ActionsOnANodeOutsideTheRunningSceneWaitForItsScene) {
  Harness h;
  Engine::get().catalogue().add_picture("test_a.png", {40, 20});
  h.run(Scene::make());
  Scene* next = Scene::make();
  // Declared after the harness, so this reference is given up before the harness is destroyed.
  Ref<Scene> keep(next);  // not yet handed to the engine
  Sprite* n = Sprite::make("test_a.png");
  next->add_child(n);
  n->set_position(0, 0);
  n->run(act::move_by(0.5f, {100, 0}));
  h.frames(20);  // the scene is not running: nothing moves
  EXPECT_EQ(n->position().x, 0);
  // The 20 frames of waiting must not count: they are a third of a second and would have moved the
  // node by about 67. With the 15 frames below, 0.25 s of the 0.5 s have passed, which puts it at
  // 50.
  Engine::get().replace(next);
  h.frames(15);  // applied in the first of these frames, which counts whole
  EXPECT_NEAR(n->position().x, 50, 0.01);
}

// A description holds no progress of its own; each run keeps its own. After 0.5 s the first node
// is at the end of its first step, at 0.9, while the other one, started 0.25 s later, is halfway
// there at 0.95.
TEST(Actions, ADescriptionCanRunOnSeveralNodes) {
  ActionScene s;
  Sprite* other = Sprite::make("test_a.png");
  s.scene->add_child(other);
  Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1.0f)));
  s.node->run(pulse);
  s.h.seconds(0.25);
  other->run(pulse);
  s.h.seconds(0.25);
  EXPECT_NEAR(s.node->scale(), 0.9f, 1e-6);
  EXPECT_NEAR(other->scale(), 0.95f, 1e-3);
}

}  // namespace
