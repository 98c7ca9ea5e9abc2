/*
 * Ends tweens early in three ways: through their handle, through killAllOf, and by destroying
 * their target. The tests start tweens in the fixture's world, advance by quarter-second frames,
 * end them, and compare positions, callback counters and the system's active count. Where a test
 * steps on afterwards, it runs past the tween's normal end, so a tween that had survived would
 * show.
 */
#include "TweenFixture.h"

#include "engine/core/Behaviour.h"

namespace sc {
namespace {

TEST_F(TweenTest, KillStopsWhereItIsKillCompletingJumpsToTheEnd) {
  Transform& plain = makeObject("plain");
  Transform& completing = makeObject("completing");
  int plainCompletes = 0, completingCompletes = 0;
  auto a = tweens.moveTo(plain, {10, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] { ++plainCompletes; });
  // Incremental loops add up, so completing in the first loop must still land on 3 x 10 = 30, not
  // on 10.
  auto b = tweens.moveTo(completing, {10, 0, 0}, 1.0f).setLoops(3, LoopMode::Incremental).onComplete([&] {
    ++completingCompletes;
  });
  steps(1);
  a.kill();
  b.kill(true);
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_FLOAT_EQ(x(completing), 30.0f) << "the end of the last loop";
  // One more second would carry a surviving plain tween to 10; killed after 0.25 s of a linear
  // second it stays at 2.5.
  steps(4);
  EXPECT_FLOAT_EQ(x(plain), 2.5f);
  EXPECT_FLOAT_EQ(x(completing), 30.0f);
  EXPECT_EQ(plainCompletes, 0);
  EXPECT_EQ(completingCompletes, 1);
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesTheLoopUnderWay) {
  Transform& t = makeObject();
  int completes = 0;
  auto handle = tweens.moveTo(t, {10, 0, 0}, 1.0f).setLoops(-1, LoopMode::Yoyo).onComplete([&] { ++completes; });
  steps(5);  // in the second loop, on the way back
  // After 1.25 s the second yoyo loop is running from 10 back to 0. An endless tween has no last
  // loop to jump to, so it finishes this one and ends at 0.
  handle.complete();
  EXPECT_FLOAT_EQ(x(t), 0.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(handle.isActive());
}

// Adds no behaviour; it gives doomed a component other than its transform that can own a delayed
// call.
class Spinner : public Behaviour {};

TEST_F(TweenTest, KillAllOfTakesEveryTweenOfThatObjectOnly) {
  GameObject& doomed = world.createObject("doomed");
  GameObject& spared = world.createObject("spared");
  auto& spinner = doomed.addComponent<Spinner>();
  int calls = 0;
  tweens.moveTo(doomed.transform(), {1, 0, 0}, 1.0f);
  tweens.scaleTo(doomed.transform(), {2, 2, 2}, 1.0f);
  tweens.delayedCall(spinner, 0.5f, [&] { ++calls; });
  auto other = tweens.moveTo(spared.transform(), {1, 0, 0}, 1.0f);

  EXPECT_EQ(tweens.killAllOf(doomed), 3) << "tweens on its transform and owned by its components count";
  EXPECT_EQ(tweens.killAllOf(doomed), 0);
  steps(4);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(doomed.transform().position(), Vec3(0.0f));
  EXPECT_FALSE(other.isActive()) << "finished normally";
  EXPECT_EQ(spared.transform().position(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, KillAllOfATransformCanCompleteThem) {
  Transform& t = makeObject();
  tweens.moveTo(t, {3, 0, 0}, 1.0f);
  // Still waiting when killed at 0.25 s, yet completing has to apply its end value and count it.
  tweens.scaleTo(t, {2, 2, 2}, 1.0f).setDelay(5.0f);
  steps(1);
  EXPECT_EQ(tweens.killAllOf(t, true), 2);
  EXPECT_EQ(t.position(), Vec3(3, 0, 0));
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesSilently) {
  GameObject& gone = world.createObject("gone");
  GameObject& freed = world.createObject("freed");
  int updates = 0, completes = 0, freedCalls = 0;
  auto handle = tweens.moveTo(gone.transform(), {10, 0, 0}, 1.0f)
                    .onUpdate([&] { ++updates; })
                    .onComplete([&] { ++completes; });
  tweens.moveTo(freed.transform(), {10, 0, 0}, 1.0f).onUpdate([&] { ++freedCalls; });
  tweens.delayedCall(freed, 0.5f, [&] { ++freedCalls; });
  steps(1);
  world.destroy(gone);
  world.destroyImmediately(freed);  // its memory goes now; the tweens must not touch it
  EXPECT_FALSE(handle.isActive()) << "dying at the end of this frame already counts";
  steps(8);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  // The single call is the move's update in the first frame; the delayed call was due at 0.5 s.
  EXPECT_EQ(freedCalls, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
  handle.kill(true);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, DestroyingTheTargetInsideItsOwnCallbackStopsTheRest) {
  GameObject& object = world.createObject("object");
  int updates = 0, completes = 0;
  // The tween lasts exactly one frame, so its update and completion fall due in the same step, and
  // destroying the target in the first must suppress the second.
  tweens.moveTo(object.transform(), {1, 0, 0}, 0.25f)
      .onUpdate([&] {
        ++updates;
        world.destroy(object);
      })
      .onComplete([&] { ++completes; });
  steps(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, PausedTweensOfDestroyedTargetsAreReleased) {
  GameObject& object = world.createObject("object");
  // A paused tween does not advance, so its release cannot depend on it being played; until then
  // it counts as active.
  tweens.moveTo(object.transform(), {1, 0, 0}, 1.0f).pause();
  steps(1);
  EXPECT_EQ(tweens.activeCount(), 1u);
  world.destroy(object);
  steps(2);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace sc
