// The baby bath's steps: the pipe, the baby and the toys (0 to 7); the soap and the first shower
// (8 to 12); the shampoo, the sponge, the last shower and the end (13 to 20).
#include "game/activities/baby_bath/baby_bath_tables.h"
#include "game/activities/baby_bath/baby_bath_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/audio.h"

using namespace platform;
using namespace baby_bath;

namespace {

// Far outside the picture, whose centre is 384, 512. Nodes that have done their part are sent
// here, so that they are out of the way of touches and drop tests as well as out of sight.
const Vec2 kParked{2000, 2000};

// Bubbles that vanish 1 s after the shower's tap.
void Rinse(std::span<Sprite* const> bubbles) {
  // The scale and the move take 0.01 s each, so a bubble is parked about 1.02 s after the tap. It
  // loses its place on the baby for good, so a rinsed set cannot be shown again.
  for (Sprite* b : bubbles)
    b->run(act::sequence(act::delay(1), act::scale_to(0.01f, 0), act::move_to(0.01f, DP(kParked))));
}

// The bubbles are made at scale 0, not hidden, so the scale alone makes them appear.
void Reveal_All(std::span<Sprite* const> bubbles) {
  for (Sprite* b : bubbles) b->set_scale(1);
}

}  // namespace

// The action keeps the pointer and not a copy of the text, so the name must live until the delay
// is over, as a literal or one of the table's constants does.
void Baby_Bath_View::Voice_After(float delay, const char* file) {
  run(After(delay, act::call([file] { Play_Effect(file); })));
}

// ---- the step rows, in the order the three handlers walk them ----

void Baby_Bath_View::Add_Bath_Steps() {
  // The hint's 5 s match Pipe_Placed, where the baby sets off at 4 s and stands in place at 5 s.
  Drag_Step pipe = Pipe_To_Ring(this, Pipe_Parts, 0, Own(&Baby_Bath_View::Pipe_Placed));
  pipe.success = {.etc = 3, .hint = 5};
  // Each row waits for its ready value and leaves the one that the next row, or a setter, waits
  // for. The baby goes from 2 to 3 when held and to 4 when landed; the toy button takes 4 to 5,
  // kSetters brings 6 after 1.1 s, and the done tap takes 6 to 7 and arms 8 itself.
  Add_Steps({
      Own_Step{.ended = [this](Vec2) { ++TouchEnd_Count; }},
      pipe,
      // The baby answers once its slide is over.
      Drag_Step{.ready = 2, .grip = &Baby, .holding = 3, .target = &Baby_Drop_Zone, .landed = 4,
                .home = {.to = kBabyPlace}, .success = {.etc = 1, .hint = 2},
                .landed_then = Own(&Baby_Bath_View::Baby_In)},
      Tap_Step{.ready = 4, .target = &Toy_Button, .busy = 5, .success = {.hint = 1},
               .then = Own(&Baby_Bath_View::Open_Toy_Panel)},
      Tap_Step{.ready = 6, .target = &Done_Button, .busy = 7, .success = {.hint = 1},
               .then = Own(&Baby_Bath_View::Toys_Done), .setter = {8, 1.1f}},
  });
  // The toys share step 6 but each counts on its own flag (0 waiting, 1 held, 2 landed), so they
  // can go in in any order without moving the main step. k is captured by value because the
  // lambdas outlive the loop.
  for (int k = 0; k < 5; ++k)
    Add_Steps({Drag_Step{.ready = 0, .grip = &Panel_Toys[k], .holding = 1, .target = &Toy_Drop_Zone, .landed = 2,
                         .home = {.to = kPanelPoints[k]}, .picked = [this, k] { Pick_Toy(k); },
                         .landed_then = [this, k] { Toy_In(k); }, .key = {.flag = &Toy_Flags[k], .during = 6}}});
  // The toy check stands after the five toy rows, so in a walk they have had their turn at the
  // flags before it reads them. Both shower taps use the same sprite and only the ready value, 11
  // or 19, tells them apart. Hints are timed 0.1 s ahead of the setter, as with the soap's 3 s
  // against 3.1 s, because kHints has rows for the finished values (10, 12, 15, 18) and not for
  // the ones that follow.
  Add_Steps({
      Own_Step{.moved = [this](Vec2) { Toy_Tests(); }},
      Rub_Step{.ready = 8, .grip = &Soap_Button, .holding = 9, .task = &Soap_Task, .done = 10,
               .home = {.to = kSoapHome, .eased = false, .hides = true}, .held = &Soap,
               .loop = "soap_and_shampoo_rubbing.mp3", .loop_id = &Soap_Sound_Id,
               .picked = [this] { Voice_After(0.01f, Soap_Cry); }, .moving = [this] { Soap_Reveal.Rub(); },
               .completed = [this] { Rubbed_Clean(Soap_Reveal, Soap, kSoapHome, 1); },
               .success = {.etc = 1, .hint = 3}, .probe = &Soap_Probe,
               .followers = {{.node = &Foam_Trail, .home = kSoapHome}}},
      Tap_Step{.ready = 11, .target = &Shower.Shower, .busy = 12, .sound = nullptr, .success = {.hint = 3.5f},
               .then = Own(&Baby_Bath_View::First_Shower)},
      Drag_Step{.ready = 13, .grip = &Shampoo_Button, .holding = 14, .target = &Head_Ring, .landed = 15,
                .home = {.to = kBottleHome, .eased = false, .hides = true}, .held = &Shampoo_Bottle,
                .success = {.etc = 3, .hint = 4}, .landed_then = Own(&Baby_Bath_View::Pour_Shampoo)},
      Rub_Step{.ready = 16, .grip = &Sponge_Button, .holding = 17, .task = &Sponge_Task, .done = 18,
               .home = {.to = kSpongeHome, .eased = false, .hides = true}, .held = &Sponge,
               .loop = "soap_bubbles.mp3", .loop_id = &Sponge_Sound_Id, .moving = [this] { Sponge_Reveal.Rub(); },
               .completed = Own(&Baby_Bath_View::Sponge_Done), .success = {.etc = 1, .hint = 3},
               .probe = &Sponge_Probe, .followers = {{.node = &Foam_Trail, .home = kSpongeHome}}},
      Tap_Step{.ready = 19, .target = &Shower.Shower, .busy = 20, .sound = nullptr,
               .then = Own(&Baby_Bath_View::Last_Shower)},
  });
}

