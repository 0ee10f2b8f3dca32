/*
 * Forwards vibration requests to one shared device pointer, or drops them. Each trigger asks
 * Target() anew, so a toggle or device change counts from the next request.
 */
#include "game/audio/haptics.h"

#include "game/progress/save_load.h"

namespace mw {
namespace {

// Not owned: nothing here deletes it, so it must outlive its use or be reset to null.
eng::HapticsDevice* device = nullptr;

// The device to talk to, or null while vibration is off or there is none.
eng::HapticsDevice* Target() { return Haptics::enabled ? device : nullptr; }

}  // namespace

void Haptics::SetDevice(eng::HapticsDevice* d) { device = d; }
eng::HapticsDevice* Haptics::Device() { return device; }

void Haptics::Init() {
  // Without a loaded record the switch keeps its current value, initially true.
  if (SaveLoad::data) enabled = SaveLoad::data->enableHaptics;
  SetupHapticGenerators();
}

void Haptics::SetupHapticGenerators() {}
void Haptics::PrepareHapticEngine() {}
void Haptics::ReleaseHapticGenerators() {}

void Haptics::TriggerImpactLight() {
  if (auto* d = Target()) d->impactLight();
}
void Haptics::TriggerImpactMedium() {
  if (auto* d = Target()) d->impactMedium();
}
void Haptics::TriggerImpactHeavy() {
  if (auto* d = Target()) d->impactHeavy();
}
void Haptics::TriggerNotificationSuccess() {
  if (auto* d = Target()) d->notification(eng::HapticNotification::Success);
}
void Haptics::TriggerNotificationWarning() {
  if (auto* d = Target()) d->notification(eng::HapticNotification::Warning);
}
void Haptics::TriggerNotificationError() {
  if (auto* d = Target()) d->notification(eng::HapticNotification::Failure);
}
void Haptics::TriggerSelectionChange() {
  if (auto* d = Target()) d->selection();
}

void Haptics::Toggle() {
  // Flipped before saving, so a settings source that reads `enabled` reports the new state.
  enabled = !enabled;
  SaveLoad::Save();
}

}  // namespace mw
