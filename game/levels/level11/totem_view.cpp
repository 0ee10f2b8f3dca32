/*
 * Runs a game console puzzle in two stages: a maze steered with a controller, then a menu of
 * moods. The floppy starts the loading, the battery makes the controller work, and the two may
 * come in either order. Button presses go from RemoteControlButton to TotemView, which moves the
 * pointer until the maze is solved and from then on passes them to the screen controller. The
 * screen reports a confirmed mood back, and the right one completes the puzzle. TotemView's
 * complete means the maze is done, while isComplete means the whole puzzle is.
 */
#include "game/levels/level11/totem_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_item.h"
#include "game/scene/inventory_reactor.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"
#include "game/scene/scene_ref.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"
#include "game/text/language.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;

namespace {

std::string Upper(std::string s) {
  // Works byte by byte; the cast matters because toupper is undefined for a negative char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void SetText(eng::Object* o, const std::string& text) {
  if (!o) return;
  if (auto* t = o->getComponent<eng::HudText>()) t->text = text;
  if (auto* t = o->getComponentInChildren<eng::HudText>(true)) t->text = text;
}

}  // namespace

// --- the screen texts' anchors ---

void WorldAnchor::describe(eng::Fields& f) { f.required("target", &WorldAnchor::target); }

void WorldAnchor::Place() {
  // Repeated on each update, so the text keeps to its target when the target or the camera moves.
  if (eng::Object* t = target.get()) Utils::SetHudPosition(object(), Utils::WorldToCanvasPosition(t->position()));
}

void WorldAnchor::update() { Place(); }

// --- a button of the controller ---

void RemoteControlButton::onTouchDown() {
  if (!isEnabled || !isActive || LevelPointerOverHud(world())) return;
  eng::Object* o = &object();
  // The press animation runs by itself; the button's effect below does not wait for it.
  Utils::ScaleTo(o, {PRESS_SCALE, PRESS_SCALE, 1}, PRESS_TIME, eng::Ease::OutQuad).onComplete([o] {
    Utils::ScaleTo(o, {1, 1, 1}, PRESS_TIME, eng::Ease::OutQuad);
  });
  if (main) main->OnButtonDown(object().name());
  // Lets the level retire a hint that pointed here.
  DispatchEvent(ComponentEventType::Action);
}

// --- the screen ---

void TotemScreenController::describe(eng::Fields& f) {
  f.required("loadingText", &TotemScreenController::loadingText)
      .required("loadingText2", &TotemScreenController::loadingText2)
      .required("selectText", &TotemScreenController::selectText)
      .required("gameplayText", &TotemScreenController::gameplayText)
      .required("fullScreenIcons", &TotemScreenController::fullScreenIcons)
      .field("gameElements", &TotemScreenController::gameElements)
      .required("fullScreenIconsHolder", &TotemScreenController::fullScreenIconsHolder)
      .required("moodSelectorIcons", &TotemScreenController::moodSelectorIcons)
      .required("selectorArrow", &TotemScreenController::selectorArrow);
}

eng::Object* TotemScreenController::Icon(int index) const {
  // Gives null for an index below 0 or past the end, as well as for an icon that no longer exists.
  return index >= 0 && static_cast<size_t>(index) < fullScreenIcons.size() ? fullScreenIcons[index].get() : nullptr;
}

eng::Vec3 TotemScreenController::SelectorPosition(int index) const {
  eng::Object* menu = moodSelectorIcons.get();
  // The marks are named by index, so mood 2 looks for "pos2".
  eng::Object* mark = menu ? menu->find("pos" + std::to_string(index)) : nullptr;
  eng::Object* arrow = selectorArrow.get();
  // Without a mark the arrow's present position is returned, so a move to it goes nowhere.
  if (!mark || !arrow) return arrow ? arrow->localPosition() : eng::Vec3{};
  eng::Vec2 w = mark->position().xy();
  eng::Vec2 local = arrow->parent() ? arrow->parent()->inverseTransformPoint(w) : w;
  // Only x follows the mark; the arrow keeps its own height and depth.
  return {local.x, arrow->localPosition().y, arrow->localPosition().z};
}

