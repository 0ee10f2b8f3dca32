/*
 * Checks that the vibration switch gates requests to the haptics device and survives a save and
 * reload. The switch, the device pointer and the saved record are static, so the fixture sets them
 * before a test and restores them afterwards. A recording device shows what got through, and a
 * temporary folder holds the save file.
 */
#include <gtest/gtest.h>

#include "game/audio/haptics.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "tests/game/test_support.h"

namespace {
using eng::HapticFeedback;
using mw::Haptics;
using mw::SaveLoad;

class HapticsSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveLoad::SetDirectory(dir.path());
    // Reads the switch when called, not now, so a save made after a toggle stores the new value.
    SaveLoad::SetSettingsSource([] { return mw::SavedSettings{false, false, Haptics::enabled}; });
    SaveLoad::data.reset();
    mw::Model::Init();
    Haptics::enabled = true;
    Haptics::SetDevice(&device);
  }
  void TearDown() override {
    // The static pointer would otherwise outlive the recorder, which is a member of this fixture.
    Haptics::SetDevice(nullptr);
    Haptics::enabled = true;
    SaveLoad::SetDirectory({});
    SaveLoad::SetSettingsSource(nullptr);
    SaveLoad::data.reset();
  }
  // Ten calls, seven recorded kinds: setup, prepare and release leave no entry in the device's
  // list.
  static void TriggerEverything() {
    Haptics::SetupHapticGenerators();
    Haptics::PrepareHapticEngine();
    Haptics::TriggerImpactLight();
    Haptics::TriggerImpactMedium();
    Haptics::TriggerImpactHeavy();
    Haptics::TriggerNotificationSuccess();
    Haptics::TriggerNotificationWarning();
    Haptics::TriggerNotificationError();
    Haptics::TriggerSelectionChange();
    Haptics::ReleaseHapticGenerators();
  }
  // Loads again first, so the answer comes from the file. With no record it returns false and also
  // fails the test, so a missing save cannot pass for "off".
  bool SavedSwitch() {
    SaveLoad::Load();
    EXPECT_TRUE(SaveLoad::data) << "no save file";
    return SaveLoad::data && SaveLoad::data->enableHaptics;
  }

  mwtest::TempDir dir;
  eng::RecordingHaptics device;
};

TEST_F(HapticsSwitchTest, EachRequestReachesTheDeviceAsItsOwnKindWhileOn) {
  TriggerEverything();
  EXPECT_EQ(device.calls(), (std::vector<HapticFeedback>{
                                HapticFeedback::ImpactLight, HapticFeedback::ImpactMedium, HapticFeedback::ImpactHeavy,
                                HapticFeedback::NotificationSuccess, HapticFeedback::NotificationWarning,
                                HapticFeedback::NotificationFailure, HapticFeedback::Selection}));
}

TEST_F(HapticsSwitchTest, WithVibrationOffNothingReachesTheDevice) {
  Haptics::enabled = false;
  TriggerEverything();
  Haptics::Init();
  EXPECT_TRUE(device.calls().empty());

  Haptics::SetDevice(nullptr);  // and with no device at all, requests are simply dropped
  Haptics::enabled = true;
  TriggerEverything();
  EXPECT_TRUE(device.calls().empty());
}

TEST_F(HapticsSwitchTest, InitTakesTheSavedSwitchOnlyWhenARecordWasRead) {
  Haptics::enabled = true;
  SaveLoad::data.reset();
  Haptics::Init();
  EXPECT_TRUE(Haptics::enabled) << "first run: on by default";

  mw::GameData record;
  record.enableHaptics = false;
  SaveLoad::data = record;
  Haptics::Init();
  EXPECT_FALSE(Haptics::enabled);
  Haptics::TriggerImpactMedium();
  EXPECT_TRUE(device.calls().empty());
}

TEST_F(HapticsSwitchTest, ToggleFlipsAndSavesEachTime) {
  ASSERT_TRUE(Haptics::enabled);
  Haptics::Toggle();
  EXPECT_FALSE(Haptics::enabled);
  EXPECT_FALSE(SavedSwitch());
  Haptics::Toggle();
  EXPECT_TRUE(Haptics::enabled);
  EXPECT_TRUE(SavedSwitch());

  // The next run starts with what was saved.
  Haptics::Toggle();
  // Memory now disagrees with the file, which holds off after the third toggle, so Init has to
  // bring the saved value back.
  Haptics::enabled = true;
  SaveLoad::Load();
  Haptics::Init();
  EXPECT_FALSE(Haptics::enabled);
}

}  // namespace
