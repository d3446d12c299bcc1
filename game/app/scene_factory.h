// Two-phase creation of a screen: a zero-filled instance, then its set-up; on success the scene
// owns it, on failure it is released. The scene carries the screen's class name. A few screens
// write members between the two phases (`before_setup`).
#pragma once

#include <new>

#include "platform/node.h"

template <class Screen>
platform::Scene* Make_Scene(const char* name, void (*before_setup)(Screen*) = nullptr) {
  platform::Scene* scene = platform::Scene::make();
  scene->set_name(name);
  Screen* layer = new (std::nothrow) Screen();
  if (!layer) return scene;
  if (before_setup) before_setup(layer);
  if (!layer->init()) {
    layer->release();
    return scene;
  }
  layer->set_name(name);
  layer->autorelease();
  scene->add_child(layer);
  return scene;
}

// Registers a layer's one touch listener: began claims every touch; nothing is swallowed.
template <class Screen>
void Listen_Touches(Screen* layer) {
  platform::TouchHandlers h;
  h.began = [layer](const platform::Touch& t) { return layer->onTouchBegan(t); };
  h.moved = [layer](const platform::Touch& t) { layer->onTouchMoved(t); };
  h.ended = [layer](const platform::Touch& t) { layer->onTouchEnded(t); };
  layer->listen_touches(std::move(h));
}
