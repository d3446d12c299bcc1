// The whole game in one session: the splash, the title, the menu's tile 1, then each activity
// played by its player to its next button and through the loading screen into the next, to the
// school bag's return to the menu. Every draw of the random source depends on all that was played
// before it, so the session is played in one game from start to end.
#include <gtest/gtest.h>

#include "bagpack_player.h"
#include "baby_bath_player.h"
#include "bath_player.h"
#include "care_player.h"
#include "eating_player.h"
#include "game/app/globals.h"
#include "game_support.h"
#include "garden_player.h"
#include "hospital_player.h"
#include "school_bag_player.h"
#include "teeth_player.h"

using namespace game_test;

namespace {

// Taps an activity's next button and runs frames until `next` runs: the loading screen shows in
// the fade's first frame and opens the next activity 0.8 + 8.8 s later.
void Next_To(host::GameRunner& game, platform::Node* next_button, const char* next, Golden_Script& script) {
  ASSERT_NE(next_button, nullptr);
  game.tap(next_button);
  game.frames(1);
  ASSERT_EQ(running_scene(), "Loading_AD");
  script.section(std::string("The loading screen with its adverts, 9.6 s, into ") + next + ".");
  for (int frame = 0; frame < 12 * 60 && running_scene() != next; ++frame) game.frames(1);
  ASSERT_EQ(running_scene(), next);
}

platform::Node* Next_Button(host::GameRunner& game) { return game.harness().find_one("next0.png"); }

// Plays the activity running now with its player to the stage `last`, waits `settle` seconds for
// its next button and leaves by it into `next`.
template <class Player, class Stage>
void Play_Through(host::GameRunner& game, Golden_Script& script, const char* what, Stage last, double settle,
                  const char* next) {
  script.section(what);
  Player p(game);
  p.Play_To(last);
  p.wait(settle);
  Next_To(game, Next_Button(game), next, script);
}

// Plays the whole game in `game`, noting each activity's start in `script`.
void Play_Whole_Game(host::GameRunner& game, Golden_Script& script) {
  script.section("The splash, the title and the menu; tile 1.");
  open_tile(game, 1);
  ASSERT_EQ(running_scene(), "BagPack_View");
  {
    script.section("Bag-packing (tile 1): dressing, the bag, the fruit drink; the next button.");
    bagpack_test::Bag_Play p(game);
    p.play_to(48);
    ASSERT_EQ(p.step(), 48);
    p.wait(2.05);
    ASSERT_NO_FATAL_FAILURE(Next_To(game, p.view->Next_Button, "Garden_View", script));
  }
  ASSERT_NO_FATAL_FAILURE(Play_Through<garden_test::Garden>(
      game, script,
      "The garden (tile 2): the clean-up, the picnic, the wishes, the sandwich, the juice, the call.",
      garden_test::Stage::called, 17.2, "Surgery_View"));
  {
    script.section("The hospital (tile 3): the check-up, the birth, the weighing, the outfit, the certificate.");
    hospital_test::Hospital p(game);
    p.Play_To(hospital_test::Stage::certificate);
    for (platform::Sprite* button : p.s->Cert_Buttons) {
      p.tap(button);
      p.wait(0.2);
    }
    p.wait(1.2);
    ASSERT_NO_FATAL_FAILURE(Next_To(game, p.s->Next_Button, "Care_View", script));
  }
  ASSERT_NO_FATAL_FAILURE(Play_Through<care_test::Care>(
      game, script,
      "Newborn care (tile 4): the diaper, the nose, the massage, the planes; the socks, the feet.",
      care_test::Stage::done, 6.05, "Bath_View"));
  ASSERT_NO_FATAL_FAILURE(Play_Through<bath_test::Bath>(
      game, script, "The bathroom (tile 5): the cracks, the stickers, the toys, the floor, the tub, the pipe.",
      bath_test::Stage::piped, 4.2, "Baby_Bath_View"));
  ASSERT_NO_FATAL_FAILURE(Play_Through<baby_bath_test::Baby_Bath>(
      game, script,
      "The baby bath (tile 6): the pipe, the baby in, the toys, soap, shower, shampoo, sponge, rinse.",
      baby_bath_test::Stage::rinsed, 4.6, "Eating_View"));
  ASSERT_NO_FATAL_FAILURE(Play_Through<eating_test::Feeding>(
      game, script, "The feeding (tile 7): the chair, the mixer, once round the requests.",
      eating_test::Stage::radio, 7.1, "Teeth_View"));
  ASSERT_NO_FATAL_FAILURE(Play_Through<teeth_test::Teeth>(
      game, script, "The teeth cleaning (tile 8): from the clock intro to the second rinse.",
      teeth_test::Stage::wiped_again, 2.2, "School_Bagpack_View"));
  script.section("The school bag (tile 9): the catching game, the lunch box, the shoes, the outfit.");
  school_bag_test::School_Bag p(game);
  p.Play();
  platform::Node* next = Next_Button(game);
  ASSERT_NE(next, nullptr);
  script.section("Its next button leads back to the menu.");
  game.tap(next);
  game.seconds(1);
  ASSERT_EQ(running_scene(), "Level_Screen");
}

// With GOLDEN_RECORD_DIR set, plays the whole game once (seed 1) and writes it as all.script.
TEST(WholeGame, RecordsAGoldenPlaythrough) {
  if (!Golden_Script::recording()) GTEST_SKIP() << "GOLDEN_RECORD_DIR is not set";
  Golden_Script script;
  {
    host::GameRunner game({.java = false, .seed = 1});
    Play_Whole_Game(game, script);
  }
  if (!HasFatalFailure())
    script.save("all", 1, "The whole game: the splash, the title, the menu, the nine activities in a row, back to the menu");
  level_count = 0;
  which_level = 0;
  Action_Var = 0;
}

}  // namespace
