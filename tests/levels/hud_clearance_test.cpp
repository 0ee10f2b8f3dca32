// Every view of every built level, opened as the player first finds it on the real application root, at
// each screen class: no live touch area has its centre under a HUD element (the bar, its buttons, the
// back and hint buttons), where a finger aiming at it would hit the HUD instead.
#include "game/scene/hud_clearance.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/core/resources.h"
#include "engine/scene/object.h"
#include "engine/testing/harness.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/app/view_tour.h"
#include "game/scene/event_manager.h"
#include "game/scene/level.h"
#include "game/scene/view.h"
#include "game/ui/level_select.h"
#include "game/ui/window_manager.h"
#include "tests/game/game_root_fixture.h"
#include "tests/game/test_support.h"

namespace mwtest {
namespace {

struct ScreenClass {
  const char* name;
  int width, height;  // small surfaces of the classes' shapes: the layout scales with the screen
};
void PrintTo(const ScreenClass& s, std::ostream* os) { *os << s.name; }

// Levels whose scene lists views: the ones built so far.
std::vector<int> BuiltLevels() {
  std::vector<int> built;
  for (int id : mw::tour::LevelScenes()) {
    auto text = eng::Resources::readText("scenes/Level" + std::to_string(id) + ".json");
    if (!text) continue;
    bool hasViews = false;
    std::function<void(const eng::Json&)> walk = [&](const eng::Json& o) {
      for (auto& c : o.value("components", eng::Json::array()))
        if (c.contains("views") && c["views"].is_array() && !c["views"].empty()) hasViews = true;
      for (auto& ch : o.value("children", eng::Json::array())) walk(ch);
    };
    for (auto& o : eng::Json::parse(*text).value("objects", eng::Json::array())) walk(o);
    if (hasViews) built.push_back(id);
  }
  return built;
}

struct HudClearance : GameRootTest, ::testing::WithParamInterface<ScreenClass> {};

TEST_P(HudClearance, NoTouchAreaOfABuiltLevelLiesUnderTheHud) {
  const ScreenClass sc = GetParam();
  // A player past the intro, so the game starts on the start screen.
  Start({.lastCompleteLevel = 1, .width = sc.width, .height = sc.height, .settle = 0});
  ASSERT_FALSE(HasFatalFailure());
  std::string error;

  const std::vector<int> levels = BuiltLevels();
  ASSERT_FALSE(levels.empty());
  std::ostringstream covered;
  for (int level : levels) {
    ASSERT_TRUE(mw::tour::EnterLevel(h->engine(), level, error)) << error;
    mw::Level* l = mw::Level::instance;
    ASSERT_NE(l, nullptr);
    for (int v = 0; v < static_cast<int>(l->views.size()); ++v) {
      if (!l->views[v]) continue;  // an id the level leaves unused
      ASSERT_TRUE(mw::tour::ShowView(h->engine(), v)) << "level " << level << " view " << v;
      for (const mw::HudCover& c : mw::FindHudCovers(h->world(), l->views[v]->object())) {
        if (c.offScreen) continue;  // the gallery reports those; this test is about the HUD
        covered << "\n  level " << level << " view " << v << ": " << c.object << " under " << c.hudElement;
      }
    }
  }
  EXPECT_TRUE(covered.str().empty()) << "touch areas under the HUD at " << sc.name
                                     << " (move them, or the HUD):" << covered.str();
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, HudClearance,
                         ::testing::Values(ScreenClass{"HD", 640, 360}, ScreenClass{"Narrow", 512, 384},
                                           ScreenClass{"Wide", 780, 360}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mwtest
