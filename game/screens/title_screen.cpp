/*
 * Sets up a scene that then runs by itself on actions and timers until play, more games or a key
 * is used. init places the pieces and starts the looping movements; the later stages are named
 * schedules whose delays are matched to the lengths of the entry moves, so a change to one time
 * usually needs a change to the other. The baby's mood is driven by three interleaved timers, and
 * keys are listened to only after a short wait.
 */
#include "game/screens/title_screen.h"

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/app/mood.h"
#include "game/app/sounds.h"
#include "game/screens/menu_screen.h"
#include "platform/action.h"
#include "platform/engine.h"

using namespace platform;

Scene* Main_Screen::make_scene() { return Make_Scene<Main_Screen>("Main_Screen"); }

bool Main_Screen::init() {
  if (!Layer::init()) return false;
  Banner_Poll(this, 100);
  Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual);

  Background = Add_Sprite(this, "Mainscreen_bg_010000.png", Design_Point(384, 512));
  Mom_Body = Add_Sprite(this, "body.png", Design_Point(384, 337));
  Mom_Leg = Add_Sprite(this, "leg1.png", Design_Point(384, 337));
  Mom_Shoes = Add_Sprite(this, "shose.png", Design_Point(384, 337));
  Mom_Eyes = Add_Sprite(this, "eyeclose9.png", Design_Point(384, 337));
  Mom_Eyes->set_visible(false);
  // One round is 1 + 5 + 1 + 5 = 12 s, the same length as the bob below, so the blinks keep their
  // place against the jumps.
  Mom_Eyes->run(act::repeat_forever(
      act::sequence(act::blink(1, 1), act::delay(5), act::blink(1, 1), act::delay(5))));
  Mom_Lips = Add_Sprite(this, "happy_lips9.png", Design_Point(384, 337));

  Mom_Lower = Add_Sprite(this, "use_j_01.png", Design_Point(389.999146f, 169.281815f));
  Mom_Lower->set_scale(Design_ScaleX(), Design_ScaleY());
  Mom_Upper = Add_Sprite(this, "use_t_03.png", Design_Point(369.599182f, 402.74646f));
  Mom_Upper->set_scale(Design_ScaleX(), Design_ScaleY());

  // The bob: four pieces rise and land together four times in every 12 s.
  const Act jump = act::jump_by(1, {0, 0}, 30, 1);
  // The jumps start at 2, 4, 8 and 10 s of the round. Each has zero displacement and so lands
  // where it began, which lets the loop repeat without the pieces creeping away.
  const Act bob = act::repeat_forever(act::sequence(act::delay(2), jump, act::delay(1), jump, act::delay(3), jump,
                                                    act::delay(1), jump, act::delay(1)));
  // The pieces share one action so that the face and the upper clothes stay on the body; the legs,
  // shoes and lower clothes stay still.
  for (Sprite* piece : {Mom_Body, Mom_Lips, Mom_Eyes, Mom_Upper}) piece->run(bob);

  Sofa = Add_Sprite(this, "Mainscreen_sofa.png", Design_Point(384, 512));

  Clock_Skeleton = Skeleton::make("clock_animation.json", "clock_animation.atlas", Design_Scale());
  Clock_Skeleton->set_position(Design_Point(615.599121f, 0));
  Clock_Skeleton->set_scale(Design_ScaleX(), Design_ScaleY());
  add_child(Clock_Skeleton, 0);
  Clock_Skeleton->play(0, "animation", true);
  Clock_Skeleton->set_time_scale(0.2f);

  Baby_Skeleton = Skeleton::make("Baby_care_animation.json", "Baby_care_animation.atlas", Design_Scale());
  Baby_Skeleton->set_position(Design_Point(248.399246f, 130.704422f));
  Baby_Skeleton->set_scale(Design_ScaleX() * 0.5f, Design_ScaleY() * 0.5f);
  add_child(Baby_Skeleton, 0);
  Baby_Skeleton->set_time_scale(0.2f);

  // The three timers share a period of 9 s and start 3 s apart, so the moods take turns: normal
  // first, then sad, then cry, then normal again. The skeleton is given no animation above; the
  // 0.01 s delay of the normal mood provides the first one almost at once.
  schedule("Sad_Animation", [this](float dt) { Sad_Animation(dt); }, 9, 20, 3);
  schedule("Cry_Animation", [this](float dt) { Cry_Animation(dt); }, 9, 20, 6);
  schedule("Normal_Animation", [this](float dt) { Normal_Animation(dt); }, 9, 20, 0.01f);

  NewBorn = Add_Sprite(this, "newBorn.png", Design_Point(334, 742.225098f));
  NewBorn->set_scale(0);
  // The picture grows from nothing while it jumps 150 design units up, both in 1 s.
  NewBorn->run(act::spawn(act::ease_back_out(act::scale_to(1, 1)),
                          act::jump_to(1, Design_Point(334, 892.225098f), 100, 1)));

  Play_Button = Add_Sprite(this, "play_button.png", Design_Point(601.199036f, -306.337784f));
  // A wait of 1 s and a move of 1 s bring the button up by 500 design units, from -306.337784 to
  // 193.662216. The more-games button below does the same.
  Play_Button->run(act::sequence(act::delay(1), act::ease_back_out(act::move_to(1, Design_Point(601.199036f, 193.662216f)))));

  More_Button = Add_Sprite(this, "moregame_button0.png", Design_Point(601.199036f, -426.08429f), 50);
  More_Button->run(act::sequence(act::delay(1), act::ease_back_out(act::move_to(1, Design_Point(601.199036f, 73.91571f)))));

  // Title_Anim waits for the 1 s entry jump and Play_Anim for the 2 s button entry, so the loops
  // start from the resting places.
  schedule_once("Title_Anim", [this](float dt) { Title_Anim(dt); }, 1);
  schedule_once("Play_Anim", [this](float dt) { Play_Anim(dt); }, 2);
  schedule("ToolBack_Sound", [this](float dt) { ToolBack_Sound(dt); }, 1, 1, 0.01f);

  Listen_Touches(this);
  // Any key released ends the app, so keys are left unheard for the first second of the screen.
  schedule_once("EnabledKeyBack", [this](float) { EnabledKeyBack(); }, 1);
  return true;
}

