/*
 * Draws HUD images and texts, runs button clicks and answers which graphics lie under a point.
 * Each draw takes its rectangle and group alpha from hudPlacement, its colour from effectiveColor,
 * and hands RenderContext a shape in screen pixels. A button draws nothing itself: its state shows
 * through the tint of graphics on the same object. Hit testing gathers live graphics in tree
 * order, canvas by canvas, and reads them backwards.
 */
#include "engine/hud/graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/hud/canvas.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// Not owned here. While it is null, preferredWidth returns 0.
TextRenderer* gTextRenderer = nullptr;

// The four screen corners of a rectangle given in a placement's local frame (top-left first).
void corners(const HudPlacement& p, const Canvas& canvas, Vec2 min, Vec2 size, Vec2 out[4]) {
  // The order is top-left, top-right, bottom-right, bottom-left; drawClipped relies on it when it
  // reads the edges from q.
  Vec2 local[4] = {{min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}, {min.x + size.x, min.y}, min};
  for (int i = 0; i < 4; ++i) out[i] = canvas.canvasToScreen(p.toCanvas.apply(local[i]));
}

void collectGraphics(const Object& o, std::vector<HudGraphic*>& out) {
  // An inactive object ends the search for its whole subtree. Parents are added before their
  // children, so later entries count as being on top.
  if (!o.activeInHierarchy()) return;
  for (size_t i = 0; i < o.componentCount(); ++i)
    if (auto* g = dynamic_cast<HudGraphic*>(o.component(i)); g && g->isLive()) out.push_back(g);
  for (size_t i = 0; i < o.childCount(); ++i) collectGraphics(*o.child(i), out);
}
}  // namespace

TextRenderer* hudTextRenderer() { return gTextRenderer; }
void setHudTextRenderer(TextRenderer* renderer) { gTextRenderer = renderer; }

Color HudGraphic::effectiveColor(float groupAlpha) const {
  Color c = color;
  // Only a button on this same object tints the graphic; a disabled button component leaves the
  // colour alone.
  if (auto* b = object().getComponent<HudButton>(); b && b->enabled()) c = c * b->tint();
  c.a *= groupAlpha;
  return c;
}

void HudImage::setImage(std::shared_ptr<const Image> image) {
  image_ = std::move(image);
  // Passed to ctx.image together with `this`, so that a replaced picture can be told from the one
  // before it.
  ++imageVersion_;
}

