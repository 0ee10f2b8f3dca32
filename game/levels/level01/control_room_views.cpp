#include "game/levels/level01/control_room_views.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level01/girl_animator.h"
#include "game/scene/character.h"
#include "game/scene/slider.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;
using eng::Ease;

// --- ControlRoomView ---

void ControlRoomView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("bubbles", &ControlRoomView::bubbles)
      .field("lever", &ControlRoomView::lever)
      .field("octopus", &ControlRoomView::octopus)
      .field("expression1", &ControlRoomView::expression1)
      .field("expression2", &ControlRoomView::expression2)
      .field("background", &ControlRoomView::background)
      .field("girl", &ControlRoomView::girl)
      .field("wave1", &ControlRoomView::wave1)
      .field("submarine1", &ControlRoomView::submarine1)
      .field("wave2", &ControlRoomView::wave2)
      .field("submarine2", &ControlRoomView::submarine2);
}

void ControlRoomView::Init() {
  View::Init();
  OctopusCycle();
}

void ControlRoomView::OctopusCycle() {
  eng::Object* o = octopus.get();
  if (!o) return;
  const float d = eng::random().range(3.0f, 8.0f);
  Utils::MoveLocalXY(o, OCTOPUS_SHOWN, 0.7f, Ease::OutBack, d);
  Utils::MoveLocalXY(o, OCTOPUS_HIDDEN, 0.3f, Ease::InBack, d + 8).onComplete([this] { OctopusCycle(); });
}

void ControlRoomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL1_SUBMARINE_RAISED) Surface();
}

void ControlRoomView::Surface() {
  Utils::Show(bubbles.get(), false);
  if (GirlAnimator* g = girl.get()) {
    g->Stop();
    // She talks about the surface from now on, as on the control panel.
    if (auto* character = g->object().getComponent<Character>()) character->SetState(1);
  }
  Utils::SetLocalXY(lever.get(), LEVER_PULLED);
  Utils::FadeShown(expression1.get(), 0, 0.3f, 1.5f);
  Utils::FadeShown(expression2.get(), 1, 0.3f, 1.5f);
  auto& scheduler = world().scheduler();
  scheduler.invoke(this, "Rise", 3, [this] {
    Utils::MoveLocalXY(background.get(), {0, SURFACED_Y}, 5, Ease::OutCubic).onComplete([this] {
      Sounds::Play("beep", 0.3f);
      Utils::FadeShown(submarine1.get(), 0, 0.3f);
      Utils::FadeShown(wave1.get(), 0, 0.3f);
      Utils::FadeShown(submarine2.get(), 1, 0.3f);
      Utils::FadeShown(wave2.get(), 1, 0.3f);
      Utils::Bob(background.get(), -4.97f, -5.27f);
    });
  });
  scheduler.invoke(this, "BreakSurface", 4.2f, [] {
    Sounds::Play("bigSplash2", 0.2f);
    Sounds::RemoveAmbientMusic("underwaterAmbience");
    Sounds::AddAmbienceMusic("ambienceNature2", 0.1f);
  });
}

// --- ControlPanelView ---

void ControlPanelView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("background", &ControlPanelView::background)
      .field("seaweed", &ControlPanelView::seaweed)
      .field("bubbles", &ControlPanelView::bubbles)
      .required("lever", &ControlPanelView::lever)
      .field("girl", &ControlPanelView::girl)
      .field("expression1", &ControlPanelView::expression1)
      .field("expression2", &ControlPanelView::expression2)
      .field("wave1", &ControlPanelView::wave1)
      .field("submarine1", &ControlPanelView::submarine1)
      .field("wave2", &ControlPanelView::wave2)
      .field("submarine2", &ControlPanelView::submarine2);
}

void ControlPanelView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  // Drained, the lever can finally travel all the way down.
  if (type == VE::LEVEL1_WATER_LOWERED)
    if (Slider* l = lever.get()) {
      l->snapPositions = {0, 1};
      l->hintEnabled = true;
    }
}

void ControlPanelView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                             const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Snap || component->componentId != LEVER || component->progress != 1) return;
  EventManager::FireViewEvent(VE::LEVEL1_SUBMARINE_RAISED, this);
  if (Slider* l = lever.get()) l->Enable(false);
  if (Character* g = girl.get()) {
    if (auto* animator = g->object().getComponent<GirlAnimator>()) animator->Stop();
    g->SetState(1);
  }
  Utils::FadeShown(expression1.get(), 0, 0.3f, 1.5f);
  Utils::FadeShown(expression2.get(), 1, 0.3f, 1.5f);
  world().scheduler().invoke(this, "ShowSurface", 1, [this] { ShowSurface(); });
}

void ControlPanelView::ShowSurface() {
  Utils::Show(bubbles.get(), false);
  Utils::Show(seaweed.get(), false);
  Utils::SetLocalXY(background.get(), SEA_DOWN);
  Utils::Show(submarine1.get(), false);
  Utils::Show(wave1.get(), false);
  Utils::Show(submarine2.get(), true);
  Utils::Show(wave2.get(), true);
  Utils::Bob(background.get(), -5.47f, -5.57f);
}

}  // namespace mw
