// Level 2, the fish-lock tower: the walkthrough played through real input at both screen shapes, then
// the rules of its parts: the fish lock, the monkey's ball, and the close-ups that close once used up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "game/inventory/inventory.h"
#include "game/levels/level02/level2.h"
#include "game/levels/level02/level2_animators.h"
#include "game/levels/level02/monkey_views.h"
#include "game/levels/level02/street_views.h"
#include "game/levels/level02/tower_door_view.h"
#include "game/progress/game_data.h"
#include "game/progress/model.h"
#include "game/progress/save_load.h"
#include "game/scene/character.h"
#include "game/scene/slider.h"
#include "game/scene/touchable.h"
#include "tests/levels/level_fixture.h"

namespace {

using mw::EventManager;
using VE = EventManager::ViewEventType;

// --- the walkthrough, played by the game itself with its Main scene on a fresh data folder ---

class Level2Walkthrough : public ::testing::TestWithParam<const char*> {};

// The run must end with code 0, send each listed event and send no hint event. The events are
// looked up one by one, so their order is not checked here.
TEST_P(Level2Walkthrough, PlaysFromTheFirstViewToTheExit) {
  mwtest::GameRun r = mwtest::PlayLevel(
      2, "--size " + std::string(GetParam()) + " --script '" + mwtest::LevelScript("level02.script") + "'");
  EXPECT_EQ(r.code, 0) << r.tail();
  for (const char* e : {"LevelStart_2", "CollectItem_Hammer2", "UseItem_BananaTarget_Banana2", "LEVEL2_FLOOR_LID_MOVED",
                        "UseItem_LockedDoor_Key2", "UseItem_Amphora_Hammer2", "UseItem_YellowFishTarget_YellowFish2",
                        "UseItem_VioletFishTarget_VioletFish2", "UseItem_PinkFishTarget_PinkFish2",
                        "UseItem_GreenFishTarget_GreenFish2", "LEVEL2_TOWER_DOOR_OPENED", "LevelComplete_2"})
    EXPECT_TRUE(r.sent(e)) << e << "\n" << r.tail();
  // Searching for the bare prefix catches a hint of whatever id, since only the part after it
  // would differ.
  EXPECT_EQ(r.events.find("ActivatedHint_"), std::string::npos) << "played without hints";
}

INSTANTIATE_TEST_SUITE_P(BothScreenShapes, Level2Walkthrough, ::testing::Values(mwtest::kWide, mwtest::kTablet),
                         [](const auto& info) { return mwtest::ShapeName(info.param); });

// --- the level's parts, in its own scene ---

using mwtest::StoryLog;

// These ids go to Enter, view and OpenView and have to match the ids the level gives its views. Id
// 0 is the one Leave goes back to.
constexpr int TOWER_DOOR_VIEW = 1;
constexpr int MARKET_VIEW = 2;
constexpr int MAIL_VIEW = 3;
constexpr int BALCONY_VIEW = 6;
// Index i means the same fish here, in kFishTargets and in the door view's own fish array, so all
// three have to keep one order. That is why index 3 stands for the green fish in the tests below.
const std::array<const char*, 4> kFish{"YellowFish2", "VioletFish2", "PinkFish2", "GreenFish2"};
const std::array<const char*, 4> kFishTargets{
    "Level2/TowerDoorView/YellowFishTarget", "Level2/TowerDoorView/VioletFishTarget",
    "Level2/TowerDoorView/PinkFishTarget", "Level2/TowerDoorView/GreenFishTarget"};

struct Level2Test : mwtest::LevelFixture {
  Level2Test() : LevelFixture({"ballHit", "Woosh", "scratch", "unlock", "gateOpenSmall"}) {}
  // The log is static and outlives a test, so it is emptied first or counts would carry over from
  // the test before. If the level fails to load, the fatal assert keeps the test body from running
  // on a missing scene.
  void SetUp() override {
    StoryLog::events.clear();
    ASSERT_TRUE(LoadLevel(2));
    EventManager::OnViewEvent.Subscribe<&StoryLog::On>();
  }
  // Opens view 0 directly instead of tapping a way back, then runs one frame so that whatever a
  // view does on being left has happened before the checks.
  void Leave() {
    level()->OpenView(0);
    h.frames(1);
  }
  // Drags from the object's own place on screen by an offset in screen units: {300, 0} goes right,
  // {-380, 0} goes left. The half second afterwards lets the effects of the release play out.
  void Slide(const std::string& path, eng::Vec2 byScreen) {
    eng::Vec2 from = screenOfObject(path);
    h.drag(from, {from.x + byScreen.x, from.y + byScreen.y}, 0.5f);
    h.seconds(0.5f);
  }
  // World depth of target i: the tests expect -5 for the one brought forward and 0 for the rest.
  // The object found is used unchecked, so the path must exist in the scene.
  float TargetZ(int i) const { return find(kFishTargets[static_cast<size_t>(i)])->position().z; }
};

// The fish lock.

TEST_F(Level2Test, ASelectedFishBringsItsOwnTargetForwardAndOtherItemsChangeNothing) {
  Enter(TOWER_DOOR_VIEW);
  give("Key2");
  for (const char* f : kFish) give(f);
  h.seconds(0.1f);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(tapItem(kFish[static_cast<size_t>(i)]));
    h.frames(1);
    // All four depths are read each time, so a target left forward by the previous fish would show
    // up. With the violet fish (i = 1) they must be 0, -5, 0, 0.
    for (int j = 0; j < 4; ++j)
      EXPECT_FLOAT_EQ(TargetZ(j), j == i ? -5.0f : 0.0f) << kFish[static_cast<size_t>(i)] << " " << j;
    // The second tap on the same item empties the hand, so the next round starts with nothing
    // selected.
    ASSERT_TRUE(tapItem(kFish[static_cast<size_t>(i)]));  // deselect
    h.frames(1);
  }
  // The green fish forward, then the key: the order stays as the green fish left it.
  ASSERT_TRUE(tapItem("GreenFish2"));
  h.frames(1);
  ASSERT_TRUE(tapItem("Key2"));
  h.frames(1);
  for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(TargetZ(j), j == 3 ? -5.0f : 0.0f);
  // The tap on the lock with the key lands on the green target, which refuses it.
  ASSERT_TRUE(tap(kFishTargets[3]));
  // The wait gives a wrongly accepted key time to raise the put event; checking at once could pass
  // too early.
  h.seconds(0.8f);
  EXPECT_EQ(StoryLog::count("LEVEL2_GREEN_FISH_PUT"), 0u);
  EXPECT_TRUE(inv()->GetItemOfType("Key2"));
}