void TotemScreenController::Init() {
  SetText(loadingText.get(), Upper(Language::GetText("nerdyOs")) + " v. 1.0");
  SetText(loadingText2.get(), Upper(Language::GetText("enteringGame")));
  SetText(selectText.get(), Upper(Language::GetText("chooseMood")));
  SetText(gameplayText.get(), Upper(Language::GetText("gamePlay")) + " v. 3.25");
  for (auto* o : {loadingText.get(), loadingText2.get(), selectText.get()})
    if (o) Utils::SetAlpha(*o, 0);
  ShowElements(false);
  ShowMenu(false);
  // At rest the screen shows the nerd's present mood, the first picture.
  for (int i = 0; i < static_cast<int>(fullScreenIcons.size()); ++i) Utils::Show(Icon(i), i == currentIconIndex);
}

void TotemScreenController::ShowElements(bool flag) {
  for (auto& e : gameElements) Utils::Show(e.get(), flag);
  Utils::Show(gameplayText.get(), flag);
}

void TotemScreenController::ShowMenu(bool flag) {
  Utils::Show(moodSelectorIcons.get(), flag);
  Utils::Show(selectorArrow.get(), flag);
  if (eng::Object* t = selectText.get()) Utils::FadeShown(t, flag ? 1.0f : 0.0f, 0.1f);
}

// A wrong mood on display still counts as being in the menu, because the player can reset and
// choose again. The right mood ends it for good.
bool TotemScreenController::InMenu() const { return main && main->complete && !correctMoodSelected; }

void TotemScreenController::LoadGame() {
  if (busy) return;
  busy = true;
  eng::Object* holder = fullScreenIconsHolder.get();
  // Two animations start here. This one shrinks the mood picture and then clears busy; the
  // blinking texts run separately and lead to ShowGame, so it is isPlaying, not busy, that tells
  // when the game has loaded.
  Utils::ScaleTo(holder, {0, 0, 1}, 0.5f, eng::Ease::InBack, 0.5f).onComplete([this] {
    busy = false;
    Utils::Show(Icon(currentIconIndex), false);
  });
  eng::Object* first = loadingText.get();
  if (eng::Object* second = loadingText2.get())
    Utils::FadeShown(second, 1, 0.5f, 1).setEase(eng::Ease::InOutQuad).setLoops(LOADING_LOOPS, eng::LoopType::Yoyo);
  // Only the first text carries the step to ShowGame; if it is missing the game appears at once.
  if (first)
    Utils::FadeShown(first, 1, 0.5f, 1)
        .setEase(eng::Ease::InOutQuad)
        .setLoops(LOADING_LOOPS, eng::LoopType::Yoyo)
        .onComplete([this] { ShowGame(); });
  else
    ShowGame();
}

void TotemScreenController::ShowGame() {
  Sounds::Play("uiBeep", 0.5f, false);
  for (auto* o : {loadingText.get(), loadingText2.get()})
    if (o) Utils::SetAlpha(*o, 0);
  if (eng::Object* holder = fullScreenIconsHolder.get()) holder->setLocalScale({0, 0, 1});
  ShowElements(true);
  isPlaying = true;
  // Covers the battery being in before the game has loaded. When it comes later,
  // TotemView::ReceiveComponentEvent sets canSkip instead.
  if (main) main->canSkip = main->BatteryIn();
}

void TotemScreenController::OnGameComplete() {
  isPlaying = false;
  busy = false;
  ShowElements(false);
  ShowMenu(true);
  if (main) main->UpdateButtonHints();
}

