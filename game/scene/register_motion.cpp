/*
 * Adds the five controls that follow a finger to the registry passed in, each keyed by its class
 * name, and keeps no state.
 */
#include "game/scene/register_motion.h"

#include "engine/scene/registry.h"
#include "game/scene/drag_object.h"
#include "game/scene/draggable.h"
#include "game/scene/line.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"

namespace mw {

void RegisterMotionClasses(eng::ClassRegistry& registry) {
  registry.add<Draggable>("Draggable");
  registry.add<DragObject>("DragObject");
  registry.add<Line>("Line");
  registry.add<Slider>("Slider");
  registry.add<Rotator>("Rotator");
}

}  // namespace mw
