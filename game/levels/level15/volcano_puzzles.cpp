/*
 * Runs the level's four puzzles: a plate lock polled by height, two bottles filled and poured by
 * buttons, a pair of map sliders, and a tablet that takes a code. They share no pointers. On
 * closing, the bottles, the map and the tablet send their values out as view events, and the
 * tablet listens for the map's event and for the matches to learn whether the coordinates are
 * found and the burner is lit. Each Init must run before play, since it builds the sliders' stops
 * and links the digits to their tablet.
 */
#include "game/levels/level15/volcano_puzzles.h"

#include <cmath>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/draggable.h"
#include "game/scene/effects/pressure_arrow.h"
#include "game/scene/level.h"
#include "game/scene/scene_ref.h"
#include "game/scene/slider.h"
#include "game/scene/utils.h"

namespace mw {

using VE = EventManager::ViewEventType;
using CE = BaseComponent::ComponentEventType;

// Fills the sprites from the right, so 19 with two sprites puts 9 in the last and 1 in the first.
// Sprites further left than the given digit count keep their picture, a negative value shows as 0,
// and digits that do not fit are dropped: 123 on two sprites shows 23.
void ShowDigits(eng::Object* holder, int value, int digits, const std::string& digitPictures) {
  if (!holder) return;
  std::vector<eng::Sprite*> sprites;
  for (size_t i = 0; i < holder->childCount(); ++i)
    if (auto* s = holder->child(i)->getComponent<eng::Sprite>()) sprites.push_back(s);
  // A holder with no sprite children draws on its own sprite, which is how a single digit object
  // can be passed in.
  if (sprites.empty())
    if (auto* s = holder->getComponent<eng::Sprite>()) sprites.push_back(s);
  int n = static_cast<int>(sprites.size());
  for (int i = n - 1, v = value < 0 ? 0 : value; i >= 0; --i, v /= 10)
    if (i >= n - digits || n == 1)
      sprites[static_cast<size_t>(i)]->picture = digitPictures + "/" + std::to_string(v % 10);
}

// nearbyint follows the current rounding mode, by default sending 4.5 to 4 and 5.5 to 6.
int CoordinateOf(float value) { return static_cast<int>(std::nearbyint(value)); }

// ------------------------------------------------------------------------------------------- chest lock

void ChestLockView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("plate", &ChestLockView::plate)
      .field("leftLock", &ChestLockView::leftLock)
      .field("rightLock", &ChestLockView::rightLock)
      .field("lockState1", &ChestLockView::lockState1)
      .field("lockState2", &ChestLockView::lockState2)
      .field("leftLockOpenX", &ChestLockView::leftLockOpenX)
      .field("rightLockOpenX", &ChestLockView::rightLockOpenX);
}

// The lock is driven by polling the plate's height, not by drag events, and polling stops once the
// chest opens or the puzzle is complete.
void ChestLockView::update() {
  if (chestOpen || isComplete) return;
  if (Draggable* p = plate.get()) Check(p->object().position().y);
}

// Each bolt's flag latches, so its sound and slide play once however often the plate crosses the
// threshold again. The last step needs both flags.
void ChestLockView::Check(float y) {
  Draggable* p = Live(plate, *this, "plate");
  if (!p || chestOpen || isComplete) return;
  if (!firstLockOpen && y >= FIRST_LOCK_THRESHOLD) {
    firstLockOpen = true;
    Sounds::Play("blockedRotation", 0.2f, true);
    if (eng::Object* l = leftLock.get()) Utils::MoveLocalX(l, leftLockOpenX, 0.2f);
    // The plate may now go down to -2.08, just past the second threshold at -2; a limit above -2
    // would make that step unreachable.
    p->minY = FIRST_OPEN_MIN_Y;
  } else if (!secondLockOpen && y <= SECOND_LOCK_THRESHOLD) {
    secondLockOpen = true;
    Sounds::Play("blockedRotation", 0.2f, true);
    if (eng::Object* r = rightLock.get()) Utils::MoveLocalX(r, rightLockOpenX, 0.2f);
    // Likewise the upper limit of -0.08 leaves room to pass the third threshold at -0.14.
    p->maxY = SECOND_OPEN_MAX_Y;
  } else if (firstLockOpen && secondLockOpen && y >= THIRD_LOCK_THRESHOLD) {
    OpenChest();
  }
}

