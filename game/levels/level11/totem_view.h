// The totem computer: a screen in the totem and a hand-held controller with six buttons. A floppy disk
// boots a maze game; with a battery in the controller its buttons steer a pointer that slides until a
// wall stops it; at the maze's exit a menu of three moods opens, and the happy one, the third,
// completes the puzzle. The controller comes up while its item is selected in the bar.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/base_component.h"
#include "game/scene/puzzle.h"

namespace eng {
class LineRenderer;
}

namespace mw {

class InventoryReactor;
class Touchable;
class TotemView;

// Keeps a HUD object over a point of the world (the totem's screen texts over the screen).
class WorldAnchor : public eng::Component {
 public:
  eng::Weak<eng::Object> target;
  static void describe(eng::Fields& f);
  void update() override;
  void Place();
};

// One button of the controller, known by its object's name.
class RemoteControlButton : public BaseComponent {
 public:
  TotemView* main = nullptr;
  static constexpr float PRESS_SCALE = 0.9f;
  static constexpr float PRESS_TIME = 0.08f;

  static void describe(eng::Fields& f) { BaseComponent::describe(f); }
  void onTouchDown() override;
};

class TotemScreenController : public eng::Component {
 public:
  TotemView* main = nullptr;
  eng::Weak<eng::Object> loadingText;
  eng::Weak<eng::Object> loadingText2;
  eng::Weak<eng::Object> selectText;
  eng::Weak<eng::Object> gameplayText;
  std::vector<eng::Weak<eng::Object>> fullScreenIcons;
  std::vector<eng::Weak<eng::Object>> gameElements;
  eng::Weak<eng::Object> fullScreenIconsHolder;
  // The menu of the three small mood icons; its children "pos0".."pos2" mark where the arrow stands.
  eng::Weak<eng::Object> moodSelectorIcons;
  eng::Weak<eng::Object> selectorArrow;
  int currentIconIndex = 0;
  bool busy = false;
  bool moodSelected = false;
  bool correctMoodSelected = false;
  bool isPlaying = false;

  static constexpr int MOODS = 3;
  static constexpr int CORRECT_MOOD = 2;
  static constexpr int LOADING_LOOPS = 6;
  static constexpr float SELECT_TIME = 0.35f;

  static void describe(eng::Fields& f);
  void Init();
  void LoadGame();
  void ShowGame();
  void UpdateSelection(int step);
  void ConfirmSelection();
  void ResetSelection();
  void OnGameComplete();
  // Whether the mood menu is waiting for a choice (or for a reset after a wrong one).
  bool InMenu() const;

 private:
  void ShowMenu(bool flag);
  void ShowElements(bool flag);
  eng::Object* Icon(int index) const;
  eng::Vec3 SelectorPosition(int index) const;
};

class TotemView : public Puzzle {
 public:
  static constexpr const char* JOYSTICK = "Joystick11";
  static constexpr const char* BATTERY = "Battery11";
  static constexpr const char* LEFT = "buttonLeft";
  static constexpr const char* RIGHT = "buttonRight";
  static constexpr const char* UP = "ButtonUp";
  static constexpr const char* DOWN = "ButtonDown";
  static constexpr const char* RESET = "ButtonReset";
  static constexpr const char* CONFIRM = "ButtonConfirm";
  static constexpr const char* SCREEN_POS = "screenPos";
  static constexpr float HIDE_DELAY = 0.05f;
  static constexpr float CONTROLLER_TIME = 0.5f;
  static constexpr float SLOT_TIME = 0.5f;
  static constexpr float SLOT_CLOSE_DELAY = 0.5f;
  static constexpr float FLOPPY_DELAY = 0.5f;
  static constexpr float FLOPPY_TIME = 0.7f;
  // Seconds per unit of the pointer's slide.
  static constexpr float MOVE_TIME_PER_UNIT = 0.2f;
  static constexpr float TARGET_REACHED = 0.1f;
  static constexpr float SOLVED_DELAY = 0.5f;
  static constexpr float COMPLETE_DELAY = 1;

  eng::Weak<TotemScreenController> screenController;
  eng::Weak<Touchable> floppyTap;
  eng::Weak<Touchable> batteryTap;
  eng::Weak<InventoryReactor> joystickReactor;
  eng::Weak<eng::Object> entireController;
  eng::Weak<eng::Object> controllerSlot;
  eng::Weak<eng::Object> battery;
  eng::Weak<eng::Object> batteryIcon;
  eng::Weak<eng::Object> floppyDisk;
  std::vector<RemoteControlButton*> buttons;
  // The slot cover's local x,y open and closed, and where the floppy disk ends up in its drive.
  eng::Vec2 slotOpenPosition{};
  eng::Vec2 slotClosedPosition{};
  eng::Vec2 floppyInsertedPosition{};
  eng::Vec3 controllerOffPos{};
  eng::Vec3 controllerOnPos{};
  eng::Vec3 batterySlotPosCache{};
  bool controllerActive = false;
  // The maze: the pointer slides in its parent's space, where the walls, limits and exit are given too.
  eng::Weak<eng::Object> pointer;
  eng::Vec3 startPosition{};
  eng::Vec3 targetPosition{};
  bool moving = false;
  bool complete = false;
  std::vector<eng::Weak<eng::Object>> verticalWalls;
  std::vector<eng::Weak<eng::Object>> horizontalWalls;
  // Left x, right x, top y, bottom y of the pointer's centre.
  std::vector<float> limits{-1, 1, 1, -1};
  float pointerHalfSize = 0.22f;
  eng::Weak<eng::LineRenderer> line;
  std::vector<eng::Vec3> linePoints;
  bool controllerOpened = false;
  eng::Vec3 endPosition{};

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;
  void update() override;

  void OnButtonDown(std::string_view name);
  void OnMoodUpdated(int index);
  bool BatteryIn() const;
  // Where a slide in that direction stops: the outer limit, or short of the nearest wall across the way.
  eng::Vec3 StopPoint(eng::Vec3 from, int dx, int dy) const;
  // The hint lights the one button that leads on in the mood menu, while the controller is up.
  void UpdateButtonHints();

 private:
  void ControllerUp();
  void ControllerDown();
  void OpenSlot();
  void CloseSlot(bool followUp);
  void Move(int dx, int dy);
  void EndMove();
  void ResetMaze();
  void MazeSolved();
  void RedrawTrail();
  eng::Vec3 InMazeSpace(const eng::Object& o) const;
  bool IsCurrent() const;
};

}  // namespace mw
