// The cabin side of the submarine: the cabin with the bunks and the locker (view 2), the locker close-up
// (view 4) with the tape, the scissors, the shirts and the map piece, and the pillow close-up hiding the
// key. What the views show as the story moves on is declared in the scene.
#pragma once
#include "engine/scene/weak.h"
#include "game/scene/view.h"

namespace mw {

class Slider;
class Touchable;

class CabinBedsView : public View {};

class LockerView : public View {
 public:
  // The piece goes at once on a replay that already owns it.
  eng::Weak<Touchable> mapPiece;
  eng::Weak<Slider> shirt1;
  eng::Weak<Slider> shirt2;

  static void describe(eng::Fields& f);
  void Init() override;
};

class PillowView : public View {
 public:
  eng::Weak<Touchable> key;

  static void describe(eng::Fields& f);
  void Close() override;
};

}  // namespace mw