void HudImage::draw(RenderContext& ctx) {
  HudPlacement p;
  const Canvas* canvas = nullptr;
  if (!hudPlacement(object(), p, &canvas)) return;
  Color c = effectiveColor(p.alpha);
  if (c.a <= 0.001f) return;
  Vec2 min = {-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
  Vec2 size = p.size;
  TextureRef tex;
  // A run-time image wins over the picture name. With neither, tex stays empty and a plain
  // rectangle is drawn.
  if (image_) {
    tex = ctx.image(this, *image_, imageVersion_);
    if (tex) tex.natural = tex.size;
  } else if (!picture.empty()) {
    tex = ctx.picture(picture, rasterScale(), this);
    if (!tex) return;  // a missing picture draws nothing (it was logged once)
  }
  if (tex && preserveAspect && tex.natural.x > 0 && tex.natural.y > 0) {
    // The smaller ratio fits the whole picture in the box, and the rest is split evenly. A 200x100
    // picture in a 100x100 box gets k = 0.5, becomes 100x50 and moves up by 25.
    float k = std::min(size.x / tex.natural.x, size.y / tex.natural.y);
    Vec2 fitted = tex.natural * k;
    min = min + (size - fitted) * 0.5f;
    size = fitted;
  }
  Vec2 q[4];
  corners(p, *canvas, min, size, q);
  if (clipTo && drawClipped(ctx, tex, q, c)) return;
  ctx.drawQuad(tex, q, c);
}

bool HudImage::drawClipped(RenderContext& ctx, const TextureRef& tex, const Vec2 q[4], Color c) const {
  HudPlacement cp;
  const Canvas* clipCanvas = nullptr;
  if (!hudPlacement(*clipTo, cp, &clipCanvas)) return false;
  // Only an unturned rectangle can be cut by changing its corners and texture coordinates.
  auto level = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  // Passes when the top edge is level and the left edge upright to within 0.01 pixel. Mirrored
  // images pass as well, so x0 may be greater than x1 below.
  if (!level(q[0].y, q[1].y) || !level(q[0].x, q[3].x)) return false;
  Vec2 w[4];
  corners(cp, *clipCanvas, {-cp.pivot.x * cp.size.x, -cp.pivot.y * cp.size.y}, cp.size, w);
  // Takes the bounds of the four corners, so a turned clipTo clips to the upright box around it.
  float left = w[0].x, right = w[0].x, top = w[0].y, bottom = w[0].y;
  for (const Vec2& v : w) {
    left = std::min(left, v.x), right = std::max(right, v.x), top = std::min(top, v.y), bottom = std::max(bottom, v.y);
  }
  const float x0 = q[0].x, x1 = q[1].x, y0 = q[0].y, y1 = q[3].y;
  // Returning true means there is nothing left to draw; it also keeps u and v from dividing by
  // zero.
  if (x0 == x1 || y0 == y1) return true;
  const float cx0 = std::max(std::min(x0, x1), left), cx1 = std::min(std::max(x0, x1), right);
  const float cy0 = std::max(std::min(y0, y1), top), cy1 = std::min(std::max(y0, y1), bottom);
  if (cx0 >= cx1 || cy0 >= cy1) return true;  // wholly outside: nothing to draw
  // Measured from the uncut edges, so the visible part keeps its place in the texture. For an
  // image from 100 to 300 cut at 150, u starts at 0.25. For a mirrored image both differences are
  // negative and the result still runs from 0 to 1.
  auto u = [&](float x) { return (x - x0) / (x1 - x0); };
  auto v = [&](float y) { return (y - y0) / (y1 - y0); };
  std::vector<Vertex> verts = {{{cx0, cy0}, c, {u(cx0), v(cy0)}},
                               {{cx1, cy0}, c, {u(cx1), v(cy0)}},
                               {{cx1, cy1}, c, {u(cx1), v(cy1)}},
                               {{cx0, cy1}, c, {u(cx0), v(cy1)}}};
  ctx.drawTriangles(tex, verts, {0, 1, 2, 0, 2, 3});
  return true;
}

float HudImage::rasterScale() const {
  HudPlacement p;
  const Canvas* canvas = nullptr;
  if (!hudPlacement(object(), p, &canvas)) return 1;
  const float s = canvas->scaleFactor();
  auto natural = pictureNaturalSize(picture);
  // Without a usable natural size the drawn size can't be worked out, so only the canvas scale and
  // the object's own scale count, and shrinking is ignored.
  if (!natural || natural->x <= 0 || natural->y <= 0) return s * std::max(1.0f, std::fabs(object().lossyScale().x));
  // The size the picture is drawn at on screen, so it is copied pixel for pixel.
  Vec2 o = p.toCanvas.apply({0, 0});
  // Lengths of one local unit along each axis, in canvas units; measuring them this way includes
  // scale and is not disturbed by rotation.
  float ax = (p.toCanvas.apply({1, 0}) - o).length(), ay = (p.toCanvas.apply({0, 1}) - o).length();
  float kx = p.size.x / natural->x, ky = p.size.y / natural->y;
  // The larger axis decides, so neither is rasterised too coarsely. A picture 64 units wide and
  // high in a 128x128 rectangle at scale 1 gives k = 2, and with a canvas scale of 1.5 the result
  // is 3.
  float k = preserveAspect ? std::min(kx, ky) * std::max(ax, ay) : std::max(kx * ax, ky * ay);
  return std::max(0.01f, k * s);
}

TextStyle HudText::style(float pixelScale) const {
  TextStyle s;
  s.fontIndex = font;
  s.size = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
  // The text is rendered white and coloured by drawQuad, so a fade or tint does not change the
  // style.
  s.color = Color::white();
  // Relies on TextAnchor listing rows of three from the top: LowerCenter is 7, so column 1 and row
  // 2. Reordering the enum would break this.
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  s.hAlign = col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
  s.vAlign = row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
  s.lineSpacing = lineSpacing;
  s.bestFit.enabled = bestFit;
  s.bestFit.minSize = std::max(1, static_cast<int>(std::lround(minSize * pixelScale)));
  s.bestFit.maxSize = std::max(1, static_cast<int>(std::lround(maxSize * pixelScale)));
  return s;
}

void HudText::draw(RenderContext& ctx) {
  if (text.empty()) return;
  HudPlacement p;
  const Canvas* canvas = nullptr;
  if (!hudPlacement(object(), p, &canvas)) return;
  Color c = effectiveColor(p.alpha);
  if (c.a <= 0.001f) return;
  float s = canvas->scaleFactor();
  // Rounded up to whole pixels so the box is never smaller than the rectangle on screen.
  Vec2 box = {std::ceil(p.size.x * s), std::ceil(p.size.y * s)};
  TextureRef tex = ctx.text(style(s), text, box);
  if (!tex) return;
  Vec2 min = {-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
  // The text image may be smaller than the box when a side is unbounded; keep its pixel size.
  Vec2 size = {tex.size.x / s, tex.size.y / s};
  if (box.x > 0) size.x = p.size.x;
  if (box.y > 0) size.y = p.size.y;
  Vec2 q[4];
  corners(p, *canvas, min, size, q);
  ctx.drawQuad(tex, q, c);
}

float HudText::preferredWidth() const {
  if (!gTextRenderer) return 0;
  // At a scale of 1 one pixel stands for one canvas unit, so the width needs no conversion.
  return gTextRenderer->preferredWidth(style(1), text);
}

int HudButton::addListener(std::function<void()> onClick) {
  listeners_.push_back({nextId_, std::move(onClick)});
  // Ids only count up, so an old id can't remove a listener added later.
  return nextId_++;
}

void HudButton::removeListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                   listeners_.end());
}

