// The web build's link opener: outside links open in a new browser tab, cut off from the game's page.
#include <emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/platform/open_url.h"

extern "C" int mw_open_url(const char* url);

namespace eng {
namespace {
UrlOpenRecorder* gRecorder = nullptr;
bool gLaunching = true;
}  // namespace

void setUrlLaunching(bool enabled) { gLaunching = enabled; }
bool urlLaunching() { return gLaunching; }

UrlOpenRecorder::UrlOpenRecorder() : previous_(gRecorder) { gRecorder = this; }
UrlOpenRecorder::~UrlOpenRecorder() { gRecorder = previous_; }

bool isOpenableUrl(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ') return false;
  return Http::isAllowedUrl(url);
}

// A page starts no processes.
std::optional<pid_t> spawnDetached(const std::vector<std::string>& argv) {
  if (!argv.empty()) log("spawn: a web page cannot start " + argv[0]);
  return std::nullopt;
}

bool openUrl(std::string_view url) {
  if (!isOpenableUrl(url)) {
    log("openUrl: refused " + std::string(url));
    return false;
  }
  log("open link: " + std::string(url));
  if (gRecorder) {
    gRecorder->record(std::string(url));
    return true;
  }
  if (!gLaunching) return true;
  // A blocked pop-up is no failure of the game's; the log says so.
  if (!mw_open_url(std::string(url).c_str())) log("open link: the browser blocked the new tab");
  return true;
}

}  // namespace eng
