#include "game/scene/register_motion.h"

#include "engine/scene/registry.h"
#include "game/scene/drag_object.h"
#include "game/scene/draggable.h"
#include "game/scene/line.h"
#include "game/scene/rotator.h"
#include "game/scene/slider.h"

void RegisterMotionClasses(eng::ClassRegistry& registry) {
  registry.add<mw::Draggable>("Draggable");
  registry.add<mw::DragObject>("DragObject");
  registry.add<mw::Line>("Line");
  registry.add<mw::Slider>("Slider");
  registry.add<mw::Rotator>("Rotator");
}
