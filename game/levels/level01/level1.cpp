#include "game/levels/level01/level1.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/tutorial/tutorial.h"
#include "game/scene/level_ui.h"

namespace mw {

using VE = EventManager::ViewEventType;

void Level1::describe(eng::Fields& f) {
  Level::describe(f);
  f.field("tutorial", &Level1::tutorial);
}

void Level1::InitLevel() {
  Level::InitLevel();
  levelId = 1;
  if (LevelUI::instance) LevelUI::instance->HideHelpButton(true);
  AlarmLoop();
  Sounds::AddAmbienceMusic("stream", 0.2f);
  ActivateComponents(false);
}

void Level1::ShowInfo() {
  // No story text here: the tutorial opens the level and is what switches the components on.
  if (tutorial) tutorial->StartTutorial(this, LevelUI::instance ? LevelUI::instance->infoBox : nullptr);
}

void Level1::AlarmLoop() {
  if (alarmStopped) return;
  if (object().activeInHierarchy()) Sounds::Play("alarmLoud", ALARM_VOLUME);
  world().scheduler().invoke(this, "AlarmLoop", ALARM_INTERVAL, [this] { AlarmLoop(); });
}

void Level1::Shake() {
  Sounds::AddAmbienceMusic("submarineEngine", 0.2f);
  Explode(2, 1.2f, 0.3f, 0.3f, 0);
}

void Level1::OnExit() { eng::log("Level1: through the hatch"); }

void Level1::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Level::HandleViewEvent(type, view, data);
  // One line per step of the story, for walkthroughs and bug reports (the shark's peeks are scenery).
  if (type != VE::LEVEL1_SHARK_PEEK) eng::log("Level1: " + std::string(EventManager::NameOf(type)));
  // The views that open and close with the story and the cut scenes are declared in the scene (the main
  // view's reactions); the sound of the submarine is the level's.
  if (type == VE::LEVEL1_WATER_LOWERED) {
    Sounds::RemoveAmbientMusic("stream");
    alarmStopped = true;
    world().scheduler().cancel(this, "AlarmLoop");
  } else if (type == VE::LEVEL1_SUBMARINE_RAISED) {
    world().scheduler().invoke(this, "Shake", SHAKE_DELAY, [this] { Shake(); });
  }
}

}  // namespace mw
