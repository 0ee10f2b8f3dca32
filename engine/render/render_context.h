// What drawable components draw through. The SDL renderer implements it for the window and for
// headless surfaces, so components never touch SDL.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/affine.h"

namespace eng {

struct Image;
struct TextStyle;
class Camera;
class Canvas;

// A texture the context made; `size` is its pixel size, `natural` its size in picture units.
struct TextureRef {
  int id = -1;
  Vec2 size{};
  Vec2 natural{};
  explicit operator bool() const { return id >= 0; }
};

struct Vertex {
  Vec2 position;  // screen pixels
  Color color;
  Vec2 uv;  // 0..1
};

class RenderContext {
 public:
  virtual ~RenderContext() = default;

  // The transform from world units to screen pixels of the camera being drawn.
  virtual Affine2 worldToScreen() const = 0;
  virtual const Camera* camera() const = 0;
  // Pixels per picture unit for world pictures (the screen's density for the game's camera sizes).
  virtual float worldPictureScale() const = 0;

  // A picture under assets/pictures at `scale` pixels per picture unit; empty when it is missing (or, in a
  // window, not drawn yet). `owner`, the component asking, lets a scale that is animating be drawn from
  // a raster of another size instead of rasterising every step of the animation.
  virtual TextureRef picture(std::string_view path, float scale, const void* owner = nullptr) = 0;
  // Text laid into a box of `box` pixels; cached by content.
  virtual TextureRef text(const TextStyle& style, std::string_view utf8, Vec2 box) = 0;
  // An image made at run time (the popup snapshot); `version` changes when its pixels change.
  virtual TextureRef image(const void* owner, const Image& image, unsigned version) = 0;

  virtual void drawTriangles(TextureRef texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) = 0;
  // A screen rectangle (x, y from the top-left) in one colour, blended by its alpha.
  virtual void fillRect(Rect screenRect, Color color);

  // A textured quad: `corners` are screen points for the texture's top-left, top-right, bottom-right
  // and bottom-left.
  void drawQuad(TextureRef texture, const Vec2 corners[4], Color tint, bool flipX = false, bool flipY = false);
  void fillPolygon(const std::vector<Vec2>& screenPoints, Color color);
};

}  // namespace eng