void TotemScreenController::UpdateSelection(int step) {
  if (busy || moodSelected) return;
  busy = true;
  // Stops at both ends without wrapping: a step of -1 from index 0 stays at 0.
  currentIconIndex = std::clamp(currentIconIndex + step, 0, MOODS - 1);
  eng::Vec3 to = SelectorPosition(currentIconIndex);
  Utils::MoveLocal(selectorArrow.get(), to, SELECT_TIME, eng::Ease::OutQuad).onComplete([this] {
    busy = false;
    if (main) main->UpdateButtonHints();
  });
  // With no arrow to move, busy is released here so that the menu does not stay blocked.
  if (!selectorArrow.get()) busy = false;
}

void TotemScreenController::ConfirmSelection() {
  if (busy || moodSelected) return;
  busy = true;
  moodSelected = true;
  ShowMenu(false);
  Utils::Show(selectorArrow.get(), false);
  // The chosen picture is switched on while its holder is about to grow from zero size, so the
  // change itself is not seen.
  for (int i = 0; i < static_cast<int>(fullScreenIcons.size()); ++i) Utils::Show(Icon(i), i == currentIconIndex);
  if (eng::Object* holder = fullScreenIconsHolder.get()) {
    holder->setLocalScale({0, 0, 1});
    Utils::ScaleTo(holder, {1, 1, 1}, 0.5f, eng::Ease::OutBack, 0.1f).onComplete([this] {
      busy = false;
      if (main) main->UpdateButtonHints();
    });
  } else {
    busy = false;
  }
  // Set before the view is told, so InMenu is already false when the button hints are next worked
  // out.
  if (currentIconIndex == CORRECT_MOOD) correctMoodSelected = true;
  if (main) main->OnMoodUpdated(currentIconIndex);
}

void TotemScreenController::ResetSelection() {
  // Works only on a confirmed mood. The index is kept, so the arrow reappears at the mood last
  // chosen.
  if (busy || !moodSelected) return;
  moodSelected = false;
  if (eng::Object* holder = fullScreenIconsHolder.get()) holder->setLocalScale({0, 0, 1});
  Utils::Show(Icon(currentIconIndex), false);
  ShowMenu(true);
  if (main) main->UpdateButtonHints();
}

// --- the view ---

void TotemView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("screenController", &TotemView::screenController)
      .required("floppyTap", &TotemView::floppyTap)
      .required("batteryTap", &TotemView::batteryTap)
      .required("joystickReactor", &TotemView::joystickReactor)
      .required("entireController", &TotemView::entireController)
      .required("controllerSlot", &TotemView::controllerSlot)
      .required("battery", &TotemView::battery)
      .field("batteryIcon", &TotemView::batteryIcon)
      .required("floppyDisk", &TotemView::floppyDisk)
      .required("buttons", &TotemView::buttons)
      .field("slotOpenPosition", &TotemView::slotOpenPosition)
      .field("slotClosedPosition", &TotemView::slotClosedPosition)
      .field("floppyInsertedPosition", &TotemView::floppyInsertedPosition)
      .required("pointer", &TotemView::pointer)
      .field("targetPosition", &TotemView::targetPosition)
      .field("verticalWalls", &TotemView::verticalWalls)
      .field("horizontalWalls", &TotemView::horizontalWalls)
      .field("limits", &TotemView::limits)
      .field("pointerHalfSize", &TotemView::pointerHalfSize)
      .field("line", &TotemView::line);
}

