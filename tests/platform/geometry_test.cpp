// Node boxes, layer placement, point conversion, box tests, local z-order and tags.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/harness.h"

using namespace platform;

namespace {

// An absolute tolerance in design units. Floats near 1000 lie about 6e-5 apart, so this leaves
// room for several rounded steps in a transform but still catches a slip of a hundredth of a unit.
constexpr double kTol = 1e-3;

// Compares the four edges rather than corner and size, so a wrong size shows up as a wrong max
// edge. The EXPECT macros do not stop the test, so one run reports all the edges that are off.
void expect_box(const Box& got, const Box& want) {
  EXPECT_NEAR(got.min_x(), want.min_x(), kTol);
  EXPECT_NEAR(got.min_y(), want.min_y(), kTol);
  EXPECT_NEAR(got.max_x(), want.max_x(), kTol);
  EXPECT_NEAR(got.max_y(), want.max_y(), kTol);
}

void expect_point(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, kTol);
  EXPECT_NEAR(got.y, want.y, kTol);
}

// A running scene with one full-window layer and a 100 by 50 picture.
struct BoxScene {
  // Members are initialised in the order they are declared, so the harness is built before
  // Scene::make and Layer::make run. Keep it first.
  Harness h;
  Scene* scene = Scene::make();
  Layer* layer = Layer::make();

  BoxScene() {
    // Both names are registered before a test makes a sprite from them, and the expected boxes are
    // worked out from the sizes given here.
    Engine::get().catalogue().add_picture("test_box.png", {100, 50});
    Engine::get().catalogue().add_picture("test_big.png", {400, 400});
    scene->add_child(layer);
    h.run(scene);
  }
  Sprite* box_at(Vec2 p) {
    auto* s = Sprite::make("test_box.png");
    s->set_position(p);
    layer->add_child(s);
    return s;
  }
};

// sin and cos of 35 degrees.
constexpr float kSin35 = 0.5735764f;
constexpr float kCos35 = 0.8191520f;

