// The views of the tribe camp: the overview, the nerd's corner, the tent, the scanner and the tree door.
// What they show as the story goes on is mostly declared in the scene; the code keeps what depends on
// the event's data (which mood, which blocker position, how far the door is open), the curtains' count,
// and retargeting the doors that lead somewhere else later.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Character;
class Rotator;
class Slider;
class Touchable;

// A view that shows the nerd's computer: the maze on its screen (the two blockers and the knob, each with
// children marking where it can stand) and the mood light on the tower, one picture per mood.
class CampMirrorView : public View {
 public:
  eng::Weak<eng::Object> mazeObstacle1;
  eng::Weak<eng::Object> mazeObstacle2;
  eng::Weak<eng::Object> mazeSlider;
  std::vector<eng::Weak<eng::Object>> computerMoods;

  static constexpr const char* END_POS = "endPos";
  static constexpr float MIRROR_MOVE_TIME = 0.3f;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;

  // Only the mood picture of that index shows.
  void ShowMood(int index);
  // The object glides to the position of its child with that index (its marks are its children).
  void MoveToMark(eng::Object* target, int index);
  // Where the object must stand, in its parent's space, to be where its child mark is now.
  static eng::Vec3 LocalTarget(const eng::Object& target, const eng::Object& mark);
};

// The nerd at his computer beside the tent, and Porky the pig.
class NerdView : public CampMirrorView {
 public:
  static constexpr int SLIDER_VIEW = 4;
  static constexpr int TOTEM_VIEW = 1;
  static constexpr const char* CURTAIN_LEFT = "curtainRotLeft";
  static constexpr const char* CURTAIN_RIGHT = "curtainRotRight";
  // The message the scene sends once the totem's game is done: the nerd is pleased.
  static constexpr const char* TOTEM_DONE = "TotemDone";

  eng::Weak<Touchable> computerTowerTap;
  eng::Weak<Touchable> tentTap;
  eng::Weak<Touchable> photoTap;
  eng::Weak<Touchable> appleTap;
  eng::Weak<Rotator> curtainRotLeft;
  eng::Weak<Rotator> curtainRotRight;
  eng::Weak<Character> nerd;
  eng::Weak<Character> apple;
  eng::Weak<eng::Object> pigWithApple;
  eng::Weak<eng::Object> photo;
  bool pigFed = false;

  static void describe(eng::Fields& f);
  void Init() override;
  void Close() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {TOTEM_DONE};
    return kMessages;
  }
};

// The overview of the camp. Besides the mirrors it raises and lowers the totem's parts one after another
// and shows the tree door as far open as it was left.
class TribeView : public CampMirrorView {
 public:
  static constexpr int TOTEM_VIEW = 1;
  static constexpr int TILE_LOCK_VIEW = 3;
  static constexpr int SLIDER_VIEW = 4;
  static constexpr float ELEMENTS_DELAY = 0.5f;
  static constexpr float ELEMENT_TIME = 5;
  static constexpr float ELEMENT_STAGGER = 0.25f;

  // The totem's parts; each has a child "endPos" where it stands when raised.
  std::vector<eng::Weak<eng::Object>> computerElements;
  std::vector<eng::Vec3> elementsPosCache;
  eng::Weak<eng::Object> treeDoor;
  eng::Weak<eng::Object> doorStartPos;
  eng::Weak<eng::Object> doorEndPos;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) override;

  // Raised: every part to its "endPos"; lowered: back where it started.
  void MoveElements(bool raise);
  void SetDoor(float progress);
};

// Inside the tent: the map piece under the carpet and what the nerd keeps there. Once everything has
// been taken the tent closes for good.
class TentView : public View {
 public:
  static constexpr const char* MAP = "map";
  void Close() override;
};

// The photo scanner beside the tree door. Declared in the scene.
class ScannerView : public View {};

// The tree door: the scanner's beam, the door that slides open once the photo is scanned, the tile lock
// behind it and the lift beyond, with its red and green lamps.
class TreeDoorView : public View {
 public:
  static constexpr int LOCK_PUZZLE = 3;
  static constexpr float UNLOCK_DELAY = 1;
  static constexpr float DOOR_START = 0.1f;

  eng::Weak<Touchable> doorTap;
  eng::Weak<Slider> door;

  static void describe(eng::Fields& f);
  void Close() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
};

}  // namespace mw
