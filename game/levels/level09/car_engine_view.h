// The engine bay: the split hose comes out, the new hose and its brackets go in, and the close-up of
// the spark plugs (the candles puzzle) opens from here.
#pragma once
#include "game/scene/view.h"

namespace mw {

class CarEngineView : public View {
 public:
  static constexpr int CANDLES_VIEW = 2;
  static constexpr const char* HOSE_TARGET = "hoseTarget";
  static constexpr const char* BRACKETS_TARGET = "bracketsTarget";
  static constexpr const char* HOSE_BROKEN = "hoseBroken";

  BaseComponent* candlesInteractable = nullptr;

  static void describe(eng::Fields& f) {
    View::describe(f);
    f.field("candlesInteractable", &CarEngineView::candlesInteractable);
  }

  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
};

}  // namespace mw
