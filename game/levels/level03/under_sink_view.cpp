/*
 * Disables the view on closing once none of its components remains.
 */
#include "game/levels/level03/under_sink_view.h"

namespace mw {

void UnderSinkView::Close() {
  View::Close();
  for (auto& c : components)
    if (c.get()) return;
  Enable(false);
}

}  // namespace mw
