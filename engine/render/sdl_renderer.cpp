#include "engine/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/media/text_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
SDL_Color toSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
// Textures unused for this many frames are freed (texts change often; pictures come back from the cache).
constexpr uint64_t kEvictAfterFrames = 600;
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextRenderer* text) : sdl_(renderer), textRenderer_(text) {
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
}

void SdlRenderer::prefetch(const Scene& scene) {
  SDL_GetRendererOutputSize(sdl_, &screenW_, &screenH_);
  std::vector<std::pair<std::string, float>> list;
  for (size_t i = 0; i < scene.rootCount(); ++i) {
    const Object& root = *scene.root(i);
    for (Sprite* s : root.getComponentsInChildren<Sprite>(true))
      if (!s->picture.empty()) list.push_back({s->picture, s->rasterScale(worldPictureScale())});
    for (HudImage* h : root.getComponentsInChildren<HudImage>(true))
      if (!h->picture.empty()) list.push_back({h->picture, h->rasterScale()});
  }
  pictures_.prefetch(list);
}

float SdlRenderer::worldPictureScale() const {
  float ppu = static_cast<float>(screenH_) / (2.0f * referenceCameraSize_);
  // Quantised so small screen changes do not re-rasterise everything.
  return std::max(0.05f, std::round(ppu / 100.0f * 16.0f) / 16.0f);
}

int SdlRenderer::upload(const Image& image, Vec2 natural) {
  if (image.empty()) return -1;
  SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) {
    log(std::string("texture upload failed: ") + SDL_GetError());
    return -1;
  }
  SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  int id = nextId_++;
  textures_[id] = {t, {static_cast<float>(image.width), static_cast<float>(image.height)}, natural, frame_};
  return id;
}

TextureRef SdlRenderer::picture(std::string_view path, float scale) {
  long key = std::lround(scale * 1000);
  auto k = std::make_pair(std::string(path), key);
  auto it = pictureTextures_.find(k);
  if (it != pictureTextures_.end()) {
    if (auto t = textures_.find(it->second); t != textures_.end()) {
      t->second.lastUsed = frame_;
      return {it->second, t->second.size, t->second.natural};
    }
    if (it->second < 0) return {};
  }
  auto pic = pictures_.get(path, scale);
  int id = pic ? upload(pic->image, pic->naturalSize) : -1;
  pictureTextures_[k] = id;
  if (id < 0) return {};
  return {id, textures_[id].size, textures_[id].natural};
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
  if (it != textTextures_.end()) {
    if (auto t = textures_.find(it->second); t != textures_.end()) {
      t->second.lastUsed = frame_;
      return {it->second, t->second.size, t->second.natural};
    }
  }
  Image img = textRenderer_->render(s, utf8, box.x, box.y);
  int id = upload(img, {static_cast<float>(img.width), static_cast<float>(img.height)});
  if (id < 0) return {};
  textTextures_[key] = id;
  return {id, textures_[id].size, textures_[id].natural};
}

TextureRef SdlRenderer::image(const void* owner, const Image& image, unsigned version) {
  auto it = imageTextures_.find(owner);
  if (it != imageTextures_.end() && it->second.first == version) {
    if (auto t = textures_.find(it->second.second); t != textures_.end()) {
      t->second.lastUsed = frame_;
      return {it->second.second, t->second.size, t->second.natural};
    }
  }
  if (it != imageTextures_.end()) {
    if (auto t = textures_.find(it->second.second); t != textures_.end()) {
      SDL_DestroyTexture(t->second.texture);
      textures_.erase(t);
    }
  }
  int id = upload(image, {static_cast<float>(image.width), static_cast<float>(image.height)});
  if (id < 0) return {};
  imageTextures_[owner] = {version, id};
  return {id, textures_[id].size, textures_[id].natural};
}

