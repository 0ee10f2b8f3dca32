#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/media/text_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
SDL_Color toSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
// Textures unused for this many drawn frames are freed (texts change often; pictures come back from the
// cache, a scale animation's in-between rasters are not wanted again).
constexpr uint64_t kEvictAfterFrames = 600;
// More changed areas than this are merged into one; a redraw of more than this share of the screen is
// done as a full one.
constexpr size_t kMaxAreas = 12;
// Text textures kept beyond those on screen, and the bytes they may hold (typed text makes a texture of
// the whole box a frame).
constexpr size_t kMaxTexts = 64;
constexpr size_t kIdleTextBytes = 4u << 20;
// Pictures not drawn for this many frames are freed, oldest first, while they hold more than this.
constexpr uint64_t kIdlePictureFrames = 120;
constexpr size_t kIdlePictureBytes = 32u << 20;
constexpr double kFullRedrawShare = 0.6;
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// Texels to a side of a texture's opaque blocks, and screen pixels to a side of the cells in which
// hidden drawing is found.
constexpr int kBlock = 16;
constexpr int kCell = 16;
// A command partly hidden is drawn in at most this many clip rectangles; more become their bounding box.
constexpr size_t kMaxClips = 8;

using Wall = std::chrono::steady_clock;
double msSince(Wall::time_point t) { return std::chrono::duration<double, std::milli>(Wall::now() - t).count(); }

bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool containsRect(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}
// The pixels a shape within these float bounds may touch, with a margin for SDL's rounding.
SDL_Rect boundsOf(float x0, float y0, float x1, float y1, int w, int h) {
  int l = std::max(0, static_cast<int>(std::floor(x0)) - 2), t = std::max(0, static_cast<int>(std::floor(y0)) - 2);
  int r = std::min(w, static_cast<int>(std::ceil(x1)) + 2), b = std::min(h, static_cast<int>(std::ceil(y1)) + 2);
  return {l, t, std::max(0, r - l), std::max(0, b - t)};
}
bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool SdlRenderer::Command::operator==(const Command& o) const {
  if (kind != o.kind || texture != o.texture || !sameColor(color, o.color) || blend != o.blend || angle != o.angle ||
      flip != o.flip || std::memcmp(&rect, &o.rect, sizeof rect) != 0 ||
      std::memcmp(&frect, &o.frect, sizeof frect) != 0 || indices != o.indices || vertices.size() != o.vertices.size())
    return false;
  if (clips.size() != o.clips.size() ||
      (!clips.empty() && std::memcmp(clips.data(), o.clips.data(), clips.size() * sizeof(SDL_Rect)) != 0))
    return false;
  return vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextRenderer* text) : sdl_(renderer), textRenderer_(text) {
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
}

namespace {
void collectPictures(const Object& o, float worldScale, bool visibleOnly, bool parentActive,
                     std::vector<std::pair<std::string, float>>& out) {
  bool active = parentActive && o.activeSelf();
  if (visibleOnly && !active) return;
  for (size_t i = 0; i < o.componentCount(); ++i) {
    Component* c = o.component(i);
    if (auto* s = dynamic_cast<Sprite*>(c); s && !s->picture.empty() && (!visibleOnly || s->enabled()))
      out.push_back({s->picture, s->rasterScale(worldScale)});
    else if (auto* h = dynamic_cast<HudImage*>(c); h && !h->picture.empty() && (!visibleOnly || h->enabled()))
      out.push_back({h->picture, h->rasterScale()});
  }
  for (size_t i = 0; i < o.childCount(); ++i) collectPictures(*o.child(i), worldScale, visibleOnly, active, out);
}
template <class F>
void forEachRoot(World& world, F f) {
  for (size_t s = 0; s < world.sceneCount(); ++s)
    if (Scene* scene = world.scene(s))
      for (size_t i = 0; i < scene->rootCount(); ++i) f(*scene->root(i));
}
}  // namespace

void SdlRenderer::prefetch(World& world) {
  SDL_GetRendererOutputSize(sdl_, &screenW_, &screenH_);
  camera_ = Camera::main(world);
  std::vector<std::pair<std::string, float>> now, later;
  const float ws = worldPictureScale();
  forEachRoot(world, [&](Object& root) {
    collectPictures(root, ws, true, true, now);
    collectPictures(root, ws, false, true, later);
  });
  // Already textures: nothing to draw.
  auto made = [&](const std::pair<std::string, float>& p) {
    auto it = pictureTextures_.find(PictureCache::resourcePath(p.first));
    return it != pictureTextures_.end() && it->second.count(PictureCache::scaleKey(p.second));
  };
  std::erase_if(now, made);
  std::erase_if(later, made);
  pictures_.prefetch(now);
  pictures_.prefetchInBackground(later);
}