// Sets chestOpen first so the next frame's check does nothing. The plate turns for 2 seconds, the
// two state pictures cross-fade after 1 second, and the puzzle completes 0.3 seconds after that,
// while the turn is still settling.
void ChestLockView::OpenChest() {
  chestOpen = true;
  Draggable* p = plate.get();
  if (p) {
    p->Enable(false, false);
    // The threshold can be crossed with the plate still in the player's hand, so the drag is ended
    // before the turn starts.
    p->dragging = false;
  }
  Sounds::Play("metalDragging3", 0.6f, false);
  if (p) Utils::RotateLocal(&p->object(), 180, 2).setEase(eng::Ease::OutBack);
  world().scheduler().invoke(this, "ChestOpened", 1, [this] {
    Sounds::Play("keyLocking", 1, false);
    if (eng::Object* a = lockState1.get()) Utils::FadeShown(a, 0, 0.3f);
    if (eng::Object* b = lockState2.get()) Utils::FadeShown(b, 1, 0.3f);
    world().scheduler().invoke(this, "ChestComplete", 0.3f, [this] {
      // The puzzle may have been skipped during the delay, so completion is tested again here.
      if (!isComplete) OnComplete();
    });
  });
}

// Skipping goes straight to completion without the turn or the fade; chestOpen keeps update from
// running the lock steps afterwards.
void ChestLockView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  chestOpen = true;
  if (Draggable* p = plate.get()) p->Enable(false, false);
  if (!isComplete) OnComplete();
}

// ------------------------------------------------------------------------------------------ gas bottles

void GasBottlesView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("arrow1", &GasBottlesView::arrow1).required("arrow2", &GasBottlesView::arrow2);
}

// With a at 5 and b at 2 of 3, the room is 1, so a keeps 4 and b ends full at 3. When a's amount
// fits exactly, the other branch runs and a ends empty.
void GasBottlesView::Pour(PressureArrow& a, PressureArrow& b) {
  Sounds::Play("steamShort2", 0.5f, true);
  float room = std::floor(b.maxValue - b.value);
  if (a.value > room) {
    a.SetValue(a.value - room);
    b.SetValue(b.maxValue);
  } else {
    // b is set first because its new value is worked out from a's, which the next line clears.
    b.SetValue(b.value + a.value);
    a.SetValue(0);
  }
}

// The button's componentId picks the move. Filling and emptying are not followed by Check, so only
// a pour can solve the puzzle.
void GasBottlesView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                           const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component || evt != CE::Action || isComplete) return;
  PressureArrow* a = Live(arrow1, *this, "arrow1");
  PressureArrow* b = Live(arrow2, *this, "arrow2");
  if (!a || !b) return;
  const std::string& id = component->componentId;
  if (id == "addBottle1")
    a->SetValue(a->maxValue);
  else if (id == "addBottle2")
    b->SetValue(b->maxValue);
  else if (id == "substractBottle1")
    a->SetValue(0);
  else if (id == "substractBottle2")
    b->SetValue(0);
  else if (id == "sendBottle1") {
    Pour(*a, *b);
    Check();
  } else if (id == "sendBottle2") {
    Pour(*b, *a);
    Check();
  }
}

// Only the second bottle counts, and its value is truncated, so anything from 4 up to but not
// including 5 matches.
void GasBottlesView::Check() {
  PressureArrow* b = arrow2.get();
  if (!isComplete && b && static_cast<int>(b->value) == TARGET_AMOUNT) OnComplete();
}

void GasBottlesView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  if (PressureArrow* b = Live(arrow2, *this, "arrow2")) b->SetValue(TARGET_AMOUNT);
  if (!isComplete) OnComplete();
}

// Sends both amounts as whole numbers, first bottle first, for the balloon view to show on its own
// gauges; a missing arrow is sent as 0.
void GasBottlesView::Close() {
  Puzzle::Close();
  PressureArrow* a = arrow1.get();
  PressureArrow* b = arrow2.get();
  EventManager::FireViewEvent(VE::LEVEL15_UPDATE_GAGUES, this,
                              Value::List{static_cast<int>(a ? a->value : 0), static_cast<int>(b ? b->value : 0)});
}

// -------------------------------------------------------------------------------------------------- map

void MapView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("horizontal", &MapView::horizontal)
      .required("vertical", &MapView::vertical)
      .field("horizontalText", &MapView::horizontalText)
      .field("verticalText", &MapView::verticalText)
      .field("magnifier", &MapView::magnifier)
      .field("xMagnifierOffset", &MapView::xMagnifierOffset)
      .field("yMagnifierOffset", &MapView::yMagnifierOffset)
      .field("digitPictures", &MapView::digitPictures);
}