void TotemView::Init() {
  Puzzle::Init();
  for (RemoteControlButton* b : buttons)
    if (b) {
      b->main = this;
      b->hasHint = false;
    }
  if (TotemScreenController* s = screenController.get()) {
    s->main = this;
    s->Init();
  }
  Utils::Show(battery.get(), false);
  // Has to be read before ResetMaze at the end of Init, which sends the pointer to this position.
  if (eng::Object* p = pointer.get()) startPosition = p->localPosition();
  if (eng::Object* c = entireController.get()) {
    controllerOffPos = c->localPosition();
    // Without the mark, raised and lowered are the same place and the controller does not travel.
    // With it, the mark's position is turned into the space of the controller's parent and the
    // depth is kept.
    controllerOnPos = controllerOffPos;
    if (eng::Object* on = c->find(SCREEN_POS)) {
      eng::Vec2 w = on->position().xy();
      eng::Vec2 local = c->parent() ? c->parent()->inverseTransformPoint(w) : w;
      controllerOnPos = {local.x, local.y, controllerOffPos.z};
    }
  }
  if (eng::Object* s = controllerSlot.get()) batterySlotPosCache = s->localPosition();
  // Down below the screen the controller is put away, so none of its buttons can be met by chance.
  Utils::Show(entireController.get(), false);
  if (eng::Object* icon = batteryIcon.get()) Utils::SetAlpha(*icon, 0);
  // The battery's place gets no hint until the slot has opened; OpenSlot turns it on.
  if (Touchable* t = batteryTap.get()) t->hintEnabled = false;
  ResetMaze();
}

bool TotemView::IsCurrent() const { return level && level->currentView == this; }

// The battery object's own active flag is the record of whether it is in: Init hides it and
// inserting it shows it.
bool TotemView::BatteryIn() const {
  eng::Object* b = battery.get();
  return b && b->activeSelf();
}

// Gives a position in the space of the pointer's parent, so that walls placed under other parents
// can be compared directly with the pointer's local position.
eng::Vec3 TotemView::InMazeSpace(const eng::Object& o) const {
  eng::Object* p = pointer.get();
  eng::Vec2 w = o.position().xy();
  eng::Vec2 local = p && p->parent() ? p->parent()->inverseTransformPoint(w) : w;
  return {local.x, local.y, 0};
}

// --- the controller ---

void TotemView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
  Puzzle::HandleInventoryEvent(type, item);
  if (type == EventManager::InventoryEventType::Select && item && item->type == JOYSTICK) {
    if (IsCurrent() && !controllerOpened) ControllerUp();
  } else if (type == EventManager::InventoryEventType::Deselect) {
    // Changing items deselects the old one first, so the controller waits before going down.
    // ControllerDown then checks what is selected by that time and stays up for the joystick or
    // the battery.
    world().scheduler().invoke(this, "HideController", HIDE_DELAY, [this] { ControllerDown(); });
  }
}

void TotemView::Open(int source) {
  Puzzle::Open(source);
  // Coming back with the controller still in hand brings it up at once.
  if (Inventory::instance && Inventory::instance->GetSelectedItemType() == JOYSTICK && !controllerOpened && !isComplete)
    ControllerUp();
}

void TotemView::ControllerUp() {
  if (InventoryReactor* r = joystickReactor.get()) r->hintEnabled = false;
  controllerOpened = true;
  world().scheduler().cancel(this, "HideController");
  Sounds::Play("whooshFast", 0.4f, true);
  eng::Object* c = entireController.get();
  // Ends a lowering still under way, which would otherwise pull against the move up.
  if (c) world().tweens().killTarget(c);
  Utils::Show(c, true);
  if (!BatteryIn()) OpenSlot();
  Utils::MoveLocal(c, controllerOnPos, CONTROLLER_TIME, eng::Ease::OutBack);
  UpdateButtonHints();
}

void TotemView::ControllerDown() {
  std::string selected = Inventory::instance ? Inventory::instance->GetSelectedItemType() : std::string();
  // The battery counts as well as the joystick, since it has to be put into the raised controller.
  if (selected == BATTERY || selected == JOYSTICK || !IsCurrent() || !controllerOpened) return;
  if (!BatteryIn()) CloseSlot(false);
  if (InventoryReactor* r = joystickReactor.get()) r->hintEnabled = true;
  controllerOpened = false;
  Sounds::Play("whooshFast", 0.4f, true);
  eng::Object* c = entireController.get();
  if (c) world().tweens().killTarget(c);
  Utils::MoveLocal(c, controllerOffPos, CONTROLLER_TIME, eng::Ease::InBack).onComplete([this] {
    // The controller may have been raised again in the meantime, and then it must stay visible.
    if (!controllerOpened) Utils::Show(entireController.get(), false);
  });
  UpdateButtonHints();
}

