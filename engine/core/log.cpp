/*
 * Each line goes to standard error under the mutex and then to a copy of the listener map once the
 * mutex is free. A listener can therefore log, add or remove listeners without deadlocking on it.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace eng {
namespace {
std::mutex gMutex;
std::map<int, LogListener> gListeners;
int gNextId = 1;
bool gToStderr = true;
}  // namespace

void log(std::string_view line) {
  std::map<int, LogListener> listeners;
  {
    std::lock_guard lock(gMutex);
    if (gToStderr) {
      std::fwrite(line.data(), 1, line.size(), stderr);
      std::fputc('\n', stderr);
    }
    listeners = gListeners;
  }
  // Working from the copy means a listener removed after the lock was released can still hear this
  // line.
  for (auto& [id, l] : listeners) l(line);
}

int addLogListener(LogListener listener) {
  std::lock_guard lock(gMutex);
  int id = gNextId++;
  gListeners[id] = std::move(listener);
  return id;
}

void removeLogListener(int id) {
  std::lock_guard lock(gMutex);
  gListeners.erase(id);
}

void setLogToStderr(bool enabled) {
  std::lock_guard lock(gMutex);
  gToStderr = enabled;
}

}  // namespace eng
