/*
 * Keeps the road scene in step with progress made in other views. Some view events just switch
 * objects on or off, while two start timed chains: a fixed engine leads through StartCar to
 * ShowRunningCar, and a used card through CardUsed to ExtendBridge. The marble lock arrives
 * separately, as a puzzle event, and ends in OpenGates. No handler checks that another has run
 * before it.
 */
#include "game/levels/level09/bridge_view.h"

#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level09/car_shake.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/puzzle.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;


void BridgeView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("latchParts", &BridgeView::latchParts)
      .field("openedShaft", &BridgeView::openedShaft)
      .field("newHose", &BridgeView::newHose)
      .field("brackets", &BridgeView::brackets)
      .field("steam", &BridgeView::steam)
      .field("car", &BridgeView::car)
      .field("briefcase", &BridgeView::briefcase)
      .field("carSmoke", &BridgeView::carSmoke)
      .field("card2", &BridgeView::card2)
      .field("engineParts", &BridgeView::engineParts)
      .field("closedLid", &BridgeView::closedLid)
      .field("pose1", &BridgeView::pose1)
      .field("pose2", &BridgeView::pose2)
      .field("headlights", &BridgeView::headlights)
      .field("engineInteractable", &BridgeView::engineInteractable)
      .field("controlInteractable", &BridgeView::controlInteractable)
      .field("card", &BridgeView::card)
      .field("greenSign", &BridgeView::greenSign)
      .field("redSign", &BridgeView::redSign)
      .field("gateInteractable", &BridgeView::gateInteractable)
      .field("spears", &BridgeView::spears)
      .field("road", &BridgeView::road)
      .field("greenRotator", &BridgeView::greenRotator)
      .field("blueRotator", &BridgeView::blueRotator)
      .field("closedGates", &BridgeView::closedGates)
      .field("openDoors", &BridgeView::openDoors)
      .field("carShakeAmount", &BridgeView::carShakeAmount);
}

void BridgeView::Init() {
  View::Init();
  // The reference moves to card2_ and the field is cleared, so later code has to go through
  // card2_, as ShowRunningCar does.
  card2_.reset(card2);
  card2 = nullptr;
  if (redSign) redSign->Activate(true, 0.3f, 6);
}

void BridgeView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL9_SHAFT_OPENED:
      Utils::Show(latchParts, false);
      Utils::Show(openedShaft, true);
      break;
    case VE::LEVEL9_HOSE_REPLACED:
      Utils::Show(newHose, true);
      break;
    case VE::LEVEL9_BRACKETS_PUT:
      Utils::Show(brackets, true);
      Utils::Show(steam, false);
      break;
    case VE::LEVEL9_ENGINE_FIXED:
      StartCar();
      break;
    case VE::LEVEL9_CARD_USED:
      CardUsed();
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

void BridgeView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  // Completion is reported for other puzzles too, so the id picks out the marble lock.
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != MARBLE_LOCK_VIEW) return;
  world().scheduler().invoke(this, "OpenGates", 1, [this] { OpenGates(); });
}

// Smoke and shaking start at once, but the shut lid, the second pose and the headlights wait for
// 2, so the car shakes for a while before its picture changes.
void BridgeView::StartCar() {
  Utils::Show(carSmoke, true);
  ShakeCar(car, briefcase, carShakeAmount);
  world().scheduler().invoke(this, "ShowRunningCar", 2, [this] { ShowRunningCar(); });
}

void BridgeView::ShowRunningCar() {
  Utils::Show(engineParts, false);
  Utils::Show(closedLid, true);
  Utils::Show(pose1, false);
  Utils::Show(pose2, true);
  Utils::Show(headlights, true);
  if (engineInteractable) engineInteractable->Enable(false);
  if (eng::Object* c = card2_.get()) {
    c->setActive(true);
    // Starting from scale 1 makes the endless yoyo swing between 1 and 1.4; a full pulse, out and
    // back, takes 2 x 0.65 = 1.3.
    c->setLocalScale({1, 1, 1});
    Utils::ScaleTo(c, {1.4f, 1.4f, 1.4f}, 0.65f)
        .setDelay(0.15f)
        .setEase(eng::Ease::InQuad)
        .setLoops(-1, eng::LoopType::Yoyo);
  }
}

// The signs change at once here, while the close-up changes its own only after the card has slid
// in.
void BridgeView::CardUsed() {
  if (controlInteractable) controlInteractable->Enable(false);
  Utils::Show(card, true);
  if (greenSign) greenSign->Activate(true, 0.3f, 6);
  if (redSign) redSign->Stop();
  world().scheduler().invoke(this, "ExtendBridge", BRIDGE_DELAY, [this] { ExtendBridge(); });
}

void BridgeView::ExtendBridge() {
  if (gateInteractable) gateInteractable->Enable(true);
  Sounds::Play("metalDragging4", 1, false);
  if (spears) Utils::MoveLocalY(spears, SPEARS_LOWERED_Y, 1);
  // Delay 2 plus length 2 brings the road to rest at 4, and it sets off 1 after the spears are
  // down. The sound sits in onStart so that it goes with the movement and not with this call.
  if (road)
    Utils::MoveLocal(road, ROAD_EXTENDED, 2).setDelay(2).onStart([] { Sounds::Play("concreteMove", 1, false); });
}

// The rotators are objects of their own, so they have to be hidden together with the closed gates
// or they would stay in view beside the open doors.
void BridgeView::OpenGates() {
  Utils::Show(closedGates, false);
  Utils::Show(greenRotator, false);
  Utils::Show(blueRotator, false);
  Utils::Show(openDoors, true);
}

}  // namespace mw
