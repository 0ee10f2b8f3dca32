// Reads and writes the save file: one GameData record in the data folder, rewritten on every change.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/progress/game_data.h"

namespace mw {

// The settings that are saved with the progress; their owners (sounds, haptics) hand them over.
struct SavedSettings {
  bool muteSound = false;
  bool muteMusic = false;
  bool enableHaptics = true;
};

class SaveLoad {
 public:
  static inline const std::string saveVersion = "102";
  // The record last read or written; empty until then (and after a file that could not be read).
  static inline std::optional<GameData> data;

  // The persistent data folder; set by the application at start-up, before Load.
  static void SetDirectory(std::filesystem::path directory);
  static const std::filesystem::path& Directory();
  // "mirthwood" + saveVersion + ".dat" in the data folder.
  static std::filesystem::path SavePath();

  // Where Save takes the three settings from. Without a source, the settings of the last record are
  // kept (first-run defaults when there is none).
  static void SetSettingsSource(std::function<SavedSettings()> source);

  // Reads the save file into `data`. No file: `data` stays empty. A damaged file (or one far larger than
  // any save) is moved aside under the next free ".broken", ".broken.N" name, logged, and `data` stays
  // empty, so the game starts as on a first run. A file that cannot be opened (its permissions) is left
  // in place and kept aside before the next save replaces it; a folder or other non-file there is left
  // alone and never saved over. Each case logs one line.
  static void Load();

  // Writes a new record from Model and the settings source and makes it `data`. The file is written
  // beside the old one and renamed over it, so a failed write leaves the previous save whole. A failure
  // is logged and returns false; the run goes on with the state in memory.
  static bool Save();
};

}  // namespace mw
