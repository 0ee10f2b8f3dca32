#include "game/scene/hint_arrow.h"

namespace mw {

void HintArrow::describe(eng::Fields& f) { f.field("arrows", &HintArrow::arrows).field("slider", &HintArrow::slider); }

void HintArrow::SetMode(bool point) {
  for (eng::Object* arrow : arrows)
    if (arrow) arrow->setActive(point);
  if (slider) slider->setActive(!point);
}

void HintArrow::SetSliderScale(float scale) {
  if (slider) slider->setLocalScale({scale, scale, scale});
}

}  // namespace mw
