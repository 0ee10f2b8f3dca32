#include "game/levels/level01/control_room_views.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level01/girl_animator.h"
#include "game/levels/level01/level1_common.h"
#include "game/scene/character.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;
using eng::Ease;
using level1::FadeTo;
using level1::MoveTo;

// --- ControlRoomView ---

void ControlRoomView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("water", &ControlRoomView::water)
      .field("waterLeak", &ControlRoomView::waterLeak)
      .field("waterMovement1", &ControlRoomView::waterMovement1)
      .field("waterMovement2", &ControlRoomView::waterMovement2)
      .field("bubbles", &ControlRoomView::bubbles)
      .field("tape", &ControlRoomView::tape)
      .field("lever", &ControlRoomView::lever)
      .field("lamp", &ControlRoomView::lamp)
      .field("lamp2", &ControlRoomView::lamp2)
      .field("octopus", &ControlRoomView::octopus)
      .field("expression1", &ControlRoomView::expression1)
      .field("expression2", &ControlRoomView::expression2)
      .field("door", &ControlRoomView::door)
      .field("background", &ControlRoomView::background)
      .field("girl", &ControlRoomView::girl)
      .field("wave1", &ControlRoomView::wave1)
      .field("submarine1", &ControlRoomView::submarine1)
      .field("wave2", &ControlRoomView::wave2)
      .field("submarine2", &ControlRoomView::submarine2)
      .field("periscopeInteractable", &ControlRoomView::periscopeInteractable)
      .field("ventsInteractable", &ControlRoomView::ventsInteractable);
}

void ControlRoomView::Init() {
  View::Init();
  OctopusCycle();
}

void ControlRoomView::OctopusCycle() {
  if (!octopus) return;
  const float d = eng::random().range(3.0f, 8.0f);
  MoveTo(octopus, OCTOPUS_SHOWN, 0.7f, Ease::OutBack, d);
  MoveTo(octopus, OCTOPUS_HIDDEN, 0.3f, Ease::InBack, d + 8).onComplete([this] { OctopusCycle(); });
}

void ControlRoomView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  switch (type) {
    case VE::LEVEL1_LADDER_ROOM_DOOR_OPENED: level1::SetLocalXY(door, DOOR_OPENED); break;
    case VE::LEVEL1_WATER_LOWERED: StopLeak(); break;
    case VE::LEVEL1_SUBMARINE_RAISED: Surface(); break;
    default: break;
  }
}

void ControlRoomView::StopLeak() {
  if (periscopeInteractable) periscopeInteractable->Enable(false);
  if (ventsInteractable) ventsInteractable->Enable(true);
  Utils::Show(tape, true);
  Utils::Show(waterLeak, false);
  world().scheduler().invoke(this, "Drain", 1.5f, [this] { Drain(); });
}

void ControlRoomView::Drain() {
  world().scheduler().invoke(this, "DrainSound", 0.5f, [] { Sounds::Play("waterDrain", 1); });
  for (eng::Object* o : {water, waterMovement1, waterMovement2}) FadeTo(o, 0, 0.3f, 0.4f);
  MoveTo(water, {water ? water->localPosition().x : 0, DRAINED_WATER_Y}, 0.7f, Ease::OutQuad).onComplete([this] {
    level1::StopGlow(lamp);
    level1::StopGlow(lamp2);
  });
}

void ControlRoomView::Surface() {
  Utils::Show(bubbles, false);
  if (girl) {
    girl->Stop();
    // She talks about the surface from now on, as on the control panel.
    if (auto* character = girl->object().getComponent<Character>()) character->SetState(1);
  }
  level1::SetLocalXY(lever, LEVER_PULLED);
  FadeTo(expression1, 0, 0.3f, 1.5f);
  FadeTo(expression2, 1, 0.3f, 1.5f);
  auto& scheduler = world().scheduler();
  scheduler.invoke(this, "Rise", 3, [this] {
    MoveTo(background, {0, SURFACED_Y}, 5, Ease::OutCubic).onComplete([this] {
      Sounds::Play("beep", 0.3f);
      FadeTo(submarine1, 0, 0.3f);
      FadeTo(wave1, 0, 0.3f);
      FadeTo(submarine2, 1, 0.3f);
      FadeTo(wave2, 1, 0.3f);
      level1::Bob(background, -4.97f, -5.27f);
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
  f.field("water", &ControlPanelView::water)
      .field("background", &ControlPanelView::background)
      .field("seaweed", &ControlPanelView::seaweed)
      .field("bubbles", &ControlPanelView::bubbles)
      .field("lever", &ControlPanelView::lever)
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
  if (type == VE::LEVEL1_WATER_LOWERED) {
    // Drained, the lever can finally travel all the way down.
    if (lever) {
      lever->snapPositions = {0, 1};
      lever->hintEnabled = true;
    }
    Utils::Show(water, false);
  } else if (type == VE::LEVEL1_SUBMARINE_RAISED) {
    // Its own reaction runs with the lever's snap below.
  }
}

void ControlPanelView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                             const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Snap || component->componentId != LEVER || component->progress != 1) return;
  EventManager::FireViewEvent(VE::LEVEL1_SUBMARINE_RAISED, this);
  if (lever) lever->Enable(false);
  if (girl) {
    if (auto* animator = girl->object().getComponent<GirlAnimator>()) animator->Stop();
    girl->SetState(1);
  }
  FadeTo(expression1, 0, 0.3f, 1.5f);
  FadeTo(expression2, 1, 0.3f, 1.5f);
  world().scheduler().invoke(this, "ShowSurface", 1, [this] { ShowSurface(); });
}

void ControlPanelView::ShowSurface() {
  Utils::Show(bubbles, false);
  Utils::Show(seaweed, false);
  level1::BackgroundDown(background);
  Utils::Show(submarine1, false);
  Utils::Show(wave1, false);
  Utils::Show(submarine2, true);
  Utils::Show(wave2, true);
  level1::Bob(background, -5.47f, -5.57f);
}

// --- PeriscopeView ---

void PeriscopeView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("water", &PeriscopeView::water)
      .field("background", &PeriscopeView::background)
      .field("lamp", &PeriscopeView::lamp)
      .field("lampGlow", &PeriscopeView::lampGlow)
      .field("waterLeak", &PeriscopeView::waterLeak)
      .field("ladderRoomInteractable", &PeriscopeView::ladderRoomInteractable);
}

void PeriscopeView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL1_SUBMARINE_RAISED) level1::BackgroundDown(background);
}

void PeriscopeView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  const std::string& id = component->componentId;
  if (id == TAPE_TARGET) {
    if (evt == CE::Action) {
      EventManager::FireViewEvent(VE::LEVEL1_WATER_LOWERED, this);
    } else if (evt == CE::ActionComplete) {
      Utils::Show(waterLeak, false);
      world().scheduler().invoke(this, "LeakStopped", 1.5f, [this] {
        level1::StopGlow(lamp);
        Utils::Show(lampGlow, false);
        Utils::Show(water, false);
      });
    }
  } else if (id == DOOR && evt == CE::Snap && component->progress == 1) {
    component->Enable(false);
    if (ladderRoomInteractable) ladderRoomInteractable->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL1_LADDER_ROOM_DOOR_OPENED, this);
  }
}

}  // namespace mw
