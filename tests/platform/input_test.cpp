// Touches and keys: view conversion, who hears a touch and in what order, buttons, squeezed layers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/harness.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

// A running scene with one full-window layer; every listener writes what it heard to `log`.
struct InputScene {
  // Declared before the harness, so it is destroyed after it. The handlers capture this object's
  // address, so an InputScene must stay where it was built and not be copied or moved.
  Log log;
  Harness h;
  Scene* scene = Scene::make();
  Layer* layer = Layer::make();

  // The default size equals the 768 by 1024 design size, so one pixel is one unit and only the
  // direction of y differs between view and design.
  explicit InputScene(Size pixels = {768, 1024}) : h(pixels) {
    Engine::get().catalogue().add_picture("test_button.png", {200, 100});
    Engine::get().catalogue().add_picture("test_target.png", {100, 40});
    scene->add_child(layer);
    h.run(scene);
  }

  // The claim argument is what began returns, and it decides whether this node goes on to hear the
  // moves and the end. The name is captured by value because the handlers outlive this call.
  void listen(Node* n, const std::string& name, bool claim = true, bool swallow = false) {
    TouchHandlers t;
    t.swallow = swallow;
    t.began = [this, name, claim](const Touch&) {
      log.push_back(name + " began");
      return claim;
    };
    t.moved = [this, name](const Touch&) { log.push_back(name + " moved"); };
    t.ended = [this, name](const Touch&) { log.push_back(name + " ended"); };
    n->listen_touches(std::move(t));
  }
  void listen_keys(Node* n, const std::string& name) {
    n->listen_keys([this, name](int key) { log.push_back(name + " key " + std::to_string(key)); });
  }
  // The node has no picture, yet its listener hears a touch wherever it lands in the view. Any
  // limit to a rectangle comes from a button or from the handler itself.
  Node* node(Node* parent, const std::string& name, int z = 0) {
    Node* n = Node::make();
    n->set_name(name);
    parent->add_child(n, z);
    return n;
  }
  Button* button(Vec2 at) {
    Button* b = Button::make("test_button.png");
    b->set_position(at);
    b->on_event([this](Button*, ButtonEvent e) {
      // Any event that is neither began nor moved is logged as ended.
      log.push_back(e == ButtonEvent::began   ? "button began"
                    : e == ButtonEvent::moved ? "button moved"
                                              : "button ended");
    });
    layer->add_child(b);
    return b;
  }
};

TEST(InputView, TouchesOnATallFrameArriveAtTheirDesignPoints) {
  // 1080 by 1920 pixels: 1.40625 pixels per unit across, 1.875 up.
  struct Case {
    // Each axis has its own scale, and view y runs downwards. Design (100, 900) gives x 100 *
    // 1.40625 = 140.625 and y (1024 - 900) * 1.875 = 232.5.
    Vec2 design, view;
  } cases[] = {
      {{0, 0}, {0, 1920}},          {{768, 1024}, {1080, 0}},   {{384, 512}, {540, 960}},
      {{100, 900}, {140.625f, 232.5f}}, {{700.5f, 10.25f}, {985.078125f, 1900.78125f}},
  };
  InputScene s({1080, 1920});
  Touch seen;
  TouchHandlers t;
  t.began = [&seen](const Touch& touch) {
    seen = touch;
    return true;
  };
  s.layer->listen_touches(std::move(t));
  const Engine& e = Engine::get();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "design " << c.design.x << ", " << c.design.y);
    const Vec2 d = e.view_to_design(c.view);
    // The result is checked against the formula and then against the table, so a wrong number in
    // the table cannot pass unnoticed.
    EXPECT_NEAR(d.x, c.view.x / (1080.0f / 768), 1e-3);
    EXPECT_NEAR(d.y, 1024 - c.view.y / (1920.0f / 1024), 1e-3);
    EXPECT_NEAR(d.x, c.design.x, 1e-3);
    EXPECT_NEAR(d.y, c.design.y, 1e-3);
    const Vec2 v = e.design_to_view(c.design);
    EXPECT_NEAR(v.x, c.view.x, 1e-3);
    EXPECT_NEAR(v.y, c.view.y, 1e-3);

    // Cleared before each tap, so that a touch that never arrives cannot pass on the values left
    // by the previous case.
    seen = Touch{};
    s.h.tap(c.design);
    EXPECT_NEAR(seen.view.x, c.view.x, 1e-3);
    EXPECT_NEAR(seen.view.y, c.view.y, 1e-3);
    EXPECT_NEAR(seen.location.x, c.design.x, 1e-3);
    EXPECT_NEAR(seen.location.y, c.design.y, 1e-3);
  }
}

