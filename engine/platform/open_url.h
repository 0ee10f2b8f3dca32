// Opens outside links (the store page, the maker's pages, the chat invitation, promoted games) in the
// system browser. Only http and https addresses are opened; on the desktop the store pages are web
// pages too, so no store scheme is needed.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Validates the address, logs it ("open link: URL") and hands it to xdg-open as a single argument (no
// shell), in a process of its own session that the frame never waits for. False when refused or the
// launcher cannot start. While launching is off the address is only logged.
bool openUrl(std::string_view url);

// Headless runs and scripted replays switch launching off: a test or a random-input run must never start
// a browser. On by default.
void setUrlLaunching(bool enabled);
bool urlLaunching();

bool isOpenableUrl(std::string_view url);

// The platform's launch of an accepted address, called by openUrl once the checks are passed; one per build
// (open_url_desktop.cpp, open_url_web.cpp). False when the launcher cannot start.
bool launchUrl(const std::string& url);

// While one exists, openUrl records accepted addresses instead of launching anything (tests, autoplay).
class UrlOpenRecorder {
 public:
  UrlOpenRecorder();
  ~UrlOpenRecorder();
  UrlOpenRecorder(const UrlOpenRecorder&) = delete;
  UrlOpenRecorder& operator=(const UrlOpenRecorder&) = delete;

  const std::vector<std::string>& urls() const { return urls_; }
  void record(std::string url) { urls_.push_back(std::move(url)); }

 private:
  std::vector<std::string> urls_;
  UrlOpenRecorder* previous_;
};

// Starts argv[0] (looked up on PATH) with exactly these arguments: no shell, standard input from
// /dev/null, in a new session so it outlives the game and ignores its terminal. The caller reaps it.
std::optional<pid_t> spawnDetached(const std::vector<std::string>& argv);

}  // namespace eng
