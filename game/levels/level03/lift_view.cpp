#include "game/levels/level03/lift_view.h"

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/puzzle.h"
#include "game/scene/utils.h"
#include "game/text/language.h"

namespace mw {

void LiftView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("cablesOn", &LiftView::cablesOn)
      .field("cablesOff", &LiftView::cablesOff)
      .field("cablesInteractable", &LiftView::cablesInteractable)
      .field("liftButton", &LiftView::liftButton)
      .field("sky", &LiftView::sky)
      .field("bubble", &LiftView::bubble)
      .field("bubbleTip", &LiftView::bubbleTip)
      .field("bubbleOffset", &LiftView::bubbleOffset)
      .field("owlChar", &LiftView::owlChar)
      .field("bubbleText", &LiftView::bubbleText)
      .field("yellowButtonPressed", &LiftView::yellowButtonPressed)
      .field("yellowButtonUnpressed", &LiftView::yellowButtonUnpressed)
      .field("redButtonPressed", &LiftView::redButtonPressed)
      .field("redButtonUnpressed", &LiftView::redButtonUnpressed)
      .field("skyRisenPosition", &LiftView::skyRisenPosition)
      .field("skyRisenScale", &LiftView::skyRisenScale);
}

void LiftView::Init() {
  View::Init();
  if (bubbleText) bubbleText->text = Language::GetText("owl");
  if (bubble) {
    bubble->setLocalScale({0, 0, 1});
    bubble->setActive(false);
  }
  for (eng::Object* o : {yellowButtonPressed, yellowButtonUnpressed})
    if (o) Utils::SetAlpha(*o, 0);
}

void LiftView::HandleViewEvent(EventManager::ViewEventType type, View* view, const Value& data) {
  View::HandleViewEvent(type, view, data);
  using VE = EventManager::ViewEventType;
  if (type == VE::LEVEL3_LIGHT_ACTIVATED) {
    lightOn = true;
    if (buttonActive && liftButton) liftButton->hintEnabled = true;
  } else if (type == VE::LEVEL3_CABLES_UPDATED) {
    const Value::List& flags = data.AsList();
    for (size_t i = 0; i < flags.size(); ++i) {
      bool on = flags[i].AsBool();
      if (i < cablesOn.size()) Utils::Show(cablesOn[i], on);
      if (i < cablesOff.size()) Utils::Show(cablesOff[i], !on);
    }
  }
}

void LiftView::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, const Value& data) {
  View::HandlePuzzleEvent(type, puzzle, data);
  if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->id != LIFT_CABLES_VIEW) return;
  if (cablesInteractable) {
    cablesInteractable->Kill();
    cablesInteractable = nullptr;
  }
  buttonActive = true;
  if (lightOn && liftButton) liftButton->hintEnabled = true;
  world().scheduler().invoke(this, kTurnYellow, BUTTON_DELAY, [this] { TurnYellow(); });
}

void LiftView::TurnYellow() {
  Sounds::Play("ElectricClick", 1, false);
  for (eng::Object* o : {yellowButtonPressed, yellowButtonUnpressed})
    if (o) Utils::FadeTo(o, 1, BUTTON_FADE);
  for (eng::Object* o : {redButtonPressed, redButtonUnpressed})
    if (o) Utils::FadeTo(o, 0, BUTTON_FADE);
}

void LiftView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component) return;
  using CE = BaseComponent::ComponentEventType;
  if (component->componentId == BUTTON && evt == CE::ActionComplete) PressButton();
}

void LiftView::PressButton() {
  if (!buttonActive) return;
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_BUTTON_PRESSED, this);
  if (!lightOn) {
    OwlSpeak();
    return;
  }
  if (liftButton) liftButton->Enable(false);
  Sounds::Play("liftMachine", 1, false);
  if (sky) {
    Utils::ScaleTo(sky, {skyRisenScale, skyRisenScale, 1}, RISE_TIME).setDelay(RISE_DELAY);
    Utils::MoveLocal(sky, skyRisenPosition, RISE_TIME).setDelay(RISE_DELAY).setEase(eng::Ease::InOutSine);
  }
  EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL3_LIFT_STARTED, this);
}

void LiftView::PlaceBubble() {
  const eng::Canvas* canvas = bubble ? bubble->getComponentInParent<eng::Canvas>() : nullptr;
  if (!canvas || !bubbleTip) return;
  eng::Vec2 tip = Utils::WorldToCanvasPosition(bubbleTip->position(), canvas);
  Utils::SetHudPosition(*bubble, tip + bubbleOffset * canvas->scaleFactor());
}

void LiftView::OwlSpeak() {
  if (owlSpeaking) return;
  owlSpeaking = true;
  Sounds::Play("owl", 1, false);
  if (!bubble) {
    owlSpeaking = false;
    return;
  }
  bubble->setActive(true);
  PlaceBubble();
  bubble->setLocalScale({0, 0, 1});
  Utils::ScaleTo(bubble, {1, 1, 1}, BUBBLE_GROW).setEase(eng::Ease::OutElastic).onComplete([this] {
    Utils::ScaleTo(bubble, {0, 0, 1}, BUBBLE_SHRINK).setDelay(BUBBLE_STAY).onComplete([this] {
      Utils::Show(bubble, false);
      owlSpeaking = false;
    });
  });
}

}  // namespace mw
