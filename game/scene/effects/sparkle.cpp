#include "game/scene/effects/sparkle.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"

namespace mw {

void Sparkle::start() {
  run_.fullScale = object().localScale();
  object().setLocalScale({0, 0, 0});
  Show(0);
}

void Sparkle::Show(float delay) {
  if (run_.stopped) return;
  world().scheduler().invoke(this, "Show", delay, [this] { Grow(); });
}

void Sparkle::Stop() {
  run_.stopped = true;
  world().scheduler().cancel(this, "Show");
}

void Sparkle::Grow() {
  eng::Object& o = object();
  ScaleTo(o, run_.fullScale, 0.3f).onComplete([this] {
    ScaleTo(object(), {0, 0, 0}, 0.3f);
    Show(eng::random().range(1.0f, 3.0f));
  });
  // A whole turn looks the same as none, so the spin lands back on the angle it began from and the
  // rotation never grows over many cycles.
  float rest = o.localRotation();
  RotateTo(o, rest + direction * 360.0f, 0.6f).onComplete([this, rest] { object().setLocalRotation(rest); });
}

}  // namespace mw
