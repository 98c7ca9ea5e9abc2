// The fisherman's rig, poses and their driving by the animator: limbs stay joined, feet stay on
// the ground, changes of state never make a joint jump, and the same inputs give the same frames.

#include "engine/art/ArtPrefabs.h"
#include "engine/art/FishermanPoser.h"
#include "engine/art/FishermanPoses.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sc::art {
namespace {

// The tests step at a fixed 60 frames a second, so results do not depend on the speed of the
// machine.
constexpr float kFrame = 1.0f / 60.0f;

// Finds the joints by name anywhere below the figure and returns them in the rig's order, so an
// index means the same joint here as in fishermanRig(). A joint that is not found stays null.
std::array<Transform*, kFishermanJointCount> jointsOf(GameObject& fisherman) {
  std::array<Transform*, kFishermanJointCount> joints{};
  // Held in a std::function so that it can call itself for the children.
  std::function<void(Transform&)> visit = [&](Transform& t) {
    for (int i = 0; i < kFishermanJointCount; ++i)
      if (t.gameObject().name() == fishermanRig()[static_cast<std::size_t>(i)].name) joints[static_cast<std::size_t>(i)] = &t;
    for (Transform* child : t.children()) visit(*child);
  };
  visit(fisherman.transform());
  return joints;
}

// Needs a complete figure, because a joint that jointsOf could not find would be followed as a
// null pointer.
std::array<Vec3, kFishermanJointCount> worldJoints(GameObject& fisherman) {
  std::array<Vec3, kFishermanJointCount> positions{};
  const auto joints = jointsOf(fisherman);
  for (std::size_t i = 0; i < joints.size(); ++i) positions[i] = joints[i]->position();
  return positions;
}

// The rest position is relative to the parent joint, so its length is the length of the bone
// between them, which no pose may change.
float restLength(int joint) { return glm::length(fishermanRig()[static_cast<std::size_t>(joint)].restPosition); }

// A state's name for the messages and its pose as a function of time.
struct PoseCase {
  const char* state;
  std::function<FishermanPose(float)> pose;
};

// The poses take seconds, except that the throw takes its progress from 0 to 1. Halving t lets the
// shared range of 0 to 2 seconds cover exactly one throw.
const std::vector<PoseCase>& poseCases() {
  static const std::vector<PoseCase> cases{
      {"Idle", idlePose}, {"Throw", [](float t) { return throwPose(t / 2.0f); }}, {"Pull", pullPose},
      {"Walk", walkPose}, {"Dance", dancePose}};
  return cases;
}

TEST(FishermanPoseTest, EveryPoseKeepsTheLimbsJoinedAndTheFeetNearTheGround) {
  const auto& rig = fishermanRig();
  for (const PoseCase& c : poseCases()) {
    for (float t = 0.0f; t <= 2.0f; t += 0.05f) {
      const auto p = jointPositions(c.pose(t));
      // Starts at 1 because joint 0 is the root and has no parent to measure from.
      for (int j = 1; j < kFishermanJointCount; ++j)
        ASSERT_NEAR(glm::length(p[static_cast<std::size_t>(j)] - p[static_cast<std::size_t>(rig[static_cast<std::size_t>(j)].parent)]),
                    restLength(j), 1e-4f)
            << c.state << " " << rig[static_cast<std::size_t>(j)].name << " at " << t;
      // The ankle is the knee plus the shin turned with the leg; one foot is always down.
      const auto ankle = [&](FishermanJoint knee) {
        const FishermanPose pose = c.pose(t);
        // Turns are multiplied from the hips down to the shin, since each joint is turned by the
        // ones above it. The torso is left out, as the legs do not hang from it.
        const Quat legTurn = pose[FishermanJoint::Hips] * pose[knee == FishermanJoint::ShinL ? FishermanJoint::ThighL : FishermanJoint::ThighR] * pose[knee];
        return p[static_cast<std::size_t>(knee)] + legTurn * Vec3(0.0f, -0.42f, 0.0f);
      };
      // The lower ankle alone is held to the range from -0.03 to 0.12, so the other leg is free to
      // swing or kick.
      const float lowest = std::min(ankle(FishermanJoint::ShinL).y, ankle(FishermanJoint::ShinR).y);
      ASSERT_GT(lowest, -0.03f) << c.state << " sinks into the ground at " << t;
      ASSERT_LT(lowest, 0.12f) << c.state << " floats at " << t;
      // Hands stay above the knees and below the hat's reach.
      for (const FishermanJoint hand : {FishermanJoint::HandL, FishermanJoint::HandR}) {
        ASSERT_GT(p[static_cast<std::size_t>(hand)].y, 0.5f) << c.state << " at " << t;
        ASSERT_LT(p[static_cast<std::size_t>(hand)].y, 2.4f) << c.state << " at " << t;
      }
    }
  }
}

TEST(FishermanPoseTest, TheThrowStartsAndEndsInTheIdleHold) {
  // The throw's ends must match the idle pose closely, because a gap there would show as a jerk on
  // entering or leaving the state.
  const auto start = jointPositions(throwPose(0.0f));
  const auto end = jointPositions(throwPose(1.0f));
  const auto idle = jointPositions(idlePose(0.0f));
  for (std::size_t i = 0; i < start.size(); ++i) {
    EXPECT_LT(glm::length(start[i] - idle[i]), 1e-4f) << fishermanRig()[i].name;
    EXPECT_LT(glm::length(end[i] - idle[i]), 1e-4f) << fishermanRig()[i].name;
  }
  // Half way the hands are up over the head.
  const auto release = jointPositions(throwPose(0.5f));
  EXPECT_GT(release[static_cast<std::size_t>(FishermanJoint::HandR)].y, release[static_cast<std::size_t>(FishermanJoint::Head)].y);
}

TEST(FishermanPoseTest, CarryingLiftsOnlyTheArms) {
  const FishermanPose walk = walkPose(0.3f);
  // Weight 1 takes the arms fully from the carrying pose, and everything else must stay the
  // walk's.
  const FishermanPose carrying = withArmsFrom(walk, carryPose(0.3f), 1.0f);
  const auto p = jointPositions(carrying);
  // Carrying means the hand is higher than its own shoulder.
  EXPECT_GT(p[static_cast<std::size_t>(FishermanJoint::HandR)].y, p[static_cast<std::size_t>(FishermanJoint::UpperArmR)].y);
  // Compared exactly: a leg or body joint that was blended even slightly would differ.
  for (const FishermanJoint j : {FishermanJoint::Hips, FishermanJoint::Torso, FishermanJoint::ThighL, FishermanJoint::ShinR})
    EXPECT_EQ(carrying[j], walk[j]);
}

class FishermanAnimationTest : public ::testing::Test {
 protected:
  // Both references point into world. Members are set up in the order of their declaration, so
  // world has to stay first, then fisherman, then animator.
  FishermanAnimationTest() : fisherman(buildFisherman(world)), animator(*fisherman.getComponent<Animator>()) {}

