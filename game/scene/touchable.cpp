/*
 * Turns a tap into the action chosen by touchableType. onTouchDown filters the tap and branches;
 * GeneralBehaviour holds the shared effects, and AnimationComplete the ending, with removal and
 * the ActionComplete event. Pickable and Normal finish at once, Button on release, Collectable
 * after its fade, and UseTarget when the item's animation reports back, or at once without one.
 * UseTarget runs the shared effects on completion, while the other kinds that have them run them
 * at the tap. Init must come first, because it finds the animation that Use and Remove play.
 */
#include "game/scene/touchable.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/progress/model.h"
#include "game/scene/level.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"
#include "game/scene/view.h"
#include "game/services/analytics_manager.h"
#include "game/ui/level_select.h"
#include "game/ui/window_manager.h"

namespace mw {

namespace {

// The HUD canvas positions are measured in: the game's, or the one the bar lives on.
const eng::Canvas* HudCanvas() {
  if (Game::instance && Game::instance->uiCanvas) return Game::instance->uiCanvas;
  if (Inventory::instance) return Inventory::instance->object().getComponentInParent<eng::Canvas>();
  return nullptr;
}

}  // namespace

void Touchable::describe(eng::Fields& f) {
  BaseComponent::describe(f);
  f.field("touchableType", &Touchable::touchableType)
      .field("fade", &Touchable::fade)
      .field("destroyAfterAction", &Touchable::destroyAfterAction)
      .field("disableAfterAction", &Touchable::disableAfterAction)
      .field("soundId", &Touchable::soundId)
      .field("itemId", &Touchable::itemId)
      .field("additionalIds", &Touchable::additionalIds)
      .field("viewId", &Touchable::viewId)
      .field("soundVolume", &Touchable::soundVolume)
      .field("targetObject", &Touchable::targetObject)
      .field("targetScript", &Touchable::targetScript)
      .field("activateTargetObject", &Touchable::activateTargetObject)
      .field("enableTargetScript", &Touchable::enableTargetScript)
      .field("removeUsedItem", &Touchable::removeUsedItem)
      .field("buttonUnpressed", &Touchable::buttonUnpressed)
      .field("buttonPressed", &Touchable::buttonPressed)
      .field("glow", &Touchable::glow);
}

bool Touchable::CanAct() const {
  if (!isEnabled) return false;
  if (touchableType != TouchableType::OpenView) return true;
  const Level* level = Level::instance;
  // The range test guards the index below: with three views, viewId 3 or -1 means the way leads
  // nowhere and the glow stays off.
  if (!level || viewId < 0 || viewId >= static_cast<int>(level->views.size())) return false;
  const View* target = level->views[static_cast<size_t>(viewId)];
  return target && target->isEnabled;
}

void Touchable::update() {
  // The glow is switched only when its state differs from CanAct, so an unchanged state costs no
  // setActive call.
  if (glow && glow->activeSelf() != CanAct()) glow->setActive(CanAct());
}

int Touchable::PieceId() const {
  int id = -1;
  const char* b = itemId.data();
  const char* e = b + itemId.size();
  auto [ptr, ec] = std::from_chars(b, e, id);
  // The whole string has to be a number: "12" gives 12, "12a" stops before its end, and "" or
  // "Handle01" do not parse, so these give -1. "-3" does parse and is returned as -3, which is why
  // Init tests for id < 0 and not just for -1.
  if (ec != std::errc() || ptr != e) return -1;
  return id;
}

void Touchable::Init() {
  BaseComponent::Init();
  useAnimation = object().getComponent<IAnimation>();
  if (touchableType == TouchableType::Collectable) {
    int id = PieceId();
    if (id < 0 || id >= static_cast<int>(Model::piecesOrder.size())) {
      eng::log("Touchable " + object().path() + ": map piece id '" + itemId + "' is not a piece number");
      return;
    }
    // piecesOrder translates the piece id into an index of unlockedPieces. If piecesOrder[4] is 7,
    // piece 4 counts as owned when unlockedPieces[7] is set; a position outside that list counts
    // as not owned.
    int position = Model::piecesOrder[id];
    // A piece already on the map is never shown again.
    if (position >= 0 && position < static_cast<int>(Model::unlockedPieces.size()) && Model::unlockedPieces[position])
      Kill(true, true);
  }
}

void Touchable::onTouchDown() {
  if (!isEnabled) return;
  Level* level = Level::instance;
  if (level ? level->IsPointerOverUIObject() : IsPointerOverUIObject()) return;
  if (level && level->inCutScene) return;

  switch (touchableType) {
    case TouchableType::Pickable: {
      eng::Vec2 from = Utils::WorldToCanvasPosition(object().position(), HudCanvas());
      if (Inventory::instance) Inventory::instance->CollectItem(itemId, from, false);
      // No animation is awaited, so the ending runs at once and ActionComplete is sent before
      // Action. AnimationComplete may call Kill, yet the next two calls still use this component,
      // so Kill must not free it immediately.
      AnimationComplete();
      GeneralBehaviour();
      DispatchEvent(ComponentEventType::Action);
      break;
    }
    case TouchableType::Normal:
      AnimationComplete();
      GeneralBehaviour();
      DispatchEvent(ComponentEventType::Action);
      break;
    case TouchableType::UseTarget: {
      if (!Inventory::instance || !Inventory::instance->selectedItem) return;
      // This is a copy, because Use still needs the name after the item has been removed from the
      // bar.
      const std::string selected = Inventory::instance->GetSelectedItemType();
      bool accepted =
          selected == itemId || std::find(additionalIds.begin(), additionalIds.end(), selected) != additionalIds.end();
      // With nothing selected, or with an item that is not accepted, the tap has no effect and
      // sends no event.
      if (accepted) Use(selected);
      break;
    }
    case TouchableType::OpenView:
      if (level) level->OpenView(viewId, level->currentViewId);
      DispatchEvent(ComponentEventType::Enter);
      break;
    case TouchableType::Remove:
      // Only its own animation completes the removal; without one the object stays, switched off.
      if (useAnimation) useAnimation->Play(&object(), {0, 0}, false);
      GeneralBehaviour();
      DispatchEvent(ComponentEventType::Action);
      break;
    case TouchableType::Button:
      if (eng::Object* up = Live(buttonUnpressed, *this, "buttonUnpressed")) {
        up->setActive(false);
        if (eng::Object* down = Live(buttonPressed, *this, "buttonPressed")) down->setActive(true);
      }
      // AnimationComplete is left to onTouchUp, so a button with destroyAfterAction is not removed
      // until it is released.
      GeneralBehaviour();
      DispatchEvent(ComponentEventType::Action);
      break;
    case TouchableType::Collectable:
      CollectPiece();
      GeneralBehaviour();
      DispatchEvent(ComponentEventType::Action);
      break;
  }
}

void Touchable::onTouchUp() {
  // isEnabled is deliberately not tested: with disableAfterAction the press has already called
  // Enable(false), and the release must still restore the pictures and finish the action.
  if (touchableType != TouchableType::Button) return;
  if (eng::Object* up = Live(buttonUnpressed, *this, "buttonUnpressed")) {
    up->setActive(true);
    if (eng::Object* down = Live(buttonPressed, *this, "buttonPressed")) down->setActive(false);
  }
  AnimationComplete();
}

// Plays the piece's flight on one timeline: the punch lasts from 0 to 0.9 s, the move, growth and
// spin from 0.9 to 1.7 s, and the fade from 1.2 to 1.5 s. PieceCollected hangs on the fade, so it
// runs at 1.5 s, when the piece is invisible but its flight has 0.2 s left. The delays also keep
// the punch and the growth from writing the scale at the same time.
void Touchable::CollectPiece() {
  eng::Object* self = &object();
  self->setSortingOrder(1000);
  Utils::PunchScale(self, {1.35f, 1.35f, 1.35f}, PIECE_PUNCH_TIME);
  // The present depth is passed on as the target's z, so the flight moves the piece only in x and
  // y.
  float z = self->position().z;
  Utils::Move(self, {1.6f, 0, z}, PIECE_FLIGHT_TIME).setEase(eng::Ease::Linear).setDelay(PIECE_PUNCH_TIME);
  Utils::ScaleTo(self, {2.5f, 2.5f, 2}, PIECE_FLIGHT_TIME).setDelay(PIECE_PUNCH_TIME);
  Utils::RotateLocal(self, 1080, PIECE_FLIGHT_TIME).setDelay(PIECE_PUNCH_TIME);
  Utils::FadeTo(self, 0, PIECE_FADE_TIME).setDelay(PIECE_FADE_DELAY).onComplete([this] { PieceCollected(); });
  Sounds::Play("Woosh", 0.8f, true);
  EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::Collect, PieceId());
}

