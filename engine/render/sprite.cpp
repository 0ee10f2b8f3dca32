/*
 * Turns sprites, polylines, polygons and particles into screen-space quads and triangles for a
 * RenderContext. The draw methods take local points through the object's matrix and then the
 * context's world-to-screen transform; particles, and lines set to world space, already hold world
 * positions. Particles and animation frames advance in update by the world's delta time, and draw
 * only reads the result. A frame animation draws nothing itself: it writes a path into the sibling
 * sprite's picture, which that sprite's next draw uses.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/media/image.h"
#include "engine/media/picture_cache.h"
#include "engine/media/svg_rasterizer.h"
#include "engine/render/render_context.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

constexpr float kPictureUnitsPerWorldUnit = 100;

// Corners go top left, top right, bottom right, bottom left, with y up. The pivot is a fraction of
// the size: 0.5, 0.5 on a 2 by 1 sprite starts the quad at (-1, -0.5).
void worldQuad(const RenderContext& ctx, const Object& o, Vec2 size, Vec2 pivot, Vec2 out[4]) {
  Affine2 m = ctx.worldToScreen() * o.worldMatrix();
  Vec2 min = {-pivot.x * size.x, -pivot.y * size.y};
  Vec2 local[4] = {{min.x, min.y + size.y}, {min.x + size.x, min.y + size.y}, {min.x + size.x, min.y}, min};
  for (int i = 0; i < 4; ++i) out[i] = m.apply(local[i]);
}
}  // namespace

// Failures are cached too, so a missing picture is looked up once and stays missing for the rest
// of the run.
std::optional<Vec2> pictureNaturalSize(const std::string& picture) {
  static std::map<std::string, std::optional<Vec2>> cache;
  auto it = cache.find(picture);
  if (it != cache.end()) return it->second;
  std::optional<Vec2> size;
  std::string rel = PictureCache::resourcePath(picture);
  if (auto path = Resources::find(rel, {".svg"}))
    if (auto text = readFile(*path)) size = SvgRasterizer::naturalSize(*text);
  cache[picture] = size;
  return size;
}

Vec2 Sprite::worldSize() const {
  // Both sides must be positive: a size of {2, 0} is ignored as a whole.
  if (size.x > 0 && size.y > 0) return size;
  if (picture.empty()) return {0, 0};
  if (auto n = pictureNaturalSize(picture)) return *n / kPictureUnitsPerWorldUnit;
  return {0, 0};
}

float Sprite::rasterScale(float worldPictureScale) const {
  // The larger axis decides, sign dropped for mirrored objects: a scale of (-2, 0.5) gives 2.
  Vec3 ls = object().lossyScale();
  // Exactly the drawn size, so the picture is copied pixel for pixel; while the scale animates the
  // renderer draws from a raster it has instead of making one a frame.
  float k = std::clamp(std::max(std::fabs(ls.x), std::fabs(ls.y)), 0.25f, 4.0f);
  return worldPictureScale * k;
}

Rect Sprite::localBounds() const {
  Vec2 s = worldSize();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void Sprite::setImage(std::shared_ptr<const Image> image, Vec2 sizeWorld) {
  image_ = std::move(image);
  size = sizeWorld;
  // The renderer gets the sprite as the image's owner, so the new version tells it that the pixels
  // changed.
  ++imageVersion_;
}

void Sprite::draw(RenderContext& ctx) {
  if (color.a <= 0.001f) return;
  TextureRef tex;
  Vec2 s = worldSize();
  if (image_) {
    tex = ctx.image(this, *image_, imageVersion_);
  } else if (!picture.empty()) {
    tex = ctx.picture(picture, rasterScale(ctx.worldPictureScale()), this);
    if (!tex) return;
    // worldSize gives zero when it finds no .svg, so the size comes from the texture actually
    // obtained.
    if (size.x <= 0 || size.y <= 0) s = tex.natural / kPictureUnitsPerWorldUnit;
  } else {
    return;
  }
  if (!tex || s.x <= 0 || s.y <= 0) return;
  Vec2 q[4];
  worldQuad(ctx, object(), s, pivot, q);
  ctx.drawQuad(tex, q, color, flipX, flipY);
}

void Sprite::validate(ValidationReport& report) const {
  if (!picture.empty() && !PictureCache::exists(picture))
    report.error(&object(), "Sprite.picture: no picture '" + picture + "'");
}

void LineRenderer::draw(RenderContext& ctx) {
  if (points.size() < 2 || color.a <= 0.001f) return;
  // Points reach world space before the width is applied, so the object's scale moves them but
  // does not thicken the line.
  Affine2 toWorld = useWorldSpace ? Affine2{} : object().worldMatrix();
  Affine2 toScreen = ctx.worldToScreen();
  std::vector<Vec2> pts;
  for (auto& p : points) {
    Vec2 w = toWorld.apply(p);
    // Repeated points have no direction; they add nothing to the line.
    if (pts.empty() || (w - pts.back()).length() > 1e-6f) pts.push_back(w);
  }
  // A loop whose last point repeats the first would otherwise get a closing segment without
  // direction.
  if (loop && pts.size() > 2 && (pts.front() - pts.back()).length() <= 1e-6f) pts.pop_back();
  const size_t n = pts.size();
  if (n < 2) return;
  const bool closed = loop && n > 2;
  const float half = width * 0.5f;
  auto dir = [&](size_t i) { return (pts[(i + 1) % n] - pts[i]).normalized(); };  // segment i to i + 1
  auto normal = [](Vec2 d) { return Vec2{-d.y, d.x}; };
  // One pair of edge points per point, joined by mitred corners, so the strip covers each pixel once and a
  // see-through line shows no darker knots at its joints. A very sharp turn is cut at twice the half width.
  std::vector<Vec2> left, right;
  for (size_t i = 0; i < n; ++i) {
    Vec2 p = pts[i];
    bool first = i == 0 && !closed, last = i == n - 1 && !closed;
    // In a closed loop of 4, point 0 wraps back to segment 3, the closing one.
    Vec2 in = first ? dir(0) : dir((i + n - 1) % n);
    Vec2 out = last ? dir(n - 2) : dir(i);
    // The open ends reach half the width past the last point, as square caps.
    if (first) p = p - out * half;
    if (last) p = p + in * half;
    Vec2 m = normal(in) + normal(out);
    float ml = m.length();
    Vec2 offset = normal(out) * half;
    // On a full reversal the two normals cancel out, and the outgoing normal is kept as it is.
    if (ml > 1e-4f) {
      m = m * (1 / ml);
      // A right-angle turn has a cosine of 0.707, so the corner lies 1.41 half widths out; the
      // floor of 0.5 takes over past 120 degrees.
      float cosHalf = std::max(m.x * normal(out).x + m.y * normal(out).y, 0.5f);
      offset = m * (half / cosHalf);
    }
    left.push_back(p + offset);
    right.push_back(p - offset);
  }
  std::vector<Vertex> verts;
  std::vector<int> idx;
  for (size_t i = 0; i < n; ++i) {
    verts.push_back({toScreen.apply(left[i]), color, {0, 0}});
    verts.push_back({toScreen.apply(right[i]), color, {0, 0}});
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
    // Points alternate left and right, so segment 0 becomes triangles 0, 2, 3 and 0, 3, 1.
    idx.insert(idx.end(), {a, b, b + 1, a, b + 1, a + 1});
  }
  ctx.drawTriangles({}, verts, idx);
}

void FilledMesh::draw(RenderContext& ctx) {
  if (points.size() < 3 || color.a <= 0.001f) return;
  Affine2 m = ctx.worldToScreen() * object().worldMatrix();
  std::vector<Vec2> pts;
  for (auto& p : points) pts.push_back(m.apply(p));
  ctx.fillPolygon(pts, color);
}

// Restarts the duration only; living particles stay.
void ParticleEmitter::play() {
  playing = true;
  emitted_ = 0;
}

// Without clear, living particles finish their lives, since update moves them before it looks at
// playing.
void ParticleEmitter::stop(bool clear) {
  playing = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::burst(int count) {
  for (int i = 0; i < count; ++i) emit();
}

// At the limit the new particle is dropped. Positions are in world space, so particles do not
// follow a moving emitter.
void ParticleEmitter::emit() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  float angle = direction + random().range(-spread, spread);
  float speed = random().range(speedMin, speedMax);
  Vec2 v = rotate({speed, 0}, angle);
  particles_.push_back({object().position().xy(), v, 0, lifetime});
}

void ParticleEmitter::update() {
  float dt = world().deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing) return;
  emitted_ += dt;
  if (duration > 0 && emitted_ > duration) {
    playing = false;
    return;
  }
  // The fraction carries over between steps: a rate of 10 at 0.016 s adds 0.16, so the seventh
  // step emits one and keeps 0.12.
  carry_ += rate * dt;
  while (carry_ >= 1) {
    carry_ -= 1;
    emit();
  }
}

void ParticleEmitter::draw(RenderContext& ctx) {
  if (particles_.empty()) return;
  TextureRef tex;
  if (!picture.empty()) tex = ctx.picture(picture, ctx.worldPictureScale());
  Affine2 m = ctx.worldToScreen();
  for (auto& p : particles_) {
    // A zero lifetime counts as fully aged, which avoids dividing by zero.
    float t = p.life > 0 ? p.age / p.life : 1;
    float s = lerp(startSize, endSize, t);
    Color c = lerp(startColor, endColor, t);
    if (tex) {
      Vec2 q[4];
      Vec2 h = {s * 0.5f, s * 0.5f};
      Vec2 local[4] = {{p.position.x - h.x, p.position.y + h.y},
                       {p.position.x + h.x, p.position.y + h.y},
                       {p.position.x + h.x, p.position.y - h.y},
                       {p.position.x - h.x, p.position.y - h.y}};
      for (int i = 0; i < 4; ++i) q[i] = m.apply(local[i]);
      ctx.drawQuad(tex, q, c);
    } else {
      std::vector<Vec2> circle;
      for (int i = 0; i < 12; ++i) circle.push_back(m.apply(p.position + rotate({s * 0.5f, 0}, i * 30.0f)));
      ctx.fillPolygon(circle, c);
    }
  }
}

// Without fromStart it resumes where it stopped; a finished animation that does not loop ends
// again at the next update.
void FrameAnimation::play(bool fromStart) {
  playing_ = true;
  if (fromStart) {
    elapsed_ = 0;
    frame_ = 0;
    apply();
  }
}

void FrameAnimation::apply() {
  if (frames.empty()) return;
  if (auto* s = object().getComponent<Sprite>()) s->picture = frames[static_cast<size_t>(frame_)];
}

void FrameAnimation::update() {
  if (!playing_ || frames.empty() || fps <= 0) return;
  elapsed_ += world().deltaTime();
  // The frame comes from total time, so slow steps skip frames: 0.5 s at 12 fps is frame 6, which
  // in a list of 4 wraps to 2, or stops at 3 without loop.
  int f = static_cast<int>(elapsed_ * fps);
  int n = static_cast<int>(frames.size());
  if (f >= n && !loop) {
    f = n - 1;
    playing_ = false;
  }
  f %= n;
  if (f != frame_) {
    frame_ = f;
    apply();
  }
}

}  // namespace eng
