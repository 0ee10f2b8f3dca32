#include "game/scene/hud_clearance.h"

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/level_ui.h"

namespace mw {
namespace {

// Below this alpha a HUD picture hides nothing.
constexpr float kSeeThrough = 0.05f;

// Whether the graphic hides or takes the touch at a screen point: a picture that shows, or any element
// that takes touches (a clear tap catcher left up steals the touch just the same).
bool hides(const eng::HudGraphic& g, eng::Vec2 p) {
  if (!g.isLive()) return false;
  eng::HudPlacement place;
  if (!eng::hudPlacement(g.object(), place) || !eng::hudContains(g.object(), p)) return false;
  if (g.raycastTarget && place.raycasts) return true;
  auto* image = dynamic_cast<const eng::HudImage*>(&g);
  // Texts are left out: labels and counts come and go with the items.
  if (!image) return false;
  return g.effectiveColor(place.alpha).a > kSeeThrough;
}

}  // namespace

std::vector<HudCover> FindHudCovers(const eng::World& world, const eng::Object& viewRoot) {
  std::vector<HudCover> covers;
  const eng::Camera* camera = eng::Camera::main(world);
  if (!camera) return covers;
  const eng::Vec2 screen = camera->screenSize();
  // Topmost first: later canvases and later elements are drawn over earlier ones.
  std::vector<eng::HudGraphic*> hud;
  for (eng::Canvas* canvas : eng::canvasesInDrawOrder(world)) {
    auto graphics = canvas->object().getComponentsInChildren<eng::HudGraphic>(false);
    hud.insert(hud.begin(), graphics.rbegin(), graphics.rend());
  }
  // The hint arrow points at its target, over it on purpose.
  if (LevelUI::instance && LevelUI::instance->hintArrow) {
    const eng::Object* arrow = &LevelUI::instance->hintArrow->object();
    std::erase_if(hud,
                  [arrow](eng::HudGraphic* g) { return &g->object() == arrow || g->object().isDescendantOf(arrow); });
  }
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
    for (const eng::HudGraphic* g : hud) {
      if (!hides(*g, p)) continue;
      cover.hudElement = g->object().path();
      covers.push_back(std::move(cover));
      break;
    }
  }
  return covers;
}

}  // namespace mw