void SdlRenderer::releaseUnusedPictures(World& world) {
  camera_ = Camera::main(world);
  const float ws = worldPictureScale();
  std::vector<std::pair<std::string, float>> wanted;
  forEachRoot(world, [&](Object& root) { collectPictures(root, ws, false, true, wanted); });
  std::set<std::string> keep;
  for (auto& [p, s] : wanted) keep.insert(PictureCache::resourcePath(p));
  pictures_.cancelBackground();
  for (auto it = pictureTextures_.begin(); it != pictureTextures_.end();) {
    if (keep.count(it->first)) {
      ++it;
      continue;
    }
    for (auto& [key, id] : it->second) {
      destroyTexture(id);
      pictures_.release(it->first, static_cast<float>(key) / 1000.0f);
    }
    it = pictureTextures_.erase(it);
  }
  owners_.clear();
}

float SdlRenderer::worldPictureScale() const {
  // Pictures are rasterised at the density the camera shows them at, so they are copied pixel for pixel.
  float ppu = camera_ ? camera_->pixelsPerUnit() : static_cast<float>(screenH_) / 10.0f;
  return std::max(0.05f, ppu / 100.0f);
}

int SdlRenderer::upload(const Image& image, Vec2 natural) {
  if (image.empty()) return -1;
  // ARGB8888: SDL blends it onto the XRGB8888 screen surface with its fast per-pixel-alpha blitter; an
  // RGBA texture (the image's own byte order) takes the generic path, several times slower.
  SDL_Texture* t = SDL_CreateTexture(sdl_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) {
    log(std::string("texture upload failed: ") + SDL_GetError());
    return -1;
  }
  Tex tex;
  tex.texture = t;
  tex.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
  tex.natural = natural;
  tex.lastUsed = frame_;
  tex.blocksX = (image.width + kBlock - 1) / kBlock;
  tex.blocksY = (image.height + kBlock - 1) / kBlock;
  tex.opaqueBlocks.assign(static_cast<size_t>(tex.blocksX) * tex.blocksY, 1);
  // Converted a band of rows at a time, so a large picture needs no second full-size buffer; the same
  // pass finds its opaque blocks.
  const int band = std::max(kBlock, (1 << 20) / (image.width * 4) / kBlock * kBlock);
  std::vector<uint32_t> rows(static_cast<size_t>(std::min(band, image.height)) * image.width);
  for (int y0 = 0; y0 < image.height; y0 += band) {
    const int n = std::min(band, image.height - y0);
    for (int y = y0; y < y0 + n; ++y) {
      const uint8_t* src = image.row(y);
      uint32_t* dst = rows.data() + static_cast<size_t>(y - y0) * image.width;
      uint8_t* blocks = tex.opaqueBlocks.data() + static_cast<size_t>(y / kBlock) * tex.blocksX;
      for (int x0 = 0; x0 < image.width; x0 += kBlock) {
        const int x1 = std::min(image.width, x0 + kBlock);
        uint32_t solid = 0xff;
        for (int x = x0; x < x1; ++x) {
          const uint8_t* p = src + x * 4;  // r, g, b, a
          dst[x] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                   static_cast<uint32_t>(p[1]) << 8 | p[2];
          solid &= p[3];
        }
        if (solid != 0xff) blocks[x0 / kBlock] = 0;
      }
    }
    SDL_Rect part{0, y0, image.width, n};
    SDL_UpdateTexture(t, &part, rows.data(), image.width * 4);
  }
  tex.opaque = std::all_of(tex.opaqueBlocks.begin(), tex.opaqueBlocks.end(), [](uint8_t b) { return b != 0; });
  int id = nextId_++;
  textures_[id] = std::move(tex);
  return id;
}

size_t SdlRenderer::bytesOf(const Tex& t) { return static_cast<size_t>(t.size.x) * static_cast<size_t>(t.size.y) * 4; }

size_t SdlRenderer::textureBytes() const {
  size_t n = 0;
  for (auto& [id, t] : textures_) n += bytesOf(t);
  return n;
}

TextureRef SdlRenderer::ref(int id) {
  auto t = textures_.find(id);
  if (t == textures_.end()) return {};
  t->second.lastUsed = frame_;
  return {id, t->second.size, t->second.natural};
}

void SdlRenderer::destroyTexture(int id) {
  auto t = textures_.find(id);
  if (t == textures_.end()) return;
  SDL_DestroyTexture(t->second.texture);
  textures_.erase(t);
}

