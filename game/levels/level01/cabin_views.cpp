#include "game/levels/level01/cabin_views.h"

#include "engine/scene/object.h"
#include "game/scene/level.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"

namespace mw {

// --- LockerView ---

void LockerView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("mapPiece", &LockerView::mapPiece)
      .required("shirt1", &LockerView::shirt1)
      .required("shirt2", &LockerView::shirt2);
}

void LockerView::Init() {
  View::Init();
  // On a replay the piece is already owned: the shirts still slide, but hints no longer point at them.
  if (Level::instance && Level::instance->IsMapPieceCollected())
    for (Slider* s : {shirt1.get(), shirt2.get()})
      if (s) s->hintEnabled = false;
}

// --- PillowView ---

void PillowView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("key", &PillowView::key);
}

void PillowView::Close() {
  View::Close();
  // Once the key is taken there is nothing left here: the close-up cannot be opened again.
  if (!key || key->object().isDestroyPending()) isEnabled = false;
}

}  // namespace mw
