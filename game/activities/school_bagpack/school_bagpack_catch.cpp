// Steps 0 to 10: the catching game. A wave of three things falls every 5 s in three columns,
// school things and in three patterns of four a bomb; the bag dragged along the bottom catches
// what its catch area meets on a move. The third bomb since the start or the last retry opens
// the retry popup, which stops the game until its button is touched. At 00:00 the game ends,
// whatever was caught.
#include <cstdio>

#include "game/activities/school_bagpack/school_bagpack_tables.h"
#include "game/activities/school_bagpack/school_bagpack_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/shared/sprite_rows.h"
#include "platform/action.h"
#include "platform/random.h"

using namespace platform;
using namespace school_bag;

namespace {

// What falls in each column of a wave: a school thing (1 to 10) or the bomb (0). Things 5 and 7
// are in no pattern.
constexpr int kBomb = 0;
constexpr int kPatterns[4][3] = {{1, kBomb, 10}, {9, 4, 3}, {kBomb, 2, 6}, {10, 8, kBomb}};

// The things' and the bomb's place above the window while no wave uses them.
constexpr Vec2 kAbove{512, 1200};
constexpr float kTop = 1200;

// The bag's lane: its x within 141..647, its y within 76..85, the catch area 71 above it at the
// edges of the band.
struct Lane_Test {
  enum Axis { x, y } axis;
  bool at_least;
  float limit, bag, probe;
};
constexpr Lane_Test kLane[] = {
    {Lane_Test::x, true, 647.999023f, 647, 647},
    {Lane_Test::x, false, 140.399323f, 141, 141},
    {Lane_Test::y, false, 75.521332f, 76, 147},
    {Lane_Test::y, true, 85.521332f, 85, 156},
};

std::string Two_Digits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, n > 9 ? "%d" : "0%d", n);
  return text;
}

}  // namespace

// ---- step 0: the game opens ----

void School_Bagpack_View::Make_Game() {
  Make_Sprite(this, {&Game_Backdrop, "school_bag_pack02-bg.png", {384, 512}, 0, false, true, 10});
  Make_Sprite(this, {&Timer_Frame, "timer.png", {384, 965.408264f}, 1.2f, false, false, 12});
  constexpr platform::Color3 kDigits{143, 31, 31};
  const Label_Row countdown[] = {
      {.member = &Minutes_Label, .text = "00", .font = "fonts/arial.ttf", .size = 25, .at = {430, 972.619568f},
       .scale = Vec2{1, 1.5f}, .shown = false, .z = 12, .color = kDigits},
      {.member = &Colon_Label, .text = ":", .font = "fonts/arial.ttf", .size = 20, .at = {450, 972.619568f},
       .scale = Vec2{1, 1.5f}, .shown = false, .z = 12, .color = kDigits},
      {.member = &Seconds_Label, .text = "30", .font = "fonts/arial.ttf", .size = 25, .at = {472, 972.619568f},
       .scale = Vec2{1, 1.5f}, .shown = false, .z = 12, .color = kDigits},
  };
  Make_Labels(this, countdown);
  Make_Sprite(this, {&Catcher_Bag, "bag.png", {384, -416}, 1, false, true, 10});
  Make_Sprite(this, {&Bomb_Sprite, "boom.png", {384, -416}, 1, false, true, 10});
  // Things 1 to 3 wait above the first column, 4 to 6 above the second, 7 to 10 above the third.
  Vec2 above[10];
  for (int k = 0; k < 10; ++k) above[k] = {kColumns[k < 3 ? 0 : k < 6 ? 1 : 2], kTop};
  Make_Series(this, {.members = School_Items, .format = "bag_pack_use_0%d.png", .at = {}, .per_axis = true,
                     .z = 10, .places = above});
  Make_Particle(this, {.member = &Bomb_Blast, .file = "new_bomb1.plist", .at = {kColumns[0], kTop}, .shown = false,
                       .z = 10});
  const Sprite_Row retry[] = {
      {&Retry_Dimmer, "deckey_clean_bg.png", {384, 512}, 1, false, false, 16},
      {&Retry_Popup, "retry_popup.png", {384, 512}, 0, false, true, 16},
      {&Retry_Button, "retry_button.png", {3376.799194f, 419.154968f}, 0, false, true, 16},
  };
  Make_Sprites(this, retry);
}

void School_Bagpack_View::Open_Game() {
  Play_Effect("tool_aayu.mp3");
  Game_Backdrop->run(act::scale_to(1, 1));
  Catcher_Bag->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(0, 500))));
  // Till the bag is up it takes no pick.
  Coming_In(Catcher_Bag, 2);
  for (Node* n : std::initializer_list<Node*>{Timer_Frame, Minutes_Label, Colon_Label, Seconds_Label})
    n->run(act::sequence(act::delay(2), act::show()));
  Schedule(&School_Bagpack_View::Timer_Start, 2);
  Schedule_Repeat(&School_Bagpack_View::rendomObjects, 5, kForever, 0);
}

void School_Bagpack_View::Timer_Start(float) { Schedule_Repeat(&School_Bagpack_View::CounterStart, 1, kForever, 0); }

// ---- steps 1 and 2: the bag ----

void School_Bagpack_View::Catch_Move() {
  for (const Lane_Test& t : kLane) {
    const Vec2 at = Catcher_Bag->position();
    const float v = t.axis == Lane_Test::x ? at.x : at.y;
    if (t.at_least ? v < t.limit : v > t.limit) continue;
    if (t.axis == Lane_Test::x) {
      Catcher_Bag->set_position({t.bag, at.y});
      Catch_Probe->set_position({t.probe, Catch_Probe->position().y});
    } else {
      Catcher_Bag->set_position({at.x, t.bag});
      Catch_Probe->set_position({Catch_Probe->position().x, t.probe});
    }
  }
  Catch_Tests();
}