TextureRef SdlRenderer::picture(std::string_view path, float scale, const void* owner) {
  const std::string res = PictureCache::resourcePath(path);
  const long key = PictureCache::scaleKey(scale);
  auto& scales = pictureTextures_[res];
  if (snapshot_) owner = nullptr;  // a snapshot's size says nothing about the sprite's animation
  if (auto it = scales.find(key); it != scales.end()) {
    if (owner) owners_[owner] = {key, worldFrame_};
    return it->second < 0 ? TextureRef{} : ref(it->second);
  }
  // While a scale animation or a zoom runs the picture is drawn scaled from the nearest raster it has;
  // the exact one is made once the scale holds still.
  bool animating = false;
  if (owner) {
    auto o = owners_.find(owner);
    animating = o != owners_.end() && o->second.key != key && o->second.worldFrame + 1 == worldFrame_;
    owners_[owner] = {key, worldFrame_};
  }
  int nearest = -1;
  double best = 0;
  for (auto& [k, id] : scales) {
    double d = std::fabs(std::log(static_cast<double>(k) / static_cast<double>(key)));
    if (id >= 0 && (nearest < 0 || d < best)) nearest = id, best = d;
  }
  // A snapshot (the small picture behind a popup) is made from what is on screen, never rasterised anew.
  if ((animating || snapshot_) && nearest >= 0) return ref(nearest);

  std::shared_ptr<const Picture> pic;
  if (waitForPictures_) {
    pic = pictures_.get(path, scale);
  } else {
    pic = pictures_.ready(path, scale);
    if (!pic) {
      // Not drawn yet: shown when ready, meanwhile scaled from another size or not at all.
      if (!pictures_.pending(path, scale)) pictures_.prefetchInBackground({{std::string(path), scale}});
      incomplete_ = true;
      if (pictures_.pending(path, scale)) return nearest >= 0 ? ref(nearest) : TextureRef{};
      pic = pictures_.ready(path, scale);  // it may have failed, or finished in between
    }
  }
  int id = pic ? upload(pic->image, pic->naturalSize) : -1;
  // The texture is the one copy kept.
  if (pic) pictures_.release(path, scale);
  scales[key] = id;
  return id < 0 ? TextureRef{} : ref(id);
}

TextureRef SdlRenderer::text(const TextStyle& s, std::string_view utf8, Vec2 box) {
  if (!textRenderer_) return {};
  std::string key = std::to_string(s.fontIndex) + "|" + std::to_string(s.size) + "|" +
                    std::to_string(static_cast<int>(s.hAlign)) + std::to_string(static_cast<int>(s.vAlign)) + "|" +
                    std::to_string(s.lineSpacing) + "|" + (s.bestFit.enabled ? "b" : "n") +
                    std::to_string(s.bestFit.minSize) + "-" + std::to_string(s.bestFit.maxSize) + "|" +
                    std::to_string(static_cast<int>(box.x)) + "x" + std::to_string(static_cast<int>(box.y)) + "|" +
                    std::string(utf8);
  auto it = textTextures_.find(key);
  if (it != textTextures_.end())
    if (TextureRef r = ref(it->second)) return r;
  Image img = textRenderer_->render(s, utf8, box.x, box.y);
  int id = upload(img, {static_cast<float>(img.width), static_cast<float>(img.height)});
  if (id < 0) return {};
  textTextures_[key] = id;
  // Typed text makes a texture a frame: beyond a working set, those not shown this frame go, oldest first.
  std::vector<std::pair<uint64_t, std::string>> idle;
  size_t idleBytes = 0;
  for (auto& [k, tid] : textTextures_)
    if (auto t = textures_.find(tid); t != textures_.end() && t->second.lastUsed < frame_) {
      idle.push_back({t->second.lastUsed, k});
      idleBytes += bytesOf(t->second);
    }
  std::sort(idle.begin(), idle.end());
  for (size_t i = 0; i < idle.size() && (idleBytes > kIdleTextBytes || textTextures_.size() > kMaxTexts); ++i) {
    int old = textTextures_[idle[i].second];
    idleBytes -= bytesOf(textures_[old]);
    destroyTexture(old);
    textTextures_.erase(idle[i].second);
  }
  return ref(id);
}

TextureRef SdlRenderer::image(const void* owner, const Image& image, unsigned version) {
  auto it = imageTextures_.find(owner);
  if (it != imageTextures_.end() && it->second.first == version)
    if (TextureRef r = ref(it->second.second)) return r;
  if (it != imageTextures_.end()) destroyTexture(it->second.second);
  int id = upload(image, {static_cast<float>(image.width), static_cast<float>(image.height)});
  if (id < 0) return {};
  imageTextures_[owner] = {version, id};
  return ref(id);
}

void SdlRenderer::record(Command c) {
  if (c.bounds.w <= 0 || c.bounds.h <= 0) return;  // off screen
  c.layer = layer_;
  if (recording_) recording_->push_back(std::move(c));
}

void SdlRenderer::fillRect(Rect r, Color color) {
  if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
  Command c;
  c.kind = Kind::Fill;
  c.color = toSdl(color);
  c.blend = c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  c.frect = {r.x, r.y, r.w, r.h};
  c.bounds = boundsOf(r.x, r.y, r.x + r.w, r.y + r.h, screenW_, screenH_);
  record(std::move(c));
}

