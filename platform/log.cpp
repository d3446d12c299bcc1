/*
 * Turns a log message into a "log" record kept by the engine, with the priority stored as its name
 * rather than its number.
 */
#include "platform/log.h"

#include "platform/engine.h"

namespace platform {

const char* priority_name(LogPriority p) {
  switch (p) {
    case LogPriority::verbose: return "verbose";
    case LogPriority::debug: return "debug";
    case LogPriority::info: return "info";
    case LogPriority::warn: return "warn";
    case LogPriority::error: return "error";
  }
  return "unknown";
}

void log_write(LogPriority priority, const std::string& tag, const std::string& text) {
  Engine::get().records().add("log", tag, {priority_name(priority), text});
}

}  // namespace platform