void TotemView::OpenSlot() {
  eng::Object* s = controllerSlot.get();
  Sounds::Play("ReleaseSlider", 0.2f, true);
  // The hint waits for the slot to be fully open; the check after this handles a missing slot,
  // where the hint is turned on at once.
  Utils::MoveLocalXY(s, slotOpenPosition, SLOT_TIME, eng::Ease::OutQuad).onComplete([this] {
    if (Touchable* t = batteryTap.get()) t->hintEnabled = true;
  });
  if (!s)
    if (Touchable* t = batteryTap.get()) t->hintEnabled = true;
}

// followUp is true after the battery has gone in and false when the controller is put away empty.
// Only the first case lights the battery icon and lets the controller work.
void TotemView::CloseSlot(bool followUp) {
  // A hint already showing on the battery's place is taken down, as there is nothing left to do
  // there.
  if (followUp && level && level->hint && batteryTap.get() && level->hint->component.get() == batteryTap.get())
    level->DeactivateHint();
  if (Touchable* t = batteryTap.get()) t->hintEnabled = false;
  Sounds::Play("ReleaseSlider", 0.2f, true);
  world().tweens().killTarget(controllerSlot.get());
  auto h = Utils::MoveLocalXY(controllerSlot.get(), slotClosedPosition, SLOT_TIME, eng::Ease::OutQuad);
  if (!followUp) return;
  h.onComplete([this] {
    if (!BatteryIn()) return;
    if (eng::Object* icon = batteryIcon.get()) Utils::FadeShown(icon, 1, 0.5f);
    // OnButtonDown ignores the maze buttons until this is set, so the controller responds only
    // after the slot has finished closing.
    controllerActive = true;
  });
}

// --- the floppy and the battery ---

void TotemView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                      const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component == batteryTap.get()) {
    if (evt == CE::Action) {
      Utils::Show(battery.get(), true);
      // With the game not yet loaded this stays false, and ShowGame sets it when loading ends.
      if (TotemScreenController* s = screenController.get()) canSkip = s->isPlaying;
      // The controller stays up: its item is taken again once the battery has left the bar.
      if (Inventory* inv = Inventory::instance)
        if (InventoryItem* joystick = inv->GetItemOfType(JOYSTICK)) inv->SelectItem(joystick);
    } else if (evt == CE::ActionComplete) {
      world().scheduler().invoke(this, "CloseSlot", SLOT_CLOSE_DELAY, [this] { CloseSlot(true); });
    }
  } else if (component == floppyTap.get()) {
    if (evt == CE::Action) {
      Utils::Show(floppyDisk.get(), true);
      EventManager::FireViewEvent(VE::LEVEL11_GAME_STARTED, this);
    } else if (evt == CE::ActionComplete) {
      // The disk first appears at the slot on Action, then slides in on ActionComplete; loading
      // begins when the slide ends.
      Utils::MoveLocalXY(floppyDisk.get(), floppyInsertedPosition, FLOPPY_TIME, eng::Ease::OutCirc, FLOPPY_DELAY)
          .onComplete([this] {
            Sounds::Play("LeverPulled", 0.5f, false);
            if (TotemScreenController* s = screenController.get()) s->LoadGame();
          });
    }
  }
}

// --- the maze ---

