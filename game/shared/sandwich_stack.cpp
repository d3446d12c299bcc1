/*
 * Builds a sandwich from four toppings and a top bread, dragged one after another in a fixed order
 * set by the step values. Make creates the sprites, Make_Zone the drop target, and Steps the rows:
 * one tap that opens the popup, four topping drags and the bread drag that serves. A topping stays
 * in the side panel while a hidden copy of it is carried to the stack. Open and Serve move each
 * piece themselves, since just the background belongs to the popup layer.
 */
#include "game/shared/sandwich_stack.h"

#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/frame/activity_frame.h"
#include "game/frame/sounds.h"
#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"

using namespace platform;

namespace {

// The panel and its toppings wait 500 to the right of where they are used; each check mark
// stands beside its topping's slid-in place.
const Vec2 kToppingsAt[4] = {
    {1222.398987f, 697.690063f}, {1222.398987f, 576.901428f}, {1222.398987f, 447.098633f}, {1219.998962f, 325.408539f}};
const Vec2 kCheckMarks[4] = {
    {712.398987f, 687.690063f}, {712.398987f, 566.901428f}, {712.398987f, 437.098633f}, {709.998962f, 315.408539f}};
// Each copy waits 500 left of its topping's starting point, 1222.4 against 722.4, so it lies over
// the topping once the panel has slid in.
const Vec2 kCopiesAt[4] = {
    {722.398987f, 697.690063f}, {722.398987f, 576.901428f}, {722.398987f, 447.098633f}, {719.998962f, 325.408539f}};

const Vec2 kTopBreadHome{439.199158f, 335.324005f};
const Vec2 kZone{392.39917f, 429.070496f};

// One topping at a time: taken at `ready`, its copy held at `held`, on the stack at `landed`.
// Entry i is topping, copy and check mark i.
struct Filling_Step {
  int ready, held, landed;
};
// Each landed value is one below the next ready value, 41 before 42 and finally 50 before 51 for
// the top bread, so one piece has to land before the next can be taken.
const Filling_Step kFillings[4] = {{39, 40, 41}, {42, 43, 44}, {45, 46, 47}, {48, 49, 50}};

constexpr int kOpen = 38, kTopReady = 51, kTopHeld = 52, kServed = 53;

}  // namespace

void Sandwich_Stack::Make(Sprite* opener, const char* popup_back) {
  opener_ = opener;
  // The layer starts at scale 0 and holds only the background; the panel, breads and toppings are
  // the owner's children, so scaling the layer does not carry them along.
  Sandwich_Popup = Layer::make();
  Sandwich_Popup->set_scale(0);
  owner_->add_child(Sandwich_Popup, 10);
  Sandwich_Popup_Back = Add_Sprite(Sandwich_Popup, popup_back, Design_Point(384, 512), 10);

  const Sprite_Row panel[] = {
      {&Side_Panel, "side_paen.png", {1175.598999f, 504.788757f}, 1, false, true, 10},
      {&Butter, "butter.png", kToppingsAt[0], 1, false, true, 10},
      {&Cucumber_Slice, "cucumberSlice.png", kToppingsAt[1], 1, false, true, 10},
      {&Salad_Slice, "saladSlice.png", kToppingsAt[2], 1, false, true, 10},
      {&Tomato_Slice, "tometto.png", kToppingsAt[3], 1, false, true, 10},
  };
  Make_Sprites(owner_, panel);
  for (int i = 0; i < 4; ++i)
    Make_Sprite(owner_, {&Check_Marks[i], "right_img.png", kCheckMarks[i], 0.6f, true, false, 10});
  const Sprite_Row breads_and_copies[] = {
      {&Bread_Bottom, "bread_down.png", {326.39917f, 461.521149f}, 0, false, true, 10},
      {&Bread_Top, "bread_top.png", kTopBreadHome, 0, false, true, 10},
      {&Butter_Layer, "use_butter.png", kCopiesAt[0], 1, false, false, 10},
      {&Cucumber_Layer, "use_cucumberSlice1.png", kCopiesAt[1], 1, false, false, 10},
      {&Salad_Layer, "use_green_salad.png", kCopiesAt[2], 1, false, false, 10},
      {&Tomato_Layer, "use_tommto.png", kCopiesAt[3], 1, false, false, 10},
  };
  Make_Sprites(owner_, breads_and_copies);
}

