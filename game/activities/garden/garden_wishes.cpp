// Steps 26 to 37: the mother's first wishes, a glass of water, the radio and her headphones.
#include "game/activities/garden/garden_tables.h"
#include "game/activities/garden/garden_view.h"
#include "game/app/globals.h"
#include "game/app/sounds.h"
#include "game/frame/toolkit.h"
#include "platform/action.h"

using namespace platform;

using namespace garden;

// The bottle lands at 1 s and hides for 1.8 s, just the time of the nine pouring frames at 0.2 s.
// It shows again at 2.8 s and is home at 4.3 s, the two delays in this step's `success`.
void Garden_View::Pour_Water() {
  Water_Bottle->run(act::sequence(act::jump_to(1, Design_Point(425.999146f, 334.422638f), 150, 1), act::hide(),
                                  act::delay(1.8f), act::show(), act::delay(0.5f),
                                  act::move_to(1, Design_Point(kBottlePlace.x, kBottlePlace.y))));
  Flip_Book{{Bottle_Pour_Frames.begin(), Bottle_Pour_Frames.end()}}.Run(1, 0.2f);
  // Only the first seven glasses flip, ending at 1 + 7 * 0.2 = 2.4 s. The eighth shows then and
  // stays, because the next step drags it.
  Flip_Book{{Glass_Frames.begin(), Glass_Frames.begin() + 7}}.Run(1, 0.2f);
  Glass_Frames[7]->run(act::sequence(act::delay(2.4f), act::show(), act::delay(0.2f)));
  Schedule(Effect_Method::WaterPouring_Sound, 1);
}

// The glass hides at 1 s as the drinking frames start; the last frame shows at 2.4 s and slides
// out to the left 0.5 s later. The mother is calm again at 9 s, when the radio wish is due.
void Garden_View::Drink_Water() {
  Bubble.Pass(Wish_Water, Wish_Radio, 0, 9);
  Glass_Frames[7]->run(act::sequence(act::jump_to(1, Design_Point(394.799194f, 679.661865f), 150, 1), act::hide()));
  Flip_Book{{Drink_Frames.begin(), Drink_Frames.begin() + 7}}.Run(1, 0.2f);
  Drink_Frames[7]->run(act::sequence(act::delay(2.4f), act::show(), act::delay(0.5f),
                                     act::move_by(1, Design_Point(-500, 0))));
  Schedule(Effect_Method::Drinking_Sound, 1);
  Schedule(&Garden_View::Yoga_Animation, 4);
  Schedule_Repeat(Effect_Method::Breath_Sound, 2.5f, 1, 4);
  Schedule(&Garden_View::Normal_Animation, 9);
}

void Garden_View::Play_Radio() {
  Schedule_Repeat(Effect_Method::SleepingMusic_Method, 3, 1, 0.01f);
  Bubble.Pass(Wish_Radio, Wish_Headphones, 0, 6);
  // The window's scale is multiplied in, so 1, 1 brings the radio back to its normal size.
  auto to = [](float seconds, float sx, float sy) {
    return act::scale_to(seconds, Design_ScaleX() * sx, Design_ScaleY() * sy);
  };
  auto bounce = [&to](float sx, float sy) { return act::ease_back_in(to(1, sx, sy)); };
  // Six bounces of 1 s and two quick resets take 6.02 s, matching the 6 s of the notes.
  Radio->run(act::sequence(bounce(0.9f, 1.1f), bounce(1.1f, 0.9f), bounce(0.9f, 1.1f), to(0.01f, 1, 1),
                           bounce(0.9f, 1.1f), bounce(1.1f, 0.9f), bounce(0.9f, 1.1f), to(0.01f, 1, 1)));
  Music_Notes->run(act::sequence(act::show(), act::delay(6), act::hide()));
}

void Garden_View::Headphones_On_Head() {
  Bubble.Pass(Wish_Headphones, Wish_Sandwich, 0, 6);
  Headphones_On->run(act::jump_to(1, Design_Point(389.999146f, 467.831055f), 150, 1));
  // The notes that played at the radio are reused at her head. They and the looping lullaby go on
  // through the sandwich steps until `Drink_Juice` ends both.
  Music_Notes->set_position(Design_Point(466.799164f, 447.098633f));
  Music_Notes->run(After(1, act::show()));
  Schedule(&Garden_View::Yoga_Animation, 1);
  Schedule_Repeat(Effect_Method::Breath_Sound, 2.5f, 1, 1);
  Schedule(&Garden_View::SleepingMusic_Var_Method, 1);
  Schedule(&Garden_View::Normal_Animation, 6);
}