  // Steps frame by frame, keeping the largest distance any joint moved in one frame.
  void run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      const auto before = worldJoints(fisherman);
      world.step(kFrame);
      const auto after = worldJoints(fisherman);
      // The value is never reset between calls, so a test that calls run several times ends with
      // the largest step over its whole length. Positions are in world space, so a jump of the
      // root would count too.
      for (std::size_t i = 0; i < before.size(); ++i) largestStep = std::max(largestStep, glm::length(after[i] - before[i]));
    }
  }

  World world;
  GameObject& fisherman;
  Animator& animator;
  float largestStep = 0.0f;
};

TEST_F(FishermanAnimationTest, TheGameParametersLeadThroughTheStates) {
  // One frame lets the animator settle in its first state before it is asked about it.
  world.step(kFrame);
  EXPECT_TRUE(animator.inState("Idle"));
  animator.setTrigger("Throw");
  // Pulling is already true when the throw begins, yet the throw must come first and be played
  // out.
  animator.setBool("Pulling", true);
  run(0.1f);
  EXPECT_TRUE(animator.inState("Throw"));
  // After 0.1 seconds the throw is still running; by about 1.1 seconds it must be over.
  run(1.0f);
  EXPECT_TRUE(animator.inState("Pull")) << "a throw ends in pulling when the game pulls";
  animator.setBool("Pulling", false);
  run(0.1f);
  EXPECT_TRUE(animator.inState("Idle"));
  animator.setBool("Walking", true);
  run(0.1f);
  EXPECT_TRUE(animator.inState("Walk"));
  // Walking is still true at this point, so both conditions hold and the order of preference
  // decides.
  animator.setBool("LevelCompleted", true);
  run(0.1f);
  EXPECT_TRUE(animator.inState("Dance")) << "the dance wins over walking";
}

