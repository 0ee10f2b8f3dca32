// The sink in close-up: its tap turns the water on and off, and a glass held under the running water comes
// back full (with the pill in it, it comes back as the cure). The curtain below hides a cupboard. The
// radio's lid and the curtain, seen at the edges, are declared in the scene.
#pragma once
#include <string>

#include "game/scene/view.h"

namespace mw {

class Touchable;

class SinkView : public View {
 public:
  static constexpr const char* SINK_TAP = "sinkTap";
  static constexpr const char* GLASS_TARGET = "glassTarget";
  static constexpr const char* EMPTY_GLASS_ITEM = "Glass13";
  static constexpr const char* FULL_GLASS_ITEM = "Glass23";
  static constexpr const char* MEDICINE_ITEM = "Glass33";
  static constexpr const char* GLASS_PILL_ITEM = "Glass43";
  static constexpr float WATER_SOUND_INTERVAL = 0.47f;
  static constexpr float WATER_SOUND_VOLUME = 0.5f;
  static constexpr float FRONT_Z = -10;
  static constexpr const char* kWaterSound = "WaterSound";

  eng::Object* bolt1 = nullptr;
  eng::Object* bolt3 = nullptr;
  eng::Object* waterEffects = nullptr;
  Touchable* water = nullptr;
  Touchable* sink = nullptr;
  Touchable* sinkTap = nullptr;
  bool waterActive = false;

  static void describe(eng::Fields& f);

  void Init() override;
  void HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) override;
  void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;

  void ToggleWater();

 private:
  void WaterInFront(bool flag);
  void PlayWaterSound();
};

}  // namespace mw
