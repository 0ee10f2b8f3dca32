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
  static constexpr float LOWER_WATER_CUT_SCENE = 2.5f;
  static constexpr float RISE_SUBMARINE_CUT_SCENE = 8.5f;
  static constexpr float OPEN_SHAFT_CUT_SCENE = 2;

  // The two views besides those named above whose ids the level fixes: the periscope area (closed for
  // good once the water is drained) and the main room, where the drain and the surfacing are watched.
  static constexpr int MAIN_VIEW = 0;
  static constexpr int PERISCOPE_VIEW = 8;
  // Views that open up together when the ladder-room door and the cabin door open.
  static constexpr int LADDER_DOOR_VIEWS[] = {1, 3, 6, 7};
  static constexpr int CABIN_DOOR_VIEWS[] = {2, 4, 5};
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
