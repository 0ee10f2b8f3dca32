// The saved record: progress and the three settings, in the shape the save file has always had.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace mw {

struct GameData {
  static constexpr int NUMBER_OF_PIECES = 15;

  bool muteSound = false;
  bool muteMusic = false;
  std::int32_t lastCompleteLevel = 0;
  std::array<bool, NUMBER_OF_PIECES> unlockedPieces{};
  bool enableHaptics = false;

  bool operator==(const GameData&) const = default;
};

// The class library the record names; readers bind the class by this assembly.
inline constexpr const char* kGameDataLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The record as the .NET BinaryFormatter writes it (layout in docs/save-format.md).
std::vector<std::uint8_t> SerializeGameData(const GameData& data);

struct GameDataReadError {
  std::string message;
};

// Reads a record from any valid serialisation of GameData: members are found by name, in whatever order
// and records whatever ids the stream uses; members the class no longer has are ignored. A missing
// member, a wrong type, a level out of range or a pieces array of another length is an error.
std::variant<GameData, GameDataReadError> DeserializeGameData(std::span<const std::uint8_t> bytes);

}  // namespace mw
