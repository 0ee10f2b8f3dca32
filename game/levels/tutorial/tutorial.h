// The guided tutorial of Level 1: nineteen numbered steps, each a text in the info box that usually
// points the hint arrow at one component and lets the player touch only that one until the step is done.
// Some steps leave the player free to explore (paused steps); the tutorial picks up again when the player
// reaches the place or the item the next step is about. It runs every time Level 1 is played.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"
#include "game/scene/event_manager.h"

namespace mw {

class InfoBox;
class InventoryItem;
class Level;
class Slider;
class Touchable;

class Tutorial : public eng::Component, public IComponentEventReceiver {
 public:
  static constexpr int START_STEP = 0;
  static constexpr int TAP_ON_WINDOW = 1;
  static constexpr int SLIDE_DOOR = 2;
  static constexpr int BACK_BUTTON = 3;
  static constexpr int GO_EXPLORE = 4;
  static constexpr int COLLECT_WHEEL = 5;
  static constexpr int USEFUL_WHEEL = 6;
  static constexpr int USE_KEY = 7;
  static constexpr int UNLOCKED_SLIDE = 8;
  static constexpr int COMBINE1 = 9;
  static constexpr int COMBINE2 = 10;
  static constexpr int COMBINE_END = 11;
  static constexpr int COLLECT_MAP = 12;
  static constexpr int MAP_COLLECTED = 13;
  static constexpr int USE_BAND = 14;
  static constexpr int BAND_USED = 15;
  static constexpr int COLLECT_BOLT = 16;
  static constexpr int BOLT_COLLECTED = 17;
  static constexpr int LIFTED = 18;
  static constexpr int STEP_COUNT = 19;

  // Per step: the box shows its tap area, and a tap hides it.
  static constexpr std::array<bool, STEP_COUNT> tapClose{true,  false, false, true,  true, false, true,
                                                         false, false, true,  true,  true, false, true,
                                                         false, false, false, false, true};
  static constexpr std::array<bool, STEP_COUNT> autoClose{false, false, false, false, true, false, true,
                                                          false, false, false, false, true, false, true,
                                                          false, false, false, false, true};

  // Set in the scene.
  Touchable* wheel = nullptr;
  Touchable* map = nullptr;
  Touchable* controlView = nullptr;
  Slider* redShirt = nullptr;
  Slider* lever = nullptr;
  // Where the box stands at each step ((0, 0): its default place) and what each step points at.
  std::vector<eng::Vec3> textPosition;
  std::vector<BaseComponent*> focusTarget;
  // A warm ring drawn round the component in focus (optional).
  eng::Object* focusRing = nullptr;

  // Run-time state.
  InfoBox* textBox = nullptr;
  Level* level = nullptr;
  bool active = false;
  bool stepInProgress = false;
  float partStartDelay = 0.6f;
  int step = -1;

  static void describe(eng::Fields& f);
  void awake() override;
  void onDestroy() override;
  void validate(eng::ValidationReport& report) const override;

  void StartTutorial(Level* lvl, InfoBox* box);
  void StartNextStep();
  void Focus();
  void FinishStep();
  void PauseTutorial();

  void HandleLevelEvent(EventManager::LevelEventType type, Level* lvl, const Value& data);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
  void HandleMapPieceEvent(EventManager::MapPieceEventType type, int id);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  // Whether the tutorial is still listening (from its start until the last step is done).
  bool Subscribed() const { return subscribed_; }

  // Private view and item ids the steps are about (the ids of Level 1).
  static constexpr int MAIN = 0;
  static constexpr int LADDER = 1;
  static constexpr int BEDROOM = 2;
  static constexpr int LOCKER = 4;
  static constexpr int PERISCOPE = 8;
  static constexpr int CONTROL_PANEL = 9;
  static constexpr int VENT = 11;
  static constexpr const char* KEY = "Key1";
  static constexpr const char* WHEEL = "Valve1";
  static constexpr const char* SCISSORS = "Scissors1";
  static constexpr const char* TAPE = "Tape1";
  static constexpr const char* CUT_TAPE = "Tape21";
  static constexpr const char* BOLT = "Bolt1";
  // Map piece of Level 1.
  static constexpr int LEVEL = 1;
  // The ring picture's diameter in world units, and how much larger than the touch area it is drawn.
  static constexpr float RING_SIZE = 2.6f;
  static constexpr float RING_MARGIN = 1.25f;

 private:
  void Subscribe();
  void Unsubscribe();
  void FocusOn(BaseComponent* component);
  void FocusNow(BaseComponent* component);
  void PlaceRing(BaseComponent* component);
  void JumpTo(int nextStep);
  bool HasItem(const std::string& id) const;
  bool MapPieceCollected() const;
  int CurrentViewId() const;

  bool subscribed_ = false;
  // Scene references held across frames: components can be used up and destroyed.
  eng::Weak<Touchable> wheel_;
  eng::Weak<Touchable> map_;
  eng::Weak<Touchable> controlView_;
  eng::Weak<Slider> redShirt_;
  eng::Weak<Slider> lever_;
  eng::Weak<eng::Object> focusRing_;
  std::vector<eng::Weak<BaseComponent>> focus_;
};

}  // namespace mw
