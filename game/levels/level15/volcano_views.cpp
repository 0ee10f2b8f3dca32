/*
 * Reacts to what the player does in the level's rooms and shows in one view what was set in
 * another. The crossbow reads its slider every frame to bend the strings and fires once when the
 * pull is long enough. The balloon view holds no puzzle state: it redraws gauges, digits and map
 * marks from the view events that the puzzles send when they close. Using the rocket, tablet or
 * matches goes out as a view event at Action, and the lasting change follows at ActionComplete.
 */
#include "game/levels/level15/volcano_views.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/levels/level15/volcano_puzzles.h"
#include "game/scene/character.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;

// ---------------------------------------------------------------------------------------------- villain

void VillainView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("womanChar", &VillainView::womanChar).field("villainChar", &VillainView::villainChar);
}

// Handles just the one message and hands any other to the base class; a missing character does not
// stop the other from changing.
bool VillainView::onMessage(std::string_view message) {
  if (message != "WomanFreed") return View::onMessage(message);
  if (Character* w = Live(womanChar, *this, "womanChar")) w->state = 1;
  if (Character* v = Live(villainChar, *this, "villainChar")) v->state = 1;
  return true;
}

// --------------------------------------------------------------------------------------------- crossbow

void CrossbowView::describe(eng::Fields& f) {
  View::describe(f);
  f.required("rocket", &CrossbowView::rocket)
      .field("string1", &CrossbowView::string1)
      .field("string2", &CrossbowView::string2);
}

// Blends each string between its rest and drawn pose. At p = 0 the first is turned -21.5 with x
// scale 0.39, at p = 1 it is turned -55.69 with 0.34; the second goes from -201.2 and 0.59 to
// -186.1 and 0.72. Clamping keeps an overshooting slider from bending them further.
void CrossbowView::PoseStrings(float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  if (eng::Object* s = string1.get()) {
    s->setLocalRotation(-21.5f - 34.19f * p);
    eng::Vec3 sc = s->localScale();
    s->setLocalScale({0.39f - 0.05f * p, sc.y, sc.z});
  }
  if (eng::Object* s = string2.get()) {
    s->setLocalRotation(-201.2f + 15.1f * p);
    eng::Vec3 sc = s->localScale();
    s->setLocalScale({0.59f + 0.13f * p, sc.y, sc.z});
  }
}

void CrossbowView::update() {
  if (Slider* s = rocket.get()) PoseStrings(s->currentProgress);
}

void CrossbowView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                         const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == "rocketTarget") {
    if (evt == CE::Action) EventManager::FireViewEvent(VE::LEVEL15_ROCKET_USED, this);
    // The slider can be pulled only after the rocket has been laid in.
    if (evt == CE::ActionComplete)
      if (Slider* s = Live(rocket, *this, "rocket")) s->Enable(true);
    return;
  }
  Slider* s = rocket.get();
  // component is not null here, so being equal to s also proves that s can be read. The shot waits
  // for the slider to snap at 0.8 or more, and fired keeps it from happening twice.
  if (component == s && evt == CE::Snap && !fired && s->currentProgress >= ROCKET_THRESHOLD) {
    fired = true;
    s->Enable(false, false);
    EventManager::FireViewEvent(VE::LEVEL15_ROCKET_FIRED, this);
  }
}

// ---------------------------------------------------------------------------------------------- balloon

void AirBalloonView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("arrow1", &AirBalloonView::arrow1)
      .field("arrow2", &AirBalloonView::arrow2)
      .field("horizontalElement", &AirBalloonView::horizontalElement)
      .field("verticalElement", &AirBalloonView::verticalElement)
      .field("magnifier", &AirBalloonView::magnifier)
      .field("horizontalText", &AirBalloonView::horizontalText)
      .field("verticalText", &AirBalloonView::verticalText)
      .field("numbers", &AirBalloonView::numbers)
      .field("tablet", &AirBalloonView::tablet)
      .field("gas", &AirBalloonView::gas)
      .field("digitPictures", &AirBalloonView::digitPictures);
}

void AirBalloonView::Init() {
  View::Init();
  // Starts with both coordinates at 0, matching what is drawn before the first map event arrives.
  ShowMap(0, 0, 0, 0);
}

// Turns slider progress into positions on the small map: hp 0.5 gives x = -0.82 + 0.82 = 0, and vp
// 1 gives y = 0.8 - 1.61 = -0.81, since vertical progress runs downwards. The hv and vv values
// only feed the digits.
void AirBalloonView::ShowMap(float hp, float hv, float vp, float vv) {
  hp = std::clamp(hp, 0.0f, 1.0f);
  vp = std::clamp(vp, 0.0f, 1.0f);
  eng::Object* h = horizontalElement.get();
  eng::Object* v = verticalElement.get();
  // The horizontal mark runs along the map's bottom edge, the vertical one down its left edge; the
  // magnifier sits where the two cross.
  if (h) h->setLocalPosition({MINI_LEFT + MINI_WIDTH * hp, MINI_TOP - MINI_HEIGHT - 0.1f, 0});
  if (v) v->setLocalPosition({MINI_LEFT - 0.1f, MINI_TOP - MINI_HEIGHT * vp, 0});
  // The magnifier and the labels are placed from the marks, so both marks are needed from here on.
  if (!h || !v) return;
  if (eng::Object* m = magnifier.get()) m->setLocalPosition({h->localPosition().x, v->localPosition().y, 0});
  if (eng::Object* t = horizontalText.get()) {
    eng::Vec3 p = t->localPosition();
    t->setLocalPosition({h->localPosition().x, p.y, p.z});
    ShowDigits(t, CoordinateOf(hv), 2, digitPictures);
  }
  if (eng::Object* t = verticalText.get()) {
    eng::Vec3 p = t->localPosition();
    t->setLocalPosition({p.x, v->localPosition().y + 0.05f, p.z});
    ShowDigits(t, CoordinateOf(vv), 2, digitPictures);
  }
}

// Each list is read by index in the order its sender built it, so the length is tested first and a
// short list is ignored.
void AirBalloonView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  const auto& v = data.AsList();
  if (type == VE::LEVEL15_UPDATE_GAGUES && v.size() >= 2) {
    if (PressureArrow* a = arrow1.get()) a->SetValue(v[0].AsFloat());
    if (PressureArrow* b = arrow2.get()) b->SetValue(v[1].AsFloat());
  } else if (type == VE::LEVEL15_TABLET_USED) {
    for (auto& t : tablet)
      if (eng::Object* o = t.get()) o->setActive(true);
  } else if (type == VE::LEVEL15_UPDATE_TABLET) {
    // Stops at the shorter of the two lists, so a digit without a partner keeps its picture.
    for (size_t i = 0; i < numbers.size() && i < v.size(); ++i)
      ShowDigits(numbers[i].get(), v[i].AsInt(), 1, digitPictures);
  } else if (type == VE::LEVEL15_UPDATE_MAP && v.size() >= 4) {
    ShowMap(v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat(), v[3].AsFloat());
  }
}

// Action sends the event that sets the tablet's fireLit, without which its code is refused; the
// gas object is hidden once the action has finished.
void AirBalloonView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                           const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != "matchesTarget") return;
  if (evt == CE::Action) EventManager::FireViewEvent(VE::LEVEL15_MATCHES_USED, this);
  if (evt == CE::ActionComplete)
    if (eng::Object* g = gas.get()) g->setActive(false);
}

}  // namespace mw