// Gives each slider one stop per whole unit, stored as a fraction of its travel: a maxValue of 20
// makes 21 stops, 0.05 apart. The list is cleared first so that stops from elsewhere do not mix
// in.
void MapView::Init() {
  Puzzle::Init();
  for (Slider* s : {horizontal.get(), vertical.get()}) {
    if (!s) continue;
    s->snap = true;
    s->snapPositions.clear();
    int steps = static_cast<int>(s->maxValue);
    for (int i = 0; i <= steps; ++i) s->snapPositions.push_back(static_cast<float>(i) / static_cast<float>(steps));
  }
}

// Each label follows its handle along one axis and keeps its place on the other, while the
// magnifier takes x from one handle and y from the other, less its offsets. Between stops the
// labels show the nearest whole coordinate.
void MapView::update() {
  Slider* h = horizontal.get();
  Slider* v = vertical.get();
  if (!h || !v) return;
  eng::Vec3 hp = h->object().position(), vp = v->object().position();
  if (eng::Object* t = verticalText.get()) {
    eng::Vec3 p = t->position();
    t->setPosition({p.x, vp.y + 0.1f, p.z});
    ShowDigits(t, CoordinateOf(v->value), 2, digitPictures);
  }
  if (eng::Object* t = horizontalText.get()) {
    eng::Vec3 p = t->position();
    t->setPosition({hp.x, p.y, p.z});
    ShowDigits(t, CoordinateOf(h->value), 2, digitPictures);
  }
  if (eng::Object* m = magnifier.get()) {
    eng::Vec3 p = m->position();
    m->setPosition({hp.x - xMagnifierOffset, vp.y - yMagnifierOffset, p.z});
  }
}

// Turns on the hint of each slider that is off target and offers the skip while either one is. The
// event's order is horizontal progress and value, then vertical progress and value; the tablet and
// the balloon view read it by index, so all three must change together.
void MapView::Close() {
  Puzzle::Close();
  Slider* h = horizontal.get();
  Slider* v = vertical.get();
  if (!h || !v) return;
  if (CoordinateOf(v->value) != VERTICAL_TARGET) v->hintEnabled = true;
  if (CoordinateOf(h->value) != HORIZONTAL_TARGET) h->hintEnabled = true;
  canSkip = !CoordinatesSet();
  EventManager::FireViewEvent(VE::LEVEL15_UPDATE_MAP, this, Value::List{h->progress, h->value, v->progress, v->value});
}

bool MapView::CoordinatesSet() const {
  Slider* h = horizontal.get();
  Slider* v = vertical.get();
  return h && v && CoordinateOf(h->value) == HORIZONTAL_TARGET && CoordinateOf(v->value) == VERTICAL_TARGET;
}

// Turns each target into a fraction of the travel: 19 on a slider from 0 to 20 becomes 0.95, and a
// slider without a span goes to 0.
void MapView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  Slider* h = Live(horizontal, *this, "horizontal");
  Slider* v = Live(vertical, *this, "vertical");
  if (!h || !v) return;
  for (auto [s, target] : {std::pair{h, HORIZONTAL_TARGET}, std::pair{v, VERTICAL_TARGET}}) {
    float span = s->maxValue - s->minValue;
    s->SetPosition(span != 0 ? (static_cast<float>(target) - s->minValue) / span : 0, false);
    // The target can serve as the stop's index because Init adds one stop per unit, starting from
    // 0.
    s->snapIndex = target;
    // Written directly so that CoordinateOf reads exactly the target, whatever the move left in
    // value.
    s->value = static_cast<float>(target);
    s->hintEnabled = false;
  }
  canSkip = false;
}

// ----------------------------------------------------------------------------------------------- tablet

void TabletNumber::Show() {
  // Both pointers are filled in by TabletView::Init; without them nothing is drawn.
  if (text && main) text->picture = main->digitPictures + "/" + std::to_string(state);
}

void TabletNumber::onTouchDown() {
  if (!isEnabled || !main) return;
  if (Level::instance && (Level::instance->inCutScene || Level::instance->IsPointerOverUIObject())) return;
  Sounds::Play("ClickDistinct", 0.8f, true);
  state = (state + 1) % 10;
  Show();
  // Any tap can make the code right or wrong, so the tablet works out its hint and skip state
  // again.
  main->OnUpdate(this);
}

void TabletView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.required("numbers", &TabletView::numbers)
      .field("tablet", &TabletView::tablet)
      .required("goBtn", &TabletView::goBtn)
      .field("digitPictures", &TabletView::digitPictures);
}

// Links every digit to this tablet and its sprite before drawing it, since Show needs both.
void TabletView::Init() {
  Puzzle::Init();
  for (TabletNumber* n : numbers) {
    if (!n) continue;
    n->main = this;
    n->text = n->object().getComponent<eng::Sprite>();
    n->Show();
  }
  // The digits stay locked until the tablet has been put in place, which ReceiveComponentEvent
  // learns from "tabletTarget".
  EnableDigits(false);
  // Kept so that the tint of a failed try can be undone; it must be read before Tint first runs.
  if (!numbers.empty() && numbers[0] && numbers[0]->text) defaultColor = numbers[0]->text->color;
  UpdateGoHint();
  UpdateSkip();
}

