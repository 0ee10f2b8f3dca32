// One spark plug ("candle") of the engine puzzle: tapped to choose it, lifted while chosen.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "game/scene/puzzle.h"

namespace mw {

class CandlesView;

class Candle : public eng::Component, public IPuzzlePart {
 public:
  CandlesView* main = nullptr;
  int slot = 0;
  bool isEnabled = false;
  bool isSelected = false;
  eng::Vec3 lastPosition{};

  // Where a chosen candle stands, relative to its resting place.
  static constexpr eng::Vec3 LIFT{-0.4f, 0.4f, 0};
  static constexpr float LIFT_TIME = 0.1f;

  static void describe(eng::Fields& f) { f.field("slot", &Candle::slot).field("isEnabled", &Candle::isEnabled); }

  void Enable(bool flag) { isEnabled = flag; }
  void Select(bool flag);

  void onTouchDown() override;
};

}  // namespace mw
