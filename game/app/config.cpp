/*
 * Maps a link's name to the static string that holds it, checks the new address and only then
 * overwrites the string, so a refused call leaves the current link standing. The rate action's
 * address is a copy that Init takes of the Android store link, so a replacement for that link must
 * be set before Init runs to reach the rate action.
 */
#include "game/app/config.h"

#include <array>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/open_url.h"

namespace mw {
namespace {

// Must list the same names as linkField below: a name in just one of the two is either offered and
// refused, or accepted and not offered.
constexpr std::array<std::string_view, 8> kLinkNames = {
    "RATE_ME_GOOGLE_PLAY", "RATE_ME_AMAZON", "RATE_ME_IOS", "FACEBOOK_URL",
    "INSTAGRAM_URL",       "TWITTER_URL",    "YOUTUBE_URL", "DISCORD_URL",
};

std::string* linkField(std::string_view name) {
  if (name == "RATE_ME_GOOGLE_PLAY") return &Config::RATE_ME_GOOGLE_PLAY;
  if (name == "RATE_ME_AMAZON") return &Config::RATE_ME_AMAZON;
  if (name == "RATE_ME_IOS") return &Config::RATE_ME_IOS;
  if (name == "FACEBOOK_URL") return &Config::FACEBOOK_URL;
  if (name == "INSTAGRAM_URL") return &Config::INSTAGRAM_URL;
  if (name == "TWITTER_URL") return &Config::TWITTER_URL;
  if (name == "YOUTUBE_URL") return &Config::YOUTUBE_URL;
  if (name == "DISCORD_URL") return &Config::DISCORD_URL;
  return nullptr;
}

}  // namespace

void Config::Init() { RATE_ME_URL = RATE_ME_GOOGLE_PLAY; }

std::span<const std::string_view> Config::LinkNames() { return kLinkNames; }

bool Config::IsSafeLink(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  // The bare scheme, 8 characters, is refused here, and the loop below cannot index past the end.
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return eng::isOpenableUrl(url);
}

bool Config::SetLink(std::string_view name, std::string_view url) {
  std::string* field = linkField(name);
  if (!field) {
    eng::log("Config: there is no link named " + std::string(name));
    return false;
  }
  if (!IsSafeLink(url)) {
    // The address itself is left out of the log: it came from outside and may be anything.
    eng::log("Config: " + std::string(name) + " must be an https address; keeping the current one");
    return false;
  }
  *field = std::string(url);
  return true;
}

}  // namespace mw