// The parameter is the order in which the fish go in, as indices into kFish. It must hold each of
// 0 to 3 once, as every fish is used up by its turn.
struct LockOrder : Level2Test, ::testing::WithParamInterface<std::array<int, 4>> {};

TEST_P(LockOrder, TheLockTurnsOnlyWhenTheFourthFishIsInThenTheDoorLeadsOut) {
  auto* door = view<mw::TowerDoorView>(TOWER_DOOR_VIEW);
  Enter(TOWER_DOOR_VIEW);
  auto* lock = find("Level2/TowerDoorView/DoorLock");
  auto* doorTouch = get<mw::Touchable>("Level2/TowerDoorView/DoorTouch");
  auto order = GetParam();
  // k is the turn and i the fish played in it: {2, 0, 3, 1} puts in pink, yellow, green, then
  // violet.
  for (int k = 0; k < 4; ++k) {
    int i = order[static_cast<size_t>(k)];
    // With every fish in hand the tap lands on the lock wherever the targets overlap.
    UseItem(kFish[static_cast<size_t>(i)], kFishTargets[static_cast<size_t>(i)]);
    EXPECT_TRUE(find(door->fish[static_cast<size_t>(i)]->path())->activeSelf());
    if (k < 3) {
      // Turning takes 2 s in all after the fourth fish (1 s of delay, 1 s of rotation), so 2.5 s
      // is long enough to catch a lock that starts too soon.
      h.seconds(2.5f);
      EXPECT_FALSE(door->LockTurned()) << "after fish " << k + 1;
      EXPECT_FALSE(doorTouch->isEnabled);
      EXPECT_FLOAT_EQ(lock->localRotation(), 0);
      EXPECT_FALSE(find("Level2/TowerDoorView/DoorRim")->activeSelf()) << "no warm rim on a locked door";
    }
  }
  EXPECT_EQ(StoryLog::count("LEVEL2_YELLOW_FISH_PUT") + StoryLog::count("LEVEL2_VIOLET_FISH_PUT") +
                StoryLog::count("LEVEL2_PINK_FISH_PUT") + StoryLog::count("LEVEL2_GREEN_FISH_PUT"),
            4u);
  // 1 s after the fourth fish the lock turns once round in 1 s, then the door can be opened.
  h.seconds(0.8f);
  EXPECT_FALSE(doorTouch->isEnabled);
  // Together with the 0.8 s above this makes at least 2.3 s since the fourth fish, past the 2 s
  // the delay and the turn need.
  h.seconds(1.5f);
  EXPECT_TRUE(door->LockTurned());
  // A whole turn may be stored as 360, 0 or -360. Adding 360 and taking the remainder brings all
  // three to 0.
  EXPECT_NEAR(std::fmod(lock->localRotation() + 360, 360), 0, 0.5f);
  EXPECT_TRUE(doorTouch->isEnabled);
  // The rim is checked a frame after the door became touchable, which gives it an update in which
  // to follow.
  h.frames(1);
  EXPECT_TRUE(find("Level2/TowerDoorView/DoorRim")->activeSelf());

  ASSERT_TRUE(tap("Level2/TowerDoorView/DoorTouch"));
  h.seconds(0.5f);
  EXPECT_EQ(StoryLog::count("LEVEL2_TOWER_DOOR_OPENED"), 1u);
  EXPECT_TRUE(find("Level2/LandView/OpenedDoor")->activeSelf());
  EXPECT_TRUE(find("Level2/FloorLidView/DoorOpened")->activeSelf());
  EXPECT_NEAR(mw::Utils::Alpha(*lock), 0, 0.01f);
  EXPECT_FALSE(level()->IsComplete());
  ASSERT_TRUE(tap("Level2/TowerDoorView/Exit"));
  // The two waits bracket the delay after the exit tap: still incomplete at 0.3 s, complete by 0.7
  // s.
  h.seconds(0.3f);
  EXPECT_FALSE(level()->IsComplete()) << "half a second later";
  h.seconds(0.4f);
  EXPECT_TRUE(level()->IsComplete());
}

