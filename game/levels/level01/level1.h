// Level 1, the sunken submarine: the first playable level, where the guided tutorial runs. The hero
// stops the leak with cut tape (the water drains), pulls the surfacing lever (the submarine rises), puts
// the wheel and the bolt on the hatch, unscrews it with the wrench, turns the crane and climbs out.
#pragma once
#include "engine/scene/fields.h"
#include "game/scene/level.h"

namespace mw {

class Tutorial;

class Level1 : public Level {
 public:
  static constexpr int LADDER_ROOM = 1;
  static constexpr int VENT_VIEW = 11;
  static constexpr int CONTROL_VIEW = 9;
  static constexpr int MAIN_VIEW = 0;
  static constexpr int PERISCOPE_VIEW = 8;
  // The engine starts and the hull shakes this long after the surfacing begins.
  static constexpr float SHAKE_DELAY = 2;
  static constexpr float ALARM_INTERVAL = 5;
  static constexpr float ALARM_VOLUME = 0.1f;
  static constexpr float EXIT_DELAY = 0.5f;

  Level1() { exitDelay = EXIT_DELAY; }

  Tutorial* tutorial = nullptr;
  bool alarmStopped = false;

  static void describe(eng::Fields& f);

  void InitLevel() override;
  void ShowInfo() override;
  void OnExit() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void AlarmLoop();
  void Shake();
};

}  // namespace mw
