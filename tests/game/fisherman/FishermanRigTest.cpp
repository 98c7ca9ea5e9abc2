// The set-up the scene builds around the fisherman: a water surface that begins at his feet and a
// net trigger that begins where the beach's slope has gone deep enough to land a net in; the net's
// and the rope's looks by upgrade level, the sparkles of upgrades and refills, and the rope's end
// that drops from his hand while he dances.

#include "core/GameController.h"
#include "core/Runtime.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/GearLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AssetDatabase.h"
#include "fisherman/FishermanRig.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "fisherman/RopeController.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace {

using Brindle::Gameplay::FishermanRig;
using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;

// Builds the whole rig from the real assets and lets one frame pass before each test body. The
// world owns the fisherman and the rope, so both pointers are good only until the shutdown. The
// rope is looked up by type and may be null, which is why tests assert it before use.
class FishermanGearTest : public sc::test::FreshStaticState {
 protected:
  FishermanGearTest() {
    assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
    fisherman = &FishermanRig::Build(world, assets);
    rope = world.findObjectOfType<Brindle::Gameplay::RopeController>();
    world.step(1.0f / 60.0f);
  }
  ~FishermanGearTest() override {
    world.shutdown();
  }

  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  PlayerController* fisherman = nullptr;
  Brindle::Gameplay::RopeController* rope = nullptr;
};

TEST_F(FishermanGearTest, EachBandOfNetAndRopeLevelsWearsItsOwnLookFromTheArtKit) {
  sc::GameObject* netObject = world.instantiate("Net");
  ASSERT_NE(netObject, nullptr);
  const auto& netLooks = netObject->getComponent<Brindle::Gameplay::NetTransformController>()->upgradeNetMaterials;
  ASSERT_NE(rope, nullptr);
  const auto& ropeLooks = rope->ropeUpgradeMaterials;
  ASSERT_FALSE(netLooks.empty());
  ASSERT_FALSE(ropeLooks.empty());
  // Neighbouring levels share a look, so the sets fold the repeats together and their sizes count
  // the bands, not the levels. Nets are told apart by their texture and ropes by their material's
  // name.
  std::set<std::string> netTextures, ropeMaterials;
  for (const auto& look : netLooks) netTextures.insert(look->texture("_BaseMap"));
  for (const auto& look : ropeLooks) ropeMaterials.insert(look->name());
  EXPECT_EQ(netTextures.size(), static_cast<std::size_t>(sc::art::kGearBands));
  EXPECT_EQ(ropeMaterials.size(), static_cast<std::size_t>(sc::art::kGearBands));
  EXPECT_EQ(netLooks.front()->texture("_BaseMap"), sc::art::netWeaveTexture(0)) << "the first net is plain";

  // A bought rope level that starts a band changes the rope's colour, with sparkles.
  const sc::LineRenderer& line = *rope->ropeMeshRenderer;
  // Kept as a copy, because the upgrade below changes what the line's material reports.
  const sc::Color before = line.material()->color("_BaseColor");
  // Finds the first level whose material differs from that of level 0: with looks A, A, A, B it
  // stops at 3. A level inside the first band would leave the colour as it was and prove nothing.
  int firstOfNextBand = 1;
  while (firstOfNextBand < static_cast<int>(ropeLooks.size()) && ropeLooks[firstOfNextBand] == ropeLooks[0]) ++firstOfNextBand;
  GameController::OnRopeUpgraded.raise(firstOfNextBand, 1.0f, true);
  // The fisherman keeps the level the rope reads.
  EXPECT_EQ(fisherman->CurrentRopeUpgradeLevel(), firstOfNextBand);
  // No frame has passed since the event, so the colour has to change while the event is being
  // handled.
  EXPECT_NE(line.material()->color("_BaseColor"), before);
  ASSERT_NE(rope->upgradeParticles.get(), nullptr);
  EXPECT_TRUE(rope->upgradeParticles->isPlaying());
}

TEST_F(FishermanGearTest, UpgradesAndARewardedRefillSparkle) {
  ASSERT_NE(fisherman->netUpgradeParticles.get(), nullptr);
  ASSERT_NE(fisherman->rewardedEnergyParticles.get(), nullptr);
  // Checked idle first, so that the playing seen below can only come from the upgrade. The net's
  // upgrade must also leave the refill's sparkles alone until energy is added.
  EXPECT_FALSE(fisherman->netUpgradeParticles->isPlaying());
  GameController::OnNetUpgraded.raise(1, 0.1f, true);
  EXPECT_TRUE(fisherman->netUpgradeParticles->isPlaying());
  EXPECT_FALSE(fisherman->rewardedEnergyParticles->isPlaying());
  fisherman->AddEnergy(5.0f);
  EXPECT_TRUE(fisherman->rewardedEnergyParticles->isPlaying());
}

TEST_F(FishermanGearTest, TheRopeLeavesTheHandWhileTheFishermanDancesAndComesBackAtTheNextLevel) {
  ASSERT_NE(rope, nullptr);
  ASSERT_NE(fisherman->CurrentNet(), nullptr);
  // Taken once and used for the whole test, which holds as long as the fisherman stays where he
  // is.
  const sc::Vec3 feet = fisherman->PlayerCharacter()->position();
  world.step(1.0f / 60.0f);
  // The line's first point is the end the fisherman holds. It is read again after a frame has
  // passed each time, since the rope may only follow a level event when the world steps.
  const sc::Vec3 inHand = rope->ropeMeshRenderer->points().front();
  EXPECT_GT(inHand.y - feet.y, 0.5f) << "held up in the hand";

  GameController::OnLevelComplete.raise();
  world.step(1.0f / 60.0f);
  EXPECT_LT(glm::distance(rope->ropeMeshRenderer->points().front(), feet), 1e-3f) << "dropped at his feet";

  GameController::OnLevelLoaded.raise(0);
  world.step(1.0f / 60.0f);
  EXPECT_GT(rope->ropeMeshRenderer->points().front().y - feet.y, 0.5f) << "back in his hand";
}

TEST(FishermanRigTest, TheWaterSurfaceReachesTheFishermansFeetAndTheNetLandsBeyondTheSlope) {
  sc::World world;
  sc::AssetDatabase assets;
  // The rig and the water are built from these assets, so the test stops here if they can't be
  // loaded.
  ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  FishermanRig::Build(world, assets);
  const sc::GameObject* water = world.findWithTag("Water");
  ASSERT_NE(water, nullptr);

  // Fills the render settings from the water object, so it has to run before they are read.
  sc::art::colourUnderWater(world, *water);
  const sc::UnderwaterSettings& underwater = world.system<sc::RenderSystem>().settings().underwater;
  EXPECT_TRUE(underwater.enabled);
  // The underwater area is flat, with world x and z stored as x and y, so its y is compared with a
  // z position.
  EXPECT_NEAR(underwater.areaMin.y, FishermanRig::kFishermanPosition.z, 1e-4f) << "the surface starts at his feet";

  const auto* trigger = water->getComponent<sc::BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  // The trigger reaches half its depth to either side of the water's position, so this is the face
  // towards the beach. The sum takes the collider as centred on the object and unscaled.
  const float nearFace = water->transform().position().z - trigger->size().z * 0.5f;
  EXPECT_NEAR(nearFace, 0.0f, 1e-4f) << "a net enters the water only beyond the slope";
  // The coloured area must reach at least as far out as the trigger, with a millimetre allowed for
  // rounding, or a net could land in water that isn't coloured.
  EXPECT_GT(underwater.areaMax.y, water->transform().position().z + trigger->size().z * 0.5f - 1e-3f);
  world.shutdown();
}

}  // namespace