// The orders are forward, backward and mixed, and they end on a different fish each time: green,
// yellow and violet.
INSTANTIATE_TEST_SUITE_P(AnyOrder, LockOrder,
                         ::testing::Values(std::array<int, 4>{0, 1, 2, 3}, std::array<int, 4>{3, 2, 1, 0},
                                           std::array<int, 4>{2, 0, 3, 1}));

// The monkey, the ball and the boy.

TEST_F(Level2Test, TheBananaSendsTheBallBouncingFiveTimesEachQuieterAndFreesTheLid) {
  auto* monkey = view<mw::HangingMonkeyView>(mw::Level2::HANGING_MONKEY_VIEW);
  auto* lidDoor = get<mw::Touchable>("Level2/HangingMonkeyView/FloorLidDoor");
  auto* lid = find("Level2/HangingMonkeyView/Lid");
  Enter(mw::Level2::HANGING_MONKEY_VIEW);
  // Before the banana the ball is batted up on every swing, and the lid's close-up is shut.
  h.seconds(3);
  // Only a lower bound is asked for, because how many swings fit into 3 s depends on where the
  // swing starts.
  EXPECT_GE(volumesOf("Woosh").size(), 1u);
  EXPECT_FALSE(lidDoor->isEnabled);
  EXPECT_FALSE(level()->views[mw::Level2::FLOOR_LID_VIEW]->isEnabled);
  tap("Level2/HangingMonkeyView/Boy");
  h.seconds(0.1f);
  // No hit has sounded before the banana, so the five counted later all belong to the bounces it
  // sets off.
  EXPECT_TRUE(volumesOf("ballHit").empty());

  UseItem("Banana2", "Level2/HangingMonkeyView/BananaTarget");
  EXPECT_EQ(StoryLog::count("LEVEL2_BANANA_GIVEN"), 1u);
  EXPECT_TRUE(level()->inCutScene);
  // The lid's close-up opens as soon as the banana is given, but the touch area leading to it from
  // this view follows only when the boy runs off, checked below.
  EXPECT_TRUE(level()->views[mw::Level2::FLOOR_LID_VIEW]->isEnabled);
  EXPECT_TRUE(monkey->bananaGiven());
  EXPECT_FALSE(get<mw::Character>("Level2/HangingMonkeyView/Boy")->isEnabled);
  EXPECT_TRUE(find("Level2/LandView/MonkeyArm/BananaUsed")->activeSelf());
  EXPECT_FALSE(find("Level2/LandView/Boy")->activeSelf());

  h.seconds(1.2f);
  EXPECT_TRUE(lidDoor->isEnabled) << "1 s after the banana the boy runs off the lid";
  EXPECT_TRUE(get<mw::BoyAnimator>("Level2/HangingMonkeyView/Boy")->running());
  // By now more than 7 s have passed since the banana, enough for the cutscene, the shaking of the
  // lid and all the bounces to end.
  h.seconds(6);
  EXPECT_FALSE(level()->inCutScene);
  EXPECT_FALSE(get<mw::LidShake>("Level2/HangingMonkeyView/Lid")->enabled());
  EXPECT_NEAR(lid->localRotation(), 0, 0.01f);
  EXPECT_EQ(monkey->ballBounces(), 5);
  std::vector<float> hits = volumesOf("ballHit");
  ASSERT_EQ(hits.size(), 5u);
  // Comparing neighbours relies on the volumes being listed in the order the hits were played. The
  // last is expected near 1 / 4.5, about 0.222.
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i], hits[i - 1]) << "bounce " << i + 1;
  EXPECT_NEAR(hits[4], 1 / 4.5f, 0.01f);
  // A sixth bounce would come during this extra wait and raise the count.
  h.seconds(3);
  EXPECT_EQ(volumesOf("ballHit").size(), 5u) << "and no more";

  // Leaving the close-up, the ball and the boy are gone from it; the lid's close-up is open.
  Leave();
  EXPECT_FALSE(find("Level2/HangingMonkeyView/Ball")->activeSelf());
  EXPECT_FALSE(find("Level2/HangingMonkeyView/Boy")->activeSelf());
  ASSERT_TRUE(tap("Level2/LandView/LidDoor"));
  h.frames(1);
  EXPECT_EQ(level()->currentViewId, mw::Level2::FLOOR_LID_VIEW);
}

