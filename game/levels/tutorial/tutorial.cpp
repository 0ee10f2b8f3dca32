/*
 * Runs a step counter through a fixed course: StartNextStep shows a step's text, switches the
 * level's components off and schedules the focus on the step's target, and FinishStep clears that
 * focus and either pauses or starts the next step. Game events drive it: the Handle methods finish
 * the current step or call JumpTo when the player reaches a place or holds an item that another
 * step needs. The shared state is step, with stepInProgress telling a running step from a paused
 * one. StartTutorial must come first, since it supplies the level and text box and subscribes to
 * the events.
 */
#include "game/levels/tutorial/tutorial.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/progress/model.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/info_box.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/view.h"
#include "game/text/language.h"

namespace mw {

using LE = EventManager::LevelEventType;
using VE = EventManager::ViewEventType;
using IE = EventManager::InventoryEventType;
using ME = EventManager::MapPieceEventType;
using CE = BaseComponent::ComponentEventType;

namespace {
constexpr const char* kStartNextStep = "StartNextStep";
constexpr const char* kFocus = "Focus";
constexpr const char* kFinishStep = "FinishStep";
constexpr float kFocusDelay = 0.5f;
constexpr float kLockerFinishDelay = 1;
constexpr int kAttentionRepeat = 10000;
}  // namespace

void Tutorial::describe(eng::Fields& f) {
  f.field("wheel", &Tutorial::wheel)
      .field("map", &Tutorial::map)
      .field("controlView", &Tutorial::controlView)
      .field("redShirt", &Tutorial::redShirt)
      .field("lever", &Tutorial::lever)
      .field("textPosition", &Tutorial::textPosition)
      .field("focusTarget", &Tutorial::focusTarget)
      .field("focusRing", &Tutorial::focusRing);
}

// Empty lists pass, because StartNextStep and Focus fall back to the zero position and no target;
// a filled list is indexed by step, so its length must match.
void Tutorial::validate(eng::ValidationReport& report) const {
  if (!textPosition.empty() && textPosition.size() != STEP_COUNT)
    report.error(&object(), "Tutorial.textPosition: needs one entry per step (19)");
  if (!focusTarget.empty() && focusTarget.size() != STEP_COUNT)
    report.error(&object(), "Tutorial.focusTarget: needs one entry per step (19)");
}

void Tutorial::awake() {
  wheel_.reset(wheel);
  map_.reset(map);
  controlView_.reset(controlView);
  redShirt_.reset(redShirt);
  lever_.reset(lever);
  focusRing_.reset(focusRing);
  if (focusRing) focusRing->setActive(false);
  focus_.clear();
  // Null entries are kept too, so that an index into focus_ stays a step number.
  for (BaseComponent* c : focusTarget) focus_.emplace_back(c);
}

void Tutorial::onDestroy() { Unsubscribe(); }

void Tutorial::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  EventManager::OnLevelEvent.Subscribe<&Tutorial::HandleLevelEvent>(this);
  EventManager::OnViewEvent.Subscribe<&Tutorial::HandleViewEvent>(this);
  EventManager::OnInventoryEvent.Subscribe<&Tutorial::HandleInventoryEvent>(this);
  EventManager::OnMapPieceEvent.Subscribe<&Tutorial::HandleMapPieceEvent>(this);
}

void Tutorial::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  EventManager::OnLevelEvent.Unsubscribe<&Tutorial::HandleLevelEvent>(this);
  EventManager::OnViewEvent.Unsubscribe<&Tutorial::HandleViewEvent>(this);
  EventManager::OnInventoryEvent.Unsubscribe<&Tutorial::HandleInventoryEvent>(this);
  EventManager::OnMapPieceEvent.Unsubscribe<&Tutorial::HandleMapPieceEvent>(this);
}

// --- helpers ---

bool Tutorial::HasItem(const std::string& id) const {
  return Inventory::instance && Inventory::instance->GetItemOfType(id) != nullptr;
}

