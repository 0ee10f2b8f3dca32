/*
 * Turns feedback kinds into rumble strengths and plays them on one SDL device. play() drops a
 * controller that was pulled out, searches again when no device is open, then drives whichever
 * handle is set. At most one of the two handles is set, because the haptic search runs only when
 * no controller with rumble was found. If the SDL subsystems did not start, the search returns at
 * once and each play() ends in a log line.
 */
#include "engine/platform/haptics.h"

#include <string>

#include "engine/core/log.h"

namespace eng {

std::string_view hapticFeedbackName(HapticFeedback kind) {
  switch (kind) {
    case HapticFeedback::ImpactLight:
      return "impactLight";
    case HapticFeedback::ImpactMedium:
      return "impactMedium";
    case HapticFeedback::ImpactHeavy:
      return "impactHeavy";
    case HapticFeedback::NotificationSuccess:
      return "notificationSuccess";
    case HapticFeedback::NotificationWarning:
      return "notificationWarning";
    case HapticFeedback::NotificationFailure:
      return "notificationFailure";
    case HapticFeedback::Selection:
      return "selection";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "unknown";
}

void HapticsDevice::notification(HapticNotification n) {
  switch (n) {
    case HapticNotification::Success:
      play(HapticFeedback::NotificationSuccess);
      break;
    case HapticNotification::Warning:
      play(HapticFeedback::NotificationWarning);
      break;
    case HapticNotification::Failure:
      play(HapticFeedback::NotificationFailure);
      break;
  }
}

SdlHaptics::Pattern SdlHaptics::pattern(HapticFeedback kind) {
  // Short and crisp for impacts and selection; longer, stronger buzzes for notifications, with the
  // low motor carrying the warning and failure so they feel heavier than success.
  switch (kind) {
    case HapticFeedback::ImpactLight:
      return {0.0f, 0.35f, 25};
    case HapticFeedback::ImpactMedium:
      return {0.3f, 0.6f, 40};
    case HapticFeedback::ImpactHeavy:
      return {0.8f, 0.8f, 60};
    case HapticFeedback::NotificationSuccess:
      return {0.2f, 0.7f, 90};
    case HapticFeedback::NotificationWarning:
      return {0.6f, 0.5f, 140};
    case HapticFeedback::NotificationFailure:
      return {1.0f, 0.6f, 200};
    case HapticFeedback::Selection:
      return {0.0f, 0.2f, 12};
  }
  return {0.0f, 0.0f, 0};
}

SdlHaptics::SdlHaptics() {
  subsystems_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
  if (!subsystems_) log(std::string("haptics: no controller support: ") + SDL_GetError());
  openDevice();
}

SdlHaptics::~SdlHaptics() {
  // Devices are closed before the subsystems that own them shut down.
  closeDevice();
  if (subsystems_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlHaptics::openDevice() {
  if (!subsystems_) return;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      // A controller without rumble is closed at once, so the search goes on and leaves no unused
      // handle open.
      if (SDL_GameControllerHasRumble(c))
        controller_ = c;
      else
        SDL_GameControllerClose(c);
    }
  }
  // Other force-feedback devices (wheels, older pads) go through the haptic API.
  for (int i = 0; i < SDL_NumHaptics() && !hasRumble(); ++i) {
    if (SDL_Haptic* h = SDL_HapticOpen(i)) {
      // SDL needs simple rumble initialised before SDL_HapticRumblePlay, so a device that fails
      // this step is not kept.
      if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
        haptic_ = h;
      else
        SDL_HapticClose(h);
    }
  }
}

void SdlHaptics::closeDevice() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (haptic_) SDL_HapticClose(haptic_);
  // Null handles make hasRumble() false, which lets play() search for a device again.
  controller_ = nullptr;
  haptic_ = nullptr;
}

void SdlHaptics::play(HapticFeedback kind) {
  // A controller may have been plugged in (or pulled out) since the last call.
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) closeDevice();
  if (!hasRumble()) openDevice();

  Pattern p = pattern(kind);
  // Stays -1 when neither handle is set, so one log line covers a missing device and a failed
  // rumble call.
  int result = -1;
  if (controller_) {
    // Scales 0..1 to the 16-bit motor range: 0.6 becomes 39321 and 1.0 becomes 65535. A strength
    // above 1 would not fit.
    result = SDL_GameControllerRumble(controller_, static_cast<Uint16>(p.low * 0xFFFF),
                                      static_cast<Uint16>(p.high * 0xFFFF), p.ms);
  } else if (haptic_) {
    // This call takes a single strength, so the stronger motor decides: a warning (0.6, 0.5) plays
    // at 0.6 for 140 ms.
    result = SDL_HapticRumblePlay(haptic_, p.low > p.high ? p.low : p.high, p.ms);
  }
  if (result != 0) log("haptics: " + std::string(hapticFeedbackName(kind)) + " (no rumble device)");
}

}  // namespace eng
