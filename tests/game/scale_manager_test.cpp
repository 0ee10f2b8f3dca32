/*
 * Checks how a screen size becomes one of ScaleManager's classes. Classify is tested as a plain
 * function of width and height, and Init as the step that stores the class in the static
 * screenType and logs it. The last test covers the other way in, where scene JSON names a
 * RatioType and the loader turns the text into the value or rejects the scene.
 */
#include "game/app/scale_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "tests/game/test_support.h"

namespace {
using mw::ScaleManager;
using RatioType = mw::ScaleManager::RatioType;

TEST(ScaleManager, ClassifiesByAspectRatioWithBothBoundsHD) {
  struct Case {
    int width, height;
    RatioType expected;
  };
  // Both limits, 1.7 and 1.8, belong to HD: 1801/1000 = 1.801 is already Wide and 1699/1000 =
  // 1.699 already Narrow. Each limit appears with two pixel sizes because neither ratio has an
  // exact binary value, and rounding must not push one of them over the edge. A zero or negative
  // side gives HD, so the ratio must not be worked out before the sides are checked.
  const Case cases[] = {
      {1920, 1080, RatioType::HD},      // 16:9
      {1366, 768, RatioType::HD},       // 1.7786
      {1024, 768, RatioType::Narrow},   // 4:3 tablet
      {2560, 1600, RatioType::Narrow},  // 16:10
      {2340, 1080, RatioType::Wide},    // 19.5:9
      {1800, 1000, RatioType::HD},      // exactly 1.8
      {2160, 1200, RatioType::HD},      // exactly 1.8, other pixels
      {1700, 1000, RatioType::HD},      // exactly 1.7
      {1275, 750, RatioType::HD},       // exactly 1.7, other pixels
      {1801, 1000, RatioType::Wide},   {1699, 1000, RatioType::Narrow}, {720, 1280, RatioType::Narrow},  // portrait
      {0, 0, RatioType::HD},  // no usable size
      {1280, 0, RatioType::HD},        {-5, 720, RatioType::HD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleManager::Classify(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(ScaleManager, InitFixesTheClassAndLogsIt) {
  mwtest::LogRecorder log;
  ScaleManager::Init(2340, 1080);
  EXPECT_EQ(ScaleManager::screenType, RatioType::Wide);
  ScaleManager::Init(1024, 768);
  EXPECT_EQ(ScaleManager::screenType, RatioType::Narrow);
  ScaleManager::Init(1920, 1080);
  EXPECT_EQ(ScaleManager::screenType, RatioType::HD);
  // The whole list is compared, so each Init must log exactly one line, and a later Init replaces
  // the class set by an earlier one.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"screenType Wide", "screenType Narrow", "screenType HD"}));
}

TEST(ScaleManager, AnUnusableSizeIsExplainedBeforeTheClass) {
  mwtest::LogRecorder log;
  ScaleManager::Init(0, 720);
  EXPECT_EQ(ScaleManager::screenType, RatioType::HD);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("0x720"), std::string::npos) << log.lines[0];
  EXPECT_EQ(log.lines[1], "screenType HD");
}

// A component with one RatioType and a list of them, to test both forms of the field. The strings
// given in describe are the keys that the scene data uses.
struct ScreenClassReader : eng::Component {
  RatioType ratio = RatioType::HD;
  std::vector<RatioType> others;
  static void describe(eng::Fields& f) {
    f.field("ratio", &ScreenClassReader::ratio).field("others", &ScreenClassReader::others);
  }
};

TEST(ScaleManager, RatioTypesBindByNameFromSceneData) {
  // Declared before the world and the loader, which both refer to it, so it is destroyed after
  // them.
  eng::ClassRegistry registry;
  registry.add<ScreenClassReader>("ScreenClassReader");
  eng::World world;
  world.setRegistry(&registry);
  eng::SceneLoader loader{registry};

  eng::ValidationReport report("Test.json");
  auto scene = loader.buildFromJson(world, "Test", eng::Json::parse(R"({"objects": [
    {"name": "A", "components": [{"class": "ScreenClassReader", "ratio": "Wide",
                                  "others": ["Narrow", "HD", "AndroidTablet"]}]}]})"),
                                    report);
  ASSERT_TRUE(scene) << report.joined();
  // The world owns the scene from here on and the local pointer is spent, so the component is
  // looked up through the world.
  world.installScene(std::move(scene));
  auto* reader = world.findComponent<ScreenClassReader>();
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->ratio, RatioType::Wide);
  EXPECT_EQ(reader->others, (std::vector<RatioType>{RatioType::Narrow, RatioType::HD, RatioType::AndroidTablet}));

  // Names match by exact case, so "wide" is refused. One bad value fails the whole build, and the
  // message lists the accepted names in this order; renaming or reordering them changes the text
  // checked here.
  eng::ValidationReport bad("Bad.json");
  auto failed = loader.buildFromJson(world, "Bad", eng::Json::parse(R"({"objects": [
    {"name": "B", "components": [{"class": "ScreenClassReader", "ratio": "wide"}]}]})"),
                                     bad);
  EXPECT_FALSE(failed);
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.joined().find("one of: Narrow, HD, Wide, AndroidTablet"), std::string::npos) << bad.joined();
}

}  // namespace