bool Tutorial::MapPieceCollected() const {
  if (level) return level->IsMapPieceCollected();
  // Without a level the piece is looked up in Model: piecesOrder turns the map piece id into its
  // slot in unlockedPieces.
  const int position = Model::piecesOrder[LEVEL];
  return Model::unlockedPieces[position];
}

int Tutorial::CurrentViewId() const { return level ? level->currentViewId : -1; }

// Goes one step short because StartNextStep increments first: JumpTo(COLLECT_BOLT) sets 15 and
// step 16 starts. The interrupted step gets no FinishStep.
void Tutorial::JumpTo(int nextStep) {
  step = nextStep - 1;
  StartNextStep();
}

// --- the course ---

void Tutorial::StartTutorial(Level* lvl, InfoBox* box) {
  level = lvl;
  textBox = box;
  Subscribe();
  step = -1;
  active = true;
  if (level) level->ActivateComponents(false);
  eng::log("Tutorial started");
  // With the default partStartDelay of 0.6 the first step starts after 1.6 seconds; until then
  // step is -1 and the components are off.
  world().scheduler().invoke(this, kStartNextStep, partStartDelay + 1, [this] { StartNextStep(); });
}

void Tutorial::StartNextStep() {
  // At LIFTED, 18 + 1 reaches STEP_COUNT and nothing changes, which keeps tapClose[step] and
  // autoClose[step] in range.
  if (step + 1 >= STEP_COUNT) return;
  ++step;
  stepInProgress = true;
  eng::log("Tutorial step " + std::to_string(step));
  LevelUI* ui = LevelUI::instance;
  if (ui) {
    ui->HideBackButton();
    ui->HideHintArrow();
  }
  if (level) level->DeactivateHint();

  Inventory* inv = Inventory::instance;
  switch (step) {
    case BACK_BUTTON:
    case BOLT_COLLECTED:
      if (ui) ui->ShowBackButton(true, kAttentionRepeat);
      break;
    case USE_KEY:
      if (inv) inv->FocusOnItem(KEY, true);
      break;
    case COMBINE1:
      if (inv) inv->FocusOnItem(SCISSORS, true);
      break;
    case COMBINE2:
      if (inv) inv->FocusOnItem(TAPE, false);
      break;
    case USE_BAND:
      if (inv) inv->FocusOnItem(CUT_TAPE, true);
      break;
    default:
      break;
  }

  const std::string text = Language::GetText("tutorialText" + std::to_string(step));
  const eng::Vec3 position = step < static_cast<int>(textPosition.size()) ? textPosition[step] : eng::Vec3{};
  if (textBox) textBox->Show(text, position, tapClose[step], autoClose[step], true);
  if (level) level->ActivateComponents(false);
  // A step started by a jump replaces the focus of the step it interrupted.
  world().scheduler().cancel(this, kFocus);
  world().scheduler().invoke(this, kFocus, kFocusDelay, [this] { Focus(); });
  if (ui) ui->HideHelpButton(false);
}

void Tutorial::Focus() {
  if (step <= START_STEP) return;
  // A target destroyed in the meantime reads as null from its weak reference, and FocusOn then
  // hides the ring.
  BaseComponent* target = step < static_cast<int>(focus_.size()) ? focus_[step].get() : nullptr;
  FocusOn(target);
}

void Tutorial::FocusNow(BaseComponent* component) {
  // A quick player can get here before the step's own focus is due; it must not undo this one.
  world().scheduler().cancel(this, kFocus);
  FocusOn(component);
}

