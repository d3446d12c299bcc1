// Steps 0 to 22: the repair tube onto the two cracks, stickers on the tub, the toys into the
// basket.
#include "game/activities/bath/bath_tables.h"
#include "game/activities/bath/bath_view.h"
#include "game/frame/toolkit.h"
#include "game/shared/pulse_items.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "platform/action.h"

using namespace platform;
using namespace bath;

namespace {

// Where the tube lands on crack k and where its stroke along the crack ends.
constexpr Vec2 kTubeLands[2] = {{280.799255f, 372.281769f}, {520.799072f, 311.887451f}};
constexpr Vec2 kTubeStrokes[2] = {{346.799225f, 291.15506f}, {658.79895f, 311.887451f}};
constexpr Vec2 kCreamBursts[2] = {{236.399277f, 368.676178f}, {518.399109f, 353.352234f}};

}  // namespace

// ---- cracks, steps 0 to 2 ----

// The tube's probe met crack k's ring (the row has set its flag and the step, and played the drop).
void Bath_View::Crack_Hit(int k) {
  Crack_Rings[k]->set_position(Design_Point(2000, 2000));
  Crack_Rings[k]->set_visible(false);
  const Vec2 land = kTubeLands[k], stroke = kTubeStrokes[k];
  Tube->run(act::sequence(act::jump_to(0.5f, Design_Point(land.x, land.y), 50, 1),
                          act::move_to(1, Design_Point(stroke.x, stroke.y)), act::delay(0.5f),
                          act::move_to(1, Design_Point(kColumn[0].x, kColumn[0].y)), act::hide()));
  Crack_Patches[k]->run(After(0.5f, act::fade_in(1)));
  Schedule(Effect_Method::Cream_Sound, 0.5f);
  Schedule(&Bath_View::Cream_ETC, k, 2);
}

void Bath_View::Cream_ETC(int k) { Sparkle_Burst(kCreamBursts[k], 0.25f, 0.25f); }

void Bath_View::Cracks_Done() {
  if (Crack_Flags[0] != 1 || Crack_Flags[1] != 1) return;
  Crack_Flags[0] = Crack_Flags[1] = 2;
  Done_Ticks[0]->run(After(3, act::show()));
  Schedule_Setter(3, 3.1f);
  Success_Tail({.hint = 3});
}


// The tube's release, also when the stickers come while it is held.
void Bath_View::Tube_Home() {
  Step_To(0);
  Return_Home(Tube, kColumn[0], false, kReturnSound, true);
}

// ---- stickers, steps 3, 4 and 20 ----

void Bath_View::Open_Sticker_Panel() {
  const Act in = act::move_by(1, Design_Point(-500, 0));
  Done_Button->run(in);
  Sticker_Panel->run(in);
  for (Sprite* s : Panel_Stickers) s->run(in);
}

// Sticker n picked (its row set its flag and clicked): a copy of it to drag.
void Bath_View::Pick_Sticker(int n) {
  Selected_Sticker = n;
  ++Sticker_Tag;
  Sprite* copy = Sprite::make("use_sticker_0" + std::to_string(n) + ".png");
  copy->set_position(Panel_Stickers[n - 1]->position());
  copy->set_scale(Design_Scale());
  copy->set_opacity(255);
  add_child(copy, 5, Sticker_Tag);
  Sticker_Copy = copy;
}

void Bath_View::Stickers_Done() {
  for (Sprite* s : {Cracks[0], Cracks[1], Crack_Patches[0], Crack_Patches[1]}) s->run(act::fade_out(1));
  Done_Ticks[1]->run(After(1, act::show()));
  const Act out = act::move_by(1, Design_Point(500, 0));
  Done_Button->run(out);
  Sticker_Panel->run(out);
  for (Sprite* s : Panel_Stickers) s->run(out);
  const Act in = act::move_by(1, Design_Point(-500, 0));
  Basket_Back->run(in);
  Basket_Top->run(in);
  for (int k = 1; k <= 5; ++k) Toy_Pulse->TrashScale(k);
}

// No sticker counts as held before the first pick or after a drop.
bool Bath_View::Sticker_Held() const {
  return Selected_Sticker != 0 && Sticker_Flags[Selected_Sticker - 1] == 1;
}

Node* Bath_View::Current_Copy() const { return child_by_tag(Sticker_Tag); }

void Bath_View::Drag_Sticker(Vec2 p) {
  if (!Sticker_Held()) return;
  if (Node* copy = Current_Copy()) copy->set_position(p);
}

void Bath_View::Drop_Sticker(Vec2 p) {
  if (!Sticker_Held()) return;
  Node* copy = Current_Copy();
  const int n = Selected_Sticker;
  // Whatever becomes of this copy, the finger holds no sticker any more.
  Selected_Sticker = 0;
  if (!copy) return;
  if (Sticker_Zone->bounding_box().meets(copy->bounding_box())) {
    copy->set_position(p);
    Sticker_Flags[n - 1] = 0;
    copy->set_opacity(250);
    Schedule(&Activity_Frame::rendomsound, 0.01f);
    return;
  }
  Play_Effect(kReturnSound);
  copy->run(act::sequence(act::move_to(0.5f, Panel_Stickers[n - 1]->position()), act::hide(),
                          act::call([this, n] { Clear_Sticker_Pick(n); })));
}

void Bath_View::Clear_Sticker_Pick(int n) { Sticker_Flags[n - 1] = 0; }

// ---- toys, steps 21 and 22 ----

void Bath_View::Toys_Done() {
  const Act leave = After(1, act::ease_back_in(act::move_by(1, Design_Point(500, 0))));
  Basket_Back->run(leave);
  Basket_Top->run(leave);
  for (Sprite* toy : Toys) toy->run(leave);
  Bar_Slide_In(Progress_Back, 1);
  Succeed(22, {.etc = 1, .hint = 2});
}
