/*
 * Feeds raw bytes to the readers of saves, scenes, language tables, scripts, promo configs,
 * pictures and sounds, through one small function per reader. Refusing the input is a normal
 * outcome; where a function checks the result, it traps if a promise that must hold for whatever
 * bytes came in is broken, so the breach stops the run like a crash. The functions are reached
 * through one table, which the lookups at the end expose by name or as an array with its length.
 */
#include "fuzz/fuzz_targets.h"

#include <memory>
#include <set>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/script.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/media/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/progress/game_data.h"
#include "game/text/language.h"
#include "game/ui/promo.h"

namespace fuzz {
namespace {

// Borrows the buffer without copying and adds no terminating zero, so the view must not outlive
// the run that received the bytes.
std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void save(const std::uint8_t* data, std::size_t size) {
  auto result = mw::DeserializeGameData({data, size});
  // A record that reads must write back and read again to the same record.
  if (auto* record = std::get_if<mw::GameData>(&result)) {
    auto again = mw::DeserializeGameData(mw::SerializeGameData(*record));
    // std::get throws when the variant holds another alternative, so that is tested first and both
    // kinds of mismatch end in the same trap.
    if (!std::holds_alternative<mw::GameData>(again) || std::get<mw::GameData>(again) != *record) __builtin_trap();
  }
}

// The scene loader with the engine's own classes: templates, transforms, fields, references and
// validation. The game's classes are not there, so their components are reported as unknown.
void scene(const std::uint8_t* data, std::size_t size) {
  // With exceptions off, malformed text comes back as a discarded value, which ends the run
  // quietly before a world is built.
  eng::Json doc = eng::Json::parse(text(data, size), nullptr, false);
  if (doc.is_discarded()) return;
  // Built on the first scene that parses and kept for the life of the process; the world below is
  // new for each input, so objects of one input cannot affect the next.
  static eng::ClassRegistry* registry = [] {
    auto* r = new eng::ClassRegistry;
    eng::registerEngineClasses(*r);
    return r;
  }();
  eng::World world;
  world.setRegistry(registry);
  eng::SceneLoader loader(*registry);
  eng::ValidationReport report("scenes/fuzz.json");
  auto built = loader.buildFromJson(world, "fuzz", doc, report);
  if (!built && report.ok()) __builtin_trap();  // a refused document always says why
}

void language(const std::uint8_t* data, std::size_t size) {
  mw::Language::ParseTable(text(data, size), "Language/fuzz");
}

void script(const std::uint8_t* data, std::size_t size) {
  // A script that yields no actions must leave a message here.
  std::string error;
  auto actions = eng::parseScript(std::string(text(data, size)), "fuzz.script", {"level"}, error);
  if (!actions && error.empty()) __builtin_trap();
}

void promo(const std::uint8_t* data, std::size_t size) {
  mw::PromoConfig config = mw::Promo::ParseConfig(text(data, size));
  mw::Promo::SkipUnsafe(config);
  if (config.games.size() > mw::Promo::MAX_GAMES) __builtin_trap();
  // Looks at the config as SkipUnsafe left it: an entry may have no sprite name, but a name that
  // remains must pass the check.
  for (auto& g : config.games)
    if (!g.spriteUrl.empty() && !mw::Promo::IsSafeSpriteName(g.spriteUrl)) __builtin_trap();
}

void png(const std::uint8_t* data, std::size_t size) {
  auto image = eng::decodePng({data, size}, mw::Promo::MAX_PICTURE_SIDE);
  if (image && (image->width > mw::Promo::MAX_PICTURE_SIDE || image->height > mw::Promo::MAX_PICTURE_SIDE))
    __builtin_trap();
}

void audio(const std::uint8_t* data, std::size_t size) { eng::AudioClip::decode(text(data, size), "fuzz"); }

const Target kTargets[] = {
    {"save", save},   {"scene", scene}, {"language", language}, {"script", script},
    {"promo", promo}, {"png", png},     {"audio", audio},
};

}  // namespace

const Target* targets() { return kTargets; }
std::size_t targetCount() { return std::size(kTargets); }
// Matches the whole name exactly and returns null for an unknown one, which the caller has to
// test.
const Target* findTarget(std::string_view name) {
  for (const Target& t : kTargets)
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace fuzz
