// The closing cut scene (scene "Level16", level 16), played once the last level is done: the island
// shakes and slides away under the balloon, the camera closes in on the balloon, the picture fades to
// the balloon high in the sky, the hero says two lines and the game returns to the start screen. A line
// stays until it is tapped or has had time to be read, so the scene also plays to its end untouched. The code keeps the
// timeline, the camera, the fades and the dialogue; what the island, its effects, the wind and the two pictures do is
// declared in the scene, as reactions to the code's cues on a View beside this component.
#pragma once
#include <span>
#include <string_view>

#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/level.h"

namespace eng {
class HudText;
}  // namespace eng

namespace mw {

class Outro : public Level {
 public:
  // Story cues.
  static constexpr std::string_view ISLAND_SHAKES = "IslandShakes";
  static constexpr std::string_view WIND_RISES = "WindRises";
  static constexpr std::string_view BALLOON_IN_SKY = "BalloonInSky";
  // The timeline, in seconds from the start of the scene.
  static constexpr float SHAKE_TIME = 1.5f;
  static constexpr float ZOOM_TIME = 8.5f;
  static constexpr float FADE_OUT_TIME = 9.2f;
  static constexpr float WIND_TIME = 10.9f;
  static constexpr float SKY_TIME = 11.2f;
  static constexpr float DIALOGUE_TIME = 12.7f;
  // The lines the hero says, in order: "outro1", "outro2".
  static constexpr int LINES = 2;
  // How long a grown bubble waits for a tap before its line goes on by itself: a pause, and time for
  // each letter at an unhurried reading pace.
  static constexpr float READ_PAUSE = 2.5f;
  static constexpr float READ_PER_LETTER = 0.05f;
  static float ReadingTime(std::string_view line);

  eng::Object* bars = nullptr;
  eng::Object* bubble = nullptr;
  eng::HudText* heroText = nullptr;
  eng::Object* block = nullptr;
  eng::Object* hud = nullptr;  // the outro's own HUD root (the bubble and the tap catcher)

  int step = -1;
  float bubbleScale = 1;
  bool busy = false;

  static void describe(eng::Fields& f);
  std::span<const std::string_view> Cues() const override {
    static constexpr std::string_view kCues[] = {ISLAND_SHAKES, WIND_RISES, BALLOON_IN_SKY};
    return kCues;
  }
  void InitLevel() override;
  // A tap on the block arrives as the message "Tapped".
  bool onMessage(std::string_view message) override;
  // The HUD is a scene root of its own; it goes out of sight with the outro.
  void onEnable() override;
  void onDisable() override;

  void Tapped();
  // The back key: the scene ends at once, on to the start screen.
  void GoBack() override;

 private:
  void Complete();
  void ShakeDuvadu();
  void ZoomInBalloon();
  void SwitchScene();
  void AddWindSound();
  void ShowBalloon();
  void ShowNextStep();
  void ShowBubble();
  void WaitForReader();
  void ShowHud(bool shown);

  bool completed_ = false;
  eng::Weak<eng::Object> hud_;
};

}  // namespace mw
