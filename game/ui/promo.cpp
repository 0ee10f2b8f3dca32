/*
 * Gets the list of promoted games with their pictures and reports through onReady when it can be
 * shown. Init starts a download of the configuration, which is parsed, filtered and followed by
 * one request per picture; any failure before that point leads to the shipped list instead. The
 * answers arrive later through callbacks, so each run has a generation number, and answers to an
 * earlier run are ignored. Both paths end in Ready, and a game without a usable picture gets the
 * default one.
 */
#include "game/ui/promo.h"

#include <algorithm>
#include <charconv>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/media/svg_rasterizer.h"
#include "engine/platform/http.h"
#include "engine/scene/weak.h"
#include "engine/scene/world.h"
#include "game/app/config.h"

namespace mw {
namespace {

// Has to name the same fields as SetField. A field known only here would start a game in
// ParseConfig and then lose its value.
bool IsKnownField(std::string_view field) {
  return field == "name" || field == "image" || field == "googlePlayUrl" || field == "iTunesUrl";
}

void SetField(PromoGame& game, std::string_view field, std::string value) {
  if (field == "name")
    game.name = std::move(value);
  else if (field == "image")
    game.spriteUrl = std::move(value);
  else if (field == "googlePlayUrl")
    game.googlePlayUrl = std::move(value);
  else if (field == "iTunesUrl")
    game.iTunesUrl = std::move(value);
}

// A game index: decimal digits only, within int.
bool ParseIndex(std::string_view s, int& out) {
  // The digits are checked first because from_chars would accept a minus sign: "12" passes, "-1"
  // and "1a" do not.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // A number too large for int, such as 99999999999, has only digits but fails here with a range
  // error.
  return ec == std::errc() && end == s.data() + s.size();
}

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

}  // namespace

// Reads lines such as name_0: "Some game", where the key before the colon is a field, an
// underscore and a game index or the word fullscreen. Lines that do not fit are skipped one by
// one, so one bad line does not cost the rest. The key is not trimmed, so a space before it makes
// the field unknown.
PromoConfig Promo::ParseConfig(std::string_view text) {
  PromoConfig config;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // After the last line this becomes size + 1, which ends the loop; an empty text gives one
    // empty line, which is skipped.
    start = end + 1;

    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    // Only the text between the first two quotes counts, so a value may hold ":" (an address).
    const size_t open = line.find('"');
    if (open == std::string_view::npos) continue;
    const size_t close = line.find('"', open + 1);
    // An empty value counts as no line at all: it neither clears a field nor starts a game.
    if (close == std::string_view::npos || close == open + 1) continue;
    std::string value(line.substr(open + 1, close - open - 1));

    const size_t underscore = key.find('_');
    if (underscore == std::string_view::npos) continue;
    const std::string_view field = key.substr(0, underscore);
    const std::string_view suffix = key.substr(underscore + 1);
    // A line naming a field we do not know is ignored whole; it does not start a game either.
    if (!IsKnownField(field)) continue;
    if (suffix == "fullscreen") {
      SetField(config.fullscreenGame, field, std::move(value));
      continue;
    }
    int index = 0;
    if (!ParseIndex(suffix, index)) continue;
    // Games are numbered in order: an index is either a game already read or the next one.
    if (index == static_cast<int>(config.games.size()) && config.games.size() < MAX_GAMES)
      config.games.push_back(PromoGame::WithId(index));
    // With games 0 and 1 read, index 2 has just been added and is filled here, while index 5 lies
    // past the end and is dropped. The same limit drops games beyond MAX_GAMES. If a field comes
    // twice, the later line wins.
    if (index < static_cast<int>(config.games.size())) SetField(config.games[index], field, std::move(value));
  }
  return config;
}