void SdlRenderer::drawTriangles(TextureRef texture, const std::vector<Vertex>& q, const std::vector<int>& indices) {
  if (q.empty() || indices.empty()) return;
  const Tex* tex = nullptr;
  if (texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return;
    tex = &it->second;
  }
  float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
  for (auto& v : q) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  Command c;
  c.texture = tex ? texture.id : -1;
  c.bounds = boundsOf(x0, y0, x1, y1, screenW_, screenH_);

  static const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
  if (tex && q.size() == 4 && indices == kQuad) {
    Vec2 a = q[0].position, b = q[1].position, d = q[3].position;
    Vec2 ab = b - a, ad = d - a;
    float w = ab.length(), h = ad.length();
    bool square = std::fabs(ab.x * ad.x + ab.y * ad.y) < 0.01f * w * h;
    auto same = [](Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    bool evenTint = same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
    bool wholeTexture = std::fabs(std::fabs(q[1].uv.x - q[0].uv.x) - 1) < 1e-4f &&
                        std::fabs(std::fabs(q[3].uv.y - q[0].uv.y) - 1) < 1e-4f && q[1].uv.y == q[0].uv.y &&
                        q[3].uv.x == q[0].uv.x;
    if (w >= 1 && h >= 1 && square && evenTint && wholeTexture) {
      c.color = toSdl(q[0].color);
      c.blend = tex->opaque && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      bool uFlipped = q[1].uv.x < q[0].uv.x, vFlipped = q[3].uv.y < q[0].uv.y;
      if (ab.y == 0 && ad.x == 0) {
        // Axis-aligned: mirroring is a flip of the copy, with no turn at all.
        if ((ab.x < 0) != uFlipped) c.flip ^= SDL_FLIP_HORIZONTAL;
        if ((ad.y < 0) != vFlipped) c.flip ^= SDL_FLIP_VERTICAL;
        if (c.flip == SDL_FLIP_NONE) {
          c.kind = Kind::Copy;
          // Within a pixel of the texture's own size (the raster rounds its sides up): copied pixel for
          // pixel, SDL's fast path, instead of stretched by a hair.
          if (std::fabs(w - tex->size.x) < 1.0f && std::fabs(h - tex->size.y) < 1.0f) {
            c.rect = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                      static_cast<int>(tex->size.x), static_cast<int>(tex->size.y)};
            c.bounds = boundsOf(static_cast<float>(c.rect.x), static_cast<float>(c.rect.y),
                                static_cast<float>(c.rect.x + c.rect.w), static_cast<float>(c.rect.y + c.rect.h),
                                screenW_, screenH_);
            c.clipExact = true;
          } else {
            c.kind = Kind::Turned;  // a scaled copy, through the float path
            c.frect = {x0, y0, x1 - x0, y1 - y0};
            c.clipExact = false;
          }
          record(std::move(c));
          return;
        }
      } else {
        // Screen y points down, so this angle is clockwise, as SDL wants it.
        c.angle = std::atan2(ab.y, ab.x) * 180.0 / 3.14159265358979323846;
        bool mirrored = ab.x * ad.y - ab.y * ad.x < 0;
        if (uFlipped) c.flip ^= SDL_FLIP_HORIZONTAL;
        if (vFlipped != mirrored) c.flip ^= SDL_FLIP_VERTICAL;
      }
      // SDL's software triangle fill reads outside textures when their quads are turned (the shake of a
      // whole level turns every sprite) or mirrored and cut by the screen's edge, so those rectangles are
      // drawn as copies instead.
      Vec2 centre = (a + q[2].position) * 0.5f;
      c.kind = Kind::Turned;
      c.frect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
      c.clipExact = false;
      record(std::move(c));
      return;
    }
  }
  // An upright rectangle in one colour (a dimming layer, a mesh's box) is a fill, far cheaper than triangles.
  if (!tex && q.size() == 4 && indices == kQuad) {
    auto same = [](Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    bool evenTint = same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
    bool upright = (q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
                    q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x) ||
                   (q[0].position.x == q[1].position.x && q[2].position.x == q[3].position.x &&
                    q[0].position.y == q[3].position.y && q[1].position.y == q[2].position.y);
    if (evenTint && upright) {
      // Snapped to whole pixels as the triangle fill covers them (pixel centres inside the shape).
      fillRect({std::round(x0), std::round(y0), std::round(x1) - std::round(x0), std::round(y1) - std::round(y0)},
               q[0].color);
      return;
    }
  }
  c.kind = Kind::Geometry;
  c.clipExact = false;
  c.blend = SDL_BLENDMODE_BLEND;
  c.vertices.resize(q.size());
  for (size_t i = 0; i < q.size(); ++i)
    c.vertices[i] = {{q[i].position.x, q[i].position.y}, toSdl(q[i].color), {q[i].uv.x, q[i].uv.y}};
  c.indices = indices;
  record(std::move(c));
}

void SdlRenderer::run(const Command& c, const SDL_Rect* clip) {
  SDL_Texture* t = nullptr;
  if (c.texture >= 0) {
    auto it = textures_.find(c.texture);
    if (it == textures_.end()) return;
    t = it->second.texture;
  }
  switch (c.kind) {
    case Kind::Clear:
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, 255);
      SDL_RenderFillRect(sdl_, nullptr);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      break;
    case Kind::Fill:
      SDL_SetRenderDrawBlendMode(sdl_, c.blend);
      SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(sdl_, &c.frect);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
      break;
    case Kind::Copy:
    case Kind::Turned:
      SDL_SetTextureBlendMode(t, c.blend);
      SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(t, c.color.a);
      if (c.kind == Kind::Copy)
        SDL_RenderCopy(sdl_, t, nullptr, &c.rect);
      else if (c.angle == 0 && c.flip == 0)
        copyScaled(t, c.frect, clip);
      else
        SDL_RenderCopyExF(sdl_, t, nullptr, &c.frect, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
      break;
    case Kind::Geometry:
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
      }
      SDL_RenderGeometry(sdl_, t, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                         static_cast<int>(c.indices.size()));
      break;
  }
}

