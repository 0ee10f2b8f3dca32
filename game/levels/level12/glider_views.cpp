/*
 * Tracks what is still to do in the glider's close-ups and starts the final engine run. The level
 * calls the three Activate methods, which meet in TurnGreen; that counts the lights and announces
 * the plane as ready at the third. The key arrives separately as component events, so StartEngine
 * can be reached from either side and guards itself with engineStarted.
 */
#include "game/levels/level12/glider_views.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/effects/sprite_anim.h"
#include "game/scene/level.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

// References that are gone, objects about to be destroyed and components that are not Touchable do
// not count, so a view without touchables gives true.
bool AllTouchablesDone(const View& view) {
  for (const auto& ref : view.components) {
    const BaseComponent* c = ref.get();
    if (!c || c->object().isDestroyPending() || !dynamic_cast<const Touchable*>(c)) continue;
    if (c->isEnabled) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// ToolBoxView

void ToolBoxView::Close() {
  View::Close();
  // done_ keeps later closings from firing the event again.
  if (done_ || !AllTouchablesDone(*this)) return;
  done_ = true;
  Enable(false);
  EventManager::FireViewEvent(VE::LEVEL12_TOOLBOX_VIEW_DONE, this);
}

// ---------------------------------------------------------------------------------------------------------
// GliderController

void GliderController::describe(eng::Fields& f) {
  View::describe(f);
  f.required("redLights", &GliderController::redLights)
      .required("greenLights", &GliderController::greenLights)
      .required("keyUsed", &GliderController::keyUsed)
      .field("finalAnimation", &GliderController::finalAnimation);
}

void GliderController::Init() {
  View::Init();
  for (const auto& g : greenLights)
    if (eng::Object* o = g.get()) o->setLocalScale({0, 0, 1});
  Utils::Show(keyUsed.get(), false);
}

void GliderController::TurnGreen(int light) {
  // A light that is already green returns here, so a repeated call cannot raise the count towards
  // LIGHTS.
  if (light < 0 || light >= LIGHTS || green_[light]) return;
  green_[light] = true;
  if (light < static_cast<int>(redLights.size()))
    Utils::ScaleTo(redLights[light].get(), {0, 0, 1}, RED_OUT_TIME, eng::Ease::InBack).onComplete([] {
      Sounds::Play("uiBeep2", 1, true);
    });
  // The green lamp waits one second, the time the red one takes to shrink away.
  if (light < static_cast<int>(greenLights.size()))
    Utils::ScaleTo(greenLights[light].get(), {1, 1, 1}, GREEN_IN_TIME, eng::Ease::OutBack, GREEN_IN_DELAY);
  if (++greenLightsCount != LIGHTS) return;
  // If the key is not in yet, nothing is scheduled and the key's ActionComplete starts the engine
  // instead.
  if (keyIn) world().scheduler().invoke(this, "StartEngine", ENGINE_START_DELAY, [this] { StartEngine(); });
  EventManager::FireViewEvent(VE::LEVEL12_PLANE_READY, this);
}

void GliderController::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != KEY_TAP) return;
  if (evt == CE::Action) {
    // The level hears of the key as soon as it is used, while keyIn waits for the action to
    // finish.
    EventManager::FireViewEvent(VE::LEVEL12_KEY_USED, this);
  } else if (evt == CE::ActionComplete) {
    keyIn = true;
    Utils::Show(keyUsed.get(), true);
    if (greenLightsCount >= LIGHTS) StartEngine();
  }
}

void GliderController::StartEngine() {
  if (engineStarted) return;
  engineStarted = true;
  world().scheduler().cancel(this, "StartEngine");
  if (SpriteAnim* a = finalAnimation.get()) a->Play();
  Sounds::Play("engineStart", 1, false);
  Sounds::AddAmbienceMusic("MachineLoopAmbient", 1);
  Level* lvl = level ? level : Level::instance;
  if (!lvl) return;
  lvl->Explode(1, 1, 0.25f, 0.005f, 2.75f);
  // The level may be gone when END_DELAY has passed, so the callback holds it weakly.
  eng::Weak<Level> weak(lvl);
  world().scheduler().invoke(this, "LevelComplete", END_DELAY, [weak] {
    if (Level* l = weak.get()) l->LevelComplete();
  });
}

}  // namespace mw
