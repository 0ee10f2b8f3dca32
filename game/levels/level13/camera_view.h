// The film camera (a puzzle): held buttons pan two layers of the set at different speeds, the actress in
// front and the director's backdrop behind, and a button switches the focus between them. The code painted
// on the backdrop can be read once the backdrop is panned far enough and the focus is on it.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/weak.h"
#include "game/scene/puzzle.h"

namespace mw {

class BaseComponent;

class CameraView : public Puzzle {
 public:
  static constexpr const char* MOVE_LEFT = "moveLeft";
  static constexpr const char* MOVE_RIGHT = "moveRight";
  static constexpr const char* FOCUS = "focus";
  static constexpr float WOMAN_SPEED = 0.075f;  // per frame of panning
  static constexpr float MONKEY_SPEED = 0.05f;
  static constexpr float MONKEY_MIN_X = -4.4f, MONKEY_MAX_X = 0.8f;
  static constexpr float WOMAN_MIN_X = 1.46f, WOMAN_MAX_X = 9.26f;
  // The backdrop's x from which the code stands in the camera's frame.
  static constexpr float HINT_VISIBLE_X = -0.4f;
  static constexpr float FADE_TIME = 0.2f;
  static constexpr float SMOOTHING = 0.1f;
  static constexpr eng::Vec3 WOMAN_SKIP_POSITION{9.26f, 1.522f, 0};
  static constexpr eng::Vec3 MONKEY_SKIP_POSITION{0.8f, 2.38f, 0};

  bool hintInFocus = false;
  bool movingLeft = false;
  bool movingRight = false;
  bool hintSeen = false;
  // The blur over the code (shown while the actress is in focus), the code drawn sharp, and the blur over
  // the actress (shown while the code is in focus).
  eng::Weak<eng::Object> focusedHint;
  eng::Weak<eng::Object> unfocusedHint;
  eng::Weak<eng::Object> focusedWoman;
  // The layers that pan.
  eng::Weak<eng::Object> woman;
  eng::Weak<eng::Object> monkey;
  std::vector<eng::Weak<BaseComponent>> buttons;
  float womanTarget = 0, monkeyTarget = 0;
  float womanVel = 0, monkeyVel = 0;

  static void describe(eng::Fields& f);
  void Init() override;
  void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                             const Value& value) override;
  void SkipPuzzle() override;
  void update() override;

  void SwitchFocus(bool inFocus);
};

}  // namespace mw
