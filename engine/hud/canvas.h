// HUD canvases: screen-space layers drawn above the world, laid out in canvas units that scale with the
// screen from a reference resolution (the log blend between matching width and matching height).
//
// Inside a canvas an object's local position is its anchored position: the offset of its pivot from
// its anchor point in the parent's rectangle, in canvas units, y up. Objects without a HudRect take
// their parent's rectangle.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 1;  // 0 matches width, 1 matches height
  int sortingOrder = 0;

  static void describe(Fields& f) {
    f.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
  }
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas size in canvas units.
  Vec2 size() const;
  Vec2 canvasToScreen(Vec2 canvasPoint) const;  // canvas origin is the screen centre, y up
  Vec2 screenToCanvas(Vec2 screenPoint) const;
};

class HudRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  static void describe(Fields& f) {
    f.field("anchorMin", &HudRect::anchorMin)
        .field("anchorMax", &HudRect::anchorMax)
        .field("pivot", &HudRect::pivot)
        .field("sizeDelta", &HudRect::sizeDelta)
        .field("size", &HudRect::sizeDelta);
  }
  // Sets both anchors to one point.
  void setAnchor(Vec2 a) { anchorMin = anchorMax = a; }
};

// Where one HUD object is on its canvas after layout.
struct HudPlacement {
  Affine2 toCanvas;  // local frame (origin at the pivot) to canvas units
  Vec2 size;         // rectangle size in local units
  Vec2 pivot;        // rectangle is from -pivot*size to (1-pivot)*size in the local frame
  float alpha = 1;   // product of the HudGroup alphas above
  bool raycasts = true;
  bool interactable = true;
};

// Alpha and input switches for a whole subtree (fading windows, blocking input while animating).
class HudGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  static void describe(Fields& f) {
    f.field("alpha", &HudGroup::alpha)
        .field("interactable", &HudGroup::interactable)
        .field("blocksRaycasts", &HudGroup::blocksRaycasts);
  }
};

// Placement of `object` (which must lie under a live canvas); false when it is not on one.
bool hudPlacement(const Object& object, HudPlacement& out, const Canvas** canvasOut = nullptr);

// Whether a screen point lies inside the object's HUD rectangle.
bool hudContains(const Object& object, Vec2 screenPoint);

// Every live canvas, in drawing order (sorting order, then tree order).
std::vector<Canvas*> canvasesInDrawOrder(const World& world);

}  // namespace eng
