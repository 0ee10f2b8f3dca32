// The real application root scene on the headless engine: it starts, lands where progress says, and its
// start screen, level list and windows answer taps and the back key.
#include <gtest/gtest.h>


#include "engine/app/script.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/scene/object.h"
#include "engine/testing/harness.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/app/scale_manager.h"
#include "game/scene/event_manager.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/level.h"
#include "game/scene/level_ui.h"
#include "game/ui/level_select.h"
#include "game/ui/window_manager.h"
#include "game_root_fixture.h"
#include "test_support.h"

namespace mwtest {
namespace {

const std::string kStart = "Main/LevelSelect/LevelSelectHud/StartMenu";
const std::string kWindows = "Main/Windows/WindowManager";

struct MainSceneTest : GameRootTest {
  void WriteSave(int lastCompleteLevel) { mwtest::WriteSave(data.path(), lastCompleteLevel); }

  // State, not pixels, is read here; a small surface keeps the frames cheap.
  int width = 320, height = 180;

  // The root on the data folder as the test left it, not yet settled.
  void Start() {
    GameRootTest::Start({.lastCompleteLevel = -1, .width = width, .height = height, .settle = 0});
    ASSERT_NE(mw::Main::instance, nullptr);
  }
};

TEST_F(MainSceneTest, EveryManagerIsFoundUnderTheRoot) {
  WriteSave(7);
  Start();
  mw::Main* m = mw::Main::instance;
  EXPECT_TRUE(m->game && m->levelSelect && m->menu && m->sounds && m->promo && m->mainCamera);
  EXPECT_EQ(mw::LevelSelect::instance, m->levelSelect);
  EXPECT_EQ(mw::WindowManager::instance, m->menu);
  ASSERT_NE(mw::Game::instance, nullptr);
  EXPECT_TRUE(mw::Game::instance->ui && mw::Game::instance->inventory && mw::Game::instance->ratePopup);
  EXPECT_EQ(mw::LevelUI::instance, mw::Game::instance->ui);
  EXPECT_EQ(m->fadeOutTexture, "UI/Fade");
}

TEST_F(MainSceneTest, WithASaveTheStartScreenLeadsToTheLevelListAndTheWindows) {
  WriteSave(7);
  Start();
  h->seconds(1.5f);
  EXPECT_FALSE(h->logged("GotoLevel"));
  EXPECT_EQ(location(), mw::Main::Location::NONE);
  EXPECT_TRUE(shown(kStart + "/LowerHolder/PlayButton"));
  EXPECT_FALSE(shown("Main/Game/HUD"));  // no HUD on the start screen

  // Play: the level list, on the level after the last one completed.
  ASSERT_TRUE(h->tapObject(kStart + "/LowerHolder/PlayButton"));
  h->seconds(2);
  EXPECT_EQ(location(), mw::Main::Location::LEVEL_SELECT);
  EXPECT_EQ(mw::LevelSelect::instance->currentLevel, 8);
  EXPECT_TRUE(shown("Main/LevelSelect/LevelSelectHud/LevelBox/PlayButton"));

  EXPECT_TRUE(shown("Main/LevelSelect/LevelSelectHud/PiecesBar/PiecesText"));

  // The back key returns to the start screen; the map-piece count leaves with its bar.
  h->back();
  h->seconds(2);
  EXPECT_EQ(location(), mw::Main::Location::NONE);
  EXPECT_FALSE(shown("Main/LevelSelect/LevelSelectHud/PiecesBar/PiecesText"));

  // Settings: the options window opens over the start screen and closes with the back key.
  ASSERT_TRUE(h->tapObject(kStart + "/LowerHolder/SettingsButton"));
  h->seconds(1);
  EXPECT_EQ(location(), mw::Main::Location::WINDOW);
  EXPECT_TRUE(shown(kWindows + "/Options"));
  h->back();
  h->seconds(1);
  EXPECT_EQ(location(), mw::Main::Location::NONE);
  EXPECT_FALSE(shown(kWindows + "/Options"));

  // Back on the start screen asks whether to quit.
  h->back();
  h->seconds(1);
  EXPECT_TRUE(shown("Main/LevelSelect/LevelSelectHud/ExitPopup"));
}

TEST_F(MainSceneTest, TheHintArrowNudgesOverItsTargetAndTheHandSlidesEitherWay) {
  WriteSave(7);
  Start();
  h->seconds(0.5f);
  h->world().find("Main/Game")->setActive(true);
  mw::LevelUI* ui = mw::LevelUI::instance;
  ui->Show();
  auto at = [&](const std::string& path) {
    return *eng::ScriptRunner::screenPointOf(h->engine(), *h->world().find(path));
  };
  ui->ShowHintArrow(eng::Vec2{160, 90});
  ui->hintArrow->SetMode(true);
  const std::string arrow = "Main/Game/HUD/HintArrow/Arrow/Nudge/Picture";
  ASSERT_NE(h->world().find(arrow), nullptr);
  const eng::Vec2 rest = at(arrow);
  float highest = rest.y, lowest = rest.y;
  for (int i = 0; i < 48; ++i) {
    h->frames(1);
    highest = std::min(highest, at(arrow).y);
    lowest = std::max(lowest, at(arrow).y);
    EXPECT_NEAR(at(arrow).x, rest.x, 0.05f) << "never sideways";
  }
  EXPECT_LT(highest, rest.y - 2) << "it rises off its target";
  EXPECT_NEAR(lowest, rest.y, 0.2f) << "and comes back to rest";

  // The sliding hand moves right and down (screen y points down); mirrored, the other way.
  ui->hintArrow->SetMode(false);
  const std::string hand = "Main/Game/HUD/HintArrow/Hand/Picture";
  ASSERT_NE(h->world().find(hand), nullptr);
  // Over one whole loop (1.1 s), the direction most frames move in; the jump back is one frame.
  auto slide = [&] {
    eng::Vec2 votes{};
    for (int i = 0; i < 66; ++i) {
      const eng::Vec2 from = at(hand);
      h->frames(1);
      const eng::Vec2 d = at(hand) - from;
      votes.x += d.x > 0 ? 1.0f : d.x < 0 ? -1.0f : 0.0f;
      votes.y += d.y > 0 ? 1.0f : d.y < 0 ? -1.0f : 0.0f;
    }
    return votes;
  };
  h->frames(1);
  eng::Vec2 d = slide();
  EXPECT_GT(d.x, 50);
  EXPECT_GT(d.y, 50);
  ui->hintArrow->SetSliderScale(-1);
  d = slide();
  EXPECT_LT(d.x, -50);
  EXPECT_LT(d.y, -50);
}

TEST_F(MainSceneTest, TheShippedPromotionListFillsTheMoreGamesWindowSideBySide) {
  WriteSave(1);
  Start();
  eng::Object* grid = h->world().find(kWindows + "/MoreGames/Grid");
  ASSERT_NE(grid, nullptr);
  // The shipped list comes once the download has failed (no promotion server in tests). The failure
  // comes in real time, and undrawn headless frames take a fraction of a millisecond, so the bound is
  // generous: ten minutes of game time.
  for (int frame = 0; frame < 36000 && grid->childCount() == 0; ++frame) h->frames(1);
  ASSERT_EQ(grid->childCount(), 3u);
  // One row, centred, no entry on top of another.
  EXPECT_FLOAT_EQ(grid->child(0)->localPosition().x, -grid->child(2)->localPosition().x);
  EXPECT_FLOAT_EQ(grid->child(1)->localPosition().x, 0);
  EXPECT_GT(grid->child(1)->localPosition().x - grid->child(0)->localPosition().x, 240);
  EXPECT_FLOAT_EQ(grid->child(0)->localPosition().y, grid->child(2)->localPosition().y);
}

// A finished level holds still under its "level complete" ribbon until the fade; the next level starts
// without it.
TEST_F(MainSceneTest, ACompletedLevelShowsItsRibbonUntilTheFade) {
  WriteSave(13);
  Start();
  h->seconds(1.5f);
  mw::Game::instance->GotoLevel(2);
  h->seconds(3);
  ASSERT_TRUE(mw::LevelUI::instance);
  eng::Object* banner = mw::LevelUI::instance->completeBanner.get();
  ASSERT_TRUE(banner) << "the HUD has the ribbon";
  EXPECT_FALSE(banner->activeInHierarchy());
  mw::Level::instance->LevelComplete();
  h->seconds(mw::LevelUI::BANNER_POP_TIME + 0.1f);
  EXPECT_TRUE(banner->activeInHierarchy());
  ASSERT_TRUE(mw::LevelUI::instance->completeBannerText.get());
  EXPECT_EQ(mw::LevelUI::instance->completeBannerText.get()->text, "Level complete!");
  EXPECT_NEAR(banner->localScale().x, 1.0f, 0.01f) << "popped to its own size";
  h->seconds(mw::Level::COMPLETE_PAUSE + 1.0f);
  EXPECT_EQ(location(), mw::Main::Location::LEVEL_SELECT);
  mw::Game::instance->GotoLevel(2);
  h->seconds(1.2f);
  EXPECT_FALSE(banner->activeInHierarchy()) << "a new level starts without it";
  EXPECT_NEAR(banner->localScale().x, 1.0f, 0.01f);
}

TEST_F(MainSceneTest, AFreshDataFolderStartsWithTheIntro) {
  Start();
  EXPECT_TRUE(h->logged("GotoLevel 0"));
  EXPECT_TRUE(mw::Main::instance->busy);  // fading out towards "Level0"
}

// The bottom row of narrow screens: back button, the bar with its five slots, hint and options buttons,
// all inside the screen, none over another, the slots evenly spaced and centred between the buttons.
struct NarrowRowTest : MainSceneTest, ::testing::WithParamInterface<std::pair<int, int>> {
  struct Box {
    float left, right, bottom, top;
    float centreX() const { return (left + right) / 2; }
  };
  // The object's rectangle on its canvas, turns and mirrors included.
  Box box(const std::string& path) const {
    eng::Object* o = h->world().find("Main/Game/HUD/" + path);
    EXPECT_NE(o, nullptr) << path;
    eng::HudPlacement p;
    if (!o || !eng::hudPlacement(*o, p)) return {};
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    const eng::Vec2 min = {-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
    for (eng::Vec2 c : {min, eng::Vec2{min.x + p.size.x, min.y}, eng::Vec2{min.x, min.y + p.size.y},
                        eng::Vec2{min.x + p.size.x, min.y + p.size.y}}) {
      eng::Vec2 q = p.toCanvas.apply(c);
      b = {std::min(b.left, q.x), std::max(b.right, q.x), std::min(b.bottom, q.y), std::max(b.top, q.y)};
    }
    return b;
  }
};

TEST_P(NarrowRowTest, TheRowSitsInsideTheScreenWithTheButtonsClearOfTheBar) {
  std::tie(width, height) = GetParam();
  WriteSave(1);
  Start();
  ASSERT_EQ(mw::ScaleManager::screenType, mw::ScaleManager::RatioType::Narrow);
  const float halfWidth = 360.0f * width / height;
  const Box back = box("BackButton"), hint = box("HintButton"), options = box("OptionsButton");
  const Box bar = box("Inventory/Background");
  std::vector<Box> row = {back, hint, options, bar};
  std::vector<float> centres;
  for (int i = 0; i < 5; ++i) {
    Box slot = box("Inventory/Slot" + std::to_string(i));
    row.push_back(slot);
    centres.push_back(slot.centreX());
    EXPECT_GT(slot.left, bar.left) << i;
    EXPECT_LT(slot.right, bar.right) << i;
  }
  for (const Box& b : row) {
    EXPECT_GE(b.left, -halfWidth);
    EXPECT_LE(b.right, halfWidth);
    EXPECT_GE(b.bottom, -360);
    EXPECT_LE(b.top, -200) << "a row along the bottom";
  }
  EXPECT_LT(back.right, bar.left);
  EXPECT_LT(bar.right, hint.left);
  EXPECT_LT(hint.right, options.left);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(centres[i + 1] - centres[i], centres[1] - centres[0], 0.01f) << i;
  EXPECT_NEAR((centres[0] + centres[4]) / 2, (back.right + hint.left) / 2, 0.5f);
  EXPECT_NEAR(bar.centreX(), (back.right + hint.left) / 2, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(NarrowScreens, NarrowRowTest,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1152, 720}, std::pair{2048, 1536}));

}  // namespace
}  // namespace mwtest
