/*
 * Plays picture sets by stepping a frame index on the world clock. update advances the index and
 * hands over to Complete at endFrame, which rewinds, pauses or stops; Render then copies the
 * picture path to the sprite or HUD image. Setup must come before drawing, since it finds those
 * targets, and both start and PlayState call it. Delayed plays and restarts sit in the scheduler
 * under the names "Play" and "Restart", by which FullStop cancels them.
 */
#include "game/scene/effects/sprite_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/media/picture_cache.h"
#include "engine/scene/world.h"
#include "game/audio/sound_hook.h"

bool eng::Binder<mw::AnimSpriteSet>::bind(const Json& j, mw::AnimSpriteSet& out, BindContext& ctx) {
  if (!j.is_object()) return ctx.fail("expected {\"AnimationName\", \"Anim_Sprites\"}"), false;
  bool ok = true;
  std::string base = ctx.where;
  for (auto& [key, value] : j.items()) {
    // Each key works on its own copy of the context with the key added to the path, so a failure
    // points at the exact entry. The loop goes on after a failure and binds the remaining keys.
    BindContext c = ctx;
    c.where = base + "." + key;
    if (key == "AnimationName")
      ok &= Binder<std::string>::bind(value, out.AnimationName, c);
    else if (key == "Anim_Sprites")
      ok &= Binder<std::vector<std::string>>::bind(value, out.Anim_Sprites, c);
    else
      ok = (c.fail("unknown key"), false);
  }
  return ok;
}

