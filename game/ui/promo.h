// The cross-promotion list: our other games, each with a picture, a name and a store link, shown by the
// more-games window. At start the list is downloaded from the promotion server ("config.yaml" and the
// pictures it names); when that fails the copy shipped under assets/Promo/ is used. The list is built
// once per run and never changes afterwards.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/image.h"
#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace mw {

struct PromoGame {
  int id = 0;  // position in the list; -1 for the featured game
  std::string name;
  std::shared_ptr<const eng::Image> sprite;  // null only when even the default picture is missing
  std::string spriteUrl;                     // a plain file name inside the promotion folder
  std::string googlePlayUrl;                 // the store page the entry opens
  std::string iTunesUrl;                     // kept for the other mobile platform, never opened here

  static PromoGame WithId(int id) {
    PromoGame game;
    game.id = id;
    return game;
  }
};

// What one configuration text holds.
struct PromoConfig {
  std::vector<PromoGame> games;
  PromoGame fullscreenGame = PromoGame::WithId(-1);
};

class Promo : public eng::Component {
 public:
  // The promotion folder on our server. The path is fixed; the host is ours to choose, so the scene may
  // point `baseUrl` elsewhere (a staging host, or a loopback server in tests).
  static constexpr std::string_view BASE_URL = "https://promo.mirthwood.example/app-promotion/zodove-marlo-duvadu/";
  static constexpr std::string_view CONFIG_FILE = "config.yaml";
  // Shipped fallback: the configuration text and the pictures it names.
  static constexpr std::string_view SHIPPED_CONFIG = "Promo/config";
  static constexpr std::string_view SHIPPED_FOLDER = "Promo/";
  // Limits for what the server may send.
  static constexpr std::size_t MAX_CONFIG_BYTES = 64u << 10;
  static constexpr std::size_t MAX_PICTURE_BYTES = 4u << 20;
  static constexpr int MAX_PICTURE_SIDE = 1024;
  // The window shows a handful of games; a longer list is cut here, and the pictures kept decoded stay
  // within a memory budget (those past it show the default picture).
  static constexpr std::size_t MAX_GAMES = 24;
  static constexpr std::size_t MAX_DECODED_BYTES = 64u << 20;
  static constexpr std::size_t MAX_SPRITE_NAME = 128;

  // --- scene fields ---
  // Must be https (plain http is accepted only for a loopback host) and end with "/"; anything else is
  // refused and the shipped list is used.
  std::string baseUrl{BASE_URL};
  // Resource path of the picture for a game whose own picture cannot be had (SVG or PNG).
  std::string defaultImage = "Promo/default.svg";
  // Pixels per picture unit when a shipped SVG is rasterised.
  float pictureScale = 2;
  // The longest any one download may take (the list, each picture); a slow drip fails sooner when it
  // stalls below a few dozen bytes a second.
  float downloadSeconds = 20;

  static void describe(eng::Fields& f) {
    f.field("baseUrl", &Promo::baseUrl)
        .field("defaultImage", &Promo::defaultImage)
        .field("pictureScale", &Promo::pictureScale)
        .field("downloadSeconds", &Promo::downloadSeconds);
  }

  // --- the list ---
  std::vector<PromoGame> games;  // in configuration order
  PromoGame fullscreenGame = PromoGame::WithId(-1);
  int toLoad = 0;  // picture requests started
  int loaded = 0;  // picture requests finished

  // Runs once, on the frame loop, when the list and its pictures are ready. The application root sets it
  // to its PromoReady (which hands `games` to the more-games window). It never runs during Init itself,
  // so everything started after Init is set up before the list arrives.
  std::function<void()> onReady;

  // The HTTP service to use; unset, the running engine's.
  void setHttp(eng::Http* http) { http_ = http; }

  // Starts loading: the download, or the shipped list when no download can be made.
  void Init();
  bool IsReady() const { return ready_; }
  // Whether the list came from the shipped copy rather than the server.
  bool UsedShippedList() const { return shipped_; }

  // Reads a configuration text: one `key: "value"` per line; keys are field_index or field_fullscreen.
  // Takes every line the format allows, including entries with unsafe picture names (see SkipUnsafe), up
  // to MAX_GAMES games; later games are ignored.
  static PromoConfig ParseConfig(std::string_view text);
  // Drops games whose picture name is not a plain file name and renumbers the rest; clears the featured
  // game when its name is unsafe. The name ends up in a URL and a resource path, and comes from the net.
  static void SkipUnsafe(PromoConfig& config);
  // A plain file name: [A-Za-z0-9._-], no "..", not starting with ".", at most MAX_SPRITE_NAME long.
  static bool IsSafeSpriteName(std::string_view name);
  static bool IsAllowedBaseUrl(std::string_view url);
  // The rule for every address asked for, redirect targets included: https, or plain http to a loopback
  // host only; no credentials, spaces or control characters.
  static bool IsAllowedAddress(std::string_view url);

 private:
  eng::HttpOptions DownloadOptions() const;
  void LoadConfig();
  void OnConfig(const eng::HttpResult& result);
  void LoadShipped();
  void LoadPictures();
  void OnPicture(int index, const eng::HttpResult& result);
  void Ready();
  PromoGame* GameAt(int index);
  // A shipped picture by resource path, PNG or SVG; null when missing or unreadable.
  std::shared_ptr<const eng::Image> LoadShippedPicture(std::string_view path) const;

  eng::Http* http_ = nullptr;
  std::shared_ptr<const eng::Image> defaultSprite_;
  bool ready_ = false;
  bool shipped_ = false;
  // Bumped by Init, so answers to an earlier Init's requests are ignored.
  int generation_ = 0;
  std::size_t decodedBytes_ = 0;  // downloaded pictures kept, in bytes of pixels
};

}  // namespace mw
