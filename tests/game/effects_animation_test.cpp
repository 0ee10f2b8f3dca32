// Frame animations and the components around them: the snail, offsetting copies, key-frame sounds,
// drawing-order shifts.
#include <set>

#include "engine/core/resources.h"
#include "engine/hud/canvas.h"
#include "engine/hud/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/weak.h"
#include "game/scene/effects/animation_helpers.h"
#include "game/scene/effects/reorder_sprite.h"
#include "game/scene/effects/snail.h"
#include "game/scene/effects/sprite_anim.h"
#include "tests/game/effects_test_support.h"

namespace mwtest {
namespace {

using eng::Vec3;

// Builds a named set whose pictures are the name followed by an index from 0, so set("a", 4) holds
// "a0" to "a3". The tests rely on this to read the set and the frame straight off the sprite's
// picture.
mw::AnimSpriteSet set(const std::string& name, int count) {
  mw::AnimSpriteSet s{name, {}};
  for (int i = 0; i < count; ++i) s.Anim_Sprites.push_back(name + std::to_string(i));
  return s;
}

// make() stores the object and its sprite in the fixture, and gaps() and the tests read them from
// there. A second make() points both at the new object, so a test that builds several animations
// has to finish with one before making the next.
class SpriteAnimTest : public EffectsTest {
 protected:
  // An object with a sprite and an animation over sets "a" (4 pictures) and "b" (3).
  mw::SpriteAnim* make(const std::function<void(mw::SpriteAnim&)>& setup = {}) {
    obj = object("Anim");
    sprite = attach<eng::Sprite>(obj);
    return attach<mw::SpriteAnim>(obj, [&](mw::SpriteAnim& a) {
      // The default sets are assigned before setup runs, so a test can replace them or rely on
      // their lengths of 4 and 3.
      a.AnimationSets = {set("a", 4), set("b", 3)};
      if (setup) setup(a);
    });
  }
  // Steps until the sprite's picture changes `count` times, returning the frames between changes.
  std::vector<int> gaps(int count, int limit = 2000) {
    // The first entry counts from the call, not from a picture change, so it includes any start-up
    // frames and callers should not compare it with the rest. If the picture stops changing, the
    // limit ends the loop and the result is shorter than asked, which callers have to check.
    std::vector<int> out;
    std::string last = sprite->picture;
    int n = 0;
    for (int i = 0; i < limit && static_cast<int>(out.size()) < count; ++i) {
      world.step(kFrame);
      ++n;
      if (sprite->picture != last) {
        out.push_back(n);
        n = 0;
        last = sprite->picture;
      }
    }
    return out;
  }
  eng::Object* obj = nullptr;
  eng::Sprite* sprite = nullptr;
};

TEST_F(SpriteAnimTest, FramesAdvanceOnceMoreThanSpeedHasPassed) {
  struct Case {
    float speed;
    int framesPerStep;  // at 60 frames a second
  };
  for (Case c : {Case{0.07f, 5}, Case{0.04f, 3}, Case{0.12f, 8}}) {
    SCOPED_TRACE(c.speed);
    auto* a = make([&](auto& x) {
      x.speed = c.speed;
      x.playing = true;
      x.loop = true;
      x.maxInterval = -1;
    });
    std::vector<int> g = gaps(9);
    // This has to be an ASSERT: with fewer gaps than asked the loop below would check less than
    // intended and could still pass.
    ASSERT_EQ(g.size(), 9u);
    // Starts at 1 because the first gap also contains the start of the animation.
    for (size_t i = 1; i < g.size(); ++i) EXPECT_EQ(g[i], c.framesPerStep);
    EXPECT_TRUE(a->playing);
    obj->destroy();
  }
}

TEST_F(SpriteAnimTest, WithoutLoopItStopsAtTheEndAndRestsOnTheFirstPicture) {
  auto* a = make([](auto& x) { x.playing = true; });
  // Collects the distinct pictures in the order shown, dropping repeats from frames that did not
  // change. The leading empty string is the sprite before the first advance: starting to play does
  // not set "a0", so the first picture to appear is "a1".
  std::vector<std::string> shown;
  sample(60, [&] {
    if (shown.empty() || shown.back() != sprite->picture) shown.push_back(sprite->picture);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"", "a1", "a2", "a3", "a0"}));
  EXPECT_FALSE(a->playing);
  // endFrame is exclusive: 4 means that frames 0 to 3 are shown.
  EXPECT_EQ(a->endFrame, 4) << "-1 becomes the length of set 0";
  EXPECT_EQ(a->frame, 0);
}

// Follows one full round: two runs, a stop, a one-second pause and a restart. Minimum and maximum
// are set so that each random choice has a single outcome, which makes the frame counts below
// exact.
TEST_F(SpriteAnimTest, LoopsForAWholeNumberOfRunsThenPausesAndRepeats) {
  auto* a = make([](auto& x) {
    x.playing = true;
    x.loop = true;
    x.minLoopInterval = 2;
    // The upper bound is exclusive, so the range from 2 to 3 can give nothing but 2.
    x.maxLoopInterval = 3;  // exactly 2 runs
    x.repeat = true;
    x.minInterval = 1;
    x.maxInterval = 1;
    x.soundId = "tick";
    x.startFrame = 1;
  });
  frames(1);
  EXPECT_EQ(a->maxLoop, 2);
  EXPECT_EQ(a->frame, 1);
  // A run from frame 1 to the end is 3 steps of 5 frames; two runs, then it stops.
  frames(30);
  EXPECT_FALSE(a->playing);
  EXPECT_EQ(a->loopCount, 2);
  // Two runs give one sound because the second run ends in the stop instead of looping back.
  ASSERT_EQ(sounds.size(), 1u) << "a sound for each run that loops back";
  EXPECT_EQ(sounds[0].id, "tick");
  EXPECT_EQ(sounds[0].volume, 0.04f);
  seconds(1.05);
  EXPECT_TRUE(a->playing) << "restarts after the pause";
  EXPECT_EQ(a->loopCount, 0);
}

TEST_F(SpriteAnimTest, HideOnCompleteDestroysTheObjectWhenItStops) {
  make([](auto& x) {
    x.playing = true;
    x.hideOnComplete = true;
  });
  // obj is a raw pointer and dangles once the object is destroyed, so the check goes through a
  // weak reference, which turns false instead.
  eng::Weak<eng::Object> weak(obj);
  // Four pictures at five frames each make 20 frames. After 19 the last picture is still up, and
  // the next frame completes the animation and removes the object.
  frames(19);
  EXPECT_TRUE(weak);
  frames(1);
  EXPECT_FALSE(weak);
}

// Walks through the manual controls in sequence on one animation. Each check depends on the frame
// and set left by the call before it, so inserting or reordering calls changes the expected
// pictures.
TEST_F(SpriteAnimTest, ControlsClampWrapAndSwitchSets) {
  auto* a = make();
  frames(1);
  // Set "a" has frames 0 to 3, so a request for frame 10 is clamped to 3.
  a->Stop(10);
  EXPECT_EQ(a->frame, 3);
  EXPECT_EQ(sprite->picture, "a3");
  a->ShowNextFrame();
  EXPECT_EQ(sprite->picture, "a0") << "past the end wraps to the first";
  a->ShowPreviousFrame();
  EXPECT_EQ(sprite->picture, "a3") << "below the first wraps to the last";
  // The frame is still 3 here, but set "b" ends at frame 2. The switch therefore falls back to the
  // first picture rather than clamping to the last.
  a->SetAnimation(1);
  EXPECT_EQ(a->endFrame, 3);
  EXPECT_EQ(sprite->picture, "b0") << "a frame beyond the new set shows its first";
  a->SetFrame(2);
  EXPECT_EQ(sprite->picture, "b2");
  a->SetAnimation(7);  // no such set: nothing to show, frame back to 0
  EXPECT_EQ(a->frame, 0);
  EXPECT_EQ(sprite->picture, "b2");
  a->Stop(-1);
  EXPECT_EQ(a->frame, 0);

  // Goes back to a set that exists, because the index is still the invalid 7 and the playback
  // checks below need pictures.
  a->SetAnimation(0);
  a->Play(0.5f);
  a->FullStop();
  // Waits twice the 0.5 s delay, so a start that was still pending would have shown itself.
  seconds(1);
  EXPECT_FALSE(a->playing) << "FullStop cancels a pending start";
  a->Play(0.5f);
  // The two waits bracket the 0.5 s delay: nothing has started at 0.4 s, and at 0.6 s the
  // animation is playing.
  seconds(0.4);
  EXPECT_FALSE(a->playing);
  seconds(0.2);
  EXPECT_TRUE(a->playing);

  // speed is the time a picture stays up, so a smaller value plays faster. This call brings it
  // down to 0.01 over one second, while SetSpeed below takes effect at once.
  a->IncreaseSpeed(0.01f, 1);
  seconds(1);
  EXPECT_NEAR(a->speed, 0.01f, 1e-6f);
  a->SetSpeed(0.2f);
  EXPECT_EQ(a->speed, 0.2f);
}

TEST_F(SpriteAnimTest, DrivesAHudImageAtThePicturesNativeSize) {
  // The resource roots are global, so they are saved here and put back at the end for the tests
  // that follow. The checks in between are EXPECTs because a failing ASSERT would return before
  // the restore.
  std::vector<std::filesystem::path> saved = eng::Resources::roots();
  eng::Resources::setRoots({MIRTHWOOD_TEST_DATA});
  eng::Object* target = object("Image");
  auto* rect = attach<eng::HudRect>(target);
  auto* image = attach<eng::HudImage>(target);
  eng::Object* driver = object("Driver");
  auto* a = attach<mw::SpriteAnim>(driver, [&](auto& x) {
    // The animation sits on one object and drives another. The size expected below, 100 by 80, is
    // applied to the rect of the target.
    x.animatedObject = target;
    x.AnimationSets = {{"pic", {"media/squares"}}};
  });
  frames(1);
  a->SetFrame(0);
  EXPECT_EQ(image->picture, "media/squares");
  EXPECT_EQ(rect->sizeDelta, (eng::Vec2{100, 80}));
  eng::Resources::setRoots(saved);
}

TEST_F(EffectsTest, SnailWandersLooksAndHidesWhenTouched) {
  eng::Object* o = object("Snail");
  auto* anim = attach<mw::SpriteAnim>(o, [](auto& x) { x.AnimationSets = {set("look", 3)}; });
  auto* s = attach<mw::Snail>(o, [&](auto& x) {
    x.animator = anim;
    x.startPosition = {0, 0, 0};
    x.endPosition = {4, 0, 0};
    x.hidePosition = {2, -1, 0};
    x.speed = 1;
  });
  std::set<int> signs;
  // One round steps 4 frames, 1 s and 1.95 s, about 3.02 s in all, against a snail cycle of
  // roughly 3 s: 1 s of walking and 2 s of looking. The sampling slips by about a frame a round,
  // so six rounds stay well inside the expected states, but many more would not.
  for (int cycle = 0; cycle < 6; ++cycle) {
    frames(1);
    EXPECT_EQ(s->state, mw::Snail::State::walk);
    Vec3 from = o->localPosition();
    frames(2);
    EXPECT_FALSE(anim->playing) << "resting while it crawls";
    float sx = o->localScale().x;
    signs.insert(sx > 0 ? 1 : -1);
    // Direction is shown by the sign of the x scale alone; the size stays 0.25.
    EXPECT_EQ(std::fabs(sx), 0.25f);
    // A walk is expected to be over after about a second wherever the random target lies between 0
    // and 4, so its duration does not depend on the distance.
    seconds(1);
    Vec3 to = o->localPosition();
    EXPECT_EQ(s->state, mw::Snail::State::look);
    EXPECT_GE(to.x, 0.0f);
    EXPECT_LE(to.x, 4.0f);
    EXPECT_EQ(sx > 0, to.x >= from.x) << "faces the way it goes";
    frames(1);
    EXPECT_TRUE(anim->playing) << "looks around while it stops";
    seconds(1.95);  // next point 2 s after arriving
  }
  // Both signs have to turn up within the six walks, so at least one walk went left and one right.
  EXPECT_EQ(signs.size(), 2u);

  s->onTouchDown();
  EXPECT_EQ(s->state, mw::Snail::State::hide);
  // The retreat to hidePosition takes about a second, and about two seconds after that the snail
  // is walking again.
  seconds(1.05);
  EXPECT_EQ(o->localPosition(), (Vec3{2, -1, 0}));
  seconds(2.05);
  EXPECT_EQ(s->state, mw::Snail::State::walk) << "comes out again after a while";

  s->setEnabled(false);
  s->onTouchDown();
  EXPECT_NE(s->state, mw::Snail::State::hide) << "a disabled snail ignores touches";
}

TEST_F(EffectsTest, SnailWithHideSetRetreatsForGoodAfterHideTime) {
  eng::Object* o = object("Snail");
  auto* s = attach<mw::Snail>(o, [&](auto& x) {
    x.endPosition = {4, 0, 0};
    x.hidePosition = {-1, -1, 0};
    x.speed = 0.5f;
    x.hide = true;
    x.hideTime = 3;
  });
  seconds(2.9);
  EXPECT_NE(s->state, mw::Snail::State::hide);
  // Leaves time beyond hideTime for the retreat itself to finish before the position is compared.
  seconds(4);
  EXPECT_EQ(s->state, mw::Snail::State::hide);
  EXPECT_EQ(o->localPosition(), (Vec3{-1, -1, 0}));
  // After a touch the other snail was walking again within about 3.1 s. Twenty seconds without
  // movement shows that this hide is permanent.
  seconds(20);
  EXPECT_EQ(o->localPosition(), (Vec3{-1, -1, 0}));
}

TEST_F(EffectsTest, AnimationOffsetterRestartsCopiesOutOfStep) {
  eng::Object* o = object("Fish");
  o->setLocalPosition({1, 2, 0});
  auto* anim = attach<mw::SpriteAnim>(o, [](auto& x) {
    x.AnimationSets = {set("idle", 2), set("swim", 10)};
    x.loop = true;
    x.maxInterval = -1;
  });
  attach<mw::AnimationOffsetter>(o, [](auto& x) { x.animationName = "swim"; });
  std::set<int> starts;
  // Every round checks the state just after an activation, then disturbs the pose and switches the
  // object off and on. The next round must find the original position and rotation again, with
  // "swim" playing from a newly drawn frame.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(o->localPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(o->localRotation(), 0.0f);
    EXPECT_EQ(anim->currentAnimation, 1);
    EXPECT_TRUE(anim->playing);
    starts.insert(anim->frame);
    frames(7);
    o->setLocalPosition({5, 5, 0});
    o->setLocalRotation(30);
    o->setActive(false);
    o->setActive(true);
  }
  // "swim" has 10 pictures. If the start is drawn evenly among them, 20 draws landing on four or
  // fewer has odds of about two in a million, so the bound of 5 leaves ample room for chance.
  EXPECT_GE(starts.size(), 5u) << "each activation starts at a random point of the cycle";

