// The in-level HUD driven through the headless engine: the HudFixture scene is the HUD tree of the Main
// scene, screen classes come from the harness size, taps go through real input unless a test needs a
// tap the hit test could not deliver (a box still shrunk to nothing).
#include "game/scene/level_ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/app/script.h"
#include "engine/audio/audio_clip.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/media/utf8.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "game/app/scale_manager.h"
#include "game/audio/sounds.h"
#include "game/scene/base_component.h"
#include "game/scene/effects/register_effects.h"
#include "game/scene/event_manager.h"
#include "game/scene/hint_arrow.h"
#include "game/scene/info_box.h"
#include "game/scene/level.h"
#include "game/scene/register_hud.h"
#include "game/scene/text_box.h"
#include "game/scene/utils.h"
#include "tests/engine/audio_test_support.h"

namespace {

using mw::EventManager;
using mw::LevelUI;
using mw::ScaleManager;

// Stands in for the running level: counts GoBack. Never attached to the world, so none of the level
// controller's own hooks run.
struct ProbeLevel : mw::Level {
  int goBacks = 0;
  void GoBack() override { ++goBacks; }
};

struct LevelEvents {
  static inline int infoBoxTaps = 0;
  static inline mw::Level* lastLevel = nullptr;
  static void Handle(EventManager::LevelEventType type, mw::Level* level, const mw::Value&) {
    if (type != EventManager::LevelEventType::InfoBoxTapped) return;
    ++infoBoxTaps;
    lastLevel = level;
  }
};

// Effects the HUD plays; long enough that every play keeps its own channel for the whole test.
const char* const kSoundIds[] = {"bubble", "Click", "Woosh", "UIClick"};

std::filesystem::path soundRoot() {
  static audiotest::ScratchDir dir;
  static bool written = false;
  if (!written) {
    for (const char* id : kSoundIds)
      audiotest::writeFile(dir.path() / "Sounds" / (std::string(id) + ".wav"),
                           audiotest::wav16(audiotest::sine16(440, 0.3f, 30.0f, 8000), 1, 8000));
    written = true;
  }
  return dir.path();
}

class Hud {
 public:
  Hud(int width, int height) : h_(eng::HarnessOptions{width, height, 7, {}, {MIRTHWOOD_TEST_DATA, soundRoot()}}) {
    EventManager::Clear();
    EventManager::OnLevelEvent.Subscribe<&LevelEvents::Handle>();
    LevelEvents::infoBoxTaps = 0;
    LevelEvents::lastLevel = nullptr;
    mw::Level::instance = &level;
    ScaleManager::Init(width, height);
    mw::RegisterHudClasses(h_.engine().registry());
    mw::RegisterEffects(h_.engine().registry());
    std::string error;
    loaded = h_.load("HudFixture", &error);
    EXPECT_TRUE(loaded) << error;
    if (!loaded) return;
    eng::Object* cam = h_.world().createObject("Camera");
    cam->setLocalPosition({0, 0, -100});
    cam->addComponent<eng::Camera>()->orthographicSize = 5;
    sounds_ = h_.world().createObject("Sounds")->addComponent<mw::Sounds>();
    sounds_->Init();
    ui = h_.world().find("LevelUI")->getComponent<LevelUI>();
    ui->Init();
    h_.frames(1);
  }
  ~Hud() {
    EventManager::Clear();
    mw::Level::instance = nullptr;
    ScaleManager::screenType = savedType_;
  }

  eng::Harness& h() { return h_; }
  eng::Object* find(const std::string& path) { return h_.world().find("LevelUI/" + path); }
  mw::InfoBox& info() { return *ui->infoBox; }
  mw::TextBox& message() { return *ui->textBox; }
  const std::string& infoText() { return info().textbox->text; }
  eng::Vec3 scaleOf(const std::string& path) { return find(path)->localScale(); }

  // How many times the effect has been played so far.
  int plays(const std::string& id) const {
    int n = 0;
    for (auto& c : sounds_->efxSources)
      if (c.clip() && c.clip()->name() == id) ++n;
    return n;
  }

  ProbeLevel level;
  LevelUI* ui = nullptr;
  bool loaded = false;

