#include "game/levels/level03/lift_cables_view.h"

#include "game/levels/level03/wire.h"

namespace mw {

void LiftCablesView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.field("wires", &LiftCablesView::wires);
}

void LiftCablesView::Init() {
  Puzzle::Init();
  for (Wire* w : wires)
    if (w) {
      w->main = this;
      w->ShowState();
    }
}

Wire* LiftCablesView::FindWire(const std::string& id) const {
  for (Wire* w : wires)
    if (w && w->id == id) return w;
  return nullptr;
}

bool LiftCablesView::AllToggled() const {
  for (Wire* w : wires)
    if (w && !w->toggled) return false;
  return true;
}

std::vector<bool> LiftCablesView::ToggledFlags() const {
  std::vector<bool> flags;
  for (Wire* w : wires) flags.push_back(w && w->toggled);
  return flags;
}

void LiftCablesView::OnUpdate(IPuzzlePart* puzzlePart) {
  auto* wire = dynamic_cast<Wire*>(puzzlePart);
  if (!wire || isComplete) return;
  wire->Toggle();
  for (const std::string& id : wire->connections)
    if (Wire* other = FindWire(id)) other->Toggle();
  if (!isComplete && AllToggled()) OnComplete();
}

void LiftCablesView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (Wire* w : wires)
    if (w && !w->toggled) w->Toggle();
  if (!isComplete) OnComplete();
}

void LiftCablesView::Close() {
  Puzzle::Close();
  Value::List flags;
  for (bool b : ToggledFlags()) flags.emplace_back(b);
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_CABLES_UPDATED, this, Value(std::move(flags)));
}

}  // namespace mw