// ---- the pipe, the baby and the toys, steps 0 to 7 ----

void Baby_Bath_View::Start() {
  // The ring and the first hint wait out this 1 s slide.
  Pipe_Parts.Panel->run(act::move_by(1, DP(-500, 0)));
  Pipe_Parts.Ring->run(After(1, act::show()));
  Schedule(Effect_Method::ToolCome_Sound, 0.01f);
  Hint_After(1);
}

void Baby_Bath_View::Pipe_Placed() {
  Pipe_Parts.Loose_Pipe->run(After(3, act::sequence(act::show(), act::move_by(1, DP(500, 0)))));
  // At 3 s the loose pipe takes the place of the fitted one and leaves by 500 to the right, while
  // the full tub's surface appears.
  Pipe_Parts.Fitted_Pipe->run(After(3, act::hide()));
  Tub_Shadows[3]->run(After(3, act::show()));
  // The baby answers a tap once its slide is over.
  Baby->run(act::sequence(act::delay(4), act::move_by(1, DP(-500, 0))));
  // The 5 is the 4 s wait plus the 1 s slide of the line before; change them together.
  Coming_In(Baby, 5);
}

void Baby_Bath_View::Baby_In() {
  Voice_After(1, Into_Tub_Laugh);
  Baby_Drop_Zone->set_visible(false);
  Baby_Drop_Zone->set_position(DP(kParked));
  Baby->run(act::jump_to(1, DP(kBabyInTub), 250, 1));
  // Half-way through the 1 s jump the baby changes layer, and the splash comes as it lands. The
  // tool buttons also wait for the landing.
  Schedule(&Baby_Bath_View::Baby_Zorder, 0.5f);
  Schedule(&Baby_Bath_View::Splash_Method, 1);
  for (Sprite* b : {Toy_Button, Soap_Button, Shampoo_Button, Sponge_Button})
    b->run(After(1, act::move_by(1, DP(500, 0))));
}

