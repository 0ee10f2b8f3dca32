/*
 * Finds the component to notify when an item animation ends, and moves targets in HUD or world
 * coordinates, whichever they are placed in.
 */
#include "game/scene/animation.h"

#include "engine/hud/canvas.h"
#include "engine/scene/object.h"
#include "game/scene/utils.h"

namespace mw {

void ItemAnimation::FindParent() {
  parent_ = nullptr;
  parentOwner_.reset();
  for (size_t i = 0; i < object().componentCount(); ++i) {
    eng::Component* c = object().component(i);
    if (auto* p = dynamic_cast<IAnimationParent*>(c)) {
      parent_ = p;
      parentOwner_.reset(c);
      return;
    }
  }
}

void ItemAnimation::OnComplete() {
  // parentOwner_ empties when the parent component is freed, and parent_ must not be called after
  // that.
  if (parent_ && parentOwner_) parent_->AnimationComplete();
}

bool ItemAnimation::IsHud(const eng::Object& object) {
  eng::HudPlacement p;
  return eng::hudPlacement(object, p);
}

eng::TweenHandle ItemAnimation::MoveTo(eng::Object* target, eng::Vec2 endPosition, float time) {
  if (!target) return {};
  if (IsHud(*target)) return Utils::MoveLocal(target, Utils::HudLocalPositionFor(*target, endPosition), time);
  // Keeping the target's own z leaves its depth unchanged.
  return Utils::Move(target, {endPosition.x, endPosition.y, target->position().z}, time);
}

}  // namespace mw
