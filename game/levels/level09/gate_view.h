// The walled gate at the end of the road: two dogs guard it and the marble lock holds it shut.
#pragma once
#include "game/scene/view.h"

namespace mw {

class GateView : public View {
 public:
  static constexpr int MARBLE_LOCK_VIEW = 3;
  static constexpr const char* DOG1 = "dog1";
  static constexpr const char* DOG2 = "dog2";
  static constexpr eng::Vec3 DOG1_PUSHED{-4.57f, -6.97f, 0};
  static constexpr eng::Vec3 DOG2_PUSHED{6.28f, -6.97f, 0};
  static constexpr float OPEN_DELAY = 2;
  static constexpr float FADE_TIME = 0.3f;

  BaseComponent* marbleLockInteractable = nullptr;
  BaseComponent* exitInteractable = nullptr;
  eng::Object* closedGates = nullptr;
  eng::Object* leftDoor = nullptr;
  eng::Object* rightDoor = nullptr;
  eng::Object* greenRotator = nullptr;
  eng::Object* blueRotator = nullptr;

  static void describe(eng::Fields& f);

  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  void OpenGates();

 private:
  void PushDog(BaseComponent* dog, float direction, eng::Vec3 spot);
};

}  // namespace mw
