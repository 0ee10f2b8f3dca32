// The heart monitor (a puzzle): the patient's wave and a reference wave on one screen. Six buttons shift
// the patient's wave and change its height; once it lies on the reference, the monitor flat-lines in red
// and the ward's alarm goes off (declared in the scene on this puzzle's completion).
#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/scene/puzzle.h"

namespace mw {

class Blinkable;
class GlowEffect;
class HeartRateView;
class Wave;

class HeartMonitorButton : public eng::Component, public IPuzzlePart {
 public:
  enum class ButtonType { Up = 0, Down = 1, Left = 2, Right = 3, Plus = 4, Minus = 5 };

  ButtonType type = ButtonType::Up;
  bool pressed = false;
  eng::Object* pressedState = nullptr;
  HeartRateView* main = nullptr;

  static void describe(eng::Fields& f) {
    f.field("type", &HeartMonitorButton::type).field("pressedState", &HeartMonitorButton::pressedState);
  }

  void Press(bool flag);
  void onTouchDown() override;
  void onTouchUp() override;
};

class HeartRateView : public Puzzle {
 public:
  static constexpr float FREQUENCY_PERCENT = 0.01f;
  static constexpr float AMPLITUDE_PERCENT = 0.15f;
  static constexpr float WAVE_THRESHOLD = 0.07f;
  static constexpr float FREQUENCY_THRESHOLD = 0.05f;
  static constexpr float MIN_AMPLITUDE = 0.05f;
  static constexpr float MAX_AMPLITUDE = 0.75f;
  static constexpr float MIN_POSITION = -2.85f;
  static constexpr float MAX_POSITION = 1.65f;
  static constexpr float MIN_FREQUENCY = 0.04f;
  static constexpr float MAX_FREQUENCY = 0.4f;
  static constexpr float START_POSITION = 1;
  static constexpr float FLAT_LINE_DELAY = 1;
  static constexpr float BLINK_DELAY = 1;

  std::vector<HeartMonitorButton*> buttons;
  std::vector<GlowEffect*> greenLamps;
  std::vector<GlowEffect*> redLamps;
  Wave* wave1 = nullptr;
  Wave* wave2 = nullptr;
  Wave* reflectedWave = nullptr;
  Blinkable* wave1Blinkable = nullptr;
  Blinkable* wave2Blinkable = nullptr;
  Blinkable* reflectedWaveBlinkable = nullptr;
  HeartMonitorButton* currentPressed = nullptr;
  float positionIncrement = 0.02f;
  float amplitudeIncrement = 0;
  float frequencyIncrement = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void OnUpdate(IPuzzlePart* puzzlePart) override;
  void SkipPuzzle() override;
  void update() override;

  // One frame of the held button's effect on the patient's wave (nothing once solved or with no button).
  void ApplyPressed();
  // Whether the patient's wave lies on the reference within the tolerance.
  bool Matches() const;
  bool FlatLined() const { return flatLined_; }

 private:
  void Complete();
  void FlatLine();

  bool flatLined_ = false;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::HeartMonitorButton::ButtonType, {"Up", mw::HeartMonitorButton::ButtonType::Up},
               {"Down", mw::HeartMonitorButton::ButtonType::Down}, {"Left", mw::HeartMonitorButton::ButtonType::Left},
               {"Right", mw::HeartMonitorButton::ButtonType::Right}, {"Plus", mw::HeartMonitorButton::ButtonType::Plus},
               {"Minus", mw::HeartMonitorButton::ButtonType::Minus})