// The close-ups that close for good.

TEST_F(Level2Test, TheFloorLidViewClosesOnceItsFishIsTaken) {
  auto* floor = view<mw::FloorLidView>(mw::Level2::FLOOR_LID_VIEW);
  Enter(mw::Level2::FLOOR_LID_VIEW);
  // The fish is in the scene from the start, but its touch area stays off until the lid has been
  // slid away.
  EXPECT_FALSE(get<mw::Touchable>("Level2/FloorLidView/PinkFishItem")->isEnabled) << "under the lid";
  Slide("Level2/FloorLidView/Lid", {300, 0});
  EXPECT_EQ(StoryLog::count("LEVEL2_FLOOR_LID_MOVED"), 1u);
  EXPECT_FALSE(get<mw::Slider>("Level2/FloorLidView/Lid")->isEnabled);
  // The same lid is drawn in two other views, and sliding it here has to move those copies as
  // well. The two x values differ because each is local to its own parent.
  EXPECT_NEAR(find("Level2/LandView/Lid")->localPosition().x, 5.73f, 1e-4f);
  EXPECT_NEAR(find("Level2/HangingMonkeyView/Lid")->localPosition().x, 4.35f, 1e-4f);
  EXPECT_TRUE(floor->isEnabled);
  ASSERT_TRUE(tap("Level2/FloorLidView/PinkFishItem"));
  h.frames(1);
  // This view closes within a frame of the fish being taken, while the player is still in it; the
  // balcony, by contrast, waits until it is left.
  EXPECT_FALSE(floor->isEnabled);
  EXPECT_TRUE(inv()->GetItemOfType("PinkFish2"));
}