void Touchable::PieceCollected() {
  EventManager::FireMapPieceEvent(EventManager::MapPieceEventType::CollectionComplete, PieceId());
  if (WindowManager::instance) WindowManager::instance->ShowWindowWhenFree(WindowType::MAP, true);
  if (LevelSelect::instance) LevelSelect::instance->UpdateMapPiecesCount();
  // This comes last because it may kill the piece; it is also why the Collectable branch does not
  // call it at the tap.
  AnimationComplete();
}

void Touchable::Use(const std::string& usedItem) {
  // The target is switched off before the item flies. GeneralBehaviour would do it too, but for
  // this kind it runs only on completion, which would leave the target enabled during the flight.
  if (disableAfterAction) Enable(false);
  Inventory* inv = Inventory::instance;
  if (useAnimation && inv && inv->selectedItem) {
    // A copy of the item flies to the target; the bar's own item is removed below.
    eng::Object& item = inv->selectedItem->object();
    eng::Object* copy = eng::instantiate(world(), item, item.parent());
    copy->setLocalPosition(item.localPosition());
    copy->setLocalRotation(item.localRotation());
    if (auto* ci = copy->getComponent<InventoryItem>()) ci->Enable(false);
    // The copy lives in the bar's HUD frame while this object is in the world, so the destination
    // has to be converted.
    eng::Vec2 to = Utils::WorldToCanvasPosition(object().position(), HudCanvas());
    useAnimation->Play(copy, to, true);
  } else {
    AnimationComplete();
  }
  // The removal follows the copying above, which reads the selected item's object, parent and
  // placement.
  if (removeUsedItem && inv) inv->RemoveItemOfType(usedItem);
  AnalyticsManager::TrackCustomEvent(AnalyticsManager::UseItemName(object().name(), usedItem));
  DispatchEvent(ComponentEventType::Action, usedItem);
}

void Touchable::AnimationComplete() {
  // The other kinds ran their shared effects when tapped; running them here as well would play the
  // sound twice.
  if (touchableType == TouchableType::UseTarget) GeneralBehaviour();
  if (destroyAfterAction) Kill(!fade, false);
  DispatchEvent(ComponentEventType::ActionComplete);
}

void Touchable::GeneralBehaviour() {
  if (!soundId.empty()) Sounds::Play(soundId, soundVolume, true);
  // The state is set to a configured value, not toggled, so repeating the action leaves the target
  // as it was.
  if (eng::Object* o = Live(targetObject, *this, "targetObject")) o->setActive(activateTargetObject);
  if (BaseComponent* c = Live(targetScript, *this, "targetScript")) c->Enable(enableTargetScript);
  if (disableAfterAction) Enable(false);
  if (destroyAfterAction) KillClones();
}

}  // namespace mw
