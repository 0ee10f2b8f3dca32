// A snail that wanders along a ledge: it crawls to a random point between two ends, stops to look around
// for 2 s, and crawls on; touched, it retreats to its hiding place. With `hide` set it goes into hiding on
// its own once hideTime seconds have passed since it started, and stays there.
#pragma once
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace mw {

class SpriteAnim;

class Snail : public eng::Component {
 public:
  enum class State { walk = 0, look = 1, hide = 2 };

  SpriteAnim* animator = nullptr;  // plays while the snail looks, rests while it crawls
  eng::Vec3 startPosition{};       // local ends of the ledge
  eng::Vec3 endPosition{};
  eng::Vec3 hidePosition{};  // local
  eng::Vec3 scale{0.25f, 0.25f, 1};
  float speed = 0;  // seconds per move
  float hideTime = 0;
  bool hide = false;
  State state = State::walk;

  static void describe(eng::Fields& f);

  void start() override;
  void update() override;
  void onTouchDown() override;

 private:
  void NextPoint();
  void Move(eng::Vec3 to);

  struct Run {
    double startedAt = 0;
    eng::TweenHandle move;
  };
  Run run_;
};

}  // namespace mw

ENG_ENUM_NAMES(mw::Snail::State, {"walk", mw::Snail::State::walk}, {"look", mw::Snail::State::look},
               {"hide", mw::Snail::State::hide})
