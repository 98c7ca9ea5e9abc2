// One frame of the fish tank's swimming: the neighbour pass over every fish, then each fish's
// steering (target, neighbours, and the sphere casts against the glass), for a tank of N fish of
// one species in the tank's real glass box at full capacity. The fish have swum for two seconds
// first, so they are spread as they are in play, some of them turning off the panes.
//
// Arguments: the number of fish.

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/AssetDatabase.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishData.h"
#include "fishtank/FishTankSceneBuilder.h"
#include "fishtank/Spawner.h"
#include "fishtank/boids/Boid.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Kestrel::FishTank;

constexpr float kFrame = 1.0f / 60.0f;

void TankSteering(benchmark::State& state) {
  sc::AssetDatabase assets;
  assets.load(SHOALCAST_SOURCE_DIR "/assets");
  sc::World world;
  world.input().setScreenSize({1080.0f, 1920.0f});
  Brindle::Gameplay::RuntimeBinding binding(world, assets);
  Brindle::Gameplay::Runtime::store().setInt(FTD_WaterCleaner::c_UpgradeLevelKey, 100);
  const FishTankSceneParts parts = buildFishTankScene(world, assets);
  BoidManager& manager = *parts.manager.get();
  const std::shared_ptr<FishData> species = FishData::Find(assets, "Sardine");
  Spawner& spawner = *manager.m_Spawner.get();
  for (Boid* boid : spawner.SpawnXBoid(static_cast<int>(state.range(0)), species)) manager.boids.emplace_back(*boid);
  for (int i = 0; i < 120; ++i) world.step(kFrame);
  for (auto _ : state) {
    manager.Steer();
    benchmark::ClobberMemory();
  }
  state.counters["fish"] = static_cast<double>(manager.NbBoidInTank());
  world.shutdown();
}

}  // namespace

BENCHMARK(TankSteering)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
