/*
 * Holds the current application, the live count and the last context attributes in file-level
 * variables; the constructor and destructor keep the first two up to date, and static accessors
 * expose all three.
 */
#include "platform/app.h"

namespace platform {

namespace {
Application* g_current = nullptr;
int g_live = 0;
GlContextAttributes g_attributes;
}  // namespace

Application::Application() {
  g_current = this;
  ++g_live;
}

Application::~Application() {
  if (g_current == this) g_current = nullptr;
  --g_live;
}

Application* Application::current() { return g_current; }
void Application::set_gl_context_attributes(const GlContextAttributes& a) { g_attributes = a; }
GlContextAttributes Application::gl_context_attributes() { return g_attributes; }
int Application::live_count() { return g_live; }

}  // namespace platform