// Puts the baby (2) behind the water's surface and the last tub layer (3), with the floating toys
// (4) in front of all three.
void Baby_Bath_View::Baby_Zorder(float) {
  Baby->set_z(2);
  Tub_Shadows[3]->set_z(3);
  Tub_Shadows[4]->set_z(3);
}

namespace {
// Shared by the baby and the toys. Every splash is made through the same Last_Splash member, so it
// cannot be used to keep track of several at once.
void Splash_At(Baby_Bath_View* view, Vec2 at) {
  Play_Effect("splash_on_water.mp3");
  Make_Particle(view, {&view->Last_Splash, "blueSplash.plist", at, 1, false, true, 5});
}
}  // namespace

void Baby_Bath_View::Splash_Method(float) { Splash_At(this, kBabySplash); }

void Baby_Bath_View::ToySplash_Method(int k) { Splash_At(this, kSplashPoints[k]); }

namespace {

// The toy panel with its toys and the done button, in or out by 500 after `delay`.
void Slide_Panel(Baby_Bath_View* v, float delay, float dx) {
  // One action is built and run on all seven nodes, which keeps them in step. Toys already parked
  // at 2000 move too, but a shift of 500 leaves them off the screen.
  const Act slide = After(delay, act::move_by(1, DP(dx, 0)));
  v->Toy_Panel->run(slide);
  for (Sprite* toy : v->Panel_Toys) toy->run(slide);
  v->Done_Button->run(slide);
}
}  // namespace

void Baby_Bath_View::Open_Toy_Panel() {
  Play_Effect(kReturnSound);
  // Undoes the shift of 500 to the right that Make_Toy_Panel gave these nodes.
  Slide_Panel(this, 0, -500);
}

void Baby_Bath_View::Toys_Done() {
  // Ends the toy play however many are in the tub, even none. At 3 a toy no longer matches its
  // row's ready value, and Toy_Tests, which wants 2 in every flag, cannot finish the step a second
  // time.
  for (int& f : Toy_Flags) f = 3;
  Voice_After(0.01f, Toys_Done_Laugh);
  Play_Effect("tool_aayu.mp3");
  Tool_Ticks[0]->run(After(1, act::show()));
  Slide_Panel(this, 0, 500);
  Bar_Slide_In(Progress_Back, 1);
}

void Baby_Bath_View::Pick_Toy(int k) {
  // A slide still running, such as the way back to the panel, would pull the toy against the
  // finger.
  Panel_Toys[k]->stop_all_actions();
  for (int i = 0; i < 5; ++i) Panel_Toys[i]->set_z(i == k ? 21 : 20);
}

void Baby_Bath_View::Toy_In(int k) {
  // The panel toy flies for 1 s and hides just as its floating twin appears at the same point and
  // the splash starts. The twin has been bobbing since Make_Room, so it may show up to 10 away
  // from the landing point.
  Panel_Toys[k]->run(act::sequence(act::jump_to(1, DP(kFloatPoints[k]), 250, 1), act::hide(),
                                   act::move_to(0.01f, DP(kParked))));
  Floating_Toys[k]->run(After(1, act::show()));
  Schedule(&Baby_Bath_View::ToySplash_Method, k, 1);
  Schedule(&Activity_Frame::rendomsound, 0.5f);
}

void Baby_Bath_View::Toy_Tests() {
  for (int f : Toy_Flags)
    if (f != 2) return;
  // Moving the flags on from 2 makes this happen once, though the test runs on every move.
  for (int& f : Toy_Flags) f = 3;
  Succeed(7, {.hint = 3});
  Tool_Ticks[0]->run(After(3, act::show()));
  // The panel waits 1 s for the last toy's jump, slides for 1 s, and the bar's frame follows at 2
  // s. The hint comes at 3 s, while the step is still 7, and the soap becomes ready at 3.1 s.
  Slide_Panel(this, 1, 500);
  Bar_Slide_In(Progress_Back, 2);
  Schedule_Setter(8, 3.1f);
}

// ---- the soap and the sponge: a full bar ends the rubbing ----