// Works from the outline's bounding box: an area 2 wide and 1 high gives 2 * 1.25 / 2.6, a scale
// of about 0.96, centred on the box. The ring keeps its own z. A null or inactive component, or
// one without a collider, hides it.
void Tutorial::PlaceRing(BaseComponent* component) {
  eng::Object* ring = focusRing_.get();
  if (!ring) return;
  const auto* box = component && component->collider ? component->collider : nullptr;
  if (!box || !component->object().activeInHierarchy()) {
    ring->setActive(false);
    return;
  }
  // Round the touch area, a little larger than it.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (eng::Vec2 p : box->worldOutline()) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // An outline with no points leaves the start values crossed, 1e9 above -1e9.
  if (minX > maxX) return ring->setActive(false);
  const float size = std::max(maxX - minX, maxY - minY) * RING_MARGIN / RING_SIZE;
  const eng::Vec3 at = ring->position();
  ring->setPosition({(minX + maxX) / 2, (minY + maxY) / 2, at.z});
  ring->setLocalScale({size, size, 1});
  ring->setActive(true);
}

void Tutorial::FocusOn(BaseComponent* component) {
  PlaceRing(component);
  if (level) level->FocusOnComponent(component);
  LevelUI* ui = LevelUI::instance;
  if (!ui) return;
  const bool slide = step == SLIDE_DOOR || step == UNLOCKED_SLIDE;
  ui->ShowHintArrow(component, !slide);
  if (ui->hintArrow) ui->hintArrow->SetSliderScale(step == UNLOCKED_SLIDE ? -1.0f : 1.0f);
}

void Tutorial::FinishStep() {
  stepInProgress = false;
  if (level) {
    level->ActivateComponents(false);
    level->Unfocus();
  }
  if (LevelUI::instance) LevelUI::instance->HideHintArrow();
  PlaceRing(nullptr);
  // After these steps the player explores freely until an event brings up another step. USE_KEY
  // joins them only when the map piece is already held; otherwise UNLOCKED_SLIDE follows at once.
  const bool pauses = step == GO_EXPLORE || step == USEFUL_WHEEL || step == COMBINE_END || step == MAP_COLLECTED ||
                      step == USE_BAND || step == BOLT_COLLECTED || (step == USE_KEY && MapPieceCollected());
  if (step == LIFTED) {
    if (level) level->DeactivateHint();
    PauseTutorial();
    Unsubscribe();
    eng::log("Tutorial complete");
    return;
  }
  if (pauses)
    PauseTutorial();
  else
    StartNextStep();
}

void Tutorial::PauseTutorial() {
  if (textBox) textBox->Hide();
  if (step == COLLECT_MAP) return;
  if (level) level->ActivateComponents(true);
  if (Inventory::instance) Inventory::instance->Unfocus();
  LevelUI* ui = LevelUI::instance;
  if (!ui) return;
  // View 0 is MAIN and -1 means no level; the back button is not shown for either.
  if (CurrentViewId() > 0) ui->ShowBackButton(false, 2);
  ui->ShowHelpButton(false);
}

// --- reactions ---

void Tutorial::HandleLevelEvent(EventManager::LevelEventType type, Level*, const Value& data) {
  if (!active) return;
  if (type == LE::InfoBoxTapped) {
    // These steps end only by the back button, by selecting the scissors and by combining.
    if (step == BACK_BUTTON || step == COMBINE1 || step == COMBINE2) return;
    FinishStep();
    return;
  }
  if (type == LE::EndCutscene) {
    StartNextStep();
    return;
  }
  if (type != LE::OpenView) return;
  // The ring lives outside the views: it must not stay behind over a room the player has left. The
  // reactions below (or the focus of a step they start) put it back round the new target.
  PlaceRing(nullptr);
  switch (data.AsInt(-1)) {
    case MAIN:
      // stepInProgress turns false once BOLT_COLLECTED has paused, so later returns to the main
      // view do not focus the control view again.
      if (step == BOLT_COLLECTED && stepInProgress)
        FocusNow(controlView_.get());
      else if (step == BACK_BUTTON)
        FinishStep();
      break;
    case LADDER:
      // While the wheel still exists, opening this view restarts its step, even from a later one.
      // An object already marked for destruction counts as gone, though the weak reference may
      // still hold.
      if (wheel_ && !wheel_->object().isDestroyPending()) JumpTo(COLLECT_WHEEL);
      break;
    case LOCKER:
      if (HasItem(KEY)) JumpTo(USE_KEY);
      break;
    case PERISCOPE:
      if (step == TAP_ON_WINDOW)
        FinishStep();
      else if (HasItem(CUT_TAPE))
        JumpTo(USE_BAND);
      break;
    case CONTROL_PANEL:
      if (step == BOLT_COLLECTED) {
        FocusNow(lever_.get());
        if (LevelUI::instance) LevelUI::instance->HideBackButton();
      }
      break;
    case VENT:
      // Only forwards: coming back to the vent later never restarts the bolt step.
      if (step <= BAND_USED) JumpTo(COLLECT_BOLT);
      break;
    default:
      break;
  }
}

