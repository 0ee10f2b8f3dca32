// The rooms and close-ups of Level 4's hospital ward. What they show as the story goes on (the covers,
// the rope, the leg, the blanket, the alarm, the opened doors) is declared in the scene; the code keeps
// what needs state: the rope and sound targets that trade places, the nurse's temper, the coconut's
// plunger, the calendar's map piece and the mirror's mist.
#pragma once
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/media/image.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace eng {
class Sprite;
}

namespace mw {

class Character;
class Touchable;

// The ward from afar: the nurse, the patient, the monitor and the door (all declared in the scene).
class WardRoomView : public View {
 public:
  static constexpr int HEART_RATE_VIEW = 4;
};

class BedsView : public View {
 public:
  static constexpr int HEART_RATE_VIEW = 4;
  static constexpr const char* ROPE_ITEM = "Rope4";
  static constexpr const char* INJURED_MAN = "manTarget";
  static constexpr const char* ROPE_STAND = "ropeStand";
  static constexpr const char* BLANKET = "blanket";
  static constexpr const char* COVER1 = "cover1";
  static constexpr const char* COVER2 = "cover2";
  static constexpr float FRONT_Z = -3;

  eng::Object* soundTarget = nullptr;
  eng::Object* ropeTarget = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  bool Cover1Removed() const { return cover1Removed_; }

 private:
  void BringForward(bool rope);
  // The rope's target goes once the rope is tied: weak hold of both.
  eng::Weak<eng::Object> rope_;
  eng::Weak<eng::Object> sound_;
  bool cover1Removed_ = false;
};

// The nurse at her desk. Touching her or the syringe she guards makes her cross for a moment; after the
// alarm (the scene's `call: Alarm`) she has run to the bed and no longer reacts.
class NurseView : public View {
 public:
  static constexpr int HEART_RATE_VIEW = 4;
  static constexpr const char* NURSE_CHARACTER = "nurse";
  static constexpr const char* SYRINGE = "syringeBlocker";
  static constexpr const char* COVER2 = "cover2";
  static constexpr const char* ALARM = "Alarm";
  static constexpr float NURSE_DELAY = 3;
  static constexpr float EXPRESSION_FADE = 0.3f;

  Character* nurse = nullptr;
  BaseComponent* syringeBlock = nullptr;
  eng::Object* nurseHand1 = nullptr;
  eng::Object* nurseHand2 = nullptr;
  eng::Object* nurseExpression1 = nullptr;
  eng::Object* nurseExpression2 = nullptr;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void Close() override;
  bool onMessage(std::string_view message) override;
  std::span<const std::string_view> Messages() const override {
    static constexpr std::string_view kMessages[] = {ALARM};
    return kMessages;
  }

  bool Reacting() const { return reacting_; }
  bool Alarmed() const { return alarmed_; }

 private:
  void React(bool syringeTouched);
  void CalmDown(float fade);
  void EnableNurse(bool flag);
  bool reacting_ = false;
  bool handRaised_ = false;
  bool alarmed_ = false;
};

// The ward door's key hole (declared in the scene: the key opens the door and the view closes for good).
class KeyHoleView : public View {
 public:
  static constexpr const char* KEY_TARGET = "keyTarget";
};

// The corridor with the exit door, its keypad and bolt (declared in the scene).
class CorridorView : public View {
 public:
  static constexpr int DOOR_LOCK_VIEW = 2;
};

// The coconut on the night stand: pulling the syringe's plunger draws its milk.
class CoconutView : public View {
 public:
  static constexpr const char* SYRINGE_PUSH = "syringePush";
  static constexpr const char* FULL_SYRINGE = "SyringeFull4";
  static constexpr float COLLECT_DELAY = 0.7f;

  eng::Object* syringe = nullptr;
  eng::Object* liquid = nullptr;
  // The milk inside the syringe's barrel, grown with the plunger (optional).
  eng::Object* syringeFill = nullptr;
  BaseComponent* syringePush = nullptr;
  float minLiquidLevel = 0.57f;
  float maxLiquidLevel = 1.01f;

  static void describe(eng::Fields& f);
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void update() override;
  // Where the milk stands for a plunger progress.
  float LiquidLevel(float plungerProgress) const;
  bool Emptied() const { return emptied_; }

 private:
  void CollectSyringe();
  bool filled_ = false;
  bool emptied_ = false;
};

// The wall calendar: its top sheet slides off and the map piece behind it can be taken.
class CalendarView : public View {
 public:
  static constexpr const char* CALENDAR_TOP = "calendarTop";
  static constexpr const char* MAP = "map";

  BaseComponent* calendarSlider = nullptr;
  BaseComponent* map = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void Open(int source = 0) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  // The piece is gone at once when it is already on the map; the sheet goes when slid off.
  eng::Weak<BaseComponent> map_;
  eng::Weak<BaseComponent> sheet_;
};

// The mist on the mirror as a picture of its own: wiping with the soaked cloth cuts soft holes in it,
// showing what is written on the glass beneath.
class MaskCamera : public eng::Component {
 public:
  // The cloth picture that follows the finger while wiping.
  eng::Object* brush = nullptr;
  eng::Vec3 targetPosition{0, -4.88f, 0};
  eng::Vec3 brushOffset{};
  eng::Vec3 holePosOffset{};
  // The mist's size in texels; a hundred texels to a scene unit.
  eng::Vec2 size{435, 633};
  // Radius of one wipe in texels.
  float eraserRadius = 46;
  eng::Color mistColor{0.93f, 0.97f, 0.98f, 0.98f};
  bool isEnabled = false;
  bool dragging = false;
  int numHoles = 0;

  static constexpr eng::Vec3 BRUSH_AWAY{0, -4.88f, 0};
  static constexpr float BRUSH_SMOOTH = 0.04f;

  static void describe(eng::Fields& f);
  void Enable(bool flag);
  // The mist's area, in the mirror view's space: x, y of its lower left corner, width, height.
  eng::Rect WorldRect() const;
  // Wipes where the finger is at `p` (the view's space); returns whether a hole was cut.
  bool WipeAt(eng::Vec3 p);
  // How much mist is left at a point of the view's space (1 untouched, 0 clean).
  float MistAt(eng::Vec2 p) const;

  void start() override;
  void update() override;
  void onTouchDown() override;
  void onTouchUp() override;

 private:
  void Stamp(eng::Vec2 texel);
  void Upload();
  std::shared_ptr<eng::Image> mist_;
  eng::Sprite* sprite_ = nullptr;
  eng::Vec3 brushVelocity_{};
  bool firstFrame_ = true;
};

class MirrorView : public View {
 public:
  static constexpr const char* CLOTH = "Cloth24";
  static constexpr const char* REACTOR = "reactor";

  MaskCamera* maskCamera = nullptr;

  static void describe(eng::Fields& f);
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void Close() override;
};

}  // namespace mw
