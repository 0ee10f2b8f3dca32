#include "game/hints/hints.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/inventory/inventory.h"
#include "game/inventory/item_combination.h"
#include "game/scene/inventory_reactor.h"
#include "game/scene/level.h"
#include "game/scene/puzzle.h"
#include "game/scene/touchable.h"
#include "game/scene/view.h"

namespace mw {

std::vector<std::shared_ptr<Hint>> Hints::availableHints;
std::vector<int> Hints::skippablePuzzles;
bool Hints::canSkipPuzzle = false;

namespace {

bool held(const std::string& item) {
  return !item.empty() && Inventory::instance && Inventory::instance->GetItemOfType(item) != nullptr;
}

bool skippable(View* v) {
  auto* p = dynamic_cast<Puzzle*>(v);
  return p && p->canSkip && !p->isComplete && p->hintEnabled;
}

void gatherView(Level& level, View& view, std::vector<std::shared_ptr<Hint>>& out) {
  for (auto& weak : view.components) {
    BaseComponent* c = weak.get();
    if (!c || !c->isEnabled || !c->hasHint || !c->object().activeSelf() || !c->hintEnabled) continue;
    auto* t = dynamic_cast<Touchable*>(c);
    if (t && t->touchableType == Touchable::TouchableType::OpenView) {
      View* target = t->viewId >= 0 && t->viewId < static_cast<int>(level.views.size())
                         ? level.views[static_cast<size_t>(t->viewId)]
                         : nullptr;
      if (!target || !target->isEnabled || target->wasOpened || !target->hintEnabled) continue;
      auto h = std::make_shared<Hint>();
      h->SetData(view.id, view.object().name(), "");
      out.push_back(h);
    }
    if (t && t->touchableType == Touchable::TouchableType::UseTarget && !held(t->itemId)) continue;
    if (auto* r = dynamic_cast<InventoryReactor*>(c); r && !held(r->itemId)) continue;
    auto h = std::make_shared<Hint>();
    h->SetData(c, view.id);
    out.push_back(h);
  }
}

}  // namespace

void Hints::Init() {
  availableHints.clear();
  skippablePuzzles.clear();
  canSkipPuzzle = false;
}

void Hints::UpdateHintsList() {
  availableHints.clear();
  skippablePuzzles.clear();
  Level* level = Level::instance;
  canSkipPuzzle = level && level->currentView && skippable(level->currentView);
  if (!level) return;
  for (View* v : level->views) {
    if (!v || !v->isEnabled) continue;
    if (v->isPopup && !v->wasOpened && held(v->inventoryItemId)) {
      auto h = std::make_shared<Hint>();
      h->SetData(v->id, v->object().name(), v->inventoryItemId);
      availableHints.push_back(h);
    }
    gatherView(*level, *v, availableHints);
    if (v != level->currentView && skippable(v)) skippablePuzzles.push_back(v->id);
  }
  if (Inventory::instance)
    for (const ItemCombination& c : Inventory::instance->GetAvailableCombinations()) {
      auto h = std::make_shared<Hint>();
      h->SetData(c);
      availableHints.push_back(h);
    }
  for (auto& h : availableHints) h->CalculateScore(level->currentViewId);
  // Stable: candidates of equal score keep their gathering order.
  std::stable_sort(availableHints.begin(), availableHints.end(),
                   [](const auto& a, const auto& b) { return Hint::Compare(*a, *b) < 0; });
  DumpHints();
}

void Hints::ShowHint() {
  if (!Level::instance) return;
  if (!availableHints.empty()) {
    Level::instance->ActivateHint(availableHints.front());
  } else if (!skippablePuzzles.empty()) {
    Level::instance->OpenView(skippablePuzzles.front(), 0);
  }
}

void Hints::SkipPuzzle() {
  if (canSkipPuzzle && Level::instance) Level::instance->SkipPuzzle();
}

void Hints::DumpHints() {
  std::string text = "Hints:";
  for (auto& h : availableHints) text += "\n" + h->ToString();
  eng::log(text);
}

void Hint::SetData(BaseComponent* targetComponent, int closeup) {
  viewId = closeup;
  component.reset(targetComponent);
  name = targetComponent ? targetComponent->object().name() : std::string();
  if (auto* t = dynamic_cast<Touchable*>(targetComponent);
      t && t->touchableType == Touchable::TouchableType::UseTarget) {
    hintType = HintType::UseItem;
    item1 = t->itemId;
  } else if (auto* r = dynamic_cast<InventoryReactor*>(targetComponent)) {
    hintType = HintType::InventoryReaction;
    item1 = r->itemId;
  } else {
    hintType = HintType::Touch;
  }
}

void Hint::SetData(const ItemCombination& c) {
  hintType = HintType::CombineItems;
  name = "Combine " + c.itemId1 + c.itemId2;
  item1 = c.itemId1;
  item2 = c.itemId2;
  viewId = -1;
  component.reset();
}

void Hint::SetData(int view, const std::string& viewName, const std::string& popUpItem) {
  hintType = HintType::OpenView;
  viewId = view;
  item1 = popUpItem;
  name = viewName.size() > 4 ? viewName.substr(0, viewName.size() - 4) : std::string();
  component.reset();
}

void Hint::CalculateScore(int currentCloseup) {
  int match = viewId == currentCloseup ? BONUS_VIEW_MATCH : 0;
  score = 10 - static_cast<int>(hintType) + match;
  if (hintType == HintType::CombineItems) score += BONUS_COMBINE_ITEMS;
}

int Hint::Compare(const Hint& a, const Hint& b) {
  if (a.score < b.score) return 1;
  if (a.score > b.score) return -1;
  return 0;
}

}  // namespace mw
