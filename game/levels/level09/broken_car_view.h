// The girl in her broken car. The view keeps track of the three repairs (hose, brackets, candles) and
// reports the engine fixed once all three are done; the scene declares what follows (the lid shuts, the
// engine starts, the girl offers her card) and what the view mirrors of the rest of the road.
#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;

class BrokenCarView : public View {
 public:
  static constexpr int CANDLES_VIEW = 2;
  static constexpr const char* CARD = "card";
  // The message the scene sends once the engine runs.
  static constexpr const char* ENGINE_RUNNING = "EngineRunning";
  static constexpr float GIRL_SAYS_DELAY = 1;

  eng::Weak<Character> girl;
  // The girl's face for each state of `girl`.
  std::vector<eng::Weak<eng::Object>> faces;

  bool hoseDone = false;
  bool bracketsDone = false;
  bool engineDone = false;
  bool ready = false;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {ENGINE_RUNNING};
    return kMessages;
  }

  // Reports the engine fixed once, the first time hose, brackets and engine are all done.
  void TestCar();

 private:
  void SetGirlState(int state);
};

}  // namespace mw