void Tutorial::HandleViewEvent(EventManager::ViewEventType type, View*, const Value&) {
  switch (type) {
    case VE::LEVEL1_LADDER_ROOM_DOOR_OPENED:
    case VE::LEVEL1_WATER_LOWERED:
    case VE::LEVEL1_SUBMARINE_RAISED:
      FinishStep();
      break;
    case VE::LEVEL1_LOCKER_OPENED:
      PlaceRing(nullptr);
      if (LevelUI::instance) LevelUI::instance->HideHintArrow();
      world().scheduler().invoke(this, kFinishStep, kLockerFinishDelay, [this] { FinishStep(); });
      break;
    case VE::LEVEL1_YELLOW_SHIRT_MOVED:
      // Only the ring and the level's focus move on to the red shirt; FocusOn would re-aim the
      // hint arrow as well. The pending focus is cancelled so that the step's own target does not
      // take over again.
      world().scheduler().cancel(this, kFocus);
      PlaceRing(redShirt_.get());
      if (level) level->FocusOnComponent(redShirt_.get());
      break;
    case VE::LEVEL1_RED_SHIRT_MOVED:
      // With the piece already held there is nothing to fetch, so the player is set free;
      // otherwise the jump from UNLOCKED_SLIDE to COLLECT_MAP passes over the combining steps 9 to
      // 11.
      if (MapPieceCollected()) {
        PlaceRing(nullptr);
        if (level) {
          level->Unfocus();
          level->ActivateComponents(true);
        }
      } else {
        JumpTo(COLLECT_MAP);
      }
      break;
    default:
      break;
  }
}

void Tutorial::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  const std::string itemType = item ? item->type : std::string();
  switch (type) {
    case IE::Collect:
      // Either of the scissors and the tape may come first: COMBINE1 starts with the one that
      // completes the pair.
      if (itemType == WHEEL || itemType == BOLT)
        FinishStep();
      else if ((itemType == SCISSORS || itemType == TAPE) && HasItem(SCISSORS) && HasItem(TAPE))
        JumpTo(COMBINE1);
      break;
    case IE::Select:
      if (itemType == SCISSORS && step == COMBINE1) FinishStep();
      break;
    case IE::Combine:
      FinishStep();
      break;
    default:
      break;
  }
}

void Tutorial::HandleMapPieceEvent(EventManager::MapPieceEventType type, int) {
  // Waits for the window to close rather than for the piece to be collected, so the next text does
  // not come up while it is open.
  if (type == ME::WindowClosed && step == COLLECT_MAP) FinishStep();
}

void Tutorial::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt, const Value&) {
  // The step does not end here but in HandleMapPieceEvent. A null component is refused first, so
  // it cannot equal a map_ whose object is gone.
  if (!active || !component || component != map_.get() || evt != CE::Action) return;
  PlaceRing(nullptr);
  if (LevelUI::instance) {
    LevelUI::instance->HideHintArrow();
    LevelUI::instance->HideInfo();
  }
}

}  // namespace mw