Color HudButton::tint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void HudButton::onPointerDown() {
  if (interactable) pressed_ = true;
}
// Not tied to interactable: a button switched off while held must still lose its pressed state.
void HudButton::onPointerUp() { pressed_ = false; }
void HudButton::onPointerClick() {
  if (interactable && isLive()) click();
}

// Does not check interactable or isLive; onPointerClick does that for real input.
void HudButton::click() {
  // Listeners may remove themselves or destroy the button: walk a copy.
  auto copy = listeners_;
  // The copy also means a listener removed by an earlier one still runs for this click. The weak
  // reference shows when a listener has destroyed the object, after which target and message must
  // not be touched.
  Weak<Object> self(&object());
  for (auto& [id, f] : copy) {
    f();
    if (!self) return;
  }
  if (target && !message.empty()) {
    for (size_t i = 0; i < target->componentCount(); ++i) target->component(i)->onMessage(message);
  }
}

std::vector<HudGraphic*> hudRaycast(const World& world, Vec2 screenPoint) {
  std::vector<HudGraphic*> all;
  for (Canvas* c : canvasesInDrawOrder(world)) collectGraphics(c->object(), all);
  std::vector<HudGraphic*> hits;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    HudGraphic* g = *it;
    if (!g->raycastTarget) continue;
    HudPlacement p;
    // A group with blocksRaycasts off takes its subtree out of the hit test, so graphics beneath
    // it can be hit. interactable is not looked at here.
    if (!hudPlacement(g->object(), p) || !p.raycasts) continue;
    if (hudContains(g->object(), screenPoint)) hits.push_back(g);
  }
  return hits;
}

}  // namespace eng
