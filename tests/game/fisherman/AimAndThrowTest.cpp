#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/TargetSource.h"

#include <cmath>

namespace fisher_test {
namespace {

class AimAndThrowTest : public FishermanFixture {
 protected:
  AimAndThrowTest() : fisherman(FishermanRig()) {
    fisherman.initialPlayerData = data;
    fisherman.inputSensitivity = 0.1f;  // a tenth of a unit per pixel keeps the drags here short
    fisherman.currentEnergy(10.0f);
    GameController::IsDuringGameplay(true);
    GameController::OnLevelStarted.raise();
    runFrames(1);  // the first net is put in hand
    listen(PlayerController::OnNetThrown, [this] { ++throws; });
    listen(PlayerController::OnNetAbortAiming, [this] { ++aborts; });
  }

  PlayerController& FishermanRig() { return Brindle::Gameplay::FishermanRig::Build(world, assets); }

  // Press, move to `to` at once, hold for `seconds`, optionally release.
  void drag(sc::Vec2 from, sc::Vec2 to, float seconds, bool release = true) {
    world.input().queuePointerDown(from);
    runFrames(1);
    world.input().queuePointerMove(to);
    // The cast drops a partial frame, so a hold of 0.3 seconds is about 18 frames.
    runFrames(static_cast<int>(seconds / kFrame));
    if (release) {
      world.input().queuePointerUp();
      runFrames(1);
    }
  }

  // Looks the net up on every call, because an upgrade or a finished pull puts another net in
  // hand.
  NetTransformController& net() { return *fisherman.CurrentNet(); }

  PlayerController& fisherman;
  int throws = 0;
  int aborts = 0;
};

TEST_F(AimAndThrowTest, AForwardDragIsClampedToTheRopeAndLaunchesAtFortyFiveDegrees) {
  drag({270, 300}, {270, 600}, 0.3f, false);
  EXPECT_NEAR(fisherman.throwPredictVector().x, 0.0f, 1e-4f);
  EXPECT_NEAR(fisherman.throwPredictVector().y, 12.0f, 1e-4f);
  EXPECT_NEAR(fisherman.throwPredictVector().z, 12.0f, 1e-4f);
  EXPECT_NEAR(fisherman.destinationClickPosition().y, 12.0f, 1e-4f);
  EXPECT_TRUE(fisherman.destinationCircle->enabled());
}

TEST_F(AimAndThrowTest, DraggingBackwardsNeverAimsBehindTheFisherman) {
  drag({270, 600}, {300, 300}, 0.3f, false);
  EXPECT_NEAR(fisherman.throwPredictVector().z, 0.0f, 1e-6f);
  EXPECT_NEAR(fisherman.destinationClickPosition().y, 0.0f, 1e-6f);
  // (3, -30) is clamped to the rope's 12 before the forward part is dropped.
  EXPECT_NEAR(fisherman.destinationClickPosition().x, 3.0f * 12.0f / std::sqrt(909.0f), 1e-4f);
}

// The game's camera over the bay: a long forward or sideways aim is drawn back until the circle
// stands clear of the sides and of the top band where the header and the target cards sit.
TEST_F(AimAndThrowTest, TheCircleStaysInsideTheAimViewOfTheCamera) {
  sc::GameObject& eye = world.createObject("Main Camera");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0.0f, 14.0f, -9.0f});
  eye.transform().setRotation(sc::rotationFromEuler({50.0f, 0.0f, 0.0f}));
  const sc::Camera& camera = eye.addComponent<sc::Camera>();
  const Brindle::Gameplay::AimView& view = fisherman.aimView;
  struct Case {
    const char* name;
    sc::Vec2 to;
  };
  for (const Case c : {Case{"forward", {270, 600}}, Case{"right and forward", {470, 450}}, Case{"left and forward", {70, 450}}}) {
    SCOPED_TRACE(c.name);
    drag({270, 300}, c.to, 0.3f, false);
    ASSERT_TRUE(fisherman.destinationCircle->enabled());
    const sc::Vec3 circle = camera.worldToViewportPoint(fisherman.destinationCircle->transform().position());
    EXPECT_GE(circle.x, view.sideMargin - 0.01f);
    EXPECT_LE(circle.x, 1.0f - view.sideMargin + 0.01f);
    EXPECT_LE(circle.y, 1.0f - view.topMargin + 0.01f);
    const bool atAnEdge = std::abs(circle.x - view.sideMargin) < 0.02f ||
                          std::abs(circle.x - (1.0f - view.sideMargin)) < 0.02f ||
                          std::abs(circle.y - (1.0f - view.topMargin)) < 0.02f;
    EXPECT_TRUE(atAnEdge) << "drawn back only as far as the view asks: " << circle.x << ", " << circle.y;
    // Further out the same way, the aim stays where the view ends.
    const sc::Vec3 aim = fisherman.destinationClickPosition();
    world.input().queuePointerMove(c.to + (c.to - sc::Vec2(270, 300)));
    runFrames(2);
    EXPECT_NEAR(glm::distance(fisherman.destinationClickPosition(), aim), 0.0f, 0.1f);
    // Back to where the press began: the circle shrinks and the release throws nothing.
    world.input().queuePointerMove({270, 300});
    runFrames(20);
    world.input().queuePointerUp();
    runFrames(1);
    ASSERT_FALSE(net().IsThrowed());
  }
  drag({270, 300}, {520, 600}, 0.3f);
  ASSERT_TRUE(net().IsThrowed());
  runFrames(90);
  ASSERT_TRUE(net().IsInWater());
  EXPECT_TRUE(view.Contains(camera, net().transform().position())) << "the net comes down in view";
}

