// The girl in her broken car. The view keeps track of the three repairs (hose, brackets, candles);
// once all three are done the lid shuts, the engine starts and the girl offers her card.
#pragma once
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class Touchable;

class BrokenCarView : public View {
 public:
  static constexpr int CANDLES_VIEW = 2;
  static constexpr int MARBLE_LOCK_VIEW = 3;
  static constexpr const char* CARD = "card";

  eng::Object* cageOpened = nullptr;
  eng::Object* newHose = nullptr;
  eng::Object* brackets = nullptr;
  eng::Object* smoke = nullptr;
  eng::Object* road = nullptr;
  eng::Object* spears = nullptr;
  eng::Object* greenRotator = nullptr;
  eng::Object* blueRotator = nullptr;
  eng::Object* closedGates = nullptr;
  std::vector<eng::Object*> openDoors;
  eng::Object* car = nullptr;
  eng::Object* briefcase = nullptr;
  eng::Object* carSmoke = nullptr;
  // The open bonnet and what shows inside it; they fade out as the lid shuts.
  std::vector<eng::Object*> engineParts;
  eng::Object* lidClosed = nullptr;
  BaseComponent* engineInteractable = nullptr;
  Touchable* card = nullptr;
  std::vector<eng::Object*> headlights;
  std::vector<eng::Object*> pose1;
  std::vector<eng::Object*> pose2;
  Character* girl = nullptr;
  // The girl's face for each state of `girl`.
  std::vector<eng::Object*> faces;
  float carShakeAmount = 0.4f;

  bool hoseDone = false;
  bool bracketsDone = false;
  bool engineDone = false;
  bool ready = false;

  static constexpr float CLOSE_LID_DELAY = 2;
  static constexpr float FADE_TIME = 0.3f;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  // Runs once, the first time hose, brackets and engine are all done.
  void TestCar();
  void CloseLid();

 private:
  void LidShut();
  void SetGirlState(int state);
  eng::Weak<Touchable> card_;
};

}  // namespace mw
