/*
 * Runs the story box through its pop-up, typing and closing. Show() either pops up a hidden box or
 * moves an open one, then the typing routine fills the text box while a timer holds back taps. The
 * scheduler jobs are keyed by owner and name, so a new Show() can cancel what the last one left
 * pending.
 */
#include "game/scene/info_box.h"

#include <algorithm>
#include <memory>

#include "engine/hud/graphics.h"
#include "engine/media/utf8.h"
#include "engine/scene/world.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/utils.h"

namespace mw {

namespace {
constexpr const char* kTyping = "Typing";
constexpr const char* kEnableTap = "EnableTap";
constexpr const char* kBubbleSound = "BubbleSound";
}  // namespace

void InfoBox::describe(eng::Fields& f) {
  f.field("hero", &InfoBox::hero)
      .field("lens", &InfoBox::lens)
      .field("button", &InfoBox::button)
      .field("textbox", &InfoBox::textbox)
      .field("defaultPosition", &InfoBox::defaultPosition);
}

void InfoBox::Init() {
  positionAdjust = {0, 0};
  boxScale_ = 1;
  if (ScaleManager::screenType == ScaleManager::RatioType::Narrow) {
    boxScale_ = 0.8f;
    positionAdjust = {30, 110};
  }
  // Read here once as the lens's rest height, so Init() has to run while the lens is at rest.
  if (lens) lensRestY_ = lens->localPosition().y;
  if (auto* tap = button ? button->getComponent<eng::HudButton>() : nullptr) {
    // Dropping the earlier listener keeps a repeated Init() from making one tap count twice.
    if (tapListener_) tap->removeListener(tapListener_);
    tapListener_ = tap->addListener([this] { Tapped(); });
  }
  Hide();
}

void InfoBox::Show(const std::string& text, eng::Vec3 position, bool tapClose, bool autoClose, bool isTutorial) {
  (void)isTutorial;  // the tutorial's texts look and behave like any other
  eng::Object& box = object();
  eng::Scheduler& scheduler = world().scheduler();
  if (button) button->setActive(tapClose);
  autoClose_ = autoClose;
  ++shows_;
  box.setActive(true);

  // The old routine has to go first, or it would keep adding letters of the previous text to the
  // new one.
  StopTyping();
  StartTyping(text);

  if (position.xy().lengthSquared() < 1e-10f) position = defaultPosition;

  tapEnabled_ = false;
  // Without the cancel, a second Show() 0.5 s after the first would be unlocked by the old timer
  // after only 0.3 s.
  scheduler.cancel(this, kEnableTap);
  scheduler.invoke(this, kEnableTap, TAP_DELAY, [this] { tapEnabled_ = true; });

  // The offset is added before the cap: on a narrow screen (0, 150) becomes (30, 260) and is held
  // at (30, 200). The default position is shifted too.
  const eng::Vec3 target{position.x + positionAdjust.x, std::min(position.y + positionAdjust.y, MAX_Y), 0};
  if (!shown) {
    shown = true;
    KillIntro();
    box.setLocalScale({0.001f, 0.001f, 0.001f});
    box.setLocalPosition(target);
    Utils::ScaleTo(&box, {boxScale_, boxScale_, boxScale_}, 0.4f).setEase(eng::Ease::OutBack).setDelay(0.8f);
    if (hero) {
      eng::Vec3 p = hero->localPosition();
      hero->setLocalPosition({p.x, HERO_HIDDEN_Y, p.z});
      Utils::MoveLocalY(hero, HERO_SHOWN_Y, 0.4f).setEase(eng::Ease::OutBack).setDelay(1.0f);
    }
    if (lens) {
      eng::Vec3 p = lens->localPosition();
      lens->setLocalPosition({p.x, lensRestY_, p.z});
      Utils::MoveLocalY(lens, lensRestY_ + LENS_LIFT, 0.2f).setDelay(1.2f);
      Utils::MoveLocalY(lens, lensRestY_, 0.2f).setDelay(1.4f);
    }
    scheduler.invoke(this, kBubbleSound, 0.8f, [] { Sounds::Play("bubble", 1); });
  } else {
    // Only the move is killed, so a pop-up still growing the box carries on.
    world().tweens().kill(move_);
    // Only a box that actually travels makes the whoosh.
    bool moves = !(box.localPosition() == target);
    move_ = Utils::MoveLocal(&box, target, 0.6f);
    move_.setEase(eng::Ease::OutBack);
    if (moves) Sounds::Play("Woosh", 0.8f, true);
  }
}

void InfoBox::Hide() {
  shown = false;
  // A box closed before its pop-up finished makes no late bubble sound.
  world().scheduler().cancel(this, kBubbleSound);
  object().setActive(false);
}

void InfoBox::Tapped() {
  if (!shown || !tapEnabled_) return;
  if (writing_) {
    StopTyping();
    if (textbox) textbox->text = story_;
    return;
  }
  // Hiding comes before the event, so a handler that calls Show() does not have its new text
  // closed again. Without auto-close the box stays open, and each further accepted tap fires the
  // event again.
  if (autoClose_) Hide();
  EventManager::FireLevelEvent(EventManager::LevelEventType::InfoBoxTapped, Level::instance);
}

void InfoBox::StartTyping(const std::string& text) {
  if (textbox) textbox->text.clear();
  writing_ = true;
  story_ = text;
  // Whole characters, not bytes: the texts come in every language the game ships.
  auto chars = std::make_shared<const std::u32string>(eng::utf8::decode(text));
  auto typed = std::make_shared<size_t>(0);
  // Each step adds one character and returns the wait before the next; nullopt ends the routine.
  // For "Hi" the second step adds "i" and clears writing_ at once, so the next tap counts as a
  // closing one. An empty text ends on the first step.
  world().scheduler().startRoutine(this, kTyping, [this, chars, typed]() -> std::optional<float> {
    if (*typed < chars->size() && textbox) eng::utf8::append(textbox->text, (*chars)[(*typed)++]);
    if (!textbox || *typed >= chars->size()) {
      writing_ = false;
      return std::nullopt;
    }
    return textSpeed_;
  });
}

void InfoBox::StopTyping() {
  world().scheduler().cancel(this, kTyping);
  writing_ = false;
}

void InfoBox::KillIntro() {
  eng::TweenManager& tweens = world().tweens();
  tweens.killTarget(&object());
  if (hero) tweens.killTarget(hero);
  if (lens) tweens.killTarget(lens);
  world().scheduler().cancel(this, kBubbleSound);
}

}  // namespace mw
