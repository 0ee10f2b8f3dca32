// The intro cut scene on its own scene with the intro camera: the dialogue advanced by taps on the
// blocker, the crash and its alarms, the girl's entry, and the skip button.
#include "game/levels/intro/intro.h"

#include <gtest/gtest.h>

#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "game/scene/effects/glow_effect.h"
#include "tests/levels/cut_scene_fixture.h"

namespace {

class IntroWorld : public mwtest::CutSceneWorld {
 public:
  explicit IntroWorld(int width = 640, int height = 360)
      : CutSceneWorld("Level0", mw::CameraManager::introTargetPosition, mw::CameraManager::introCameraSize, width,
                      height) {}

  mw::Intro* intro() { return h().world().find("Intro")->getComponent<mw::Intro>(); }
  bool tapBlocker() { return h().tapObject("IntroHUD/Blocker"); }
  std::string text(const std::string& path) {
    auto* t = h().world().find(path)->getComponent<eng::HudText>();
    return t ? t->text : "";
  }
  // Counts alarm sounds playing on the effect channels now.
  int countAlarm() {
    int n = 0;
    for (auto& c : sounds().efxSources)
      if (c.clip() && c.clip()->name() == "alarmLoud" && c.isPlaying()) ++n;
    return n;
  }
  // The brightest of the alarm lamps and halos.
  float alarmAlpha() {
    float a = 0;
    for (mw::GlowEffect* g : intro()->alarms) a = std::max(a, g->object().getComponent<eng::Sprite>()->color.a);
    return a;
  }
};

TEST(Intro, TapsWalkTheFourLinesAndTheSceneEndsOnce) {
  IntroWorld w;
  ASSERT_TRUE(w.loaded);
  EXPECT_EQ(w.text("IntroHUD/Skip/Label"), mw::Language::GetText("skipIntro"));
  EXPECT_FALSE(w.active("Intro/Hero"));
  w.wait(1.7f);
  EXPECT_FALSE(w.active("Intro/Hero"));
  w.wait(0.2f);
  EXPECT_TRUE(w.active("Intro/Hero")) << "the hero comes up at 1.8 s";
  w.wait(1.2f);  // first bubble at 2.9 s, still growing
  ASSERT_TRUE(w.active("IntroHUD/Bubble1"));
  EXPECT_EQ(w.text("IntroHUD/Bubble1/Text1"), mw::Language::GetText("intro1"));
  EXPECT_TRUE(w.intro()->busy);
  EXPECT_TRUE(w.tapBlocker());
  EXPECT_TRUE(w.active("IntroHUD/Bubble1")) << "a tap while the bubble grows does nothing";
  w.wait(0.8f);
  ASSERT_TRUE(w.tapBlocker());
  EXPECT_FALSE(w.active("IntroHUD/Bubble1"));
  w.wait(1.4f);
  EXPECT_EQ(w.text("IntroHUD/Bubble1/Text1"), mw::Language::GetText("intro2"));
  ASSERT_TRUE(w.tapBlocker());
  EXPECT_FALSE(w.active("IntroHUD/Blocker")) << "no taps between the hero's lines and the girl's";
  EXPECT_EQ(w.alarmAlpha(), 0) << "the alarm lamps are dark before the crash";
  EXPECT_FALSE(w.active("Intro/Hero/Alarmed")) << "he smiles until the crash";
  w.wait(2.1f);
  EXPECT_TRUE(w.active("Intro/Hero/Alarmed")) << "no grin through the crash";
  EXPECT_TRUE(w.intro()->playingAlarmSound) << "the crash 2 s after the second tap starts the alarms";
  EXPECT_TRUE(w.h().world().find("Intro/AlarmLamp1")->getComponent<mw::GlowEffect>()->playing());
  w.wait(0.5f);
  EXPECT_GT(w.alarmAlpha(), 0.3f) << "the lamps light up after the crash";
  EXPECT_FALSE(w.active("Intro/Girl"));
  w.wait(4.0f);
  EXPECT_TRUE(w.active("Intro/Girl"));
  w.wait(3);
  ASSERT_TRUE(w.active("IntroHUD/Bubble2"));
  EXPECT_EQ(w.text("IntroHUD/Bubble2/Text2"), mw::Language::GetText("intro3"));
  EXPECT_TRUE(w.active("Intro/Hero/Alarmed")) << "still shaken while she speaks";
  ASSERT_TRUE(w.tapBlocker());
  w.wait(1.4f);
  ASSERT_TRUE(w.active("IntroHUD/Bubble1"));
  EXPECT_EQ(w.text("IntroHUD/Bubble1/Text1"), mw::Language::GetText("intro4"));
  EXPECT_FALSE(w.active("Intro/Hero/Alarmed")) << "calm again for his last line";
  ASSERT_TRUE(w.tapBlocker());
  EXPECT_FALSE(w.h().logged("IntroComplete"));
  w.wait(1.5f);
  EXPECT_TRUE(w.h().logged("IntroComplete"));
  EXPECT_TRUE(w.intro()->skipped);
  EXPECT_FALSE(w.intro()->playingAlarmSound);
  // The skip button after the end leaves nothing more to do.
  w.h().clearLogs();
  ASSERT_TRUE(w.h().tapObject("IntroHUD/Skip"));
  EXPECT_FALSE(w.h().logged("IntroComplete"));
  // The shell hides the finished intro behind the start screen; its skip button goes with it.
  w.h().world().find("Intro")->setActive(false);
  w.wait(0.1f);
  EXPECT_FALSE(w.active("IntroHUD/Skip"));
}

TEST(Intro, ATapBeforeTheFirstLineAppearsSkipsNoLine) {
  IntroWorld w;
  ASSERT_TRUE(w.loaded);
  w.wait(2.6f);  // the hero has landed (2.4 s) and the blocker is up; his first line comes at 2.9 s
  ASSERT_TRUE(w.active("IntroHUD/Blocker"));
  ASSERT_FALSE(w.active("IntroHUD/Bubble1"));
  ASSERT_TRUE(w.tapBlocker());
  w.wait(0.4f);
  ASSERT_TRUE(w.active("IntroHUD/Bubble1"));
  EXPECT_EQ(w.text("IntroHUD/Bubble1/Text1"), mw::Language::GetText("intro1"));
  EXPECT_EQ(w.intro()->step, 0);
  w.wait(1.5f);
  EXPECT_EQ(w.intro()->step, 0) << "one line at a time, each waiting for its tap";
  EXPECT_EQ(w.text("IntroHUD/Bubble1/Text1"), mw::Language::GetText("intro1"));
}

TEST(Intro, SkippingDuringTheCrashStopsTheAlarmAndEveryPendingStep) {
  IntroWorld w;
  ASSERT_TRUE(w.loaded);
  w.wait(3.9f);
  ASSERT_TRUE(w.tapBlocker());
  w.wait(1.4f);
  ASSERT_TRUE(w.tapBlocker());
  w.wait(3.5f);  // crashed 1.5 s ago: alarms on, the first alarm sound played, the girl not yet in
  ASSERT_TRUE(w.intro()->playingAlarmSound);
  ASSERT_GE(w.countAlarm(), 1);
  ASSERT_TRUE(w.h().tapObject("IntroHUD/Skip"));
  EXPECT_TRUE(w.h().logged("IntroComplete"));
  EXPECT_TRUE(w.intro()->skipped);
  EXPECT_FALSE(w.intro()->playingAlarmSound);
  EXPECT_EQ(w.countAlarm(), 0) << "the ring under way is cut short too";
  w.wait(12);
  EXPECT_FALSE(w.active("Intro/Girl")) << "the girl's entry was pending";
  EXPECT_FALSE(w.active("IntroHUD/Bubble2"));
  EXPECT_FALSE(w.active("IntroHUD/Bubble1"));
  EXPECT_EQ(w.countAlarm(), 0) << "no alarm plays after the skip";
}

TEST(Intro, NarrowScreensShowTheLetterboxBarsAndMoveTheBubbles) {
  IntroWorld w(640, 480);
  ASSERT_TRUE(w.loaded);
  EXPECT_TRUE(w.active("Intro/Bars"));
  auto p = w.h().world().find("IntroHUD/Bubble2")->localPosition();
  EXPECT_FLOAT_EQ(p.x, -298);
  EXPECT_FLOAT_EQ(p.y, 58);
  IntroWorld hd;
  EXPECT_FALSE(hd.active("Intro/Bars"));
  EXPECT_FLOAT_EQ(hd.h().world().find("IntroHUD/Bubble1")->localPosition().x, 206);
}

}  // namespace