void SdlRenderer::runClipped(const Command& c, const SDL_Rect* area) {
  if (c.clips.empty()) {
    run(c, area);
    return;
  }
  for (const SDL_Rect& clip : c.clips) {
    SDL_Rect r = clip;
    if (area && !SDL_IntersectRect(&clip, area, &r)) continue;
    SDL_RenderSetClipRect(sdl_, &r);
    run(c, &r);
  }
  SDL_RenderSetClipRect(sdl_, area);
}

void SdlRenderer::markCovered(const Command& c, std::vector<uint8_t>& covered, int cellsX, int cellsY) const {
  // The screen pixels [x0, x1) × [y0, y1) that the command certainly paints opaque; for a copy, also which
  // of its texels are opaque.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const Tex* tex = nullptr;
  switch (c.kind) {
    case Kind::Clear:
      x1 = screenW_, y1 = screenH_;
      break;
    case Kind::Fill:
      if (c.color.a != 255) return;
      // One pixel in from each side, whichever way SDL rounds the float rectangle.
      x0 = static_cast<int>(std::ceil(c.frect.x)) + 1, y0 = static_cast<int>(std::ceil(c.frect.y)) + 1;
      x1 = static_cast<int>(std::floor(c.frect.x + c.frect.w)) - 1;
      y1 = static_cast<int>(std::floor(c.frect.y + c.frect.h)) - 1;
      break;
    case Kind::Copy: {
      if (c.color.a != 255 || c.flip != 0) return;
      auto it = textures_.find(c.texture);
      if (it == textures_.end() || it->second.opaqueBlocks.empty()) return;
      tex = &it->second;
      x0 = c.rect.x, y0 = c.rect.y, x1 = c.rect.x + c.rect.w, y1 = c.rect.y + c.rect.h;
      break;
    }
    default:
      return;  // scaled, turned and triangles: left out, their exact pixels are SDL's business
  }
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, screenW_), y1 = std::min(y1, screenH_);
  if (x0 >= x1 || y0 >= y1) return;
  // Only cells wholly inside.
  const int cx0 = (x0 + kCell - 1) / kCell, cy0 = (y0 + kCell - 1) / kCell;
  const int cx1 = x1 >= screenW_ ? cellsX : x1 / kCell, cy1 = y1 >= screenH_ ? cellsY : y1 / kCell;
  for (int cy = cy0; cy < cy1; ++cy) {
    for (int cx = cx0; cx < cx1; ++cx) {
      if (tex) {
        // The texels under the cell's pixels, all in opaque blocks.
        const int px0 = cx * kCell - c.rect.x, px1 = std::min((cx + 1) * kCell, screenW_) - c.rect.x;
        const int py0 = cy * kCell - c.rect.y, py1 = std::min((cy + 1) * kCell, screenH_) - c.rect.y;
        bool opaque = true;
        for (int by = py0 / kBlock; by <= (py1 - 1) / kBlock && opaque; ++by)
          for (int bx = px0 / kBlock; bx <= (px1 - 1) / kBlock && opaque; ++bx)
            opaque = tex->opaqueBlocks[static_cast<size_t>(by) * tex->blocksX + bx] != 0;
        if (!opaque) continue;
      }
      covered[static_cast<size_t>(cy) * cellsX + cx] = 1;
    }
  }
}