// Every bubble shows; the probe is parked, the tool and its foam go home in 1 s and hide, its tick
// shows 1 s later and the bar and its frame slide out.
void Baby_Bath_View::Rubbed_Clean(const Bubble_Reveal& rub, Sprite* tool, Vec2 home, int tick) {
  // Bubbles that the rubbing did not reach are filled in, so the shower has a complete set to
  // rinse.
  Reveal_All(rub.bubbles);
  (*rub.probe)->set_position(DP(kParked));
  // Tool and foam get the same journey, so the foam stays on the tool all the way home.
  tool->run(Put_Away(home));
  Foam_Trail->run(Put_Away(home));
  Tool_Ticks[tick]->run(After(1, act::show()));
  Bar_Slide_Out(Progress_Back, *rub.bar, 1);
}

// ---- the soap and the first shower, steps 8 to 12 ----

void Baby_Bath_View::First_Shower() {
  Shower.Run(Shower_Flipbook::Press::comes_back);
  Rinse(Soap_Bubbles);
  // The bubbles go at 1 s, but the laugh and the head ring wait until 3.5 s, just before the
  // setter makes the shampoo ready at 3.6 s.
  Voice_After(3.5f, Rinse_Laugh);
  Head_Ring->run(After(3.5f, act::show()));
}

// ---- the shampoo, the sponge and the last shower, steps 13 to 20 ----

void Baby_Bath_View::Pour_Shampoo() {
  Head_Ring->set_visible(false);
  Head_Ring->set_position(DP(kParked));
  // Two pictures of the bottle take turns. This one hides at 1.5 s, shows at 2, hides at 2.5,
  // shows at 3 and is home at 4 s; the pouring one shows from 1.5 to 2 and from 2.5 to 3. A change
  // to one sequence needs the same change in the other.
  Shampoo_Bottle->run(act::sequence(act::jump_to(1, DP(kBottleAtHead), 100, 1), act::delay(0.5f), act::hide(),
                              act::delay(0.5f), act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f),
                              act::show(), act::move_to(1, DP(kBottleHome)), act::hide()));
  Pouring_Bottle->run(act::sequence(act::delay(1.5f), act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f),
                              act::show(), act::delay(0.5f), act::hide()));
  const Vec2 fall = DP(0, -50), back = DP(0, 50);
  // The drop falls from 1.5 to 2.4 s, is lifted back unseen in 0.1 s and falls again from 2.5 to
  // 3.4 s. The foam grows to half at 2.4 s and to full at 3.4 s, as each fall ends.
  Shampoo_Drop->run(act::sequence(act::delay(1.5f), act::show(), act::move_by(0.9f, fall), act::hide(),
                            act::move_by(0.1f, back), act::show(), act::move_by(0.9f, fall), act::hide(),
                            act::move_by(0.1f, back)));
  Schedule_Repeat(Effect_Method::Cream_Sound, 1, 1, 1.5f);
  Shampoo_Foam->run(
      act::sequence(act::delay(2.4f), act::scale_to(0.5f, 0.5f), act::delay(0.5f), act::scale_to(0.5f, 1)));
  Tool_Ticks[2]->run(After(4, act::show()));
  Bar_Slide_In(Progress_Back, 3);
  Voice_After(3, Shampoo_Cry);
  // The trail went home with the soap, so it is brought to the sponge for the next rub.
  Foam_Trail->set_position(DP(kSpongeMade));
}

void Baby_Bath_View::Sponge_Done() {
  Rubbed_Clean(Sponge_Reveal, Sponge, kSpongeHome, 3);
  // The foam shrinks away after 1 s and leaves the shampoo bubbles, which Rubbed_Clean has just
  // shown in full, for the last shower.
  Shampoo_Foam->run(act::sequence(act::delay(1), act::scale_to(0.01f, 0), act::move_to(0.01f, DP({5000, 5000}))));
  Voice_After(0.01f, Sponge_Done_Laugh);
}

void Baby_Bath_View::Last_Shower() {
  Shower.Run(Shower_Flipbook::Press::comes_back);
  Rinse(Shampoo_Bubbles);
  Bring_Next_Button();
  Voice_After(3.5f, Final_Rinse_Laugh);
  // The end follows the laugh by 0.1 s. No setter follows step 20, so no row becomes ready again.
  Schedule(&Activity_Frame::View_End_Method, 3.6f);
}
