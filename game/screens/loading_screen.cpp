/*
 * Runs a timed wait in three stages. init builds the picture and starts the bar frame's rise;
 * progressbar_fill_start, scheduled for the end of that rise, starts a repeating tick;
 * progress_done is that tick, and it fills the bar until a tick finds it full, then clears the
 * screen and moves to the next scene. The length of the wait comes from the constants below, not
 * from any real loading work.
 */
#include "game/screens/loading_screen.h"

#include <cstdio>

#include "game/activities/activity_scenes.h"
#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/app/sounds.h"
#include "platform/action.h"
#include "platform/engine.h"

using namespace platform;

namespace {

constexpr float kRise = 3.5f;        // the bar frame's elastic rise; the filling starts after it
constexpr float kTick = 0.1f;
// Going from 0 to 100 takes 50 ticks, about 5 s; the 51st tick finds the bar full and ends the
// screen.
constexpr float kStep = 2;           // per cent per tick

// The dots' blink cycles, 2 s each, all started together: dot 1 is seen from 0 s, dot 2 from
// 0.5 s, dot 3 from 1 s, and none from 1.5 s to 2 s.
Act dot_blink(int dot) {
  // The delays in each case must add up to the same 2 s, as in 0.5 + 1 + 0.5 for dot 2; otherwise
  // the repeated cycles would drift apart.
  switch (dot) {
    case 0: return act::sequence(act::delay(1.5f), act::hide(), act::delay(0.5f), act::show());
    case 1: return act::sequence(act::delay(0.5f), act::show(), act::delay(1), act::hide(), act::delay(0.5f));
    default: return act::sequence(act::delay(1), act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f));
  }
}

// The shown flag must match the start of the dot's cycle: dot 1 begins with a delay before its
// hide and so starts visible, while the other two begin with a delay before their show.
constexpr struct {
  double x, y;
  bool shown;
} kDots[3] = {{481.408508, 279.400192, true}, {501, 279.400192, false}, {521, 279.400192, false}};

}  // namespace

Scene* Loading_AD::make_scene() { return Make_Scene<Loading_AD>("Loading_AD"); }

bool Loading_AD::init() {
  if (!Layer::init()) return false;
  which_level = 0;
  Brixlane::hideBannerAds();
  Brixlane::showRectangleBanner(Brixlane::rectangleBannerCenter);
  Brixlane::hideIconAd();
  Icon_Frame = Icon_Ad_Slot(this, IconSlot::loading);

  Background = Add_Sprite(this, "loading_screen_bg5.png", Design_Point(384, 512));

  More_Button = Add_Sprite(this, "moregame_button0.png", Design_Point_Double(683.998962, 74.817123));
  More_Button->set_global_z(1);
  More_Button->run(act::repeat_forever(act::sequence(act::scale_to(0.5f, 1.1f), act::scale_to(0.5f, 1))));

  const Vec2 bar_point = Design_Point_Double(384, 170.366409);
  // The frame starts 220 below bar_point and settles 30 above it, a rise of 250. The bar itself
  // waits at that end point from the start, so the two offsets of 30 have to stay equal.
  Bar_Frame = Add_Sprite(this, "loading_bar_back5.png", bar_point + Vec2{0, -220});
  Bar_Frame->run(act::ease_elastic_out(act::move_to(kRise, bar_point + Vec2{0, 30}), 0.3f));

  Bar = ProgressBar::make("loading_bar_top5.png");
  Bar->set_position(bar_point + Vec2{0, 30});
  Bar->set_scale(Design_Scale());
  Bar->set_midpoint({0, 1});
  Bar->set_change_rate({1, 0});
  Bar->set_percentage(0);
  add_child(Bar, 0);

  Loading_Picture = Add_Sprite(this, "Loading5.png", Design_Point_Double(384, 170.400192) + Vec2{-50, 130});

  for (int i = 0; i < 3; ++i) {
    Dots[i] = Add_Sprite(this, "loading_ani.png", Design_Point_Double(kDots[i].x, kDots[i].y));
    Dots[i]->set_visible(kDots[i].shown);
    Dots[i]->run(act::repeat_forever(dot_blink(i)));
  }

  Percent_Label = Label::make("0%", "fonts/DK Frozen Memory.otf", 40, {}, HAlign::left, VAlign::top);
  Percent_Label->set_color({0, 0, 255});
  Percent_Label->set_position(Design_Point_Double(669.746521, 180.000229) + Vec2{-100, 120});
  Percent_Label->set_scale(Design_Scale());
  Percent_Label->set_visible(false);
  add_child(Percent_Label, 0);

  // The delay equals the length of the frame's move, so the filling starts when the frame has come
  // to rest around the bar.
  schedule_once("progressbar_fill_start", [this](float dt) { progressbar_fill_start(dt); }, kRise);
  Listen_Touches(this);
  return true;
}

void Loading_AD::progressbar_fill_start(float) {
  Loading_Picture->set_visible(true);
  schedule("progress_done", [this](float dt) { progress_done(dt); }, kTick);
}

void Loading_AD::progress_done(float) {
  if (Bar->percentage() < 100) {
    Percent_Label->set_visible(true);
    Bar->set_percentage(Bar->percentage() + kStep);
    // Shown_Percent is a whole-number copy of the bar's percentage; both start at 0 and grow by
    // kStep, so the label reads 2 after the first tick and 100 after the 50th.
    Shown_Percent += static_cast<int>(kStep);
    char text[16];
    std::snprintf(text, sizeof text, "%d", Shown_Percent);
    Percent_Label->set_text(text);
    return;
  }
  Percent_Label->set_visible(false);
  Loading_Picture->set_visible(false);
  for (Sprite* dot : Dots) {
    dot->stop_all_actions();
    dot->set_visible(false);
  }
  Brixlane::hideRectangleBanner();
  Brixlane::showBannerAdsTop();
  Brixlane::showInterstitialAds();
  // The tick is taken off before the scene change, so the ending steps run once even when
  // Activity_Scene gives null and this screen stays up.
  unschedule("progress_done");
  if (Scene* next = Activity_Scene(level_count)) Engine::get().replace(next);
}

bool Loading_AD::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  if (More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  return true;
}

void Loading_AD::onTouchMoved(const Touch& touch) { (void)to_node_space(touch.location); }

void Loading_AD::onTouchEnded(const Touch& touch) { (void)to_node_space(touch.location); }