 private:
  ScaleManager::RatioType savedType_ = ScaleManager::screenType;
  eng::Harness h_;
  mw::Sounds* sounds_ = nullptr;
};

constexpr const char* kStory =
    "The old lighthouse keeper left his key somewhere in this room, under the maps or in the chest.";

TEST(InfoBoxTest, TapsAreRefusedAtFirstThenCompleteTheTextThenClose) {
  Hud hud(1280, 720);
  ASSERT_TRUE(hud.loaded);
  hud.ui->ShowInfo(kStory, {0, 0, 0});
  hud.h().seconds(0.5f);
  ASSERT_TRUE(hud.info().writing());
  std::string typedSoFar = hud.infoText();
  EXPECT_GT(typedSoFar.size(), 0u);
  EXPECT_LT(typedSoFar.size(), std::string(kStory).size());

  // Within 0.8 s a tap does nothing: the typing goes on and the box stays.
  hud.find("InfoBox/TapArea")->getComponent<eng::HudButton>()->click();
  hud.h().frames(3);
  EXPECT_TRUE(hud.info().writing());
  EXPECT_TRUE(hud.info().shown);
  EXPECT_GT(hud.infoText().size(), typedSoFar.size());

  // After 0.8 s, while typing: the first tap completes the text and does nothing else.
  hud.h().seconds(0.4f);
  ASSERT_TRUE(hud.info().writing()) << "the story must still be typing for this step";
  ASSERT_TRUE(hud.h().tapObject("LevelUI/InfoBox/TapArea"));
  EXPECT_FALSE(hud.info().writing());
  EXPECT_EQ(hud.infoText(), kStory);
  EXPECT_TRUE(hud.info().shown);
  EXPECT_EQ(LevelEvents::infoBoxTaps, 0);

  // The second tap closes the box and tells the level.
  ASSERT_TRUE(hud.h().tapObject("LevelUI/InfoBox/TapArea"));
  EXPECT_FALSE(hud.info().shown);
  EXPECT_FALSE(hud.find("InfoBox")->activeSelf());
  EXPECT_EQ(LevelEvents::infoBoxTaps, 1);
  EXPECT_EQ(LevelEvents::lastLevel, &hud.level);

  // Without auto-close the tap is announced and the box stays; without tap-close there is no tap area.
  hud.ui->ShowInfo("Short.", {0, 0, 0}, /*autoClose=*/false);
  hud.h().seconds(1.5f);
  ASSERT_TRUE(hud.h().tapObject("LevelUI/InfoBox/TapArea"));
  EXPECT_EQ(LevelEvents::infoBoxTaps, 2);
  EXPECT_TRUE(hud.info().shown);
  hud.ui->ShowInfo("Watch.", {0, 0, 0}, true, /*tapClose=*/false);
  EXPECT_FALSE(hud.find("InfoBox/TapArea")->activeSelf());
}

TEST(InfoBoxTest, TypesWholeCharactersNotBytes) {
  Hud hud(1280, 720);
  ASSERT_TRUE(hud.loaded);
  hud.ui->ShowInfo("Çok güzel, değil mi?", {0, 0, 0});
  for (int i = 0; i < 40; ++i) {
    hud.h().frames(1);
    // Every partial text is valid UTF-8 (a cut character would decode to U+FFFD).
    EXPECT_EQ(eng::utf8::decode(hud.infoText()).find(U'\uFFFD'), std::u32string::npos) << hud.infoText();
  }
  EXPECT_EQ(hud.infoText(), "Çok güzel, değil mi?");
}

struct InfoLayoutCase {
  int width, height;
  eng::Vec3 firstPosition;  // default position plus the screen's adjustment, y capped at 200
  eng::Vec3 movedPosition;  // (100, 50) plus the adjustment
  float scale;
};

class InfoBoxLayoutTest : public ::testing::TestWithParam<InfoLayoutCase> {};

TEST_P(InfoBoxLayoutTest, AppearsAtTheAdjustedPositionThenMovesWithAWhoosh) {
  const InfoLayoutCase& c = GetParam();
  Hud hud(c.width, c.height);
  ASSERT_TRUE(hud.loaded);
  hud.ui->ShowInfo("Hello.", {0, 0, 0});
  hud.h().frames(1);
  EXPECT_EQ(hud.find("InfoBox")->localPosition(), c.firstPosition);
  EXPECT_NEAR(hud.scaleOf("InfoBox").x, 0.001f, 1e-6f);
  EXPECT_FLOAT_EQ(hud.find("InfoBox/Hero")->localPosition().y, mw::InfoBox::HERO_HIDDEN_Y);
  EXPECT_EQ(hud.plays("bubble"), 0) << "the bubble sound waits for the box to grow";
  float lensRest = hud.find("InfoBox/Lens")->localPosition().y;
  hud.h().seconds(1.3f);  // the lens is being lifted (1.2 s to 1.4 s)
  EXPECT_GT(hud.find("InfoBox/Lens")->localPosition().y, lensRest + mw::InfoBox::LENS_LIFT / 2);
  hud.h().seconds(0.5f);
  EXPECT_FLOAT_EQ(hud.scaleOf("InfoBox").x, c.scale);
  EXPECT_FLOAT_EQ(hud.find("InfoBox/Hero")->localPosition().y, mw::InfoBox::HERO_SHOWN_Y);
  EXPECT_FLOAT_EQ(hud.find("InfoBox/Lens")->localPosition().y, lensRest);
  EXPECT_EQ(hud.plays("bubble"), 1);

  // Shown again while up: it travels and whooshes, but only when it has somewhere to go.
  hud.ui->ShowInfo("Over here.", {100, 50, 0});
  hud.h().seconds(0.7f);
  EXPECT_EQ(hud.find("InfoBox")->localPosition(), c.movedPosition);
  EXPECT_EQ(hud.plays("Woosh"), 1);
  hud.ui->ShowInfo("Still here.", {100, 50, 0});
  hud.h().seconds(0.7f);
  EXPECT_EQ(hud.plays("Woosh"), 1);
  EXPECT_EQ(hud.plays("bubble"), 1) << "no second pop-up while the box is up";
  // Back to the default place: the same cap as on appearing keeps its top on screen.
  hud.ui->ShowInfo("Back again.", {0, 0, 0});
  hud.h().seconds(0.7f);
  EXPECT_EQ(hud.find("InfoBox")->localPosition(), c.firstPosition);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, InfoBoxLayoutTest,
                         ::testing::Values(InfoLayoutCase{1280, 720, {40, 150, 0}, {100, 50, 0}, 1.0f},
                                           InfoLayoutCase{1024, 768, {70, 200, 0}, {130, 160, 0}, 0.8f}));

TEST(TextBoxTest, SameMessageIsIgnoredAndADifferentOneReplacesAndPopsAgainAfterTheDelay) {
  Hud hud(1280, 720);
  ASSERT_TRUE(hud.loaded);
  hud.ui->DisplayMessage("A crab! It pinches.");
  hud.h().frames(1);
  ASSERT_TRUE(hud.message().shown);
  EXPECT_TRUE(hud.find("MessageCatcher")->activeSelf());
  EXPECT_FLOAT_EQ(hud.scaleOf("MessageBox").x, 0.5f) << "the pop starts from half size";
  EXPECT_EQ(hud.plays("bubble"), 1);
  hud.h().seconds(1.0f);
  EXPECT_FLOAT_EQ(hud.scaleOf("MessageBox").x, 1.0f);

  hud.ui->DisplayMessage("A crab! It pinches.");
  hud.h().frames(2);
  EXPECT_FLOAT_EQ(hud.scaleOf("MessageBox").x, 1.0f);
  EXPECT_EQ(hud.plays("bubble"), 1);

  hud.ui->DisplayMessage("The crab went back under its rock.", 0.5f);
  EXPECT_EQ(hud.message().textfield->text, "The crab went back under its rock.");
  hud.h().seconds(0.4f);
  EXPECT_FLOAT_EQ(hud.scaleOf("MessageBox").x, 1.0f) << "no pop before the delay";
  EXPECT_EQ(hud.plays("bubble"), 1);
  int frames = 24;
  while (hud.plays("bubble") < 2 && frames < 40) {
    hud.h().frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1) << "pops 0.5 s after the call";
  EXPECT_FLOAT_EQ(hud.scaleOf("MessageBox").x, 0.5f) << "pops again from half size";

  // The close button hides box and catcher with a click.
  hud.h().seconds(1.0f);
  ASSERT_TRUE(hud.h().tapObject("LevelUI/MessageBox/Background/CloseButton"));
  EXPECT_FALSE(hud.message().shown);
  EXPECT_FALSE(hud.find("MessageBox")->activeSelf());
  EXPECT_FALSE(hud.find("MessageCatcher")->activeSelf());
  EXPECT_EQ(hud.plays("Click"), 1);

  // A tap anywhere else lands on the catcher, which closes the box too.
  hud.ui->DisplayMessage("Another remark.");
  hud.h().seconds(0.9f);
  hud.h().tap({640, 40});
  EXPECT_FALSE(hud.message().shown);

  // A camera change cancels a message still waiting to appear.
  hud.ui->DisplayMessage("Too late.", 0.5f);
  hud.ui->HandleCameraChange();
  hud.h().seconds(1.0f);
  EXPECT_FALSE(hud.message().shown);
  hud.ui->DisplayMessage("");
  hud.h().frames(2);
  EXPECT_FALSE(hud.message().shown) << "an empty text shows no bubble";
}

TEST(TextBoxTest, WithoutASpeakerTheTailStaysDownAndTurnsLeftOrRightAtRandom) {
  Hud hud(1280, 720);
  ASSERT_TRUE(hud.loaded);
  std::set<float> xs, ys;
  for (int i = 0; i < 24; ++i) {
    hud.ui->DisplayMessage("Remark " + std::to_string(i));
    eng::Vec3 s = hud.scaleOf("MessageBox/Background");
    EXPECT_FLOAT_EQ(std::fabs(s.x), 1.0f);
    xs.insert(s.x);
    ys.insert(s.y);
  }
  EXPECT_EQ(xs, (std::set<float>{-1, 1}));
  EXPECT_EQ(ys, (std::set<float>{1}));
}

// The tail is drawn at the bubble's lower left; wherever the speaker is, the mirrored picture must put it
// on the speaker's side, and the words must stay on the body rather than on the tail's side.
TEST(TextBoxTest, TailPointsTowardsTheSpeakerOnEveryScreenClass) {
  struct Size {
    int w, h;
  };
  struct Case {
    float dx, dy, mirrorX, mirrorY;
  };
  const Case cases[] = {{-300, -200, 1, 1}, {300, -200, -1, 1}, {-300, 250, 1, -1}, {300, 250, -1, -1}};
  for (Size size : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
    Hud hud(size.w, size.h);
    ASSERT_TRUE(hud.loaded);
    int n = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " speaker at " + std::to_string(c.dx) +
                   ", " + std::to_string(c.dy));
      // Where the bubble stands once shown (the narrow layout moves it).
      hud.ui->DisplayMessage("Where am I? " + std::to_string(n++));
      eng::Vec2 at = mw::Utils::HudPosition(*hud.find("MessageBox"));
      hud.ui->DisplayMessage("Over here! " + std::to_string(n++), 0, eng::Vec2{at.x + c.dx, at.y + c.dy});
      eng::Vec3 s = hud.scaleOf("MessageBox/Background");
      EXPECT_GT(s.x * c.mirrorX, 0);
      EXPECT_GT(s.y * c.mirrorY, 0);
      // Tail below: the body and its words are above the middle, and the other way round.
      EXPECT_GT(hud.find("MessageBox/Text")->localPosition().y * c.mirrorY, 0);
    }
  }
}

