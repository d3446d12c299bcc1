/*
 * Builds a bar node sized from the catalogue's picture and keeps its fill percentage within range.
 */
#include "platform/progress_bar.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

ProgressBar::ProgressBar(const std::string& picture) : picture_(picture) {
  set_anchor({0.5f, 0.5f});
  if (auto size = Engine::get().catalogue().picture(picture)) {
    set_content_size(*size);
  } else {
    Engine::get().report_missing("picture", picture);
  }
}

ProgressBar* ProgressBar::make(const std::string& picture) {
  auto* bar = new ProgressBar(picture);
  // Without a parent or another retain, the bar is freed when the pool drops this reference.
  bar->autorelease();
  return bar;
}

void ProgressBar::set_percentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

}  // namespace platform
