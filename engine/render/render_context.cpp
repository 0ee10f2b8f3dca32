#include "engine/render/render_context.h"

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
  fillPolygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, color);
}

void RenderContext::fillPolygon(const std::vector<Vec2>& pts, Color color) {
  if (pts.size() < 3) return;
  // Ear clipping handles the concave outlines the scenes use.
  std::vector<int> idx(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) idx[i] = static_cast<int>(i);
  float area = 0;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
  bool ccw = area > 0;
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  auto inside = [&](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
  };
  std::vector<int> tris;
  int guard = 0;
  while (idx.size() > 3 && guard++ < 10000) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
      float cr = cross(pts[a], pts[b], pts[c]);
      if (ccw ? cr <= 0 : cr >= 0) continue;
      bool ear = true;
      for (int k : idx)
        if (k != a && k != b && k != c && inside(pts[k], pts[a], pts[b], pts[c])) {
          ear = false;
          break;
        }
      if (!ear) continue;
      tris.insert(tris.end(), {a, b, c});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // degenerate outline: draw what we have
  }
  if (idx.size() == 3) tris.insert(tris.end(), {idx[0], idx[1], idx[2]});
  std::vector<Vertex> verts;
  for (auto& p : pts) verts.push_back({p, color, {0, 0}});
  drawTriangles({}, verts, tris);
}

}  // namespace eng
