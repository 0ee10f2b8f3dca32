// World pictures and shapes: sprites, lines, filled meshes, particles and frame animations.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/fields.h"

namespace eng {

struct Image;

// A picture centred on its object (or at `pivot`), 100 picture units to one world unit.
class Sprite : public Drawable {
 public:
  std::string picture;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{0, 0};  // size in world units before the object's scale; 0 takes the picture's own size

  static void describe(Fields& f) {
    f.field("picture", &Sprite::picture)
        .field("color", &Sprite::color)
        .field("flipX", &Sprite::flipX)
        .field("flipY", &Sprite::flipY)
        .field("pivot", &Sprite::pivot)
        .field("size", &Sprite::size);
  }
  void draw(RenderContext& ctx) override;
  void validate(ValidationReport& report) const override;

  // Size in world units before the object's scale.
  Vec2 worldSize() const;
  // Pixels per picture unit at which the picture is rasterised: the world density times the object's scale.
  float rasterScale(float worldPictureScale) const;
  // The local rectangle the sprite covers (for colliders fitted to the picture).
  Rect localBounds() const;
  // Shows a run-time image (the popup snapshot) instead of the picture, `sizeWorld` across.
  void setImage(std::shared_ptr<const Image> image, Vec2 sizeWorld);
  const std::shared_ptr<const Image>& image() const { return image_; }

 private:
  std::shared_ptr<const Image> image_;
  unsigned imageVersion_ = 0;
};

// The natural size of a picture in picture units (read once per path), or nothing when it is missing.
std::optional<Vec2> pictureNaturalSize(const std::string& picture);

// A polyline of constant width: a rope, a wire, a beam.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> points;  // local to the object unless useWorldSpace
  float width = 0.05f;
  Color color = Color::black();
  bool loop = false;
  bool useWorldSpace = false;

  static void describe(Fields& f) {
    f.field("points", &LineRenderer::points)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("loop", &LineRenderer::loop)
        .field("useWorldSpace", &LineRenderer::useWorldSpace);
  }
  void draw(RenderContext& ctx) override;
};

// A filled polygon in the object's local space.
class FilledMesh : public Drawable {
 public:
  std::vector<Vec2> points;
  Color color = Color::white();

  static void describe(Fields& f) { f.field("points", &FilledMesh::points).field("color", &FilledMesh::color); }
  void draw(RenderContext& ctx) override;
};

// A simple emitter: particles leave the object at a rate or in bursts, move, fall, fade and shrink.
class ParticleEmitter : public Drawable {
 public:
  float rate = 10;     // particles per second while playing
  float lifetime = 1;  // seconds
  float speedMin = 0.5f, speedMax = 1;
  float direction = 90;  // degrees, 90 is up
  float spread = 30;     // degrees either side
  Vec2 gravity{0, 0};
  float startSize = 0.1f, endSize = 0.05f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  std::string picture;  // empty: soft round dots
  int maxParticles = 200;
  bool playing = true;
  float duration = 0;  // seconds of emission; 0 emits until stopped

  static void describe(Fields& f) {
    f.field("rate", &ParticleEmitter::rate)
        .field("lifetime", &ParticleEmitter::lifetime)
        .field("speedMin", &ParticleEmitter::speedMin)
        .field("speedMax", &ParticleEmitter::speedMax)
        .field("direction", &ParticleEmitter::direction)
        .field("spread", &ParticleEmitter::spread)
        .field("gravity", &ParticleEmitter::gravity)
        .field("startSize", &ParticleEmitter::startSize)
        .field("endSize", &ParticleEmitter::endSize)
        .field("startColor", &ParticleEmitter::startColor)
        .field("endColor", &ParticleEmitter::endColor)
        .field("picture", &ParticleEmitter::picture)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("playing", &ParticleEmitter::playing)
        .field("duration", &ParticleEmitter::duration);
  }
  void play();
  void stop(bool clear = false);
  void burst(int count);
  size_t aliveCount() const { return particles_.size(); }
  void update() override;
  void draw(RenderContext& ctx) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life;
  };
  void emit();
  std::vector<Particle> particles_;
  float carry_ = 0;
  float emitted_ = 0;
};

// Steps the sibling sprite through a list of pictures.
class FrameAnimation : public Component {
 public:
  std::vector<std::string> frames;
  float fps = 12;
  bool loop = true;
  bool playOnAwake = true;

  static void describe(Fields& f) {
    f.field("frames", &FrameAnimation::frames)
        .field("fps", &FrameAnimation::fps)
        .field("loop", &FrameAnimation::loop)
        .field("playOnAwake", &FrameAnimation::playOnAwake);
  }
  void awake() override { playing_ = playOnAwake; }
  void play(bool fromStart = true);
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  int frame() const { return frame_; }
  void update() override;

 private:
  void apply();
  bool playing_ = false;
  float elapsed_ = 0;
  int frame_ = 0;
};

}  // namespace eng
