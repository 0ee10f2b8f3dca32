/*
 * Plays the closing scene from timers and then lets the hero speak line by line. InitLevel
 * schedules the camera, fade, wind and sky steps and the first line. From there each line runs in
 * a loop: ShowNextStep, ShowBubble, WaitForReader, then Tapped, called by the player or by the
 * reading timer. GoBack cuts all of it short, and both ways out meet in Complete.
 */
#include "game/levels/outro/outro.h"

#include <string>

#include "engine/core/log.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/app/camera_manager.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/utils.h"
#include "game/scene/view.h"
#include "game/text/language.h"

namespace mw {

void Outro::describe(eng::Fields& f) {
  Level::describe(f);
  f.field("bars", &Outro::bars)
      .field("bubble", &Outro::bubble)
      .field("heroText", &Outro::heroText)
      .field("block", &Outro::block)
      .field("hud", &Outro::hud);
}

bool Outro::onMessage(std::string_view message) {
  if (message == "Tapped") {
    Tapped();
    return true;
  }
  return false;
}

void Outro::onEnable() {
  Level::onEnable();
  ShowHud(true);
}

void Outro::onDisable() {
  Level::onDisable();
  ShowHud(false);
}

// The first showing takes a weak reference, and later calls go through it, so hiding the hud from
// onDisable does nothing if the object is already gone.
void Outro::ShowHud(bool shown) {
  if (shown && !hud_ && hud) hud_ = eng::Weak<eng::Object>(hud);
  if (hud_) hud_->setActive(shown);
}

void Outro::InitLevel() {
  Level::InitLevel();
  levelId = 16;
  ShowHud(true);
  if (bubble) {
    // The scene's own scale is saved before it is zeroed; ShowBubble grows the bubble back to it.
    bubbleScale = bubble->localScale().x;
    bubble->setLocalScale({0, 0, 0});
  }
  if (heroText) heroText->text = Language::GetText("heroOutro");
  Utils::Show(block, false);
  if (ScaleManager::screenType == ScaleManager::RatioType::Narrow) {
    Utils::Show(bars, true);
    Utils::SetLocalXY(bubble, {159, 42});
  }
  // Each timer carries a name, and GoBack cancels by those names, so a timer added here must be
  // added there too.
  auto& s = world().scheduler();
  s.invoke(this, "ShakeDuvadu", SHAKE_TIME, [this] { ShakeDuvadu(); });
  s.invoke(this, "ZoomInBalloon", ZOOM_TIME, [this] { ZoomInBalloon(); });
  s.invoke(this, "SwitchScene", FADE_OUT_TIME, [this] { SwitchScene(); });
  s.invoke(this, "AddWindSound", WIND_TIME, [this] { AddWindSound(); });
  s.invoke(this, "ShowBalloon", SKY_TIME, [this] { ShowBalloon(); });
  s.invoke(this, "ShowNextStep", DIALOGUE_TIME, [this] { ShowNextStep(); });
}

// The earthquake, its dust and smoke, and the island sliding away are the scene's steps on this cue.
void Outro::ShakeDuvadu() { Cue(ISLAND_SHAKES); }

void Outro::ZoomInBalloon() { CameraManager::SetOutroState(true); }

void Outro::SwitchScene() {
  if (Main::instance) Main::instance->BeginFade(1);
}

void Outro::AddWindSound() { Cue(WIND_RISES); }

void Outro::ShowBalloon() {
  // Behind the black: the scene swaps its pictures on the cue, the camera cuts to the sky's framing.
  Cue(BALLOON_IN_SKY);
  CameraManager::SetOutroState(false);
  if (Main::instance) Main::instance->BeginFade(-1);
}

// The step is advanced before the bubble appears, and a call made at the last line completes the
// outro instead of scheduling another bubble.
void Outro::ShowNextStep() {
  const int old = step;
  ++step;
  if (old == LINES - 1) {
    Complete();
    return;
  }
  world().scheduler().invoke(this, "ShowBubble", 0.5f, [this] { ShowBubble(); });
}

void Outro::ShowBubble() {
  Sounds::Play("bubble", 1, true);
  // Taps are ignored while the bubble grows; the reading time starts only when it has finished.
  busy = true;
  if (bubble) {
    bubble->setActive(true);
    bubble->setLocalScale({0.01f, 0.01f, 0.01f});
    Utils::ScaleTo(bubble, {bubbleScale, bubbleScale, bubbleScale}, 0.8f, eng::Ease::OutElastic).onComplete([this] {
      busy = false;
      WaitForReader();
    });
  }
  const std::string line = Language::GetText("outro" + std::to_string(step + 1));
  if (heroText) heroText->text = line;
  Utils::Show(block, true);
  // Without a bubble there is no tween to clear busy, so the wait starts at once.
  if (!bubble) {
    busy = false;
    WaitForReader();
  }
}

float Outro::ReadingTime(std::string_view line) {
  // Letters, not bytes: a UTF-8 sequence counts once.
  size_t letters = 0;
  // The top two bits of a UTF-8 continuation byte are 10, so it adds 0: the two bytes C3 A9 count
  // as one letter.
  for (unsigned char c : line) letters += (c & 0xC0) != 0x80;
  return READ_PAUSE + READ_PER_LETTER * static_cast<float>(letters);
}

void Outro::WaitForReader() {
  // Untouched, the line goes on as a tap would take it on.
  const std::string line = heroText ? heroText->text : std::string();
  world().scheduler().invoke(this, "LineRead", ReadingTime(line), [this] { Tapped(); });
}

// Cancels every named timer before completing, as a later one would otherwise carry on with the
// scene.
void Outro::GoBack() {
  auto& s = world().scheduler();
  for (const char* call : {"ShakeDuvadu", "ZoomInBalloon", "SwitchScene", "AddWindSound", "ShowBalloon", "ShowNextStep",
                           "ShowBubble", "LineRead"})
    s.cancel(this, call);
  for (View* v : ReactingViews()) v->CancelReactions();
  Utils::Show(block, false);
  Utils::Show(bubble, false);
  Complete();
}

// The flag makes sure that Main is told once, even if the player goes back after the last line.
void Outro::Complete() {
  if (completed_) return;
  completed_ = true;
  eng::log("OutroComplete");
  if (Main::instance) Main::instance->OutroComplete();
}

void Outro::Tapped() {
  if (busy || completed_) return;
  // After a tap the old reading timer must go, or it would later dismiss the next line too early.
  world().scheduler().cancel(this, "LineRead");
  Utils::Show(block, false);
  Utils::Show(bubble, false);
  ShowNextStep();
}

}  // namespace mw
