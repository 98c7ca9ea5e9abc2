/*
 * Steps the Animator's state machine by known amounts of time and checks the current state, its
 * normalized time and the changes it announced. The fixture puts a two-layer controller on an
 * object in its own World and records each change as text such as 0:Idle>Throw. Parameters are set
 * first and take effect at the next advance. Normalized time is the time played divided by the
 * state's length.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

using Kind = AnimatorParameterKind;

// The fisherman's body: idles, walks while Speed is up, throws on a trigger and goes back to
// idling when the throw ends. An upper-body layer waves on its own.
AnimatorController fisherController() {
  AnimatorController c;
  c.parameters = {{"Throw", Kind::Trigger}, {"Speed", Kind::Float}, {"Happy", Kind::Bool}, {"Mood", Kind::Int, 2.0f}};
  AnimatorLayer& body = c.layers.emplace_back();
  // Walk and Throw last 0.5 seconds. The false keeps Throw from looping, and its transition back
  // to Idle waits for normalized time 1.
  body.states = {{"Idle"}, {"Walk", 0.5f}, {"Throw", 0.5f, false}};
  body.transitions = {{"", "Throw", {{"Throw", AnimatorTest::IsTrue}}, std::nullopt},
                      {"Throw", "Idle", {}, 1.0f},
                      {"Idle", "Walk", {{"Speed", AnimatorTest::Greater, 0.1f}}, std::nullopt},
                      {"Walk", "Idle", {{"Speed", AnimatorTest::Less, 0.1f}}, std::nullopt}};
  AnimatorLayer& upper = c.layers.emplace_back();
  upper.name = "Upper";
  upper.weight = 0.0f;
  upper.states = {{"Rest"}, {"Wave"}};
  upper.defaultState = "Rest";
  upper.transitions = {
      {"Rest", "Wave", {{"Happy", AnimatorTest::IsTrue}, {"Mood", AnimatorTest::Equals, 3.0f}}, std::nullopt}};
  return c;
}

class AnimatorTestBase : public ::testing::Test {
 protected:
  AnimatorTestBase() : animator(world.createObject("Fisher").addComponent<Animator>(fisherController())) {
    animator.stateChanged.subscribe([this](const AnimatorStateChange& change) {
      changes.push_back(std::to_string(change.layer) + ":" + change.from + ">" + change.to);
    });
  }
  // The world must be declared before the animator: members are initialised in this order, and the
  // animator is created inside the world.
  World world;
  Animator& animator;
  std::vector<std::string> changes;
};

TEST_F(AnimatorTestBase, TriggerIsConsumedByOneTransitionAndTheThrowReturnsToIdle) {
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.setTrigger("Throw");
  EXPECT_TRUE(animator.triggerSet("Throw"));
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Throw");
  EXPECT_FALSE(animator.triggerSet("Throw"));

  // The step that took the transition left the throw at time zero, so 0.3 / 0.5 = 0.6 here;
  // another 0.3 makes 1.2, past the exit time of 1.
  animator.advance(0.3f);
  EXPECT_EQ(animator.currentState(), "Throw") << "waits for the end of the throw";
  EXPECT_NEAR(animator.normalizedTime(), 0.6f, 1e-5f);
  animator.advance(0.3f);
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Idle") << "the trigger was used up";
  EXPECT_EQ(changes, (std::vector<std::string>{"0:Idle>Throw", "0:Throw>Idle"}));
}

TEST_F(AnimatorTestBase, TriggerNobodyReadsStaysSetUntilReset) {
  animator.setFloat("Speed", 1.0f);
  animator.advance(0.1f);
  ASSERT_EQ(animator.currentState(), "Walk");
  animator.setTrigger("Throw");
  // The trigger is cleared before an advance can see it, so the throw does not start, and Speed at
  // 1 keeps the body walking.
  animator.resetTrigger("Throw");
  animator.advance(0.1f);
  EXPECT_EQ(animator.currentState(), "Walk");
}

TEST_F(AnimatorTestBase, ConditionsOnFloatsBoolsAndIntsMustAllHold) {
  animator.setFloat("Speed", 0.5f);
  animator.advance(0.01f);
  EXPECT_EQ(animator.currentState(), "Walk");
  animator.setFloat("Speed", 0.0f);
  animator.advance(0.01f);
  EXPECT_EQ(animator.currentState(), "Idle");

  const int upper = animator.layerIndex("Upper");
  ASSERT_EQ(upper, 1);
  EXPECT_EQ(animator.intValue("Mood"), 2) << "parameters start at their initial value";
  // Happy alone is not enough while Mood is 2. The layer goes on to change state although its
  // weight is 0.
  animator.setBool("Happy", true);
  animator.advance(0.01f);
  EXPECT_EQ(animator.currentState(upper), "Rest");
  animator.setInt("Mood", 3);
  animator.advance(0.01f);
  EXPECT_EQ(animator.currentState(upper), "Wave");
  EXPECT_EQ(changes, (std::vector<std::string>{"0:Idle>Walk", "0:Walk>Idle", "1:Rest>Wave"}));
}

TEST_F(AnimatorTestBase, PlayJumpsAtOnceAndNormalizedTimeCountsPasses) {
  animator.setFloat("Speed", 1.0f);
  EXPECT_TRUE(animator.play("Walk", 0, 0.5f));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  // At double speed 0.5 seconds count as 1, two passes of the 0.5 second walk, so the time goes
  // from 0.5 to 2.5.
  animator.setSpeed(2.0f);
  animator.advance(0.5f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 2.5f) << "a looping state keeps counting";
  EXPECT_TRUE(animator.play("Walk"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
  EXPECT_EQ(changes, (std::vector<std::string>{"0:Idle>Walk"})) << "replaying restarts without a change";

  animator.setSpeed(1.0f);
  animator.play("Throw");
  animator.advance(0.4f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.8f);

  log::Capture capture;
  // An unknown state and a layer out of range each return false, log one line and leave the throw
  // playing.
  EXPECT_FALSE(animator.play("Swim"));
  EXPECT_FALSE(animator.play("Idle", 5));
  EXPECT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(animator.currentState(), "Throw");
  EXPECT_EQ(animator.currentState(7), "");
}

TEST_F(AnimatorTestBase, MisusedParametersLogOnceAndReadAsDefaults) {
  log::Capture capture;
  // Speed is a float, so the bool write is dropped and its value stays 0. Repeating the mistake
  // adds no second line.
  animator.setBool("Speed", true);
  animator.setBool("Speed", true);
  animator.setFloat("Jump", 1.0f);
  EXPECT_FALSE(animator.triggerSet("Jump"));
  EXPECT_FLOAT_EQ(animator.floatValue("Speed"), 0.0f);
  EXPECT_EQ(capture.count("Speed"), 1);
  EXPECT_EQ(capture.count("Jump"), 1);
}

TEST_F(AnimatorTestBase, LayerWeightsStayWithinZeroAndOne) {
  EXPECT_FLOAT_EQ(animator.layerWeight(1), 0.0f);
  animator.setLayerWeight(1, 0.25f);
  EXPECT_FLOAT_EQ(animator.layerWeight(1), 0.25f);
  // Weights above 1 are clamped on the way in, so 3 reads back as 1; a layer that does not exist
  // reads as 0.
  animator.setLayerWeight(1, 3.0f);
  EXPECT_FLOAT_EQ(animator.layerWeight(1), 1.0f);
  EXPECT_EQ(animator.layerIndex("Legs"), -1);
  EXPECT_FLOAT_EQ(animator.layerWeight(9), 0.0f);
}

TEST_F(AnimatorTestBase, WorldFrameAdvancesAnimatorsInScaledOrUnscaledTime) {
  animator.setFloat("Speed", 1.0f);
  animator.play("Walk");
  // At time scale 0 the walk stands still. In unscaled time the same step adds 0.25 / 0.5 = 0.5.
  world.setTimeScale(0.0f);
  world.step(0.25f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f);
  animator.setUsesUnscaledTime(true);
  world.step(0.25f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  animator.gameObject().setActive(false);
  world.step(0.25f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f) << "an inactive animator holds still";
}

TEST(Animator, TransitionsToUnknownStatesOrParametersAreDroppedWithALogLine) {
  log::Capture capture;
  AnimatorController c;
  // One transition leads to a state that does not exist, the other tests a parameter that was not
  // declared. The capture is already running when the component is added, so lines logged at that
  // point are counted too.
  c.layers.push_back({"Base", 1.0f, {{"Idle"}}, {{"Idle", "Fly", {}, std::nullopt}, {"", "Idle", {{"Nope"}}, std::nullopt}}, ""});
  World world;
  Animator& animator = world.createObject("Gull").addComponent<Animator>(c);
  animator.advance(1.0f);
  EXPECT_EQ(animator.currentState(), "Idle");
  EXPECT_EQ(capture.count("drops the transition"), 2);
}

}  // namespace
}  // namespace sc