void School_Bagpack_View::Catch_Tests() {
  const Box area = Catch_Probe->bounding_box();
  bool caught = false;
  for (Sprite* item : School_Items) {
    if (!area.meets(item->bounding_box())) continue;
    Play_Effect("particles_sound.mp3");
    // Its fall goes on, out of sight.
    item->set_visible(false);
    item->set_position(DP({2000, 2000}));
    caught = true;
    break;
  }
  if (!caught && area.meets(Bomb_Sprite->bounding_box())) {
    ++Bomb_Count;
    Play_Effect("no.mp3");
    Play_Effect("oh_no.mp3");
    Play_Effect("bomb.mp3");
    Bomb_Blast->stop_all_actions();
    Bomb_Blast->run(act::sequence(act::delay(0.1f), act::show(), act::delay(0.2f), act::hide()));
    Bomb_Sprite->set_visible(false);
    Bomb_Sprite->set_position(DP({2000, 2000}));
    Schedule(&School_Bagpack_View::Retry_Method, 1);
    caught = true;
  }
  if (!caught) return;
  Schedule(&Activity_Frame::rendomsound, 0.01f);
  Stop_Hint();
}

// ---- the waves ----

void School_Bagpack_View::rendomObjects(float) {
  const int* pattern = kPatterns[arc4random() & 3];
  for (int column = 0; column < 3; ++column) {
    const Act fall = column == 0 ? Act(act::move_by(3, Design_Point(0, -1400)))
                                 : act::sequence(act::delay(static_cast<float>(column)),
                                                 act::move_by(3, Design_Point(0, -1400)));
    const Vec2 top = DP({kColumns[column], kTop});
    const bool bomb = pattern[column] == kBomb;
    Sprite* thing = bomb ? Bomb_Sprite : School_Items[pattern[column] - 1];
    thing->stop_all_actions();
    thing->set_visible(true);
    thing->set_position(top);
    thing->run(fall);
    if (!bomb) continue;
    // The blast travels with the bomb, out of sight, to go off where it is caught.
    Bomb_Blast->stop_all_actions();
    Bomb_Blast->set_visible(false);
    Bomb_Blast->set_position(top);
    Bomb_Blast->run(fall);
  }
}

void School_Bagpack_View::Stop_Falling() {
  for (Sprite* thing : School_Items) {
    thing->stop_all_actions();
    thing->set_position(DP(kAbove));
  }
  Bomb_Sprite->stop_all_actions();
  Bomb_Sprite->set_position(DP(kAbove));
  Unschedule(&School_Bagpack_View::rendomObjects);
  Unschedule(&School_Bagpack_View::CounterStart);
}

// ---- step 3: the retry popup ----

void School_Bagpack_View::Retry_Method(float) {
  if (Bomb_Count != 3) return;
  Step_To(3);
  Bomb_Count = 5;
  Play_Effect("open_the_popup.mp3");
  Play_Effect("notGood.mp3");
  Retry_Dimmer->set_visible(true);
  Retry_Popup->run(act::scale_to(1, 1));
  Retry_Button->set_position(DP({376.799194f, 419.154968f}));
  Retry_Button->run(act::sequence(act::delay(1), act::scale_to(1, 1)));
  Stop_Falling();
}

void School_Bagpack_View::Retry() {
  Bomb_Count = 0;
  Retry_Button->set_position(DP({2000, 2000}));
  Retry_Button->set_scale(0);
  Retry_Popup->run(act::scale_to(1, 0));
  Retry_Dimmer->run(act::sequence(act::delay(1), act::hide()));
  // The countdown goes on from where it stood.
  Schedule_Repeat(&School_Bagpack_View::CounterStart, 1, kForever, 0);
  Schedule_Repeat(&School_Bagpack_View::rendomObjects, 5, kForever, 0);
}

// ---- the countdown and the end ----

void School_Bagpack_View::CounterStart(float) {
  const int s = Countdown_Seconds;
  Countdown_Seconds = s - 1;
  if (s <= 0) {
    Countdown_Seconds = 59;
    --Countdown_Minutes;
    Minutes_Label->set_text("0" + std::to_string(Countdown_Minutes));
    if (Countdown_Minutes == -1) {
      Minutes_Label->set_text("00");
      Seconds_Label->set_text("00");
      Unschedule(&School_Bagpack_View::CounterStart);
      return;
    }
  }
  Seconds_Label->set_text(Two_Digits(Countdown_Seconds));
  if (Countdown_Seconds > 9 || Countdown_Minutes != 0) return;
  if (Countdown_Seconds == 0) Game_Over();
  Play_Effect("timer_clock_tick_loop.mp3");
}

void School_Bagpack_View::Game_Over() {
  // The hint waits 3 s, then blinks over the lunch box.
  Succeed(10, {.hint = 3});
  Schedule(&Activity_Frame::View_End_Method, 0.25f);
  Stop_Falling();
  // A bomb caught in the last second opens no popup over the lunch box.
  Unschedule(&School_Bagpack_View::Retry_Method);
  Game_Backdrop->run(act::sequence(act::delay(2), act::scale_to(1, 0)));
  Catcher_Bag->run(act::sequence(act::delay(1), act::move_by(1, Design_Point(0, -500))));
  for (Node* n : std::initializer_list<Node*>{Timer_Frame, Minutes_Label, Colon_Label, Seconds_Label})
    n->run(act::hide());
}