// The name is appended to the promotion address or the shipped folder, so it must stay a single
// file name: "island_2.png" passes, while "a/b.png", "../a.png" and ".png" do not.
bool Promo::IsSafeSpriteName(std::string_view name) {
  if (name.empty() || name.size() > MAX_SPRITE_NAME || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void Promo::SkipUnsafe(PromoConfig& config) {
  std::vector<PromoGame> kept;
  for (auto& game : config.games) {
    // A game without a picture name is kept; it shows the default picture.
    if (!game.spriteUrl.empty() && !IsSafeSpriteName(game.spriteUrl)) {
      eng::log("Promo: skipping game " + std::to_string(game.id) + ", its picture name is not a plain file name");
      continue;
    }
    // The store link goes to the system browser: https only.
    if (!game.googlePlayUrl.empty() && !Config::IsSafeLink(game.googlePlayUrl)) {
      eng::log("Promo: skipping game " + std::to_string(game.id) + ", its store link is not an https address");
      continue;
    }
    // Ids are given out again so that they match the position in the list: if game 1 of 0, 1 and 2
    // is dropped, game 2 becomes 1. The log lines above still use the number from the
    // configuration.
    game.id = static_cast<int>(kept.size());
    kept.push_back(std::move(game));
  }
  config.games = std::move(kept);
  const PromoGame& featured = config.fullscreenGame;
  if ((!featured.spriteUrl.empty() && !IsSafeSpriteName(featured.spriteUrl)) ||
      (!featured.googlePlayUrl.empty() && !Config::IsSafeLink(featured.googlePlayUrl))) {
    eng::log("Promo: skipping the featured game, its picture name or store link is unsafe");
    // The featured game is a fixed slot that cannot be removed, so it is reset to the same blank
    // entry that Init sets.
    config.fullscreenGame = PromoGame::WithId(-1);
  }
}

bool Promo::IsAllowedAddress(std::string_view url) {
  std::string_view rest;
  bool secure = false;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
    secure = true;
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // No credentials, spaces or control characters; a query may follow the path.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // The authority ends at the first slash, question mark or hash, so an "@" later in the path is
  // still allowed.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  for (char c : rest) {
    const auto u = static_cast<unsigned char>(c);
    // Covers the path and query too; letters outside ASCII have to come percent-encoded.
    if (u <= ' ' || u >= 0x7f || c == '\\') return false;
  }
  if (secure) return true;
  // Plain http never leaves the machine: only a loopback host, for local testing.
  std::string_view host = authority;
  if (host.starts_with('[')) {
    // A bracketed host has colons of its own, so it is cut after the bracket: "[::1]:8080" gives
    // "[::1]". If the closing bracket is missing, find returns npos, npos + 1 wraps to 0, and the
    // empty host is refused.
    host = host.substr(0, host.find(']') + 1);
  } else if (size_t colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  return IsLoopbackHost(host);
}

bool Promo::IsAllowedBaseUrl(std::string_view url) {
  // A folder address: the file names are appended to it.
  return IsAllowedAddress(url) && url.ends_with('/') && url.find_first_of("?#") == std::string_view::npos;
}

// Can be called again for a fresh run. The new generation number makes late answers to the old run
// fall away, and the cancel does the same for a pending fallback; otherwise they would mix into
// the new list and counters.
void Promo::Init() {
  games.clear();
  fullscreenGame = PromoGame::WithId(-1);
  toLoad = 0;
  loaded = 0;
  decodedBytes_ = 0;
  ready_ = false;
  shipped_ = false;
  ++generation_;
  world().scheduler().cancel(this, "LoadShipped");

  // Loaded before the configuration because both the shipped and the downloaded path fall back on
  // it.
  defaultSprite_ = LoadShippedPicture(defaultImage);
  if (!defaultSprite_) eng::log("Promo: default picture " + defaultImage + " could not be loaded");
  LoadConfig();
}

eng::HttpOptions Promo::DownloadOptions() const {
  eng::HttpOptions options;
  // Every redirect target must pass the same rule as the promotion address itself.
  options.allowUrl = [](std::string_view url) { return IsAllowedAddress(url); };
  options.maxRedirects = 3;
  auto ms = [](float seconds) {
    // The setting is held between 0.1 and 120 seconds, so a value of 0 still gives each request
    // 100 milliseconds.
    return std::chrono::milliseconds(static_cast<long>(std::clamp(seconds, 0.1f, 120.0f) * 1000));
  };
  options.totalTimeout = ms(downloadSeconds);
  // The connect and stall limits cannot exceed the total: with 3 seconds in all, both become 3
  // seconds instead of 10 and 5.
  options.connectTimeout = std::min(options.totalTimeout, std::chrono::milliseconds(10000));
  options.stallTimeout = std::min(options.totalTimeout, std::chrono::milliseconds(5000));
  return options;
}

void Promo::LoadConfig() {
  // An HTTP service set on this object goes before the engine's own.
  eng::Http* http = http_;
  if (!http && eng::Engine::current()) http = &eng::Engine::current()->http();

  auto fallBackLater = [this](const std::string& why) {
    eng::log("Promo: " + why + ", using the shipped list");
    // Next frame, so the list never arrives inside Init.
    world().scheduler().invoke(this, "LoadShipped", 0, [this] { LoadShipped(); });
  };
  if (!IsAllowedBaseUrl(baseUrl)) return fallBackLater("refusing promotion address " + baseUrl);
  if (!http) return fallBackLater("no HTTP service");

  eng::HttpOptions options = DownloadOptions();
  options.maxBytes = MAX_CONFIG_BYTES;
  eng::Weak<Promo> self(this);
  const int generation = generation_;
  http->get(baseUrl + std::string(CONFIG_FILE), options, [self, generation](const eng::HttpResult& r) {
    // The object may be gone or started again when the answer comes, so both are checked before it
    // is used.
    if (Promo* p = self.get(); p && p->generation_ == generation) p->OnConfig(r);
  });
}

void Promo::OnConfig(const eng::HttpResult& result) {
  if (!result.ok) {
    eng::log("Promo: configuration download failed (" + result.error + "), using the shipped list");
    return LoadShipped();
  }
  PromoConfig config = ParseConfig(result.text());
  // Filtering comes before the check for an empty list, so a configuration whose games were all
  // dropped also leads to the shipped list.
  SkipUnsafe(config);
  // A 200 answer that lists nothing (a portal page, a broken upload) would leave the window empty for the
  // whole run; the shipped list is better than none.
  if (config.games.empty()) {
    eng::log("Promo: the downloaded configuration lists no games, using the shipped list");
    return LoadShipped();
  }
  games = std::move(config.games);
  fullscreenGame = std::move(config.fullscreenGame);
  LoadPictures();
}

// Reads everything from the resources at once, so no counting is needed and Ready follows
// directly. It is called even if the shipped configuration is missing, with an empty list.
void Promo::LoadShipped() {
  shipped_ = true;
  PromoConfig config;
  if (auto text = eng::Resources::readText(SHIPPED_CONFIG, {""})) {
    config = ParseConfig(*text);
    SkipUnsafe(config);
  } else {
    eng::log("Promo: shipped configuration " + std::string(SHIPPED_CONFIG) + " is missing");
  }
  games = std::move(config.games);
  fullscreenGame = std::move(config.fullscreenGame);
  auto picture = [this](const PromoGame& game) {
    std::shared_ptr<const eng::Image> image;
    if (!game.spriteUrl.empty()) image = LoadShippedPicture(std::string(SHIPPED_FOLDER) + game.spriteUrl);
    return image ? image : defaultSprite_;
  };
  fullscreenGame.sprite = picture(fullscreenGame);
  for (auto& game : games) game.sprite = picture(game);
  Ready();
}

void Promo::LoadPictures() {
  // Only reached from a configuration answer, so an HTTP service was there to deliver it.
  eng::Http* http = http_;
  if (!http && eng::Engine::current()) http = &eng::Engine::current()->http();
  eng::HttpOptions options = DownloadOptions();
  options.maxBytes = MAX_PICTURE_BYTES;
  eng::Weak<Promo> self(this);
  const int generation = generation_;

  // Every request is started before any answer is handled (answers only arrive through poll), so
  // toLoad has its total before the first one is counted.
  auto request = [&](int index) {
    // Index -1 stands for the featured game. The callback keeps the index and not a pointer, and
    // the generation check ensures that it still refers to the same list.
    PromoGame& game = *GameAt(index);
    game.sprite = defaultSprite_;
    if (game.spriteUrl.empty()) return;  // nothing to fetch; the default picture stays
    ++toLoad;
    http->get(baseUrl + game.spriteUrl, options, [self, generation, index](const eng::HttpResult& r) {
      if (Promo* p = self.get(); p && p->generation_ == generation) p->OnPicture(index, r);
    });
  };
  request(-1);
  for (int i = 0; i < static_cast<int>(games.size()); ++i) request(i);
  // With nothing requested no answer will come to call Ready, so it is called here.
  if (toLoad == 0) Ready();
}

void Promo::OnPicture(int index, const eng::HttpResult& result) {
  PromoGame* game = GameAt(index);
  if (result.ok) {
    if (auto image = eng::decodePng(result.body, MAX_PICTURE_SIDE)) {
      const std::size_t bytes = image->pixels.size();
      // The limit is on the decoded pixels of all pictures together. One that would pass it is
      // left out and its game keeps the default picture, but a smaller one arriving later may
      // still fit.
      if (decodedBytes_ + bytes > MAX_DECODED_BYTES) {
        eng::log("Promo: picture " + game->spriteUrl + " left out, the pictures already take " +
                 std::to_string(decodedBytes_ >> 20) + " MB");
      } else {
        decodedBytes_ += bytes;
        game->sprite = std::make_shared<const eng::Image>(std::move(*image));
      }
    } else {
      eng::log("Promo: picture " + game->spriteUrl + " is not a PNG picture we can show");
    }
  } else {
    eng::log("Promo: picture " + game->spriteUrl + " failed (" + result.error + ")");
  }
  // Failed and refused pictures count too; otherwise one bad picture would hold back the list for
  // good.
  ++loaded;
  if (loaded == toLoad) Ready();
}

void Promo::Ready() {
  // Set before onReady, so the listener already finds the list marked as ready.
  ready_ = true;
  eng::log("Promo: " + std::to_string(games.size()) + (shipped_ ? " shipped" : " downloaded") + " games ready");
  if (onReady) onReady();
}

// There is no upper check: the index must be negative or that of a game in the list.
PromoGame* Promo::GameAt(int index) { return index < 0 ? &fullscreenGame : &games[static_cast<size_t>(index)]; }

std::shared_ptr<const eng::Image> Promo::LoadShippedPicture(std::string_view path) const {
  auto file = eng::Resources::find(path, {""});
  if (!file) return nullptr;
  auto bytes = eng::readFile(*file);
  if (!bytes) return nullptr;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  // PNG is tried first, and bytes that do not decode as one are drawn as SVG, so the file's
  // extension plays no part.
  if (auto png = eng::decodePng({data, bytes->size()}, MAX_PICTURE_SIDE))
    return std::make_shared<const eng::Image>(std::move(*png));
  // Applies to SVG pictures only; zero or a negative setting counts as 1.
  const float scale = pictureScale > 0 ? pictureScale : 1;
  eng::SvgResult svg = eng::SvgRasterizer::rasterize(*bytes, scale);
  if (!svg.picture) {
    eng::log("Promo: picture " + std::string(path) + " could not be drawn: " + svg.error);
    return nullptr;
  }
  return std::make_shared<const eng::Image>(std::move(svg.picture->image));
}

}  // namespace mw
