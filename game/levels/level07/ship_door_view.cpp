/*
 * Runs a combination lock that needs both a colour code and an inserted key. A touched button
 * advances its own state and then reports to the view, which redraws it and tests the whole lock;
 * inserting the skull runs the same test, so the two conditions can be met in either order. On
 * closing, the view sends out the button states for others to mirror.
 */
#include "game/levels/level07/ship_door_view.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/level.h"
#include "game/scene/motion_input.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

void DoorButton::describe(eng::Fields& f) { f.field("state", &DoorButton::state).field("image", &DoorButton::image); }

void DoorButton::onTouchDown() {
  if (!main || main->isComplete || LevelPointerOverHud(world())) return;
  if (Level::instance && Level::instance->inCutScene) return;
  Sounds::Play("UIClick", 1, true);
  // The state must change before the report, since OnUpdate draws and tests the new one. Touches
  // only go forward: from 3, reaching 2 takes four more, through 4, 0 and 1.
  Advance();
  main->OnUpdate(this);
}

void ShipDoorView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("buttons", &ShipDoorView::buttons)
      .required("colors", &ShipDoorView::colors)
      .field("skullPut", &ShipDoorView::skullPut)
      .field("barbellLoaded", &ShipDoorView::barbellLoaded);
}

void ShipDoorView::Init() {
  Puzzle::Init();
  // Skipping needs the skull in and the code shown.
  canSkip = skullPut && barbellLoaded;
  for (DoorButton* b : buttons)
    if (b) {
      b->main = this;
      ShowColor(*b);
    }
}

void ShipDoorView::Close() {
  Puzzle::Close();
  EventManager::FireViewEvent(VE::LEVEL7_UPDATE_COLORS, this, States());
}

Value ShipDoorView::States() const {
  Value::List states;
  // A missing button is sent as 0 so that later states keep their index.
  for (const DoorButton* b : buttons) states.emplace_back(b ? b->state : 0);
  return states;
}

void ShipDoorView::HandleViewEvent(VE type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type != VE::LEVEL7_BARBELL_LOADED) return;
  barbellLoaded = true;
  canSkip = skullPut;
}

void ShipDoorView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != SKULL_TARGET) return;
  if (evt == CE::Action) {
    EventManager::FireViewEvent(VE::LEVEL7_SKULL_PUT, this);
  } else if (evt == CE::ActionComplete) {
    skullPut = true;
    canSkip = barbellLoaded;
    // The colours may already be right when the skull goes in, and no further touch would come to
    // test them.
    Test();
  }
}

void ShipDoorView::OnUpdate(IPuzzlePart* part) {
  auto* b = dynamic_cast<DoorButton*>(part);
  if (!b) return;
  ShowColor(*b);
  Test();
}

void ShipDoorView::ShowColor(DoorButton& button) const {
  // A state with no picture leaves the button looking as it did.
  if (button.state < 0 || button.state >= static_cast<int>(colors.size())) return;
  eng::Sprite* s = button.image.get();
  if (!s) s = button.object().getComponent<eng::Sprite>();
  if (s) s->picture = colors[static_cast<size_t>(button.state)];
}

bool ShipDoorView::IsSolved() const {
  if (!skullPut || buttons.size() != correctCombo.size()) return false;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (!buttons[i] || buttons[i]->state != correctCombo[i]) return false;
  return true;
}

void ShipDoorView::Test() {
  if (!isComplete && IsSolved()) OnComplete();
}

void ShipDoorView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < buttons.size() && i < correctCombo.size(); ++i) {
    if (!buttons[i]) continue;
    buttons[i]->state = correctCombo[i];
    ShowColor(*buttons[i]);
  }
  // Setting the colours alone does not open the lock: IsSolved still wants the skull, which
  // canSkip has already required.
  Test();
}

}  // namespace mw