TEST_F(Level2Test, TheMarketClosesAfterItsSecondFishWhateverTheOrder) {
  auto* market = view<mw::MarketView>(MARKET_VIEW);
  Enter(MARKET_VIEW);
  EXPECT_FALSE(find("Level2/MarketView/VioletFishItem")->activeSelf()) << "inside the amphora";
  // The violet fish can be reached only through the amphora, so the hammer has to come before
  // either fish is counted.
  UseItem("Hammer2", "Level2/MarketView/Amphora");
  EXPECT_EQ(StoryLog::count("LEVEL2_AMPHORA_BROKEN"), 1u);
  for (const char* v : {"LandView", "HangingMonkeyView", "BalconyLadderView"})
    EXPECT_TRUE(find(std::string("Level2/") + v + "/BrokenPieces")->activeSelf()) << v;
  EXPECT_TRUE(find("Level2/MarketView/VioletFishItem")->activeSelf());
  EXPECT_EQ(countNamed("Amphora"), 0u) << "the amphora is gone from the street too";
  ASSERT_TRUE(tap("Level2/MarketView/VioletFishItem"));
  h.frames(1);
  EXPECT_TRUE(market->isEnabled);
  // One of the two fish is taken, 2 - 1 = 1, so the view must stay open. The next tap takes the
  // last and closes it.
  EXPECT_EQ(market->FishAvailable(), 1);
  ASSERT_TRUE(tap("Level2/MarketView/YellowFishItem"));
  h.frames(1);
  EXPECT_FALSE(market->isEnabled);
  // Back in the street the stall's warm rim is gone: it leads nowhere now.
  Leave();
  // Two more frames on top of the one in Leave let the street's rims catch up with the closed
  // market. The tower's rim must stay on, which shows that only the market's went out.
  h.frames(2);
  EXPECT_FALSE(find("Level2/LandView/MarketRim")->activeSelf());
  EXPECT_TRUE(find("Level2/LandView/TowerRim")->activeSelf());
}

TEST_F(Level2Test, TheBalconyClosesOnceItsKeyAndHammerHeadAreTaken) {
  auto* balcony = view<mw::BalconyView>(BALCONY_VIEW);
  Enter(BALCONY_VIEW);
  EXPECT_FALSE(get<mw::Touchable>("Level2/BalconyView/KeyItem")->isEnabled) << "under the newspaper";
  ASSERT_TRUE(tap("Level2/BalconyView/HammerItem"));
  h.seconds(0.2f);
  Leave();
  // Leaving with just the hammer head taken must not close the view, or the key under the
  // newspaper would be lost to the player.
  EXPECT_TRUE(balcony->isEnabled) << "the key is still there";
  Enter(BALCONY_VIEW);
  Slide("Level2/BalconyView/Newspaper", {-380, 0});
  // The newspaper is looked up by name and must be gone altogether, not merely moved aside, before
  // the key is tapped.
  EXPECT_EQ(countNamed("Newspaper"), 0u);
  ASSERT_TRUE(tap("Level2/BalconyView/KeyItem"));
  h.seconds(0.2f);
  EXPECT_TRUE(balcony->isEnabled) << "closes as the player leaves";
  Leave();
  EXPECT_FALSE(balcony->isEnabled);
  EXPECT_TRUE(inv()->GetItemOfType("Key2"));
  EXPECT_TRUE(inv()->GetItemOfType("HammerHead2"));
}