TEST_F(FishermanAnimationTest, NoJointJumpsWhenTheStateChanges) {
  world.step(kFrame);
  // The changes build on each other, so their order is part of the test. Walking stays on to the
  // end, which means that clearing LevelCompleted leads from the dance back to walking, and the
  // carrying arms are then laid over the walk.
  const std::vector<std::function<void()>> changes{
      [&] { animator.setTrigger("Throw"); }, [&] { animator.setBool("Pulling", true); },
      [&] { animator.setBool("Pulling", false); }, [&] { animator.setBool("Walking", true); },
      [&] { animator.setBool("LevelCompleted", true); }, [&] { animator.setBool("LevelCompleted", false); },
      [&] { animator.setLayerWeight(animator.layerIndex("Carry"), 1.0f); }};
  for (const auto& change : changes) {
    change();
    // Long enough to catch the change itself and the movement after it.
    run(0.7f);
  }
  // At 60 frames a second the quickest swing (the throw) moves a hand about 15 cm a frame; a
  // snap to another pose (or to the carrying arms) moves it half a metre or more.
  EXPECT_LT(largestStep, 0.2f);
  // Without this lower limit a figure that never moved would pass the check above.
  EXPECT_GT(largestStep, 0.01f) << "he does move";
}

// The twin lives in a world of its own, so hidden shared state, a clock or unseeded chance would
// make the two drift apart.
TEST_F(FishermanAnimationTest, TheSameInputsGiveTheSameFrames) {
  World other;
  GameObject& twin = buildFisherman(other);
  Animator& twinAnimator = *twin.getComponent<Animator>();
  // A second and a half, with the throw starting at frame 10, covers idling as well as a change of
  // state.
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 10) {
      animator.setTrigger("Throw");
      twinAnimator.setTrigger("Throw");
    }
    world.step(kFrame);
    other.step(kFrame);
    // Exact equality with no tolerance, stopping at the first frame that differs, as the later
    // ones would differ too.
    ASSERT_EQ(worldJoints(fisherman), worldJoints(twin)) << "frame " << frame;
  }
}

TEST_F(FishermanAnimationTest, TheFigureCarriesItsAttachmentPoints) {
  // The paths name each object on the way down, so renaming or inserting a joint breaks them just
  // as moving the attachment point would.
  EXPECT_NE(fisherman.transform().find("Hips/Torso/Head/Hat"), nullptr);
  EXPECT_NE(fisherman.transform().find("Hips/Torso/UpperArmR/ForearmR/HandR/RopeTarget"), nullptr);
  EXPECT_NE(fisherman.transform().find("Hips/Torso/UpperArmL/ForearmL/HandL/NetTarget"), nullptr);
  const auto joints = jointsOf(fisherman);
  // The other tests follow these pointers unchecked; here a missing joint is reported by name.
  for (std::size_t i = 0; i < joints.size(); ++i) ASSERT_NE(joints[i], nullptr) << fishermanRig()[i].name;
}

}  // namespace
}  // namespace sc::art
