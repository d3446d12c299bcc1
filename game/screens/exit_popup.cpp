/*
 * Asks whether to leave a paused activity and undoes the pause according to the answer.
 * Open_Exit_Popup pauses the effects, the music and the engine before it builds the popup, so the
 * yes and no handlers both have to resume all three; the more-games button leaves them paused and
 * the popup open. open_check is 1 from set-up until yes or no is pressed, and which_level decides
 * which icon advert comes back after a no.
 */
#include "game/screens/exit_popup.h"

#include <new>

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/scene_factory.h"
#include "game/app/sounds.h"
#include "game/screens/menu_screen.h"
#include "platform/audio.h"
#include "platform/engine.h"

using namespace platform;

Exit_PopUp_Ad_View* Exit_PopUp_Ad_View::create_popup() {
  auto* popup = new (std::nothrow) Exit_PopUp_Ad_View();
  if (!popup) return nullptr;
  // The new popup is given up once on either path: by release() here when set-up fails, by
  // autorelease() below when it succeeds.
  if (!popup->init()) {
    popup->release();
    return nullptr;
  }
  popup->set_name("Exit_PopUp_Ad_View");
  popup->autorelease();
  return popup;
}

Button* Exit_PopUp_Ad_View::Add_Widget(const char* picture, Vec2 at) {
  Button* b = Button::make(picture);
  b->set_position(at);
  add_child(b, 0);
  b->set_global_z(50);
  return b;
}

bool Exit_PopUp_Ad_View::init() {
  if (!Layer::init()) return false;
  Brixlane::hideBannerAds();
  Brixlane::showRectangleBanner(Brixlane::rectangleBannerCenter);
  Brixlane::hideIconAd();
  open_check = 1;

  const float x = Design_ScaleX() * 384;
  // The offset is added after the scaling and is not scaled itself: with Design_ScaleY() at 2,
  // y(20) is 405.634156 + 20 = 425.634156. The 200 between the buttons in x is unscaled too.
  const auto y = [](double offset) {
    return static_cast<float>(static_cast<double>(Design_ScaleY()) * 202.817078 + offset);
  };
  Backdrop = Add_Widget("deckey_clean_bg.png", Design_Point(384, 512));
  Question = Add_Widget("are-you-sure-you-want-to-exit..png", {x, y(20)});
  Yes_Button = Add_Widget("YEs5.png", {x - 200, y(-150)});
  No_Button = Add_Widget("no5.png", {x, y(-150)});
  More_Button = Add_Widget("moregame5.png", {x + 200, y(-150)});

  Backdrop->on_event([this](Button* b, ButtonEvent e) { touchEvent(b, e); });
  Yes_Button->on_event([this](Button* b, ButtonEvent e) { Yes_touchEvent(b, e); });
  No_Button->on_event([this](Button* b, ButtonEvent e) { No_touchEvent(b, e); });
  More_Button->on_event([this](Button* b, ButtonEvent e) { More_touchEvent(b, e); });

  Listen_Touches(this);
  return true;
}

void Exit_PopUp_Ad_View::touchEvent(Button*, ButtonEvent) {}

// Acts on the press itself; the later phases of the same touch return at once, so the steps do not
// run again on release.
void Exit_PopUp_Ad_View::Yes_touchEvent(Button*, ButtonEvent phase) {
  if (phase != ButtonEvent::began) return;
  open_check = 0;
  Brixlane::hideRectangleBanner();
  Brixlane::showBannerAdsTop();
  Brixlane::hideIconAd();
  Audio& audio = Audio::get();
  // The paused effects are stopped before effects_resume_all, so the activity's sounds do not
  // start again on the way to the menu.
  audio.effects_stop_all();
  Play_Click();
  Engine::get().resume();
  audio.effects_resume_all();
  audio.music_resume();
  Engine::get().replace(Level_Screen::make_scene());
}

void Exit_PopUp_Ad_View::No_touchEvent(Button*, ButtonEvent phase) {
  if (phase != ButtonEvent::began) return;
  open_check = 0;
  Brixlane::hideRectangleBanner();
  Brixlane::showBannerAdsTop();
  // Level 3 gets the hospital slot, level 2 gets no icon, and other values get the usual slot.
  if (which_level == 3) {
    Icon_Frame = Icon_Ad_Slot(this, IconSlot::hospital);
  } else if (which_level != 2) {
    Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual);
  }
  Audio& audio = Audio::get();
  audio.effects_resume_all();
  audio.music_resume();
  Play_Click();
  Engine::get().resume();
  // The popup is not removed: its widgets are put far off the screen and the layer stays a child
  // of the activity.
  for (Button* b : {Backdrop, Yes_Button, No_Button, More_Button, Question}) b->set_position(10000, 10000);
}

void Exit_PopUp_Ad_View::More_touchEvent(Button*, ButtonEvent phase) {
  if (phase != ButtonEvent::began) return;
  Play_Click();
  Brixlane::showMoreApps();
}

bool Exit_PopUp_Ad_View::onTouchBegan(const Touch& touch) {
  (void)to_node_space(touch.location);
  return true;
}

void Exit_PopUp_Ad_View::onTouchMoved(const Touch& touch) { (void)to_node_space(touch.location); }

void Exit_PopUp_Ad_View::onTouchEnded(const Touch& touch) { (void)to_node_space(touch.location); }

void Open_Exit_Popup(Layer* activity) {
  Audio& audio = Audio::get();
  audio.effects_pause_all();
  audio.music_pause();
  Engine::get().pause();
  Exit_PopUp_Ad_View* popup = Exit_PopUp_Ad_View::create_popup();
  if (!popup) {
    // Nothing to show: the activity runs on as it was, with its sounds.
    audio.effects_resume_all();
    audio.music_resume();
    Engine::get().resume();
    return;
  }
  activity->add_child(popup);
  popup->set_global_z(1000);
}