void TotemView::OnButtonDown(std::string_view name) {
  Sounds::Play("Click", 0.6f, true);
  TotemScreenController* s = screenController.get();
  if (!s) return;
  if (!complete) {
    // Needs the battery in with the slot shut and the game loaded. A press during a slide is
    // dropped, the reset button included.
    if (moving || !controllerActive || !s->isPlaying) return;
    if (name == LEFT)
      Move(-1, 0);
    else if (name == RIGHT)
      Move(1, 0);
    else if (name == UP)
      Move(0, 1);
    else if (name == DOWN)
      Move(0, -1);
    else if (name == RESET)
      ResetMaze();
    return;
  }
  // Once the right mood is confirmed the buttons do nothing more.
  if (s->correctMoodSelected) return;
  if (name == LEFT)
    s->UpdateSelection(-1);
  else if (name == RIGHT)
    s->UpdateSelection(1);
  else if (name == CONFIRM)
    s->ConfirmSelection();
  else if (name == RESET)
    s->ResetSelection();
}

// Finds how far the pointer slides in one direction: it starts from the limit on that side and is
// pulled back by walls in the way. The limits are ordered left, right, top, bottom, and a missing
// one counts as 0.
eng::Vec3 TotemView::StopPoint(eng::Vec3 from, int dx, int dy) const {
  eng::Vec3 stop = from;
  const float left = limits.size() > 0 ? limits[0] : 0, right = limits.size() > 1 ? limits[1] : 0;
  const float top = limits.size() > 2 ? limits[2] : 0, bottom = limits.size() > 3 ? limits[3] : 0;
  if (dx != 0) {
    stop.x = dx < 0 ? left : right;
    for (auto& w : verticalWalls) {
      if (!w.get()) continue;
      eng::Vec3 p = InMazeSpace(*w);
      bool between =
          dx < 0 ? (p.x < from.x && p.x > stop.x - pointerHalfSize) : (p.x > from.x && p.x < stop.x + pointerHalfSize);
      // A wall matters if its centre lies within half a pointer of the row of travel. The range
      // shrinks with stop, so the nearest wall wins in any list order. Moving right from 0 with
      // limit 5 and half size 0.5, a wall at 3 gives 2.5; one at 4 is then out of range, while one
      // at 2 gives 1.5.
      if (between && std::fabs(p.y - from.y) < pointerHalfSize) stop.x = p.x - dx * pointerHalfSize;
    }
  } else if (dy != 0) {
    stop.y = dy < 0 ? bottom : top;
    for (auto& w : horizontalWalls) {
      if (!w.get()) continue;
      eng::Vec3 p = InMazeSpace(*w);
      bool between =
          dy < 0 ? (p.y < from.y && p.y > stop.y - pointerHalfSize) : (p.y > from.y && p.y < stop.y + pointerHalfSize);
      if (between && std::fabs(p.x - from.x) < pointerHalfSize) stop.y = p.y - dy * pointerHalfSize;
    }
  }
  return stop;
}

void TotemView::Move(int dx, int dy) {
  eng::Object* p = pointer.get();
  if (!p) return;
  Sounds::Play("animateDown", 0.25f, true);
  eng::Vec3 from = p->localPosition();
  eng::Vec3 to = StopPoint({from.x, from.y, 0}, dx, dy);
  // Only the goal is set here; update carries the pointer there over the following frames. The
  // starting point goes into the trail so that it keeps its corner.
  linePoints.push_back(from);
  endPosition = {to.x, to.y, from.z};
  moving = true;
}

void TotemView::update() {
  Puzzle::update();
  if (!moving) return;
  eng::Object* p = pointer.get();
  if (!p) {
    moving = false;
    return;
  }
  eng::Vec3 at = p->localPosition();
  eng::Vec2 d = endPosition.xy() - at.xy();
  // Constant speed however far the slide goes: if a unit took 0.1 seconds, a frame of 0.02 seconds
  // would move the pointer 0.2 units.
  float step = world().deltaTime() / MOVE_TIME_PER_UNIT;
  // Landing exactly on the goal avoids overshooting. It also catches a slide of zero length, for
  // which the division below would be by zero.
  if (d.length() <= step) {
    p->setLocalPosition(endPosition);
    EndMove();
    return;
  }
  eng::Vec2 n = d * (step / d.length());
  p->setLocalPosition({at.x + n.x, at.y + n.y, at.z});
  linePoints.push_back(p->localPosition());
  RedrawTrail();
}

