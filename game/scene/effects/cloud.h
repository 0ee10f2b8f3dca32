// A cloud that drifts across the sky between two x positions, then starts over, each drift with a fresh
// random height, size, opacity and duration.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

class Cloud : public eng::Component {
 public:
  enum class Direction { Left = 0, Right = 1 };

  Direction direction = Direction::Left;
  eng::Vec3 minPosition{};  // local; x is the left end, y the lowest height
  eng::Vec3 maxPosition{};  // local; x is the right end, y the highest height
  float minSpeed = 15;      // seconds per drift, drawn in [minSpeed, maxSpeed] when randomize
  float maxSpeed = 25;
  float speed = 10;
  bool randomize = true;

  static void describe(eng::Fields& f);
  void start() override { Drift(); }

 private:
  void Drift();
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Cloud::Direction, {"Left", mw::Cloud::Direction::Left}, {"Right", mw::Cloud::Direction::Right})
