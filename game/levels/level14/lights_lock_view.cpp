/*
 * Builds a board of lights from one template and completes the puzzle when all of them are lit.
 * Init fills the board, leaving null at the holes, and the other methods rely on that null to pass
 * over them. A touched slot hands its row and column to Press, which toggles a cross of lights and
 * then runs Test. Skipping lights the whole board and goes through the same Test.
 */
#include "game/levels/level14/lights_lock_view.h"

#include <string>

#include "engine/input/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/motion_input.h"
#include "game/scene/scene_ref.h"
#include "game/scene/utils.h"

namespace mw {

// --- LightSlot ---

void LightSlot::onTouchDown() {
  if (LevelPointerOverHud(world())) return;
  Sounds::Play("UIClick", 1, true);
  if (main) main->Press(row, column);
}

void LightSlot::Set(bool on) {
  isOn = on;
  if (activeState) activeState->setActive(on);
}

// --- LightsLockView ---

void LightsLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("slotTemplate", &LightsLockView::slotTemplate)
      .required("reset", &LightsLockView::reset)
      .field("slotSize", &LightsLockView::slotSize)
      .field("startPosition", &LightsLockView::startPosition);
}

void LightsLockView::Init() {
  Puzzle::Init();
  eng::Object* source = Live(slotTemplate, *this, "slotTemplate");
  if (!source) return;
  source->setActive(false);
  for (int r = 0; r < SIZE; ++r)
    for (int c = 0; c < SIZE; ++c) {
      // The board entry stays null here, so At returns null and a press beside the hole toggles
      // fewer lights.
      if (IsHole(r, c)) continue;
      eng::Object* copy = eng::instantiate(world(), *source, &object());
      copy->setName("Light" + std::to_string(r) + std::to_string(c));
      float z = source->localPosition().z;
      // Columns run right and rows run down: with the default sizes, row 1, column 3 lands at x =
      // -0.94 + 3.96 = 3.02 and y = 2.66 - 1.32 = 1.34.
      copy->setLocalPosition({startPosition.x + slotSize.x * c, startPosition.y - slotSize.y * r, z});
      copy->setActive(true);
      LightSlot* slot = copy->getComponent<LightSlot>();
      if (!slot) continue;
      slot->main = this;
      slot->row = r;
      slot->column = c;
      slot->activeState = copy->find("onLight");
      // Must follow the lookup of activeState, or the lit picture would keep the state it has in
      // the template.
      slot->Set(false);
      board[static_cast<size_t>(r)][static_cast<size_t>(c)] = slot;
      if (auto* col = copy->getComponent<eng::Collider>()) objects.emplace_back(col);
    }
}

LightSlot* LightsLockView::At(int row, int column) const {
  // Lets Press ask for neighbours past the edge without checking them itself.
  if (row < 0 || row >= SIZE || column < 0 || column >= SIZE) return nullptr;
  return board[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

int LightsLockView::LightsOn() const {
  int n = 0;
  for (auto& row : board)
    for (LightSlot* s : row) n += s && s->isOn;
  return n;
}

void LightsLockView::Press(int row, int column) {
  if (isComplete) return;
  // A press at (0, 0) toggles three lights: itself, (1, 0) and (0, 1). At (1, 1) it toggles four,
  // since (1, 2) is a hole. Pressing the same place twice restores the board.
  for (auto [dr, dc] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    if (LightSlot* s = At(row + dr, column + dc)) s->Toggle();
  Test();
}

void LightsLockView::Test() {
  if (isComplete) return;
  for (auto& row : board)
    for (LightSlot* s : row)
      if (s && !s->isOn) return;
  if (BaseComponent* b = reset.get()) b->Enable(false);
  OnComplete();
}

void LightsLockView::ResetLights() {
  for (auto& row : board)
    for (LightSlot* s : row)
      if (s) s->Set(false);
}

void LightsLockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                           const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != RESET_BUTTON || evt != BaseComponent::ComponentEventType::Action) return;
  ResetLights();
  eng::Object* button = &component->object();
  // Read before either tween is started, so the second one can bring the button back to its full
  // size.
  eng::Vec3 s = button->localScale();
  // Held weakly because the button may be gone by the time the tween ends. The isComplete check
  // there keeps the button disabled if the lock was solved in the meantime.
  eng::Weak<BaseComponent> ref(component);
  Utils::ScaleTo(button, {s.x * RESET_SCALE, s.y * RESET_SCALE, s.z}, RESET_TIME, eng::Ease::OutQuad);
  Utils::ScaleTo(button, s, RESET_TIME, eng::Ease::OutQuad, RESET_TIME).onComplete([this, ref] {
    if (BaseComponent* b = ref.get(); b && !isComplete) b->Enable(true);
  });
}

void LightsLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (auto& row : board)
    for (LightSlot* s : row)
      if (s) s->Set(true);
  // Setting the lights directly does not run the test, so it is called here; it returns at once if
  // the puzzle is already complete.
  Test();
}

}  // namespace mw
