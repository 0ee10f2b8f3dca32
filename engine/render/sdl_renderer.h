// Draws a world through SDL's renderer: accelerated in a window, software on a surface when headless,
// so screenshots look the same either way.
//
// A frame is first recorded as a list of draw commands, then carried out. On a surface that keeps its
// pixels between frames (headless), only the screen areas whose commands changed since the last frame
// are drawn again, so a still view costs next to nothing; setCheckRedraw compares every such partial
// frame with a full redraw, pixel for pixel.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/image.h"
#include "engine/media/picture_cache.h"
#include "engine/render/render_context.h"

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

  // Rasterises the pictures the scene's sprites and HUD images show: those on screen now before
  // returning (on all cores), the rest on worker threads, so the first frame waits only for what it shows.
  void prefetch(World& world);
  // Frees the textures of pictures no live scene shows (a level that was left).
  void releaseUnusedPictures(World& world);

  // The pixels keep from one frame to the next (a software surface), so unchanged areas are not redrawn.
  void setRetainedSurface(bool retained) { retained_ = retained; }
  // Pictures not drawn yet are waited for (exact, repeatable frames), instead of appearing when ready.
  void setWaitForPictures(bool wait) { waitForPictures_ = wait; }
  // Every partially redrawn frame is compared with a full redraw; a difference is logged.
  void setCheckRedraw(bool check) { checkRedraw_ = check; }

  // Milliseconds the last drawn frame spent on the world, the HUD and the overlays.
  struct FrameTimes {
    double world = 0, hud = 0, overlays = 0;
    int commands = 0, redrawn = 0;  // commands recorded, commands carried out
    double redrawnShare = 1;        // of the screen's pixels
  };
  const FrameTimes& lastFrameTimes() const { return times_; }
  uint64_t framesDrawn() const { return frame_; }
  uint64_t redrawMismatches() const { return mismatches_; }

  // --- RenderContext ---
  Affine2 worldToScreen() const override { return worldToScreen_; }
  const Camera* camera() const override { return camera_; }
  float worldPictureScale() const override;
  TextureRef picture(std::string_view path, float scale, const void* owner = nullptr) override;
  TextureRef text(const TextStyle& style, std::string_view utf8, Vec2 box) override;
  TextureRef image(const void* owner, const Image& image, unsigned version) override;
  void drawTriangles(TextureRef texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
  void fillRect(Rect screenRect, Color color) override;

  size_t textureCount() const { return textures_.size(); }
  // Bytes of pixels the textures hold.
  size_t textureBytes() const;
  PictureCache& pictures() { return pictures_; }

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    Vec2 size, natural;
    bool opaque = false;
    uint64_t lastUsed = 0;
    // Which kBlock × kBlock squares of texels are fully opaque (row by row), so the renderer knows what
    // a copy of it hides.
    std::vector<uint8_t> opaqueBlocks;
    int blocksX = 0, blocksY = 0;
  };
  enum class Kind : uint8_t { Clear, Fill, Copy, Turned, Geometry };
  struct Command {
    Kind kind = Kind::Clear;
    uint8_t layer = 0;  // world, HUD, overlay
    int texture = -1;
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Rect rect{};    // Copy: destination; Clear: everything
    SDL_FRect frect{};  // Fill, Turned: destination
    double angle = 0;
    int flip = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Rect bounds{};      // every pixel it may touch
    bool clipExact = true;  // drawn under a clip rectangle, the pixels inside come out as without it
    // Drawn only inside these (the parts not hidden behind opaque commands after it); none: everywhere.
    std::vector<SDL_Rect> clips;
    bool operator==(const Command& o) const;
  };

  static size_t bytesOf(const Tex& t);
  int upload(const Image& image, Vec2 natural);
  TextureRef ref(int id);
  void drawWorld(World& world);
  void drawHud(World& world);
  void drawOverlays();
  void record(Command c);
  // Carries out the commands: all of them, or only where they differ from the last frame's.
  void execute(const std::vector<Command>& cmds, bool full);
  // Carries out one command; `clip` is the clip rectangle in force (none: the whole screen).
  void run(const Command& c, const SDL_Rect* clip);
  // Runs a command inside its own clips and the area being redrawn (none: the whole screen).
  void runClipped(const Command& c, const SDL_Rect* area);
  // Drops the commands that later opaque ones hide entirely, and limits those partly hidden to what shows.
  void cullHidden(std::vector<Command>& cmds) const;
  // The screen cells (kCell pixels square) an opaque command fills completely, marked in `covered`.
  void markCovered(const Command& c, std::vector<uint8_t>& covered, int cellsX, int cellsY) const;
  void copyScaled(SDL_Texture* texture, const SDL_FRect& dst, const SDL_Rect* clip);
  std::vector<SDL_Rect> changedAreas(const std::vector<Command>& cmds) const;
  std::vector<Command> recordFrame(World& world);
  void evictUnused();
  void destroyTexture(int id);

  SDL_Renderer* sdl_;
  TextRenderer* textRenderer_;
  PictureCache pictures_;
  std::map<int, Tex> textures_;
  int nextId_ = 0;
  // Picture textures by resource path, then by scale in thousandths (-1: the picture failed).
  std::map<std::string, std::map<long, int>> pictureTextures_;
  struct OwnerScale {
    long key = 0;
    uint64_t worldFrame = 0;
  };
  std::unordered_map<const void*, OwnerScale> owners_;  // what each sprite last asked for, to tell a scale animation
  std::map<std::string, int> textTextures_;
  std::map<const void*, std::pair<unsigned, int>> imageTextures_;
  std::map<int, std::pair<int, Overlay>> overlays_;  // id -> (depth, overlay)
  int nextOverlay_ = 1;
  uint64_t frame_ = 0;
  uint64_t worldFrame_ = 0;
  Affine2 worldToScreen_;
  const Camera* camera_ = nullptr;
  World* deferred_ = nullptr;
  int screenW_ = 0, screenH_ = 0;
  std::vector<Command>* recording_ = nullptr;
  uint8_t layer_ = 0;
  std::vector<Command> last_;  // what the surface shows
  int lastW_ = 0, lastH_ = 0;
  bool retained_ = false, waitForPictures_ = true, checkRedraw_ = false;
  bool incomplete_ = false;
  bool snapshot_ = false;  // drawing renderWorldToImage's picture  // a picture the frame wanted was not ready
  FrameTimes times_;
  uint64_t mismatches_ = 0;
};

}  // namespace eng
