// What every build's link opener shares: the address check, the log line, the recorder and the launch switch.
// The launch itself is the platform's (open_url_desktop.cpp, open_url_web.cpp).
#include "engine/platform/open_url.h"

#include "engine/core/log.h"
#include "engine/platform/http.h"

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
  return launchUrl(std::string(url));
}

}  // namespace eng
