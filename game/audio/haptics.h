// The vibration switch: every vibration request of the game goes through here and reaches the device
// only while vibration is on. The switch is saved with the other settings (as enableHaptics).
//
// The application sets the device at start-up and has the save's settings source report `enabled`:
//   Haptics::SetDevice(&deviceHaptics);
//   SaveLoad::SetSettingsSource([] { return SavedSettings{..., ..., Haptics::enabled}; });
#pragma once
#include "engine/platform/haptics.h"

namespace mw {

class Haptics {
 public:
  Haptics() = delete;

  static inline bool enabled = true;

  // The device requests are passed to; null (the default) drops every request.
  static void SetDevice(eng::HapticsDevice* device);
  static eng::HapticsDevice* Device();

  // Takes the saved switch when a record was read (SaveLoad::Load), then sets up the generators.
  static void Init();

  // The engine's device opens and closes its motors with its own lifetime, so the generator and
  // engine set-up calls have nothing to hand on; they keep the same gate so callers need not care.
  static void SetupHapticGenerators();
  static void PrepareHapticEngine();
  static void ReleaseHapticGenerators();

  static void TriggerImpactLight();
  static void TriggerImpactMedium();
  static void TriggerImpactHeavy();
  static void TriggerNotificationSuccess();
  static void TriggerNotificationWarning();
  static void TriggerNotificationError();
  static void TriggerSelectionChange();

  // Flips the switch and saves.
  static void Toggle();
};

}  // namespace mw
