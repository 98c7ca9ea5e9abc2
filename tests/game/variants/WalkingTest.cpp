// Walking with the floating joystick, the idle-arcade bucket and yard, and the fishing spots,
// built the way their scenes build them.

#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "fisherman/FishermanRig.h"
#include "goals/StatusMoneyController.h"
#include "variants/BucketController.h"
#include "variants/FishSpot.h"
#include "variants/IdleArcadeYard.h"
#include "variants/JoystickController.h"
#include "variants/PlayerMovementController.h"
#include "variants/VariantParts.h"
#include "variants/WalkingYardData.h"

#include <numeric>

namespace fisher_test {
namespace {

using Brindle::Gameplay::GameVariant;
using Brindle::IdleArcade::BucketController;
using Brindle::IdleArcade::PlayerMovementController;

// Checks walking by joystick, the bucket that holds the catch, and the places that stop a walking
// fisherman to fish. WalkingTest builds a variant's fisherman, with the world parts of its scene
// when asked, and feeds him pointer input or sets his position; BucketTest makes a bucket alone
// and works it directly. Queued input and changes of position take effect when frames run, so the
// tests run frames before they look. Walk mode has to be entered, or a level loaded, before a walk
// can be expected.
class WalkingTest : public FishermanFixture {
 protected:
  PlayerController& build(GameVariant variant, bool withPlaces = false) {
    PlayerController& fisherman =
        Brindle::Gameplay::FishermanRig::Build(world, assets, Brindle::Variants::fishermanOf(variant));
    fisherman.initialPlayerData = data;
    fisherman.currentEnergy(10.0f);
    if (withPlaces) {
      // The camera comes first because the world parts are handed a reference to it.
      sc::Camera& camera = world.createObject("Main Camera").addComponent<sc::Camera>();
      Brindle::Variants::addWorldParts(variant, world, fisherman, camera);
    }
    // The speed is set after the rig and the world parts, so no value from them remains, and the
    // distances expected below can be worked out from kSpeed.
    fisherman.moveSpeed = kSpeed;
    GameController::IsDuringGameplay(true);
    runFrames(1);
    return fisherman;
  }

  // Presses at `from`, moves to `to` and holds there for `frames` frames; the distance walked.
  float walk(PlayerController& fisherman, sc::Vec2 from, sc::Vec2 to, int frames) {
    world.input().queuePointerDown(from);
    runFrames(1);
    world.input().queuePointerMove(to);
    runFrames(1);
    // The start is taken after the frame that handles the move, so the distance covers exactly the
    // frames asked for. It is a straight line from start to end, and the pointer stays down
    // afterwards.
    const sc::Vec3 start = fisherman.transform().position();
    runFrames(frames);
    return glm::length(fisherman.transform().position() - start);
  }