TEST(LevelUITest, BackButtonIgnoresClicksForTheFirstTenthOfASecond) {
  Hud hud(1280, 720);
  ASSERT_TRUE(hud.loaded);
  hud.ui->ShowBackButton();
  ASSERT_TRUE(hud.find("BackButton")->activeSelf());
  ASSERT_TRUE(hud.h().tapObject("LevelUI/BackButton"));  // released 2 frames (0.033 s) after showing
  EXPECT_EQ(hud.level.goBacks, 0);
  hud.h().seconds(0.1f);
  ASSERT_TRUE(hud.h().tapObject("LevelUI/BackButton"));
  EXPECT_EQ(hud.level.goBacks, 1);

  // The end of the guard does not undo a button switched off meanwhile (a cut scene).
  hud.ui->ShowBackButton();
  hud.ui->EnableBackButton(false);
  hud.h().seconds(0.2f);
  ASSERT_TRUE(hud.h().tapObject("LevelUI/BackButton"));
  EXPECT_EQ(hud.level.goBacks, 1);
  hud.ui->EnableBackButton(true);
  ASSERT_TRUE(hud.h().tapObject("LevelUI/BackButton"));
  EXPECT_EQ(hud.level.goBacks, 2);
  hud.ui->HideBackButton();
  EXPECT_FALSE(hud.find("BackButton")->activeSelf());
}

