/*
 * Draws collider outlines and a text panel beside the pointer over the running game, and builds
 * the text that panel shows. The constructor hooks two callbacks into the engine: a frame step
 * that flips visibility on the toggle key and a renderer overlay that draws while visible. Drawing
 * looks up the collider under the pointer to highlight it, then asks Describe for the text, which
 * makes the same lookup, so highlight and text agree. Both callbacks point back at this object, so
 * the engine must outlive it.
 */
#include "game/app/authoring_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/hud/graphics.h"
#include "engine/input/collider.h"
#include "engine/input/physics.h"
#include "engine/media/text_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/base_component.h"

namespace mw {
namespace {

// In front of everything, the fade included.
constexpr int kDepth = -2000;
constexpr eng::Color kOutline{0.2f, 1.0f, 0.4f, 0.9f};
constexpr eng::Color kPicked{1.0f, 0.85f, 0.1f, 1.0f};
constexpr eng::Color kPanel{0.0f, 0.0f, 0.0f, 0.72f};
constexpr float kLineWidth = 2;
constexpr int kTextSize = 16;

// Draws a line as a thin quad by shifting both ends half the width along the normal. From (0,0) to
// (10,0) with width 2 the normal offset is (0,1), giving corners (0,1), (10,1), (10,-1) and
// (0,-1).
void drawSegment(eng::RenderContext& ctx, eng::Vec2 a, eng::Vec2 b, eng::Color color) {
  eng::Vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Coinciding points have no direction, and the division by len below would fail on them.
  if (len < 0.01f) return;
  const eng::Vec2 n{-d.y / len * kLineWidth * 0.5f, d.x / len * kLineWidth * 0.5f};
  ctx.fillPolygon({a + n, b + n, b - n, a - n}, color);
}

std::vector<eng::Vec2> screenOutline(const eng::Collider& c, const eng::Camera& camera) {
  std::vector<eng::Vec2> out;
  for (eng::Vec2 p : c.worldOutline()) out.push_back(camera.worldToScreen({p.x, p.y, 0}));
  return out;
}

}  // namespace

AuthoringOverlay::AuthoringOverlay(eng::Engine& engine) : engine_(engine) {
  overlayId_ = engine_.renderer().addOverlay(kDepth, [this](eng::RenderContext& ctx, int w, int h) {
    if (visible_) draw(ctx, w, h);
  });
  // Each frame, after the world's step has read the keys.
  frameStep_ = engine_.addFrameStep([this](float) {
    if (engine_.world().input().functionKeyDown(TOGGLE_KEY)) visible_ = !visible_;
  });
}

// Both callbacks captured this, so they have to be unhooked before the object goes away.
AuthoringOverlay::~AuthoringOverlay() {
  engine_.removeFrameStep(frameStep_);
  engine_.renderer().removeOverlay(overlayId_);
}

// Does not depend on visible_, so it can be asked while the overlay is hidden.
std::vector<std::string> AuthoringOverlay::Describe(eng::Vec2 screenPoint) const {
  std::vector<std::string> lines;
  const eng::World& world = engine_.world();
  const eng::Camera* camera = eng::Camera::main(world);
  // Without a main camera there is no world point to test, but the HUD lookup below still runs.
  eng::Collider* hit = camera ? eng::overlapPoint(world, camera->screenToWorld(screenPoint).xy()) : nullptr;
  if (hit) {
    const eng::Object& o = hit->object();
    lines.push_back(o.path());
    // The game components on the object, and those elsewhere that take their touches through this collider.
    std::vector<std::string> ids;
    // Falls back to the object's name when componentId is empty, as in "door (Lever)". A component
    // on the hit object that also uses this collider is found by both loops below, so repeated
    // entries are dropped.
    auto add = [&](const BaseComponent* b) {
      std::string id = (b->componentId.empty() ? b->object().name() : b->componentId) + " (" + b->className() + ")";
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    };
    for (size_t i = 0; i < o.componentCount(); ++i)
      if (auto* b = dynamic_cast<const BaseComponent*>(o.component(i))) add(b);
    for (BaseComponent* b : world.findComponents<BaseComponent>(true))
      if (b->collider == hit) add(b);
    std::string text = "ids:";
    if (ids.empty()) text += " none";
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : " ") + ids[i];
    lines.push_back(text);
  }
  auto hud = eng::hudRaycast(world, screenPoint);
  if (!hud.empty()) lines.push_back("HUD: " + hud.front()->object().path());
  return lines;
}

void AuthoringOverlay::draw(eng::RenderContext& ctx, int screenW, int screenH) {
  const eng::World& world = engine_.world();
  const eng::Camera* camera = eng::Camera::main(world);
  if (!camera) return;
  const eng::Vec2 pointer = world.input().pointerPosition();
  const eng::Collider* picked = eng::overlapPoint(world, camera->screenToWorld(pointer).xy());
  for (eng::Collider* c : world.findComponents<eng::Collider>(false)) {
    if (!c->isLive()) continue;
    const auto outline = screenOutline(*c, *camera);
    const eng::Color color = c == picked ? kPicked : kOutline;
    // The modulo joins the last point back to the first: with four points, the last segment runs
    // from 3 to 0.
    for (size_t i = 0; i < outline.size(); ++i) drawSegment(ctx, outline[i], outline[(i + 1) % outline.size()], color);
  }

  const auto lines = Describe(pointer);
  if (lines.empty()) return;
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
  eng::TextStyle style;
  style.size = kTextSize;
  // Unbounded: the picture takes the text's own size, one line a line.
  eng::TextureRef tex = ctx.text(style, text, {0, 0});
  if (!tex) return;
  // Beside the pointer, kept on the screen.
  const float pad = 6;
  eng::Vec2 at{pointer.x + 18, pointer.y + 18};
  // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
  // allow. On an 800 wide screen a 200 wide text stops at x = 594; a 900 wide one would give -106,
  // so it starts at 6 and runs off the far edge.
  at.x = std::clamp(at.x, pad, std::max(pad, screenW - tex.size.x - pad));
  at.y = std::clamp(at.y, pad, std::max(pad, screenH - tex.size.y - pad));
  const eng::Vec2 lo{at.x - pad, at.y - pad}, hi{at.x + tex.size.x + pad, at.y + tex.size.y + pad};
  // The panel goes down before the text so that it lies behind it, reaching pad beyond it on each
  // side.
  ctx.fillPolygon({lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, kPanel);
  const eng::Vec2 q[4] = {
      at, {at.x + tex.size.x, at.y}, {at.x + tex.size.x, at.y + tex.size.y}, {at.x, at.y + tex.size.y}};
  ctx.drawQuad(tex, q, eng::Color::white());
}

}  // namespace mw
