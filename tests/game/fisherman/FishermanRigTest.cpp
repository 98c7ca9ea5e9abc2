// The water the scene builds around the fisherman: a surface that begins at his feet and a net
// trigger that begins where the beach's slope has gone deep enough to land a net in.

#include "core/Runtime.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AssetDatabase.h"
#include "fisherman/FishermanRig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Brindle::Gameplay::FishermanRig;

TEST(FishermanRigTest, TheWaterSurfaceReachesTheFishermansFeetAndTheNetLandsBeyondTheSlope) {
  sc::World world;
  sc::AssetDatabase assets;
  ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
  Brindle::Gameplay::RuntimeBinding binding{world, assets};
  FishermanRig::Build(world, assets);
  const sc::GameObject* water = world.findWithTag("Water");
  ASSERT_NE(water, nullptr);

  sc::art::colourUnderWater(world, *water);
  const sc::UnderwaterSettings& underwater = world.system<sc::RenderSystem>().settings().underwater;
  EXPECT_TRUE(underwater.enabled);
  EXPECT_NEAR(underwater.areaMin.y, FishermanRig::kFishermanPosition.z, 1e-4f) << "the surface starts at his feet";

  const auto* trigger = water->getComponent<sc::BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  const float nearFace = water->transform().position().z - trigger->size().z * 0.5f;
  EXPECT_NEAR(nearFace, 0.0f, 1e-4f) << "a net enters the water only beyond the slope";
  EXPECT_GT(underwater.areaMax.y, water->transform().position().z + trigger->size().z * 0.5f - 1e-3f);
  world.shutdown();
}

}  // namespace