void SdlRenderer::cullHidden(std::vector<Command>& cmds) const {
  if (screenW_ <= 0 || screenH_ <= 0) return;
  const int cellsX = (screenW_ + kCell - 1) / kCell, cellsY = (screenH_ + kCell - 1) / kCell;
  std::vector<uint8_t> covered(static_cast<size_t>(cellsX) * cellsY, 0);
  std::vector<bool> hidden(cmds.size(), false);
  // From the front: each command meets the cells that the ones drawn after it fill.
  for (size_t n = cmds.size(); n-- > 0;) {
    Command& c = cmds[n];
    const SDL_Rect& b = c.bounds;
    const int cx0 = b.x / kCell, cy0 = b.y / kCell;
    const int cx1 = (b.x + b.w - 1) / kCell, cy1 = (b.y + b.h - 1) / kCell;
    // Per row of cells, the span of those still showing.
    std::vector<SDL_Rect> shown;
    long shownCells = 0, cells = 0;
    for (int cy = cy0; cy <= cy1; ++cy) {
      int first = -1, last = -1;
      for (int cx = cx0; cx <= cx1; ++cx)
        if (!covered[static_cast<size_t>(cy) * cellsX + cx]) {
          if (first < 0) first = cx;
          last = cx;
          ++shownCells;
        }
      cells += cx1 - cx0 + 1;
      if (first < 0) continue;
      SDL_Rect row{first * kCell, cy * kCell, (last - first + 1) * kCell, kCell};
      if (!shown.empty() && shown.back().x == row.x && shown.back().w == row.w &&
          shown.back().y + shown.back().h == row.y)
        shown.back().h += kCell;
      else
        shown.push_back(row);
    }
    if (shown.empty()) {
      hidden[n] = true;
      continue;
    }
    // Mostly hidden: drawn only where it shows. Copies and fills come out the same under a clip; a
    // scaled copy nearly so, and it is the large background stretched behind a picture that this saves.
    const bool clippable = c.kind == Kind::Copy || c.kind == Kind::Fill || c.kind == Kind::Clear ||
                           (c.kind == Kind::Turned && c.angle == 0 && c.flip == 0);
    if (clippable && shownCells * 4 < cells * 3) {
      if (shown.size() > kMaxClips) {
        SDL_Rect all = shown[0];
        for (auto& r : shown) all = unite(all, r);
        shown = {all};
      }
      SDL_Rect all{};
      bool any = false;
      for (auto& r : shown) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&r, &b, &part)) continue;
        c.clips.push_back(part);
        all = any ? unite(all, part) : part;
        any = true;
      }
      c.bounds = all;
    }
    markCovered(c, covered, cellsX, cellsY);
  }
  size_t out = 0;
  for (size_t n = 0; n < cmds.size(); ++n)
    if (!hidden[n]) {
      if (out != n) cmds[out] = std::move(cmds[n]);
      ++out;
    }
  cmds.resize(out);
}

void SdlRenderer::copyScaled(SDL_Texture* t, const SDL_FRect& dst, const SDL_Rect* clip) {
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  const float x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  // What can show: the screen, or the clip rectangle in force.
  SDL_Rect window{0, 0, screenW_, screenH_};
  if (clip && !SDL_IntersectRect(clip, &window, &window)) return;
  const float wx0 = static_cast<float>(window.x), wy0 = static_cast<float>(window.y);
  const float wx1 = static_cast<float>(window.x + window.w), wy1 = static_cast<float>(window.y + window.h);
  if (dst.x >= wx0 && dst.y >= wy0 && x1 <= wx1 && y1 <= wy1) {
    SDL_RenderCopyF(sdl_, t, nullptr, &dst);
    return;
  }
  // Partly outside: only the texels that show are stretched, not the whole picture (SDL's software
  // path stretches a copy cut by the screen's edge into a temporary surface of its full size).
  const float kx = tw / dst.w, ky = th / dst.h;  // texels per pixel
  const float vx0 = std::max(dst.x, wx0), vy0 = std::max(dst.y, wy0);
  const float vx1 = std::min(x1, wx1), vy1 = std::min(y1, wy1);
  if (vx0 >= vx1 || vy0 >= vy1) return;
  SDL_Rect src;
  src.x = std::clamp(static_cast<int>(std::floor((vx0 - dst.x) * kx)), 0, tw - 1);
  src.y = std::clamp(static_cast<int>(std::floor((vy0 - dst.y) * ky)), 0, th - 1);
  src.w = std::clamp(static_cast<int>(std::ceil((vx1 - dst.x) * kx)), src.x + 1, tw) - src.x;
  src.h = std::clamp(static_cast<int>(std::ceil((vy1 - dst.y) * ky)), src.y + 1, th) - src.y;
  SDL_FRect part{dst.x + src.x / kx, dst.y + src.y / ky, src.w / kx, src.h / ky};
  SDL_RenderCopyF(sdl_, t, &src, &part);
}

