// Every text of the menus, windows and the level HUD, in the box it is shown in: nothing overflows or is
// cut, button labels keep clear of their button's edges, a paragraph does not leave one word alone on its
// last line, level names stay on one line beside the map-piece badge, and item names sit inside their
// label's pill. Drawn through the real application root at 16:9 and 4:3.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/media/text_renderer.h"
#include "engine/scene/object.h"
#include "engine/testing/harness.h"
#include "game/app/game.h"
#include "game/app/game_app.h"
#include "game/app/main_root.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_slot.h"
#include "game/progress/game_data.h"
#include "game/scene/event_manager.h"
#include "game/scene/level_ui.h"
#include "game/text/language.h"
#include "game/ui/level_select.h"
#include "game/ui/rate_popup.h"
#include "game/ui/window_manager.h"
#include "game_root_fixture.h"
#include "test_support.h"

namespace mwtest {
namespace {

// Canvas units a button's label keeps from the button picture's left and right edges.
constexpr float kLabelMargin = 12;

struct Rect {
  float left, right, bottom, top;
};

struct TextFitTest : GameRootTest, ::testing::WithParamInterface<std::pair<int, int>> {
  // On a save that has played every level and found every map piece.
  void Start() {
    mw::GameData record;
    record.lastCompleteLevel = 15;
    record.unlockedPieces.fill(true);
    auto bytes = mw::SerializeGameData(record);
    std::ofstream(data.path() / "mirthwood102.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto [width, height] = GetParam();
    GameRootTest::Start({.lastCompleteLevel = -1, .width = width, .height = height, .settle = 2});
  }

  static Rect Bounds(const eng::HudPlacement& p) {
    Rect r{1e9f, -1e9f, 1e9f, -1e9f};
    const eng::Vec2 min = {-p.pivot.x * p.size.x, -p.pivot.y * p.size.y};
    for (eng::Vec2 c : {min, eng::Vec2{min.x + p.size.x, min.y}, eng::Vec2{min.x, min.y + p.size.y},
                        eng::Vec2{min.x + p.size.x, min.y + p.size.y}}) {
      eng::Vec2 q = p.toCanvas.apply(c);
      r = {std::min(r.left, q.x), std::max(r.right, q.x), std::min(r.bottom, q.y), std::max(r.top, q.y)};
    }
    return r;
  }

  // The layout of a text as it is drawn: at the screen's pixel size, in its rectangle.
  eng::TextLayout Layout(const eng::HudText& t, const std::string& text, eng::HudPlacement* placement = nullptr,
                         float* scale = nullptr) {
    eng::HudPlacement p;
    const eng::Canvas* canvas = nullptr;
    EXPECT_TRUE(eng::hudPlacement(t.object(), p, &canvas));
    const float s = canvas ? canvas->scaleFactor() : 1;
    if (placement) *placement = p;
    if (scale) *scale = s;
    return h->engine().text().layout(t.style(s), text, std::ceil(p.size.x * s), std::ceil(p.size.y * s));
  }

  // Where the widest line of a text is drawn, in canvas units (its box is laid out at the pixel scale s, in
  // the text's own frame, and drawn through the object's placement, scale included).
  Rect InkOf(const eng::HudText& t, const eng::TextLayout& l, const eng::HudPlacement& p, float s) {
    const float w = l.width / s;
    const float boxLeft = -p.pivot.x * p.size.x, boxBottom = -p.pivot.y * p.size.y;
    const int col = static_cast<int>(t.alignment) % 3;
    const float left = col == 0 ? boxLeft : col == 1 ? boxLeft + (p.size.x - w) / 2 : boxLeft + p.size.x - w;
    eng::HudPlacement ink = p;
    ink.size = {w, p.size.y};
    ink.pivot = {0, 0};
    ink.toCanvas = p.toCanvas * eng::Affine2::trs({left, boxBottom}, 0, {1, 1});
    return Bounds(ink);
  }

  // Checks every text on screen now; `where` names the moment in failures.
  void CheckShownTexts(const std::string& where) {
    for (eng::HudText* t : h->world().findComponents<eng::HudText>(false)) {
      if (!t->object().activeInHierarchy() || t->text.empty() || t->color.a <= 0) continue;
      const std::string path = t->object().path();
      if (checked_.count(path + "\n" + t->text)) continue;
      checked_.insert(path + "\n" + t->text);
      eng::HudPlacement p;
      float s = 1;
      eng::TextLayout l = Layout(*t, t->text, &p, &s);
      EXPECT_TRUE(l.fits) << where << ": \"" << t->text << "\" overflows " << path;
      // (A short title may break between its two or three words.)
      if (l.lines.size() > 1 && std::count(t->text.begin(), t->text.end(), ' ') >= 3) {
        const std::u32string& last = l.lines.back().text;
        EXPECT_NE(last.find(U' '), std::u32string::npos)
            << where << ": one word alone on the last line of \"" << t->text << "\" in " << path;
      }
      // A label on a button keeps clear of the button's ends.
      eng::Object* parent = t->object().parent();
      if (l.lines.size() == 1 && parent && parent->getComponent<eng::HudButton>() &&
          parent->getComponent<eng::HudImage>()) {
        eng::HudPlacement bp;
        ASSERT_TRUE(eng::hudPlacement(*parent, bp));
        Rect button = Bounds(bp), ink = InkOf(*t, l, p, s);
        // Clear of the rounded ends, which grow with the button's height.
        const float margin = std::max(kLabelMargin, 0.3f * (button.top - button.bottom)) - 1;
        EXPECT_GE(ink.left - button.left, margin)
            << where << ": \"" << t->text << "\" touches the left of " << parent->path();
        EXPECT_GE(button.right - ink.right, margin)
            << where << ": \"" << t->text << "\" touches the right of " << parent->path();
      }
    }
  }

  std::set<std::string> checked_;
};

TEST_P(TextFitTest, EveryMenuAndWindowTextFitsItsBox) {
  Start();
  CheckShownTexts("start screen");
  auto* wm = mw::WindowManager::instance;
  ASSERT_NE(wm, nullptr);
  using mw::WindowType;
  for (WindowType type : {WindowType::OPTIONS, WindowType::HELP, WindowType::CREDITS, WindowType::MORE, WindowType::MAP,
                          WindowType::MESSAGE, WindowType::HINTS}) {
    wm->ShowWindow(type, false);
    h->seconds(1);
    CheckShownTexts(std::string(eng::enumName(type)) + " window");
    // Back twice: the help window goes back to the options first.
    for (int i = 0; i < 2 && wm->isOpen; ++i) {
      wm->GoBack();
      h->seconds(1);
    }
  }
  // The rate prompt, over the level HUD.
  ASSERT_TRUE(mw::Main::instance && mw::Main::instance->game);
  mw::Main::instance->game->object().setActive(true);
  h->world().find("Main/Game/HUD/RatePopup")->getComponent<mw::RatePopup>()->Show();
  h->seconds(1.5f);
  CheckShownTexts("rate prompt");
  mw::Main::instance->game->object().setActive(false);

  auto* ls = mw::LevelSelect::instance;
  ASSERT_NE(ls, nullptr);
  ls->MenuToLevels(true, false);
  h->seconds(2);
  for (int level = 1; level <= 15; ++level) {
    ls->JumpToLevel(level);
    h->seconds(2);  // the name is typed out
    CheckShownTexts("level list at level " + std::to_string(level));
    // The whole name on one line, clear of the map-piece badge beside it.
    ASSERT_TRUE(ls->levelName);
    eng::HudPlacement p;
    float s = 1;
    eng::TextLayout l = Layout(*ls->levelName, ls->levelName->text, &p, &s);
    EXPECT_EQ(l.lines.size(), 1u) << "\"" << ls->levelName->text << "\" wraps";
    if (ls->mapOnLevel && ls->mapOnLevel->activeInHierarchy()) {
      eng::HudPlacement bp;
      ASSERT_TRUE(eng::hudPlacement(*ls->mapOnLevel, bp));
      const Rect badge = Bounds(bp), ink = InkOf(*ls->levelName, l, p, s);
      EXPECT_LE(ink.right, badge.left + 0.1f * (badge.right - badge.left))
          << "the badge covers the end of \"" << ls->levelName->text << "\" (text to " << ink.right << ", badge "
          << badge.left << ".." << badge.right << ", name box " << Bounds(p).left << ".." << Bounds(p).right << ")";
    }
  }
}

// The opening texts in the story box and the characters' remarks in the message bubble.
TEST_P(TextFitTest, EveryStoryTextAndRemarkFitsItsBubble) {
  Start();
  ASSERT_TRUE(mw::Main::instance && mw::Main::instance->game);
  mw::Main::instance->game->object().setActive(true);
  auto* ui = mw::LevelUI::instance;
  ASSERT_NE(ui, nullptr);
  for (const char* key : {"storyLevel1_1", "storyLevel9_1"}) {
    ui->ShowInfo(mw::Language::GetText(key), {0, 0, 0});
    h->seconds(5);  // typed out
    CheckShownTexts(key);
    ui->HideInfo();
  }
  for (const char* key : {"girl0", "girl1", "canyonGirl0", "canyonGirl1", "canyonGirl2", "owl"}) {
    ui->DisplayMessage(mw::Language::GetText(key));
    h->seconds(1);
    CheckShownTexts(key);
    ui->HideMessage();
  }
}

// Every item of every level, by its picture under LevelN/, named in both label templates.
TEST_P(TextFitTest, EveryItemNameSitsInsideItsLabel) {
  Start();
  const std::filesystem::path pictures =
      std::filesystem::path(MIRTHWOOD_TEST_DATA) / ".." / ".." / "assets" / "pictures";
  std::vector<std::string> keys;
  for (int level = 1; level <= 15; ++level) {
    const auto dir = pictures / ("Level" + std::to_string(level));
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".svg" && e.path().stem() != "MapPiece")
        keys.push_back(mw::Language::FirstLetterToLower(e.path().stem().string()));
  }
  ASSERT_FALSE(keys.empty());
  for (const char* name : {"LabelWide", "LabelNarrow"}) {
    eng::Object* label = h->world().find(std::string("Main/Game/HUD/Templates/") + name);
    ASSERT_NE(label, nullptr) << name;
    auto* text = label->getComponentInChildren<eng::HudText>(true);
    ASSERT_NE(text, nullptr);
    for (const std::string& key : keys) {
      const std::string name_ = mw::Language::GetText(key);
      EXPECT_FALSE(name_.empty()) << "no name for the item " << key;
      if (name_.empty()) continue;
      text->text = name_;
      // The label as a slot shows it: sized and placed for its text.
      mw::InventorySlot::FitLabel(*label, *text, std::string(name) == "LabelNarrow");
      eng::HudPlacement p, pill;
      float s = 1;
      eng::TextLayout l = Layout(*text, name_, &p, &s);
      ASSERT_TRUE(eng::hudPlacement(*label, pill));
      EXPECT_TRUE(l.fits) << name << ": \"" << name_ << "\" overflows";
      Rect ink = InkOf(*text, l, p, s), body = Bounds(pill);
      EXPECT_GE(ink.left - body.left, kLabelMargin) << name << ": \"" << name_ << "\" starts outside its pill";
      EXPECT_GE(body.right - ink.right, kLabelMargin) << name << ": \"" << name_ << "\" ends outside its pill";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest, ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));

}  // namespace
}  // namespace mwtest