// A digit count other than four, or a missing digit, counts as wrong. The code 1904 reads as
// vertical 19, then horizontal 04.
bool TabletView::DigitsCorrect() const {
  if (numbers.size() != correctNumbers.size()) return false;
  for (size_t i = 0; i < numbers.size(); ++i)
    if (!numbers[i] || numbers[i]->state != correctNumbers[i]) return false;
  return true;
}

void TabletView::EnableDigits(bool flag) {
  for (TabletNumber* n : numbers)
    if (n) n->isEnabled = flag;
}

void TabletView::Tint(eng::Color c) {
  for (TabletNumber* n : numbers)
    if (n && n->text) n->text->color = c;
}

void TabletView::UpdateGoHint() {
  if (BaseComponent* go = goBtn.get()) go->hintEnabled = DigitsCorrect() && fireLit;
}

// Using the tablet works in two stages: Action tells the balloon view to show its tablet, and
// ActionComplete unlocks the digits here and shows this one.
void TabletView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const Value& value) {
  Puzzle::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  if (component->componentId == "tabletTarget") {
    if (evt == CE::Action) EventManager::FireViewEvent(VE::LEVEL15_TABLET_USED, this);
    if (evt == CE::ActionComplete) {
      tableOn = true;
      EnableDigits(true);
      for (auto& t : tablet)
        if (eng::Object* o = t.get()) o->setActive(true);
      UpdateSkip();
    }
  } else if (component->componentId == "go" && evt == CE::Action) {
    Go();
  }
}

// Ends in one of three ways: green and complete when the code is right and the burner lit, grey
// when only the burner is missing, red with a sound when the code is wrong.
void TabletView::Go() {
  if (isComplete) return;
  EnableDigits(false);
  if (DigitsCorrect() && fireLit) {
    Tint({0, 1, 0, 1});
    if (BaseComponent* go = goBtn.get()) go->Enable(false);
    OnComplete();
    return;
  }
  if (DigitsCorrect()) {
    Tint({0.5f, 0.5f, 0.5f, 1});
  } else {
    Tint({1, 0, 0, 1});
    Sounds::Play("wrong", 0.2f, true);
  }
  // The button and the digits stay off until the delayed reset, so a second press cannot overlap
  // it.
  if (BaseComponent* go = goBtn.get()) go->Enable(false);
  world().scheduler().invoke(this, "ResetDigits", RESET_DELAY, [this] {
    Tint(defaultColor);
    if (BaseComponent* go = goBtn.get()) go->Enable(true);
    EnableDigits(true);
  });
}

void TabletView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  Puzzle::HandleViewEvent(type, view, data);
  if (type == VE::LEVEL15_UPDATE_MAP) {
    const auto& v = data.AsList();
    if (v.size() < 4) return;
    mapHorizontalValue = CoordinateOf(v[1].AsFloat());
    mapVerticalValue = CoordinateOf(v[3].AsFloat());
    // Latches: moving the sliders away later does not clear it. The numbers must match MapView's
    // HORIZONTAL_TARGET and VERTICAL_TARGET.
    if (mapHorizontalValue == 4 && mapVerticalValue == 19) coordinatesFound = true;
    UpdateSkip();
  } else if (type == VE::LEVEL15_MATCHES_USED) {
    fireLit = true;
    // The code may have been entered before the burner was lit, so the hint is worked out again
    // here.
    UpdateGoHint();
  }
}

void TabletView::OnUpdate(IPuzzlePart*) {
  UpdateGoHint();
  UpdateSkip();
}

// Writes the code into the digits first, because the hint and skip updates below read them; once
// they are right, canSkip turns false.
void TabletView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  for (size_t i = 0; i < numbers.size() && i < correctNumbers.size(); ++i)
    if (numbers[i]) {
      numbers[i]->state = correctNumbers[i];
      numbers[i]->Show();
    }
  UpdateGoHint();
  UpdateSkip();
  EnableObjects(false);
  EnableDigits(false);
}

void TabletView::Close() {
  Puzzle::Close();
  Value::List digits;
  // A missing digit is sent as 0 rather than left out, so the others keep their index in the
  // balloon view.
  for (TabletNumber* n : numbers) digits.push_back(n ? n->state : 0);
  EventManager::FireViewEvent(VE::LEVEL15_UPDATE_TABLET, this, digits);
}

}  // namespace mw
