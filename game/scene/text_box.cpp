/*
 * Shows one speech bubble in two stages. Show prepares scale, mirroring, text position and words
 * while the box may still be hidden, then schedules Appear, which activates the box with its
 * catcher and starts the bounce. Hide undoes Appear and is reached from the close button, the
 * "Hide" message or a direct call. The shown flag, set in Appear and cleared in Hide, links the
 * stages.
 */
#include "game/scene/text_box.h"

#include "engine/core/random.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/world.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/utils.h"
#include "game/text/language.h"

namespace mw {

void TextBox::describe(eng::Fields& f) {
  f.field("background", &TextBox::background)
      .field("textfield", &TextBox::textfield)
      .field("button", &TextBox::button)
      .field("bigButton", &TextBox::bigButton);
}

void TextBox::Init() {
  if (button) {
    // Init may run again: dropping the old listener first keeps one press from calling Hide twice.
    if (closeListener_) button->removeListener(closeListener_);
    closeListener_ = button->addListener([this] { Hide(); });
  }
  // The default fonts lack some Turkish letters.
  if (textfield && Language::currentLanguage == Language::TURKISH)
    textfield->font = Main::instance ? Main::instance->fonts[2] : Language::OTHER_FONT1;
}

void TextBox::Show(const std::string& t, float delay, std::optional<eng::Vec2> speaker) {
  if (shown && t == text) return;
  if (ScaleManager::screenType == ScaleManager::RatioType::Narrow) {
    if (auto* rect = background ? background->getComponent<eng::HudRect>() : nullptr) rect->sizeDelta = {650, 164};
    scale_ = 0.88f;
  }
  if (speaker) {
    // The tail sits at the lower left of the picture: mirror it onto the speaker's side and, for a
    // speaker above the bubble, onto its top.
    eng::Vec2 at = Utils::HudPosition(object());
    // A speaker at (100, 500) with the box at (400, 300) gives (1, -1): the tail stays left and
    // moves to the top.
    mirror_ = {speaker->x < at.x ? 1.f : -1.f, speaker->y < at.y ? 1.f : -1.f};
  } else {
    mirror_ = {eng::random().range(0, 2) == 0 ? -1.f : 1.f, 1.f};
  }
  if (background) background->setLocalScale({scale_ * mirror_.x, scale_ * mirror_.y, 1});
  // Keep the words on the bubble's body, which the tail pushes off the picture's middle.
  if (textfield) {
    eng::Vec3 p = textfield->object().localPosition();
    textfield->object().setLocalPosition({p.x, kTextLift * mirror_.y, p.z});
  }
  text = t;
  if (textfield) textfield->text = t;
  // An appearance still pending is dropped, so the delay of the latest call counts.
  Cancel();
  world().scheduler().invoke(this, kAppear, delay, [this] { Appear(); });
}

void TextBox::Appear() {
  eng::Object& box = object();
  shown = true;
  if (bigButton) bigButton->object().setActive(true);
  box.setActive(true);
  float half = scale_ * 0.5f;
  box.setLocalScale({half, half, half});
  // This must come before ScaleTo: it stops a bounce still running from an earlier message, and
  // placed later it would stop the new one too.
  world().tweens().killTarget(&box);
  Sounds::Play("bubble", 1);
  Utils::ScaleTo(&box, {scale_, scale_, scale_}, 0.8f).setEase(eng::Ease::OutElastic);
}

void TextBox::Hide() {
  // A message still waiting for its delay is not stopped here; Cancel does that.
  if (!shown) return;
  Sounds::Play("Click", 1);
  object().setActive(false);
  if (bigButton) bigButton->object().setActive(false);
  shown = false;
}

void TextBox::Cancel() { world().scheduler().cancel(this, kAppear); }

bool TextBox::onMessage(std::string_view message) {
  if (message != "Hide") return false;
  Hide();
  return true;
}

}  // namespace mw
