// Level 7, the beach: a bar with a jukebox and a dancing monkey, a bodybuilder with an empty barbell, two
// flags in the sand and a ship whose door takes a five-colour code and a skull. The level itself hands the
// shovel back after the first hole and takes both tools after the second, and starts the jukebox's music;
// its cut scenes (the monkey's dance, the ship door opening) are declared in the scene.
#pragma once
#include "game/scene/level.h"

namespace mw {

class Level7 : public Level {
 public:
  static constexpr const char* EXIT = "Exit";
  static constexpr int RED_DETECTOR = 1;
  static constexpr int TATTOO_VIEW = 3;
  static constexpr int SHORE_VIEW = 6;
  static constexpr int BODYBUILDER_VIEW = 7;
  static constexpr int BAR_VIEW = 8;
  static constexpr int SHIP_DOOR_VIEW = 9;
  static constexpr int BLUE_DETECTOR = 10;
  static constexpr const char* SHOVEL_ITEM = "Shovel7";
  static constexpr const char* DETECTOR_ITEM = "MetalDetector7";
  static constexpr const char* JUKEBOX_MUSIC = "marloMusic";
  static constexpr float JUKEBOX_MUSIC_DELAY = 2;
  static constexpr float JUKEBOX_MUSIC_VOLUME = 0.15f;

  // Holes dug so far.
  int holes = 0;

  static void describe(eng::Fields& f) { Level::describe(f); }
  void InitLevel() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

}  // namespace mw
