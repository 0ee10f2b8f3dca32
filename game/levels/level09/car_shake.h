// The running engine's tremble, shared by the two views that show the car: the body wobbles by a
// fraction of a degree and the briefcase on the roof rocks, both for ever.
#pragma once

namespace eng {
class Object;
}

namespace mw {

void ShakeCar(eng::Object* car, eng::Object* briefcase, float carShakeAmount);

}  // namespace mw
