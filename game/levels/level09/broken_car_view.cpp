#include "game/levels/level09/broken_car_view.h"

#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level09/car_shake.h"
#include "game/scene/character.h"
#include "game/scene/puzzle.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;


void BrokenCarView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("cageOpened", &BrokenCarView::cageOpened)
      .field("newHose", &BrokenCarView::newHose)
      .field("brackets", &BrokenCarView::brackets)
      .field("smoke", &BrokenCarView::smoke)
      .field("road", &BrokenCarView::road)
      .field("spears", &BrokenCarView::spears)
      .field("greenRotator", &BrokenCarView::greenRotator)
      .field("blueRotator", &BrokenCarView::blueRotator)
      .field("closedGates", &BrokenCarView::closedGates)
      .field("openDoors", &BrokenCarView::openDoors)
      .field("car", &BrokenCarView::car)
      .field("briefcase", &BrokenCarView::briefcase)
      .field("carSmoke", &BrokenCarView::carSmoke)
      .field("engineParts", &BrokenCarView::engineParts)
      .field("lidClosed", &BrokenCarView::lidClosed)
      .field("engineInteractable", &BrokenCarView::engineInteractable)
      .field("card", &BrokenCarView::card)
      .field("headlights", &BrokenCarView::headlights)
      .field("pose1", &BrokenCarView::pose1)
      .field("pose2", &BrokenCarView::pose2)
      .field("girl", &BrokenCarView::girl)
      .field("faces", &BrokenCarView::faces)
      .field("carShakeAmount", &BrokenCarView::carShakeAmount);
}

void BrokenCarView::Init() {
  View::Init();
  // The card goes into the bar when taken; only a weak hold on it is kept.
  card_.reset(card);
  card = nullptr;
  if (girl) SetGirlState(girl->state);
}

void BrokenCarView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL9_SHAFT_OPENED:
      Utils::Show(cageOpened, true);
      break;
    case VE::LEVEL9_HOSE_REPLACED:
      Utils::Show(newHose, true);
      hoseDone = true;
      TestCar();
      break;
    case VE::LEVEL9_BRACKETS_PUT:
      Utils::Show(brackets, true);
      Utils::Show(smoke, false);
      bracketsDone = true;
      TestCar();
      break;
    case VE::LEVEL9_CARD_USED:
      Utils::Show(road, true);
      Utils::Show(spears, false);
      break;
    case VE::LEVEL9_GREEN_ROTATOR_PUT:
      Utils::Show(greenRotator, true);
      break;
    case VE::LEVEL9_BLUE_ROTATOR_PUT:
      Utils::Show(blueRotator, true);
      break;
    default:
      break;
  }
}

void BrokenCarView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle) return;
  if (puzzle->id == CANDLES_VIEW) {
    engineDone = true;
    TestCar();
  } else if (puzzle->id == MARBLE_LOCK_VIEW) {
    world().scheduler().invoke(this, "OpenGates", 1, [this] {
      Utils::Show(closedGates, false);
      Utils::Show(greenRotator, false);
      Utils::Show(blueRotator, false);
      Utils::Show(openDoors, true);
    });
  }
}

void BrokenCarView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (component && component->componentId == CARD && evt == BaseComponent::ComponentEventType::Action)
    SetGirlState(2);
}

void BrokenCarView::TestCar() {
  if (ready || !hoseDone || !bracketsDone || !engineDone) return;
  ready = true;
  world().scheduler().invoke(this, "CloseLid", CLOSE_LID_DELAY, [this] { CloseLid(); });
  EventManager::FireViewEvent(VE::LEVEL9_ENGINE_FIXED, this);
}

void BrokenCarView::CloseLid() {
  Sounds::Play("dropMetal4", 1, false);
  for (auto* part : engineParts)
    if (part) Utils::FadeTo(part, 0, FADE_TIME);
  if (engineInteractable) engineInteractable->Enable(false);
  if (lidClosed) Utils::FadeTo(lidClosed, 1, FADE_TIME).onComplete([this] { LidShut(); });
  else
    LidShut();
}

void BrokenCarView::LidShut() {
  Sounds::Play("engineStart", 1, false);
  Sounds::AddAmbienceMusic("carEngine", 0.4f);
  Touchable* c = card_.get();
  if (c) c->object().setLocalScale({0.01f, 0.01f, 0.01f});
  Utils::Show(carSmoke, true);
  ShakeCar(car, briefcase, carShakeAmount);
  for (auto* light : headlights)
    if (light) Utils::FadeTo(light, 1, FADE_TIME);
  Utils::Show(pose1, false);
  Utils::Show(pose2, true);
  if (c) {
    eng::Object* o = &c->object();
    eng::Weak<eng::Object> w(o);
    o->setActive(true);
    Utils::ScaleTo(o, {1, 1, 1}, 0.2f).setDelay(1.2f).onComplete([w] {
      if (w)
        Utils::ScaleTo(w.get(), {1.4f, 1.4f, 1.4f}, 0.65f)
            .setEase(eng::Ease::InQuad)
            .setLoops(-1, eng::LoopType::Yoyo);
    });
    c->Enable(true);
  }
  SetGirlState(1);
  world().scheduler().invoke(this, "GirlSays", 1, [this] {
    if (girl) girl->Say();
  });
}

void BrokenCarView::SetGirlState(int state) {
  if (girl) girl->SetState(state);
  for (size_t i = 0; i < faces.size(); ++i) Utils::Show(faces[i], static_cast<int>(i) == state);
}

}  // namespace mw
