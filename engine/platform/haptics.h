// The device side of vibration feedback: impacts, notifications and selection ticks. The game's
// on/off switch sits in front of it; this layer only turns a feedback kind into the device's rumble.
#pragma once
#include <SDL.h>

#include <string_view>
#include <vector>

namespace eng {

enum class HapticFeedback {
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  NotificationSuccess,
  NotificationWarning,
  NotificationFailure,
  Selection,
};

enum class HapticNotification { Success, Warning, Failure };

std::string_view hapticFeedbackName(HapticFeedback kind);

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual void play(HapticFeedback kind) = 0;

  void impactLight() { play(HapticFeedback::ImpactLight); }
  void impactMedium() { play(HapticFeedback::ImpactMedium); }
  void impactHeavy() { play(HapticFeedback::ImpactHeavy); }
  void notification(HapticNotification n);
  void selection() { play(HapticFeedback::Selection); }
};

// Rumble through the first game controller (or haptic joystick) that has it; without one each call
// is one log line, so feedback stays visible while testing on a desktop.
class SdlHaptics : public HapticsDevice {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void play(HapticFeedback kind) override;
  bool hasRumble() const { return controller_ || haptic_; }

  // Strength (0..1, low and high frequency motors) and length of each kind.
  struct Pattern {
    float low;
    float high;
    Uint32 ms;
  };
  static Pattern pattern(HapticFeedback kind);

 private:
  void openDevice();
  void closeDevice();

  bool subsystems_ = false;
  SDL_GameController* controller_ = nullptr;
  SDL_Haptic* haptic_ = nullptr;
};

// Keeps every call, for tests.
class RecordingHaptics : public HapticsDevice {
 public:
  void play(HapticFeedback kind) override { calls_.push_back(kind); }
  const std::vector<HapticFeedback>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<HapticFeedback> calls_;
};

}  // namespace eng