void Sandwich_Stack::Make_Zone() { Stack_Zone = Make_Hit_Zone(owner_, kZone, 1, 1); }

std::vector<Step_Row> Sandwich_Stack::Steps() {
  std::vector<Step_Row> rows{
      Tap_Step{.ready = kOpen, .target = &opener_, .busy = kFillings[0].ready, .success = {.hint = 1}, .then = [this] { Open(); }},
  };
  Sprite** toppings[4] = {&Butter, &Cucumber_Slice, &Salad_Slice, &Tomato_Slice};
  Sprite** copies[4] = {&Butter_Layer, &Cucumber_Layer, &Salad_Layer, &Tomato_Layer};
  for (int i = 0; i < 4; ++i) {
    const Filling_Step& f = kFillings[i];
    // Points at the member, not into the local array, so the callbacks can keep it after this
    // function returns. They take it and i by value because both change with each turn of the
    // loop.
    Sprite** copy = copies[i];
    rows.push_back(Drag_Step{.ready = f.ready, .grip = toppings[i], .holding = f.held, .target = &Stack_Zone,
                             .landed = f.landed, .home = {kCopiesAt[i], false, true}, .held = copy, .success = {.hint = 1},
                             .picked = [copy] { (*copy)->set_z(15); },
                             .landed_then = [this, i, copy] {
                               // Waits for the copy's 1 s jump, so the mark appears as the topping
                               // lands.
                               Check_Marks[i]->run(act::sequence(act::delay(1), act::show()));
                               (*copy)->run(act::jump_to(1, Design_Point(kStackPoint.x, kStackPoint.y), 150, 1));
                               owner_->Schedule(&Activity_Frame::Etc_Method, 1);
                             }});
  }
  // The bread has no copy: it is dragged itself and, let go short of the zone, goes home and stays
  // in view. Its z of 16 puts it over the fillings at 15.
  rows.push_back(Drag_Step{.ready = kTopReady, .grip = &Bread_Top, .holding = kTopHeld, .target = &Stack_Zone,
                           .landed = kServed, .home = {kTopBreadHome},
                           .picked = [this] { Bread_Top->set_z(16); }, .landed_then = [this] { Serve(); }});
  return rows;
}

void Sandwich_Stack::Open() {
  // Runs before the popup's own actions start, whereas the served hook comes after all of Serve's
  // have been started.
  if (hooks.opened) hooks.opened();
  for (Node* n : {static_cast<Node*>(Sandwich_Popup), static_cast<Node*>(Bread_Bottom), static_cast<Node*>(Bread_Top)})
    n->run(act::scale_to(1, 1));
  Side_Panel->run(act::move_by(1, Design_Point(-500, 0)));
  for (Sprite* t : Toppings()) t->run(act::move_by(1, Design_Point(-500, 0)));
  Play_Effect("tool_aayu.mp3");
}

void Sandwich_Stack::Serve() {
  Bread_Top->run(act::jump_to(1, Design_Point(kStackPoint.x, kStackPoint.y), 150, 1));
  owner_->Stop_Hint();
  Sandwich_Popup->run(act::sequence(act::delay(2), act::scale_to(1, 0)));
  // The 1 s wait lets the bread finish its jump; the stack then shrinks from 1 to 2 s while the
  // panel slides out, and the popup closes from 2 to 3 s.
  const Act shrink = act::sequence(act::delay(1), act::scale_to(1, 0));
  Bread_Top->run(shrink);
  Bread_Bottom->run(shrink);
  for (Sprite* c : Copies()) c->run(shrink);
  const Act out = act::sequence(act::delay(1), act::move_by(1, Design_Point(500, 0)));
  Side_Panel->run(out);
  for (Sprite* t : Toppings()) t->run(out);
  // The marks did not slide in with the panel, having been made at its open position, but they
  // have to leave with it.
  for (Sprite* m : Check_Marks) m->run(out);
  owner_->Schedule(&Activity_Frame::Etc_Method, 1);
  if (hooks.served) hooks.served();
}