TEST_F(AimAndThrowTest, ReleaseTooEarlyDoesNothingAndAShrunkCircleAbortsWithoutCost) {
  drag({270, 300}, {270, 500}, 0.1f);
  EXPECT_EQ(throws + aborts, 0);
  fisherman.verticalHideRange = {-1.0f, 8.0f};
  drag({270, 300}, {270, 350}, 0.3f);  // 5 units out over the water, inside the hide zone
  fisherman.verticalHideRange = {-1.0f, 2.0f};
  drag({270, 300}, {270, 305}, 0.3f);  // an arc that comes down on the shore
  EXPECT_EQ(throws, 0);
  EXPECT_EQ(aborts, 2);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 10.0f);
  EXPECT_FALSE(net().IsThrowed());
}

TEST_F(AimAndThrowTest, AFullAimThrowsCostsEnergyAndIgnoresPressesInFlight) {
  drag({270, 300}, {270, 380}, 0.3f);
  EXPECT_EQ(throws, 1);
  EXPECT_FLOAT_EQ(fisherman.currentEnergy(), 8.0f);
  EXPECT_TRUE(net().IsThrowed());
  drag({270, 300}, {270, 380}, 0.3f);
  EXPECT_EQ(throws, 1);
  EXPECT_FALSE(net().IsPulling());
}

TEST_F(AimAndThrowTest, TheNetLandsOnTheWaterAndIsPulledOnlyWhileHeld) {
  drag({270, 300}, {270, 380}, 0.3f);
  runFrames(90);
  ASSERT_TRUE(net().IsInWater());
  const sc::Vec3 start = fisherman.NetStartPosition();
  const sc::Vec3 goal{start.x, 0.0f, start.z};
  const sc::Vec3 landed = net().transform().position();
  drag({270, 300}, {270, 300}, 0.5f);
  EXPECT_FALSE(net().IsPulling());
  const sc::Vec3 afterPull = net().transform().position();
  EXPECT_LT(glm::distance(afterPull, goal), glm::distance(landed, goal) - 0.5f);
  EXPECT_LT(fisherman.currentEnergy(), 8.0f);
  runFrames(30);
  EXPECT_EQ(net().transform().position(), afterPull);
}

