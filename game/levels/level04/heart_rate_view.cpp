/*
 * Lets the player shape wave1 until it lies on the reference wave2, while reflectedWave copies
 * wave1. Buttons report presses and releases through OnUpdate, which keeps the one now held;
 * update applies it, refreshes the reflection and tests for a match. Solving and skipping both end
 * in Complete, which books FlatLine, and that turns the waves red, swaps the lamps and books the
 * blinking.
 */
#include "game/levels/level04/heart_rate_view.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/audio/sounds.h"
#include "game/scene/effects/blinkable.h"
#include "game/scene/effects/glow_effect.h"
#include "game/scene/effects/wave.h"
#include "game/scene/motion_input.h"
#include "game/scene/utils.h"

namespace mw {

using BT = HeartMonitorButton::ButtonType;

void HeartMonitorButton::Press(bool flag) {
  pressed = flag;
  Utils::Show(pressedState, flag);
  if (main) main->OnUpdate(this);
}

void HeartMonitorButton::onTouchDown() {
  if (LevelPointerOverHud(world())) return;
  Sounds::Play("UIClick", 1, true);
  Press(true);
}

void HeartMonitorButton::onTouchUp() {
  // A touch that began over the HUD never set the flag, so its release is ignored.
  if (pressed) Press(false);
}

void HeartRateView::describe(eng::Fields& f) {
  Puzzle::describe(f);
  f.field("buttons", &HeartRateView::buttons)
      .field("greenLamps", &HeartRateView::greenLamps)
      .field("redLamps", &HeartRateView::redLamps)
      .field("wave1", &HeartRateView::wave1)
      .field("wave2", &HeartRateView::wave2)
      .field("reflectedWave", &HeartRateView::reflectedWave)
      .field("wave1Blinkable", &HeartRateView::wave1Blinkable)
      .field("wave2Blinkable", &HeartRateView::wave2Blinkable)
      .field("reflectedWaveBlinkable", &HeartRateView::reflectedWaveBlinkable)
      .field("positionIncrement", &HeartRateView::positionIncrement);
}

void HeartRateView::Init() {
  Puzzle::Init();
  // The waves are initialised before any value is set on them below.
  for (Wave* w : {wave1, wave2, reflectedWave})
    if (w) w->Init();
  for (HeartMonitorButton* b : buttons)
    if (b) b->main = this;
  // Steps are a share of the whole range, so changing the limits scales them too.
  amplitudeIncrement = AMPLITUDE_PERCENT * (MAX_AMPLITUDE - MIN_AMPLITUDE);
  frequencyIncrement = FREQUENCY_PERCENT * (MAX_FREQUENCY - MIN_FREQUENCY);
  if (wave1) {
    // The player cannot change the frequency, so wave1 takes it from the reference; that is why
    // Matches leaves it out.
    if (wave2) wave1->SetFrequency(wave2->frequency);
    wave1->SetAmplitude(2 * MIN_AMPLITUDE);
    wave1->SetPosition(START_POSITION);
    if (reflectedWave) {
      // Copied last, once wave1 has its starting values.
      reflectedWave->SetFrequency(wave1->frequency);
      reflectedWave->SetPosition(wave1->targetPosition.x);
      reflectedWave->SetAmplitude(wave1->amplitude);
    }
  }
}

void HeartRateView::Open(int source) {
  Puzzle::Open(source);
  parentId = source;
}

void HeartRateView::OnUpdate(IPuzzlePart* puzzlePart) {
  auto* button = dynamic_cast<HeartMonitorButton*>(puzzlePart);
  if (!button) return;
  // The latest press wins, and a release counts only for the held button: press Up, then Left,
  // then let go of Up, and Left stays active.
  if (button->pressed)
    currentPressed = button;
  else if (currentPressed == button)
    currentPressed = nullptr;
}

void HeartRateView::ApplyPressed() {
  // Called on each update, so a held button moves the wave by one step per update, and clamping
  // stops it at the limits.
  if (isComplete || !currentPressed || !wave1) return;
  switch (currentPressed->type) {
    case BT::Up:
      wave1->SetAmplitude(std::clamp(wave1->amplitude + amplitudeIncrement, MIN_AMPLITUDE, MAX_AMPLITUDE));
      break;
    case BT::Down:
      wave1->SetAmplitude(std::clamp(wave1->amplitude - amplitudeIncrement, MIN_AMPLITUDE, MAX_AMPLITUDE));
      break;
    case BT::Left:
      wave1->SetPosition(std::clamp(wave1->targetPosition.x - positionIncrement, MIN_POSITION, MAX_POSITION));
      break;
    case BT::Right:
      wave1->SetPosition(std::clamp(wave1->targetPosition.x + positionIncrement, MIN_POSITION, MAX_POSITION));
      break;
    case BT::Plus:
    case BT::Minus:
      // The wave's speed is fixed: these two only click.
      break;
  }
}

bool HeartRateView::Matches() const {
  if (!wave1 || !wave2) return false;
  // Position and amplitude must both be within the threshold, and a difference equal to it still
  // passes.
  return std::abs(wave2->targetPosition.x - wave1->targetPosition.x) <= WAVE_THRESHOLD &&
         std::abs(wave1->targetAmplitude - wave2->targetAmplitude) <= WAVE_THRESHOLD;
}

void HeartRateView::update() {
  ApplyPressed();
  if (reflectedWave && wave1) {
    reflectedWave->SetAmplitude(wave1->amplitude);
    reflectedWave->SetFrequency(wave1->frequency);
    reflectedWave->SetPosition(wave1->targetPosition.x);
  }
  // Tested only between presses, so a wave swept across the reference does not stop mid-press.
  if (!currentPressed && !isComplete && Matches()) Complete();
}

void HeartRateView::Complete() {
  // Forgets the held button so that nothing goes on steering the wave after the end.
  currentPressed = nullptr;
  world().scheduler().invoke(this, "FlatLine", FLAT_LINE_DELAY, [this] { FlatLine(); });
  OnComplete();
}

void HeartRateView::SkipPuzzle() {
  Puzzle::SkipPuzzle();
  // An already solved puzzle has booked its flat line, so it must not go through Complete again.
  if (isComplete) return;
  if (wave1 && wave2) {
    // Puts wave1 exactly on the reference, so a skipped puzzle looks like a solved one.
    wave1->SetPosition(wave2->targetPosition.x);
    wave1->SetAmplitude(wave2->targetAmplitude);
  }
  for (HeartMonitorButton* b : buttons)
    if (b && b->pressed) {
      // Cleared directly instead of through Press, which would report back to OnUpdate; the later
      // touch-up then finds nothing pressed.
      b->pressed = false;
      Utils::Show(b->pressedState, false);
    }
  Complete();
}

void HeartRateView::FlatLine() {
  // The flag keeps the colours, the lamps and the blink timer from being started twice.
  if (flatLined_) return;
  flatLined_ = true;
  for (Wave* w : {wave1, wave2, reflectedWave}) {
    if (!w) continue;
    if (w->lr) w->lr->color = eng::Color{1, 0, 0, 1};
    w->SetAmplitude(0);
  }
  // Lamps are paired by index: a green one without a red partner is just stopped, and surplus red
  // ones are left alone.
  for (size_t i = 0; i < greenLamps.size(); ++i) {
    if (greenLamps[i]) greenLamps[i]->Stop(false, true);
    if (i < redLamps.size() && redLamps[i]) {
      Utils::Show(&redLamps[i]->object(), true);
      redLamps[i]->Play();
    }
  }
  // The delay counts from the flat line, so the lines are already red and flat when they begin to
  // blink.
  world().scheduler().invoke(this, "BlinkLines", BLINK_DELAY, [this] {
    for (Blinkable* b : {wave1Blinkable, wave2Blinkable, reflectedWaveBlinkable})
      if (b) b->Activate(true, 0.3f, 6);
  });
}

}  // namespace mw
