// The fisherman's hands pinned by inverse kinematics on the art kit's figure, and the rope that
// puts them where it is held.

#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/art/ArtPrefabs.h"
#include "engine/art/FishermanPoses.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/IKHandsControl.h"
#include "fisherman/RopeController.h"

#include <glm/geometric.hpp>

namespace fisher_test {
namespace {

using Brindle::Gameplay::IKHandsControl;
using sc::art::FishermanJoint;

TEST(IKHandsControlTest, TheElbowKeepsBothBonesTheirLengthAndBendsTowardsThePole) {
  struct Case {
    sc::Vec3 target;
    bool reachable;
  };
  const sc::Vec3 shoulder{0.0f, 1.5f, 0.0f};
  const sc::Vec3 pole{0.0f, 1.0f, -1.0f};  // behind: the elbow points back
  // With bones of 0.3 and 0.27 the hand can reach distances from 0.03 to 0.57. The first two
  // targets lie at 0.5 and about 0.36. The others, at 2 and 0.01, are too far and too near, so
  // there only the upper arm's length can be kept.
  for (const Case& c : {Case{{0.0f, 1.2f, 0.4f}, true}, Case{{0.3f, 1.5f, 0.2f}, true},
                        Case{{0.0f, 1.5f, 2.0f}, false}, Case{{0.0f, 1.5f, 0.01f}, false}}) {
    SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y << ", " << c.target.z);
    const sc::Vec3 elbow = IKHandsControl::ElbowFor(shoulder, c.target, 0.3f, 0.27f, pole);
    EXPECT_NEAR(glm::distance(shoulder, elbow), 0.3f, 1e-4f);
    if (c.reachable) {
      EXPECT_NEAR(glm::distance(elbow, c.target), 0.27f, 1e-3f);
    }
    const sc::Vec3 along = glm::normalize(c.target - shoulder);
    // Takes away the part of the elbow's position that runs along the line from shoulder to
    // target. What is left is the sideways bend, which must point the same way as the pole.
    const sc::Vec3 bend = (elbow - shoulder) - along * glm::dot(elbow - shoulder, along);
    if (c.reachable) {
      EXPECT_GT(glm::dot(bend, sc::Vec3(0.0f, 0.0f, -1.0f)), 0.0f) << "bent towards the back";
    }
  }
  // Out of reach the arm points straight at the target.
  const sc::Vec3 far{0.0f, 1.5f, 2.0f};
  const sc::Vec3 elbow = IKHandsControl::ElbowFor(shoulder, far, 0.3f, 0.27f, pole);
  // A cosine above 0.99 allows about 8 degrees between the upper arm and the target's direction.
  EXPECT_GT(glm::dot(glm::normalize(elbow - shoulder), glm::normalize(far - shoulder)), 0.99f);
}

// Adds the hand control to a bare figure from the art kit, without a fisherman or a rope, so that
// a test sets the targets itself.
class HandsOnTheRopeTest : public FishermanFixture {
 protected:
  HandsOnTheRopeTest() {
    sc::ConstructionScope scope(world);
    figure = &sc::art::buildFisherman(world);
    hands = &figure->addComponent<IKHandsControl>();
  }

  sc::Vec3 jointAt(FishermanJoint joint) const {
    // The joint is looked up by its path on each call and must exist, as the result is used
    // unchecked.
    return figure->transform().find(IKHandsControl::JointPath(joint))->position();
  }

  sc::GameObject* figure = nullptr;
  IKHandsControl* hands = nullptr;
};

TEST_F(HandsOnTheRopeTest, ActiveHandsReachTheirTargetsOverTheAnimatedPoseAndLetGoWhenSwitchedOff) {
  // The pose has to be applied once before the shoulders are read, since the targets are placed
  // from them. They lie about 0.38 and 0.34 away, well inside the arm's reach of 0.57.
  runFrames(1);
  // Within reach of each shoulder, up and out from where the pose holds the hands.
  const sc::Vec3 leftTarget = jointAt(FishermanJoint::UpperArmL) + sc::Vec3(-0.1f, -0.1f, 0.35f);
  const sc::Vec3 rightTarget = jointAt(FishermanJoint::UpperArmR) + sc::Vec3(0.15f, 0.05f, 0.3f);
  hands->leftHandTarget = leftTarget;
  hands->rightHandTarget = rightTarget;
  runFrames(1);
  EXPECT_FLOAT_EQ(hands->HandPositionWeight(), 0.0f) << "inactive hands follow the pose";
  EXPECT_GT(glm::distance(jointAt(FishermanJoint::HandL), leftTarget), 0.05f);

  hands->SetActive(true);
  runFrames(2);
  EXPECT_FLOAT_EQ(hands->HandPositionWeight(), 1.0f);
  EXPECT_LT(glm::distance(jointAt(FishermanJoint::HandL), leftTarget), 2e-3f);
  EXPECT_LT(glm::distance(jointAt(FishermanJoint::HandR), rightTarget), 2e-3f);
  // The arms keep their lengths.
  EXPECT_NEAR(glm::distance(jointAt(FishermanJoint::UpperArmL), jointAt(FishermanJoint::ForearmL)), 0.3f, 1e-3f);
  // Reaching the target must come from turning the joints, not from stretching the arm to it.
  EXPECT_NEAR(glm::distance(jointAt(FishermanJoint::ForearmL), jointAt(FishermanJoint::HandL)), 0.27f, 1e-3f);

  hands->SetActive(false);
  runFrames(2);
  EXPECT_FLOAT_EQ(hands->HandPositionWeight(), 0.0f);
  EXPECT_GT(glm::distance(jointAt(FishermanJoint::HandL), leftTarget), 0.05f);
}

TEST_F(HandsOnTheRopeTest, InTheIdleHoldTheFishermansHandsGripTheRopeTowardsTheNetAndLetGoToThrow) {
  // The rig builds a figure of its own, so the fixture's goes first. From here on its figure and
  // hands pointers are dead and jointAt can't be used, which is why the test has its own lookup
  // below.
  world.destroyImmediately(*figure);
  PlayerController& fisherman = Brindle::Gameplay::FishermanRig::Build(world, assets);
  fisherman.initialPlayerData = data;
  runFrames(3);
  sc::Transform& character = *fisherman.PlayerCharacter();
  auto* grip = character.find(IKHandsControl::JointPath(FishermanJoint::Torso))
                   ->find(Brindle::Gameplay::RopeController::kGripPointName);
  auto* ik = character.gameObject().getComponent<IKHandsControl>();
  ASSERT_NE(grip, nullptr);
  ASSERT_NE(ik, nullptr);
  ASSERT_NE(fisherman.CurrentNet(), nullptr);
  EXPECT_TRUE(ik->ikActive);
  const auto hand = [&](FishermanJoint joint) { return character.find(IKHandsControl::JointPath(joint))->position(); };
  EXPECT_LT(glm::distance(hand(FishermanJoint::HandR), grip->position()), 0.02f);
  // The left hand holds the rope a little further towards the net.
  const sc::Vec3 towardsNet = glm::normalize(fisherman.CurrentNet()->transform().position() - grip->position());
  // Projected on the direction to the net, the left hand must be more than 5 centimetres ahead of
  // the grip. Its distance alone wouldn't show on which side it holds the rope.
  EXPECT_GT(glm::dot(hand(FishermanJoint::HandL) - grip->position(), towardsNet), 0.05f);

  fisherman._animator->setTrigger("Throw");
  runFrames(2);
  EXPECT_FALSE(ik->ikActive) << "the throw swings the arms as animated";
}

}  // namespace
}  // namespace fisher_test
