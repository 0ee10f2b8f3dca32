/*
 * Opens, chains and closes the menu windows on the headless fixture scene, checking the current
 * window, what is shown and which location Main ends up in. Most tests begin with StartWithMain,
 * which puts a Main behind Main::instance and records map-piece events. They then alternate a
 * request or a button click with settle(), because an ordinary request made while a window is
 * still moving is dropped. Progress, hints and the mute flag are statics that outlive a scene, so
 * tests that change them by hand either restore them or rely on Start() to reset them. The closing
 * test needs no scene and checks upper-casing alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/open_url.h"
#include "game/app/config.h"
#include "game/audio/sounds.h"
#include "game/hints/hints.h"
#include "game/hints/hints_window.h"
#include "game/ui/custom_button.h"
#include "game/ui/map_window.h"
#include "game/ui/more_games_window.h"
#include "game/ui/options_window.h"
#include "game/ui/rate_popup.h"
#include "game/ui/text_case.h"
#include "tests/game/menus/menus_fixture.h"

namespace mwtest {
namespace {

using mw::WindowType;
using Location = mw::Main::Location;

// The bus takes its handler as a template argument, a plain function with no room for a test
// pointer, so the running test lends its vector through this global. While it is null, events are
// ignored.
std::vector<std::pair<mw::EventManager::MapPieceEventType, int>>* gMapEvents = nullptr;
void recordMapEvent(mw::EventManager::MapPieceEventType type, int id) {
  if (gMapEvents) gMapEvents->emplace_back(type, id);
}

struct WindowsTest : MenusTest {
  // Belongs to the fixture, so it outlives TearDown: the scene is destroyed and Main::instance is
  // nulled before this object goes.
  mw::Main main;
  std::vector<std::pair<mw::EventManager::MapPieceEventType, int>> mapEvents;

  // Start() comes first, so the managers run their Init while Main::instance is still null. Main
  // is published afterwards with its location already set, and that location is the one a closing
  // window should bring back.
  void StartWithMain(Location at) {
    Start();
    main.location = at;
    mw::Main::instance = &main;
    gMapEvents = &mapEvents;
    mw::EventManager::OnMapPieceEvent.Subscribe<&recordMapEvent>();
  }
  void TearDown() override {
    // Cleared before the base class destroys the scene and empties the bus, so an event fired
    // during that teardown is not recorded.
    gMapEvents = nullptr;
    MenusTest::TearDown();
  }
  // Long enough for any close-and-open of windows.
  void settle() { h->seconds(0.8f); }
  // Counts WindowClosed events that carry id 0. The whole conjunction is added as 0 or 1:
  // {CollectionComplete, 2} followed by {WindowClosed, 0} gives 1.
  int windowClosedCount() const {
    int n = 0;
    for (auto& [type, id] : mapEvents) n += type == mw::EventManager::MapPieceEventType::WindowClosed && id == 0;
    return n;
  }
};

TEST_F(WindowsTest, HelpGoesBackToOptionsAndOptionsCloseEverything) {
  StartWithMain(Location::LEVEL_SELECT);
  wm->ShowWindow(WindowType::OPTIONS);
  EXPECT_EQ(main.location, Location::WINDOW);
  settle();
  EXPECT_TRUE(shown("Windows/WindowManager/Options"));

  get<eng::HudButton>("Windows/WindowManager/Options/HowToPlay")->click();
  settle();
  EXPECT_EQ(wm->currentWindowType, WindowType::HELP);
  EXPECT_TRUE(shown("Windows/WindowManager/Help"));
  EXPECT_FALSE(shown("Windows/WindowManager/Options"));
  EXPECT_EQ(main.location, Location::WINDOW);

  // Help was opened from the options, so its back button leads there; it takes one more GoBack()
  // to close everything and restore LEVEL_SELECT.
  get<eng::HudButton>("Windows/WindowManager/Help/Back")->click();
  settle();
  EXPECT_EQ(wm->currentWindowType, WindowType::OPTIONS);
  EXPECT_TRUE(shown("Windows/WindowManager/Options"));

  wm->GoBack();
  settle();
  EXPECT_FALSE(wm->isOpen);
  EXPECT_FALSE(shown("Windows/WindowManager"));
  EXPECT_EQ(main.location, Location::LEVEL_SELECT);

  // Nothing is open: going back again must not touch the location or fire anything.
  main.location = Location::NONE;
  wm->GoBack();
  EXPECT_EQ(main.location, Location::NONE);
  EXPECT_EQ(windowClosedCount(), 0);
}

TEST_F(WindowsTest, MoreGamesAndCreditsGoBackToOptionsOnlyWhenOpenedFromThem) {
  StartWithMain(Location::NONE);
  wm->ShowWindow(WindowType::OPTIONS);
  settle();
  wm->ShowWindow(WindowType::MORE);
  settle();
  wm->GoBack();
  settle();
  EXPECT_EQ(wm->currentWindowType, WindowType::OPTIONS);
  wm->GoBack();
  settle();
  EXPECT_FALSE(wm->isOpen);

  // The options were closed just before, so the credits have no window to return to and a single
  // GoBack() closes them.
  wm->ShowWindow(WindowType::CREDITS);  // from the start menu
  settle();
  wm->GoBack();
  settle();
  EXPECT_FALSE(wm->isOpen);
  EXPECT_EQ(main.location, Location::NONE);
}

TEST_F(WindowsTest, RequestsWhileAWindowAnimatesAreIgnored) {
  StartWithMain(Location::NONE);
  wm->ShowWindow(WindowType::OPTIONS);
  // Five frames leave the options still opening, so both requests below arrive mid-animation.
  h->frames(5);
  wm->ShowWindow(WindowType::CREDITS);
  wm->GoBack();
  settle();
  EXPECT_TRUE(wm->isOpen);
  EXPECT_EQ(wm->currentWindowType, WindowType::OPTIONS);
  // Full scale and the resting height show that the ignored requests did not stop the opening
  // part-way.
  EXPECT_FLOAT_EQ(find("Windows/WindowManager/Options")->localScale().x, 1);
  EXPECT_FLOAT_EQ(find("Windows/WindowManager/Options")->localPosition().y, -25);

  wm->GoBack();
  h->frames(3);
  wm->ShowWindow(WindowType::HELP);  // while closing
  settle();
  EXPECT_FALSE(wm->isOpen);
}

// The map after a piece lands is the game's own request: a tap that set another window moving a moment
// before (the hints window opening or closing) once made it vanish, and the level, waiting for the map
// to close, never took a touch again.
TEST_F(WindowsTest, TheMapAfterAPieceWaitsForAMovingWindowInsteadOfBeingLost) {
  StartWithMain(Location::GAME);
  // Both cases share one scene. The GoBack() at the end of the loop leaves nothing open, so the
  // second case starts from the same state as the first.
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "while the options close" : "while the options open");
    wm->ShowWindow(WindowType::OPTIONS, true);
    if (closing) {
      settle();
      wm->GoBack();
    }
    h->frames(3);
    // Guards the premise: if the animation were already over after three frames, the map would
    // open directly and the waiting would go untested.
    ASSERT_TRUE(wm->busy);
    wm->ShowWindowWhenFree(WindowType::MAP, true);
    wm->ShowWindow(WindowType::CREDITS, true);  // a player's request at the same moment is still ignored
    settle();
    EXPECT_TRUE(wm->isOpen);
    EXPECT_EQ(wm->currentWindowType, WindowType::MAP);
    EXPECT_EQ(main.location, Location::WINDOW);
    wm->GoBack();
    settle();
    EXPECT_FALSE(wm->isOpen);
  }
}

TEST_F(WindowsTest, OnlyTheMessageWindowOpensWhileMainIsBusy) {
  StartWithMain(Location::LEVEL_SELECT);
  // A busy Main blocks the options but not the message.
  main.busy = true;
  wm->ShowWindow(WindowType::OPTIONS);
  EXPECT_FALSE(wm->isOpen);
  wm->ShowWindow(WindowType::MESSAGE);
  settle();
  EXPECT_TRUE(wm->isOpen);
  EXPECT_EQ(wm->currentWindowType, WindowType::MESSAGE);
  EXPECT_EQ(text("Windows/WindowManager/Message/Text"),
            "The last level needs the whole treasure map.\nFind every map piece first!");
}

TEST_F(WindowsTest, LeavingTheMapFiresWindowClosed) {
  StartWithMain(Location::LEVEL_SELECT);
  ls->OpenMap();
  settle();
  EXPECT_EQ(wm->currentWindowType, WindowType::MAP);
  EXPECT_EQ(windowClosedCount(), 0);
  get<eng::HudButton>("Windows/WindowManager/Map/Back")->click();
  // Checked without settling: the event is fired within the click itself, before the closing
  // animation has run.
  EXPECT_EQ(windowClosedCount(), 1);
  settle();
  EXPECT_FALSE(wm->isOpen);
  EXPECT_EQ(main.location, Location::LEVEL_SELECT);
}

TEST_F(WindowsTest, FirstStartShowsOnePieceAndOneOfFifteen) {
  StartWithMain(Location::NONE);
  // No piece ids were given to the fixture, so only index 0 is unlocked. The names run from
  // Piece00 to Piece14, and the longest path takes 41 bytes with its terminator, well inside the
  // buffer.
  for (int p = 0; p < 15; ++p) {
    char path[64];
    std::snprintf(path, sizeof path, "Windows/WindowManager/Map/Pieces/Piece%02d", p);
    EXPECT_EQ(find(path)->activeSelf(), p == 0) << p;
  }
  EXPECT_EQ(text("Windows/WindowManager/Map/Count"), "PIECES FOUND 1/15");
  EXPECT_EQ(text("Windows/WindowManager/Map/Title"), "TREASURE MAP");
  EXPECT_EQ(text("LevelSelect/LevelSelectHud/PiecesBar/PiecesText"), "PIECES FOUND 1/15");
}

TEST_F(WindowsTest, ANewPieceCountsWhenItLandsAndTheMapThenClosesItself) {
  StartWithMain(Location::GAME);
  const std::string piece = "Windows/WindowManager/Map/Pieces/Piece14";  // level 2's piece
  // What the collectable does: the model marks the piece, the fly-off ends, the map opens.
  mw::Model::unlockedPieces[std::size_t(mw::Model::piecesOrder[2])] = true;
  // The event carries the piece's id, 2, while the model and the picture names use the index that
  // piecesOrder maps it to, here 14.
  mw::EventManager::FireMapPieceEvent(mw::EventManager::MapPieceEventType::CollectionComplete, 2);
  wm->ShowWindow(WindowType::MAP, true);
  ls->UpdateMapPiecesCount();
  // The bar reads the model and shows 2 at once, whereas the map's own count stays at 1 until the
  // piece has landed.
  EXPECT_EQ(text("LevelSelect/LevelSelectHud/PiecesBar/PiecesText"), "PIECES FOUND 2/15");

  EXPECT_TRUE(find(piece)->activeSelf());
  EXPECT_FLOAT_EQ(get<eng::HudImage>(piece)->color.a, 0);
  EXPECT_EQ(find(piece)->siblingIndex(), find(piece)->parent()->childCount() - 1);
  // The timing is pinned from both sides: at 1.25 s the piece is opaque but not yet counted, at
  // 1.35 s it is counted.
  h->seconds(1.25f);
  EXPECT_FLOAT_EQ(get<eng::HudImage>(piece)->color.a, 1);
  EXPECT_EQ(text("Windows/WindowManager/Map/Count"), "PIECES FOUND 1/15");
  h->seconds(0.1f);
  EXPECT_EQ(text("Windows/WindowManager/Map/Count"), "PIECES FOUND 2/15");
  EXPECT_FLOAT_EQ(find(piece)->localScale().x, 1);
  EXPECT_TRUE(wm->isOpen);
  EXPECT_EQ(windowClosedCount(), 0);

  // By 1.85 s the map has closed itself: nothing in this test calls GoBack() or clicks a button.
  h->seconds(0.5f);
  EXPECT_EQ(windowClosedCount(), 1);
  settle();
  EXPECT_FALSE(wm->isOpen);
  EXPECT_EQ(main.location, Location::GAME);
  EXPECT_FLOAT_EQ(find("Windows/WindowManager/Map")->localScale().x, 0);
}

TEST_F(WindowsTest, BackingOutOfTheMapWhileAPieceFliesLeavesTheNextWindowOpen) {
  StartWithMain(Location::GAME);
  mw::Model::unlockedPieces[std::size_t(mw::Model::piecesOrder[2])] = true;
  mw::EventManager::FireMapPieceEvent(mw::EventManager::MapPieceEventType::CollectionComplete, 2);
  wm->ShowWindow(WindowType::MAP, true);
  settle();
  get<eng::HudButton>("Windows/WindowManager/Map/Back")->click();
  // 0.8 s of settling plus 0.4 s makes 1.2 s since the map opened, just short of the landing,
  // which falls between 1.25 s and 1.35 s.
  h->seconds(0.4f);
  ASSERT_FALSE(wm->isOpen);
  // The piece lands on the closed map about now; the options opened after it must stay.
  wm->ShowWindow(WindowType::OPTIONS, true);
  // Runs well past the moment when the map would have closed itself. The single WindowClosed
  // counted below is the one from the back button.
  h->seconds(2.0f);
  EXPECT_TRUE(wm->isOpen);
  EXPECT_EQ(wm->currentWindowType, WindowType::OPTIONS);
  EXPECT_TRUE(shown("Windows/WindowManager/Options"));
  EXPECT_EQ(windowClosedCount(), 1);
}

TEST_F(WindowsTest, HintsWindowGreysWhatCannotBeDone) {
  StartWithMain(Location::GAME);
  auto* hints = mw::HintsWindow::instance;
  ASSERT_NE(hints, nullptr);
  // Only the sizes of the two lists matter, so they are filled with default entries. The last row
  // shows that a skippable puzzle enables the hint button even with no hint available.
  struct Case {
    size_t hints, puzzles;
    bool canSkip, hintEnabled, skipEnabled;
  } cases[] = {
      {0, 0, false, false, false},
      {1, 0, false, true, false},
      {0, 1, true, true, true},
  };
  for (const Case& c : cases) {
    mw::Hints::availableHints.clear();
    mw::Hints::skippablePuzzles.clear();
    mw::Hints::availableHints.resize(c.hints);
    mw::Hints::skippablePuzzles.resize(c.puzzles);
    mw::Hints::canSkipPuzzle = c.canSkip;
    wm->ShowWindow(WindowType::HINTS, true);
    settle();
    EXPECT_EQ(hints->hintButton->isEnabled, c.hintEnabled) << c.hints << c.puzzles;
    EXPECT_EQ(hints->skipButton->isEnabled, c.skipEnabled) << c.hints << c.puzzles;
    // The count shows the infinity sign in each case, whatever the size of availableHints.
    EXPECT_EQ(text("Windows/WindowManager/Hints/Count"), "\u221E hints left");
    EXPECT_FALSE(shown("Windows/WindowManager/Hints/LowerHolder"));
    wm->GoBack();
    settle();
  }
  // These statics outlive the scene, so they are emptied for the tests that follow.
  mw::Hints::availableHints.clear();
  mw::Hints::skippablePuzzles.clear();
  mw::Hints::canSkipPuzzle = false;
  EXPECT_EQ(text("Windows/WindowManager/Hints/Stuck"), "Stuck?");
}

TEST_F(WindowsTest, SelectLevelFromTheStartScreenOptionsOpensTheList) {
  StartWithMain(Location::NONE);
  wm->ShowWindow(WindowType::OPTIONS);
  settle();
  get<eng::HudButton>("Windows/WindowManager/Options/SelectLevel")->click();
  settle();
  EXPECT_FALSE(wm->isOpen);
  EXPECT_EQ(ls->mode, mw::LevelSelect::ScreenMode::LEVELS);
  // The location goes from WINDOW to LEVEL_SELECT, not back to the NONE it had before the options
  // opened.
  EXPECT_EQ(main.location, Location::LEVEL_SELECT);
  EXPECT_EQ(text("Windows/WindowManager/Options/SelectLevel/Label"), "SELECT LEVEL");
  EXPECT_FALSE(shown("Windows/WindowManager/Options/MoreGames"));
}

TEST_F(WindowsTest, MutingSoundChangesTheSwitchPictureAtOnce) {
  StartWithMain(Location::NONE);
  // Sound may be on or off when the test starts, so the expected pictures follow from this value,
  // and the second click puts the flag back.
  const bool before = mw::Sounds::muteSfx;
  wm->ShowWindow(WindowType::OPTIONS);
  settle();
  auto* face = get<eng::HudImage>("Windows/WindowManager/Options/Sound");
  EXPECT_EQ(face->picture, before ? "UI/soundOff" : "UI/soundOn");
  get<eng::HudButton>("Windows/WindowManager/Options/Sound")->click();
  EXPECT_EQ(face->picture, before ? "UI/soundOn" : "UI/soundOff");
  get<eng::HudButton>("Windows/WindowManager/Options/Sound")->click();
  EXPECT_EQ(mw::Sounds::muteSfx, before);
}

TEST_F(WindowsTest, LinksOpenOnlyThroughTheBrowserAndPromoAddressesMustBeHttps) {
  StartWithMain(Location::NONE);
  eng::UrlOpenRecorder urls;
  get<eng::HudButton>("Windows/WindowManager/Credits/Youtube")->click();
  auto* more = find("Windows/WindowManager/MoreGames")->getComponent<mw::MoreGamesWindow>();
  // A local type is enough for BuildList, which needs only these member names.
  struct Game {
    std::string name, sprite, googlePlayUrl;
  };
  std::vector<Game> games{{"Cove Quest", "UI/promoPlaceholder", "https://play.example.com/cove"},
                          {"Bad Link", "UI/promoPlaceholder", "javascript:alert(1)"}};
  more->BuildList(games);
  auto entries = find("Windows/WindowManager/MoreGames/Grid")->getComponentsInChildren<mw::PromoItem>(true);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->header->text, "Cove Quest");
  entries[0]->playNow->click();
  entries[1]->imageButton->click();
  // Three buttons are clicked but two addresses are recorded: the javascript: entry is listed like
  // the other, yet its click opens nothing.
  ASSERT_EQ(urls.urls().size(), 2u);
  EXPECT_EQ(urls.urls()[0], mw::Config::YOUTUBE_URL);
  EXPECT_EQ(urls.urls()[1], "https://play.example.com/cove");
}

TEST_F(WindowsTest, RatePromptCannotBeClosedInItsFirstSecondAndClosesOnce) {
  StartWithMain(Location::GAME);
  auto* rate = find("Windows/RatePopup")->getComponent<mw::RatePopup>();
  rate->Init();
  rate->Show();
  h->seconds(0.5f);
  rate->closeButtonBack->click();
  EXPECT_TRUE(shown("Windows/RatePopup"));
  EXPECT_FALSE(rate->closeArmed());
  // 0.5 s plus 0.6 s is 1.1 s after Show(), just past the second in which closing is refused.
  h->seconds(0.6f);
  EXPECT_TRUE(rate->closeArmed());
  rate->closeButton->click();
  // The first tap disarms closing at once, while the popup is still going away, which is why the
  // second tap has no effect.
  EXPECT_FALSE(rate->closeArmed());
  rate->closeButtonBack->click();  // a second tap finds nothing to close
  h->seconds(0.5f);
  EXPECT_FALSE(shown("Windows/RatePopup"));
  EXPECT_EQ(text("Windows/RatePopup/Box/Text"), "Enjoying the adventure? Please take a moment to rate the game!");
}

TEST_F(WindowsTest, CreditsTextIsShownInEnglishOnly) {
  for (const char* lang : {"English", "German"}) {
    language = lang;
    Start();
    // Without a German table the game falls back to English; the rule keys on the language in use.
    mw::Language::currentLanguage = lang;
    // Must follow the override above, since the text is switched on or off here according to the
    // current language.
    wm->creditsWindow->Init();
    EXPECT_EQ(find("Windows/WindowManager/Credits/Text")->activeSelf(), std::string(lang) == "English") << lang;
    // The loop starts a second scene within one test, so the old one is destroyed here and the
    // static pointers into it are cleared.
    h.reset();
    mw::WindowManager::instance = nullptr;
    mw::LevelSelect::instance = nullptr;
  }
}

TEST(TextCase, UpperCasesTheScriptsTheLabelsUse) {
  // Covers accented Latin, Polish, Cyrillic and Greek, where the accent is kept (ί becomes Ί).
  // Japanese has no case, so that text and its digits must come back unchanged.
  struct {
    const char* in;
    const char* out;
  } cases[] = {{"Pieces found", "PIECES FOUND"},
               {"été à Noël", "ÉTÉ À NOËL"},
               {"łódź", "ŁÓDŹ"},
               {"привет", "ПРИВЕТ"},
               {"σοφία", "ΣΟΦΊΑ"},
               {"宝の地図 7/15", "宝の地図 7/15"}};
  for (auto& c : cases) EXPECT_EQ(mw::ToUpper(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace mwtest
