// The opening cut scene (scene "Level0", level 0): the hero's submarine under water, two lines from the
// hero, the crash and its alarms, the girl coming in through the door with her line, the hero's answer,
// both leaving the picture, and on to the start screen. Taps advance the dialogue; the skip button ends
// it at once. The code keeps the dialogue, its timing and the alarm; how the hero, the girl, the shark
// and the crash move and sound is declared in the scene, as reactions to the code's cues on a View
// beside this component.
#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/level.h"

namespace eng {
class HudText;
}  // namespace eng

namespace mw {

class GlowEffect;

class Intro : public Level {
 public:
  // Story cues, and the seconds their steps take where the code waits for them.
  static constexpr std::string_view HERO_ARRIVES = "HeroArrives";
  static constexpr std::string_view CRASH = "Crash";
  static constexpr std::string_view GIRL_ENTERS = "GirlEnters";
  static constexpr std::string_view BOTH_LEAVE = "BothLeave";
  // The hero's first line after the crash: he has got over the shock.
  static constexpr std::string_view HERO_STEADIES = "HeroSteadies";
  static constexpr float HERO_SHOW_TIME = 0.6f;
  static constexpr float BOTH_LEAVE_TIME = 0.9f;

  eng::Object* hero = nullptr;
  eng::Object* girl = nullptr;
  eng::Object* heroShadow = nullptr;
  eng::Object* bars = nullptr;
  std::vector<GlowEffect*> alarms;
  eng::Object* bubble1 = nullptr;
  eng::HudText* text1 = nullptr;
  eng::Object* bubble2 = nullptr;
  eng::HudText* text2 = nullptr;
  eng::Object* blocker = nullptr;
  eng::Object* hud = nullptr;  // the intro's own HUD root (skip button, bubbles, blocker)
  eng::HudText* skipIntro = nullptr;

  // Scales the time the speech bubbles take to grow.
  float speed = 1;

  bool playingAlarmSound = false;
  bool busy = false;
  bool skipped = false;
  int step = -1;
  int startStep = -1;
  int finalStep = 3;
  // Which bubble speaks at each dialogue step: 1 the hero's, 2 the girl's.
  std::array<int, 4> stepSettings{1, 1, 2, 1};

  static constexpr float BUBBLE_SCALE = 0.7616f;

  static void describe(eng::Fields& f);
  std::span<const std::string_view> Cues() const override {
    static constexpr std::string_view kCues[] = {HERO_ARRIVES, CRASH, GIRL_ENTERS, HERO_STEADIES, BOTH_LEAVE};
    return kCues;
  }
  void InitLevel() override;
  // Taps on the blocker and the skip button arrive as messages "Tapped" and "IntroComplete".
  bool onMessage(std::string_view message) override;

  // The intro's HUD (skip button, bubbles, blocker) is a scene root of its own; it goes out of sight with
  // the intro, which stays loaded and hidden behind the start screen.
  void onEnable() override;
  void onDisable() override;

  void ShowIntro();
  void Tapped();
  void IntroComplete();

 private:
  void ShowHero();
  void StartDialogue();
  void NextStep();
  void ShowBubble();
  void CrashSubmarine();
  void StartAlarms();
  void PlayAlarmSound();
  void ShowGirl();
  void EndScene();
  void SetBlocker(bool shown);
  void ShowHud(bool shown);

  bool completed_ = false;
  bool crashed_ = false;
  // A dialogue line has been shown and not yet tapped away.
  bool lineOnScreen_ = false;
  // The HUD's root, held weakly: on a scene unload it may be gone before the intro's disable hook runs.
  eng::Weak<eng::Object> hud_;
};

}  // namespace mw
