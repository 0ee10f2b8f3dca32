/*
 * Runs the opening scene as a chain of scheduled calls and taps. InitLevel() resets the picture
 * and starts the chain; the hero arrives, then NextStep() and ShowBubble() bring up one line at a
 * time and Tapped() moves on. After the second line the chain detours through the crash, the
 * alarms and the girl's entrance before the dialogue resumes. The last tap leads through
 * EndScene() to IntroComplete(), which the skip message calls directly. `skipped` then stops the
 * steps that are still scheduled.
 */
#include "game/levels/intro/intro.h"

#include "engine/core/log.h"
#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/utils.h"
#include "game/scene/view.h"
#include "game/text/language.h"

namespace mw {

using eng::Ease;

namespace {
// Names under which the steps are scheduled. IntroComplete() cancels by the same names, so both
// sides must use these constants.
constexpr const char* kShowHero = "ShowHero";
constexpr const char* kShowBubble = "ShowBubble";
constexpr const char* kCrashSubmarine = "CrashSubmarine";
constexpr const char* kShowGirl = "ShowGirl";
constexpr const char* kPlayAlarmSound = "PlayAlarmSound";
constexpr const char* kStartDialogue = "StartDialogue";
constexpr const char* kIntroComplete = "IntroComplete";

}  // namespace

void Intro::describe(eng::Fields& f) {
  Level::describe(f);
  f.field("hero", &Intro::hero)
      .field("girl", &Intro::girl)
      .field("heroShadow", &Intro::heroShadow)
      .field("bars", &Intro::bars)
      .field("alarms", &Intro::alarms)
      .field("bubble1", &Intro::bubble1)
      .field("text1", &Intro::text1)
      .field("bubble2", &Intro::bubble2)
      .field("text2", &Intro::text2)
      .field("blocker", &Intro::blocker)
      .field("hud", &Intro::hud)
      .field("skipIntro", &Intro::skipIntro)
      .field("speed", &Intro::speed);
}

bool Intro::onMessage(std::string_view message) {
  if (message == "Tapped") {
    Tapped();
    return true;
  }
  if (message == "IntroComplete") {
    IntroComplete();
    return true;
  }
  return false;
}

void Intro::onEnable() {
  Level::onEnable();
  ShowHud(true);
}

void Intro::onDisable() {
  Level::onDisable();
  ShowHud(false);
}

void Intro::ShowHud(bool shown) {
  // The weak handle is taken while showing, not while hiding, because by then the raw pointer may
  // refer to a destroyed root. Hiding before the first show does nothing.
  if (shown && !hud_ && hud) hud_ = eng::Weak<eng::Object>(hud);
  if (hud_) hud_->setActive(shown);
}

void Intro::InitLevel() {
  Level::InitLevel();
  levelId = 0;
  ShowHud(true);
  if (skipIntro) skipIntro->text = Language::GetText("skipIntro");
  Utils::Show(hero, false);
  Utils::Show(girl, false);
  Utils::Show(blocker, false);
  Utils::Show(bubble1, false);
  Utils::Show(bubble2, false);
  if (heroShadow) heroShadow->setLocalScale({0, 0, 0});
  // The bubbles are placed by hand for these two screen shapes; on others they stay where the
  // scene put them.
  switch (ScaleManager::screenType) {
    case ScaleManager::RatioType::HD:
      Utils::SetLocalXY(bubble1, {206, 119});
      Utils::SetLocalXY(bubble2, {-372, 66});
      break;
    case ScaleManager::RatioType::Narrow:
      if (bars) bars->setActive(true);
      Utils::SetLocalXY(bubble1, {168, 46});
      Utils::SetLocalXY(bubble2, {-298, 58});
      break;
    default:
      break;
  }
  // Turkish lines use the font at index 2, so Main must hold at least three fonts.
  if (Language::currentLanguage == Language::TURKISH && Main::instance) {
    if (text1) text1->font = Main::instance->fonts[2];
    if (text2) text2->font = Main::instance->fonts[2];
  }
  ShowIntro();
}

void Intro::ShowIntro() {
  crashed_ = false;
  // NextStep() increments before a line is shown, so starting from -1 makes index 0 the first
  // line. The final step, 3, is the last index of the four entries in `stepSettings`.
  startStep = -1;
  finalStep = 3;
  world().scheduler().invoke(this, kShowHero, 1.8f, [this] { ShowHero(); });
}

void Intro::SetBlocker(bool shown) {
  if (blocker) blocker->setActive(shown);
}

void Intro::ShowHero() {
  if (skipped || !hero) return;
  Cue(HERO_ARRIVES);
  world().scheduler().invoke(this, kStartDialogue, HERO_SHOW_TIME, [this] { StartDialogue(); });
}

void Intro::StartDialogue() {
  if (skipped) return;
  SetBlocker(true);
  step = startStep;
  NextStep();
}

// The old step picks the route. From -1, 0 and 2 the next line follows in half a second; from 1
// the crash comes first, and `step` is already 2, so the girl's line is ready when ShowGirl()
// calls ShowBubble(). That line appears 2 + 4.5 + 2 = 8.5 seconds after the tap.
void Intro::NextStep() {
  const int old = step;
  ++step;
  if (old == 1)
    world().scheduler().invoke(this, kCrashSubmarine, 2, [this] { CrashSubmarine(); });
  else
    world().scheduler().invoke(this, kShowBubble, 0.5f, [this] { ShowBubble(); });
}

void Intro::ShowBubble() {
  if (skipped || step < 0 || step >= static_cast<int>(stepSettings.size())) return;
  Sounds::Play("bubble", 1, true);
  busy = true;
  // This local flag hides the member `hero` for the rest of the method. With the default settings,
  // steps 0, 1 and 3 use the hero's bubble and step 2 the girl's.
  const bool hero = stepSettings[step] == 1;
  eng::Object* bubble = hero ? bubble1 : bubble2;
  eng::HudText* text = hero ? text1 : text2;
  if (bubble) {
    bubble->setActive(true);
    bubble->setLocalScale({0.01f, 0.01f, 0.01f});
    Utils::ScaleTo(bubble, {BUBBLE_SCALE, BUBBLE_SCALE, BUBBLE_SCALE}, 0.8f * speed, Ease::OutElastic)
        .onComplete([this] { busy = false; });
  } else {
    // With no bubble there is no tween to clear the flag, and Tapped() would ignore taps for good.
    busy = false;
  }
  // Text keys count from 1: step 0 reads "intro1" and step 3 reads "intro4".
  if (text) text->text = Language::GetText("intro" + std::to_string(step + 1));
  // With the default settings this holds at step 3 alone, the one hero line after the crash.
  if (hero && crashed_) Cue(HERO_STEADIES);
  lineOnScreen_ = true;
  SetBlocker(true);
}

void Intro::Tapped() {
  // A tap answers the line on screen: none while it grows, and none before it appears (the blocker is up
  // from the hero's landing, half a second before his first line, and a tap then would skip that line).
  if (busy || skipped || !lineOnScreen_) return;
  lineOnScreen_ = false;
  SetBlocker(false);
  Utils::Show(bubble1, false);
  Utils::Show(bubble2, false);
  // Compared before NextStep() can increment, so the line at `finalStep` is still shown and tapped
  // away.
  if (step == finalStep)
    EndScene();
  else
    NextStep();
}

void Intro::CrashSubmarine() {
  if (skipped) return;
  crashed_ = true;
  Cue(CRASH);
  StartAlarms();
  world().scheduler().invoke(this, kShowGirl, 4.5f, [this] { ShowGirl(); });
}

void Intro::StartAlarms() {
  playingAlarmSound = true;
  for (GlowEffect* g : alarms)
    if (g) g->Play();
  world().scheduler().invoke(this, kPlayAlarmSound, 1, [this] { PlayAlarmSound(); });
}

// Schedules itself again every 5 seconds until the flag drops or the intro is skipped. While the
// intro is hidden the loop goes on silently.
void Intro::PlayAlarmSound() {
  if (!playingAlarmSound || skipped) return;
  if (object().activeInHierarchy()) Sounds::Play("alarmLoud", 0.1f);
  world().scheduler().invoke(this, kPlayAlarmSound, 5, [this] { PlayAlarmSound(); });
}

void Intro::ShowGirl() {
  if (skipped || !girl) return;
  Cue(GIRL_ENTERS);
  world().scheduler().invoke(this, kShowBubble, 2, [this] { ShowBubble(); });
}

void Intro::EndScene() {
  Cue(BOTH_LEAVE);
  world().scheduler().invoke(this, kIntroComplete, BOTH_LEAVE_TIME, [this] { IntroComplete(); });
}

// Reached from the timer in EndScene() or from the skip message, possibly both. Stopping the scene
// may be repeated; `completed_` lets the save and the move to the start screen happen once.
void Intro::IntroComplete() {
  auto& scheduler = world().scheduler();
  scheduler.cancel(this, kShowBubble);
  scheduler.cancel(this, kPlayAlarmSound);
  scheduler.cancel(this, kIntroComplete);
  // What the scene still had to do (the shark, the girl, the leaving) is skipped with the rest.
  for (View* v : ReactingViews()) v->CancelReactions();
  // The hero, dialogue, crash and girl steps are not cancelled by name above; they check this flag
  // when they fire and return.
  skipped = true;
  playingAlarmSound = false;
  // The alarm's ring is longer than the fade; it must not follow the player to the start screen.
  Sounds::Stop("alarmLoud");
  if (completed_) return;
  completed_ = true;
  eng::log("IntroComplete");
  // Seen or skipped, the intro is done with: a record on disk makes the next launch open the start screen.
  Model::firstRun = false;
  SaveLoad::Save();
  if (Main::instance) Main::instance->OutOfGame(true, false);
}

}  // namespace mw
