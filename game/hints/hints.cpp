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

View* viewAt(const Level& level, int id) {
  return id >= 0 && id < static_cast<int>(level.views.size()) ? level.views[static_cast<size_t>(id)] : nullptr;
}

// Shown within its view: the object and every group above it up to the view's own object.
bool shownInView(const eng::Object& o, const View& view) {
  for (const eng::Object* p = &o; p && p != &view.object(); p = p->parent())
    if (!p->activeSelf()) return false;
  return true;
}

// Whether the player can walk into `view` from where they are: they can always go back up from the view on
// screen, and every view below that on the way down needs an open door (enabled and shown) in the view
// before it, or, for an item's close-up, the item in the bar. A view with no door at all is opened by the
// story and counts as open.
bool wayOpen(const Level& level, const View& view) {
  std::vector<int> behind{0};
  for (const View* v = level.currentView; v && v->id != 0 && behind.size() <= level.views.size();
       v = viewAt(level, v->hintParentId))
    behind.push_back(v->id);
  const View* v = &view;
  // Bounded by the number of views, so a loop in the scene's parent links cannot hang the game.
  for (size_t guard = 0; v && guard <= level.views.size(); ++guard) {
    if (std::find(behind.begin(), behind.end(), v->id) != behind.end()) return true;
    if (!v->isEnabled) return false;
    if (v->isPopup && !v->inventoryItemId.empty() && !held(v->inventoryItemId)) return false;
    const View* before = viewAt(level, v->hintParentId);
    if (!before) return false;
    bool doors = false;
    bool open = false;
    for (auto& weak : before->components) {
      auto* t = dynamic_cast<Touchable*>(weak.get());
      if (!t || t->touchableType != Touchable::TouchableType::OpenView || t->viewId != v->id) continue;
      doors = true;
      open = open || (t->isEnabled && shownInView(t->object(), *before));
    }
    if (doors && !open) return false;
    v = before;
  }
  return false;
}

// A hint must point at something the player can act on now: a lock behind a shut door or a handle in a
// hidden group is not offered, rather than pointed at in vain (or opened for the player by the hint).
bool canActNow(const Level& level, const View& view, const BaseComponent& c) {
  return shownInView(c.object(), view) && wayOpen(level, view);
}

void gatherView(Level& level, View& view, std::vector<std::shared_ptr<Hint>>& out) {
  for (auto& weak : view.components) {
    BaseComponent* c = weak.get();
    if (!c || !c->isEnabled || !c->hasHint || !c->object().activeSelf() || !c->hintEnabled) continue;
    if (!canActNow(level, view, *c)) continue;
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
