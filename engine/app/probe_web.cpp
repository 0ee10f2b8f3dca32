// The web build's window into the running game for the page's tests: where an object is on the screen
// and whether it is active, asked from JavaScript (Module.ccall('mw_probe', ...)) between frames.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "engine/scene/object.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* mw_probe(const char* path) {
  static std::string answer;
  eng::Engine* engine = eng::Engine::current();
  eng::Object* o = engine && path ? engine->world().find(path) : nullptr;
  if (!o) {
    answer = "{\"found\":false}";
    return answer.c_str();
  }
  const bool active = o->activeInHierarchy();
  auto at = eng::ScriptRunner::screenPointOf(*engine, *o);
  char buf[160];
  if (at)
    std::snprintf(buf, sizeof buf, "{\"found\":true,\"active\":%s,\"x\":%.1f,\"y\":%.1f}", active ? "true" : "false",
                  at->x, at->y);
  else
    std::snprintf(buf, sizeof buf, "{\"found\":true,\"active\":%s}", active ? "true" : "false");
  answer = buf;
  return answer.c_str();
}
