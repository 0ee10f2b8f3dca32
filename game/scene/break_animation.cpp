/*
 * Throws a random handful of template copies out of the object, handing each copy's own
 * JumpAnimation its peak, landing point, spin and duration.
 */
#include "game/scene/break_animation.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "game/scene/jump_animation.h"

namespace mw {

void BreakAnimation::validate(eng::ValidationReport& report) const {
  if (fragments.size() < 6) report.error(&object(), "BreakAnimation.fragments: needs at least 6 fragment templates");
}

void BreakAnimation::Play() {
  if (fragments.empty()) {
    eng::log("BreakAnimation " + object().path() + ": no fragments");
    return;
  }
  auto& rnd = eng::random();
  // The integer range leaves out its upper bound: 4 to 7 pieces here, template numbers 0 to 5 and
  // spin -1, 0 or 1 below.
  int n = rnd.range(4, 8);
  for (int i = 0; i < n; ++i) {
    int k = rnd.range(0, 6);
    // Fewer templates than the six asked for: wrap round instead of reading past the list.
    eng::Object* tpl = fragments[static_cast<size_t>(k) % fragments.size()];
    if (!tpl) continue;
    eng::Object* piece = eng::instantiate(world(), *tpl, &object());
    piece->setActive(true);
    auto* jump = piece->getComponent<JumpAnimation>();
    if (!jump) continue;
    eng::Vec3 p = piece->localPosition();
    int r = rnd.range(-1, 2);
    float dx = rnd.range(-2.0f, 2.0f);
    float dy = rnd.range(1.0f, 2.5f);
    jump->topPosition = {p.x + dx, p.y + dy};
    // Equals p.y - 6 * dy, so higher throws also fall further: with dy = 2 the piece peaks 2 above
    // its start and ends 12 below it.
    jump->bottomPosition = {p.x + dx, p.y + dy - 7 * dy};
    jump->rotationAmount = static_cast<float>(r) * 720;
    jump->time = time;
    jump->rotate = true;
    jump->Play(piece, {0, 0}, false);
  }
}

}  // namespace mw