TEST(GeometryBox, FollowsAnchorScaleAndRotationInTheParentSpace) {
  struct Case {
    const char* what;
    Vec2 anchor;
    Vec2 scale;
    float rotation;
    // Written as the bottom-left corner, then the size. With the anchor at (0.5, 0.5) the corner
    // is (200 - 50, 300 - 25) = (150, 275).
    Box want;  // the 100 by 50 picture at (200, 300)
  } cases[] = {
      {"default anchor is the centre", {0.5f, 0.5f}, {1, 1}, 0, {{150, 275}, {100, 50}}},
      {"anchor at the right middle", {1, 0.5f}, {1, 1}, 0, {{100, 275}, {100, 50}}},
      // Clockwise positive: -35 turns the bottom edge up to the right of the pivot.
      {"-35 degrees about the bottom-left corner",
       {0, 0},
       {1, 1},
       -35,
       {{200 - 50 * kSin35, 300}, {100 * kCos35 + 50 * kSin35, 100 * kSin35 + 50 * kCos35}}},
      {"+35 degrees about the bottom-left corner",
       {0, 0},
       {1, 1},
       35,
       {{200, 300 - 100 * kSin35}, {100 * kCos35 + 50 * kSin35, 100 * kSin35 + 50 * kCos35}}},
      {"-35 degrees about the centre",
       {0.5f, 0.5f},
       {1, 1},
       -35,
       {{200 - (100 * kCos35 + 50 * kSin35) / 2, 300 - (100 * kSin35 + 50 * kCos35) / 2},
        {100 * kCos35 + 50 * kSin35, 100 * kSin35 + 50 * kCos35}}},
      {"mirrored about the bottom-left corner", {0, 0}, {-1, 1}, 0, {{100, 300}, {100, 50}}},
      {"mirrored about the centre keeps the box", {0.5f, 0.5f}, {-1, 1}, 0, {{150, 275}, {100, 50}}},
      {"per-axis scale about the bottom-left corner", {0, 0}, {2, 0.5f}, 0, {{200, 300}, {200, 25}}},
      {"per-axis scale about the centre", {0.5f, 0.5f}, {2, 0.5f}, 0, {{100, 287.5f}, {200, 25}}},
      {"upside down about an off-centre anchor", {0.25f, 0.5f}, {1, -2}, 0, {{175, 250}, {100, 100}}},
      {"scale 0 shrinks to the anchor point", {0.5f, 0.5f}, {0, 0}, 0, {{200, 300}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoxScene s;
    Sprite* n = s.box_at({200, 300});
    n->set_anchor(c.anchor);
    n->set_scale(c.scale.x, c.scale.y);
    n->set_rotation(c.rotation);
    // The box encloses the four turned corners. For -35 degrees about (0, 0), measured from the
    // pivot, (100, 0) goes to (81.9, 57.4), (0, 50) to (-28.7, 41.0) and (100, 50) to (53.2,
    // 98.3), so the box starts at x 200 - 28.7 and measures 110.6 by 98.3. A negative scale still
    // gives a positive size: scale y -2 about the middle swaps the ends at 50 and -50, and the box
    // runs from 250 to 350.
    expect_box(n->bounding_box(), c.want);
  }
}

TEST(GeometryBox, RotationIsClockwisePositiveInTheDesignSpace) {
  BoxScene s;
  Sprite* n = s.box_at({200, 300});
  n->set_anchor({0, 0});
  n->set_rotation(-35);
  // The bottom-right corner of the picture turns counter-clockwise about the pivot: up and left.
  expect_point(n->to_world_space({100, 0}), {200 + 100 * kCos35, 300 + 100 * kSin35});
  // The new angle replaces the -35 rather than adding to it: a quarter turn clockwise takes the
  // point 100 to the right of the pivot to 100 below it, (200, 200).
  n->set_rotation(90);
  expect_point(n->to_world_space({100, 0}), {200, 200});
}

TEST(GeometryBox, FlippingHidingAndChildrenLeaveTheBoxAlone) {
  struct Case {
    const char* what;
    std::function<void(BoxScene&, Sprite*)> change;
  } cases[] = {
      {"flipped across", [](BoxScene&, Sprite* n) { n->set_flip_x(true); }},
      {"flipped up", [](BoxScene&, Sprite* n) { n->set_flip_y(true); }},
      {"hidden", [](BoxScene&, Sprite* n) { n->set_visible(false); }},
      {"with a large child",
       [](BoxScene&, Sprite* n) {
         auto* child = Sprite::make("test_big.png");
         child->set_position(500, 500);
         n->add_child(child);
       }},
      {"parent moved and scaled",
       [](BoxScene& s, Sprite*) {
         // The box is given in the layer's own space, so moving or doubling the layer changes
         // where the sprite is drawn but not the numbers of its box.
         s.layer->set_position(40, 60);
         s.layer->set_scale(2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoxScene s;
    Sprite* n = s.box_at({200, 300});
    n->set_rotation(20);
    n->set_scale(1.5f, 0.5f);
    const Box before = n->bounding_box();
    c.change(s, n);
    // Runs a frame after the change, so that a box altered only while a frame is processed would
    // be noticed too.
    s.h.frames(1);
    expect_box(n->bounding_box(), before);
  }
}

// A layer differs from a sprite here: its position places the bottom-left corner, not the anchor.
// If the anchor did shift it, (1, 1) would put that corner at 10 - 768 = -758 instead of 10.
TEST(GeometryLayer, BottomLeftCornerSitsAtThePositionWhateverTheAnchor) {
  const Vec2 anchors[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0.5f, 0}, {0.2f, 0.9f}};
  for (Vec2 a : anchors) {
    SCOPED_TRACE(testing::Message() << "anchor " << a.x << ", " << a.y);
    BoxScene s;
    s.layer->set_anchor(a);
    s.layer->set_position(10, 20);
    expect_point(s.layer->to_world_space({0, 0}), {10, 20});
    expect_point(s.layer->to_world_space({768, 1024}), {778, 1044});
    expect_box(s.layer->bounding_box(), {{10, 20}, {768, 1024}});
  }
}

// The anchor fixes the point that stays put under scale and rotation. Halved about the centre
// (384, 512), the corner (0, 0) lands at (384 - 192, 512 - 256) = (192, 256). After the quarter
// turn, a point 100 to the right of the centre ends up 100 below it, at (384, 412).
TEST(GeometryLayer, AnchorIsThePivotForScaleAndRotation) {
  struct Case {
    const char* what;
    Vec2 anchor;
    Vec2 scale;
    float rotation;
    Vec2 local, world;
  } cases[] = {
      {"squeezed about the bottom edge", {0.5f, 0}, {1, 0.921875f}, 0, {100, 500}, {100, 460.9375f}},
      {"squeezed about the bottom edge keeps it", {0.5f, 0}, {1, 0.921875f}, 0, {700, 0}, {700, 0}},
      {"stretched about the bottom edge", {0.5f, 0}, {1, 2}, 0, {100, 300}, {100, 600}},
      {"halved about the centre keeps the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, 0, {384, 512}, {384, 512}},
      {"halved about the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, 0, {0, 0}, {192, 256}},
      {"halved about the top-right corner", {1, 1}, {0.5f, 0.5f}, 0, {0, 0}, {384, 512}},
      {"a quarter turn clockwise about the centre", {0.5f, 0.5f}, {1, 1}, 90, {484, 512}, {384, 412}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoxScene s;
    s.layer->set_anchor(c.anchor);
    s.layer->set_scale(c.scale.x, c.scale.y);
    s.layer->set_rotation(c.rotation);
    expect_point(s.layer->to_world_space(c.local), c.world);
    // Checks the inverse against the same pair, which works because no case has a zero scale: such
    // a scale sends many local points to one world point.
    expect_point(s.layer->to_node_space(c.world), c.local);
  }
}

TEST(GeometryLayer, PointsOfANodeInASqueezedLayerRoundTrip) {
  BoxScene s;
  s.layer->set_anchor({0.5f, 0});
  s.layer->set_scale_y(0.921875f);
  Sprite* n = s.box_at({300, 600});
  // A turned, mirrored sprite under a layer scaled on one axis gives a combined transform with
  // skew in it. The way back must invert the whole chain, not just undo one angle and one scale.
  n->set_rotation(30);
  n->set_scale(-1.5f, 1);
  const Vec2 locals[] = {{0, 0}, {100, 50}, {37.5f, 12.25f}};
  for (Vec2 p : locals) {
    SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
    // A round trip would also pass if both calls did nothing, so the check after the loop pins one
    // absolute place: (300, 600 * 0.921875) = (300, 553.125). The x stays at 300 because only the
    // y scale of the layer was set.
    expect_point(n->to_node_space(n->to_world_space(p)), p);
  }
  // The picture's centre is drawn where the squeeze puts the node's position.
  expect_point(n->to_world_space({50, 25}), {300, 600 * 0.921875f});
}

// All four edges count as inside, but a box with no width or no height contains nothing, not even
// its own corner.
TEST(GeometryBoxChecks, ContainsPointsInsideAndOnTheEdge) {
  const Box box{{10, 20}, {30, 40}};
  const Box flat{{10, 20}, {30, 0}};
  const Box thin{{10, 20}, {0, 40}};
  const Box dot{{10, 20}, {0, 0}};
  struct Case {
    const char* what;
    const Box& box;
    Vec2 p;
    bool inside;
  } cases[] = {
      {"inside", box, {25, 40}, true},
      {"left edge", box, {10, 40}, true},
      {"right edge", box, {40, 40}, true},
      {"bottom edge", box, {25, 20}, true},
      {"top edge", box, {25, 60}, true},
      {"bottom-left corner", box, {10, 20}, true},
      {"top-right corner", box, {40, 60}, true},
      {"just left", box, {9.99f, 40}, false},
      {"just right", box, {40.01f, 40}, false},
      {"just below", box, {25, 19.99f}, false},
      {"just above", box, {25, 60.01f}, false},
      {"zero height, on its line", flat, {25, 20}, false},
      {"zero height, at its corner", flat, {10, 20}, false},
      {"zero width, on its line", thin, {10, 40}, false},
      {"zero size, at its point", dot, {10, 20}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.box.contains(c.p), c.inside);
  }
}

// Unlike contains, this accepts boxes of zero size: a point inside or on the edge meets the box.
// Both axes have to overlap or touch, so {40, 61} fails although its x touches 40, because its y
// starts above 60.
TEST(GeometryBoxChecks, MeetsWhenOverlappingOrTouching) {
  const Box box{{10, 20}, {30, 40}};  // 10..40 by 20..60
  struct Case {
    const char* what;
    Box other;
    bool meets;
  } cases[] = {
      {"overlapping", {{30, 50}, {30, 30}}, true},
      {"inside it", {{15, 25}, {5, 5}}, true},
      {"around it", {{0, 0}, {100, 100}}, true},
      {"touching its right edge", {{40, 30}, {10, 10}}, true},
      {"touching its top edge", {{20, 60}, {10, 10}}, true},
      {"touching corner to corner", {{40, 60}, {5, 5}}, true},
      {"apart to the right", {{40.01f, 30}, {10, 10}}, false},
      {"apart below", {{20, 0}, {10, 19.99f}}, false},
      {"beside but above", {{40, 61}, {5, 5}}, false},
      {"a point inside", {{25, 40}, {0, 0}}, true},
      {"a point on its edge", {{10, 33}, {0, 0}}, true},
      {"a point at its corner", {{40, 60}, {0, 0}}, true},
      {"a point outside", {{41, 40}, {0, 0}}, false},
      {"a flat box crossing it", {{0, 40}, {100, 0}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(box.meets(c.other), c.meets);
    // The result must not depend on which box is asked.
    EXPECT_EQ(c.other.meets(box), c.meets);
  }
}

TEST(GeometryBox, ANodeAtScaleZeroContainsNoPointButMeetsABoxAroundIt) {
  BoxScene s;
  Sprite* n = s.box_at({200, 300});
  n->set_scale(0);
  // Scale 0 collapses the box to the point (200, 300) with no size, which is why contains and
  // meets give different answers below.
  const Box b = n->bounding_box();
  EXPECT_FALSE(b.contains({200, 300}));
  EXPECT_TRUE(b.meets({{150, 250}, {100, 100}}));
  EXPECT_TRUE(b.meets({{200, 300}, {10, 10}}));
  EXPECT_FALSE(b.meets({{201, 300}, {10, 10}}));
}

// Local z-order.

std::vector<std::string> order_of(Node* parent) {
  std::vector<std::string> names;
  for (const auto& c : parent->children()) names.push_back(c->name());
  return names;
}

using Names = std::vector<std::string>;

TEST(GeometryZOrder, ChildrenDrawByZThenByArrival) {
  struct Case {
    const char* what;
    // The add callback creates a named node, adds it to the parent at the given z and returns it.
    // The parent is passed as well for cases that add a node themselves.
    std::function<void(Node* parent, std::function<Node*(const char*, int)> add)> build;
    Names want;
  } cases[] = {
      {"by z, ties in the order added",
       [](Node*, auto add) {
         add("a", 1);
         add("b", 0);
         add("c", 1);
         add("d", -1);
         add("e", 0);
       },
       {"d", "b", "e", "a", "c"}},
      {"setting z moves the node last among equals",
       [](Node*, auto add) {
         Node* a = add("a", 0);
         add("b", 0);
         add("c", 0);
         // The value does not change, yet the call still counts as a fresh arrival, so a goes
         // behind b and c in the list.
         a->set_z(0);
       },
       {"b", "c", "a"}},
      {"setting a lower z moves it ahead of the others",
       [](Node*, auto add) {
         add("a", 0);
         add("b", 0);
         Node* c = add("c", 2);
         c->set_z(-1);
       },
       {"c", "a", "b"}},
      {"set_z before a node is added counts as its z",
       [](Node* parent, auto add) {
         add("a", 0);
         Node* b = Node::make();
         b->set_name("b");
         b->set_z(-3);
         // This form of add_child is given no z, so the -3 stored on the node decides its place
         // and b comes before a.
         parent->add_child(b);
       },
       {"b", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Node* parent = Node::make();
    auto add = [parent](const char* name, int z) {
      Node* n = Node::make();
      n->set_name(name);
      parent->add_child(n, z);
      return n;
    };
    c.build(parent, add);
    EXPECT_EQ(order_of(parent), c.want);
  }
}

// A parent in a running scene with three children a, b, c at z 0, sorted once.
struct ThreeChildren {
  Harness h;
  Scene* scene = Scene::make();
  Node* parent = Node::make();
  // These initialisers call add, which uses parent, so parent must stay declared above them.
  Node* a = add("a");
  Node* b = add("b");
  Node* c = add("c");

  ThreeChildren() {
    scene->add_child(parent);
    h.run(scene);
    // EXPECT is used because an ASSERT cannot return out of a constructor. The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(order_of(parent), (Names{"a", "b", "c"}));
  }
  Node* add(const char* name) {
    Node* n = Node::make();
    n->set_name(name);
    parent->add_child(n, 0);
    return n;
  }
};

TEST(GeometryZOrder, StoredZWaitsForTheNextResort) {
  struct Case {
    const char* what;
    std::function<void(ThreeChildren&)> resort;
    Names want;
  } cases[] = {
      {"a sibling's set_z", [](ThreeChildren& t) { t.c->set_z(0); }, {"b", "c", "a"}},
      {"a sibling's set_z to a lower z", [](ThreeChildren& t) { t.b->set_z(-1); }, {"b", "c", "a"}},
      {"a new child", [](ThreeChildren& t) { t.add("d"); }, {"b", "c", "d", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ThreeChildren t;
    // store_z changes the value that z() reports but leaves the list as it is. Once something else
    // causes a re-sort, the 5 counts and a moves behind the siblings at 0 or below.
    t.a->store_z(5);
    EXPECT_EQ(t.a->z(), 5);
    EXPECT_EQ(order_of(t.parent), (Names{"a", "b", "c"})) << "stored without re-sorting";
    t.h.frames(1);
    EXPECT_EQ(order_of(t.parent), (Names{"a", "b", "c"})) << "a frame does not re-sort";
    c.resort(t);
    EXPECT_EQ(order_of(t.parent), c.want);
  }
}

// The order must be settled with the values held when set_z is called. If the sort were put off
// until the next read, the unread run would sort b 0, c 1, a 5 and give b, c, a instead of a, b,
// c.
TEST(GeometryZOrder, ReadingTheTreeDoesNotChangeTheOrderAStoredZGets) {
  for (const bool read_between : {false, true}) {
    SCOPED_TRACE(read_between ? "read between the re-sort and the store" : "not read");
    ThreeChildren t;
    t.c->set_z(1);
    if (read_between) (void)t.parent->children();
    t.a->store_z(5);
    EXPECT_EQ(order_of(t.parent), (Names{"a", "b", "c"}));
  }
}

TEST(GeometryTags, ChildByTagFindsADirectChild) {
  Harness h;
  Scene* scene = Scene::make();
  Node* a = Node::make();
  Node* b = Node::make();
  Node* grandchild = Node::make();
  // The arguments after the child are its z and its tag. b gets its tag only after it was added,
  // and the lookup has to find it all the same.
  scene->add_child(a, 0, 7);
  scene->add_child(b);
  b->set_tag(9);
  a->add_child(grandchild, 0, 11);
  h.run(scene);

  EXPECT_EQ(a->tag(), 7);
  EXPECT_EQ(scene->child_by_tag(7), a);
  EXPECT_EQ(scene->child_by_tag(9), b);
  EXPECT_EQ(scene->child_by_tag(11), nullptr) << "only direct children";
  EXPECT_EQ(a->child_by_tag(11), grandchild);
  EXPECT_EQ(scene->child_by_tag(12), nullptr);
  // From here on the raw pointer a is not used, since removal gives up the scene's hold on the
  // node.
  scene->remove_child(a);
  EXPECT_EQ(scene->child_by_tag(7), nullptr);
}

}  // namespace
