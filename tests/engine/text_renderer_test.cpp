/*
 * Lays out and draws real strings with the installed fonts, then checks line breaks, fitted sizes,
 * alignment, script fallback and UTF-8 handling. Tests read either the numbers of a layout or the
 * covered pixels of a rendered image. They share one font library through the fixture, so sizes
 * opened by one test may still be open in the next. Many checks compare two measurements instead
 * of naming a pixel count, which keeps them independent of exact glyph shapes.
 */
#include "engine/media/text_renderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/utf8.h"

namespace {

// One font library for the suite: opening the CJK collection is the slow part.
class TextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<eng::FontLibrary>("English"); }
  // Released here rather than by static destruction, so the fonts close while the rest of the
  // program is still up.
  static void TearDownTestSuite() { fonts_.reset(); }
  // A fatal failure in SetUp skips the test body, so no test runs without its fonts.
  void SetUp() override { ASSERT_TRUE(fonts_->ok()) << "fonts-dejavu-core and fonts-noto-cjk must be installed"; }

  eng::TextRenderer text() { return eng::TextRenderer(*fonts_); }
  static std::unique_ptr<eng::FontLibrary> fonts_;
};
std::unique_ptr<eng::FontLibrary> TextTest::fonts_;

// Puts the separator only between lines, so a layout can be compared with its source text: " "
// restores the spaces dropped at breaks, "" shows that nothing was dropped.
std::string joined(const eng::TextLayout& l, const char* sep) {
  std::string out;
  for (std::size_t i = 0; i < l.lines.size(); ++i) out += (i ? sep : "") + eng::utf8::encode(l.lines[i].text);
  return out;
}

struct Ink {
  // The bounds start inverted so that the first pixel sets all four. Without ink they mean
  // nothing, so check any() before using the centres.
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  long count = 0;
  bool any() const { return count > 0; }
  float cx() const { return (minX + maxX) * 0.5f; }
  float cy() const { return (minY + maxY) * 0.5f; }
};

// Counts pixels with alpha above 64, which leaves out the faintest antialiased edges. The bounds
// are inclusive: columns 10 to 19 have their centre at 14.5.
Ink inkOf(const eng::Image& img) {
  Ink ink;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.pixel(x, y).a > 64) {
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        ++ink.count;
      }
  return ink;
}

}  // namespace