TEST_F(AimAndThrowTest, ANetUpgradeReplacesTheNetInHandWithALargerOne) {
  NetTransformController* before = fisherman.CurrentNet();
  const sc::Vec3 circleBefore = fisherman.destinationCircle->transform().localScale();
  // The raised 1.0 is added to the initial net size of 1, which gives size 2 and doubles both the
  // net and the circle.
  GameController::OnNetUpgraded.raise(2, 1.0f, false);
  runFrames(1);
  ASSERT_NE(fisherman.CurrentNet(), nullptr);
  EXPECT_NE(fisherman.CurrentNet(), before);
  EXPECT_FLOAT_EQ(fisherman.CurrentNetSize(), 2.0f);
  EXPECT_FLOAT_EQ(fisherman.CurrentNet()->transform().localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(fisherman.destinationCircle->transform().localScale().x, circleBefore.x * 2.0f);
  EXPECT_EQ(fisherman.CurrentNetUpgradeLevel(), 2);
  EXPECT_FALSE(fisherman.isBlockedInput);
}

// The bonus is added to the initial duration of 1 second: 1 - 30 is raised to the floor of 0.01.
// The next bonus starts from 1 again and not from the floor, giving 0.75.
TEST_F(AimAndThrowTest, TheThrowNeverTakesLessThanAHundredthOfASecond) {
  GameController::OnSpeedUpgraded.raise(5, -30.0f, false);
  EXPECT_FLOAT_EQ(fisherman.CurrentThrowDuration(), 0.01f);
  GameController::OnSpeedUpgraded.raise(1, -0.25f, false);
  EXPECT_FLOAT_EQ(fisherman.CurrentThrowDuration(), 0.75f);
}

// The win check of an earlier pull (an empty one frees the fisherman before its tally ends) must not
// end the attempt for lack of energy while the next net is out: that net's own win check decides.
TEST_F(AimAndThrowTest, AWinCheckWhileTheNextNetIsOutLeavesTheEnergyVerdictToThatNet) {
  Brindle::Gameplay::TargetSource cod;
  cod.name = "Cod";
  cod.targetAmount = 2;
  cod.fishOfThisKind = 10;
  fisherman.BuildTargets({cod});
  fisherman.currentEnergy(3.0f);
  drag({270, 300}, {270, 380}, 0.3f);
  ASSERT_TRUE(net().IsThrowed());
  fisherman.CheckWinCondition();
  EXPECT_EQ(fails, 0);
  runFrames(90);
  ASSERT_TRUE(net().IsInWater());
  drag({270, 300}, {270, 300}, 6.0f);
  runFrames(30);
  EXPECT_FALSE(net().IsThrowed());
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(completes, 0);
}

// A level whose one target an earlier pull met is won by that pull's check while the next net is
// being pulled. That net comes home after the level has ended:
// its check must neither ask for a second end-of-level interstitial nor complete the level again,
// which would complete the next one.
TEST_F(AimAndThrowTest, ANetPulledHomeAfterTheLevelWasWonLeavesTheLevelWonOnce) {
  GameController::_currentUILevel = 2;
  Brindle::Gameplay::TargetSource cod;
  cod.name = "Cod";
  cod.targetAmount = 1;
  cod.fishOfThisKind = 10;
  fisherman.BuildTargets({cod});
  fisherman.CatchedFishes()["Cod"] = 1;
  drag({270, 300}, {270, 380}, 0.3f);
  runFrames(90);
  ASSERT_TRUE(net().IsInWater());
  world.input().queuePointerDown({270, 300});
  runFrames(5);
  ASSERT_TRUE(net().IsPulling());
  fisherman.CheckWinCondition();
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
  ASSERT_EQ(completes, 1);
  GameController::IsDuringGameplay(false);  // the level is over; the finger still holds the net
  for (int second = 0; second < 10 && net().IsInWater(); ++second) runFrames(60);
  runFrames(60);
  ASSERT_FALSE(net().IsInWater()) << "the net came home";
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
  EXPECT_EQ(interstitials, std::vector<std::string>{"End of level"});
  EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace fisher_test
