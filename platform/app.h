// The application base the platform drives: launch, background and foreground notices, and the
// GL context attributes the view asks for. The platform talks to the one current application.
#pragma once

namespace platform {

struct GlContextAttributes {
  int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, multisampling = 0;
};

class Application {
 public:
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  // The one the platform drives: the most recently made application that still lives.
  static Application* current();

  virtual bool launched() = 0;
  virtual void entered_background() = 0;
  virtual void entering_foreground() = 0;
  // Asked before launch; hands the view its context attributes.
  virtual void init_gl_context_attributes() {}

  // What the view was last given.
  static void set_gl_context_attributes(const GlContextAttributes& attributes);
  static GlContextAttributes gl_context_attributes();
  // Live application objects, for tests.
  static int live_count();

 protected:
  Application();
};

}  // namespace platform
