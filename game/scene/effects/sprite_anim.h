// Frame-by-frame animation from named sets of pictures, shown on a sprite or a HUD image, with loops,
// random pauses between runs, a sound per loop and hiding when done.
//
// Frames advance on whole frames: once more than `speed` seconds have passed since the last step, so at
// 60 frames a second a speed of 0.07 steps every fifth frame.
#pragma once
#include <string>
#include <vector>

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/weak.h"
#include "game/scene/effects/animation_state_player.h"

namespace mw {

struct AnimSpriteSet {
  std::string AnimationName;
  std::vector<std::string> Anim_Sprites;  // picture paths
};

class SpriteAnim : public eng::Component, public AnimationStatePlayer {
 public:
  eng::Object* animatedObject = nullptr;  // unset: this object
  std::vector<AnimSpriteSet> AnimationSets;
  int frame = 0;
  int currentAnimation = 0;
  int startFrame = 0;
  int endFrame = -1;  // the frame that completes a run; -1: the length of set 0
  int maxLoop = 1;    // runs per burst, drawn in [minLoopInterval, maxLoopInterval) at start
  int loopCount = 0;
  bool loop = false;
  bool repeat = false;    // after a burst, play again after a random pause
  float minInterval = 0;  // the pause, seconds in [minInterval, maxInterval]; maxInterval -1 loops for ever
  float maxInterval = 0;
  int minLoopInterval = 0;
  int maxLoopInterval = 0;
  double lastTime = 0;
  float speed = 0.07f;  // seconds per frame
  bool playing = false;
  bool hideOnComplete = false;  // destroy the object when the animation stops at its end
  std::string soundId = "none";
  float volume = 0.04f;

  static void describe(eng::Fields& f);

  void Play(float delay = 0);
  void Stop(int f = -1);
  void FullStop();
  void SetAnimation(int id);
  void SetFrame(int frameId);
  void SetSpeed(float s) { speed = s; }
  void ShowNextFrame();
  void ShowPreviousFrame();
  void IncreaseSpeed(float maxSpeed, float time);

  bool PlayState(std::string_view name, float normalizedTime) override;

  void start() override { Setup(); }
  void update() override;
  void validate(eng::ValidationReport& report) const override;

 private:
  void Setup();
  void Render();
  void Complete();
  const AnimSpriteSet* currentSet() const;

  struct Run {
    bool setUp = false;
    eng::Weak<eng::Sprite> sprite;
    eng::Weak<eng::HudImage> hudImage;
    eng::Weak<eng::HudRect> hudRect;
  };
  Run run_;
};

}  // namespace mw

// Scene data: {"AnimationName": "walk", "Anim_Sprites": ["Level3/snail1", "Level3/snail2"]}
template <>
struct eng::Binder<mw::AnimSpriteSet> {
  static std::string typeName() { return "AnimSpriteSet"; }
  static bool bind(const Json& j, mw::AnimSpriteSet& out, BindContext& ctx);
};
