/*
 * Turns quads, rectangles and polygons in screen pixels into vertex and index lists for the
 * virtual drawTriangles, which does the drawing. Polygons take one of two paths: upright
 * rectangles go to fillRect, which a subclass may override, and other outlines are cut into
 * triangles here.
 */
#include "engine/render/render_context.h"

#include <algorithm>
#include <cmath>

namespace eng {

void RenderContext::drawQuad(TextureRef texture, const Vec2 corners[4], Color tint, bool flipX, bool flipY) {
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  float v0 = flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
  std::vector<Vertex> v = {{corners[0], tint, {u0, v0}},
                           {corners[1], tint, {u1, v0}},
                           {corners[2], tint, {u1, v1}},
                           {corners[3], tint, {u0, v1}}};
  drawTriangles(texture, v, {0, 1, 2, 0, 2, 3});
}

void RenderContext::fillRect(Rect r, Color color) {
  std::vector<Vertex> v = {{{r.x, r.y}, color, {0, 0}},
                           {{r.x + r.w, r.y}, color, {0, 0}},
                           {{r.x + r.w, r.y + r.h}, color, {0, 0}},
                           {{r.x, r.y + r.h}, color, {0, 0}}};
  drawTriangles({}, v, {0, 1, 2, 0, 2, 3});
}

void RenderContext::fillPolygon(const std::vector<Vec2>& pts, Color color) {
  if (pts.size() < 3) return;
  // An upright rectangle is a fill (far cheaper than triangles); sides snapped to whole pixels, as the
  // triangle fill covers pixels whose centres are inside.
  if (pts.size() == 4) {
    bool upright = (pts[0].y == pts[1].y && pts[2].y == pts[3].y && pts[0].x == pts[3].x && pts[1].x == pts[2].x) ||
                   (pts[0].x == pts[1].x && pts[2].x == pts[3].x && pts[0].y == pts[3].y && pts[1].y == pts[2].y);
    if (upright) {
      float x0 = std::round(std::min(pts[0].x, pts[2].x)), x1 = std::round(std::max(pts[0].x, pts[2].x));
      float y0 = std::round(std::min(pts[0].y, pts[2].y)), y1 = std::round(std::max(pts[0].y, pts[2].y));
      // Sides at 10.4 and 12.6 become 10 and 13, three pixels wide; a rectangle that rounds to no
      // width or height draws nothing.
      if (x1 > x0 && y1 > y0) fillRect({x0, y0, x1 - x0, y1 - y0}, color);
      return;
    }
  }
  // Ear clipping handles the concave outlines the scenes use.
  std::vector<int> idx(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) idx[i] = static_cast<int>(i);
  float area = 0;
  // Sums to twice the signed area; only the sign matters. It gives the winding, so outlines may be
  // listed in either direction.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
  bool ccw = area > 0;
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    // Mixed signs mean the point is outside. Zero counts as neither, so a point on an edge is
    // inside and blocks the ear.
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
  };
  std::vector<int> tris;
  int guard = 0;
  while (idx.size() > 3 && guard++ < 10000) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
      float cr = cross(pts[a], pts[b], pts[c]);
      // A corner that bends against the winding, or lies on a straight line, cannot be an ear.
      if (ccw ? cr <= 0 : cr >= 0) continue;
      bool ear = true;
      for (int k : idx)
        if (k != a && k != b && k != c && inside(pts[k], pts[a], pts[b], pts[c])) {
          ear = false;
          break;
        }
      if (!ear) continue;
      // The triangle holds indices into pts, not idx, so they stay valid when the ear's tip b is
      // erased from idx. Each cut leaves one corner fewer until a single triangle remains.
      tris.insert(tris.end(), {a, b, c});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // More than three corners are then left, so the closing triangle below is skipped too.
    if (!clipped) break;  // degenerate outline: draw what we have
  }
  if (idx.size() == 3) tris.insert(tris.end(), {idx[0], idx[1], idx[2]});
  std::vector<Vertex> verts;
  for (auto& p : pts) verts.push_back({p, color, {0, 0}});
  drawTriangles({}, verts, tris);
}

}  // namespace eng
