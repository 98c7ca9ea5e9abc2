// The fishermen of the game variants, built the way their scenes build them.

#include "tests/game/fisherman/FishermanFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/TargetSource.h"
#include "variants/VariantParts.h"

namespace fisher_test {
namespace {

using Brindle::Gameplay::GameVariant;
using Brindle::Gameplay::TargetSource;

// Builds the fisherman of each game variant through the rig and checks where the variants differ:
// aiming behind him, the start of a level and the counting of targets. build() returns him
// supplied with energy, in gameplay and one frame old, and drag() plays a press and a move. Each
// test loops over variants and destroys its fisherman before building the next, so that two of
// them never answer the same input or event.
class VariantFishermanTest : public FishermanFixture {
 protected:
  PlayerController& build(GameVariant variant) {
    PlayerController& fisherman =
        Brindle::Gameplay::FishermanRig::Build(world, assets, Brindle::Variants::fishermanOf(variant));
    fisherman.initialPlayerData = data;
    fisherman.currentEnergy(10.0f);
    GameController::IsDuringGameplay(true);
    runFrames(1);
    return fisherman;
  }

  void drag(sc::Vec2 from, sc::Vec2 to, float seconds) {
    world.input().queuePointerDown(from);
    // The press needs a frame of its own, so that the move counts as a drag away from it. The
    // pointer is still down on return, and the caller has to lift it.
    runFrames(1);
    world.input().queuePointerMove(to);
    runFrames(static_cast<int>(seconds / kFrame));
  }
};

TEST_F(VariantFishermanTest, OnlyAWalkingFishermanAimsBehindHimselfAndWalksOffWhenTheAimFindsNoWater) {
  struct Case {
    GameVariant variant;
    bool walks;
  };
  for (const Case c : {Case{GameVariant::Standard, false}, Case{GameVariant::IdleArcade, true},
                       Case{GameVariant::DynamicControl, true}}) {
    PlayerController& fisherman = build(c.variant);
    drag({270, 600}, {270, 520}, 0.3f);  // eight units back, up the beach
    EXPECT_EQ(fisherman.isMoving, c.walks) << static_cast<int>(c.variant);
    // A negative y is behind him. The comparison works both ways: the walking variants must aim
    // there and the standard one must not.
    EXPECT_EQ(fisherman.destinationClickPosition().y < 0.0f, c.walks) << static_cast<int>(c.variant);
    world.input().queuePointerUp();
    runFrames(1);
    world.destroy(fisherman.gameObject());
    // A frame runs after the destruction, so the next build starts with the old fisherman gone.
    runFrames(1);
  }
}

TEST_F(VariantFishermanTest, AWalkingFishermanStartsEachLevelAtTheWorldOriginWalking) {
  for (const GameVariant variant : {GameVariant::IdleArcade, GameVariant::DynamicControl}) {
    PlayerController& fisherman = build(variant);
    // Cast mode and a place away from the origin are the opposite of what is expected, so the
    // checks pass only if loading the level resets both.
    fisherman.EnterCastMode();
    fisherman.transform().setPosition({5.0f, 0.0f, 1.0f});
    GameController::OnLevelLoaded.raise(0);
    EXPECT_EQ(fisherman.transform().position(), sc::Vec3(0.0f)) << static_cast<int>(variant);
    EXPECT_TRUE(fisherman.isMoving) << static_cast<int>(variant);
    world.destroy(fisherman.gameObject());
    runFrames(1);
  }
}

TEST_F(VariantFishermanTest, InDynamicControlTheFirstSchoolOfAKindSetsItsTarget) {
  TargetSource cod;
  cod.name = "Cod";
  cod.fishOfThisKind = 20;
  // Both schools copy the same name and kind number and differ only in their amount, so they count
  // as one kind.
  TargetSource first = cod;
  first.targetAmount = 2;
  TargetSource second = cod;
  second.targetAmount = 3;
  // The standard game adds the schools up, 2 + 3 = 5, while dynamic control keeps the 2 of the
  // first and ignores the second.
  for (const auto& [variant, expected] : {std::pair{GameVariant::Standard, 5}, std::pair{GameVariant::DynamicControl, 2}}) {
    PlayerController& fisherman = build(variant);
    fisherman.BuildTargets({first, second});
    EXPECT_EQ(fisherman.TargetFishes().find("Cod")->amount, expected) << static_cast<int>(variant);
    world.destroy(fisherman.gameObject());
    runFrames(1);
  }
}

}  // namespace
}  // namespace fisher_test