  eng::Object* other = object("Other");
  attach<mw::AnimationOffsetter>(other, [](auto& x) { x.animationName = "missing"; });
  other->setActive(false);
  other->setActive(true);  // nothing to play: only the pose is reset
  EXPECT_EQ(other->localRotation(), 0.0f);
}

TEST_F(EffectsTest, AnimationSoundPlaysOnlyWhileActive) {
  eng::Object* parent = object("Parent");
  eng::Object* o = object("Crab", parent);
  auto* s = attach<mw::AnimationSound>(o, [](auto& x) {
    x.id = "crabStep";
    x.volume = 0.3f;
    x.randomPitch = true;
  });
  s->PlaySound();
  EXPECT_TRUE(s->onMessage("PlaySound"));
  // The return value tells whether the component recognised the message, so an unknown name gives
  // false and adds no sound.
  EXPECT_FALSE(s->onMessage("Other"));
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].id, "crabStep");
  EXPECT_EQ(sounds[0].volume, 0.3f);
  EXPECT_TRUE(sounds[0].randomPitch);
  // Deactivates the parent rather than the object itself, so the check covers activity inherited
  // from above.
  parent->setActive(false);
  s->PlaySound();
  EXPECT_EQ(sounds.size(), 2u);
}

// Builds a tree with the cases that matter: an object carrying two sprites, a sprite beneath an
// inactive object, and objects without a sprite.
TEST_F(EffectsTest, ReorderSpirteShiftsEverySpriteBelowOnce) {
  eng::Object* root = object("Root");
  eng::Object* a = object("A", root);
  eng::Object* hidden = object("Hidden", root);
  eng::Object* deep = object("Deep", hidden);
  eng::Object* plain = object("Plain", root);
  attach<eng::Sprite>(a);
  attach<eng::Sprite>(a);
  attach<eng::Sprite>(deep);
  a->setSortingOrder(3);
  hidden->setActive(false);
  auto* r = attach<mw::ReorderSpirte>(root, [](auto& x) { x.increment = 5; });
  r->Reorder();
  EXPECT_TRUE(r->onMessage("Reorder"));
  // Reorder ran twice, once directly and once by message, so 3 + 2 * 5 = 13. Shifting per sprite
  // instead of per object would give 23, because this object carries two.
  EXPECT_EQ(a->sortingOrder(), 13);
  // Starts at 0 and gets both shifts even though its parent is inactive.
  EXPECT_EQ(deep->sortingOrder(), 10);
  EXPECT_EQ(plain->sortingOrder(), 0);
  EXPECT_EQ(root->sortingOrder(), 0);
}

}  // namespace
}  // namespace mwtest