void TotemView::EndMove() {
  moving = false;
  eng::Object* p = pointer.get();
  eng::Vec2 at = p ? p->localPosition().xy() : eng::Vec2{};
  // Tested only when a slide ends, so passing over the target does not solve the maze.
  if ((at - targetPosition.xy()).length() < TARGET_REACHED) {
    world().scheduler().invoke(this, "MazeSolved", SOLVED_DELAY, [this] { MazeSolved(); });
    return;
  }
  linePoints.push_back(endPosition);
  RedrawTrail();
}

void TotemView::ResetMaze() {
  moving = false;
  eng::Object* p = pointer.get();
  if (p) p->setLocalPosition(startPosition);
  linePoints.clear();
  // The trail starts again from the start position, so the first slide has a point to be drawn
  // from.
  linePoints.push_back(startPosition);
  RedrawTrail();
}

void TotemView::RedrawTrail() {
  eng::LineRenderer* lr = line.get();
  if (!lr) return;
  lr->points.clear();
  for (const eng::Vec3& v : linePoints) lr->points.push_back(v.xy());
}

void TotemView::MazeSolved() {
  // Both a finished slide and a skip schedule this; whichever comes second finds the maze done and
  // stops.
  if (complete) return;
  ResetMaze();
  canSkip = false;
  // From here OnButtonDown sends the buttons to the mood menu.
  complete = true;
  if (TotemScreenController* s = screenController.get()) s->OnGameComplete();
}

// --- the moods ---

void TotemView::OnMoodUpdated(int index) {
  // Sent for wrong moods too, so listeners can show whichever mood was picked.
  EventManager::FireViewEvent(VE::LEVEL11_MOOD_UPDATED, this, index);
  if (index != TotemScreenController::CORRECT_MOOD) return;
  if (InventoryReactor* r = joystickReactor.get()) r->hasHint = false;
  // The joystick leaves the inventory at once, while completion waits out the delay.
  world().scheduler().invoke(this, "Complete", COMPLETE_DELAY, [this] {
    if (!isComplete) OnComplete();
  });
  if (Inventory::instance) Inventory::instance->RemoveItemOfType(JOYSTICK);
}

void TotemView::UpdateButtonHints() {
  TotemScreenController* s = screenController.get();
  std::string_view lit;
  // Points to the next button towards the right mood: right until the arrow has reached it, then
  // confirm, or reset after a wrong mood was confirmed. Outside the menu or during an animation
  // lit stays empty and no button gets a hint, which is why the screen calls this again when its
  // animations end.
  if (s && controllerOpened && s->InMenu() && !s->busy) {
    if (s->moodSelected)
      lit = RESET;
    else if (s->currentIconIndex < TotemScreenController::CORRECT_MOOD)
      lit = RIGHT;
    else
      lit = CONFIRM;
  }
  for (RemoteControlButton* b : buttons)
    if (b) b->hasHint = !lit.empty() && b->object().name() == lit;
}

// Skips the maze alone; the mood still has to be chosen by hand. The pointer is set on the target
// and the usual ending follows after the same delay as a real solution.
void TotemView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (complete) return;
  // Skipped once: the maze is as good as solved while its end is due.
  canSkip = false;
  moving = false;
  if (eng::Object* p = pointer.get()) p->setLocalPosition({targetPosition.x, targetPosition.y, p->localPosition().z});
  world().scheduler().invoke(this, "MazeSolved", SOLVED_DELAY, [this] { MazeSolved(); });
}

}  // namespace mw
