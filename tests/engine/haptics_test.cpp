/*
 * Checks haptic feedback at two levels: a recording device shows which kind each operation turns
 * into, and the SDL device is tested through its pattern table and its log output. No controller
 * is needed, because the patterns are read without a device and the last test expects none to be
 * present.
 */
#include "engine/platform/haptics.h"

#include <gtest/gtest.h>

#include "tests/engine/platform_test_support.h"

using eng::HapticFeedback;

TEST(Haptics, EveryOperationReachesTheDeviceAsItsKind) {
  eng::RecordingHaptics rec;
  // The calls go through the base interface, as game code would make them, while the recorder
  // keeps the list that is compared in order below.
  eng::HapticsDevice& device = rec;
  device.impactLight();
  device.impactMedium();
  device.impactHeavy();
  device.notification(eng::HapticNotification::Success);
  device.notification(eng::HapticNotification::Warning);
  device.notification(eng::HapticNotification::Failure);
  device.selection();
  EXPECT_EQ(rec.calls(), (std::vector<HapticFeedback>{HapticFeedback::ImpactLight, HapticFeedback::ImpactMedium,
                                                      HapticFeedback::ImpactHeavy, HapticFeedback::NotificationSuccess,
                                                      HapticFeedback::NotificationWarning,
                                                      HapticFeedback::NotificationFailure, HapticFeedback::Selection}));
}

TEST(Haptics, ImpactsGrowStrongerAndLonger) {
  auto light = eng::SdlHaptics::pattern(HapticFeedback::ImpactLight);
  auto medium = eng::SdlHaptics::pattern(HapticFeedback::ImpactMedium);
  auto heavy = eng::SdlHaptics::pattern(HapticFeedback::ImpactHeavy);
  // The two motor strengths are added up, so a stronger impact may shift weight between low and
  // high as long as the total grows.
  EXPECT_LT(light.low + light.high, medium.low + medium.high);
  EXPECT_LT(medium.low + medium.high, heavy.low + heavy.high);
  EXPECT_LT(light.ms, heavy.ms);
  // Casting the counter relies on the kinds being numbered from 0 without gaps and on Selection
  // being the last; a kind added after it would not be covered.
  for (int k = 0; k <= static_cast<int>(HapticFeedback::Selection); ++k) {
    auto p = eng::SdlHaptics::pattern(static_cast<HapticFeedback>(k));
    EXPECT_GT(p.ms, 0u);
    EXPECT_LE(std::max(p.low, p.high), 1.0f);
    EXPECT_GT(std::max(p.low, p.high), 0.0f);
  }
}

TEST(Haptics, WithoutARumbleDeviceEachCallIsOneLogLine) {
  eng::SdlHaptics device;  // the test environment has no controllers
  ASSERT_FALSE(device.hasRumble());
  // The capture starts after the device is built, so the comparison below holds just the lines
  // from the two calls.
  test::LogCapture log;
  device.impactMedium();
  device.selection();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"haptics: impactMedium (no rumble device)",
                                                   "haptics: selection (no rumble device)"}));
}
