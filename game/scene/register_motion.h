// The controls the player moves with a finger, for scene data: Draggable, DragObject, Line, Slider, Rotator.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace mw {

void RegisterMotionClasses(eng::ClassRegistry& registry);

}  // namespace mw
