/*
 * Ties each effect class to the string by which scene data names it, in one call on the registry
 * that the caller passes in.
 */
#include "game/scene/effects/register_effects.h"

#include "game/scene/effects/animation_helpers.h"
#include "game/scene/effects/attract_attention.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/cloud.h"
#include "game/scene/effects/eyes.h"
#include "game/scene/effects/flickering_light.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/hud_pointers.h"
#include "game/scene/effects/jump.h"
#include "game/scene/effects/meteor.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/effects/random_light.h"
#include "game/scene/effects/rays.h"
#include "game/scene/effects/reorder_sprite.h"
#include "game/scene/effects/snail.h"
#include "game/scene/effects/sparkle.h"
#include "game/scene/effects/sprite_anim.h"
#include "game/scene/effects/wave.h"

namespace mw {

// A new effect needs both its header above and a line here before scene data can name it. The
// string is the key that scenes use, separate from the C++ type: renaming a class leaves scenes
// loading as long as its string stays, while changing a string means changing the scenes that use
// it.
void RegisterEffects(eng::ClassRegistry& r) {
  r.add<AttractAttention>("AttractAttention");
  r.add<Blinkable>("Blinkable");
  r.add<FlickeringLight>("FlickeringLight");
  r.add<GlowEffect>("GlowEffect");
  r.add<Sparkle>("Sparkle");
  r.add<Cloud>("Cloud");
  r.add<Eye>("Eye");
  r.add<Eyes>("Eyes");
  r.add<Jump>("Jump");
  r.add<PressureArrow>("PressureArrow");
  r.add<RandomLight>("RandomLight");
  r.add<Rays>("Rays");
  r.add<Wave>("Wave");
  r.add<SpriteAnim>("SpriteAnim");
  r.add<Snail>("Snail");
  r.add<Point>("Point");
  r.add<SlideArrow>("SlideArrow");
  r.add<AnimationOffsetter>("AnimationOffsetter");
  r.add<AnimationSound>("AnimationSound");
  r.add<Meteor>("Meteor");
  r.add<ReorderSpirte>("ReorderSpirte");
}

}  // namespace mw