  static constexpr float kSpeed = 2.0f;
};

TEST_F(WalkingTest, TheJoystickWalksNotInsideTheDeadZoneInProportionBeyondItAndAtFullSpeedPastItsRadius) {
  struct Case {
    float pixels;
    float speedFactor;
  };
  PlayerController& fisherman = build(GameVariant::DynamicControl);
  fisherman.EnterWalkMode();
  constexpr int kFrames = 60;
  // 0.4 pixels must not move him at all. At 50 pixels the factor is 50 / 99.5, about 0.503, so he
  // walks at about 1.005 units a second; 200 pixels is past the radius and is held at the full
  // speed of 2.
  for (const Case c : {Case{0.4f, 0.0f}, Case{50.0f, 50.0f / 99.5f}, Case{200.0f, 1.0f}}) {
    const float walked = walk(fisherman, {270, 300}, {270 + c.pixels, 300}, kFrames);
    EXPECT_NEAR(walked, kSpeed * c.speedFactor * kFrames * kFrame, 0.02f) << c.pixels << " px";
    world.input().queuePointerUp();
    // The finger is up for these frames, so the next case's press sets a new centre and is not
    // measured from the old one.
    runFrames(2);
  }
}

TEST_F(WalkingTest, LiftingTheFingerStopsAtOnceAndTheNextTouchIsANewCentre) {
  PlayerController& fisherman = build(GameVariant::DynamicControl);
  fisherman.EnterWalkMode();
  walk(fisherman, {270, 300}, {470, 300}, 10);  // walking to +x
  world.input().queuePointerUp();
  runFrames(1);
  // One frame is allowed for the lift to arrive. After it the position may not change at all,
  // which is why the comparison is exact.
  const sc::Vec3 lifted = fisherman.transform().position();
  runFrames(20);
  EXPECT_EQ(fisherman.transform().position(), lifted);
  // Touching where the last drag ended and holding still walks nowhere.
  const sc::Vec3 before = fisherman.transform().position();
  // The earlier centre was at x = 270. Had it survived the lift, this touch would lie 200 pixels
  // from it and he would walk at full speed.
  walk(fisherman, {470, 300}, {470, 300}, 20);
  EXPECT_EQ(fisherman.transform().position(), before);
  // Up the screen is forward (+z).
  walk(fisherman, {470, 300}, {470, 500}, 20);
  EXPECT_GT(fisherman.transform().position().z, before.z + 0.5f);
  EXPECT_NEAR(fisherman.transform().position().x, before.x, 0.01f);
}

TEST_F(WalkingTest, TheJoystickShowsAtTheTouchPointWhileAWalkDragRunsAndHidesWhenTheFingerLifts) {
  PlayerController& fisherman = build(GameVariant::DynamicControl);
  sc::GameObject& canvasObject = world.createObject("Canvas");
  sc::Canvas& canvas = canvasObject.addComponent<sc::Canvas>();
  // At a constant pixel size one canvas unit is one pixel, so the ring's place can be compared
  // with the touch point directly.
  canvas.setScaleMode(sc::CanvasScaleMode::ConstantPixelSize);
  sc::RectTransform& layer = canvas.rectTransform().addChild("Layer");
  layer.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layer.setSizeDelta({0.0f, 0.0f});
  sc::RectTransform& ring = layer.addChild("Ring");
  // Anchored in the corner of a layer that fills the canvas, the ring's position is counted from
  // that corner, as the touch coordinates are.
  ring.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  sc::RectTransform& knob = ring.addChild("Knob");
  auto& joystick = world.createObject("Joystick").addComponent<Brindle::Gameplay::JoystickController>();
  joystick._canvasRect = layer;
  joystick._joystickParent = ring;
  joystick._joystickHandle = knob;
  joystick._radius = 60.0f;
  runFrames(1);
  EXPECT_FALSE(ring.gameObject().activeSelf());

  fisherman.EnterWalkMode();
  // The drag is 200 pixels long against a radius of 60, so the knob stops at 60 along x, while the
  // ring stays where the finger went down.
  walk(fisherman, {200, 300}, {400, 300}, 2);
  EXPECT_TRUE(joystick.IsActive());
  EXPECT_TRUE(ring.gameObject().activeSelf());
  EXPECT_EQ(ring.anchoredPosition(), sc::Vec2(200, 300));
  EXPECT_NEAR(knob.anchoredPosition().x, 60.0f, 1e-3f);  // held inside the ring
  EXPECT_NEAR(knob.anchoredPosition().y, 0.0f, 1e-3f);
  world.input().queuePointerUp();
  runFrames(2);
  EXPECT_FALSE(ring.gameObject().activeSelf());
}

// Gives each test a bucket of a chosen size with nobody carrying it.
class BucketTest : public FishermanFixture {
 protected:
  BucketController& makeBucket(int capacity) {
    sc::ConstructionScope scope(world);
    BucketController& bucket = world.createObject("Bucket").addComponent<BucketController>();
    bucket.maxCapacity = capacity;
    return bucket;
  }
};

TEST_F(BucketTest, TheLabelAndTheWaterFollowTheCountAndAFullBucketSaysMaxAndTakesNoMore) {
  BucketController& bucket = makeBucket(5);
  runFrames(1);
  EXPECT_EQ(bucket.ShownCapacity(), "0/5");
  for (const char* fish : {"Cod", "Cod", "Tuna"}) EXPECT_TRUE(bucket.TryAddFish(fish, 4));
  EXPECT_EQ(bucket.ShownCapacity(), "3/5");
  // The weight falls as the water rises: 3 fish of 5 leave 100 * (1 - 3 / 5) = 40, and a full
  // bucket is at 0.
  EXPECT_FLOAT_EQ(bucket.WaterBlendWeight(), 40.0f);
  EXPECT_TRUE(bucket.TryAddFish("Cod", 4));
  EXPECT_TRUE(bucket.TryAddFish("Cod", 4));
  EXPECT_EQ(bucket.ShownCapacity(), "MAX");
  EXPECT_FLOAT_EQ(bucket.WaterBlendWeight(), 0.0f);
  EXPECT_FALSE(bucket.HasPlace());
  EXPECT_FALSE(bucket.TryAddFish("Cod", 4));
  // The refused fish must not be counted, so the total stays at the capacity.
  EXPECT_EQ(bucket.GetFishesCount(), 5);
}

TEST_F(BucketTest, FishComeOutKindByKindAtTheirFirstPriceAndANewKindTakesTheLastFreedPlace) {
  BucketController& bucket = makeBucket(10);
  bucket.TryAddFish("Cod", 5);
  bucket.TryAddFish("Tuna", 7);
  bucket.TryAddFish("Cod", 9);  // keeps 5
  bucket.TryAddFish("Eel", 3);
  // The bucket now holds two cod at 5, a tuna at 7 and an eel at 3. Kinds leave in the order of
  // their places, and the tuna and the eel keep theirs when the cod's falls free.
  std::vector<std::pair<std::string, int>> sold;
  sold.push_back(bucket.TryTakeFish());
  sold.push_back(bucket.TryTakeFish());  // the cod are gone: their place is free
  bucket.TryAddFish("Ray", 2);           // and the ray takes it, ahead of the tuna
  while (bucket.HasFish()) sold.push_back(bucket.TryTakeFish());
  EXPECT_EQ(sold, (std::vector<std::pair<std::string, int>>{{"Cod", 5}, {"Cod", 5}, {"Ray", 2}, {"Tuna", 7}, {"Eel", 3}}));
  // An empty bucket answers with an empty name and a price of 0, so a caller can ask without
  // checking first.
  EXPECT_EQ(bucket.TryTakeFish(), (std::pair<std::string, int>{"", 0}));
}

// Opens the payout that a won level runs just before announcing the win.
struct PayingFisherman : PlayerMovementController {
  using PlayerMovementController::settleBeforeCompletion;
};

TEST_F(BucketTest, AWonLevelPaysOutWhatIsLeftInTheBucketKindByKindAndEmptiesIt) {
  // The rig lets the caller add the component, so the subclass can be put in here. It returns the
  // base type, and the cast below is valid because this function adds a PayingFisherman.
  PlayerController& built = Brindle::Gameplay::FishermanRig::Build(
      world, assets, [](sc::GameObject& object) -> PlayerController& { return object.addComponent<PayingFisherman>(); });
  auto& fisherman = static_cast<PayingFisherman&>(built);
  BucketController& bucket = makeBucket(8);
  // No world parts are built in this test, so the bucket is linked to him by hand.
  fisherman._bucketController = bucket;
  for (int i = 0; i < 2; ++i) bucket.TryAddFish("Cod", 5);
  for (int i = 0; i < 3; ++i) bucket.TryAddFish("Tuna", 4);
  std::vector<int> paid;
  listen(Brindle::UI::StatusMoneyController::OnVisualizeMoney, [&](sc::Vec3, int money) { paid.push_back(money); });
  fisherman.settleBeforeCompletion();
  // Each kind makes one payment of count times price, 2 * 5 and 3 * 4, in the order in which the
  // kinds went in.
  EXPECT_EQ(paid, (std::vector<int>{10, 12}));
  EXPECT_FALSE(bucket.HasFish());
  EXPECT_EQ(bucket.ShownCapacity(), "0/8");
}

TEST_F(WalkingTest, TheYardsFishingTableTakesTheBucketOnlyWhileItHasRoomAndAFullBucketWalksHimOff) {
  auto& fisherman = static_cast<PlayerMovementController&>(build(GameVariant::IdleArcade, true));
  BucketController& bucket = *fisherman.GetBucketController();
  GameController::OnLevelLoaded.raise(0);
  runFrames(2);
  // He must be walking beforehand, or the stop checked below would prove nothing.
  ASSERT_TRUE(fisherman.isMoving);
  const sc::Vec3 table{Brindle::IdleArcade::IdleArcadeYard::kFishingTableX, 0.0f,
                       Brindle::IdleArcade::IdleArcadeYard::kFishingTableZ};
  // About 0.42 units off the table is near enough to be taken, and he is then set exactly on it.
  fisherman.transform().setPosition(table + sc::Vec3(0.3f, 0.0f, 0.3f));
  runFrames(2);
  EXPECT_FALSE(fisherman.isMoving);
  EXPECT_EQ(fisherman.transform().position(), table);
  // Sharing his parent, the bucket is no longer attached to him and keeps its place when he moves.
  EXPECT_EQ(bucket.transform().parent(), fisherman.transform().parent()) << "the bucket stands on the table";

  while (bucket.HasPlace()) bucket.TryAddFish("Cod", 5);
  fisherman.TryExitFromFishing();
  runFrames(2);
  EXPECT_TRUE(fisherman.isMoving);
  EXPECT_EQ(bucket.transform().parent(), &fisherman.stickAttach->transform()) << "the bucket hangs from the stick";
  // Full, he is not taken back to fishing while he stays at the table.
  fisherman.transform().setPosition(table);
  runFrames(3);
  // The same place stopped him earlier, when the bucket had room; being full is what makes the
  // difference now.
  EXPECT_TRUE(fisherman.isMoving);
}

TEST_F(WalkingTest, WalkingIntoAFishingSpotsDistancePutsHimOnItFacingForwardCastingAndOnlyOnce) {
  PlayerController& fisherman = build(GameVariant::DynamicControl, true);
  GameController::OnLevelLoaded.raise(0);
  runFrames(1);
  const auto spots = world.findObjectsOfType<Kestrel::DynamicControl::FishSpot>();
  // The test stops here if there are no spots, since front() of an empty list is undefined.
  ASSERT_FALSE(spots.empty());
  const sc::Vec3 spot = spots.front()->transform().position();
  fisherman.transform().setPosition(spot + sc::Vec3(0.4f, 0.0f, -0.4f));
  // He arrives turned by 120 degrees, so the check on his direction passes only if the spot really
  // turns him to +z.
  fisherman.transform().setRotation(sc::rotationFromEuler({0.0f, 120.0f, 0.0f}));
  runFrames(2);
  EXPECT_FALSE(fisherman.isMoving);
  EXPECT_NEAR(glm::distance(fisherman.transform().position(), spot), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(fisherman.transform().forward(), sc::Vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-4f);
  // Walking on within the distance leaves him where he steps.
  fisherman.EnterWalkMode();
  // 0.2 units is nearer than the 0.57 from which he was caught before, so distance alone would
  // stop him again; having been caught once is what lets him pass.
  fisherman.transform().setPosition(spot + sc::Vec3(0.2f, 0.0f, 0.0f));
  runFrames(2);
  EXPECT_TRUE(fisherman.isMoving);
  EXPECT_NEAR(fisherman.transform().position().x, spot.x + 0.2f, 1e-4f);
}

}  // namespace
}  // namespace fisher_test
