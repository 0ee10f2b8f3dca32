#include "game/scene/hud_clearance.h"

#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace mw {

std::vector<HudCover> FindHudCovers(const eng::World& world, const eng::Object& viewRoot) {
  std::vector<HudCover> covers;
  const eng::Camera* camera = eng::Camera::main(world);
  if (!camera) return covers;
  const eng::Vec2 screen = camera->screenSize();
  for (eng::Collider* c : viewRoot.getComponentsInChildren<eng::Collider>(false)) {
    if (!c->isLive()) continue;
    const eng::Vec2 centre = c->worldBounds().center();
    const eng::Vec2 p = camera->worldToScreen({centre.x, centre.y, 0});
    HudCover cover{c->object().path(), "", p, false};
    if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y) {
      cover.offScreen = true;
      covers.push_back(std::move(cover));
      continue;
    }
    auto hits = eng::hudRaycast(world, p);
    if (hits.empty()) continue;
    cover.hudElement = hits.front()->object().path();
    covers.push_back(std::move(cover));
  }
  return covers;
}

}  // namespace mw
