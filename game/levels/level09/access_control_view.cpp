/*
 * Runs the reader's signs: red blinks from Init until the card is in, then green takes over. The
 * card target drives this in two stages: Action announces the card to the other views, and
 * ActionComplete plays the insertion here.
 */
#include "game/levels/level09/access_control_view.h"

#include "game/audio/sounds.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/utils.h"

namespace mw {

void AccessControlView::describe(eng::Fields& f) {
  View::describe(f);
  f.field("redSign", &AccessControlView::redSign)
      .field("greenSign", &AccessControlView::greenSign)
      .field("card", &AccessControlView::card);
}

void AccessControlView::Init() {
  View::Init();
  if (redSign) redSign->Activate(true, 0.3f, 6);
}

void AccessControlView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                              const Value& value) {
  View::ReceiveComponentEvent(component, evt, value);
  if (!component || component->componentId != CARD_TARGET) return;
  if (evt == BaseComponent::ComponentEventType::Action) {
    EventManager::FireViewEvent(EventManager::ViewEventType::LEVEL9_CARD_USED, this);
  } else if (evt == BaseComponent::ComponentEventType::ActionComplete && card) {
    card->setActive(true);
    // The signs change in the completion callback, so red goes on blinking through the 0.3 delay
    // and the 0.3 slide, 0.6 in all.
    Utils::MoveLocal(card, CARD_INSERTED, 0.3f).setDelay(0.3f).onComplete([this] {
      Sounds::Play("keyLocking", 1, false);
      if (greenSign) greenSign->Activate(true, 0.3f, 6);
      if (redSign) redSign->Stop();
    });
  }
}

}  // namespace mw
