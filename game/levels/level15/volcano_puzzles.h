// The villain's chest lock, the balloon's gas bottles, the map and the tablet of the volcano level.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace eng {
class Object;
class Sprite;
}  // namespace eng

namespace mw {

class Draggable;
class PressureArrow;
class Slider;
class BaseComponent;

// Shows a whole number as digit pictures: the object's sprite children, most significant first, each
// drawing "<digitPictures>/<digit>".
void ShowDigits(eng::Object* holder, int value, int digits, const std::string& digitPictures);
// A coordinate as the map writes it: rounded, halves to even.
int CoordinateOf(float value);

// The chest's plate lock: the plate slides up and down; pushed up it frees the left bolt, then pushed down
// the right one, then pushed up again it turns and the chest opens.
class ChestLockView : public Puzzle {
 public:
  static constexpr float FIRST_LOCK_THRESHOLD = -0.72f;
  static constexpr float SECOND_LOCK_THRESHOLD = -2;
  static constexpr float THIRD_LOCK_THRESHOLD = -0.14f;
  static constexpr float FIRST_OPEN_MIN_Y = -2.08f;
  static constexpr float SECOND_OPEN_MAX_Y = -0.08f;
  static constexpr const char* PLATE_PIVOT = "platePivot";

  eng::Weak<Draggable> plate;
  eng::Weak<eng::Object> leftLock, rightLock, lockState1, lockState2;
  float leftLockOpenX = 1.208f, rightLockOpenX = 1.76f;
  bool firstLockOpen = false, secondLockOpen = false, chestOpen = false;

  static void describe(eng::Fields& f);
  void update() override;
  void SkipPuzzle() override;
  // The plate's height decides one step a frame (the first that applies).
  void Check(float plateY);

 private:
  void OpenChest();
};

// Two gas bottles of different sizes: fill, empty or pour one into the other until the big one holds 4.
class GasBottlesView : public Puzzle {
 public:
  static constexpr int TARGET_AMOUNT = 4;
  eng::Weak<PressureArrow> arrow1, arrow2;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;
  void Close() override;
  // Pours a into b: b takes what room it has, a keeps the rest.
  static void Pour(PressureArrow& a, PressureArrow& b);
  void Check();
};

// The map: two sliders under a magnifier set the coordinates to fly to.
class MapView : public Puzzle {
 public:
  static constexpr int HORIZONTAL_TARGET = 4;
  static constexpr int VERTICAL_TARGET = 19;
  eng::Weak<Slider> horizontal, vertical;
  eng::Weak<eng::Object> horizontalText, verticalText, magnifier;
  float xMagnifierOffset = 0.64f, yMagnifierOffset = 0.8f;
  std::string digitPictures = "Level15/Digits";

  static void describe(eng::Fields& f);
  void Init() override;
  void update() override;
  void Close() override;
  // Puts both sliders on the coordinates the map marks (the hints window offers it until they are found).
  void SkipPuzzle() override;
  bool CoordinatesSet() const;
};

class TabletView;

// One digit of the tablet: a tap turns it on by one, from 9 back to 0.
class TabletNumber : public eng::Component, public IPuzzlePart {
 public:
  int state = 0;
  TabletView* main = nullptr;
  eng::Sprite* text = nullptr;
  bool isEnabled = true;
  static void describe(eng::Fields&) {}
  void Show();
  void onTouchDown() override;
};

// The balloon's tablet: four digits and "go". The code is the map's coordinates, vertical first, and the
// balloon only flies once its burner is lit.
class TabletView : public Puzzle {
 public:
  static constexpr std::array<int, 4> correctNumbers{1, 9, 0, 4};
  static constexpr float RESET_DELAY = 1;
  std::vector<TabletNumber*> numbers;
  std::vector<eng::Weak<eng::Object>> tablet;
  eng::Weak<BaseComponent> goBtn;
  std::string digitPictures = "Level15/Digits";
  bool fireLit = false, tableOn = false, coordinatesFound = false;
  eng::Color defaultColor = eng::Color::white();
  int mapHorizontalValue = 0, mapVerticalValue = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void OnUpdate(IPuzzlePart* part) override;
  void SkipPuzzle() override;
  void Close() override;

  bool DigitsCorrect() const;
  void UpdateGoHint();
  void UpdateSkip() { canSkip = coordinatesFound && tableOn && !DigitsCorrect(); }
  void EnableDigits(bool flag);
  void Tint(eng::Color c);
  void Go();
};

}  // namespace mw
