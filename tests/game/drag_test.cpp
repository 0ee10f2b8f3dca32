/*
 * Tests rail and free dragging by loading small JSON scenes and feeding them pointer input.
 * MotionScene turns world points into screen points, presses, moves and releases the pointer, and
 * steps frames so that eased movement can settle; its log records the events the dragged object
 * sends. Line supplies the nearest point on a segment, DragObject moves along a set of such lines,
 * and Draggable moves freely inside a rectangle. Lines need Init before use, since that is when
 * their end points are worked out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "game/scene/drag_object.h"
#include "game/scene/draggable.h"
#include "game/scene/line.h"
#include "tests/game/motion_test_support.h"

namespace {

using eng::Vec3;
using mwtest::Evt;
using mwtest::MotionScene;

// --- Line ---

TEST(LineTest, NearestPointIsClampedToTheSegment) {
  MotionScene s;
  ASSERT_TRUE(s.Load(R"(
    {"name": "Track", "position": [1, 1], "rotation": 90, "children": [
      {"name": "A", "position": [1, 0]}, {"name": "B", "position": [3, 0]}]},
    {"name": "Rail", "components": [{"class": "Line", "p0": "Track/A", "p1": "Track/B"}]},
    {"name": "Dot", "components": [{"class": "Line", "p0": "Track/A", "p1": "Track/A"}]})"));
  auto* rail = s.Get<mw::Line>("Rail");
  rail->Init();
  // The ends are taken in world space: the track is turned a quarter turn about (1, 1).
  EXPECT_NEAR(rail->points[0].x, 1, 1e-5);
  // A's local (1, 0) turns into (0, 1) and lands on (1, 2); B's (3, 0) lands on (1, 4).
  EXPECT_NEAR(rail->points[0].y, 2, 1e-5);
  EXPECT_NEAR(rail->points[1].y, 4, 1e-5);

  struct Case {
    Vec3 p, expected;
  };
  // The rail runs up x = 1 from y 2 to 4. (3, 3) projects straight across to (1, 3), (-5, 1) lies
  // below the start and (0, 9) above the end, so both are clamped, and (1, 2.5) is already on it.
  for (Case c : {Case{{3, 3}, {1, 3}}, Case{{-5, 1}, {1, 2}}, Case{{0, 9}, {1, 4}}, Case{{1, 2.5f}, {1, 2.5f}}}) {
    Vec3 q = rail->GetPoint(c.p);
    EXPECT_NEAR(q.x, c.expected.x, 1e-5) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(q.y, c.expected.y, 1e-5) << c.p.x << "," << c.p.y;
  }
  auto* dot = s.Get<mw::Line>("Dot");
  // Both ends are the same point, so the squared length a projection divides by is zero; the
  // result must still be a usable point.
  dot->Init();
  Vec3 q = dot->GetPoint({7, 7});
  EXPECT_NEAR(q.x, 1, 1e-5) << "a rail of no length is its start";
  EXPECT_NEAR(q.y, 2, 1e-5);
}

// --- DragObject: an L of two rails, A (-2, 0) to B (0, 0) and B up to C (0, 2) ---

constexpr const char* kRails = R"(
  {"name": "Track", "children": [
    {"name": "A", "position": [-2, 0]}, {"name": "B", "position": [0, 0]}, {"name": "C", "position": [0, 2]}]},
  {"name": "Rail0", "components": [{"class": "Line", "p0": "Track/A", "p1": "Track/B"}]},
  {"name": "Rail1", "components": [{"class": "Line", "p0": "Track/B", "p1": "Track/C"}]},
  {"name": "Knob", "position": [3, -3], "components": [{"class": "CircleCollider", "radius": 0.4},
    {"class": "DragObject", "easing": 0.05, "listeners": ["Log"]}]})";

// Starts each test with the knob on the first rail at A, (-2, 0), although the scene file places
// it off the track at (3, -3).
struct DragObjectTest : ::testing::Test {
  MotionScene s;
  mw::DragObject* knob = nullptr;
  mw::Line* rail0 = nullptr;
  mw::Line* rail1 = nullptr;
  void SetUp() override {
    ASSERT_TRUE(s.Load(kRails));
    knob = s.Get<mw::DragObject>("Knob");
    rail0 = s.Get<mw::Line>("Rail0");
    rail1 = s.Get<mw::Line>("Rail1");
    // Init fills in the rails' world end points, so it comes before the knob is given the rails
    // and put on one.
    rail0->Init();
    rail1->Init();
    knob->SetLines({rail0, rail1});
    knob->PutOnLine(rail0);
  }
  Vec3 At() const { return knob->object().position(); }
};

TEST_F(DragObjectTest, FollowsTheFingerAlongTheRailsAndRoundTheCorner) {
  EXPECT_NEAR(At().x, -2, 1e-6);
  s.Press(MotionScene::Screen(-2, 0));
  s.MoveTo(MotionScene::Screen(-1, 1), 20);  // pulling up and to the right: only the rightward part counts
  EXPECT_NEAR(At().y, 0, 1e-5);
  EXPECT_NEAR(knob->targetPosition.x, -1, 1e-4);
  s.MoveTo(MotionScene::Screen(0, 1), 20);
  s.MoveTo(MotionScene::Screen(0, 2.5f), 30);
  // The knob eases after the finger, so it gets time to catch up before the release decides where
  // it snaps.
  s.h.frames(20);
  EXPECT_NEAR(At().x, 0, 1e-4) << "now on the upright rail";
  EXPECT_GT(At().y, 1.0f);
  s.Release();
  // Snap points are numbered as rail index times 100 plus the end: 0 and 1 on the first rail, 100
  // and 101 on the second.
  EXPECT_EQ(knob->snapPoint, 101) << "the second end of rail 1";
  ASSERT_EQ(s.Log().Count(Evt::Snap), 1);
  EXPECT_EQ(s.Log().Data(Evt::Snap).front(), mw::Value(101));
  s.h.frames(60);
  EXPECT_NEAR(At().y, 2, 1e-4);
  // Snap is sent on release, ahead of Stop, and Finish comes last. Update is filtered out because
  // its count depends on the number of frames.
  EXPECT_EQ(s.Log().TypesWithout(Evt::Update), (std::vector<Evt>{Evt::Start, Evt::Snap, Evt::Stop, Evt::Finish}));
}

TEST_F(DragObjectTest, ReleaseSnapsToTheNearestEndAndTiesGoToTheLaterOne) {
  struct Case {
    float releasedAt;
    int snapPoint;
    float restsAt;
  };
  // Back home to A, on to B, and exactly half way: B.
  for (Case c : {Case{-1.4f, 0, -2}, Case{-0.6f, 1, 0}, Case{-1, 1, 0}}) {
    SCOPED_TRACE(c.releasedAt);
    // Each case starts again from A with an empty log, so the Finish count below belongs to that
    // case alone.
    knob->PutOnLine(rail0);
    s.Log().Clear();
    s.h.drag(MotionScene::Screen(-2, 0), MotionScene::Screen(c.releasedAt, 0), 0.5f);
    // From -1.4 A is 0.6 away and B 1.4, so it goes home; from -1 both are 1 away and the later
    // end wins. B is also the start of the second rail, yet the number expected is 1, that of the
    // rail the knob is on.
    EXPECT_EQ(knob->snapPoint, c.snapPoint);
    s.h.frames(60);
    EXPECT_NEAR(At().x, c.restsAt, 1e-4);
    EXPECT_EQ(s.Log().Count(Evt::Finish), 1);
  }
}

TEST_F(DragObjectTest, WithoutSnapItStaysWhereTheFingerLeftIt) {
  knob->snap = false;
  s.h.drag(MotionScene::Screen(-2, 0), MotionScene::Screen(-1.3f, 0), 0.5f);
  s.h.frames(60);
  // With snap on, the knob would have gone to A at -2, which is 0.7 away against 1.3 for B.
  EXPECT_NEAR(At().x, -1.3f, 1e-3);
  EXPECT_EQ(s.Log().Count(Evt::Snap), 0);
  EXPECT_EQ(s.Log().Count(Evt::Stop), 1);
  EXPECT_EQ(s.Log().Count(Evt::Finish), 1);
}

TEST_F(DragObjectTest, ClosedRailCannotBeTravelledButItsEndsStillSnap) {
  // At the corner with the upright rail closed: pulling up goes nowhere, pulling left still works.
  knob->PutOnLine(rail1);
  rail1->isBlocked = true;
  s.h.drag(MotionScene::Screen(0, 0), MotionScene::Screen(0, 1.5f), 0.5f);
  EXPECT_EQ(knob->snapPoint, 100) << "both rails meet here; ties go to the later rail, the closed one";
  s.h.frames(30);
  EXPECT_NEAR(At().y, 0, 1e-4);
  EXPECT_NEAR(At().x, 0, 1e-4);
  s.Press(MotionScene::Screen(0, 0));
  s.MoveTo(MotionScene::Screen(-0.5f, 0), 20);
  EXPECT_NEAR(knob->targetPosition.x, -0.5f, 1e-4) << "the open rail still travels";
  s.Release();
  // Released at -0.5, the knob is 0.5 from B and 1.5 from A, so it returns to the corner, where
  // the next part starts.
  EXPECT_EQ(knob->snapPoint, 1);
  s.h.frames(30);

  // On the closed rail alone the knob holds its place instead of leaving the track.
  rail0->isBlocked = true;
  // With both rails closed there is nowhere to travel, so a pull away from the track must not move
  // the knob.
  s.h.drag(MotionScene::Screen(0, 0), MotionScene::Screen(2, 2), 0.5f);
  s.h.frames(30);
  EXPECT_NEAR(At().x, 0, 1e-4);
  EXPECT_NEAR(At().y, 0, 1e-4);
}

// --- Draggable: a blanket free to move inside x -2..2, y -1..1 ---

constexpr const char* kBlanket = R"(
  {"name": "Blanket", "components": [{"class": "BoxCollider", "size": [1, 1]},
    {"class": "Draggable", "minX": -2, "maxX": 2, "minY": -1, "maxY": 1, "smoothing": 0.1, "listeners": ["Log"]}]})";

struct DraggableTest : ::testing::Test {
  MotionScene s;
  mw::Draggable* blanket = nullptr;
  void SetUp() override {
    ASSERT_TRUE(s.Load(kBlanket));
    blanket = s.Get<mw::Draggable>("Blanket");
  }
  Vec3 At() const { return blanket->object().position(); }
  // The largest rightward swing over the next frames.
  float Swing(float fromX, int frames = 30) {
    // Starting from 0 means leftward movement counts as no swing. The position is sampled every
    // frame because a nudge comes back, and a look at the end alone would miss it.
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      s.h.frames(1);
      most = std::max(most, At().x - fromX);
    }
    return most;
  }
};

TEST_F(DraggableTest, FollowsTheFingerInsideItsRectangle) {
  s.h.drag(MotionScene::Screen(0, 0), MotionScene::Screen(1.5f, 0.5f), 0.5f);
  s.h.frames(60);
  EXPECT_NEAR(At().x, 1.5f, 1e-3);
  EXPECT_NEAR(At().y, 0.5f, 1e-3);
  EXPECT_FALSE(blanket->hintEnabled) << "a dragged object is not hinted again";

  s.h.drag(MotionScene::Screen(1.5f, 0.5f), MotionScene::Screen(6, -5), 0.5f);
  s.h.frames(60);
  EXPECT_NEAR(At().x, 2, 1e-3) << "held on the rectangle's edge";
  EXPECT_NEAR(At().y, -1, 1e-3);
  // Unlike DragObject, a drag here sends neither Snap nor Finish, even when it ends on the
  // rectangle's edge.
  EXPECT_EQ(s.Log().TypesWithout(Evt::Update), (std::vector<Evt>{Evt::Start, Evt::Stop, Evt::Start, Evt::Stop}));
}

TEST_F(DraggableTest, TouchWithoutSidewaysMovementNudges) {
  struct Case {
    const char* what;
    float dx, dy;
    bool reactOnTap;
    float swing;
  };
  // Only sideways distance separates a drag from a tap: 0.8 straight up still nudges, and so does
  // 0.015 across, while 0.5 across is a real move and must not.
  for (Case c : {Case{"tap", 0, 0, true, 0.3f}, Case{"up only", 0, 0.8f, true, 0.3f},
                 Case{"1.5 px sideways", 0.015f, 0, true, 0.3f}, Case{"no reaction", 0, 0, false, 0},
                 Case{"a real move", 0.5f, 0, true, 0}}) {
    SCOPED_TRACE(c.what);
    blanket->reactOnTap = c.reactOnTap;
    // Read anew for each case, because the press has to land on the blanket wherever the previous
    // case left it.
    Vec3 from = At();
    s.h.drag(MotionScene::Screen(from.x, from.y), MotionScene::Screen(from.x + c.dx, from.y + c.dy), 0.3f);
    // The heading: where the nudge started, or where a real move is going.
    float x = blanket->position.x;
    // A real move approaches its heading from the left and does not pass it, so its swing is 0; a
    // nudge goes about 0.3 beyond its start.
    EXPECT_NEAR(Swing(x), c.swing, 0.02f);
    s.h.frames(60);
    // Whatever a nudge does to these two while it runs, they must end up on and at the scene's
    // 0.1, or the next drag would move differently.
    EXPECT_TRUE(blanket->doUpdate);
    EXPECT_FLOAT_EQ(blanket->smoothing, 0.1f);
    if (c.swing > 0) {
      EXPECT_NEAR(At().x, x, 1e-4) << "back where it was";
    }
  }
}

}  // namespace
