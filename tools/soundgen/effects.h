// Sound effects and ambience loops rendered from parameter entries (tools/soundgen/effects.json).
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace soundgen {

enum class SoundKind { Effect, Ambience, Music };

struct EffectEntry {
  std::string id;
  SoundKind kind = SoundKind::Effect;
  std::string about;
  nlohmann::json params;  // with any "like" base already merged in
};

struct EffectLibrary {
  std::vector<EffectEntry> entries;
  std::string error;  // set when the data could not be read
};

// Reads the effect table; an entry may name another with "like" and override some of its fields.
EffectLibrary loadEffects(const nlohmann::json& doc);

// Renders one entry to mono samples at 44.1 kHz, normalised. Throws std::runtime_error naming the entry and
// field when a parameter is malformed, so a typo in the table stops the build with a clear message.
std::vector<float> renderEffect(const EffectEntry& entry);

}  // namespace soundgen
