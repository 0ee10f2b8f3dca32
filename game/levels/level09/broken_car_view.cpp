/*
 * Gathers three repairs, in whatever order they come, and announces the fixed engine once. Hose
 * and brackets arrive as view events and the candles as a puzzle event; each sets its flag and
 * calls TestCar. Later the EngineRunning message and the card move the girl on to states 1 and 2.
 */
#include "game/levels/level09/broken_car_view.h"

#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/character.h"
#include "game/scene/puzzle.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;

void BrokenCarView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("girl", &BrokenCarView::girl).required("faces", &BrokenCarView::faces);
}

void BrokenCarView::Init() {
  View::Init();
  // Applies the state she already has, so that the faces agree with it from the start.
  if (Character* g = girl.get()) SetGirlState(g->state);
}

void BrokenCarView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL9_HOSE_REPLACED) {
    hoseDone = true;
    TestCar();
  } else if (type == VE::LEVEL9_BRACKETS_PUT) {
    bracketsDone = true;
    TestCar();
  }
}

void BrokenCarView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  if (type == EventManager::PuzzleEventType::Complete && puzzle && puzzle->id == CANDLES_VIEW) {
    engineDone = true;
    TestCar();
  }
}

void BrokenCarView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == CARD && evt == BaseComponent::ComponentEventType::Action) SetGirlState(2);
}

void BrokenCarView::TestCar() {
  if (ready || !hoseDone || !bracketsDone || !engineDone) return;
  // Set before the event goes out, so a handler that leads back here cannot announce the engine
  // twice.
  ready = true;
  EventManager::FireViewEvent(VE::LEVEL9_ENGINE_FIXED, this);
}

bool BrokenCarView::onMessage(std::string_view message) {
  if (message != ENGINE_RUNNING) return View::onMessage(message);
  Sounds::AddAmbienceMusic("carEngine", 0.4f);
  SetGirlState(1);
  world().scheduler().invoke(this, "GirlSays", GIRL_SAYS_DELAY, [this] {
    if (Character* g = girl.get()) g->Say();
  });
  return true;
}

void BrokenCarView::SetGirlState(int state) {
  if (Character* g = girl.get()) g->SetState(state);
  // The index in faces is the state: state 1 shows faces[1] and hides the others, and a state
  // without an entry hides them all.
  for (size_t i = 0; i < faces.size(); ++i) Utils::Show(faces[i].get(), static_cast<int>(i) == state);
}

}  // namespace mw
