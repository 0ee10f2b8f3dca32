// One distinct item held in the bar: its picture, its slot, how many are held, and its pulse. Presses on
// the item's area reach it directly (it is the area's pointer handler): a press selects or combines, and
// a release before the label delay cancels the slot's name label.
#pragma once
#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace eng {
class HudImage;
class HudGraphic;
}  // namespace eng

namespace mw {

class InventoryItem : public eng::Component, public eng::PointerHandler {
 public:
  std::string type;
  int slot = 0;
  int quantity = 0;
  eng::HudImage* image = nullptr;
  // The background picture of its slot, switched between the bar's two slot pictures.
  eng::HudImage* slotImage = nullptr;
  // The pressable area of the item.
  eng::HudGraphic* button = nullptr;
  bool active = false;
  float scale = 1.2f;
  float scaleSpeed = 0.4f;
  // False while the item is still flying into the bar.
  bool isEnabled = true;

  // The largest side of an item's picture in the bar (canvas units): inside its slot's 100, with the
  // slot's rim showing round it.
  static constexpr float ICON_SIZE = 96;

  static void describe(eng::Fields& f);

  void SetData(const std::string& t, int s, eng::HudImage* slotImg);
  void Clicked();
  void Released();
  // Starts the pulse (hints, focus).
  void Activate();
  void Deactivate();
  void Add() { ++quantity; }
  void ReduceAmount() { --quantity; }
  void Enable(bool flag) { isEnabled = flag; }
  void Dispose();

  void onPointerDown() override { Clicked(); }
  void onPointerUp() override { Released(); }

  bool IsSelected() const;
  bool IsPulsing() const { return pulsing_; }

 private:
  void ZoomIn();
  void ZoomOut();
  void SetSlotPicture(bool selected);
  bool pulsing_ = false;
  bool disposed_ = false;
};

}  // namespace mw
