/*
 * Checks how key=text tables are parsed, how a language and its fonts are chosen, and that the
 * real English table has the texts listed at the end. The parser tests pass a string straight to
 * ParseTable. The fixture tests write tables into a temporary directory, point the resource roots
 * at it, and then call SetSystemLanguage followed by Init, which loads the table. The chosen
 * language, its texts and the resource roots are static state shared with other tests, so whoever
 * changes the roots must put them back.
 */
#include "game/text/language.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "tests/game/test_support.h"

namespace {
namespace fs = std::filesystem;
using mw::Language;

// A line is split at its first equals sign, so "title=A=B" gives the text "A=B". Keys get a small
// first letter unless they are a single letter, <br> becomes a line break, and spaces stay on both
// sides. Blank lines and lines without a separator are dropped silently.
TEST(LanguageTable, ParsesKeyTextLines) {
  mwtest::LogRecorder log;
  auto t = Language::ParseTable(
      "title=A=B\n"
      "\n"
      "no separator here\n"
      "Hello=x\n"
      "A=one letter\n"
      "lines=a<br>b<br><br>\n"
      " spaced = kept as written \n"
      "empty=\n"
      "crlf=windows\r\n"
      "title=second\n"
      "last=no newline at the end",
      "Language/Test");
  std::unordered_map<std::string, std::string> expected = {
      {"title", "A=B"},
      {"hello", "x"},
      {"A", "one letter"},
      {"lines", "a\nb\n\n"},
      {" spaced ", " kept as written "},
      {"empty", ""},
      {"crlf", "windows"},
      {"last", "no newline at the end"},
  };
  EXPECT_EQ(t, expected);
  ASSERT_EQ(log.lines.size(), 1u) << "the repeated key is reported once";
  EXPECT_NE(log.lines[0].find("line 10"), std::string::npos) << log.lines[0];
}

TEST(LanguageTable, ByteOrderMarkDoesNotBecomePartOfTheFirstKey) {
  // The three bytes are the UTF-8 byte order mark. A hex escape swallows any hex digits that
  // follow it, so a key starting with a to f could not be written directly after it in this
  // literal.
  auto t = Language::ParseTable("\xEF\xBB\xBFplayButton=Play\n", "x");
  EXPECT_EQ(t.count("playButton"), 1u);
}

// A single letter keeps its case, and an empty string or a leading digit passes through unchanged.
TEST(LanguageTable, FirstLetterToLower) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (auto c : {Case{"Hello", "hello"}, Case{"A", "A"}, Case{"", ""}, Case{"Tape21", "tape21"},
                 Case{"already", "already"}, Case{"9lives", "9lives"}}) {
    EXPECT_EQ(Language::FirstLetterToLower(c.in), c.out) << c.in;
  }
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoots = eng::Resources::roots();
    fs::create_directories(dir.path() / "Language");
    eng::Resources::setRoots({dir.path()});
  }
  // The roots go back first because Init reads the table through them; in the other order the
  // default language would be loaded from the temporary directory.
  void TearDown() override {
    eng::Resources::setRoots(savedRoots);
    Language::SetSystemLanguage(std::string(Language::DEFAULT_LANGUAGE));
    Language::Init();
  }
  void table(const std::string& name, const std::string& text) {
    mwtest::writeBytes(dir.path() / "Language" / name, text);
  }

  mwtest::TempDir dir;
  std::vector<fs::path> savedRoots;
};

// Keys are lowered when the table is read, but GetText does not lower what it is asked for.
// "Hello" is stored as "hello" and found under that name, so callers must pass their key through
// FirstLetterToLower.
TEST_F(LanguageTest, UsesTheSystemLanguageTableAndItsFonts) {
  table("English", "playButton=Play\n");
  table("German", "playButton=Spielen\nHello=Hallo\n");
  Language::SetSystemLanguage("German");
  Language::Init();
  EXPECT_EQ(Language::currentLanguage, "German");
  EXPECT_FALSE(Language::isDefaultFont);
  EXPECT_EQ(Language::font1, Language::OTHER_FONT1);
  EXPECT_EQ(Language::font2, Language::OTHER_FONT2);
  EXPECT_EQ(Language::GetText("playButton"), "Spielen");
  EXPECT_EQ(Language::GetText("hello"), "Hallo");
  EXPECT_EQ(Language::GetText(Language::FirstLetterToLower("Hello")), "Hallo");
  EXPECT_EQ(Language::GetText("Hello"), "");
  EXPECT_EQ(Language::GetText("missing"), "");
}

// French has no table. The Secret names would lead to a real file if they were simply pasted into
// a path, so getting "Play" and not "leaked" shows that the name itself was refused.
TEST_F(LanguageTest, FallsBackToEnglishForAMissingOrUnsafeLanguageName) {
  table("English", "playButton=Play\n");
  table("Secret", "playButton=leaked\n");
  mwtest::LogRecorder log;
  for (const char* name : {"French", "", "../Language/Secret", "Language/Secret", "Secret\n"}) {
    SCOPED_TRACE(name);
    Language::SetSystemLanguage(name);
    Language::Init();
    EXPECT_EQ(Language::currentLanguage, "English");
    EXPECT_TRUE(Language::isDefaultFont);
    EXPECT_EQ(Language::font1, Language::DEFAULT_FONT1);
    EXPECT_EQ(Language::font2, Language::DEFAULT_FONT2);
    EXPECT_EQ(Language::GetText("playButton"), "Play");
  }
  EXPECT_TRUE(log.lines.empty()) << "the fallback is silent";
}

// The language is still reported as English although nothing was loaded. Unlike the fallback
// above, a missing English table is logged.
TEST_F(LanguageTest, WithNoTableAtAllEveryTextIsEmpty) {
  Language::SetSystemLanguage("German");
  mwtest::LogRecorder log;
  Language::Init();
  EXPECT_EQ(Language::currentLanguage, "English");
  EXPECT_TRUE(Language::textItems.empty());
  EXPECT_EQ(Language::GetText("playButton"), "");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(LanguageShipped, EnglishHasEveryKeyTheCodeLooksUp) {
  auto saved = eng::Resources::roots();
  eng::Resources::setRoots({MIRTHWOOD_SOURCE_ASSETS});
  Language::SetSystemLanguage("English");
  Language::Init();
  // The texts are in memory after Init, so the roots can be restored before the checks; a failing
  // check then cannot leave them changed.
  eng::Resources::setRoots(saved);
  // GetText gives an empty string both for a missing key and for a key with an empty text, so
  // either one fails here. A key newly used in the code has to be added by hand.
  for (const char* key : {"bridgeSys",
                          "chooseMood",
                          "continueAdventure",
                          "enteringGame",
                          "exitGame",
                          "freshWisdom",
                          "gamePlay",
                          "getMoreHints",
                          "heroOutro",
                          "hintsLeft",
                          "howToPlayHeader",
                          "howToPlayHeader1",
                          "howToPlayHeader2",
                          "howToPlayListen1",
                          "howToPlayText",
                          "howToPlayText1",
                          "howToPlayText2",
                          "howToPlayText3",
                          "level15Message",
                          "nerdyOs",
                          "noAvailableAds",
                          "owl",
                          "piecesFound",
                          "playButton",
                          "pleaseWaitText",
                          "rateUsText",
                          "skipIntro",
                          "somethingWrong",
                          "stuck",
                          "treasureMap"}) {
    EXPECT_FALSE(Language::GetText(key).empty()) << key;
  }
}

}  // namespace
