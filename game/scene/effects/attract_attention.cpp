/*
 * Runs bursts of scale pulses on a repeating timer. The timer calls Attract, which starts a pulse;
 * each finished pulse either starts the next or ends the burst and counts it. Once enough bursts
 * are counted, the timer is cancelled. Init must come first, because the pulses grow from and
 * return to the rest scale it records.
 */
#include "game/scene/effects/attract_attention.h"

#include "engine/scene/world.h"
#include "game/scene/effects/effect_tweens.h"

namespace mw {

void AttractAttention::describe(eng::Fields& f) {
  f.field("startTime", &AttractAttention::startTime)
      .field("repeatInterval", &AttractAttention::repeatInterval)
      .field("scale", &AttractAttention::scale)
      .field("repeat", &AttractAttention::repeat)
      .field("max", &AttractAttention::max)
      .field("startScale", &AttractAttention::startScale)
      .field("autoStart", &AttractAttention::autoStart);
}

void AttractAttention::Init() {
  run_.current = 0;
  startScale = object().localScale();
  run_.inited = true;
  // An owner may call Init again; without this the old timer would still be there.
  world().scheduler().cancel(this, "Attract");
  if (autoStart) world().scheduler().invokeRepeating(this, "Attract", startTime, repeatInterval, [this] { Attract(); });
}

void AttractAttention::Attract(int pulses) {
  repeat = pulses;
  Attract();
}

void AttractAttention::Attract() {
  if (object().localScale().x < 0.5f) return;
  // A new burst replaces one still running rather than fighting it for the scale.
  world().tweens().kill(run_.pulse);
  // Counts the pulse about to run: with repeat 2, the first PulseDone sees 1 and starts another,
  // the second sees 2 and ends the burst.
  run_.cnt = 1;
  Pulse();
}

void AttractAttention::Pulse() {
  eng::Object& o = object();
  run_.pulse = world().tweens().sequence(&o);
  run_.pulse.append(ScaleTo(o, startScale * scale, 0.3f).setEase(eng::Ease::OutCubic))
      .append(ScaleTo(o, startScale, 0.3f).setEase(eng::Ease::InCubic));
  run_.pulse.onComplete([this] { PulseDone(); });
}

void AttractAttention::PulseDone() {
  if (run_.cnt < repeat) {
    ++run_.cnt;
    Pulse();
    return;
  }
  ++run_.current;
  if (run_.current >= max) world().scheduler().cancel(this, "Attract");
}

void AttractAttention::start() {
  if (!run_.inited) Init();
}

void AttractAttention::onDisable() {
  world().scheduler().cancel(this, "Attract");
  // Goes before the scale is restored, or a running pulse would overwrite it.
  world().tweens().killTarget(&object());
  // Before Init there is no rest scale of our own to go back to.
  if (run_.inited) object().setLocalScale(startScale);
}

}  // namespace mw