TEST_F(Level2Test, TheMailBoxesCloseWhenEveryBoxIsEmptiedAndTheEnvelopeHoldsThePiece) {
  auto* mail = view<mw::MailView>(MAIL_VIEW);
  Enter(MAIL_VIEW);
  EXPECT_FALSE(get<mw::Touchable>("Level2/MailView/GreenFishItem")->isEnabled) << "behind the locked door";
  ASSERT_TRUE(tap("Level2/MailView/LockedDoor"));  // nothing selected: stays shut
  h.seconds(0.5f);
  EXPECT_TRUE(find("Level2/MailView/LockedDoor"));
  // These three boxes open with a plain tap and no item; only LockedDoor needs the key.
  for (const char* d : {"HandleDoor", "LettersDoor", "MapDoor"}) {
    ASSERT_TRUE(tap(std::string("Level2/MailView/") + d)) << d;
    h.seconds(0.5f);
  }
  EXPECT_NEAR(mw::Utils::Alpha(*find("Level2/MailView/OpenDoor1")), 1, 0.01f) << "the box door swings open";
  ASSERT_TRUE(tap("Level2/MailView/HandleItem"));
  h.seconds(0.5f);
  ASSERT_TRUE(tap("Level2/MailView/Envelope"));
  h.seconds(0.5f);
  EXPECT_TRUE(find("Level2/MailView/MapPiece")->activeSelf());
  ASSERT_TRUE(tap("Level2/MailView/MapPiece"));
  // The piece takes time to fly off, and its object has to be gone by the end of it, so the wait
  // is longer than for an ordinary tap.
  h.seconds(3);
  EXPECT_EQ(countNamed("MapPiece"), 0u) << "the piece has flown to the map";
  Leave();
  // Handle and map piece are taken, yet the fish remains, so leaving now must keep the view open.
  // It closes on the second leave, once the key has freed the fish.
  EXPECT_TRUE(mail->isEnabled) << "the locked box still holds its fish";
  Enter(MAIL_VIEW);
  UseItem("Key2", "Level2/MailView/LockedDoor");
  ASSERT_TRUE(tap("Level2/MailView/GreenFishItem"));
  h.seconds(0.5f);
  Leave();
  EXPECT_FALSE(mail->isEnabled);
}

// A second play with the piece already on the map: the envelope opens on nothing and gets no hint.
struct Level2PieceFound : mwtest::LevelFixture {};

TEST_F(Level2PieceFound, TheEnvelopeOpensOnNothingAndIsNotHinted) {
  // The piece must be marked as found before the level loads, because loading decides whether it
  // is in the scene. Level2Test would be too late for this, as its SetUp has already loaded the
  // level when the body starts.
  mw::Model::unlockedPieces[static_cast<size_t>(mw::Model::piecesOrder[2])] = true;
  ASSERT_TRUE(LoadLevel(2));
  h.frames(1);
  EXPECT_EQ(countNamed("MapPiece"), 0u);
  auto* envelope = get<mw::Touchable>("Level2/MailView/Envelope");
  EXPECT_FALSE(envelope->hasHint);
  // The box door in front of the envelope loses its hint too, since behind it there is nothing
  // left to collect.
  EXPECT_FALSE(get<mw::Touchable>("Level2/MailView/MapDoor")->hasHint);
  level()->OpenView(MAIL_VIEW);
  h.frames(1);
  ASSERT_TRUE(tap("Level2/MailView/MapDoor"));
  h.seconds(0.5f);
  ASSERT_TRUE(tap("Level2/MailView/Envelope"));
  h.seconds(1);
  // Even with nothing inside, the envelope can still be tapped open and disappears afterwards.
  EXPECT_EQ(countNamed("Envelope"), 0u);
}

}  // namespace
