// The game's tuning constants and its outside links. The links are settings: the values here are the
// shipped defaults, and the application may replace any of them at start-up through SetLink (which
// takes only https addresses, since each is handed to the system browser).
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace mw {

class Config {
 public:
  Config() = delete;

  // Store pages of the app. Only the Android page is opened (by the rate action).
  static inline std::string RATE_ME_GOOGLE_PLAY =
      "https://play.google.com/store/apps/details?id=games.mirthwood.escape";
  static inline std::string RATE_ME_AMAZON = "https://www.amazon.com/gp/mas/dl/android?p=games.mirthwood.escape";
  static inline std::string RATE_ME_IOS = "https://mirthwood.games/app-store";
  // What the rate action opens; the studio's home page until Init points it at the store page.
  static inline std::string RATE_ME_URL = "https://mirthwood.games";

  // Seconds an inventory slot's name label stays up.
  static constexpr float TOOLTIP_STAY = 2.0f;
  // The ratio of a 16:9-ish screen; kept with the other constants, read by nothing.
  static constexpr float FULL_HD = 1.775f;

  // The studio's pages, opened from the credits window.
  static inline std::string FACEBOOK_URL = "https://www.facebook.com/mirthwoodgames";
  static inline std::string INSTAGRAM_URL = "https://www.instagram.com/mirthwoodgames";
  static inline std::string TWITTER_URL = "https://twitter.com/mirthwoodgames";
  static inline std::string YOUTUBE_URL = "https://www.youtube.com/@mirthwoodgames";
  // The invitation to the game's chat server, opened from the start menu.
  static inline std::string DISCORD_URL = "https://discord.gg/mirthwood";

  // Points the rate action at the Android store page.
  static void Init();

  // Names of the links SetLink accepts (the field names above, RATE_ME_URL excepted: Init derives it).
  static std::span<const std::string_view> LinkNames();
  // Replaces the link of that name. Refused, with a log line, for an unknown name or an address that
  // is not a plain https address.
  static bool SetLink(std::string_view name, std::string_view url);
  // An https address with a host and no spaces or control characters.
  static bool IsSafeLink(std::string_view url);
};

}  // namespace mw
