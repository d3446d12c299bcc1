/*
 * Starts the game, stops and restarts the engine loop as the app leaves and returns, and fits a
 * layer below the top banner.
 */
#include "game/app/app_delegate.h"

#include "game/ads/brixlane.h"
#include "game/app/banner.h"
#include "game/app/globals.h"
#include "game/app/scene_flow.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace {
constexpr const char* kMusic = "BGM_game3_brisk.mp3";
}  // namespace

void GameApp::init_gl_context_attributes() {
  platform::Application::set_gl_context_attributes({8, 8, 8, 8, 24, 8, 0});
}

bool GameApp::launched() {
  platform::Engine& engine = platform::Engine::get();
  engine.set_show_stats(false);
  engine.set_frame_interval(1.0f / 60);
  // Read before the design resolution is set, while the window still has its size in device
  // pixels; banner heights are later divided by this height.
  ResolutionSize = engine.window_size();
  Device_Resosultion_Height = ResolutionSize.height;
  engine.set_design_resolution({768, 1024});
  platform::Scene* splash = Flow_First_Scene();
  Brixlane::showBannerAdsTop();
  engine.run_first(splash);
  platform::Audio& audio = platform::Audio::get();
  audio.music_play(kMusic, true);
  audio.music_set_volume(0.6f);
  audio.effects_set_volume(1.0f);
  return true;
}

void GameApp::entered_background() { platform::Engine::get().stop_loop(); }

void GameApp::entering_foreground() { platform::Engine::get().start_loop(); }

void GameApp::GetBannerHeight(platform::Layer* layer) {
  platform::Audio& audio = platform::Audio::get();
  if (!audio.music_is_playing()) audio.music_play(kMusic, true);
  // A scale other than 1 means the layer was squeezed already, so repeated polls do not shrink it
  // again.
  if (layer->scale_y() != 1.0f) return;
  // Anchored at the bottom edge, the layer gives up room at its top.
  layer->set_anchor({0.5f, 0.0f});
  const float s = layer->scale_y();
  const int h = Banner_Height_Reply();
  // A banner of 192 on a screen of 1920 gives 0.9; a height of 0 leaves the scale at 1, so a later
  // poll can still act.
  layer->set_scale_y(h == 0 ? s : s - static_cast<float>(h) / Device_Resosultion_Height);
}
