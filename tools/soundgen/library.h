// The whole sound library as data: every effect, ambience loop and music score, and where each file goes.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/music.h"

namespace soundgen {

struct LibraryItem {
  std::string id;
  SoundKind kind;
  std::string about;
  std::string relativePath() const { return (kind == SoundKind::Music ? "Music/" : "Sounds/") + id + ".ogg"; }
};

struct Library {
  EffectLibrary effects;
  std::vector<nlohmann::json> scores;  // raw score documents, arranged when rendered
  std::vector<LibraryItem> items;      // effects, ambience and music in one list, sorted by path
  std::string error;
};

// Reads effects.json and scores/*.json from `dataDir`; a duplicate id is an error.
Library loadLibrary(const std::filesystem::path& dataDir);

struct CheckResult {
  int failures = 0;
  std::vector<std::string> lines;  // one per file, "ok ..." or "FAIL ..."
};

// Verifies that every item of the library is present under `dir` and is a sound a listener would accept,
// as the game decodes it: intact Ogg Vorbis at 44.1 kHz, mono effects and stereo music, a fitting length, audible, not
// clipped, starting at once and ending at rest (effects) or joining up without a click (loops).
CheckResult checkLibrary(const Library& lib, const std::filesystem::path& dir);

}  // namespace soundgen
