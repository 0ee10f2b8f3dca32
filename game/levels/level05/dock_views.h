// The dock from afar and the close-ups around it: the boat with its bag and worm can, the shed front
// with its box of four flaps, its net and its padlock, the nailed plank over the air bottle, and the
// inside of the shed with the floor hatch. What they show as the story goes on is declared in the scene;
// the code keeps what needs counting or state: the flaps opened, the nails' hits, the diving gear
// collected, the net's pull and the drifting bottle.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Touchable;
class Slider;
class JumpAnimation;

// Starts the bottle's drift on the water: it moves back and forth between two local points every
// DRIFT_TIME seconds while its shadow swells and shrinks.
void StartBottleDrift(eng::Object* bottle, eng::Object* shadow, eng::Vec2 from, eng::Vec2 to);
inline constexpr float DRIFT_TIME = 1.5f;

class DockView : public View {
 public:
  static constexpr int GAGUE_LOCK_VIEW = 8;

  // The box's four flaps as seen from afar, shown once opened.
  std::vector<eng::Weak<eng::Object>> sides;
  eng::Weak<eng::Object> bottle;
  eng::Weak<eng::Object> bottleShadow;
  // The drifting bottle's two local points.
  eng::Vec2 bottleFrom{};
  eng::Vec2 bottleTo{};
  // The map piece in the opened bag, shown unless the piece is already on the map.
  eng::Weak<eng::Object> map;
  eng::Weak<eng::Object> nail1;
  eng::Weak<eng::Object> nail2;
  eng::Weak<eng::Object> nail1Nailed;
  eng::Weak<eng::Object> nail2Nailed;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

 private:
  void ShowNail(eng::Object* loose, eng::Object* nailed, int count);
};

class BoatView : public View {
 public:
  static constexpr int GAGUE_LOCK_VIEW = 8;
  static constexpr const char* BAG_TOUCH = "bagTouch";
  static constexpr const char* WORM_CAN = "boxTop";

  // The bag's opening and the worm can are declared in the scene; once nothing is left here the boat
  // closes for good.
  void Close() override;
};

class ShedView : public View {
 public:
  static constexpr int GAGUE_LOCK_VIEW = 8;
  static constexpr const char* BOX_SIDE = "boxSide";
  static constexpr const char* SHED_LOCK = "lock";
  static constexpr const char* KEP_WHOLE = "kepWhole";
  static constexpr const char* NET_ITEM = "FishNet5";
  static constexpr int NET_ORDER = 20;
  static constexpr float NET_PULL_TIME = 0.4f;

  // The opened flaps (faded in on a tap) and the closed ones (the touchables).
  std::vector<eng::Weak<eng::Object>> sides;
  std::vector<eng::Weak<eng::Object>> sidesClosed;
  eng::Weak<eng::Object> kep;
  // Where the net is pulled to (local) before it goes into the bar.
  eng::Vec2 netPullTo{-0.73f, 0.05f};
  std::array<bool, 4> openedSides{};

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void OpenSide(int n);
  void TakeNet();
};

class PlankView : public View {
 public:
  static constexpr const char* NAIL1_TARGET = "nail1Target";
  static constexpr const char* NAIL2_TARGET = "nail2Target";
  static constexpr const char* BOTTLE = "oxygenBottle";
  static constexpr const char* PLANK = "plank";
  static constexpr const char* TESLA_ITEM = "Tesla5";
  static constexpr float PLANK_DELAY = 0.5f;
  static constexpr float SLIDER_REMOVE_DELAY = 0.25f;

  eng::Weak<JumpAnimation> nail1;
  eng::Weak<JumpAnimation> nail2;
  eng::Weak<eng::Object> nail1Nailed;
  eng::Weak<eng::Object> nail2Nailed;
  eng::Weak<Slider> plankSlider;
  eng::Weak<Touchable> oxygenBottle;
  // Each nail's hits; a nail is out at 2.
  int nail1Count = 1;
  int nail2Count = 1;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void HitNail(BaseComponent* target, int& count, JumpAnimation* loose, eng::Object* nailed,
               EventManager::ViewEventType evt);
  void MovePlank();
};

class InsideShedView : public View {
 public:
  static constexpr int SHED_LOCK_VIEW = 7;
  static constexpr const char* EXIT_BLOCK = "exitBlock";
  static constexpr const char* MASK = "Mask5";
  static constexpr const char* BOTTLE = "OxygenBottle5";
  static constexpr const char* SNORKEL = "Snorkel5";
  static constexpr int SWIMSUIT_PARTS = 3;
  static constexpr float HATCH_DELAY = 1.2f;
  static constexpr float LID_FADE = 0.3f;

  eng::Weak<BaseComponent> shedLockInteractable;
  eng::Weak<BaseComponent> exit;
  eng::Weak<BaseComponent> exitBlock;
  eng::Weak<eng::Object> lid;
  eng::Weak<eng::Object> openedLid;
  eng::Weak<eng::Object> poster;
  bool exitOpened = false;
  int swimsuitPartsCollected = 0;

  static void describe(eng::Fields& f);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  void OpenHatch();
  void CheckExit();
  void PulsePoster();
};

}  // namespace mw
