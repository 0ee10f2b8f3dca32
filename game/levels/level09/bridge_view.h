// The overview of the canyon road (the main view): it mirrors everything done in the close-ups (the
// shaft, the engine, the girl's card, the reader, the rotators, the gates) and shows the bridge
// extending over the gap.
#pragma once
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Blinkable;

class BridgeView : public View {
 public:
  static constexpr int CANDLES_VIEW = 2;
  static constexpr int MARBLE_LOCK_VIEW = 3;

  eng::Object* latchParts = nullptr;
  eng::Object* openedShaft = nullptr;
  eng::Object* newHose = nullptr;
  eng::Object* brackets = nullptr;
  eng::Object* steam = nullptr;
  eng::Object* car = nullptr;
  eng::Object* briefcase = nullptr;
  eng::Object* carSmoke = nullptr;
  // The card in the girl's hand; it goes with the card she gives (same name).
  eng::Object* card2 = nullptr;
  std::vector<eng::Object*> engineParts;
  eng::Object* closedLid = nullptr;
  std::vector<eng::Object*> pose1;
  std::vector<eng::Object*> pose2;
  std::vector<eng::Object*> headlights;
  // The close-up of the engine; nothing is left to do there once the lid is shut.
  BaseComponent* engineInteractable = nullptr;
  BaseComponent* controlInteractable = nullptr;
  eng::Object* card = nullptr;  // the card in the reader
  Blinkable* greenSign = nullptr;
  Blinkable* redSign = nullptr;
  BaseComponent* gateInteractable = nullptr;
  eng::Object* spears = nullptr;
  eng::Object* road = nullptr;
  eng::Object* greenRotator = nullptr;
  eng::Object* blueRotator = nullptr;
  eng::Object* closedGates = nullptr;
  std::vector<eng::Object*> openDoors;
  float carShakeAmount = 0.4f;

  static constexpr float SPEARS_LOWERED_Y = -2.45f;
  static constexpr eng::Vec3 ROAD_EXTENDED{2.474f, -0.797f, 0};
  static constexpr float BRIDGE_DELAY = 3;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;

 private:
  void StartCar();
  void ShowRunningCar();
  void CardUsed();
  void ExtendBridge();
  void OpenGates();
  eng::Weak<eng::Object> card2_;
};

}  // namespace mw