std::vector<SDL_Rect> SdlRenderer::changedAreas(const std::vector<Command>& cmds) const {
  // Walks both lists in step; what one frame has and the other does not, or has elsewhere, is a change.
  // What stays matched is the same sequence in both, so outside the changed areas every pixel gets the
  // same commands in the same order as last time.
  std::vector<SDL_Rect> areas;
  constexpr size_t kLookAhead = 8;
  size_t i = 0, j = 0;
  while (i < last_.size() || j < cmds.size()) {
    if (i < last_.size() && j < cmds.size() && last_[i] == cmds[j]) {
      ++i, ++j;
      continue;
    }
    size_t skipNew = 0, skipOld = 0;
    for (size_t k = 1; k <= kLookAhead && i < last_.size() && j + k < cmds.size() && !skipNew; ++k)
      if (last_[i] == cmds[j + k]) skipNew = k;
    for (size_t k = 1; k <= kLookAhead && j < cmds.size() && i + k < last_.size() && !skipOld; ++k)
      if (last_[i + k] == cmds[j]) skipOld = k;
    if (skipNew && (!skipOld || skipNew <= skipOld)) {
      for (size_t k = 0; k < skipNew; ++k) areas.push_back(cmds[j + k].bounds);
      j += skipNew;
    } else if (skipOld) {
      for (size_t k = 0; k < skipOld; ++k) areas.push_back(last_[i + k].bounds);
      i += skipOld;
    } else {
      if (i < last_.size()) areas.push_back(last_[i++].bounds);
      if (j < cmds.size()) areas.push_back(cmds[j++].bounds);
    }
  }
  if (areas.empty()) return areas;
  // Commands that come out differently under a clip (scaled, turned, triangles) are drawn whole: an
  // area they touch grows to hold them. Overlapping areas merge; too many become one.
  bool grew = true;
  while (grew) {
    grew = false;
    for (size_t a = 0; a < areas.size(); ++a)
      for (size_t b = a + 1; b < areas.size(); ++b)
        if (intersects(areas[a], areas[b])) {
          areas[a] = unite(areas[a], areas[b]);
          areas.erase(areas.begin() + static_cast<long>(b));
          grew = true;
          break;
        }
    if (areas.size() > kMaxAreas) {
      SDL_Rect all = areas[0];
      for (auto& r : areas) all = unite(all, r);
      areas = {all};
    }
    for (auto& r : areas)
      for (auto& c : cmds)
        if (!c.clipExact && intersects(r, c.bounds) && !containsRect(r, c.bounds)) {
          r = unite(r, c.bounds);
          grew = true;
        }
  }
  return areas;
}

