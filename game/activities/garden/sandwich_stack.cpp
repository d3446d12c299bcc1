/*
 * Runs a sandwich game inside an owning activity, driven by the owner's step number in GenVar.
 * Make and Make_Zone must both have run before the drags begin. Began takes a piece in hand, Moved
 * drops it as soon as it meets Stack_Zone, and Ended sends home whatever is still held; each acts
 * only when the step is one of its own. A timed setter on the owner frees the next piece after
 * each filling, and the top bread's drop leads to Serve, which clears everything away and calls
 * hooks.served.
 */
#include "game/activities/garden/sandwich_stack.h"

#include "game/frame/activity_frame.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/activity_frame.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;

namespace {

using S = Sandwich_Stack;

// The nodes as they are made, after the popup: uniform scale s (Design_Scale x s), z-order 10.
struct Node_Row {
  // The pointer to member lets one loop make a sprite and store it in its own field.
  Sprite* S::*member;
  const char* picture;
  Vec2 at;
  float scale;
  bool shown;
};

// The panel and its toppings wait 500 to the right of where they are used.
const Node_Row kPanel[] = {
    {&S::Side_Panel, "side_paen.png", {1175.598999f, 504.788757f}, 1, true},
    {&S::Butter, "butter.png", {1222.398987f, 697.690063f}, 1, true},
    {&S::Cucumber_Slice, "cucumberSlice.png", {1222.398987f, 576.901428f}, 1, true},
    {&S::Salad_Slice, "saladSlice.png", {1222.398987f, 447.098633f}, 1, true},
    {&S::Tomato_Slice, "tometto.png", {1219.998962f, 325.408539f}, 1, true},
};

// Beside each topping's slid-in place; per axis 0.6, hidden.
const Vec2 kCheckMarks[4] = {
    {712.398987f, 687.690063f}, {712.398987f, 566.901428f}, {712.398987f, 437.098633f}, {709.998962f, 315.408539f}};

// The order matters: two breads, then the copies in the order of kFillings. A copy stands where
// its topping ends up, 1222.4 - 500 = 722.4, so it appears right over it.
const Node_Row kBreadsAndCopies[] = {
    {&S::Bread_Bottom, "bread_down.png", {326.39917f, 461.521149f}, 0, true},
    {&S::Bread_Top, "bread_top.png", {439.199158f, 335.324005f}, 0, true},
    {&S::Butter_Layer, "use_butter.png", {722.398987f, 697.690063f}, 1, false},
    {&S::Cucumber_Layer, "use_cucumberSlice1.png", {722.398987f, 576.901428f}, 1, false},
    {&S::Salad_Layer, "use_green_salad.png", {722.398987f, 447.098633f}, 1, false},
    {&S::Tomato_Layer, "use_tommto.png", {719.998962f, 325.408539f}, 1, false},
};

// Repeats the Bread_Top row above; a released bread returns here, so the two must change together.
const Vec2 kTopBreadHome{439.199158f, 335.324005f};
const Vec2 kZone{392.39917f, 429.070496f};

// One topping at a time: tapped at `ready`, its copy held at `held`, on the stack at `landed`;
// the setter of `next` follows 1.1 s after the drop. Entry i is topping, copy and check mark i.
struct Filling_Step {
  int ready, held, landed, next;
};
// Each `next` is the following `ready`, and the last, 51, is kTopReady. A landed step such as 41
// matches no test in Began, Moved or Ended, so touches do nothing until the setter fires.
const Filling_Step kFillings[4] = {{39, 40, 41, 42}, {42, 43, 44, 45}, {45, 46, 47, 48}, {48, 49, 50, 51}};

constexpr int kOpen = 38, kTopReady = 51, kTopHeld = 52, kServed = 53;

// Skips the two breads: copy 1 is row 3, the cucumber.
Vec2 Home_Of(int copy) { return kBreadsAndCopies[2 + copy].at; }

}  // namespace

// Everything is made up front but out of play: popup and breads at scale 0, the panel off to the
// right, marks and copies hidden.
void Sandwich_Stack::Make(Node* opener, const char* popup_back) {
  opener_ = opener;
  Sandwich_Popup = Layer::make();
  Sandwich_Popup->set_scale(0);
  owner_->add_child(Sandwich_Popup, 10);
  Sandwich_Popup_Back = Add_Sprite(Sandwich_Popup, popup_back, Design_Point(384, 512), 10);

  auto make = [this](const Node_Row& row) {
    Sprite* s = Add_Sprite(owner_, row.picture, Design_Point(row.at.x, row.at.y), 10);
    s->set_scale(Design_Scale() * row.scale);
    s->set_visible(row.shown);
    this->*row.member = s;
  };
  for (const Node_Row& row : kPanel) make(row);
  for (int i = 0; i < 4; ++i) {
    Sprite* mark = Add_Sprite(owner_, "right_img.png", Design_Point(kCheckMarks[i].x, kCheckMarks[i].y), 10);
    mark->set_scale(Design_ScaleX() * 0.6f, Design_ScaleY() * 0.6f);
    mark->set_visible(false);
    Check_Marks[i] = mark;
  }
  for (const Node_Row& row : kBreadsAndCopies) make(row);
}

