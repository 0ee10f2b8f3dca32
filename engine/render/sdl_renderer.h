// Draws a world through SDL's renderer: accelerated in a window, software on a surface when headless,
// so screenshots look the same either way.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/image.h"
#include "engine/media/picture_cache.h"
#include "engine/render/render_context.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class World;
class Scene;
class TextRenderer;

class SdlRenderer : public RenderContext {
 public:
  SdlRenderer(SDL_Renderer* renderer, TextRenderer* text);
  ~SdlRenderer() override;

  // Draws the world through its main camera, then the HUD canvases, then the overlays.
  void render(World& world);
  // Notes a frame that nobody looks at yet: it is drawn only if its pixels are read (headless runs).
  void deferFrame(World& world) { deferred_ = &world; }
  // Renders the world (no HUD, no overlays) through the main camera into an image of w × h pixels.
  std::optional<Image> renderWorldToImage(World& world, int w, int h);
  // The pixels of the last frame (drawn first if it was deferred).
  std::optional<Image> readPixels();

  // Full-screen immediate drawing after everything else, in increasing depth order reversed (the most
  // negative depth is drawn last, in front), as the fade overlay needs.
  using Overlay = std::function<void(RenderContext& ctx, int screenW, int screenH)>;
  int addOverlay(int depth, Overlay overlay);
  void removeOverlay(int id);

  // Rasterises, in parallel, every picture the scene's sprites and HUD images show, so opening a view
  // later never stalls a frame.
  void prefetch(const Scene& scene);

  // Pictures are rasterised for a camera half-height of this many world units (the closest zoom the
  // game uses), so they stay sharp at every zoom.
  void setReferenceCameraSize(float halfHeight) { referenceCameraSize_ = halfHeight; }

  // --- RenderContext ---
  Affine2 worldToScreen() const override { return worldToScreen_; }
  const Camera* camera() const override { return camera_; }
  float worldPictureScale() const override;
  TextureRef picture(std::string_view path, float scale) override;
  TextureRef text(const TextStyle& style, std::string_view utf8, Vec2 box) override;
  TextureRef image(const void* owner, const Image& image, unsigned version) override;
  void drawTriangles(TextureRef texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
  void fillRect(Rect screenRect, Color color) override;
  // A turned, whole-texture rectangle drawn as a rotated copy; false when the geometry is anything else.
  bool drawTurnedQuad(SDL_Texture* texture, const std::vector<Vertex>& quad, const std::vector<int>& indices);

  size_t textureCount() const { return textures_.size(); }
  PictureCache& pictures() { return pictures_; }

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    Vec2 size, natural;
    uint64_t lastUsed = 0;
  };
  int upload(const Image& image, Vec2 natural);
  void drawWorld(World& world);
  void drawHud(World& world);
  void evictUnused();

  SDL_Renderer* sdl_;
  TextRenderer* textRenderer_;
  PictureCache pictures_;
  std::map<int, Tex> textures_;
  int nextId_ = 0;
  std::map<std::pair<std::string, long>, int> pictureTextures_;
  std::map<std::string, int> textTextures_;
  std::map<const void*, std::pair<unsigned, int>> imageTextures_;
  std::map<int, std::pair<int, Overlay>> overlays_;  // id -> (depth, overlay)
  int nextOverlay_ = 1;
  uint64_t frame_ = 0;
  Affine2 worldToScreen_;
  const Camera* camera_ = nullptr;
  World* deferred_ = nullptr;
  int screenW_ = 0, screenH_ = 0;
  float referenceCameraSize_ = 2.71f;
};

}  // namespace eng
