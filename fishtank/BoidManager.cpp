/*
 * Keeps the swimming fish in step with the species records and the capacity, and moves them every
 * frame. OnCreate prepares the tank and the spawner, fills the tank once, then listens for
 * changes, which UpdateFish turns into spawns and removals. The spawner keeps the configuration
 * last applied, against which the next change is measured, while boids holds the fish themselves,
 * so the two have to change together. Steer passes the fish through exchange_, where an entry and
 * its fish share the same index.
 */
#include "fishtank/BoidManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventory.h"
#include "fishtank/FishTank.h"
#include "fishtank/Spawner.h"
#include "fishtank/boids/Boid.h"

#include <algorithm>
#include <array>
#include <typeinfo>

namespace Kestrel::FishTank {

void BoidManager::OnCreate() {
  if (!m_Spawner) m_Spawner = gameObject().getComponentInChildren<Spawner>(true);
  if (!m_FishTank) m_FishTank = gameObject().getComponentInChildren<Kestrel::FishTank::FishTank>(true);
  if (Kestrel::FishTank::FishTank* tank = m_FishTank.get()) {
    tank->Init();
    if (Spawner* spawner = m_Spawner.get()) {
      spawner->SetSpawnPoint(tank->GetSpawningArea());
      // The test holds a reference rather than a bare pointer, so it can outlast the tank; with
      // the tank gone, every point counts as inside.
      const sc::Ref<Kestrel::FishTank::FishTank> glass(*tank);
      spawner->m_InsideGlass = [glass](sc::Vec3 point) {
        const Kestrel::FishTank::FishTank* shown = glass.get();
        return !shown || shown->Contains(point, 0.5f);
      };
    }
  }
  // Filling comes before listening, so UpdateFish has an applied configuration to compare with
  // when the first event arrives.
  GenerateFish();
  listen(FishData::OnFishStateChanged, [this](FishData&) { UpdateFish(); });
  listen(FTD_WaterCleaner::OnFishTankUpgraded, [this](int) { UpdateFish(); });
}

void BoidManager::OnDestroy() {
  for (const sc::Ref<Boid>& boid : boids)
    if (Boid* fish = boid.get()) world().destroy(fish->gameObject());
  boids.clear();
  dropListeners();
}

int BoidManager::CapacityLevel() const {
  const Kestrel::FishTank::FishTank* tank = m_FishTank.get();
  FTD_WaterCleaner* cleaner = nullptr;
  // A cleaner standing in the tank gives the level; the stored one serves when there is no tank or
  // no cleaner.
  if (tank && tank->GetDecorationOfType(cleaner)) return cleaner->UpgradeLevel();
  return FTD_WaterCleaner::StoredUpgradeLevel();
}

int BoidManager::NbSpeciesInTank() const {
  const Spawner* spawner = m_Spawner.get();
  if (!spawner) return 0;
  int count = 0;
  for (const auto& [species, fish] : spawner->FishConfiguration().Configuration)
    if (species && species->SaveInfo().IsInTank) ++count;
  return count;
}

// Three species with a maximum of 5 each at level 5 get 1.67, rounded to 2 each; that is one too
// many, so the first drops to 1. Maxima 8, 4 and 4 at level 10 give 5, 2.5 and 2.5, rounded to 5,
// 2 and 2: a total below the level is not topped up.
FishTankConfiguration BoidManager::DesiredPopulation(const std::vector<std::shared_ptr<FishData>>& inTank, int level) {
  FishTankConfiguration population;
  if (inTank.empty()) return population;
  int weights = 0;
  for (const auto& species : inTank) weights += species->BoidSpawnData.m_MaxPerTank;
  int total = 0;
  for (const auto& species : inTank) {
    const int most = species->BoidSpawnData.m_MaxPerTank;
    const float share = static_cast<float>(most) / static_cast<float>(weights) * static_cast<float>(level);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int count = std::clamp(sc::roundHalfToEven(share), 1, std::max(1, most));
    population.Configuration.emplace_back(species, count);
    total += count;
  }
  // Over the level: one fish at a time, round the list from its first species. When every species
  // is down to one fish nothing more can go (more species than the level, which the selector
  // refuses), and the loop stops rather than spin.
  int excess = total - level;
  std::size_t at = 0;
  int passedInARow = 0;
  const int entries = static_cast<int>(population.Configuration.size());
  while (excess > 0 && passedInARow < entries) {
    int& count = population.Configuration[at].second;
    if (count > 1) {
      --count;
      --excess;
      passedInARow = 0;
    } else {
      ++passedInARow;
    }
    at = (at + 1) % population.Configuration.size();
  }
  return population;
}

FishTankConfiguration BoidManager::GetDesiredFishTankConfiguration() const {
  const FishInventory* inventory = FishInventory::Instance();
  if (!inventory) return {};
  return DesiredPopulation(inventory->GetFishInTank(), CapacityLevel());
}

void BoidManager::Spawn(const std::shared_ptr<FishData>& species, int count) {
  Spawner* spawner = m_Spawner.get();
  if (!spawner) return;
  for (Boid* boid : spawner->SpawnXBoid(count, species)) boids.emplace_back(*boid);
}

// Spawns the full population without removing fish already there, so it suits an empty tank; later
// changes go through UpdateFish.
void BoidManager::GenerateFish() {
  const FishTankConfiguration desired = GetDesiredFishTankConfiguration();
  if (Spawner* spawner = m_Spawner.get()) spawner->FishConfiguration(desired);
  for (const auto& [species, count] : desired.Configuration) Spawn(species, count);
  populated_ = true;
}

void BoidManager::UpdateFish() {
  Spawner* spawner = m_Spawner.get();
  if (!spawner) return;
  const FishTankConfiguration desired = GetDesiredFishTankConfiguration();
  // The difference has to be taken before the next line overwrites the old configuration. Going
  // from 5 fish to 3 gives -2, so nothing spawns and the removal loop runs twice; for a positive
  // count that loop does not run.
  const FishTankConfiguration change = spawner->FishConfiguration().ChangesToReach(desired);
  spawner->FishConfiguration(desired);
  for (const auto& [species, count] : change.Configuration) {
    if (count > 0) Spawn(species, count);
    for (int i = 0; i < -count; ++i) RemoveFish(species);
  }
  OnFishConfigUpdated.raise();
}

void BoidManager::RemoveFish(const std::shared_ptr<FishData>& species) {
  auto first = std::find_if(boids.begin(), boids.end(), [&species](const sc::Ref<Boid>& boid) {
    const Boid* fish = boid.get();
    return fish && fish->FishData() == species;
  });
  if (first == boids.end()) return;
  if (Boid* fish = first->get()) world().destroy(fish->gameObject());
  boids.erase(first);
}

void BoidManager::OnUpdate() {
  if (populated_) Steer();
}

void BoidManager::Steer() {
  // A fish destroyed from outside (a scene change under way) simply drops out.
  std::erase_if(boids, [](const sc::Ref<Boid>& boid) { return boid.get() == nullptr; });
  // From here on the references are used without a null check, which relies on the dead ones
  // having just been erased.
  exchange_.resize(boids.size());
  for (std::size_t i = 0; i < boids.size(); ++i) {
    const Boid& fish = *boids[i].get();
    exchange_[i] = BoidData{&typeid(fish), fish.position, fish.forward};
  }
  // The positions were all copied before any fish moves, so the results do not depend on the order
  // of the list.
  boidBuffer.Compute(exchange_, m_GlobalSettings);
  RefreshGlassWalls();
  for (std::size_t i = 0; i < boids.size(); ++i) {
    Boid& fish = *boids[i].get();
    fish.avgFlockHeading = exchange_[i].flockHeading;
    fish.centreOfFlockmates = exchange_[i].flockCentre;
    fish.avgAvoidanceHeading = exchange_[i].avoidanceHeading;
    fish.numPerceivedFlockmates = exchange_[i].numFlockmates;
    // The fish point at this manager's own member, which is why the walls are refreshed before the
    // loop.
    fish.glassWalls = glassWalls_.Empty() ? nullptr : &glassWalls_;
  }
  for (const sc::Ref<Boid>& boid : boids) boid.get()->UpdateBoid();
}

void BoidManager::RefreshGlassWalls() {
  const Kestrel::FishTank::FishTank* tank = m_FishTank.get();
  if (!tank) {
    glassWalls_ = {};
    return;
  }
  std::array<sc::GameObject*, 6> panes{};
  for (std::size_t i = 0; i < panes.size(); ++i) panes[i] = tank->m_FishTankGlass[i].get();
  glassWalls_ = GlassWalls::FromPanes(panes, tank->GetSpawningArea().first);
}

namespace {
// The event is static and outlives a world, so its listeners are cleared on a reset. The constant
// exists only to run this registration at start-up.
[[maybe_unused]] const bool kBoidManagerStaticsOwned =
    sc::StaticState::registerReset("BoidManager", [] { BoidManager::OnFishConfigUpdated.clear(); });
}  // namespace

}  // namespace Kestrel::FishTank
