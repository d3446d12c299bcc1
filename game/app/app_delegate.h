// The application object: start-up, background and foreground, and the banner adjustment that
// every polling scene calls on its own layer.
#pragma once

#include "platform/app.h"
#include "platform/node.h"

class GameApp : public platform::Application {
 public:
  GameApp() = default;
  ~GameApp() override = default;

  bool launched() override;
  void entered_background() override;
  void entering_foreground() override;
  void init_gl_context_attributes() override;

  // Keeps the music going and squeezes the layer from the top once the banner's height is known.
  static void GetBannerHeight(platform::Layer* layer);
};
