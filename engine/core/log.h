// The platform log: single plain lines on standard error. Tests can listen to every line.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

using LogListener = std::function<void(std::string_view line)>;

// Writes one line (a trailing newline is added) to standard error and to every listener.
void log(std::string_view line);

// Adds a listener; returns an id for removeLogListener.
int addLogListener(LogListener listener);
void removeLogListener(int id);

// Silences standard error output (listeners still hear every line); tools and tests use it.
void setLogToStderr(bool enabled);

}  // namespace eng
