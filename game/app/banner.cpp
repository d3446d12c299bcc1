/*
 * Polls the banner's height so that a layer can make room, and places the icon advert with its
 * frame to match the squeezed layer.
 */
#include "game/app/banner.h"

#include <cstdint>

#include "game/ads/brixlane.h"
#include "game/app/app_delegate.h"
#include "game/app/globals.h"
#include "platform/action.h"

using namespace platform;

int Banner_Height_Reply() {
  const int h = Brixlane::getBannerHeight();
  // Refusing a height equal to the screen's or more keeps the layer's scale factor above 0.
  return h < 0 || static_cast<float>(h) >= Device_Resosultion_Height ? 0 : h;
}

void Banner_Poll(Layer* layer, int tag) {
  GameApp::GetBannerHeight(layer);
  // The banner may appear late, so the check goes on; once the layer is squeezed, a repeat just
  // keeps the music playing.
  layer->run(act::repeat_forever(act::sequence(act::delay(1.0f), act::call([layer] { GameApp::GetBannerHeight(layer); }))));
  layer->set_tag(tag);
}

namespace {

struct SlotPlace {
  float frame_x, frame_y;  // the frame sprite
  float x0, y0;            // the icon's centre before the banner correction
  bool banner_test;
};

SlotPlace place_of(IconSlot slot) {
  switch (slot) {
    case IconSlot::hospital: return {90, 820, 90, 830, true};
    case IconSlot::loading: return {90, 330, 90, 330, false};
    case IconSlot::usual: break;
  }
  return {690, 930, 690, 940, true};
}

Sprite* make_frame(Layer* layer, const SlotPlace& p) {
  Sprite* frame = Sprite::make("Frame.png");
  frame->set_position(Design_Point(p.frame_x, p.frame_y));
  frame->set_scale(Design_Scale());
  layer->add_child(frame, 1000);
  return frame;
}

}  // namespace

Sprite* Icon_Ad_Slot(Layer* layer, IconSlot slot) {
  const SlotPlace p = place_of(slot);
  if (!p.banner_test) {
    if (!Brixlane::isIconADLoaded()) {
      // This slot also withdraws an icon left showing when none is loaded; the other slots simply
      // return.
      Brixlane::hideIconAd();
      return nullptr;
    }
    Sprite* frame = make_frame(layer, p);
    Brixlane::showIconAd(Design_ScaleX() * p.x0, Design_ScaleY() * p.y0, 100, 100);
    return frame;
  }
  if (!Brixlane::isIconADLoaded()) return nullptr;
  if (Banner_Height_Reply() < 21) return nullptr;
  Sprite* frame = make_frame(layer, p);
  const int h = Banner_Height_Reply();
  // The product in 64 bits: a large reply must not wrap.
  const float product = static_cast<float>(static_cast<std::int64_t>(h) * static_cast<std::int64_t>(p.y0));
  // The frame shrinks with its layer, but the advert is placed outside it and needs the same
  // shift. With y0 940, a banner of 192 and a screen of 1920, y is 940 - 94 = 846, which equals
  // 940 * 0.9.
  const float y = (p.y0 - product / Device_Resosultion_Height) * Design_ScaleY();
  Brixlane::showIconAd(Design_ScaleX() * p.x0, y, 100, 100);
  return frame;
}
