// The platform log: priority, tag and text, recorded with the clock.
#pragma once

#include <string>

namespace platform {

enum class LogPriority { verbose = 2, debug = 3, info = 4, warn = 5, error = 6 };

const char* priority_name(LogPriority p);
void log_write(LogPriority priority, const std::string& tag, const std::string& text);

}  // namespace platform
