// The web build's link launcher: outside links open in a new browser tab, cut off from the game's page.
#include <emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/open_url.h"

extern "C" int mw_open_url(const char* url);

namespace eng {

// A page starts no processes.
std::optional<pid_t> spawnDetached(const std::vector<std::string>& argv) {
  if (!argv.empty()) log("spawn: a web page cannot start " + argv[0]);
  return std::nullopt;
}

bool launchUrl(const std::string& url) {
  // A blocked pop-up is no failure of the game's; the log says so.
  if (!mw_open_url(url.c_str())) log("open link: the browser blocked the new tab");
  return true;
}

}  // namespace eng