void SdlRenderer::drawTriangles(TextureRef texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
  if (vertices.empty() || indices.empty()) return;
  SDL_Texture* t = nullptr;
  if (texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return;
    t = it->second.texture;
  }
  if (t && drawTurnedQuad(t, vertices, indices)) return;
  std::vector<SDL_Vertex> v(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    v[i] = {{vertices[i].position.x, vertices[i].position.y}, toSdl(vertices[i].color),
            {vertices[i].uv.x, vertices[i].uv.y}};
  SDL_RenderGeometry(sdl_, t, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::fillRect(Rect r, Color color) {
  if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_FRect rect{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(sdl_, &rect);
}

bool SdlRenderer::drawTurnedQuad(SDL_Texture* t, const std::vector<Vertex>& q, const std::vector<int>& indices) {
  // SDL's software triangle fill reads outside large textures when their quads are turned (the shake of a
  // whole level turns every sprite), so a turned rectangle is drawn as a rotated copy instead.
  static const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
  if (q.size() != 4 || indices != kQuad) return false;
  Vec2 a = q[0].position, b = q[1].position, d = q[3].position;
  Vec2 ab = b - a, ad = d - a;
  float w = ab.length(), h = ad.length();
  if (w < 1 || h < 1) return false;
  // Exactly upright rectangles take SDL's own copy path; anything turned, however slightly, does not.
  bool upright = ab.y == 0 && ad.x == 0;
  bool square = std::fabs(ab.x * ad.x + ab.y * ad.y) < 0.01f * w * h;
  auto same = [](Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  bool evenTint = same(q[0].color, q[1].color) && same(q[0].color, q[2].color) && same(q[0].color, q[3].color);
  bool wholeTexture = std::fabs(std::fabs(q[1].uv.x - q[0].uv.x) - 1) < 1e-4f &&
                      std::fabs(std::fabs(q[3].uv.y - q[0].uv.y) - 1) < 1e-4f && q[1].uv.y == q[0].uv.y &&
                      q[3].uv.x == q[0].uv.x;
  if (upright || !square || !evenTint || !wholeTexture) return false;
  // Screen y points down, so this angle is clockwise, as SDL wants it.
  double angle = std::atan2(ab.y, ab.x) * 180.0 / 3.14159265358979323846;
  bool mirrored = ab.x * ad.y - ab.y * ad.x < 0;
  int flip = SDL_FLIP_NONE;
  if (q[1].uv.x < q[0].uv.x) flip ^= SDL_FLIP_HORIZONTAL;
  if ((q[3].uv.y < q[0].uv.y) != mirrored) flip ^= SDL_FLIP_VERTICAL;
  Vec2 c = (a + q[2].position) * 0.5f;
  SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
  SDL_Color k = toSdl(q[0].color);
  SDL_SetTextureColorMod(t, k.r, k.g, k.b);
  SDL_SetTextureAlphaMod(t, k.a);
  SDL_RenderCopyExF(sdl_, t, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  return true;
}

void SdlRenderer::drawWorld(World& world) {
  camera_ = Camera::main(world);
  if (!camera_) return;
  // World to screen: y flips, the camera's centre goes to the screen's centre.
  float ppu = camera_->pixelsPerUnit();
  Vec3 c = camera_->object().position();
  worldToScreen_ = {ppu, 0, 0, -ppu, screenW_ * 0.5f - c.x * ppu, screenH_ * 0.5f + c.y * ppu};
  Color bg = camera_->backgroundColor;
  SDL_SetRenderDrawColor(sdl_, toSdl(bg).r, toSdl(bg).g, toSdl(bg).b, 255);
  SDL_RenderClear(sdl_);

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

void SdlRenderer::render(World& world) {
  deferred_ = nullptr;
  ++frame_;
  SDL_GetRendererOutputSize(sdl_, &screenW_, &screenH_);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  drawWorld(world);
  drawHud(world);
  std::vector<std::pair<int, Overlay*>> order;
  for (auto& [id, o] : overlays_) order.push_back({o.first, &o.second});
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& [depth, o] : order) (*o)(*this, screenW_, screenH_);
  if (frame_ % 60 == 0) evictUnused();
}

std::optional<Image> SdlRenderer::renderWorldToImage(World& world, int w, int h) {
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  int oldW = world.screenWidth(), oldH = world.screenHeight();
  int savedW = screenW_, savedH = screenH_;
  SDL_SetRenderTarget(sdl_, target);
  world.setScreenSize(w, h);
  screenW_ = w;
  screenH_ = h;
  drawWorld(world);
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
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.pixels.data(), w * 4) != 0)
    return std::nullopt;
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
  for (auto it = textTextures_.begin(); it != textTextures_.end();) {
    auto t = textures_.find(it->second);
    if (t == textures_.end() || frame_ - t->second.lastUsed > kEvictAfterFrames) {
      if (t != textures_.end()) {
        SDL_DestroyTexture(t->second.texture);
        textures_.erase(t);
      }
      it = textTextures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