// These points miss the view by as little as half a unit. The edge itself still counts as inside:
// the test above taps (0, 0) and (768, 1024) and receives both.
TEST(InputView, TouchesOutsideTheViewAreNeverSent) {
  const Vec2 outside[] = {{-0.5f, 500}, {768.5f, 500}, {384, -0.5f}, {384, 1024.5f}, {-10, -10}};
  for (Vec2 p : outside) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    InputScene s({1080, 1920});
    s.listen(s.layer, "layer");
    s.h.down(p);
    // This move is inside the view, but the touch never began for anyone, so there is no claimer
    // to hear it.
    s.h.move({384, 512});
    s.h.up(p);
    s.h.tap(p);
    EXPECT_TRUE(s.log.empty());
  }
}

// Touches are offered in the reverse of the draw order. With p1, c1, p2 and c2 drawn in that order
// on top of the layer, the touch goes to c2, p2, c1, p1 and then the layer. The listeners all
// decline, so none can stop the touch and the log shows the full order.
TEST(InputDispatch, FrontmostListenerHearsTheTouchFirst) {
  struct Case {
    const char* what;
    std::function<void(InputScene&)> build;
    Log want;
  } cases[] = {
      {"a later sibling is in front",
       [](InputScene& s) {
         s.listen(s.node(s.layer, "a"), "a", false);
         s.listen(s.node(s.layer, "b"), "b", false);
       },
       {"b began", "a began"}},
      {"a higher local z is in front though added first",
       [](InputScene& s) {
         s.listen(s.node(s.layer, "a", 1), "a", false);
         s.listen(s.node(s.layer, "b", 0), "b", false);
       },
       {"a began", "b began"}},
      {"setting z brings a node in front of its equals",
       [](InputScene& s) {
         Node* a = s.node(s.layer, "a");
         s.listen(a, "a", false);
         s.listen(s.node(s.layer, "b"), "b", false);
         // Called after both nodes already listen, so the order must follow the tree as it stands
         // when the touch arrives, not the order of registration. Setting the same z again moves a
         // to the end of its equals, which is the front.
         a->set_z(0);
       },
       {"a began", "b began"}},
      {"a child is in front of its parent",
       [](InputScene& s) {
         Node* p = s.node(s.layer, "p");
         s.listen(p, "p", false);
         s.listen(s.node(p, "c"), "c", false);
       },
       {"c began", "p began"}},
      {"a child at negative z is behind its parent",
       [](InputScene& s) {
         Node* p = s.node(s.layer, "p");
         s.listen(p, "p", false);
         s.listen(s.node(p, "c", -1), "c", false);
       },
       {"p began", "c began"}},
      {"a later sibling's children are in front of an earlier sibling's",
       [](InputScene& s) {
         Node* p1 = s.node(s.layer, "p1");
         Node* p2 = s.node(s.layer, "p2");
         s.listen(p1, "p1", false);
         s.listen(s.node(p1, "c1"), "c1", false);
         s.listen(p2, "p2", false);
         s.listen(s.node(p2, "c2"), "c2", false);
         s.listen(s.layer, "layer", false);
       },
       {"c2 began", "p2 began", "c1 began", "p1 began", "layer began"}},
      {"a higher global z comes first whatever the tree",
       [](InputScene& s) {
         Node* p = s.node(s.layer, "p");
         Node* deep = s.node(p, "deep", -1);
         // Global z is compared before the tree order, so 2 outweighs the local z of -1. p and r
         // keep global z 0 and fall back to tree order, where r is the later sibling.
         deep->set_global_z(2);
         Node* q = s.node(s.layer, "q");
         q->set_global_z(1);
         s.listen(p, "p", false);
         s.listen(deep, "deep", false);
         s.listen(q, "q", false);
         s.listen(s.node(s.layer, "r"), "r", false);
       },
       {"deep began", "q began", "r began", "p began"}},
      {"a negative global z goes behind the rest",
       [](InputScene& s) {
         Node* a = s.node(s.layer, "a", 5);
         // The local z of 5 no longer helps: with a global z below 0 the node falls behind even
         // its own parent.
         a->set_global_z(-1);
         s.listen(a, "a", false);
         s.listen(s.layer, "layer", false);
       },
       {"layer began", "a began"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputScene s;
    c.build(s);
    // There is no matching up, so the log holds nothing but the began calls.
    s.h.down({384, 512});
    EXPECT_EQ(s.log, c.want);
  }
}

TEST(InputDispatch, OnlyClaimersHearTheMovesAndTheEnd) {
  InputScene s;
  s.listen(s.node(s.layer, "back"), "back", true);
  // Declines the touch, so it appears once in the log and is skipped for the moves and the end.
  // The touch still goes on to the node behind it.
  s.listen(s.node(s.layer, "middle"), "middle", false);
  s.listen(s.node(s.layer, "front"), "front", true);
  s.h.down({100, 100});
  s.h.frames(1);
  s.h.move({120, 130});
  s.h.up({120, 130});
  EXPECT_EQ(s.log, (Log{"front began", "middle began", "back began", "front moved", "back moved",
                        "front ended", "back ended"}));

  // The next touch starts afresh: a claim lasts for one touch only.
  s.log.clear();
  // No down comes before this move, so only a claim left over from the finished touch could put
  // anything in the log.
  s.h.move({200, 200});
  s.h.up({200, 200});
  EXPECT_TRUE(s.log.empty());
}

// Swallowing takes effect only together with a claim. A front node that is set to swallow but
// returns false leaves the touch to the back one, just as if it did not swallow.
TEST(InputDispatch, ASwallowingClaimerHidesTheTouchFromListenersBehind) {
  struct Case {
    bool claims, swallows;
    Log want;
  } cases[] = {
      {true, true, {"front began", "front ended"}},
      {true, false, {"front began", "back began", "front ended", "back ended"}},
      {false, true, {"front began", "back began", "back ended"}},
      {false, false, {"front began", "back began", "back ended"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "claims " << c.claims << " swallows " << c.swallows);
    InputScene s;
    s.listen(s.node(s.layer, "back"), "back");
    s.listen(s.node(s.layer, "front"), "front", c.claims, c.swallows);
    s.h.tap({300, 300});
    EXPECT_EQ(s.log, c.want);
  }
}

TEST(InputButton, AnswersTouchesBeginningInItsOwnRectangleAndSwallowsThem) {
  // A 200 by 100 button centred on (384, 512): 284..484 across, 462..562 up.
  struct Case {
    const char* what;
    std::function<void(Button*)> setup;
    std::function<void(Harness&)> gesture;
    Log want;
  } cases[] = {
      {"a tap in the middle", [](Button*) {}, [](Harness& h) { h.tap({384, 512}); },
       {"button began", "button ended"}},
      {"a tap just inside the corner", [](Button*) {}, [](Harness& h) { h.tap({284.5f, 561.5f}); },
       {"button began", "button ended"}},
      {"a drag that starts inside and leaves",
       [](Button*) {},
       [](Harness& h) {
         // The button claims the touch when it begins and keeps hearing it after the finger has
         // left its rectangle, up to the end at (700, 900).
         h.down({300, 500});
         h.frames(1);
         h.move({500, 700});
         h.frames(1);
         h.move({700, 900});
         h.up({700, 900});
       },
       {"button began", "button moved", "button moved", "button ended"}},
      {"a tap beside it reaches the layer", [](Button*) {}, [](Harness& h) { h.tap({490, 512}); },
       {"layer began", "layer ended"}},
      {"a drag that starts outside and enters reaches the layer",
       [](Button*) {},
       [](Harness& h) {
         // The button is tested only where the touch begins, so passing over its centre later does
         // not bring it in.
         h.down({384, 700});
         h.move({384, 512});
         h.up({384, 512});
       },
       {"layer began", "layer moved", "layer ended"}},
      // Turned 45 degrees, (470, 550) is inside the bounding box but outside the picture.
      {"a turned button ignores the corners of its box",
       [](Button* b) { b->set_rotation(45); },
       [](Harness& h) { h.tap({470, 550}); },
       {"layer began", "layer ended"}},
      {"a turned button answers inside its picture",
       [](Button* b) { b->set_rotation(45); },
       [](Harness& h) { h.tap({440, 460}); },
       {"button began", "button ended"}},
      {"a scaled button answers where it is drawn",
       [](Button* b) { b->set_scale(2, 0.5f); },
       [](Harness& h) { h.tap({570, 530}); },
       {"button began", "button ended"}},
      {"a hidden button still answers", [](Button* b) { b->set_visible(false); },
       [](Harness& h) { h.tap({384, 512}); }, {"button began", "button ended"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputScene s;
    // The layer lies behind the button and listens everywhere. It logs the touches the button does
    // not take, and its absence from the log shows that the button swallowed the rest.
    s.listen(s.layer, "layer");
    Button* b = s.button({384, 512});
    c.setup(b);
    c.gesture(s.h);
    // For the turned button the point is taken back into its own axes. (470, 550) is (86, 38) from
    // the centre, which becomes about (33.9, 87.7) and lies beyond the half height of 50. (440,
    // 460) becomes about (76.4, 2.8) and is inside. Scaled by 2 and 0.5, the button covers
    // 184..584 by 487..537, so (570, 530) hits although it misses the unscaled width.
    EXPECT_EQ(s.log, c.want);
  }
}

TEST(InputButton, AButtonAtScaleZeroAnswersNoTap) {
  const Vec2 taps[] = {{384, 512}, {300, 480}, {0, 0}, {700, 900}};
  for (Vec2 p : taps) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    InputScene s;
    s.listen(s.layer, "layer");
    // With no area left, even a tap exactly on the button's position has to pass through to the
    // layer.
    s.button({384, 512})->set_scale(0);
    s.h.tap(p);
    EXPECT_EQ(s.log, (Log{"layer began", "layer ended"}));
  }
}

TEST(InputButton, ANodeAtScaleZeroIsNotHitByGameCode) {
  InputScene s;
  Sprite* target = Sprite::make("test_target.png");
  target->set_position(384, 512);
  target->set_scale(0);
  s.layer->add_child(target);
  int hits = 0;
  TouchHandlers t;
  t.began = [&](const Touch& touch) {
    // The bool adds 1 or 0. The touch is first converted to the layer's space, because that is the
    // space the target's box is given in.
    hits += target->bounding_box().contains(s.layer->to_node_space(touch.location));
    return false;
  };
  s.layer->listen_touches(std::move(t));
  s.h.tap({384, 512});
  s.h.tap(Harness::centre_of(target));
  EXPECT_EQ(hits, 0);
}

TEST(InputSqueeze, TouchesHitWhatASqueezedLayerDraws) {
  // The layer keeps its bottom edge and draws height y at y * 0.921875; the target's box in the
  // layer is 334..434 across and 480..520 up, drawn at 442.5..479.375.
  constexpr float kSqueeze = 0.921875f;
  struct Case {
    const char* what;
    // In design units. Dividing y by 0.921875 gives the height in the layer: 443 becomes 480.5 and
    // hits the 480..520 box, 442 becomes 479.5 and misses, and 500 becomes 542.4, above the top.
    Vec2 tap;
    bool hit;
  } cases[] = {
      {"where the target is drawn", {384, 500 * kSqueeze}, true},
      {"near the bottom of what is drawn", {340, 443}, true},
      {"near the top of what is drawn", {430, 479}, true},
      {"where the target would be unsqueezed", {384, 500}, false},
      {"at the unsqueezed top", {384, 519}, false},
      {"just below what is drawn", {384, 442}, false},
      {"beside what is drawn", {440, 460}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputScene s;
    // Anchor y 0 makes the bottom edge the pivot. With the pivot at the centre, the heights worked
    // out above would not hold.
    s.layer->set_anchor({0.5f, 0});
    s.layer->set_scale_y(kSqueeze);
    Sprite* target = Sprite::make("test_target.png");
    target->set_position(384, 500);
    s.layer->add_child(target);
    int hits = 0, touches = 0;
    TouchHandlers t;
    t.began = [&](const Touch& touch) {
      ++touches;
      hits += target->bounding_box().contains(s.layer->to_node_space(touch.location));
      return true;
    };
    s.layer->listen_touches(std::move(t));
    s.h.tap(c.tap);
    // Counted apart from the hits, so a miss cannot be confused with a touch that never reached
    // the layer.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(hits, c.hit ? 1 : 0);
  }
}

TEST(InputScenes, OnlyNodesOfTheRunningSceneHearInput) {
  InputScene s;
  Node* here = s.node(s.layer, "here");
  s.listen(here, "here");
  s.listen_keys(here, "here");

  // Nothing else owns this scene, since it is never run, so the Ref keeps it and its children
  // alive for the test.
  Ref<Scene> other = Scene::make();  // never run
  Node* elsewhere = s.node(other.get(), "elsewhere");
  s.listen(elsewhere, "elsewhere");
  s.listen_keys(elsewhere, "elsewhere");

  Ref<Node> loose = Node::make();  // in no scene
  s.listen(loose.get(), "loose");
  s.listen_keys(loose.get(), "loose");

  // The Ref keeps the node alive past remove_child. Its z of 5 would have put it in front of the
  // other node had it still been in the scene.
  Ref<Node> removed = s.node(s.layer, "removed", 5);
  s.listen(removed.get(), "removed");
  s.listen_keys(removed.get(), "removed");
  s.layer->remove_child(removed.get());

  s.h.tap({384, 512});
  s.h.key(4);
  EXPECT_EQ(s.log, (Log{"here began", "here ended", "here key 4"}));

  // A claimer taken out of the scene during the touch hears no more of it.
  s.log.clear();
  // Holds the node through its removal, so the silence that follows comes from its leaving the
  // scene and not from its being destroyed.
  Ref<Node> keep_here = here;
  s.h.down({384, 512});
  s.layer->remove_child(here);
  s.h.move({400, 520});
  s.h.up({400, 520});
  EXPECT_EQ(s.log, (Log{"here began"}));
}

// Both listeners hear every key: there is no claim or swallow for keys. They are called front to
// back like touches, so the sprite comes before the layer it sits on.
TEST(InputKeys, KeyListenersHearEachReleaseWithItsCode) {
  InputScene s;
  s.listen_keys(s.layer, "layer");
  Sprite* sprite = Sprite::make("test_target.png");
  s.layer->add_child(sprite);
  s.listen_keys(sprite, "sprite");
  const int codes[] = {6, 4, 82};
  for (int code : codes) {
    SCOPED_TRACE(code);
    s.log.clear();
    s.h.key(code);
    EXPECT_EQ(s.log, (Log{"sprite key " + std::to_string(code), "layer key " + std::to_string(code)}));
  }
}

TEST(InputScenes, NoInputReachesEitherSceneDuringAFade) {
  InputScene s;
  s.listen(s.layer, "old");
  s.listen_keys(s.layer, "old");
  Scene* next = Scene::make();
  Layer* next_layer = Layer::make();
  next->add_child(next_layer);
  s.listen(next_layer, "new");
  s.listen_keys(next_layer, "new");

  Engine::get().replace_with_fade(1.0f, next);
  s.h.down({384, 512});  // a touch begun before the fade starts in the next frame
  // The fade begins in this frame and running_scene is the new scene from then on, although input
  // stays blocked. The old layer had claimed the touch but does not hear its end.
  s.h.frames(1);
  ASSERT_TRUE(Engine::get().in_fade());
  ASSERT_EQ(Engine::get().running_scene(), next);
  s.h.up({384, 512});
  s.h.tap({384, 512});
  s.h.key(6);
  // Half of the one-second fade has passed, so this second round of input checks the middle of it
  // and not just its start.
  s.h.seconds(0.5);
  ASSERT_TRUE(Engine::get().in_fade());
  s.h.tap({100, 100});
  s.h.key(6);
  EXPECT_EQ(s.log, (Log{"old began"}));

  // Brings the total to more than 1.1 seconds, past the end of the fade, after which the new scene
  // must hear touches and keys.
  s.h.seconds(0.6);
  ASSERT_FALSE(Engine::get().in_fade());
  s.log.clear();
  s.h.tap({384, 512});
  s.h.key(6);
  EXPECT_EQ(s.log, (Log{"new began", "new ended", "new key 6"}));
}

}  // namespace

namespace {

// Removing a node in the middle of an event must take it out of the rest of that event without
// disturbing the others. When the front node removes itself in its first move, the back one still
// hears that same move.
TEST(InputDispatch, AHandlerMayRemoveANodeThatHearsLaterOrItsOwn) {
  enum class When { began, moved, key };
  struct Case {
    const char* what;
    When when;
    bool own;  // the handler removes its own node, else the one behind it
    Log want;
  } cases[] = {
      {"a began removes the node behind it", When::began, false,
       {"front began", "front moved", "front moved", "front ended"}},
      {"a began removes its own node", When::began, true,
       {"front began", "back began", "back moved", "back moved", "back ended"}},
      {"a move removes the other claimer", When::moved, false,
       {"front began", "back began", "front moved", "front moved", "front ended"}},
      {"a move removes its own node", When::moved, true,
       {"front began", "back began", "front moved", "back moved", "back moved", "back ended"}},
      {"a key handler removes the node behind it", When::key, false, {"front key 6"}},
      {"a key handler removes its own node", When::key, true, {"front key 6", "back key 6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputScene s;
    Node* back = s.node(s.layer, "back");
    Node* front = s.node(s.layer, "front");
    Node* gone = c.own ? front : back;
    s.listen(back, "back");
    s.listen_keys(back, "back");
    bool removed = false;
    // Removes the node once, however often it is called. The gesture has two moves, so the moved
    // handler gets here twice.
    const auto remove = [&] {
      if (removed) return;
      removed = true;
      s.layer->remove_child(gone);
    };
    TouchHandlers t;
    t.began = [&](const Touch&) {
      s.log.push_back("front began");
      if (c.when == When::began) remove();
      // Still claims the touch after the removal. In the case where it removed itself, the claim
      // brings nothing: front hears no move and no end.
      return true;
    };
    t.moved = [&](const Touch&) {
      s.log.push_back("front moved");
      if (c.when == When::moved) remove();
    };
    t.ended = [&](const Touch&) { s.log.push_back("front ended"); };
    front->listen_touches(std::move(t));
    front->listen_keys([&](int key) {
      s.log.push_back("front key " + std::to_string(key));
      // Needs no test of the case, because a key is sent only in the key cases.
      remove();
    });
    s.h.frames(1);
    // Taken once the scene is set up and a frame has run, so the drop of one at the end can come
    // only from the removed node. The test holds no Ref to it, which would keep the count up.
    const long live = Node::live_count();

    if (c.when == When::key) {
      s.h.key(6);
    } else {
      s.h.down({384, 512});
      s.h.move({390, 520});
      // A second move shows what the first one's removal left behind: the removed node is gone
      // from the log and the remaining claimer still hears it.
      s.h.move({400, 530});
      s.h.up({400, 530});
    }
    EXPECT_EQ(s.log, c.want);
    EXPECT_EQ(Node::live_count(), live - 1);  // the removed node went once its event was over
  }
}

}  // namespace
