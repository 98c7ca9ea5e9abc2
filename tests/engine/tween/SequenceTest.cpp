/*
 * Tests sequences, timelines that play tweens, intervals, callbacks and other sequences at set
 * times. Each test builds its timeline first, because nothing can be added once it has started,
 * and then advances the world in steps of a quarter second. Positions show where the timeline
 * stands, while marks record which callbacks ran, in what order and at what world time. Looping,
 * nesting, dying objects, killing and misuse are each checked this way.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace sc {
namespace {

class SequenceTest : public TweenTest {
 protected:
  void mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(world.time().time)); }
  std::vector<std::string> marks;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksKeepTheirTimes) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  float value = 0.0f;
  auto seq = tweens.sequence(owner);
  seq.append(tweens.moveTo(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear))        // 0 .. 1
      .join(tweens.scaleTo(t, {2, 2, 2}, 0.5f).setEase(Ease::Linear))         // 0 .. 0.5
      .appendInterval(0.5f)                                                    // 1 .. 1.5
      .append(tweens.moveTo(t, {10, 4, 0}, 1.0f).setEase(Ease::Linear))       // 1.5 .. 2.5
      .insert(0.5f, tweens.tweenBetween(owner, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).setEase(Ease::Linear))
      .insertCallback(2.0f, [&] { mark("inserted"); })
      .appendCallback([&] { mark("appended"); });
  seq.onComplete([&] { mark("complete"); });
  // 1 + 0.5 + 1 from the appended parts. The joined scale ends at 0.5 and the inserted tween at 1,
  // so neither adds length.
  EXPECT_FLOAT_EQ(seq.timelineLength(), 2.5f);

  steps(1);  // 0.25
  EXPECT_FLOAT_EQ(x(t), 2.5f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
  // The inserted tween begins only at 0.5; at 0.75 it is halfway through its half second.
  EXPECT_FLOAT_EQ(value, 0.0f);
  steps(2);  // 0.75
  EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  steps(2);  // 1.25: in the interval
  EXPECT_EQ(t.position(), Vec3(10, 0, 0));
  steps(3);  // 2.0
  EXPECT_FLOAT_EQ(t.position().y, 2.0f);
  EXPECT_EQ(marks, (std::vector<std::string>{"inserted@2.000000"}));
  steps(2);  // 2.5
  EXPECT_EQ(t.position(), Vec3(10, 4, 0));
  // Both fall on 2.5, and the timeline's own callback comes before the completion.
  EXPECT_EQ(marks, (std::vector<std::string>{"inserted@2.000000", "appended@2.500000", "complete@2.500000"}));
  EXPECT_FALSE(seq.isActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, ChildrenStartWhenTheTimelineReachesThem) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  auto seq = tweens.sequence(owner);
  seq.append(tweens.moveTo(t, {1, 0, 0}, 0.5f).onStart([&] { mark("first"); }))
      .append(tweens.moveTo(t, {2, 0, 0}, 0.5f).setDelay(0.25f).onStart([&] { mark("second"); }))
      .join(tweens.delayedCall(owner, 0.5f, [&] { mark("joined-call"); }));
  // The delay counts as part of the child: 0.5 + 0.25 + 0.5. The joined call shares the second
  // move's start at 0.5, not the end of its delay, and so fires at 1.0.
  EXPECT_FLOAT_EQ(seq.timelineLength(), 1.25f);
  steps(5);
  // The first step already carries the timeline to 0.25, hence the first mark; the second move
  // reports its start after its delay, at 0.5 + 0.25.
  EXPECT_EQ(marks, (std::vector<std::string>{"first@0.250000", "second@0.750000", "joined-call@1.000000"}));
  EXPECT_FLOAT_EQ(x(t), 2.0f);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndCallCallbacksEachLoop) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  int begins = 0, ends = 0, completes = 0;
  auto seq = tweens.sequence(owner);
  seq.insertCallback(0.0f, [&] { ++begins; })
      .append(tweens.moveTo(t, {4, 0, 0}, 1.0f).setEase(Ease::Linear))
      .append(tweens.moveTo(t, {4, 4, 0}, 1.0f).setEase(Ease::Linear))
      .appendCallback([&] { ++ends; });
  seq.setLoops(3).onComplete([&] { ++completes; });
  steps(9);  // 2.25: a quarter into the second loop
  // y is back at 0 as well, so the rewind also undid the second move of the loop before.
  EXPECT_EQ(t.position(), Vec3(1, 0, 0));
  EXPECT_EQ(begins, 2);
  EXPECT_EQ(ends, 1);
  // 24 steps make 6 s, exactly three loops of 2 s; the completion comes once, not per loop.
  steps(15);
  EXPECT_EQ(t.position(), Vec3(4, 4, 0));
  EXPECT_EQ(begins, 3);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackAndEndsAtTheStart) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  int halfway = 0;
  auto seq = tweens.sequence(owner);
  seq.append(tweens.moveTo(t, {4, 0, 0}, 1.0f).setEase(Ease::Linear))
      .append(tweens.moveTo(t, {4, 4, 0}, 1.0f).setEase(Ease::Linear))
      .insertCallback(1.0f, [&] { ++halfway; });
  // Two loops here are one way there and one back, 4 s in all.
  seq.setLoops(2, LoopMode::Yoyo);
  steps(10);  // 2.5: half a second back from the end
  // 2.5 s is 0.5 s into the way back, so the timeline stands at 1.5, halfway through the second
  // move.
  EXPECT_EQ(t.position(), Vec3(4, 2, 0));
  steps(3);  // 3.25: the first move on its way back
  EXPECT_EQ(t.position(), Vec3(3, 0, 0));
  // The callback sits at 1.0 on the timeline, which is passed at 1 s and again at 3 s.
  EXPECT_EQ(halfway, 2) << "passed once each way";
  steps(3);
  EXPECT_EQ(t.position(), Vec3(0, 0, 0));
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, AFrameThatPassesSeveralChildrenShowsThemInTimelineOrderBothWays) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  auto seq = tweens.sequence(owner);
  // Two moves of 0.125 s fill exactly one step, so each step plays the whole timeline in one
  // direction.
  seq.append(tweens.moveTo(t, {4, 0, 0}, 0.125f)).append(tweens.moveTo(t, {4, 4, 0}, 0.125f));
  seq.setLoops(2, LoopMode::Yoyo);
  steps(1);  // both moves, forward: the second starts where the first ended
  EXPECT_EQ(t.position(), Vec3(4, 4, 0));
  steps(1);  // both back: the first one's start wins
  EXPECT_EQ(t.position(), Vec3(0, 0, 0));
}

TEST_F(SequenceTest, NestedSequencesRunInsideTheirParent) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  int innerBegins = 0, innerEnds = 0;
  auto inner = tweens.sequence(owner);
  inner.insertCallback(0.0f, [&] { ++innerBegins; })
      .append(tweens.moveTo(t, {2, 0, 0}, 0.5f).setEase(Ease::Linear))
      .appendCallback([&] { ++innerEnds; });
  inner.setLoops(2);
  auto outer = tweens.sequence(owner);
  outer.appendInterval(0.5f).append(inner).appendCallback([&] { mark("outer-end"); });
  outer.setLoops(2);
  // The inner loops count towards the length: 0.5 + 2 * 0.5.
  EXPECT_FLOAT_EQ(outer.timelineLength(), 1.5f);

  steps(3);  // 0.75: inner's first loop half done
  // 0.25 s into an inner loop of 0.5 s, so half of the way to 2.
  EXPECT_FLOAT_EQ(x(t), 1.0f);
  steps(9);
  // Two inner loops in each of two outer loops.
  EXPECT_EQ(innerBegins, 4);
  EXPECT_EQ(innerEnds, 4);
  EXPECT_EQ(marks, (std::vector<std::string>{"outer-end@1.500000", "outer-end@3.000000"}));
  EXPECT_FLOAT_EQ(x(t), 2.0f);
  EXPECT_FALSE(inner.isActive()) << "goes with its parent";
}

TEST_F(SequenceTest, AChildWhoseTargetDiesDropsOutTheRestGoesOn) {
  GameObject& owner = world.createObject("owner");
  GameObject& victim = world.createObject("victim");
  int victimUpdates = 0;
  auto seq = tweens.sequence(owner);
  seq.append(tweens.moveTo(victim.transform(), {1, 0, 0}, 1.0f).onUpdate([&] { ++victimUpdates; }))
      .join(tweens.moveTo(owner.transform(), {1, 0, 0}, 1.0f))
      .appendCallback([&] { mark("end"); });
  steps(1);
  world.destroyImmediately(victim);
  steps(4);
  // Only the step before the victim's death updated it. The timeline keeps its length, so the end
  // callback still comes at 1.0.
  EXPECT_EQ(victimUpdates, 1);
  EXPECT_EQ(owner.transform().position(), Vec3(1, 0, 0));
  EXPECT_EQ(marks, (std::vector<std::string>{"end@1.000000"}));
}

TEST_F(SequenceTest, TheSequenceDiesWithItsOwner) {
  GameObject& owner = world.createObject("owner");
  // A separate object that stays alive, so its stopping at 0.25 can only come from the owner's
  // death.
  Transform& mover = makeObject("mover");
  auto seq = tweens.sequence(owner);
  seq.append(tweens.moveTo(mover, {1, 0, 0}, 1.0f).setEase(Ease::Linear)).appendCallback([&] { mark("end"); });
  steps(1);
  world.destroyImmediately(owner);
  steps(4);
  EXPECT_FLOAT_EQ(x(mover), 0.25f);
  EXPECT_TRUE(marks.empty());
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, KillingASequenceCanCompleteItsWholeTimeline) {
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  auto seq = tweens.sequence(owner);
  seq.append(tweens.moveTo(t, {1, 0, 0}, 1.0f))
      .appendCallback([&] { mark("middle"); })
      .append(tweens.moveTo(t, {1, 1, 0}, 1.0f));
  seq.onComplete([&] { mark("complete"); });
  steps(1);
  // Completing runs the rest of the timeline at once: the moves reach their ends and the skipped
  // callbacks fire, all at the time of the kill, 0.25. The result counts the sequence but not its
  // two moves.
  EXPECT_EQ(tweens.killAllOf(owner, true), 1) << "the moves go with their sequence";
  EXPECT_EQ(t.position(), Vec3(1, 1, 0));
  EXPECT_EQ(marks, (std::vector<std::string>{"middle@0.250000", "complete@0.250000"}));
}

TEST_F(SequenceTest, MisuseIsRefusedWithALogLine) {
  log::Capture capture;
  GameObject& owner = world.createObject("owner");
  Transform& t = owner.transform();
  auto child = tweens.moveTo(t, {1, 0, 0}, 1.0f);
  auto seq = tweens.sequence(owner);
  // The second append must be refused, as the child already belongs to this sequence.
  seq.append(child).append(child);
  EXPECT_TRUE(capture.contains("a tween can go into one sequence only"));
  // A child cannot be killed on its own and stays active.
  child.kill();
  EXPECT_TRUE(capture.contains("kill the sequence instead"));
  EXPECT_TRUE(child.isActive());
  seq.append(tweens.moveTo(t, {2, 0, 0}, 1.0f).setLoops(-1));
  EXPECT_TRUE(capture.contains("an endless tween inside a sequence plays its loop once"));
  // One second for the child, added once, and one for a single loop of the endless tween.
  EXPECT_FLOAT_EQ(seq.timelineLength(), 2.0f);

  steps(1);
  seq.appendInterval(1.0f);
  EXPECT_TRUE(capture.contains("cannot add to a sequence once it has started"));
  // Gets a step of its own first, so that it is already running when it is offered to a sequence.
  auto started = tweens.moveTo(t, {0, 0, 0}, 1.0f);
  steps(1);
  tweens.sequence(owner).append(started);
  EXPECT_EQ(capture.count("only before it starts"), 2);
}

}  // namespace
}  // namespace sc
