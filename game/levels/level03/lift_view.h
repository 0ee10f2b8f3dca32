// Inside the lift: its cable box, the call button and an owl who has made the cabin her home; the sky shows
// through the window. The button turns from red to yellow once the cables are joined; pressed in the dark
// it only makes the owl hoot; with the light on the lift rises out of the tower. The owl's bob and the
// cabin light are declared in the scene.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "game/scene/view.h"

namespace eng {
class HudText;
}

namespace mw {

class LiftView : public View {
 public:
  static constexpr int LIFT_CABLES_VIEW = 4;
  static constexpr const char* BUTTON = "button";
  static constexpr const char* OWL = "pivotOwl";
  static constexpr float BUTTON_DELAY = 0.7f;
  static constexpr float BUTTON_FADE = 0.3f;
  static constexpr float RISE_DELAY = 1.2f;
  static constexpr float RISE_TIME = 3;
  static constexpr float BUBBLE_GROW = 0.8f;
  static constexpr float BUBBLE_STAY = 1;
  static constexpr float BUBBLE_SHRINK = 0.15f;
  static constexpr const char* kTurnYellow = "TurnYellow";

  std::vector<eng::Object*> cablesOn;
  std::vector<eng::Object*> cablesOff;
  BaseComponent* cablesInteractable = nullptr;
  BaseComponent* liftButton = nullptr;
  eng::Object* sky = nullptr;
  eng::Object* bubble = nullptr;
  // The point the bubble's tail points at (by the owl's head), and where the bubble's middle lies from its
  // tail tip, in canvas units.
  eng::Object* bubbleTip = nullptr;
  eng::Vec2 bubbleOffset{136, 114};
  BaseComponent* owlChar = nullptr;
  eng::HudText* bubbleText = nullptr;
  eng::Object* yellowButtonPressed = nullptr;
  eng::Object* yellowButtonUnpressed = nullptr;
  eng::Object* redButtonPressed = nullptr;
  eng::Object* redButtonUnpressed = nullptr;
  // Where the sky ends up, and how large, once the lift has risen.
  eng::Vec3 skyRisenPosition{11.38f, 6.08f, 1};
  float skyRisenScale = 1.8167f;
  bool buttonActive = false;
  bool lightOn = false;
  bool owlSpeaking = false;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  void OwlSpeak();

 private:
  void PressButton();
  void PlaceBubble();
  void TurnYellow();
};

}  // namespace mw
