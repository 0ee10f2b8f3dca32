// The short animations that play when an item is used on something or an object is removed. An
// animation component sits on the same object as the Touchable that plays it and tells that parent
// when it ends.
#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/weak.h"
#include "engine/tween/tween.h"

namespace mw {

class IAnimationParent {
 public:
  virtual ~IAnimationParent() = default;
  virtual void AnimationComplete() = 0;
};

class IAnimation {
 public:
  virtual ~IAnimation() = default;
  // Starts the animation on a scene object; endPosition is a HUD position (Utils::WorldToCanvasPosition).
  virtual void Play(eng::Object* targetObject, eng::Vec2 endPosition, bool destroyOnComplete) = 0;
  // Called by the animation itself when it ends; tells the parent.
  virtual void OnComplete() = 0;
};

// Shared plumbing of the item animations: finding the parent when the animation starts and telling it.
class ItemAnimation : public eng::Component, public IAnimation {
 public:
  void OnComplete() override;

 protected:
  // Finds the IAnimationParent on this animation's own object.
  void FindParent();
  // Moves a target to a HUD position (HUD objects) or to that point of the world (scene objects).
  static eng::TweenHandle MoveTo(eng::Object* target, eng::Vec2 endPosition, float time);
  static bool IsHud(const eng::Object& object);

 private:
  eng::Weak<eng::Component> parentOwner_;
  IAnimationParent* parent_ = nullptr;
};

}  // namespace mw