struct LayoutCase {
  int width, height;
  ScaleManager::RatioType type;
  eng::Vec3 optionsPosition, optionsScale, helpPosition, helpScale, backPosition;
  eng::Vec2 bubbleSize, textSize;
};

class LevelUILayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LevelUILayoutTest, ButtonsAndBubbleFollowTheScreenClass) {
  const LayoutCase& c = GetParam();
  Hud hud(c.width, c.height);
  ASSERT_TRUE(hud.loaded);
  ASSERT_EQ(ScaleManager::screenType, c.type);
  EXPECT_EQ(hud.find("OptionsButton")->localPosition(), c.optionsPosition);
  EXPECT_EQ(hud.scaleOf("OptionsButton"), c.optionsScale);
  EXPECT_EQ(hud.find("HintButton")->localPosition(), c.helpPosition);
  EXPECT_EQ(hud.scaleOf("HintButton"), c.helpScale);
  EXPECT_EQ(hud.find("BackButton")->localPosition(), c.backPosition);
  EXPECT_EQ(hud.find("MessageBox/Background")->getComponent<eng::HudRect>()->sizeDelta, c.bubbleSize);
  EXPECT_EQ(hud.find("MessageBox/Text")->getComponent<eng::HudRect>()->sizeDelta, c.textSize);

