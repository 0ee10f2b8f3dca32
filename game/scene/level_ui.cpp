/*
 * Shows, hides and positions the widgets laid over a level and turns button clicks into calls on
 * the level, the windows and the hint list. Init has to come first: it publishes the instance,
 * binds the clicks, applies the screen layout and then records the button scales that later tweens
 * return to. Widgets may be missing from a scene, and the calls that need one then do nothing. For
 * the back button, being shown, accepting presses and the short click guard are three separate
 * states. The hint arrow overloads all end in PlaceHintArrow, which works in HUD coordinates.
 */
#include "game/scene/level_ui.h"

#include "engine/core/log.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/world.h"
#include "game/app/game.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/hints/hints.h"
#include "game/scene/base_component.h"
#include "game/scene/effects/attract_attention.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/info_box.h"
#include "game/scene/level.h"
#include "game/scene/text_box.h"
#include "game/scene/utils.h"
#include "game/text/language.h"

namespace mw {

LevelUI* LevelUI::instance = nullptr;

namespace {

// Key of the pending end of the click guard, so that a later ShowBackButton can cancel it.
constexpr const char* kEnableBackClick = "EnableBackClick";

eng::HudButton* buttonOf(eng::Object* o) { return o ? o->getComponent<eng::HudButton>() : nullptr; }

void setSize(eng::Object* o, eng::Vec2 size) {
  if (auto* rect = o ? o->getComponent<eng::HudRect>() : nullptr) rect->sizeDelta = size;
}

void place(eng::Object* o, eng::Vec3 position, eng::Vec3 scale) {
  if (!o) return;
  o->setLocalPosition(position);
  o->setLocalScale(scale);
}

// Binds one click handler, replacing the one bound before (Init may run again).
void bind(eng::HudButton* button, int& id, std::function<void()> onClick) {
  // An id of 0 means nothing is bound yet. The ids live in the LevelUI, which is how a second Init
  // finds the listener it has to remove.
  if (!button) return;
  if (id) button->removeListener(id);
  id = button->addListener(std::move(onClick));
}

}  // namespace

void LevelUI::describe(eng::Fields& f) {
  f.field("backButton", &LevelUI::backButton)
      .field("backBtn", &LevelUI::backBtn)
      .field("levelButton", &LevelUI::levelButton)
      .field("helpButton", &LevelUI::helpButton)
      .field("inventory", &LevelUI::inventory)
      .field("hintArrow", &LevelUI::hintArrow)
      .field("textBox", &LevelUI::textBox)
      .field("infoBox", &LevelUI::infoBox)
      .field("backButtonAttention", &LevelUI::backButtonAttention)
      .field("helpButtonAttention", &LevelUI::helpButtonAttention)
      .field("completeBanner", &LevelUI::completeBanner)
      .field("completeBannerText", &LevelUI::completeBannerText);
}

void LevelUI::Init() {
  instance = this;
  if (textBox) textBox->Init();
  if (infoBox) infoBox->Init();
  // A button wired in the scene data wins; otherwise it is looked up on the back button's object.
  if (!backBtn) backBtn = buttonOf(backButton);
  bind(buttonOf(levelButton), optionsListener_, [this] { ShowOptions(); });
  bind(buttonOf(helpButton), helpListener_, [this] { OpenHints(); });
  bind(backBtn, backListener_, [this] {
    if (!backClickGuarded_) BackButtonClicked();
  });
  HideHintArrow();
  HideCompleteBanner();
  ApplyScreenLayout();
  // The pulses take their rest scales from the layout just applied.
  if (backButtonAttention) backButtonAttention->Init();
  if (helpButtonAttention) helpButtonAttention->Init();
  // Read after the layout, so on a narrow screen the recorded scale is 0.9 and not the scene's
  // own.
  if (backButton) backScale_ = backButton->localScale();
  if (helpButton) helpScale_ = helpButton->localScale();
}

void LevelUI::ApplyScreenLayout() {
  using RatioType = ScaleManager::RatioType;
  switch (ScaleManager::screenType) {
    case RatioType::Narrow:
      if (textBox) {
        // These sizes are before the 0.88 scale set below: the 600 wide bubble covers 528 units.
        setSize(textBox->background, {600, 135});
        if (textBox->textfield) setSize(&textBox->textfield->object(), {538, 90.43f});
        textBox->object().setLocalScale({0.88f, 0.88f, 0.88f});
      }
      if (infoBox) infoBox->object().setLocalScale({0.88f, 0.88f, 0.88f});
      // One row along the bottom with the inventory slots; the options button is drawn mirrored.
      place(levelButton, {NARROW_OPTIONS_X, NARROW_ROW_Y, 0}, {-NARROW_BUTTON_SCALE, NARROW_BUTTON_SCALE, 1});
      // The hint and options buttons stand 113 units apart (175 - 62). Each is 90 wide once
      // scaled, which leaves a gap of 23 between them.
      place(helpButton, {NARROW_HINT_X, NARROW_ROW_Y, 0}, {NARROW_BUTTON_SCALE, NARROW_BUTTON_SCALE, 1});
      place(backButton, {NARROW_BACK_X, NARROW_ROW_Y, 0}, {NARROW_BUTTON_SCALE, NARROW_BUTTON_SCALE, 1});
      break;
    // Here only the message bubble is resized; the buttons and the info box keep the scene's
    // positions and scales.
    case RatioType::HD:
      if (textBox) {
        setSize(textBox->background, {738, 135});
        if (textBox->textfield) setSize(&textBox->textfield->object(), {669.49f, 90.43f});
      }
      break;
    case RatioType::Wide:
    case RatioType::AndroidTablet:
      break;  // the scene's own layout
  }
}

void LevelUI::Show() {
  HideCompleteBanner();
  object().setActive(true);
}

void LevelUI::ShowCompleteBanner() {
  eng::Object* banner = completeBanner.get();
  if (!banner) return;
  if (eng::HudText* text = completeBannerText.get()) {
    text->text = Language::GetText(BANNER_TEXT);
    text->font = Language::font2;
  }
  // The rest scale is read once and then reused. A later reading could catch the ribbon in the
  // middle of its pop and make that smaller size permanent.
  const eng::Vec3 rest = bannerScale_ ? *bannerScale_ : banner->localScale();
  bannerScale_ = rest;
  banner->setLocalScale(rest * BANNER_START_SCALE);
  banner->setActive(true);
  Utils::ScaleTo(banner, rest, BANNER_POP_TIME, eng::Ease::OutBack);
  Sounds::Play(BANNER_SOUND, 1, false);
}

void LevelUI::HideCompleteBanner() {
  eng::Object* banner = completeBanner.get();
  if (!banner) return;
  banner->setActive(false);
  if (bannerScale_) banner->setLocalScale(*bannerScale_);
}
void LevelUI::Hide() { object().setActive(false); }

void LevelUI::ShowInfo(const std::string& text, eng::Vec3 position, bool autoClose, bool tapClose, bool isTutorial) {
  // As for messages: no text, no box (a level whose opening text is missing would show an empty bubble).
  if (text.empty()) return;
  if (infoBox) infoBox->Show(text, position, tapClose, autoClose, isTutorial);
}

void LevelUI::HideInfo() {
  if (infoBox) infoBox->Hide();
}

void LevelUI::DisplayMessage(const std::string& text, float delay, std::optional<eng::Vec2> speaker) {
  // An empty text is "no text": an empty bubble would only hide the scene.
  if (text.empty() || !textBox) return;
  // Placed first: the bubble turns its tail from where it stands towards the speaker.
  if (ScaleManager::screenType == ScaleManager::RatioType::Narrow)
    textBox->object().setLocalPosition(NARROW_MESSAGE_POSITION);
  textBox->Show(text, delay, speaker);
}

void LevelUI::HideMessage() {
  if (textBox) textBox->Hide();
}

void LevelUI::ShowHelpButton(bool instant) {
  if (!helpButton) return;
  helpButton->setActive(true);
  EnableHintButton(true);
  // The button may stand at zero scale after HideHelpButton, so the pulse is given the recorded
  // rest scale instead of the current one.
  if (helpButtonAttention) helpButtonAttention->startScale = helpScale_;
  // A show and a hide can follow each other within the 0.4 seconds of the tween; the running one
  // is ended first so that two tweens do not fight over the scale.
  world().tweens().killTarget(helpButton);
  if (instant)
    helpButton->setLocalScale(helpScale_);
  else
    Utils::ScaleTo(helpButton, helpScale_, HELP_BUTTON_TWEEN).setEase(eng::Ease::OutBack);
}

void LevelUI::HideHelpButton(bool instant) {
  if (!helpButton) return;
  // Switched off before the button shrinks, so it takes no press on its way out. The object stays
  // active at zero scale, and ShowHelpButton grows it back.
  EnableHintButton(false);
  world().tweens().killTarget(helpButton);
  if (instant)
    helpButton->setLocalScale({0, 0, 0});
  else
    Utils::ScaleTo(helpButton, {0, 0, 0}, HELP_BUTTON_TWEEN).setEase(eng::Ease::InBack);
}

void LevelUI::PromoteHelpButton() {
  if (helpButtonAttention) helpButtonAttention->Attract();
}

void LevelUI::OpenHints() {
  // The list is brought up to date before the window that presents it opens.
  Hints::UpdateHintsList();
  if (Main::instance) Main::instance->OpenWindow(WindowType::HINTS, true);
  Sounds::Play("UIClick", 1);
}

void LevelUI::ShowTestHint() {
  Hints::UpdateHintsList();
  Hints::ShowHint();
}

void LevelUI::ShowOptions() {
  if (Main::instance) Main::instance->OpenWindow(WindowType::OPTIONS, true);
  Sounds::Play("UIClick", 1);
}

void LevelUI::ShowBackButton(bool attractAttention, int repeat) {
  if (!backButton) return;
  backButton->setActive(true);
  if (attractAttention && backButtonAttention) backButtonAttention->Attract(repeat);
  // Kept apart from EnableBackButton, so the end of the guard never re-enables a button that a cut
  // scene switched off meanwhile.
  backClickGuarded_ = true;
  // A second call restarts the guard in full: shown at 0 and again at 0.06 seconds, the button
  // accepts clicks from 0.16, not from 0.10.
  world().scheduler().cancel(this, kEnableBackClick);
  world().scheduler().invoke(this, kEnableBackClick, BACK_CLICK_GUARD, [this] { backClickGuarded_ = false; });
}

void LevelUI::HideBackButton() {
  if (backButton) backButton->setActive(false);
}

void LevelUI::BackButtonClicked() {
  if (Level::instance) Level::instance->GoBack();
}

void LevelUI::EnableBackButton(bool flag) {
  if (backBtn) backBtn->interactable = flag;
}

bool LevelUI::BackButtonUsable() const {
  if (!backButton) return true;
  // A missing button component counts as switched on. The click guard is not looked at, so this
  // can be true while a click is still ignored.
  return backButton->activeInHierarchy() && (!backBtn || backBtn->interactable);
}

void LevelUI::EnableHintButton(bool flag) {
  if (auto* b = buttonOf(helpButton)) b->interactable = flag;
}

void LevelUI::ShowHintArrow(eng::Object* target) {
  // A null target means there is nothing to point at, so an arrow left from before is taken away.
  if (!target) return HideHintArrow();
  ShowHintArrowAt(target->position(), true);
}

void LevelUI::ShowHintArrow(BaseComponent* component, bool point) {
  if (!component) return HideHintArrow();
  eng::log("ShowHintArrow " + component->object().name());
  ShowHintArrowAt(component->object().position(), point);
}

// Unlike the world position overloads, this one leaves the arrow's mode as it was last set.
void LevelUI::ShowHintArrow(eng::Vec2 hudPosition) { PlaceHintArrow(hudPosition); }

void LevelUI::ShowHintArrowAt(eng::Vec3 worldPosition, bool point) {
  if (!hintArrow) return;
  // The conversion needs the canvas the arrow itself hangs in, because the result is a position on
  // that canvas.
  const eng::Canvas* canvas = hintArrow->object().getComponentInParent<eng::Canvas>();
  PlaceHintArrow(Utils::WorldToCanvasPosition(worldPosition, canvas));
  hintArrow->SetMode(point);
}

void LevelUI::PlaceHintArrow(eng::Vec2 hudPosition) {
  if (!hintArrow) return;
  eng::Object& arrow = hintArrow->object();
  // Active first: only a placed object has a HUD position to solve for.
  arrow.setActive(true);
  Utils::SetHudPosition(arrow, hudPosition);
}

void LevelUI::HideHintArrow() {
  if (hintArrow) hintArrow->object().setActive(false);
}

void LevelUI::HandleCameraChange() {
  if (textBox) textBox->Cancel();
}

void LevelUI::GoToLevelSelect() {
  if (Game::instance) Game::instance->FromGameToLevelSelect(false);
}

void LevelUI::CompleteLevel() {
  if (Game::instance) Game::instance->LevelComplete();
}

bool LevelUI::onMessage(std::string_view message) {
  // The comma runs the action and then returns true, telling the caller that the message was
  // answered; any other message gives false.
  if (message == "DevLevelSelect") return GoToLevelSelect(), true;
  if (message == "DevCompleteLevel") return CompleteLevel(), true;
  return false;
}

void LevelUI::onDestroy() {
  // Another LevelUI may have taken over in its Init before this one is destroyed; its pointer must
  // survive.
  if (instance == this) instance = nullptr;
}

}  // namespace mw
