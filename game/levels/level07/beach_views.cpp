/*
 * Turns finished touches on the beach into view events and picture changes. SunBedView waits for a
 * slider to snap at full progress, then enables what lay beneath it; BarbellView counts finished
 * disk placements. ShoreView works the other way round, changing its pictures in answer to view
 * events. Each handler calls its View base first and checks its scene references before using
 * them.
 */
#include "game/levels/level07/beach_views.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/levels/level07/jukebox_views.h"
#include "game/scene/level.h"
#include "game/scene/slider.h"
#include "game/scene/utils.h"

namespace mw {

using CE = BaseComponent::ComponentEventType;
using VE = EventManager::ViewEventType;

namespace {

// Counts a component as used up when it is missing, disabled or waiting to be destroyed. The null
// test comes first because the others read through the pointer.
bool Gone(const BaseComponent* c) { return !c || !c->isEnabled || c->object().isDestroyPending(); }

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// SunBedView

void SunBedView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("ball", &SunBedView::ball)
      .required("towel", &SunBedView::towel)
      .required("disk", &SunBedView::disk)
      .field("map", &SunBedView::map)
      .field("ballShadow", &SunBedView::ballShadow)
      .field("shadowStart", &SunBedView::shadowStart)
      .field("shadowEnd", &SunBedView::shadowEnd);
}

// The hint flag is cleared before the base Init, so whatever that sets up already sees the final
// value.
void SunBedView::Init() {
  // A piece already on the map leaves nothing under the towel worth a hint.
  if (Level::instance && Level::instance->IsMapPieceCollected())
    if (Slider* t = towel.get()) t->hasHint = false;
  View::Init();
}

void SunBedView::Close() {
  View::Close();
  // A single component still in use keeps the view enabled. Only when all are used up does closing
  // it also disable it for good measure of play, so it is checked on each close.
  for (const auto& c : components)
    if (!Gone(c.get())) return;
  Enable(false);
}

void SunBedView::update() {
  Slider* b = ball.get();
  if (!b) return;
  // The ball rolls as it goes, one turn over the track, and its shadow follows along the sand.
  float t = std::clamp(b->progress, 0.0f, 1.0f);
  // At progress 0.25 the ball has turned -90 degrees and the shadow is a quarter of the way
  // between its two markers. The clamp keeps both within the track if progress overshoots.
  b->object().setLocalRotation(-t * 360);
  eng::Object* s = ballShadow.get();
  eng::Object* from = shadowStart.get();
  eng::Object* to = shadowEnd.get();
  // The shadow needs all three objects, while the ball rolls without them. Its own z is kept, so
  // its depth doesn't change.
  if (s && from && to) {
    eng::Vec3 a = from->position(), e = to->position();
    eng::Vec3 p = s->position();
    s->setPosition({a.x + (e.x - a.x) * t, a.y + (e.y - a.y) * t, p.z});
  }
}

void SunBedView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  // A snap short of the end, such as back to the start at progress 0, changes nothing.
  if (!component || evt != CE::Snap || component->progress < 1) return;
  if (component->componentId == BEACH_BALL) {
    component->Enable(false);
    if (BaseComponent* d = disk.get()) d->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL7_BALL_MOVED, this);
  } else if (component->componentId == CLOTH) {
    component->Kill(false, true);
    // With no level to ask, the piece counts as not yet collected and is enabled.
    if (BaseComponent* m = map.get(); m && !(level && level->IsMapPieceCollected())) m->Enable(true);
    EventManager::FireViewEvent(VE::LEVEL7_TOWEL_MOVED, this);
  }
}

// ---------------------------------------------------------------------------------------------------------
// BarbellView

void BarbellView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("leftDisk", &BarbellView::leftDisk)
      .required("rightDisk", &BarbellView::rightDisk)
      .field("leftDiskEnd", &BarbellView::leftDiskEnd)
      .field("rightDiskEnd", &BarbellView::rightDiskEnd);
}

// Each disk reports twice: Action announces the placement at once, and ActionComplete brings in
// the picture and counts it. Past the id check, a component that isn't the left target must be the
// right one, so the later choices need only one flag.
void BarbellView::ReceiveComponentEvent(BaseComponent* component, CE evt, const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  bool left = component->componentId == LEFT_DISK_TARGET;
  if (!left && component->componentId != RIGHT_DISK_TARGET) return;
  if (evt == CE::Action) {
    EventManager::FireViewEvent(left ? VE::LEVEL7_LEFT_DISK_PLACED : VE::LEVEL7_RIGHT_DISK_PLACED, this);
    return;
  }
  if (evt != CE::ActionComplete) return;
  // The disk slides onto its end of the bar with a clank.
  Sounds::Play("metalDragging", 0.4f, true);
  if (eng::Object* d = (left ? leftDisk : rightDisk).get()) {
    d->setActive(true);
    Utils::MoveLocalXY(d, left ? leftDiskEnd : rightDiskEnd, DISK_TIME, eng::Ease::OutCubic, DISK_DELAY);
  }
  // The first disk makes the count 1 and the second 2, whichever side comes first. The test is for
  // exactly 2, so the event fires once. It goes out as the second slide is set up, 0.2 + 0.3 = 0.5
  // s before that disk comes to rest.
  if (++placed == 2) EventManager::FireViewEvent(VE::LEVEL7_BARBELL_LOADED, this);
}

// ---------------------------------------------------------------------------------------------------------
// ShoreView

void ShoreView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("buttons", &ShoreView::buttons)
      .field("colors", &ShoreView::colors)
      .field("redFlag", &ShoreView::redFlag)
      .field("redHole", &ShoreView::redHole)
      .field("blueFlag", &ShoreView::blueFlag)
      .field("blueHole", &ShoreView::blueHole);
}

void ShoreView::HandleViewEvent(VE type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL7_HOLE_DUG) {
    ShowDugHole(view, redFlag.get(), redHole.get(), blueFlag.get(), blueHole.get());
  } else if (type == VE::LEVEL7_UPDATE_COLORS) {
    // The door as the player left it in its close-up: one colour state per button.
    const Value::List& states = data.AsList();
    // Stops at the shorter list, so extra buttons keep their pictures and extra states are
    // ignored.
    for (size_t i = 0; i < buttons.size() && i < states.size(); ++i) {
      int s = states[i].AsInt(-1);
      eng::Object* b = buttons[i].get();
      // A state without a matching colour leaves its button as it was: with states 2 and -1 and at
      // least three colours, button 0 takes colors[2] and button 1 doesn't change.
      if (!b || s < 0 || s >= static_cast<int>(colors.size())) continue;
      if (auto* sprite = b->getComponent<eng::Sprite>()) sprite->picture = colors[static_cast<size_t>(s)];
    }
  }
}

}  // namespace mw
