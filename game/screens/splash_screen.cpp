/*
 * Plays a timed introduction and then offers the way to the title screen. The title's action
 * sequence in init ends by scheduling progress_done, which advances the bar and the percentage
 * together; once the count is full it stops itself and slides the play button into view. The play
 * button waits below the screen until then, which is what keeps a touch from starting the game
 * early. A released key ends the app at any point.
 */
#include "game/screens/splash_screen.h"

#include <string>

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/app/sounds.h"
#include "game/screens/title_screen.h"
#include "platform/action.h"
#include "platform/engine.h"

using namespace platform;

Scene* Loding_Screen_velmoraGames::make_scene() { return Make_Scene<Loding_Screen_velmoraGames>("Loding_Screen_velmoraGames"); }

bool Loding_Screen_velmoraGames::init() {
  if (!Layer::init()) return false;
  Banner_Poll(this, 1400);
  Win_Size = Engine::get().window_size();

  Background = Add_Sprite(this, "velmorabg_2.png", Design_Point(384, 512));

  Title = Add_Sprite(this, "velmoratittle.png", Design_Point_Double(381.070435, 573.000366));
  // After a 1 s wait the title narrows to zero width and widens again, which looks like a flip.
  // The steps take 1 + 3 * 0.5 = 2.5 s, and the progress tick is scheduled only after them.
  Title->run(act::sequence(act::delay(1), act::scale_to(0.5f, Design_ScaleX(), Design_ScaleY()),
                           act::scale_to(0.5f, 0, Design_ScaleY()),
                           act::scale_to(0.5f, Design_ScaleX(), Design_ScaleY()), act::call([this] {
                             schedule("progress_done", [this](float dt) { progress_done(dt); }, 0.1f);
                           })));

  Bar_Frame = Sprite::make("velmoraprogress_back.png");
  // This is minus half the window width: for a width of 768, 768 / 1024 * -512 = -384. The frame
  // slides in from there to where the bar already stands.
  Bar_Frame->set_position(Win_Size.width / 1024 * -512, Design_ScaleY() * 346);
  Bar_Frame->set_scale(Design_Scale());
  add_child(Bar_Frame, 0);
  Bar_Frame->run(act::ease_back_in_out(act::move_to(0.5f, Design_Point(384, 346))));

  Bar = ProgressBar::make("velmoraprogress_front.png");
  Bar->set_position(Design_Point(384, 346));
  Bar->set_midpoint({0, 0.5f});
  Bar->set_change_rate({1, 0});
  Bar->set_percentage(0);
  add_child(Bar, 0);

  Percent_Label = Label::make("0", "fonts/arial.ttf", 40, {}, HAlign::left, VAlign::top);
  Percent_Label->set_color({255, 255, 255});
  Percent_Label->set_position(Design_Point(375, 400));
  // Scale 0 keeps the label unseen until the first progress tick gives it its real scale.
  Percent_Label->set_scale(0);
  add_child(Percent_Label, 0);

  Loading_Anim = Sprite::make("velmoraloading_ani_1.png");
  Loading_Anim->set_position(Design_Point(400, 250));
  Loading_Anim->set_scale(Design_ScaleX(), Design_ScaleY());
  add_child(Loading_Anim, 0);
  Loading_Anim->run(act::repeat_forever(act::animate(
      {{"velmoraloading_ani_1.png", 0.2f}, {"velmoraloading_ani_2.png", 0.2f}, {"velmoraloading_ani_3.png", 0.2f}})));

  Play_Button = Add_Sprite(this, "velmora_play.png", Design_Point(367, -200));

  More_Button = Add_Sprite(this, "velmorabutton_1.png", Design_Point_Double(627.59906, 89.239655));

  listen_keys([this](int key) { onKeyReleased(key); });
  Listen_Touches(this);
  return true;
}

void Loding_Screen_velmoraGames::progress_done(float) {
  if (Bar->percentage() < 100) Bar->set_percentage(Bar->percentage() + 2);
  // Bar and count both rise by 2 from 0, so they reach 100 on the 50th tick; the 51st leaves the
  // bar alone and ends the progress. The count is tested before it is raised, so 100 stays
  // readable for one tick.
  if (Shown_Percent > 99) {
    unschedule("progress_done");
    Percent_Label->set_visible(false);
    Play_Button->run(act::ease_back_out(act::move_to(1, Design_Point_Double(367, 118.200226))));
    More_Button->run(act::ease_back_out(act::move_to(1, Design_Point_Double(641.619812, 118.600197))));
    return;
  }
  Percent_Label->set_scale(Design_Scale());
  Shown_Percent += 2;
  Percent_Label->set_text(std::to_string(Shown_Percent));
}

bool Loding_Screen_velmoraGames::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  if (Play_Button->bounding_box().contains(p)) {
    Brixlane::ShowOverlayAD();
    Play_Click();
    Engine::get().replace(Main_Screen::make_scene());
  }
  if (More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  return true;
}

void Loding_Screen_velmoraGames::onTouchMoved(const Touch& touch) { (void)to_node_space(touch.location); }

void Loding_Screen_velmoraGames::onTouchEnded(const Touch& touch) { (void)to_node_space(touch.location); }

// The key code is ignored: whichever key is released, the app ends.
void Loding_Screen_velmoraGames::onKeyReleased(int) { Engine::get().end(); }
