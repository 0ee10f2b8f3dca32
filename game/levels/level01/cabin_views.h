// The cabin side of the submarine: the cabin with the bunks and the locker (view 2), the locker close-up
// (view 4) with the tape, the scissors, the shirts and the map piece, and the pillow close-up hiding the key.
#pragma once
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class GlowEffect;
class Slider;
class Touchable;

class CabinBedsView : public View {
 public:
  eng::Object* doorClosed = nullptr;
  eng::Object* doorOpened = nullptr;
  GlowEffect* lamp = nullptr;
  GlowEffect* lampGlow = nullptr;
  eng::Object* shirt1 = nullptr;
  eng::Object* shirt2 = nullptr;
  eng::Object* door = nullptr;
  eng::Object* background = nullptr;

  static constexpr eng::Vec2 DOOR_OPENED{-4.46f, -0.31f};
  static constexpr eng::Vec2 SHIRT1_MOVED{-1.11f, -0.66f};
  static constexpr eng::Vec2 SHIRT2_MOVED{-1.03f, -0.66f};

  static void describe(eng::Fields& f);
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
};

class LockerView : public View {
 public:
  static constexpr const char* BOX_LID = "boxLid";
  static constexpr const char* KEY_TARGET = "keyTarget";
  static constexpr const char* YELLOW_SHIRT = "tShirt1";
  static constexpr const char* RED_SHIRT = "tShirt2";

  Touchable* tape = nullptr;
  Touchable* scissors = nullptr;
  Touchable* mapPiece = nullptr;
  eng::Object* doorOpened = nullptr;
  eng::Object* doorClosed = nullptr;
  eng::Object* door = nullptr;
  eng::Object* background = nullptr;
  GlowEffect* lampGlow = nullptr;
  Slider* shirt1 = nullptr;
  Slider* shirt2 = nullptr;

  static constexpr eng::Vec2 DOOR_OPENED{-6.81f, 1.05f};

  static void describe(eng::Fields& f);
  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

 private:
  // The touchables go away when taken (the map piece at once on a replay that already owns it).
  eng::Weak<Touchable> tape_;
  eng::Weak<Touchable> scissors_;
  eng::Weak<Touchable> mapPiece_;
};

class PillowView : public View {
 public:
  static constexpr const char* PILLOW = "pillow";

  Touchable* key = nullptr;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void Close() override;

 private:
  eng::Weak<Touchable> key_;
};

}  // namespace mw
