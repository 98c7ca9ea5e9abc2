#include "core/GameController.h"
#include "core/LevelData.h"
#include "core/Runtime.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "flock/FlockTemplates.h"
#include "map/AquariumFishKinds.h"
#include "map/AquariumScreenBuilder.h"
#include "map/TemplateShelf.h"
#include "scenes/LevelTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include "flock/FlockPath.h"

#include <filesystem>

namespace map_test {
namespace {

using namespace Brindle::Gameplay;

// Every shipped level shows each of its kinds at a place of its own, inside the tank.
TEST(AquariumContent, EveryShippedLevelPlacesEachOfItsKindsInsideTheTank) {
  sc::World world;
  sc::AssetDatabase assets;
  RuntimeBinding binding{world, assets};
  ASSERT_TRUE(assets.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets"));
  FishFlock::FlockTemplates::Register(world, assets);
  LevelTemplates::Register(world, assets);
  int checked = 0;
  for (const std::string& name : assets.names(LevelTemplates::kLevelKind)) {
    const sc::GameObject* sample = world.system<TemplateShelf>().Sample(name);
    ASSERT_NE(sample, nullptr) << name;
    // A flock path is stocked when a level is generated, and the experienced fisher has no aquarium.
    if (sample->getComponent<FishFlock::FlockPath>()) continue;
    const LevelData& level = *sample->getComponent<LevelData>();
    const std::size_t kinds = AquariumFishKinds::Collect(world, level).size();
    ++checked;
    ASSERT_EQ(level.FishPositionInAquarium.size(), kinds) << name;
    ASSERT_EQ(level.FishScaleInAquarium.size(), kinds) << name;
    for (std::size_t i = 0; i < kinds; ++i) {
      const sc::Vec3 place = level.FishPositionInAquarium[i];
      const float halfLength = level.FishScaleInAquarium[i].x * 0.5f;
      EXPECT_LE(std::abs(place.x - kAquariumFishRowHalfWidth) + halfLength, kAquariumTankSize.x * 0.5f) << name << " " << i;
      EXPECT_LE(std::abs(place.y) + halfLength * 0.5f, kAquariumTankSize.y * 0.5f) << name << " " << i;
    }
  }
  EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace map_test
