/*
 * Runs a steering puzzle: while the wheel's angle agrees with the compass arrow, a ship advances
 * along a curved route on a map. Events from elsewhere and the placed compass light lamps, and
 * sailing begins once all their flags are set. From then on each frame drifts the scenery with the
 * wheel, adds progress if the angles match, and turns the arrow to a new heading after each leg.
 * Progress alone decides the ship's place and the scenery's scale, so skipping just sets it to the
 * end.
 */
#include "game/levels/level08/helm_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/rotator.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
float Wrap360(float a) {
  // The remainder keeps the sign of a, so negative angles need a full turn added: -30 becomes 330,
  // while 750 becomes 30.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}
eng::Vec2 Bezier(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d, float u) {
  float v = 1 - u;
  return a * (v * v * v) + b * (3 * v * v * u) + c * (3 * v * u * u) + d * (u * u * u);
}
}  // namespace

void HelmView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("openTops", &HelmView::openTops)
      .required("closedTops", &HelmView::closedTops)
      .required("mapShipPath", &HelmView::mapShipPath)
      .required("mapShip", &HelmView::mapShip)
      .field("duvadu1", &HelmView::duvadu1)
      .field("duvadu2", &HelmView::duvadu2)
      .field("duvaduGroup", &HelmView::duvaduGroup)
      .required("compassArrow", &HelmView::compassArrow)
      .required("helm", &HelmView::helm)
      .field("wheelGlow", &HelmView::wheelGlow)
      .field("coefficient", &HelmView::coefficient);
}

void HelmView::Init() {
  Puzzle::Init();
  route_.clear();
  for (auto& p : mapShipPath)
    if (eng::Object* o = p.get()) route_.push_back(o->localPosition().xy());
  // At PROGRESS_SPEED the whole route takes 1 / PROGRESS_SPEED seconds of matched steering; this
  // is one leg's share.
  timeThreshold = 1 / PROGRESS_SPEED / LEGS;
  if (eng::Object* o = duvadu1.get()) scenery1X_ = o->localPosition().x;
  if (eng::Object* o = duvadu2.get()) scenery2X_ = o->localPosition().x;
  if (Rotator* h = helm.get()) h->Enable(false);
  PlaceShip();
}

eng::Vec2 HelmView::RouteAt(float t, float* heading) const {
  if (route_.empty()) return {};
  // Neighbouring curves share an end point, so 7 points make 2 curves: points 0 to 3 and 3 to 6.
  size_t pieces = (route_.size() - 1) / 3;
  // With fewer than four points there is no curve; the ship stays on the first point and heading
  // is left as the caller set it.
  if (pieces == 0) return route_.front();
  float x = std::clamp(t, 0.0f, 1.0f) * pieces;
  // With 2 curves, t = 0.75 gives x = 1.5, which is curve 1 at u = 0.5. At t = 1, x is 2, and the
  // limit keeps k at 1 with u = 1, the end of the last curve.
  size_t k = std::min(static_cast<size_t>(x), pieces - 1);
  float u = x - k;
  const eng::Vec2* p = &route_[3 * k];
  eng::Vec2 at = Bezier(p[0], p[1], p[2], p[3], u);
  if (heading) {
    // The heading is the direction between two points just before and after u, held inside the
    // curve at its ends, and turned into degrees.
    constexpr float kDu = 0.01f;
    eng::Vec2 a = Bezier(p[0], p[1], p[2], p[3], std::max(0.0f, u - kDu));
    eng::Vec2 b = Bezier(p[0], p[1], p[2], p[3], std::min(1.0f, u + kDu));
    *heading = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
  }
  return at;
}

void HelmView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type == EventManager::ViewEventType::LEVEL8_ANCHOR_PULLED) LightTop(ANCHOR_LAMP, ANCHOR_LAMP_DELAY);
  if (type == EventManager::ViewEventType::LEVEL8_SAILS_DROPPED) LightTop(SAILS_LAMP, SAILS_LAMP_DELAY);
}

void HelmView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != COMPASS_TARGET) return;
  if (evt == BaseComponent::ComponentEventType::Action)
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL8_COMPASS_PUT, this);
  else if (evt == BaseComponent::ComponentEventType::ActionComplete)
    LightTop(COMPASS_LAMP, COMPASS_LAMP_DELAY);
}

