/*
 * Computes where HUD objects lie, from the screen size, the canvas settings and the chain of
 * parents. hudPlacement climbs from an object to its nearest canvas and then composes rectangles
 * and transforms on the way back down; hudContains inverts that result to test a screen point.
 * Nothing is cached, so a changed field or screen size takes effect on the next call, and each
 * call costs a walk up the tree.
 */
#include "engine/hud/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {

float Canvas::scaleFactor() const {
  const World& w = world();
  // Blending logarithms treats doubling and halving alike. A 2560x720 screen against 1280x720
  // gives lw = 1 and lh = 0; a match of 0.5 then yields 2^0.5, about 1.41.
  float lw = std::log2(static_cast<float>(w.screenWidth()) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(w.screenHeight()) / referenceResolution.y);
  return std::exp2(lerp(lw, lh, matchWidthOrHeight));
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return {world().screenWidth() / s, world().screenHeight() / s};
}

Vec2 Canvas::canvasToScreen(Vec2 c) const {
  float s = scaleFactor();
  // Screen y grows downwards and canvas y upwards, hence the minus sign; screenToCanvas undoes the
  // same steps.
  return {world().screenWidth() * 0.5f + c.x * s, world().screenHeight() * 0.5f - c.y * s};
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
  float s = scaleFactor();
  return {(p.x - world().screenWidth() * 0.5f) / s, (world().screenHeight() * 0.5f - p.y) / s};
}

bool hudPlacement(const Object& object, HudPlacement& out, const Canvas** canvasOut) {
  // Walk up to the canvas, then lay out downwards.
  std::vector<const Object*> chain;
  const Canvas* canvas = nullptr;
  for (const Object* o = &object; o; o = o->parent()) {
    chain.push_back(o);
    // The nearest canvas ends the walk, so a nested canvas is laid out from the screen alone, and
    // groups above it have no effect.
    if ((canvas = o->getComponent<Canvas>())) break;
  }
  if (!canvas) return false;
  if (canvasOut) *canvasOut = canvas;
  HudPlacement p;
  p.size = canvas->size();
  p.pivot = {0.5f, 0.5f};
  p.toCanvas = Affine2{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Object* o = *it;
    if (auto* g = o->getComponent<HudGroup>(); g && g->enabled()) {
      p.alpha *= g->alpha;
      // One false anywhere on the chain holds for everything below it; a deeper group cannot
      // switch it back on.
      p.raycasts = p.raycasts && g->blocksRaycasts;
      p.interactable = p.interactable && g->interactable;
    }
    // The canvas's own group has been counted by now, but its position, rotation and scale are
    // left out.
    if (o == chain.back()) continue;  // the canvas itself
    const HudRect* r = o->getComponent<HudRect>();
    Vec2 parentMin = {-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
    Vec2 size = p.size, pivot = p.pivot, ref;
    if (r) {
      Vec2 amin = {parentMin.x + r->anchorMin.x * p.size.x, parentMin.y + r->anchorMin.y * p.size.y};
      Vec2 amax = {parentMin.x + r->anchorMax.x * p.size.x, parentMin.y + r->anchorMax.y * p.size.y};
      // sizeDelta is added to the distance between the anchors. In a parent 1280 wide, anchors 0
      // and 1 with sizeDelta.x = -20 give a width of 1260; with equal anchors sizeDelta is the
      // size itself.
      size = {amax.x - amin.x + r->sizeDelta.x, amax.y - amin.y + r->sizeDelta.y};
      pivot = r->pivot;
      ref = {lerp(amin.x, amax.x, pivot.x), lerp(amin.y, amax.y, pivot.y)};
    } else {
      ref = {0, 0};  // same rectangle and pivot as the parent
    }
    Vec3 lp = o->localPosition();
    Vec3 ls = o->localScale();
    p.toCanvas = p.toCanvas * Affine2::trs(ref + lp.xy(), o->localRotation(), ls.xy());
    p.size = size;
    p.pivot = pivot;
  }
  out = p;
  return true;
}

bool hudContains(const Object& object, Vec2 screenPoint) {
  HudPlacement p;
  const Canvas* canvas = nullptr;
  if (!hudPlacement(object, p, &canvas)) return false;
  // An object scaled to zero has no inverse transform and contains no point.
  if (std::fabs(p.toCanvas.determinant()) < 1e-12f) return false;
  Vec2 local = p.toCanvas.inverse().apply(canvas->screenToCanvas(screenPoint));
  Vec2 min = {-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
  return local.x >= min.x && local.x <= min.x + p.size.x && local.y >= min.y && local.y <= min.y + p.size.y;
}

std::vector<Canvas*> canvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> all;
  for (Canvas* c : world.findComponents<Canvas>())
    if (c->isLive()) all.push_back(c);
  // The stable sort keeps the order of findComponents for canvases with equal sortingOrder.
  std::stable_sort(all.begin(), all.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return all;
}

}  // namespace eng