void SdlRenderer::execute(const std::vector<Command>& cmds, bool full) {
  times_.commands = static_cast<int>(cmds.size());
  times_.redrawn = 0;
  times_.redrawnShare = 1;
  double spent[3] = {0, 0, 0};
  auto runAll = [&](const SDL_Rect* clip) {
    SDL_RenderSetClipRect(sdl_, clip);
    for (auto& c : cmds) {
      if (clip && !intersects(*clip, c.bounds)) continue;
      auto t = Wall::now();
      runClipped(c, clip);
      SDL_RenderFlush(sdl_);
      spent[std::min<int>(c.layer, 2)] += msSince(t);
      ++times_.redrawn;
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
  };
  bool partial = !full && retained_ && !last_.empty() && lastW_ == screenW_ && lastH_ == screenH_;
  std::vector<SDL_Rect> areas;
  if (partial) {
    areas = changedAreas(cmds);
    double area = 0;
    for (auto& r : areas) area += static_cast<double>(r.w) * r.h;
    if (area > kFullRedrawShare * screenW_ * screenH_) partial = false;
  }
  if (!partial) {
    runAll(nullptr);
  } else {
    double area = 0;
    for (auto& r : areas) area += static_cast<double>(r.w) * r.h;
    times_.redrawnShare = area / (static_cast<double>(screenW_) * screenH_);
    for (auto& r : areas) runAll(&r);
    if (checkRedraw_ && !areas.empty()) {
      auto got = readPixels();
      runAll(nullptr);
      auto want = readPixels();
      if (got && want && got->pixels != want->pixels) {
        size_t n = 0;
        for (size_t p = 0; p < got->pixels.size(); p += 4) n += std::memcmp(&got->pixels[p], &want->pixels[p], 3) != 0;
        ++mismatches_;
        log("redraw check: frame " + std::to_string(frame_) + ": " + std::to_string(n) +
            " pixels differ from a full redraw");
      }
    }
  }
  times_.world += spent[0];
  times_.hud += spent[1];
  times_.overlays += spent[2];
}

std::vector<SdlRenderer::Command> SdlRenderer::recordFrame(World& world) {
  std::vector<Command> cmds;
  recording_ = &cmds;
  auto t = Wall::now();
  layer_ = 0;
  Command clear;
  clear.kind = Kind::Clear;
  clear.bounds = {0, 0, screenW_, screenH_};
  cmds.push_back(clear);
  drawWorld(world);
  times_.world = msSince(t);
  t = Wall::now();
  layer_ = 1;
  drawHud(world);
  times_.hud = msSince(t);
  t = Wall::now();
  layer_ = 2;
  drawOverlays();
  times_.overlays = msSince(t);
  recording_ = nullptr;
  cullHidden(cmds);
  return cmds;
}

void SdlRenderer::drawWorld(World& world) {
  camera_ = Camera::main(world);
  if (!camera_) return;
  // World to screen: y flips, the camera's centre goes to the screen's centre.
  float ppu = camera_->pixelsPerUnit();
  Vec3 c = camera_->object().position();
  worldToScreen_ = {ppu, 0, 0, -ppu, screenW_ * 0.5f - c.x * ppu, screenH_ * 0.5f + c.y * ppu};
  if (recording_ && !recording_->empty() && recording_->front().kind == Kind::Clear)
    recording_->front().color = toSdl(camera_->backgroundColor);
  for (Drawable* d : liveBackToFront<Drawable>(world, [](const Drawable& d) { return !d.isHud(); })) d->draw(*this);
}

void SdlRenderer::drawHud(World& world) {
  for (Canvas* canvas : canvasesInDrawOrder(world)) {
    std::vector<Drawable*> list;
    std::function<void(Object&)> walk = [&](Object& o) {
      if (!o.activeInHierarchy()) return;
      for (size_t i = 0; i < o.componentCount(); ++i)
        if (auto* d = dynamic_cast<Drawable*>(o.component(i)); d && d->isHud() && d->isLive()) list.push_back(d);
      for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    walk(canvas->object());
    for (Drawable* d : list) d->draw(*this);
  }
}

void SdlRenderer::drawOverlays() {
  std::vector<std::pair<int, Overlay*>> order;
  for (auto& [id, o] : overlays_) order.push_back({o.first, &o.second});
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& [depth, o] : order) (*o)(*this, screenW_, screenH_);
}

void SdlRenderer::render(World& world) {
  deferred_ = nullptr;
  ++frame_;
  worldFrame_ = world.clock().frameCount;
  SDL_GetRendererOutputSize(sdl_, &screenW_, &screenH_);
  incomplete_ = false;
  std::vector<Command> cmds = recordFrame(world);
  execute(cmds, false);
  last_ = std::move(cmds);
  lastW_ = screenW_;
  lastH_ = screenH_;
  if (frame_ % 60 == 0) evictUnused();
}

std::optional<Image> SdlRenderer::renderWorldToImage(World& world, int w, int h) {
  SDL_Texture* target = SDL_CreateTexture(sdl_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  int oldW = world.screenWidth(), oldH = world.screenHeight();
  int savedW = screenW_, savedH = screenH_;
  SDL_SetRenderTarget(sdl_, target);
  world.setScreenSize(w, h);
  screenW_ = w;
  screenH_ = h;
  std::vector<Command> cmds;
  recording_ = &cmds;
  snapshot_ = true;
  Command clear;
  clear.kind = Kind::Clear;
  clear.bounds = {0, 0, w, h};
  cmds.push_back(clear);
  drawWorld(world);
  snapshot_ = false;
  recording_ = nullptr;
  cullHidden(cmds);
  for (auto& c : cmds) runClipped(c, nullptr);
  Image img(w, h);
  int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4);
  world.setScreenSize(oldW, oldH);
  screenW_ = savedW;
  screenH_ = savedH;
  SDL_SetRenderTarget(sdl_, previous);
  SDL_DestroyTexture(target);
  if (rc != 0) return std::nullopt;
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

std::optional<Image> SdlRenderer::readPixels() {
  if (deferred_) render(*deferred_);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  Image img(w, h);
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) != 0) return std::nullopt;
  for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

int SdlRenderer::addOverlay(int depth, Overlay overlay) {
  int id = nextOverlay_++;
  overlays_[id] = {depth, std::move(overlay)};
  return id;
}

void SdlRenderer::removeOverlay(int id) { overlays_.erase(id); }

void SdlRenderer::evictUnused() {
  auto stale = [&](int id) {
    auto t = textures_.find(id);
    return t == textures_.end() || frame_ - t->second.lastUsed > kEvictAfterFrames;
  };
  for (auto it = textTextures_.begin(); it != textTextures_.end();) {
    if (stale(it->second)) {
      destroyTexture(it->second);
      it = textTextures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [path, scales] : pictureTextures_)
    for (auto it = scales.begin(); it != scales.end();) {
      if (it->second >= 0 && stale(it->second)) {
        destroyTexture(it->second);
        it = scales.erase(it);
      } else {
        ++it;
      }
    }
  // Pictures of views left a while ago (a room behind a close-up, the map under a level), oldest first,
  // while they hold more than their share.
  struct Idle {
    uint64_t lastUsed;
    std::map<long, int>* scales;
    long key;
  };
  std::vector<Idle> idle;
  size_t idleBytes = 0;
  for (auto& [path, scales] : pictureTextures_)
    for (auto& [key, id] : scales)
      if (auto t = textures_.find(id); t != textures_.end() && frame_ - t->second.lastUsed > kIdlePictureFrames) {
        idle.push_back({t->second.lastUsed, &scales, key});
        idleBytes += bytesOf(t->second);
      }
  std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUsed < b.lastUsed; });
  for (size_t i = 0; i < idle.size() && idleBytes > kIdlePictureBytes; ++i) {
    int id = (*idle[i].scales)[idle[i].key];
    idleBytes -= bytesOf(textures_[id]);
    destroyTexture(id);
    idle[i].scales->erase(idle[i].key);
  }
  for (auto it = owners_.begin(); it != owners_.end();)
    it = worldFrame_ - it->second.worldFrame > kEvictAfterFrames ? owners_.erase(it) : std::next(it);
}

}  // namespace eng
