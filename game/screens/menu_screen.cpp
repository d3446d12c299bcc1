/*
 * Builds the tile grid and turns a touch into a scene change. init resets which_level to 0,
 * silences earlier effects and preloads others, then gives the tiles staggered entry actions.
 * onTouchBegan tests the buttons and then the tiles; a tile tap stores its number in which_level,
 * where later code such as the exit popup reads it, and opens the activity of that number. The
 * background sprite doubles as a timer that blocks repeated tile taps.
 */
#include "game/screens/menu_screen.h"

#include <cstdio>

#include "game/activities/activity_scenes.h"
#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/nodes.h"
#include "game/app/scene_factory.h"
#include "game/app/sounds.h"
#include "game/screens/title_screen.h"
#include "platform/action.h"
#include "platform/audio.h"
#include "platform/engine.h"

using namespace platform;

namespace {

constexpr const char* kPreloads[] = {"cheer.mp3",        "Claping.mp3",     "BabyBirth.mp3",   "Page_Flip.mp3",
                                     "Page_Flip230.mp3", "Page_Flip2.mp3",  "Page_Flip170.mp3"};

// The tiles' grid points, in tile order: three columns by three rows from the top left.
constexpr struct {
  double x, y;
} kTilePoints[9] = {{122, 731.99}, {384, 731.99}, {640, 731.99},  //
                    {122, 455.85}, {384, 455.85}, {640, 455.85},  //
                    {122, 183.26}, {384, 183.26}, {640, 183.26}};

// Tile 1 starts at 0.3 s and tile 9 at 2.7 s, so with the growth time below the whole grid stands
// after 3 s.
constexpr float kTileStagger = 0.3f;  // tile n starts to grow n times this after the set-up
constexpr float kTileGrowth = 0.3f;
constexpr float kTapGuard = 0.5f;

}  // namespace

Scene* Level_Screen::make_scene() { return Make_Scene<Level_Screen>("Level_Screen"); }

bool Level_Screen::init() {
  if (!Layer::init()) return false;
  which_level = 0;
  Banner_Poll(this, 200);
  Icon_Frame = Icon_Ad_Slot(this, IconSlot::usual);

  Audio& audio = Audio::get();
  audio.effects_stop_all();
  for (const char* effect : kPreloads) audio.effect_preload(effect);

  Background = Add_Sprite(this, "Level_screen_bg.png", Design_Point(384, 512));
  Home_Button = Add_Sprite(this, "home0.png", Design_Point_Double(63.098427, 959.915344), 100);
  More_Button = Add_Sprite(this, "moregame_button0.png", Design_Point_Double(175, 959.915344), 100);
  More_Button->run(act::repeat_forever(act::sequence(act::scale_to(0.5f, 0.9f), act::scale_to(0.5f, 1))));

  for (int n = 1; n <= 9; ++n) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "level_0%d.png", n);
    Sprite* tile = Sprite::make(picture);
    tile->set_scale(0);
    tile->set_position(Design_Point_Double(kTilePoints[n - 1].x, kTilePoints[n - 1].y));
    add_child(tile, 0);
    // The spawn starts the sound together with the growth, so each tile is heard as it appears and
    // not after it.
    tile->run(act::sequence(act::delay(static_cast<float>(n) * kTileStagger),
                            act::spawn(act::scale_to(kTileGrowth, 1), act::call([] { Play_Effect("Entry_SFX.mp3"); }))));
    Tiles[n - 1] = tile;
  }

  Listen_Touches(this);
  return true;
}

bool Level_Screen::onTouchBegan(const Touch& touch) {
  const Vec2 p = to_node_space(touch.location);
  // There is no return after this button or the next one, so the same touch is still tested
  // against the rest.
  if (Home_Button->bounding_box().contains(p)) {
    Engine::get().replace(Main_Screen::make_scene());
    Play_Click();
  }
  if (More_Button->bounding_box().contains(p)) {
    Play_Click();
    Brixlane::showMoreApps();
  }
  for (int n = 1; n <= 9; ++n) {
    if (!Tiles[n - 1]->bounding_box().contains(p)) continue;
    // The delay run on the background below does nothing visible; while it lasts,
    // running_actions() is above 0 and further tile taps are passed over for 0.5 s.
    if (Background->running_actions() > 0) continue;
    Brixlane::showInterstitialAds();
    Background->run(act::delay(kTapGuard));
    Play_Click();
    // Set before Activity_Scene is called, so the number is already in place while the activity is
    // being built.
    which_level = n;
    Engine::get().replace(Activity_Scene(n));
    // One touch opens at most one activity.
    break;
  }
  return true;
}

void Level_Screen::onTouchMoved(const Touch& touch) { (void)to_node_space(touch.location); }

void Level_Screen::onTouchEnded(const Touch& touch) { (void)to_node_space(touch.location); }