TEST_F(TextTest, FontTableCoversEveryScriptItShips) {
  for (int i = 0; i < eng::FontLibrary::kFontCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(fonts_->chain(i).empty());
    for (char32_t cp : {U'A', U'ğ', U'Ж', U'日', U'あ', U'한', U'ب'}) {
      // faceFor gives a position in the font's fallback chain; provides then confirms that the
      // face there really has the character.
      const int pos = fonts_->faceFor(i, cp);
      EXPECT_TRUE(fonts_->provides(i, pos, cp)) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
  }
  EXPECT_EQ(fonts_->chain(0).front().file.filename(), "DejaVuSans.ttf");
  EXPECT_EQ(fonts_->chain(1).front().file.filename(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(fonts_->chain(7).front().file, fonts_->chain(0).front().file) << "unknown index uses font 0";

  // The language picks the regional face of the CJK font at index 2 and leaves the Latin font at
  // index 0 alone.
  eng::FontLibrary japanese("Japanese");
  ASSERT_TRUE(japanese.ok());
  EXPECT_EQ(japanese.chain(2).front().family, "Noto Sans CJK JP");
  EXPECT_EQ(japanese.chain(0).front().file.filename(), "DejaVuSans.ttf");
}

TEST_F(TextTest, WrapsAtTheBoxWidthAndAtLineFeeds) {
  auto r = text();
  eng::TextStyle style;
  style.size = 20;
  const std::string sentence = "the quick brown fox jumps over the lazy dog again";
  const float full = r.preferredWidth(style, sentence);
  // From a box that holds the whole sentence down to one barely wider than a single word.
  for (float box : {full + 1, full * 0.6f, full * 0.3f, r.preferredWidth(style, "jumps") + 2}) {
    SCOPED_TRACE(box);
    // A height of 0 means no limit, so only the width can make the text not fit.
    auto l = r.layout(style, sentence, box, 0);
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(joined(l, " "), sentence) << "breaks only at spaces, and drops them";
    for (auto& line : l.lines) EXPECT_LE(line.width, box);
    // Greedy: the next line's first word would not have fitted on this line.
    for (std::size_t i = 0; i + 1 < l.lines.size(); ++i) {
      std::string next = eng::utf8::encode(l.lines[i + 1].text);
      // If the next line is a single word, find returns npos and substr takes all of it.
      std::string longer = eng::utf8::encode(l.lines[i].text) + " " + next.substr(0, next.find(' '));
      EXPECT_GT(r.preferredWidth(style, longer), box) << longer;
    }
    if (box > full) {
      EXPECT_EQ(l.lines.size(), 1u);
    }
    // At 0.3 of the full width, two lines hold at most 0.6 of the sentence, so a third is needed.
    if (box < full * 0.5f) {
      EXPECT_GE(l.lines.size(), 3u);
    }
  }

  // "\r\n" is one break and the carriage return is dropped, while the empty line between the feeds
  // is kept, which makes four lines.
  auto feeds = r.layout(style, "one\ntwo\r\n\nthree", 1000, 0);
  ASSERT_EQ(feeds.lines.size(), 4u);
  EXPECT_EQ(joined(feeds, "|"), "one|two||three");
  // The first line takes the full font height and each of the three after it adds one advance.
  EXPECT_EQ(feeds.height, TTF_FontHeight(fonts_->font(0, 0, 20)) + 3 * feeds.lineAdvance);

  // The box holds only "incompre", so the word has to be split; no letter may be lost and no
  // hyphen added.
  auto longWord = r.layout(style, "incomprehensibilities", r.preferredWidth(style, "incompre"), 0);
  EXPECT_FALSE(longWord.fits) << "a split word does not count as fitting";
  EXPECT_GE(longWord.lines.size(), 2u);
  EXPECT_EQ(joined(longWord, ""), "incomprehensibilities");
}

TEST_F(TextTest, PreferredWidthIsTheWidestUnwrappedLine) {
  auto r = text();
  eng::TextStyle style;
  style.size = 30;
  const float shortW = r.preferredWidth(style, "ab");
  const float longW = r.preferredWidth(style, "a longer line");
  EXPECT_GT(longW, shortW * 3);
  EXPECT_FLOAT_EQ(r.preferredWidth(style, "ab\na longer line\nab"), longW);
  style.size = 60;
  // Glyph widths do not grow exactly with the size, so doubling it is checked to within ten
  // percent.
  EXPECT_NEAR(r.preferredWidth(style, "a longer line"), longW * 2, longW * 0.1f);
  EXPECT_EQ(r.measure(style, ""), (eng::Vec2{0, 0}));
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  auto r = text();
  eng::TextStyle style;
  style.bestFit = {true, 10, 40};
  auto shortText = r.layout(style, "Hi", 300, 100);
  EXPECT_EQ(shortText.size, 40);

  const std::string story = "A long story line that cannot possibly fit in the box at the largest size allowed.";
  auto fitted = r.layout(style, story, 300, 100);
  // Strictly between the limits, so the text itself decides the size and not the minimum or
  // maximum.
  EXPECT_LT(fitted.size, 40);
  EXPECT_GT(fitted.size, 10);
  EXPECT_TRUE(fitted.fits);
  EXPECT_LE(fitted.height, 100);
  eng::TextStyle bigger = style;
  // Best fit is turned off to force the next size up; its failure proves that the fitted size was
  // the largest.
  bigger.bestFit.enabled = false;
  bigger.size = fitted.size + 1;
  EXPECT_FALSE(r.layout(bigger, story, 300, 100).fits) << "one size up would overflow";

  auto hopeless = r.layout(style, story + story + story + story, 120, 40);
  EXPECT_EQ(hopeless.size, 10) << "falls back to the minimum";
  EXPECT_FALSE(hopeless.fits);

  // Line spacing widens the advance, so the same box needs a smaller size.
  eng::TextStyle spaced = style;
  spaced.lineSpacing = 2;
  EXPECT_LT(r.layout(spaced, story, 300, 100).size, fitted.size);
}

TEST_F(TextTest, LineSpacingScalesTheAdvance) {
  auto r = text();
  eng::TextStyle style;
  style.size = 20;
  auto one = r.layout(style, "a\nb\nc", 0, 0);
  style.lineSpacing = 1.5f;
  auto wide = r.layout(style, "a\nb\nc", 0, 0);
  EXPECT_NEAR(wide.lineAdvance, one.lineAdvance * 1.5f, 1.0f);
  // Three lines have two advances between them, and spacing leaves the height of the first line
  // unchanged.
  EXPECT_EQ(wide.height - one.height, 2 * (wide.lineAdvance - one.lineAdvance));
  auto img = r.render(style, "a\nb\nc", 0, 0);
  EXPECT_EQ(img.height, wide.height) << "an unbounded box takes the text's size";
  EXPECT_EQ(img.width, wide.width);
}

TEST_F(TextTest, AlignmentMovesTheInk) {
  auto r = text();
  struct Case {
    eng::HAlign h;
    eng::VAlign v;
    float cx, cy;  // expected ink centre in a 300 x 150 box
  };
  // The centres lie about half the text's size from the edges: 20 and 300 - 20 across, 15 and 150
  // - 15 down. The tolerances absorb the real glyph shapes but stay far too small to confuse two
  // alignments.
  const Case cases[] = {
      {eng::HAlign::Left, eng::VAlign::Top, 20, 15},       {eng::HAlign::Center, eng::VAlign::Middle, 150, 75},
      {eng::HAlign::Right, eng::VAlign::Bottom, 280, 135}, {eng::HAlign::Right, eng::VAlign::Top, 280, 15},
      {eng::HAlign::Left, eng::VAlign::Bottom, 20, 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.h) << "," << int(c.v));
    eng::TextStyle style;
    style.size = 24;
    style.hAlign = c.h;
    style.vAlign = c.v;
    style.color = {0.2f, 0.4f, 1.0f, 1.0f};
    eng::Image img = r.render(style, "Hey", 300, 150);
    ASSERT_EQ(img.width, 300);
    ASSERT_EQ(img.height, 150);
    Ink ink = inkOf(img);
    ASSERT_TRUE(ink.any());
    EXPECT_NEAR(ink.cx(), c.cx, 14);
    EXPECT_NEAR(ink.cy(), c.cy, 10);
    // The text colour must be exact wherever this sample lands, because coverage belongs in alpha
    // alone: 0.2, 0.4 and 1.0 times 255 give 51, 102 and 255.
    const eng::Rgba8 p = img.pixel(ink.minX + (ink.maxX - ink.minX) / 2, ink.minY);
    EXPECT_EQ(p.r, 51);
    EXPECT_EQ(p.g, 102);
    EXPECT_EQ(p.b, 255);
  }
  EXPECT_TRUE(r.render({}, "   ", 100, 40).empty()) << "nothing to draw, no image";
  EXPECT_TRUE(r.render({}, "", 100, 40).empty());
}

TEST_F(TextTest, ChineseAndJapaneseBreakBetweenCharacters) {
  auto r = text();
  eng::TextStyle style;
  style.fontIndex = 2;
  style.size = 24;
  const std::string ja = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
  eng::Image img = r.render(style, ja, 200, 200);
  Ink ink = inkOf(img);
  ASSERT_TRUE(ink.any());
  // Ink taller than twice the font size of 24 cannot come from a single line.
  EXPECT_GT(ink.maxY - ink.minY, 48) << "several lines";

  const std::u32string whole = eng::utf8::decode(ja);
  // The boxes hold roughly 4 to 10 characters of 24 pixels. At 170 seven fit and the eighth is the
  // full stop, so a plain break would put it at the start of the second line.
  for (float box : {100.0f, 130.0f, 170.0f, 200.0f, 260.0f}) {
    SCOPED_TRACE(box);
    auto l = r.layout(style, ja, box, 0);
    EXPECT_TRUE(l.fits);
    EXPECT_GE(l.lines.size(), 2u);
    EXPECT_EQ(eng::utf8::decode(joined(l, "")), whole);
    for (auto& line : l.lines) {
      EXPECT_LE(line.width, box);
      EXPECT_NE(line.text.front(), U'。') << "closing punctuation never starts a line";
    }
  }

  // The English font falls back to a CJK face for characters it lacks.
  style.fontIndex = 0;
  EXPECT_TRUE(inkOf(r.render(style, "日本", 0, 0)).count > 40);
}

TEST_F(TextTest, OtherScriptsAndBadBytesStillDraw) {
  auto r = text();
  eng::TextStyle style;
  style.fontIndex = 3;
  style.size = 24;
  for (const char* s :
       {"مرحبا بالعالم", "Çok güzel ışık", "Привет, мир", "안녕하세요 세계", "bad \xff\xfe bytes \xe6\x97"}) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(inkOf(r.render(style, s, 0, 0)).count > 50);
  }

  // Arabic is shaped: joined letters are narrower than the same letters standing alone.
  EXPECT_LT(r.preferredWidth(style, "بببب"), 4 * r.preferredWidth(style, "ب") * 0.8f);
  // A line that starts in Arabic reads right to left: the Latin word that follows sits at the left edge.
  const eng::Image mixed = r.render(style, "ابجد OK", 0, 0);
  const eng::Image ok = r.render(style, "OK", 0, 0);
  // The loop below reads both images with the bounds of the shorter text, so the heights must
  // match first.
  ASSERT_EQ(mixed.height, ok.height);
  int differing = 0;
  // Leaves out the last two columns, where the text that follows in the mixed line may differ from
  // a plain right edge.
  for (int y = 0; y < ok.height; ++y)
    for (int x = 0; x + 2 < ok.width; ++x) differing += mixed.pixel(x, y).a != ok.pixel(x, y).a;
  EXPECT_EQ(differing, 0);

  // The literal is split because "\xffb" would be read as a single hex escape. The cut-off
  // sequence at the end becomes one replacement character, not one for each byte.
  EXPECT_EQ(eng::utf8::decode("a\xff"
                              "b\xe6\x97"),
            (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
  EXPECT_EQ(eng::utf8::decode("\xc0\xaf"), std::u32string(1, 0xFFFD)) << "overlong form";
  EXPECT_EQ(eng::utf8::decode("\xed\xa0\x80"), std::u32string(1, 0xFFFD)) << "surrogate";
  // The round trip covers sequences of one, two, three and four bytes.
  EXPECT_EQ(eng::utf8::encode(eng::utf8::decode("héllo 日本 😀")), "héllo 日本 😀");
}

TEST_F(TextTest, ManySizesKeepFewFontsOpen) {
  auto r = text();
  eng::TextStyle style;
  long lastInk = 0;
  // These are 133 sizes, each needing a Latin and a CJK face, so older fonts have to be closed
  // along the way.
  for (int size = 8; size <= 140; ++size) {
    style.size = size;
    lastInk = inkOf(r.render(style, "Ab 日本", 0, 0)).count;
    ASSERT_GT(lastInk, 0) << size;
  }
  EXPECT_LE(fonts_->openFontCount(), eng::FontLibrary::kMaxOpenFonts + 4);
  // The first size of the loop is the one left unused the longest.
  style.size = 8;
  EXPECT_GT(inkOf(r.render(style, "Ab 日本", 0, 0)).count, 0) << "a closed size opens again";
}