void Main_Screen::Normal_Animation(float) { Skeleton_Mood(Baby_Skeleton, "Normal_animation"); }
void Main_Screen::Sad_Animation(float) { Skeleton_Mood(Baby_Skeleton, "sed_animation"); }
void Main_Screen::Cry_Animation(float) { Skeleton_Mood(Baby_Skeleton, "Cry_animation"); }

void Main_Screen::Title_Anim(float) {
  // The two moves cancel out, 30 down and 30 up, so the title floats around its place for as long
  // as the loop runs.
  NewBorn->run(act::repeat_forever(act::sequence(act::move_by(1, Design_Point(0, -30)), act::move_by(1, Design_Point(0, 30)))));
}

void Main_Screen::Play_Anim(float) {
  // Both buttons get the same action at the same moment and therefore pulse in step.
  const Act pulse = act::repeat_forever(act::sequence(act::scale_to(0.5f, 1.1f), act::scale_to(0.5f, 1)));
  Play_Button->run(pulse);
  More_Button->run(pulse);
}

void Main_Screen::ToolBack_Sound(float) { Play_Effect("Pachhu_gayu.mp3"); }

void Main_Screen::EnabledKeyBack() {
  listen_keys([this](int key) { onKeyReleased(key); });
}

bool Main_Screen::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  // The two button tests are independent: a touch on play does not return before the more-games
  // test.
  if (Play_Button->bounding_box().contains(p)) {
    Engine::get().replace(Level_Screen::make_scene());
    Play_Click();
  }
  if (More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  return true;
}

void Main_Screen::onTouchMoved(const Touch& touch) { (void)to_node_space(touch.location); }

void Main_Screen::onTouchEnded(const Touch& touch) { (void)to_node_space(touch.location); }

void Main_Screen::onKeyReleased(int) { Engine::get().end(); }