namespace mw {

void SpriteAnim::describe(eng::Fields& f) {
  f.field("animatedObject", &SpriteAnim::animatedObject)
      .field("AnimationSets", &SpriteAnim::AnimationSets)
      .field("frame", &SpriteAnim::frame)
      .field("currentAnimation", &SpriteAnim::currentAnimation)
      .field("startFrame", &SpriteAnim::startFrame)
      .field("endFrame", &SpriteAnim::endFrame)
      .field("maxLoop", &SpriteAnim::maxLoop)
      .field("loopCount", &SpriteAnim::loopCount)
      .field("loop", &SpriteAnim::loop)
      .field("repeat", &SpriteAnim::repeat)
      .field("minInterval", &SpriteAnim::minInterval)
      .field("maxInterval", &SpriteAnim::maxInterval)
      .field("minLoopInterval", &SpriteAnim::minLoopInterval)
      .field("maxLoopInterval", &SpriteAnim::maxLoopInterval)
      .field("lastTime", &SpriteAnim::lastTime)
      .field("speed", &SpriteAnim::speed)
      .field("playing", &SpriteAnim::playing)
      .field("hideOnComplete", &SpriteAnim::hideOnComplete)
      .field("soundId", &SpriteAnim::soundId)
      .field("volume", &SpriteAnim::volume);
}

void SpriteAnim::validate(eng::ValidationReport& report) const {
  for (const AnimSpriteSet& set : AnimationSets)
    for (const std::string& p : set.Anim_Sprites)
      if (!eng::PictureCache::exists(p))
        report.error(&object(), "SpriteAnim.AnimationSets: set '" + set.AnimationName + "' has no picture '" + p + "'");
}

// The start-up work, done once: at start, or earlier when another component plays a state first.
void SpriteAnim::Setup() {
  // Without this guard, a start that follows an early PlayState would put frame back to
  // startFrame.
  if (run_.setUp) return;
  run_.setUp = true;
  frame = startFrame;
  maxLoop = eng::random().range(minLoopInterval, maxLoopInterval);
  // endFrame is one past the last picture: 6 pictures give 6, so picture 5 gets its full time
  // before the run completes.
  if (endFrame == -1) endFrame = AnimationSets.empty() ? 0 : static_cast<int>(AnimationSets[0].Anim_Sprites.size());
  eng::Object& target = animatedObject ? *animatedObject : object();
  run_.sprite = target.getComponent<eng::Sprite>();
  run_.hudImage = target.getComponent<eng::HudImage>();
  run_.hudRect = target.getComponent<eng::HudRect>();
}

// Null when the index is outside the list; callers treat that as a set with no pictures.
const AnimSpriteSet* SpriteAnim::currentSet() const {
  if (currentAnimation < 0 || currentAnimation >= static_cast<int>(AnimationSets.size())) return nullptr;
  return &AnimationSets[static_cast<size_t>(currentAnimation)];
}

void SpriteAnim::Render() {
  const AnimSpriteSet* set = currentSet();
  // An index outside the set falls back to 0. ShowNextFrame relies on this to wrap from the last
  // picture to the first.
  if (!set || frame < 0 || frame >= static_cast<int>(set->Anim_Sprites.size())) frame = 0;
  if (!set || set->Anim_Sprites.empty()) return;
  const std::string& picture = set->Anim_Sprites[static_cast<size_t>(frame)];
  if (auto* s = run_.sprite.get()) s->picture = picture;
  if (auto* h = run_.hudImage.get()) {
    h->picture = picture;
    // A HUD image is resized to each picture's natural size, when that is known, so pictures of
    // different sizes are not stretched.
    if (auto* rect = run_.hudRect.get())
      if (auto size = eng::pictureNaturalSize(picture)) rect->sizeDelta = *size;
  }
}

void SpriteAnim::update() {
  if (!playing) return;
  double now = world().time();
  if (now - lastTime <= speed) return;
  // Taking the current time, not the time the step was due, means a long frame costs one step and
  // is not caught up.
  lastTime = now;
  ++frame;
  // Complete runs before Render, so a looping run goes straight to startFrame and the end index is
  // not drawn.
  if (frame == endFrame) Complete();
  Render();
}

void SpriteAnim::Complete() {
  bool stopped = true;
  if (loop) {
    ++loopCount;
    // With maxLoop 3, the first and second completions rewind and the third ends the burst. A
    // maxInterval of -1 skips the count.
    if (loopCount < maxLoop || maxInterval == -1) {
      if (soundId != "none") PlaySound(soundId, volume, false);
      frame = startFrame;
      stopped = false;
    } else {
      playing = false;
      if (repeat) {
        world().scheduler().invoke(this, "Restart", eng::random().range(minInterval, maxInterval), [this] {
          // Each burst draws its own number of runs and counts from zero again.
          maxLoop = eng::random().range(minLoopInterval, maxLoopInterval);
          frame = 0;
          loopCount = 0;
          playing = true;
        });
      }
    }
  } else {
    playing = false;
  }
  // Only an animation that has come to rest hides; one that loops on keeps showing.
  if (stopped && hideOnComplete) object().destroy();
}

// Playing resumes from the current frame; nothing is rewound.
void SpriteAnim::Play(float delay) {
  if (delay <= 0) {
    playing = true;
    return;
  }
  world().scheduler().invoke(this, "Play", delay, [this] { playing = true; });
}

// -1 keeps the current frame; other values are clamped into the set. Scheduled plays and restarts
// stay pending, so use FullStop to drop them too.
void SpriteAnim::Stop(int f) {
  playing = false;
  if (f != -1) {
    const AnimSpriteSet* set = currentSet();
    int last = set ? static_cast<int>(set->Anim_Sprites.size()) - 1 : 0;
    frame = std::clamp(f, 0, std::max(0, last));
  }
  Render();
}

void SpriteAnim::FullStop() {
  world().scheduler().cancel(this, "Play");
  world().scheduler().cancel(this, "Restart");
  playing = false;
}

// endFrame becomes the new set's length, replacing any value from the scene. The frame index is
// kept unless it lies beyond the new set, when Render resets it to 0.
void SpriteAnim::SetAnimation(int id) {
  currentAnimation = id;
  const AnimSpriteSet* set = currentSet();
  endFrame = set ? static_cast<int>(set->Anim_Sprites.size()) : 0;
  Render();
}

void SpriteAnim::SetFrame(int frameId) {
  frame = frameId;
  Render();
}

void SpriteAnim::ShowNextFrame() {
  ++frame;
  Render();
}

void SpriteAnim::ShowPreviousFrame() {
  --frame;
  // Render would turn a negative index into 0, so the wrap to the last picture has to happen here.
  if (frame < 0) {
    const AnimSpriteSet* set = currentSet();
    frame = set ? static_cast<int>(set->Anim_Sprites.size()) - 1 : 0;
  }
  Render();
}

// `speed` is seconds per frame, so a target below the current value makes the animation faster.
void SpriteAnim::IncreaseSpeed(float maxSpeed, float time) {
  world().tweens().to<float>(
      &object(), [this] { return speed; }, [this](float v) { speed = v; }, maxSpeed, time);
}

bool SpriteAnim::PlayState(std::string_view name, float normalizedTime) {
  // May be called before start, when the drawing targets are not yet looked up.
  Setup();
  for (size_t i = 0; i < AnimationSets.size(); ++i) {
    if (AnimationSets[i].AnimationName != name) continue;
    SetAnimation(static_cast<int>(i));
    int n = static_cast<int>(AnimationSets[i].Anim_Sprites.size());
    // With 6 pictures, 0.5 gives frame 3, while 1 gives 6 and is clamped to 5.
    frame = std::clamp(static_cast<int>(std::floor(eng::clamp01(normalizedTime) * static_cast<float>(n))), 0,
                       std::max(0, n - 1));
    // Restarting the step clock gives the chosen frame its full time on screen.
    lastTime = world().time();
    playing = true;
    Render();
    return true;
  }
  // No set has that name, and the current playback is left as it was.
  return false;
}

}  // namespace mw