void HelmView::LightTop(int lamp, float delay) {
  if (lamp < 0 || lamp >= LAMPS) return;
  // Set at once, while the light, the sound and the test for sailing wait for the delay.
  activeTops[lamp] = true;
  eng::Object* lit = lamp < static_cast<int>(openTops.size()) ? openTops[lamp].get() : nullptr;
  eng::Object* dark = lamp < static_cast<int>(closedTops.size()) ? closedTops[lamp].get() : nullptr;
  eng::Weak<HelmView> self(this);
  // The lamp number in the timer's name keeps the lamps' timers apart when their delays overlap.
  world().scheduler().invoke(this, "LightTop" + std::to_string(lamp), delay, [self, lit, dark] {
    HelmView* v = self.get();
    if (!v) return;
    Utils::FadeShown(lit, 1, LAMP_FADE);
    Utils::FadeShown(dark, 0, LAMP_FADE);
    Sounds::Play("openGate", 1, true);
    Value::List flags(v->activeTops.begin(), v->activeTops.end());
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL8_UPDATE_TOPS, v, Value(flags));
    if (std::all_of(v->activeTops.begin(), v->activeTops.end(), [](bool b) { return b; })) v->StartSailing();
  });
}

void HelmView::StartSailing() {
  // More than one lamp callback can find all the flags set; only the first starts the sailing.
  if (sailing || isComplete) return;
  sailing = true;
  canSkip = true;
  if (Rotator* h = helm.get()) h->Enable(true);
  Utils::Show(wheelGlow.get(), true);
}

bool HelmView::Matches(float arrow, float wheel) {
  return std::fabs(Wrap360(arrow) - Wrap360(wheel)) < ARROW_THRESHOLD;
}

void HelmView::update() {
  Puzzle::update();
  if (sailing && !isComplete) Sail(world().deltaTime());
}

void HelmView::Sail(float dt) {
  Rotator* arrow = compassArrow.get();
  Rotator* wheel = helm.get();
  if (!arrow || !wheel) return;
  matching = Matches(arrow->currentAngle, wheel->currentAngle);
  // The drift follows the turn the wheel still has to make, so the scenery rests when the wheel
  // does. A larger coefficient slows it, and easing below 1 counts as 1 to keep the divisor from
  // shrinking.
  float drift = (wheel->targetAngle - wheel->currentAngle) / (std::max(1.0f, wheel->easing) * coefficient);
  for (eng::Object* o : {duvadu1.get(), duvadu2.get()})
    if (o) {
      eng::Vec3 p = o->localPosition();
      o->setLocalPosition({p.x + drift, p.y, p.z});
    }
  // Off course the scenery still drifts, but progress and the leg timer both stand still, so they
  // stay in step.
  if (!matching) return;
  progress += PROGRESS_SPEED * dt;
  timer += dt;
  if (timer > timeThreshold) {
    ++step;
    Sounds::Play("ReleaseSlider", 0.7f, true);
    // Subtracting instead of clearing carries the surplus time into the next leg.
    timer -= timeThreshold;
    // Tested before compassRotations is read, so step never indexes it at LEGS or beyond.
    if (step >= LEGS) {
      OnComplete();
      return;
    }
    arrow->targetAngle = compassRotations[step];
  }
  PlaceShip();
}

void HelmView::PlaceShip() {
  if (eng::Object* ship = mapShip.get()) {
    float heading = 0;
    eng::Vec2 at = RouteAt(progress, &heading);
    Utils::SetLocalXY(ship, at);
    ship->setLocalRotation(heading);
  }
  if (eng::Object* group = duvaduGroup.get()) {
    // The scenery grows as the ship nears its goal: 0.4 at the start, 0.7 halfway and 1 at the
    // end.
    float s = progress < 0 ? 0.4f : 0.4f + 0.6f * std::min(progress, 1.0f);
    group->setLocalScale({s, s, group->localScale().z});
  }
}

void HelmView::OnComplete() {
  Puzzle::OnComplete();
  if (Rotator* h = helm.get()) h->Enable(false);
  Utils::Show(wheelGlow.get(), false);
  sailing = matching = false;
}

void HelmView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  progress = 1;
  PlaceShip();
  // Must follow PlaceShip, which has just turned the ship to the route's own heading.
  if (eng::Object* ship = mapShip.get()) ship->setLocalRotation(SKIP_HEADING);
  if (eng::Object* o = duvadu1.get()) o->setLocalPosition({scenery1X_, o->localPosition().y, 0});
  if (eng::Object* o = duvadu2.get()) o->setLocalPosition({scenery2X_, o->localPosition().y, 0});
  if (!isComplete) OnComplete();
}

}  // namespace mw
