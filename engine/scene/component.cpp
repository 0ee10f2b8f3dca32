/*
 * Answers whether a component is live and passes enable changes to its world.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component not yet attached has no world to wake.
  if (object_) world().wake(*object_);
}

bool Component::isLive() const {
  return object_ && enabled_ && awoken_ && !destroyed_ && !object_->world().building() && object_->activeInHierarchy();
}

}  // namespace eng
