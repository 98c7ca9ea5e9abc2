/*
 * Checks how tweens and delayed calls move through time: scaled and unscaled clocks, delays,
 * loops, speed, pausing, curves and the order of callbacks. Targets are read after a known number
 * of quarter-second frames, mostly with linear easing so the expected position follows from simple
 * arithmetic. The later tests cover handles that outlast their tween or world, and durations or
 * delays that cannot be used.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace sc {
namespace {

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroUnscaledOnesDoNot) {
  Transform& scaled = makeObject("scaled");
  Transform& unscaled = makeObject("unscaled");
  tweens.moveTo(scaled, {10, 0, 0}, 1.0f).setEase(Ease::Linear);
  tweens.moveTo(unscaled, {10, 0, 0}, 1.0f).setEase(Ease::Linear).setUnscaledTime();

  world.setTimeScale(0.0f);
  steps(2);
  EXPECT_FLOAT_EQ(x(scaled), 0.0f);
  EXPECT_FLOAT_EQ(x(unscaled), 5.0f);

  world.setTimeScale(2.0f);
  // At scale 2 this frame is worth 0.5 s to the scaled tween, 0 to 5, but still 0.25 s to the
  // other, 5 to 7.5.
  steps(1);
  EXPECT_FLOAT_EQ(x(scaled), 5.0f);
  EXPECT_FLOAT_EQ(x(unscaled), 7.5f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
  Transform& t = makeObject();
  int starts = 0;
  // A delay of 0.6 s ends in the middle of the third frame, which shows whether the remainder of
  // that frame is lost.
  tweens.moveTo(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear).setDelay(0.6f).onStart([&] { ++starts; });
  steps(2);  // 0.5 s: still waiting
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(x(t), 0.0f);

  t.setPosition({2, 0, 0});  // moved by someone else during the delay
  steps(1);                  // 0.75 s: 0.15 s past the delay already count
  EXPECT_EQ(starts, 1);
  // The start is read as 2 when the delay ends, so 8 units remain and 0.15 s of them gives 3.2.
  EXPECT_NEAR(x(t), 2.0f + 8.0f * 0.15f, 1e-5f);
  steps(4);
  EXPECT_FLOAT_EQ(x(t), 10.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, CallbacksComeInOrderAndTheTweenFinishesOnTime) {
  Transform& t = makeObject();
  std::vector<std::string> calls;
  auto handle = tweens.moveTo(t, {1, 0, 0}, 1.0f)
                    .onStart([&] { calls.push_back("start"); })
                    .onUpdate([&] { calls.push_back("update"); })
                    .onComplete([&] { calls.push_back("complete"); });
  steps(3);
  EXPECT_TRUE(handle.isActive());
  EXPECT_FLOAT_EQ(handle.elapsed(), 0.75f);
  EXPECT_FLOAT_EQ(handle.progress(), 0.75f);
  steps(3);
  EXPECT_FALSE(handle.isActive());
  // The fourth update and the completion share the frame that reaches 1 s; the two frames after it
  // add nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "update", "complete"}));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, LoopModes) {
  // 0 -> 10 over one second, linear; sampled at a few times.
  const struct {
    LoopMode mode;
    int loops;
    // Frame numbers must ascend, because the world is only stepped forward between samples. Frame
    // 5 is 1.25 s: a yoyo is a quarter of the way back, at 7.5. Frame 41 is ten full loops and a
    // quarter: an endless yoyo is going forward again at 2.5, an incremental one is at 100 + 2.5.
    std::vector<std::pair<int, float>> framesAndX;  // frames of 0.25 s, expected x
    bool finished;
  } cases[] = {
      {LoopMode::Restart, 2, {{2, 5.0f}, {5, 2.5f}, {8, 10.0f}}, true},
      {LoopMode::Yoyo, 2, {{2, 5.0f}, {5, 7.5f}, {7, 2.5f}, {8, 0.0f}}, true},
      {LoopMode::Yoyo, 3, {{6, 5.0f}, {12, 10.0f}}, true},
      {LoopMode::Incremental, 3, {{2, 5.0f}, {6, 15.0f}, {12, 30.0f}}, true},
      {LoopMode::Yoyo, -1, {{2, 5.0f}, {6, 5.0f}, {41, 2.5f}}, false},
      {LoopMode::Incremental, -1, {{40, 100.0f}, {41, 102.5f}}, false},
  };
  for (const auto& c : cases) {
    // A new world per case starts its clock and tweens afresh.
    World w;
    Transform& t = w.createObject("looper").transform();
    auto handle = w.system<TweenSystem>().moveTo(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear).setLoops(c.loops, c.mode);
    int frame = 0;
    for (auto [at, expected] : c.framesAndX) {
      for (; frame < at; ++frame) w.step(kFrame);
      EXPECT_NEAR(t.position().x, expected, 1e-4f)
          << "mode " << static_cast<int>(c.mode) << " loops " << c.loops << " frame " << at;
    }
    EXPECT_EQ(handle.isActive(), !c.finished) << "mode " << static_cast<int>(c.mode) << " loops " << c.loops;
  }
}

TEST_F(TweenTest, RelativeGoesByAndSpeedBasedTakesDistanceOverSpeed) {
  Transform& by = makeObject("by", {1, 0, 0});
  Transform& fast = makeObject("fast");
  tweens.moveTo(by, {5, 0, 0}, 1.0f).setRelative();
  // With speed-based timing the 5.0 is units per second, so 10 units take 2 s and the tween is
  // halfway after four frames.
  auto timed = tweens.moveTo(fast, {10, 0, 0}, 5.0f).setSpeedBased().setEase(Ease::Linear);  // 5 units/s
  steps(4);
  EXPECT_FLOAT_EQ(x(by), 6.0f);
  EXPECT_FLOAT_EQ(x(fast), 5.0f);
  EXPECT_TRUE(timed.isActive());
  steps(4);
  EXPECT_FLOAT_EQ(x(fast), 10.0f);
  EXPECT_FALSE(timed.isActive());
}

TEST_F(TweenTest, PauseHoldsTheTweenWherePlayResumesIt) {
  Transform& t = makeObject();
  auto handle = tweens.moveTo(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear);
  steps(1);
  handle.pause();
  EXPECT_FALSE(handle.isPlaying());
  EXPECT_TRUE(handle.isActive());
  // The pause lasts longer than the 0.75 s left, so a tween that caught up on resuming would jump
  // to 10 rather than reach 5.
  steps(4);
  EXPECT_FLOAT_EQ(x(t), 2.5f);
  handle.play();
  steps(1);
  EXPECT_FLOAT_EQ(x(t), 5.0f);
}

TEST_F(TweenTest, ATweenStartedInACompleteCallbackRunsFromTheNextFrame) {
  Transform& t = makeObject();
  TweenHandle second;
  tweens.moveTo(t, {1, 0, 0}, 0.5f).setEase(Ease::Linear).onComplete([&] {
    // Starts from x = 1 at 0.5 s and covers 2 units in two frames. Were it also advanced in the
    // frame that created it, x would already be 2 after the first two steps.
    second = tweens.moveTo(t, {3, 0, 0}, 0.5f).setEase(Ease::Linear);
  });
  // Finishes first and frees its slot, so the new tween reuses a slot the frame loop has yet to visit.
  tweens.delayedCall(world.createObject("other"), 0.25f, [] {});
  steps(2);
  EXPECT_FLOAT_EQ(x(t), 1.0f);
  EXPECT_TRUE(second.isActive());
  steps(1);
  EXPECT_FLOAT_EQ(x(t), 2.0f);
  steps(1);
  EXPECT_FLOAT_EQ(x(t), 3.0f);
  EXPECT_FALSE(second.isActive());
}

TEST_F(TweenTest, AnOldHandleNeverReachesTheTweenThatReusedItsSlot) {
  Transform& t = makeObject();
  auto old = tweens.moveTo(t, {1, 0, 0}, 0.25f);
  steps(1);
  ASSERT_FALSE(old.isActive());

  auto fresh = tweens.moveTo(t, {5, 0, 0}, 1.0f).setEase(Ease::Linear);
  old.kill();
  // Calls on a stale handle must do nothing yet still chain. If they reached the new tween, the 3
  // s delay and four loops would keep it active after one second.
  old.setDelay(3.0f).setLoops(4).onComplete([] { ADD_FAILURE() << "stale handle reached a new tween"; });
  steps(4);
  EXPECT_FLOAT_EQ(x(t), 5.0f);
  EXPECT_FALSE(fresh.isActive());
}

TEST_F(TweenTest, HandlesOutliveTheirWorld) {
  TweenHandle kept;
  {
    World w;
    kept = w.system<TweenSystem>().moveTo(w.createObject("o").transform(), {1, 0, 0}, 1.0f);
    EXPECT_TRUE(kept.isActive());
  }
  EXPECT_FALSE(kept.isActive());
  // The world and its tween system are gone by now, so the handle has to notice this before it
  // acts.
  kept.setEase(Ease::InQuad).kill(true);
  EXPECT_EQ(kept.progress(), 0.0f);
}

TEST_F(TweenTest, UnusableTimesAreLoggedAndReplaced) {
  // Set up before the tween, since the messages are logged while moveTo and setDelay run.
  log::Capture capture;
  Transform& t = makeObject();
  int completes = 0;
  tweens.moveTo(t, {4, 0, 0}, -1.0f).setDelay(std::nanf("")).onComplete([&] { ++completes; });
  EXPECT_TRUE(capture.contains("duration of -1 seconds is not usable"));
  EXPECT_TRUE(capture.contains("delay of nan seconds is not usable"));
  steps(1);
  EXPECT_FLOAT_EQ(x(t), 4.0f) << "a zero-length tween ends on its first frame";
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EaseByCurveFollowsTheCurveOverItsKeys) {
  Transform& t = makeObject();
  // Rises to 1 by the middle (time 1 of 2), then back to 0.
  const AnimationCurve upAndDown({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
  // The curve's keys span 2 units of time, stretched over the 1 s tween: 0.5 s reads the key at 1
  // and gives 8, the end reads the key at 2 and gives 0, so the tween finishes where it began.
  tweens.moveTo(t, {8, 0, 0}, 1.0f).setEase(upAndDown);
  steps(2);
  EXPECT_NEAR(x(t), 8.0f, 1e-5f);
  steps(2);
  EXPECT_NEAR(x(t), 0.0f, 1e-5f);
}

TEST_F(TweenTest, DelayedCallsFireOnTheirClock) {
  auto& owner = world.createObject("owner");
  std::vector<int> firedAtFrame;
  world.setTimeScale(0.5f);
  tweens.delayedCall(owner, 0.5f, [&] { firedAtFrame.push_back(world.time().frameCount); });
  // The last argument selects unscaled time, and the minus sign marks this call in the shared
  // list. At half speed the scaled call gains 0.125 s a frame and fires in frame 4; this one fires
  // in frame 2.
  tweens.delayedCall(owner, 0.5f, [&] { firedAtFrame.push_back(-world.time().frameCount); }, true);
  steps(4);
  EXPECT_EQ(firedAtFrame, (std::vector<int>{-2, 4}));
}

}  // namespace
}  // namespace sc