void Sandwich_Stack::Make_Zone() { Stack_Zone = Make_Hit_Zone(owner_, kZone, 1, 1); }

// `step` refers to the owner's own counter, so a change counts at once for the tests below it.
// After Open it is 39, but the butter is still parked 500 to the right.
void Sandwich_Stack::Began(Vec2 point) {
  int& step = owner_->GenVar;
  if (step == kOpen && opener_->bounding_box().contains(point)) Open();
  for (int i = 0; i < 4; ++i) {
    const Filling_Step& f = kFillings[i];
    if (step != f.ready || !Toppings()[i]->bounding_box().contains(point)) continue;
    step = f.held;
    Sprite* copy = Copies()[i];
    copy->stop_all_actions();  // a way home still under way must not hide the copy in the hand
    // Above the nodes at 10. The copy keeps 15 once landed, and the top bread's 16 puts it over
    // the fillings.
    copy->set_z(15);
    copy->set_visible(true);
    Play_Click();
    owner_->Stop_Hint();
  }
  if (step == kTopReady && Bread_Top->bounding_box().contains(point)) {
    step = kTopHeld;
    Bread_Top->stop_all_actions();  // a release just before may still be taking it home
    Bread_Top->set_z(16);
    Play_Click();
    owner_->Stop_Hint();
  }
}

void Sandwich_Stack::Moved(Vec2 point) {
  int& step = owner_->GenVar;
  for (int i = 0; i < 4; ++i) {
    const Filling_Step& f = kFillings[i];
    if (step != f.held) continue;
    Sprite* copy = Copies()[i];
    copy->set_position(point);
    if (!copy->bounding_box().meets(Stack_Zone->bounding_box())) continue;
    // The drop comes during the drag, not on release. With the step already at `landed`, Ended
    // finds nothing held and does not send the copy home.
    step = f.landed;
    Play_Effect("open_the_popup.mp3");
    Check_Marks[i]->run(act::sequence(act::delay(1), act::show()));
    copy->run(act::jump_to(1, Design_Point(kStackPoint.x, kStackPoint.y), 150, 1));
    // The jump takes 1 s, so at 1.1 s the next piece comes free only after this one has landed.
    owner_->Schedule_Setter(f.next, 1.1f);
    owner_->Schedule("Etc_Method", 1);
    owner_->Stop_Hint();
    owner_->Schedule("GenRightPointer_Method", 1);
  }
  if (step == kTopHeld) {
    Bread_Top->set_position(point);
    if (Bread_Top->bounding_box().meets(Stack_Zone->bounding_box())) Serve();
  }
}

void Sandwich_Stack::Ended() {
  int& step = owner_->GenVar;
  for (int i = 0; i < 4; ++i) {
    const Filling_Step& f = kFillings[i];
    if (step != f.held) continue;
    // The topping can be taken again at once, while its copy is still on the way; Began then stops
    // that move.
    step = f.ready;
    Play_Effect("general_tools_back_to_place.mp3");
    const Vec2 home = Home_Of(i);
    // The copy hides at home because the topping itself never left the panel. The top bread has no
    // double and stays visible.
    Copies()[i]->run(act::sequence(act::move_to(0.5f, Design_Point(home.x, home.y)), act::hide()));
  }
  if (step == kTopHeld) {
    step = kTopReady;
    Return_Home(Bread_Top, kTopBreadHome);
  }
}

void Sandwich_Stack::Open() {
  owner_->GenVar = kFillings[0].ready;
  owner_->Stop_Hint();
  if (hooks.opened) hooks.opened();
  for (Node* n : {static_cast<Node*>(Sandwich_Popup), static_cast<Node*>(Bread_Bottom), static_cast<Node*>(Bread_Top)})
    n->run(act::scale_to(1, 1));
  // From 1175.6 to 675.6. Check marks and copies do not slide, being made at their final places.
  Side_Panel->run(act::move_by(1, Design_Point(-500, 0)));
  for (Sprite* t : Toppings()) t->run(act::move_by(1, Design_Point(-500, 0)));
  Play_Click();
  Play_Effect("tool_aayu.mp3");
  owner_->Schedule("GenRightPointer_Method", 1);
}

// The bread jumps during the first second, the pieces shrink and the panel leaves during the next,
// and the popup closes from 2 to 3 s. Nothing in this class moves the step on from 53; that is
// left to the owner.
void Sandwich_Stack::Serve() {
  owner_->GenVar = kServed;
  Play_Effect("open_the_popup.mp3");
  Bread_Top->run(act::jump_to(1, Design_Point(kStackPoint.x, kStackPoint.y), 150, 1));
  owner_->Stop_Hint();
  Sandwich_Popup->run(act::sequence(act::delay(2), act::scale_to(1, 0)));
  const Act shrink = act::sequence(act::delay(1), act::scale_to(1, 0));
  // Runs beside the jump above; its delay ends just as the bread lands.
  Bread_Top->run(shrink);
  Bread_Bottom->run(shrink);
  for (Sprite* c : Copies()) c->run(shrink);
  const Act out = act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0)));
  Side_Panel->run(out);
  for (Sprite* t : Toppings()) t->run(out);
  for (Sprite* m : Check_Marks) m->run(out);
  owner_->Schedule("Etc_Method", 1);
  if (hooks.served) hooks.served();
}