  // The hint button hides to nothing and comes back to its own layout scale.
  auto* hint = hud.find("HintButton")->getComponent<eng::HudButton>();
  hud.ui->HideHelpButton(true);
  EXPECT_EQ(hud.scaleOf("HintButton"), (eng::Vec3{0, 0, 0}));
  EXPECT_FALSE(hint->interactable);
  hud.ui->ShowHelpButton(false);
  EXPECT_TRUE(hint->interactable);
  hud.h().seconds(0.5f);
  EXPECT_EQ(hud.scaleOf("HintButton"), c.helpScale);
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, LevelUILayoutTest,
                         ::testing::Values(
                             // 4:3: one bottom row, options drawn mirrored.
                             LayoutCase{1024,
                                        768,
                                        ScaleManager::RatioType::Narrow,
                                        {-62, -305, 0},
                                        {-0.9f, 0.9f, 1},
                                        {-175, -305, 0},
                                        {0.9f, 0.9f, 1},
                                        {62, -305, 0},
                                        {600, 135},
                                        {538, 90.43f}},
                             // 16:9: the scene's corners with the bubble's own size.
                             LayoutCase{1280,
                                        720,
                                        ScaleManager::RatioType::HD,
                                        {-70, 290, 0},
                                        {1, 1, 1},
                                        {-70, -290, 0},
                                        {1, 1, 1},
                                        {70, 290, 0},
                                        {738, 135},
                                        {669.49f, 90.43f}},
                             // 19.5:9: the scene's layout untouched.
                             LayoutCase{1560,
                                        720,
                                        ScaleManager::RatioType::Wide,
                                        {-70, 290, 0},
                                        {1, 1, 1},
                                        {-70, -290, 0},
                                        {1, 1, 1},
                                        {70, 290, 0},
                                        {800, 135},
                                        {730, 90.43f}}));

class HintArrowTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(HintArrowTest, PointsAtTheScreenPositionOfItsTarget) {
  auto [w, hgt] = GetParam();
  Hud hud(w, hgt);
  ASSERT_TRUE(hud.loaded);
  eng::Object* arrow = hud.find("HintArrow");
  EXPECT_FALSE(arrow->activeSelf()) << "hidden by Init";
  eng::Object* target = hud.h().world().createObject("Target");
  target->setLocalPosition({2, 1, 0});
  // Camera at the origin with half-height 5: the target is 2 and 1 tenths of the screen height off centre.
  float ppu = hgt / 10.0f;
  eng::Vec2 expected{w / 2.0f + 2 * ppu, hgt / 2.0f - 1 * ppu};
  auto at = [&] { return *eng::ScriptRunner::screenPointOf(hud.h().engine(), *arrow); };

  hud.ui->ShowHintArrow(target);
  ASSERT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(at().x, expected.x, 0.05f);
  EXPECT_NEAR(at().y, expected.y, 0.05f);
  EXPECT_TRUE(hud.find("HintArrow/Arrow")->activeSelf());
  EXPECT_FALSE(hud.find("HintArrow/Hand")->activeSelf());

  // A component's object, in slide mode, with the log line.
  eng::Object* slideTarget = hud.h().world().createObject("Lever");
  slideTarget->setLocalPosition({-3, -2, 0});
  auto* lever = slideTarget->addComponent<mw::BaseComponent>();
  hud.h().clearLogs();
  hud.ui->ShowHintArrow(lever, false);
  EXPECT_TRUE(hud.h().logged("ShowHintArrow Lever"));
  EXPECT_NEAR(at().x, w / 2.0f - 3 * ppu, 0.05f);
  EXPECT_NEAR(at().y, hgt / 2.0f + 2 * ppu, 0.05f);
  EXPECT_FALSE(hud.find("HintArrow/Arrow")->activeSelf());
  EXPECT_TRUE(hud.find("HintArrow/Hand")->activeSelf());

  // A HUD position (pixels from the lower-left corner) keeps the mode; a missing target hides the arrow.
  hud.ui->ShowHintArrow(eng::Vec2{100, 200});
  EXPECT_NEAR(at().x, 100, 0.05f);
  EXPECT_NEAR(at().y, hgt - 200.0f, 0.05f);
  EXPECT_TRUE(hud.find("HintArrow/Hand")->activeSelf());
  hud.ui->ShowHintArrow(static_cast<eng::Object*>(nullptr));
  EXPECT_FALSE(arrow->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, HintArrowTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}));

}  // namespace
